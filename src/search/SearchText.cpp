// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchText.h"

#include "time/ReadableText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <cmath>

namespace {
bool IsBlank(QChar c) {
    // Blanks are every character with code 32 or lower: space, tab, newline and the other control
    // characters.
    return c.unicode() <= ' ';
}

// From an opening double quote: the quoted text with doubled quotes made single; `i` ends
// after the closing quote (or at the end when there is none).
QString QuotedItem(const QString& text, qsizetype& i) {
    QString item;
    // This skips the opening quote, which the caller has already found at i.
    ++i;
    while (i < text.size()) {
        if (text[i] == QLatin1Char('"')) {
            // A doubled quote stands for one, so "a""b" gives a"b.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                item += QLatin1Char('"');
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        // Without a closing quote, the item runs to the end of the text.
        item += text[i++];
    }
    return item;
}

QStringList TagItems(const QString& text) {
    QString t = text.trimmed();
    // Commas and line breaks both separate tags.
    t.replace(QLatin1Char(','), QLatin1Char('\n'));
    QStringList items;
    for (QString line : t.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // Empty items stay in the list; the callers skip them.
        for (QChar c : {QChar('\''), QChar('"'), QChar('@'), QChar('%')})
            line.remove(c);
        items << line;
    }
    return items;
}

double ScreenDpi(double dpi) {
    if (dpi > 0)
        return dpi;
    // A screen is asked only when a GUI application exists; otherwise 96 dots per inch is assumed.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    return 96.0;
}

bool ReadNumber(const QString& text, double& value) {
    QLocale locale;
    // The user's locale is tried first with group separators rejected, then the C locale. A result
    // that is not finite counts as failure.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    value = locale.toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value);
}
} // namespace

QStringList SplitDelimited(const QString& text, QChar delimiter) {
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == QLatin1Char('"')) {
            item = QuotedItem(text, i);
        } else {
            const qsizetype start = i;
            // An unquoted item stops at the first blank or delimiter.
            while (i < n && !IsBlank(text[i]) && text[i] != delimiter)
                ++i;
            item = text.mid(start, i - start);
        }
        items << item;
        while (i < n && IsBlank(text[i]))
            ++i;
        // A delimiter at the very end adds an empty last item, so "a," gives "a" and "". For
        // "a,,b" the loop starts at the second comma and reads an empty item there.
        if (i < n && text[i] == delimiter) {
            if (i + 1 == n)
                items << QString();
            do {
                ++i;
            } while (i < n && IsBlank(text[i]));
        }
    }
    return items;
}

QString JoinDelimited(const QStringList& items) {
    QStringList out;
    for (const QString& item : items) {
        // An empty item is quoted so that it is written as "" and read back as an empty item.
        bool quote = item.isEmpty();
        for (QChar c : item)
            quote = quote || IsBlank(c) || c == QLatin1Char(',') || c == QLatin1Char('"');
        if (!quote) {
            out << item;
            continue;
        }
        QString q = item;
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return out.join(QLatin1Char(','));
}

TKeywords SplitKeywords(const QString& text) {
    const QStringList items = SplitDelimited(text, QLatin1Char(','));
    TKeywords k;
    if (items.size() > 0)
        k.K1 = items[0].trimmed();
    if (items.size() > 1)
        k.K2 = items[1].trimmed();
    if (items.size() > 2)
        k.K3 = items[2].trimmed();
    return k;
}

QString NormaliseTags(const QString& text) {
    QString result;
    for (const QString& item : TagItems(text))
        if (!item.isEmpty())
            result += item + QStringLiteral(", ");
    return result;
}

QString TagsClause(const QString& tags) {
    QStringList conditions;
    for (const QString& item : TagItems(tags))
        if (!item.isEmpty()) {
            bool escaped = false;
            const QString pattern = LikeEscaped(item, &escaped);
            // The pattern requires ", " right after the tag, so the tag war does not match a
            // stored "warfare, ".
            conditions << QStringLiteral("( str1 like '%") + pattern + QStringLiteral(", %'") +
                              LikeEscapeClause(escaped) + QStringLiteral(" )");
        }
    if (conditions.isEmpty())
        return {};
    return QStringLiteral(" and ( ") + conditions.join(QStringLiteral(" or ")) + QStringLiteral(" ) ");
}

QString GroupsClause(const QStringList& groups) {
    if (groups.isEmpty())
        return {};
    QStringList conditions;
    for (const QString& g : groups)
        conditions << QStringLiteral("(B.Name = '") + QuoteDoubled(g) + QStringLiteral("')");
    return QStringLiteral(" and (") + conditions.join(QStringLiteral(" or ")) + QStringLiteral(") ");
}

QString LikeEscaped(const QString& text, bool* escaped) {
    QString out;
    out.reserve(text.size());
    bool any = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            any = true;
        }
        out += c;
    }
    if (escaped)
        *escaped = any;
    return out;
}

QString LikeEscapeClause(bool escaped) {
    return escaped ? QStringLiteral(" escape '\\'") : QString();
}

QString QuoteDoubled(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return t;
}

QString StripPlural(const QString& word) {
    // Only one trailing letter is removed, so "class" becomes "clas".
    if (word.endsWith(QLatin1Char('s')) || word.endsWith(QLatin1Char('S')))
        return word.left(word.size() - 1);
    return word;
}

bool ParseSearchText(const QString& text, QString& keywords, double& low, double& high) {
    keywords.clear();
    if (text.trimmed().isEmpty())
        return false;
    // Blanks are skipped before the delimiter test, so runs of spaces give no empty tokens.
    QStringList tokens = SplitDelimited(text, QLatin1Char(' '));
    // The text is a range only when, without its spaces and dashes, it reads as one number: "1914
    // - 1918" gives 19141918.
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    digits.remove(QLatin1Char('-'));
    double probe = 0;
    if (!ReadNumber(digits, probe) || probe == -1) {
        // A lone dash is a range sign, never a keyword.
        for (const QString& token : tokens)
            if (token != QLatin1String("-"))
                keywords = JoinRange(keywords, StripPlural(token), QStringLiteral(" "));
        return false;
    }
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        QString token = tokens[i];
        if (token.isEmpty() || token == QLatin1String("-"))
            continue;
        // A dash after a digit separates two numbers; a leading dash is a minus sign.
        for (qsizetype j = 1; j < token.size(); ++j)
            if (token[j] == QLatin1Char('-') && token[j - 1].isDigit()) {
                tokens.insert(i + 1, token.mid(j + 1));
                token = token.left(j);
                break;
            }
        double value = 0;
        if (!ReadNumber(token, value))
            continue;
        // Only bounds still unset are filled, and a third number is ignored. "1066" alone sets low
        // only, when both were unset.
        if (low == NoRangeValue)
            low = value;
        else if (high == NoRangeValue)
            high = value;
    }
    // The swap makes "1918 - 1914" give low 1914 and high 1918.
    if (low > high)
        std::swap(low, high);
    return true;
}

QString SearchDescription(const QString& nameText, const QString& descText, const QStringList& groups,
                          bool rangeUsed) {
    QString d;
    const auto separate = [&d] {
        if (!d.isEmpty())
            d += QStringLiteral(", ");
    };
    // The name text comes first, in double quotes, and every later part is preceded by ", ".
    if (!nameText.isEmpty())
        d += QLatin1Char('"') + nameText + QLatin1Char('"');
    if (!descText.isEmpty()) {
        separate();
        d += QCoreApplication::translate("SearchText", "(description) \"%1\"").arg(descText);
    }
    if (rangeUsed) {
        separate();
        d += QCoreApplication::translate("SearchText", "date range");
    }
    if (!groups.isEmpty()) {
        separate();
        d += QCoreApplication::translate("SearchText", "group(s)");
    }
    // With no criteria the result stays empty, without the "Search: " prefix.
    return d.isEmpty() ? d : QCoreApplication::translate("SearchText", "Search: %1").arg(d);
}

double PixelsToCm(int pixels, double dpi) {
    // The result is rounded to a tenth of a centimetre: 100 pixels at 96 dots per inch is 2.6458
    // cm, shown as 2.6.
    return std::round(2.54 / ScreenDpi(dpi) * pixels * 10.0) / 10.0;
}

int CmToPixels(double cm, double dpi) {
    // The result is rounded to the nearest pixel, so a round trip need not return the same value:
    // 2.6 cm at 96 dots per inch gives 98 pixels, not 100.
    return int(std::lround(cm / (2.54 / ScreenDpi(dpi))));
}
