// SPDX-License-Identifier: GPL-3.0-or-later
// A word-processor document typed the way a user types at a selection: text runs take the
// current bold flag, colour and size; NewParagraph ends the paragraph. Saved as an Office Open
// XML ".docx" (WordprocessingML) through libzip.
#pragma once

#include "common/Colour.h"

#include <QByteArray>
#include <QString>

class TDocxWriter {
public:
    static constexpr int DefaultSize = 11; // points

    void SetBold(bool bold) { m_bold = bold; }
    bool Bold() const { return m_bold; }
    // 0x00BBGGRR, like every colour of the program.
    void SetColor(TColor colour) { m_colour = colour; }
    TColor Color() const { return m_colour; }
    void SetSize(int points) { m_size = points; }
    int Size() const { return m_size; }

    // Types `text` at the end of the current paragraph (line feeds become line breaks).
    void TypeText(const QString& text);
    void NewParagraph();

    // The main part "word/document.xml".
    QByteArray DocumentXml() const;
    // Writes the package to `path`. Throws EVzError when it cannot.
    void Save(const QString& path) const;

private:
    QString m_body;      // finished paragraphs
    QString m_paragraph; // runs of the open paragraph
    bool m_bold = false;
    TColor m_colour = 0;
    int m_size = DefaultSize;
};

// The shortest decimal text of a number, up to 15 significant digits, no thousands separators.
QString ShortestNumberText(double value);
