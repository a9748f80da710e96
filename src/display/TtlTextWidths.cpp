// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlTextWidths.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr char16_t kTableEnd = 0x2060;
constexpr size_t kMaxFonts = 64;
} // namespace

TtlTextWidths::TtlTextWidths(const QFont& font)
    : m_font(font), m_metrics(font), m_exact(font), m_advances(kTableEnd, kUnknown) {}

std::shared_ptr<TtlTextWidths> TtlTextWidths::For(const QFont& font) {
    thread_local QHash<QString, std::shared_ptr<TtlTextWidths>> tables;
    const QString key = font.key();
    if (auto found = tables.constFind(key); found != tables.cend())
        return *found;
    if (size_t(tables.size()) >= kMaxFonts)
        tables.clear(); // the lists keep the tables they hold
    auto table = std::make_shared<TtlTextWidths>(font);
    tables.insert(key, table);
    return table;
}

TtlTextWidths::TScript TtlTextWidths::ScriptOf(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == 0xAA || c == 0xBA ||
        (c >= 0xC0 && c < 0x0250 && c != 0xD7 && c != 0xF7))
        return TScript::Latin;
    if (c >= 0x0370 && c < 0x0400)
        return TScript::Greek;
    if (c >= 0x0400 && c < 0x0530)
        return TScript::Cyrillic;
    return TScript::Common;
}

bool TtlTextWidths::Tabled(char16_t c) {
    if (c < 0x20)
        return false;
    if (c < 0x7F)
        return true;
    if (c <= 0x9F || c == 0xAD) // controls, the soft hyphen
        return false;
    if (c < 0x0250) // Latin-1, Latin Extended A and B
        return true;
    if (c >= 0x0370 && c < 0x0400) // Greek
        return c != 0x037A;
    if (c >= 0x0400 && c < 0x0530) // Cyrillic, without its combining marks
        return c < 0x0483 || c > 0x0489;
    if (c >= 0x2010 && c < 0x2028) // dashes, quotes, bullets, the ellipsis
        return true;
    return c >= 0x2030 && c < 0x205F; // per mille, primes, guillemets
}

int TtlTextWidths::Fixed(QStringView text) const {
    return int(std::lround(m_metrics.horizontalAdvance(text.toString()) * 64));
}

int TtlTextWidths::Advance(char16_t c) {
    int& advance = m_advances[c];
    if (advance == kUnknown)
        advance = Fixed(QStringView(&c, 1));
    return advance;
}

int TtlTextWidths::Pair(char16_t a, char16_t b) {
    const quint32 key = (quint32(a) << 16) | b;
    if (const auto found = m_pairs.constFind(key); found != m_pairs.cend())
        return *found;
    const char16_t both[2] = {a, b};
    const QString text = QStringView(both, 2).toString();
    int adjust = Fixed(text) - Advance(a) - Advance(b);
    // A ligature (or any other change of the glyphs) reaches beyond the pair: such text is
    // shaped whole.
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    if (glyphs != 2)
        adjust = kJoined;
    m_pairs.insert(key, adjust);
    return adjust;
}

std::optional<int> TtlTextWidths::TableWidth(QStringView line) {
    if (line.size() > kLongest)
        return std::nullopt;
    qint64 total = 0;
    char16_t previous = 0;
    TScript script = TScript::Common;
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (!Tabled(c))
            return std::nullopt;
        // The text engine shapes each script's run alone: no kerning across a change of script
        // (the spaces and punctuation before it belong to the run it ends).
        if (const TScript s = ScriptOf(c); s != TScript::Common) {
            if (script != TScript::Common && s != script)
                return std::nullopt;
            script = s;
        }
        total += Advance(c);
        if (previous) {
            const int adjust = Pair(previous, c);
            if (adjust == kJoined)
                return std::nullopt;
            total += adjust;
        }
        previous = c;
    }
    // Rounded as the text engine rounds its fixed-point widths: halves up.
    return int((total + 32) >> 6);
}

int TtlTextWidths::Width(QStringView line) {
    if (line.isEmpty())
        return 0;
    if (const auto width = TableWidth(line))
        return *width;
    return m_exact.horizontalAdvance(line.toString());
}
