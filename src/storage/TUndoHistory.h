// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the open timeline: the steps made by TUndoScope, the position between
// the steps done and those undone, and the step that was current when the timeline was last
// saved, which `Modified` follows.
//
// While a scope is open the history records, through the engine's pre-update callback, every
// row inserted, updated or deleted in the timeline's own tables (whatever statement wrote it),
// and it takes an image of every state part (settings, views file, background) when the step
// begins and ends. Rows the engine rolls back (a failed statement, a rolled-back transaction)
// are forgotten again, so a step that fails half-way holds what it did.
//
// A scope that ends with every row and part as it began makes no step and leaves the timeline's
// modified flag as it was when the scope began.
//
// The history lives while the timeline is open: a save keeps it, opening, a new timeline and
// closing clear it. It is bounded in steps and in recorded bytes; the oldest steps go first.
//
// It tells the data module's observer when its steps change (History) and, during an undo or
// redo, once the rows and settings are back and before the display's own state is put back
// (Restored), so the document shows them again first.
#pragma once

#include "storage/TUndoRowLog.h"
#include "storage/TUndoStatePart.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class TdtmMain;
struct sqlite3;

class TUndoHistory {
public:
    static constexpr int kMaxSteps = 200;
    static constexpr qint64 kMaxBytes = qint64(256) << 20;

    explicit TUndoHistory(TdtmMain& dm);
    ~TUndoHistory();
    TUndoHistory(const TUndoHistory&) = delete;
    TUndoHistory& operator=(const TUndoHistory&) = delete;

    void SetLimits(int maxSteps, qint64 maxBytes);
    // A part whose state belongs to the steps; the history keeps it.
    void AddPart(std::unique_ptr<TUndoStatePart> part);

    // The scopes (TUndoScope). Only the outermost one makes a step; true for it.
    bool BeginScope(const QString& caption);
    void SetStepCaption(const QString& caption);
    void EndScope() noexcept;
    bool Recording() const { return m_depth > 0; }

    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_steps.size(); }
    // The captions of the commands: "Undo Edit Event", "Redo Shift Events"; "Undo" and "Redo"
    // when there is nothing to take back or do again.
    QString UndoText() const;
    QString RedoText() const;
    // Number of steps kept and bytes they hold.
    int StepCount() const { return int(m_steps.size()); }
    qint64 Bytes() const { return m_bytes; }

    // Undo puts the rows and parts back as they were before the last step done, Redo as they
    // were after the next step undone; the rows change in one savepoint. Nothing when there is
    // no such step. Throws EVzError when the stored rows are not as the step left them (then
    // nothing changed and the history is emptied).
    void Undo();
    void Redo();

    // Forgets every step; the present state counts as saved.
    void Clear();
    // The present state is the saved one.
    void MarkSaved();
    bool AtSavedState() const { return CurrentSerial() == m_savedSerial; }

    // Called around every write statement: the rows the engine records for a statement that
    // then fails are forgotten.
    static qsizetype StatementStarts(sqlite3* db);
    static void StatementFailed(sqlite3* db, qsizetype mark);

private:
    struct TPartImages {
        TUndoStatePart* Part = nullptr;
        std::shared_ptr<const TUndoStatePart::TImage> Before, After;
    };
    struct TStep {
        QString Caption;
        TUndoRowLog Rows;
        std::vector<TPartImages> Parts;
        quint64 Serial = 0;
        qint64 Bytes = 0;
    };

    static void PreUpdate(void* context, sqlite3* db, int op, const char* schema, const char* table,
                          qint64 oldRowId, qint64 newRowId);
    static int Committed(void* context);
    static void RolledBack(void* context);
    void Hook(sqlite3* db);
    void Unhook();
    void Apply(TStep& step, bool undo);
    void RestoreDisplayParts(TStep& step, bool undo);
    void Forget();
    void Trim();
    static qint64 StepBytes(const TStep& step);
    void FollowModified();
    void NotifyChanged() const;
    quint64 CurrentSerial() const;

    TdtmMain& m_dm;
    std::vector<std::unique_ptr<TUndoStatePart>> m_parts;
    std::deque<std::unique_ptr<TStep>> m_steps;
    size_t m_position = 0;
    qint64 m_bytes = 0;
    int m_maxSteps = kMaxSteps;
    qint64 m_maxBytes = kMaxBytes;
    quint64 m_nextSerial = 1;
    quint64 m_baseSerial = 1;  // the state before the oldest step kept
    quint64 m_savedSerial = 1;
    int m_depth = 0;
    std::unique_ptr<TStep> m_open;
    sqlite3* m_hooked = nullptr;
    qsizetype m_committed = 0; // rows of the open step the engine has committed
    bool m_modifiedAtBegin = true; // the timeline was modified when the open step began
};
