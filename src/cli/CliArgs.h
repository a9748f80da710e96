// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line arguments of vezizivu-cli: positional values and "--name value" or
// "--name=value" options.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class TCliArgs {
public:
    // `flags` are options that take no value. Throws TCliUsageError on malformed input.
    TCliArgs(const QStringList& args, const QStringList& flags = {});

    const QStringList& Positional() const { return m_positional; }
    std::optional<QString> Option(const QString& name) const;
    // Every value of a repeatable option, in the order given.
    QStringList Options(const QString& name) const;
    bool Flag(const QString& name) const { return m_flags.contains(name); }
    // Fails with a usage error when an option outside `known` was given.
    void AllowOnly(const QStringList& known) const;
    // The same arguments without the first positional value (the timeline file).
    TCliArgs WithoutFirst() const;

    // Whole numbers an option may take.
    struct TWholeRange {
        int Low;
        int High;
    };
    // The option's whole number, `fallback` when it is absent; a usage error when it is not a
    // whole number within `range`.
    int WholeOption(const QString& name, int fallback, TWholeRange range) const;

private:
    QStringList m_positional;
    QMap<QString, QString> m_options;
    QList<std::pair<QString, QString>> m_sequence;
    QStringList m_flags;
};

// Splits one line of a batch script into arguments as a shell would: blanks separate them,
// "double quotes" keep blanks and take \" and \\, 'single quotes' keep everything. Throws
// TCliUsageError for an unclosed quote.
QStringList SplitCliLine(const QString& line);

// Wrong usage: printed with the usage text, exit status 2.
struct TCliUsageError {
    QString Message;
};

// A refused input (invalid file, invalid entry): exit status 1; the message is printed.
struct TCliRefused {
    QString Message;
};
