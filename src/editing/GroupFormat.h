// SPDX-License-Identifier: GPL-3.0-or-later
// The "Format" memo of a group: name=value lines, each ended by CR LF. Two names are used:
// "Font" (the group font text of the label of the group's events) and "BarWidth" (the bar
// thickness 0 thin, 1 medium, 2 thick). A name is found ignoring letter case and the first
// matching line counts; setting a value replaces that line or appends one, and every other line
// stays exactly as it was.
#pragma once

#include "common/FontDef.h"

#include <QString>
#include <QStringList>

#include <optional>

class TGroupFormat {
public:
    TGroupFormat() = default;
    explicit TGroupFormat(const QString& memo);

    // The font of the "Font" line; nothing without one. Throws EVzError when its text cannot
    // be read.
    std::optional<TFontDef> Font() const;
    // The thickness of the "BarWidth" line when it is 0, 1 or 2; nothing otherwise (a missing
    // line or another value counts as the timeline's default, as the display reads it).
    std::optional<int> BarWidth() const;
    // The stored texts of the two lines; nothing without the line.
    std::optional<QString> FontText() const;
    std::optional<QString> BarWidthText() const;

    void SetFont(const TFontDef& font);
    void SetBarWidth(int ordinal);
    // Removes the first line of `name`, so the timeline's default applies again.
    void Remove(const QString& name);

    const QStringList& Lines() const { return m_lines; }
    // The memo text: every line ended by CR LF.
    QString Text() const;

    static QString FontName() { return QStringLiteral("Font"); }
    static QString BarWidthName() { return QStringLiteral("BarWidth"); }

private:
    QStringList m_lines;
};
