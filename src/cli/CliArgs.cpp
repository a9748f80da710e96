// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

// Arguments are read left to right. Anything not starting with "--", and "--" alone, is
// positional, so "-5" and "-x" stay positional. "--name=value" splits at the first '='. A name
// listed in `flags` takes no value, and any other option takes the next argument even if it starts
// with "--". For example, "f.tml --view All --n=3" gives positional f.tml, view=All and n=3.
TCliArgs::TCliArgs(const QStringList& args, const QStringList& flags) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            m_positional << a;
            continue;
        }
        QString name = a.mid(2);
        QString value;
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        // A flag written as "--name=value" is stored as an option, not a flag.
        if (eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else if (flags.contains(name)) {
            m_flags << name;
            continue;
        } else {
            if (i + 1 >= args.size())
                throw TCliUsageError{QStringLiteral("The option --%1 needs a value.").arg(name)};
            value = args[++i];
        }
        // Catches "--=x", whose name is empty.
        if (name.isEmpty())
            throw TCliUsageError{QStringLiteral("An option has no name: %1").arg(a)};
        // For a repeated name, the map keeps the last value, which is what Option returns. The
        // sequence keeps every value in order for Options.
        m_options.insert(name, value);
        m_sequence.append({name, value});
    }
}

QStringList TCliArgs::Options(const QString& name) const {
    QStringList values;
    // Returns an empty list when the option was never given.
    for (const auto& [n, v] : m_sequence)
        if (n == name)
            values << v;
    return values;
}

std::optional<QString> TCliArgs::Option(const QString& name) const {
    const auto it = m_options.constFind(name);
    if (it == m_options.constEnd())
        return std::nullopt;
    return it.value();
}

// Both options and flags are checked, so a flag must also be listed in `known`.
void TCliArgs::AllowOnly(const QStringList& known) const {
    for (auto it = m_options.constBegin(); it != m_options.constEnd(); ++it)
        if (!known.contains(it.key()))
            throw TCliUsageError{QStringLiteral("Unknown option --%1.").arg(it.key())};
    for (const QString& f : m_flags)
        if (!known.contains(f))
            throw TCliUsageError{QStringLiteral("Unknown option --%1.").arg(f)};
}

TCliArgs TCliArgs::WithoutFirst() const {
    // The copy keeps every option and flag; only the first positional value, the file, is dropped.
    TCliArgs rest = *this;
    if (!rest.m_positional.isEmpty())
        rest.m_positional.removeFirst();
    return rest;
}

int TCliArgs::WholeOption(const QString& name, int fallback, TWholeRange range) const {
    const auto text = Option(name);
    if (!text)
        return fallback;
    bool ok = false;
    // Blanks around the number are allowed. With range 1..100, "0" or "abc" both give the usage
    // error.
    const int value = text->trimmed().toInt(&ok);
    if (!ok || value < range.Low || value > range.High)
        throw TCliUsageError{QStringLiteral("--%1 must be a whole number from %2 to %3.")
                                 .arg(name)
                                 .arg(range.Low)
                                 .arg(range.High)};
    return value;
}

QStringList SplitCliLine(const QString& line) {
    QStringList args;
    QString current;
    bool inArg = false;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes every character is literal until the same quote closes it. A backslash
        // escapes only inside double quotes, and only before " or \; in "a\nb" the backslash is
        // kept.
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            } else if (quote == QLatin1Char('"') && c == QLatin1Char('\\') && i + 1 < line.size() &&
                       (line[i + 1] == QLatin1Char('"') || line[i + 1] == QLatin1Char('\\'))) {
                current += line[++i];
            } else {
                current += c;
            }
        } else if (c.isSpace()) {
            // Runs of blanks split only once. Because inArg is set by the quote, "" yields an
            // empty argument.
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            inArg = true;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (!quote.isNull())
        throw TCliUsageError{QStringLiteral("A quote is not closed.")};
    if (inArg)
        args << current;
    return args;
}
