// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/HtmlText.h"

#include <QHash>

namespace {
// Named references met in descriptions; others stay as written.
const QHash<QString, char32_t>& NamedReferences() {
    // The static table is built once, on the first call. Lookups are case-sensitive, so "&AMP;" is
    // not decoded and stays as written.
    static const QHash<QString, char32_t> names = {
        {QStringLiteral("amp"), U'&'},      {QStringLiteral("lt"), U'<'},       {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},     {QStringLiteral("apos"), U'\''},    {QStringLiteral("nbsp"), U' '},
        {QStringLiteral("ndash"), U'\u2013'}, {QStringLiteral("mdash"), U'\u2014'}, {QStringLiteral("hellip"), U'\u2026'},
        {QStringLiteral("lsquo"), U'\u2018'}, {QStringLiteral("rsquo"), U'\u2019'}, {QStringLiteral("ldquo"), U'\u201C'},
        {QStringLiteral("rdquo"), U'\u201D'}, {QStringLiteral("copy"), U'\u00A9'},  {QStringLiteral("reg"), U'\u00AE'},
        {QStringLiteral("deg"), U'\u00B0'},   {QStringLiteral("euro"), U'\u20AC'},  {QStringLiteral("pound"), U'\u00A3'},
        {QStringLiteral("eacute"), U'\u00E9'}, {QStringLiteral("egrave"), U'\u00E8'}, {QStringLiteral("auml"), U'\u00E4'},
        {QStringLiteral("ouml"), U'\u00F6'},  {QStringLiteral("uuml"), U'\u00FC'},  {QStringLiteral("szlig"), U'\u00DF'},
        {QStringLiteral("middot"), U'\u00B7'}, {QStringLiteral("bull"), U'\u2022'},
    };
    return names;
}

// Tags whose start or end ends a line.
bool EndsLine(const QString& tag) {
    static const QStringList tags = {QStringLiteral("p"),  QStringLiteral("br"), QStringLiteral("div"), QStringLiteral("li"),
                                     QStringLiteral("tr"), QStringLiteral("h1"), QStringLiteral("h2"),  QStringLiteral("h3"),
                                     QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),  QStringLiteral("ul"),
                                     QStringLiteral("ol"), QStringLiteral("blockquote")};
    // The caller passes the name already lowered and without attributes, so "<BR class=x>" matches
    // "br".
    return tags.contains(tag);
}

// Collapses whitespace by remembering a pending blank and writing it only before the next visible
// character. Blanks at the start, at a line end and at the end therefore vanish, and "a  \n b"
// becomes "a b".
class TPlainWriter {
public:
    void Text(char32_t c) {
        if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r') {
            // A blank at the very start or right after a line end sets no pending blank, so it is
            // dropped.
            m_blank = !m_out.isEmpty() && !m_out.endsWith(QLatin1Char('\n'));
            return;
        }
        Literal(c);
    }
    // A decoded reference is text as it stands, a blank included.
    void Literal(char32_t c) {
        if (m_blank)
            m_out += QLatin1Char(' ');
        m_blank = false;
        // Code points above U+FFFF are written as a UTF-16 surrogate pair.
        if (c > 0xFFFF) {
            const char16_t pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
            m_out += QString(reinterpret_cast<const QChar*>(pair), 2);
        } else {
            m_out += QChar(char16_t(c));
        }
    }
    // A line end is added only when the text is non-empty and not already ending a line, so
    // "<p></p><br>" yields one break. Any pending blank before it is discarded.
    void LineEnd() {
        m_blank = false;
        if (!m_out.isEmpty() && !m_out.endsWith(QLatin1Char('\n')))
            m_out += QLatin1Char('\n');
    }
    QString Result() {
        // Only trailing breaks need removing, since LineEnd never adds one to empty text.
        while (m_out.endsWith(QLatin1Char('\n')))
            m_out.chop(1);
        return m_out;
    }

private:
    QString m_out;
    bool m_blank = false;
};
} // namespace

QString HtmlToPlainText(const QString& html) {
    TPlainWriter out;
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Once a "<" has no later ">", no later "<" can have one either. Further searches are
    // therefore skipped and those "<" are written as text, which keeps the scan linear.
    bool closesLeft = true; // whether a ">" may still come
    while (i < n) {
        const QChar c = html[i];
        if (c == QLatin1Char('<') && closesLeft) {
            // Quotes are not honoured, so a ">" inside an attribute value ends the tag early.
            const qsizetype close = html.indexOf(QLatin1Char('>'), i + 1);
            closesLeft = close >= 0;
            if (close < 0) {
                out.Text(c.unicode());
                ++i;
                continue;
            }
            // The tag's name: after "<" and an optional "/", up to a blank, "/" or ">".
            qsizetype s = i + 1;
            if (s < close && html[s] == QLatin1Char('/'))
                ++s;
            qsizetype e = s;
            // The name stops at the first character that is not a letter or digit, so "<br/>"
            // gives "br". A comment "<!-- -->" gives an empty name, ends no line and is dropped up
            // to its first ">".
            while (e < close && html[e].isLetterOrNumber())
                ++e;
            if (EndsLine(html.mid(s, e - s).toLower()))
                out.LineEnd();
            i = close + 1;
        } else if (c == QLatin1Char('&')) {
            qsizetype semi = i + 1;
            // The search for ";" stops after 12 characters, so a stray "&" does not scan the rest
            // of the text. In "&amp;", for example, ";" sits at i + 4.
            while (semi < n && semi - i <= 12 && html[semi] != QLatin1Char(';'))
                ++semi;
            char32_t decoded = 0;
            if (semi < n && html[semi] == QLatin1Char(';') && semi > i + 1 && semi - i <= 12) {
                const QString name = html.mid(i + 1, semi - i - 1);
                bool ok = false;
                if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
                    decoded = char32_t(name.mid(2).toUInt(&ok, 16));
                else if (name.startsWith(QLatin1Char('#')))
                    decoded = char32_t(name.mid(1).toUInt(&ok, 10));
                else if (const auto it = NamedReferences().constFind(name); it != NamedReferences().constEnd())
                    decoded = it.value(), ok = true;
                // Rejects a failed parse (overflow included), zero, values beyond U+10FFFF and
                // surrogate code points. "&#x41;" gives 65, which is "A".
                if (!ok || decoded == 0 || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF))
                    decoded = 0;
            }
            if (decoded) {
                // Decoded text goes through Literal, so "&#32;" keeps its blank even where Text
                // would drop one.
                out.Literal(decoded);
                i = semi + 1;
            } else {
                // For a reference that cannot be decoded, only "&" is consumed. The rest is read
                // again as ordinary text, so "&foo;" appears as written.
                out.Text(U'&');
                ++i;
            }
        } else {
            out.Text(c.unicode());
            ++i;
        }
    }
    return out.Result();
}
