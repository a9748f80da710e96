// SPDX-License-Identifier: GPL-3.0-or-later
// One user change of a timeline, as one step of its undo history.
//
// A command that changes a timeline opens a scope with the step's caption ("Edit Event",
// "Import (1,234 events)") for as long as it works; every row the data-set layer inserts, changes
// or deletes inside it, and the settings and views files as they were before, belong to that step.
// Scopes nest: only the outermost one makes a step. A scope that changed nothing records none.
#pragma once

#include <QString>

class TdtmMain;

class TUndoScope {
public:
    TUndoScope(TdtmMain& dm, const QString& caption);
    // For code that may run without a data module (a display without data): no scope then.
    TUndoScope(TdtmMain* dm, const QString& caption);
    ~TUndoScope();
    TUndoScope(const TUndoScope&) = delete;
    TUndoScope& operator=(const TUndoScope&) = delete;

    // Renames the step, e.g. once an import knows how many events it added.
    void SetCaption(const QString& caption);

private:
    TdtmMain* m_dm;
    QString m_caption;
    bool m_outermost = false;
};
