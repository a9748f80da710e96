// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"

#include "common/ScriptedDialogs.h"

namespace {
// The installed dialogs object, which is not owned here; nullptr means the default is in force.
TDialogs* g_current = nullptr;

// The default is a function-local static, created on its first use.
TDialogs& DefaultDialogs() {
    static TScriptedDialogs dialogs;
    return dialogs;
}
} // namespace

TDialogs& Dialogs() {
    return g_current ? *g_current : DefaultDialogs();
}

TDialogs* SetDialogs(TDialogs* dialogs) {
    TDialogs* previous = g_current;
    g_current = dialogs;
    return previous;
}

QStringList FilterToNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Entries are read in description and pattern pairs; an unpaired trailing description is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Patterns separated by ";" are joined by spaces, so "Timelines (*.tml)|*.tml;*.bak" gives
        // "Timelines (*.tml *.bak)", with the description's own bracket replaced.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description may already show the pattern ("Timelines (*.tml)").
        const QString description = parts[i];
        if (description.contains(QLatin1Char('(')))
            result << description.section(QLatin1Char('('), 0, 0).trimmed() +
                          QStringLiteral(" (") + patterns + QLatin1Char(')');
        else
            result << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}
