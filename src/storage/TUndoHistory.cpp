// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's pre-update callback is declared only with this switch; the library is built
// with it.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1

#include "storage/TUndoHistory.h"

#include "common/Errors.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineState.h"

#include <QCoreApplication>
#include <algorithm>
#include <sqlite3.h>

namespace {
// Histories with an open scope, for the statement guard of TSqlStatement.
std::vector<TUndoHistory*>& OpenHistories() {
    static std::vector<TUndoHistory*> histories;
    return histories;
}

bool RecordedTable(const char* schema, const char* table) {
    // The timeline's own tables; an import's staging tables are not part of any step.
    if (sqlite3_stricmp(schema, table) != 0)
        return false;
    return sqlite3_stricmp(table, "Event") == 0 || sqlite3_stricmp(table, "Category") == 0;
}

void RunSimple(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
}
} // namespace

TUndoHistory::TUndoHistory(TdtmMain& dm) : m_dm(dm) {}

TUndoHistory::~TUndoHistory() {
    Unhook();
    std::erase(OpenHistories(), this);
}

void TUndoHistory::SetLimits(int maxSteps, qint64 maxBytes) {
    m_maxSteps = std::max(1, maxSteps);
    m_maxBytes = std::max<qint64>(1, maxBytes);
    Trim();
}

void TUndoHistory::AddPart(std::unique_ptr<TUndoStatePart> part) {
    m_parts.push_back(std::move(part));
}

QString TUndoHistory::UndoText() const {
    return CanUndo() ? QCoreApplication::translate("TUndoHistory", "Undo %1").arg(m_steps[m_position - 1]->Caption)
                     : QCoreApplication::translate("TUndoHistory", "Undo");
}

QString TUndoHistory::RedoText() const {
    return CanRedo() ? QCoreApplication::translate("TUndoHistory", "Redo %1").arg(m_steps[m_position]->Caption)
                     : QCoreApplication::translate("TUndoHistory", "Redo");
}

quint64 TUndoHistory::CurrentSerial() const {
    return m_position > 0 ? m_steps[m_position - 1]->Serial : m_baseSerial;
}

bool TUndoHistory::BeginScope(const QString& caption) {
    if (m_depth++ > 0)
        return false;
    m_open = std::make_unique<TStep>();
    m_open->Caption = caption;
    try {
        for (const auto& part : m_parts)
            m_open->Parts.push_back({part.get(), part->Capture(), nullptr});
    } catch (...) {
        m_open.reset();
        m_depth = 0;
        throw;
    }
    m_committed = 0;
    const TTimelineState* state = m_dm.State();
    m_modifiedAtBegin = !state || state->Modified;
    if (m_dm.ffDB.IsOpen())
        Hook(m_dm.ffDB.Handle());
    OpenHistories().push_back(this);
    return true;
}

void TUndoHistory::SetStepCaption(const QString& caption) {
    if (m_open)
        m_open->Caption = caption;
}

void TUndoHistory::Hook(sqlite3* db) {
    m_hooked = db;
    sqlite3_preupdate_hook(db, &TUndoHistory::PreUpdate, this);
    sqlite3_commit_hook(db, &TUndoHistory::Committed, this);
    sqlite3_rollback_hook(db, &TUndoHistory::RolledBack, this);
}

void TUndoHistory::Unhook() {
    // A connection closed meanwhile took its callbacks with it.
    if (m_hooked && m_dm.ffDB.IsOpen() && m_dm.ffDB.Handle() == m_hooked) {
        sqlite3_preupdate_hook(m_hooked, nullptr, nullptr);
        sqlite3_commit_hook(m_hooked, nullptr, nullptr);
        sqlite3_rollback_hook(m_hooked, nullptr, nullptr);
    }
    m_hooked = nullptr;
}

void TUndoHistory::PreUpdate(void* context, sqlite3* db, int op, const char* schema,
                             const char* table, qint64 oldRowId, qint64 newRowId) {
    auto* self = static_cast<TUndoHistory*>(context);
    if (self->m_open && RecordedTable(schema, table))
        self->m_open->Rows.Record(db, op, schema, table, oldRowId, newRowId);
}

int TUndoHistory::Committed(void* context) {
    auto* self = static_cast<TUndoHistory*>(context);
    if (self->m_open)
        self->m_committed = self->m_open->Rows.Count();
    return 0;
}

void TUndoHistory::RolledBack(void* context) {
    auto* self = static_cast<TUndoHistory*>(context);
    if (self->m_open)
        self->m_open->Rows.Truncate(self->m_committed);
}

qsizetype TUndoHistory::StatementStarts(sqlite3* db) {
    for (TUndoHistory* h : OpenHistories())
        if (h->m_hooked == db && h->m_open)
            return h->m_open->Rows.Count();
    return -1;
}

void TUndoHistory::StatementFailed(sqlite3* db, qsizetype mark) {
    if (mark < 0)
        return;
    for (TUndoHistory* h : OpenHistories())
        if (h->m_hooked == db && h->m_open)
            h->m_open->Rows.Truncate(mark);
}

void TUndoHistory::EndScope() noexcept {
    if (m_depth == 0 || --m_depth > 0)
        return;
    Unhook();
    std::erase(OpenHistories(), this);
    std::unique_ptr<TStep> step = std::move(m_open);
    try {
        std::vector<TPartImages> changed;
        for (TPartImages& images : step->Parts) {
            images.After = images.Part->Capture();
            if (!images.After->Equals(*images.Before))
                changed.push_back(images);
        }
        step->Parts = std::move(changed);
        const bool rowsChanged = !step->Rows.IsEmpty() &&
                                 !(m_dm.ffDB.IsOpen() && step->Rows.ChangesNothing(m_dm.ffDB.Handle()));
        if (!rowsChanged && step->Parts.empty()) {
            // Nothing a save writes has changed: the timeline is as modified as it was before
            // (the tables mark it on every post, also of a row put back as it was).
            if (!m_modifiedAtBegin)
                m_dm.SetModified(false);
            return;
        }
        step->Bytes = StepBytes(*step);
        // A new step replaces the steps undone.
        while (m_steps.size() > m_position) {
            m_bytes -= m_steps.back()->Bytes;
            m_steps.pop_back();
        }
        step->Serial = ++m_nextSerial;
        m_bytes += step->Bytes;
        m_steps.push_back(std::move(step));
        m_position = m_steps.size();
        Trim();
        FollowModified();
        NotifyChanged();
    } catch (...) {
        // An image that cannot be taken leaves the step out; the history before it stays
        // valid only while nothing else changed, so it is forgotten.
        Forget();
    }
}

qint64 TUndoHistory::StepBytes(const TStep& step) {
    qint64 bytes = step.Rows.Bytes() + qint64(sizeof(TStep));
    for (const TPartImages& images : step.Parts)
        bytes += images.Before->Bytes() + images.After->Bytes();
    return bytes;
}

void TUndoHistory::Trim() {
    while (!m_steps.empty() &&
           (int(m_steps.size()) > m_maxSteps || (m_bytes > m_maxBytes && m_steps.size() > 0))) {
        m_baseSerial = m_steps.front()->Serial;
        m_bytes -= m_steps.front()->Bytes;
        m_steps.pop_front();
        if (m_position > 0)
            --m_position;
    }
}

void TUndoHistory::NotifyChanged() const {
    m_dm.Notify(TDocumentChange::History);
}

void TUndoHistory::FollowModified() {
    m_dm.SetModified(!AtSavedState());
}

void TUndoHistory::Clear() {
    m_steps.clear();
    m_position = 0;
    m_bytes = 0;
    m_baseSerial = ++m_nextSerial;
    m_savedSerial = m_baseSerial;
    NotifyChanged();
}

void TUndoHistory::Forget() {
    // The saved state stays where it was, so the timeline stays modified.
    m_steps.clear();
    m_position = 0;
    m_bytes = 0;
    m_baseSerial = ++m_nextSerial;
    NotifyChanged();
}

void TUndoHistory::MarkSaved() {
    m_savedSerial = CurrentSerial();
}

void TUndoHistory::Undo() {
    if (!CanUndo())
        return;
    TStep& step = *m_steps[m_position - 1];
    Apply(step, true);
    m_dm.Notify(TDocumentChange::Restored);
    RestoreDisplayParts(step, true);
    --m_position;
    // The rows an undone insert took away now count; beyond the bound the steps to redo go
    // first, from the newest.
    while (m_bytes > m_maxBytes && m_steps.size() > m_position) {
        m_bytes -= m_steps.back()->Bytes;
        m_steps.pop_back();
    }
    Trim();
    FollowModified();
    NotifyChanged();
}

void TUndoHistory::Redo() {
    if (!CanRedo())
        return;
    TStep& step = *m_steps[m_position];
    Apply(step, false);
    m_dm.Notify(TDocumentChange::Restored);
    RestoreDisplayParts(step, false);
    ++m_position;
    FollowModified();
    NotifyChanged();
}

void TUndoHistory::RestoreDisplayParts(TStep& step, bool undo) {
    if (undo) {
        for (auto it = step.Parts.rbegin(); it != step.Parts.rend(); ++it)
            if (it->Part->FollowsDisplay())
                it->Part->Restore(*it->Before);
    } else {
        for (const TPartImages& images : step.Parts)
            if (images.Part->FollowsDisplay())
                images.Part->Restore(*images.After);
    }
}

void TUndoHistory::Apply(TStep& step, bool undo) {
    if (m_depth > 0)
        throw EVzError(QStringLiteral("A change is still running."));
    TTable* tables[] = {&m_dm.tblEvent, &m_dm.tblCategory, &m_dm.tblEventLookup};
    for (TTable* table : tables)
        if (table->Editing())
            table->Cancel();
    if (!step.Rows.IsEmpty()) {
        TDatabase& db = m_dm.ffDB;
        sqlite3* handle = db.Handle();
        db.NotifyWrite({}, nullptr, true);
        // The pages a large step changes stay in memory until the end instead of being written
        // (and synced) part-way.
        RunSimple(handle, "PRAGMA cache_spill=OFF");
        struct TSpillBack {
            sqlite3* Handle;
            ~TSpillBack() { sqlite3_exec(Handle, "PRAGMA cache_spill=ON", nullptr, nullptr, nullptr); }
        } spillBack{handle};
        RunSimple(handle, "SAVEPOINT vz_undo");
        try {
            if (undo)
                step.Rows.ApplyBefore(handle);
            else
                step.Rows.ApplyAfter(handle);
            RunSimple(handle, "RELEASE vz_undo");
            // An undone insert now holds the row it took away.
            const qint64 bytes = StepBytes(step);
            m_bytes += bytes - step.Bytes;
            step.Bytes = bytes;
        } catch (const EVzError& e) {
            sqlite3_exec(handle, "ROLLBACK TO vz_undo", nullptr, nullptr, nullptr);
            sqlite3_exec(handle, "RELEASE vz_undo", nullptr, nullptr, nullptr);
            const QString text = (undo ? QStringLiteral("Undo ") : QStringLiteral("Redo ")) + step.Caption;
            Forget();
            throw EVzError(QStringLiteral("\"%1\" cannot be done: %2").arg(text, e.Message()));
        }
    }
    if (undo) {
        for (auto it = step.Parts.rbegin(); it != step.Parts.rend(); ++it)
            if (!it->Part->FollowsDisplay())
                it->Part->Restore(*it->Before);
    } else {
        for (const TPartImages& images : step.Parts)
            if (!images.Part->FollowsDisplay())
                images.Part->Restore(*images.After);
    }
    // The tables read their row order again when next used (NotifyWrite above); the current
    // row stays where it still exists.
    if (!step.Rows.IsEmpty())
        m_dm.Notify(TDocumentChange::EventCount);
}
