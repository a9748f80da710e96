// SPDX-License-Identifier: GPL-3.0-or-later
// Widths of one-line texts in one font, equal to QFontMetrics::horizontalAdvance, without shaping
// every text: the advance of each character and the adjustment of each neighbouring pair (kerning)
// are shaped once and summed in the text engine's 1/64-pixel units. A text the tables cannot
// answer for (other scripts, a change of script, combining marks, controls, pairs shaped into one glyph, very long
// texts) is shaped whole. Laying out many labels measures every text though few are drawn.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

class TtlTextWidths {
public:
    explicit TtlTextWidths(const QFont& font);

    // The tables of `font`, shared by every list of this thread (a bounded number of fonts).
    static std::shared_ptr<TtlTextWidths> For(const QFont& font);

    // The width of `line` in whole pixels.
    int Width(QStringView line);
    // The width from the tables alone; nothing when the text must be shaped whole.
    std::optional<int> TableWidth(QStringView line);

    // Characters the tables measure: Latin, Greek and Cyrillic letters, common punctuation.
    static bool Tabled(char16_t c);

private:
    enum class TScript { Common, Latin, Greek, Cyrillic };
    static TScript ScriptOf(char16_t c);
    static constexpr int kUnknown = INT_MIN;
    static constexpr int kJoined = INT_MIN + 1; // shaped into another number of glyphs
    static constexpr qsizetype kLongest = 512;

    int Fixed(QStringView text) const; // shaped, in 1/64 pixels
    int Advance(char16_t c);
    int Pair(char16_t a, char16_t b);

    QFont m_font;
    QFontMetricsF m_metrics;
    QFontMetrics m_exact;
    std::vector<int> m_advances;
    QHash<quint32, int> m_pairs;
};
