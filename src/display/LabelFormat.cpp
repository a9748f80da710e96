// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/LabelFormat.h"

#include "common/Errors.h"

namespace {
// Throws with the whole format text quoted; LabelFormatUsable catches exactly this type.
[[noreturn]] void Invalid(const QString& format) {
    throw EVzError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

// Reads decimal digits at `i`; -1 when there are none.
int ReadNumber(const QString& f, qsizetype& i) {
    // Starts at -1 so that "no digits" differs from "0". Values are clamped at 100000 so a long
    // run of digits cannot overflow; for example "12s" at i=0 gives 12 and leaves i at 2.
    int n = -1;
    while (i < f.size() && f[i].isDigit()) {
        n = (n < 0 ? 0 : n) * 10 + f[i].digitValue();
        if (n > 100000)
            n = 100000;
        ++i;
    }
    return n;
}
} // namespace

QString FormatLabel(const QString& format, const QString& name, const QString& dateText) {
    const QString* args[2] = {&name, &dateText};
    QString out;
    out.reserve(name.size() + dateText.size() + format.size());
    int next = 0;
    qsizetype i = 0;
    const qsizetype n = format.size();
    // Example: "%0:s %1:s" with name "Ann" and date "1990" gives "Ann 1990"; "%s %s" gives the
    // same, because each directive without an index takes the argument after the previous
    // directive's.
    while (i < n) {
        const qsizetype pct = format.indexOf(QLatin1Char('%'), i);
        if (pct < 0) {
            out += QStringView(format).mid(i);
            break;
        }
        out += QStringView(format).mid(i, pct - i);
        i = pct + 1;
        if (i < n && format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // With no index given, a third "%s" takes index 2 and so throws below.
        int index = next;
        int number = ReadNumber(format, i);
        // A number counts as an index only when ':' follows it; a bare ":" means index 0.
        // Otherwise the number already read is the width, and no '-' can come after it.
        if (i < n && format[i] == QLatin1Char(':')) {
            if (number < 0)
                number = 0;
            index = number;
            ++i;
            number = -1;
        }
        bool left = false;
        if (number < 0 && i < n && format[i] == QLatin1Char('-')) {
            left = true;
            ++i;
        }
        const int width = number >= 0 ? number : ReadNumber(format, i);
        int precision = -1;
        // A "." without digits is precision 0, which empties the value.
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            precision = ReadNumber(format, i);
            if (precision < 0)
                precision = 0;
        }
        if (i >= n || format[i].toLower() != QLatin1Char('s') || index < 0 || index > 1)
            Invalid(format);
        ++i;
        QString value = *args[index];
        // Truncation happens before padding: "%-6.2s" on "Ann" gives "An" followed by four spaces.
        if (precision >= 0 && value.size() > precision)
            value.truncate(precision);
        // "%5s" on "Ann" gives "  Ann", and "%-5s" gives "Ann  ".
        if (width > value.size())
            value = left ? value.leftJustified(width) : value.rightJustified(width);
        out += value;
        next = index + 1;
    }
    // A label that is just the name (the usual format) shares the name's text.
    if (out == name)
        return name;
    return out;
}

// Whether FormatLabel throws depends only on the directives, never on the argument texts, so any
// sample values decide it.
bool LabelFormatUsable(const QString& format) {
    try {
        FormatLabel(format, QStringLiteral("Name"), QStringLiteral("Date"));
        return true;
    } catch (const EVzError&) {
        return false;
    }
}
