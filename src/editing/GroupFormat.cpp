// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/GroupFormat.h"

#include "common/FontText.h"
#include "display/NameValueLines.h"

// Splits the memo into lines once. Every getter and setter works on this list, and Text() joins it
// back.
TGroupFormat::TGroupFormat(const QString& memo) : m_lines(SplitMemoLines(memo)) {}

std::optional<QString> TGroupFormat::FontText() const {
    return LineValue(m_lines, FontName());
}

std::optional<QString> TGroupFormat::BarWidthText() const {
    return LineValue(m_lines, BarWidthName());
}

std::optional<TFontDef> TGroupFormat::Font() const {
    const std::optional<QString> text = FontText();
    if (!text)
        return std::nullopt;
    // A present "Font" line is converted as it stands, so an unreadable text throws instead of
    // giving nothing.
    return GroupTextToFont(*text);
}

std::optional<int> TGroupFormat::BarWidth() const {
    const std::optional<QString> text = BarWidthText();
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Trimming first lets " 1 " read as 1, while "3" or "x" give nullopt.
    const int value = text->trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 2)
        return std::nullopt;
    return value;
}

void TGroupFormat::SetFont(const TFontDef& font) {
    SetLineValue(m_lines, FontName(), GroupFontToText(font));
}

void TGroupFormat::SetBarWidth(int ordinal) {
    SetLineValue(m_lines, BarWidthName(), QString::number(ordinal));
}

void TGroupFormat::Remove(const QString& name) {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const qsizetype eq = m_lines[i].indexOf(QLatin1Char('='));
        // Only the part before the first '=' is compared, without trimming, so "Font =x" does not
        // match "Font". Lines without '=' never match, and only the first match is removed, so a
        // second line of the same name then counts.
        if (eq >= 0 && QStringView(m_lines[i]).left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            m_lines.removeAt(i);
            return;
        }
    }
}

QString TGroupFormat::Text() const {
    return JoinMemoLines(m_lines);
}
