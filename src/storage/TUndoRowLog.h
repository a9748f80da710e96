// SPDX-License-Identifier: GPL-3.0-or-later
// The rows one undo step changed, in the order the engine changed them: for a delete the row
// as it was, for an update the columns that changed with their values before and after (and the
// row id before and after), for an insert its row id (the row itself is read when the insert is
// first undone). An update is recorded as the row was and completed with the values it wrote
// when it is first undone. Values are kept as the engine stores them, packed into one buffer.
//
// Undo applies the before images in reverse order, redo the after images in order. Every row
// must be as the step (or its undo) left it: a row that is missing or already there fails the
// whole application, which the caller runs inside one savepoint.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <string>
#include <vector>

struct sqlite3;

class TUndoRowLog {
public:
    // One row change reported by the engine's pre-update callback (`op` is SQLITE_INSERT,
    // SQLITE_UPDATE or SQLITE_DELETE).
    void Record(sqlite3* db, int op, const char* schema, const char* table, qint64 oldRowId,
                qint64 newRowId);
    qsizetype Count() const { return qsizetype(m_offsets.size()); }
    bool IsEmpty() const { return m_offsets.empty(); }
    qint64 Bytes() const { return qint64(m_data.size() + m_offsets.size() * 2 * sizeof(size_t)); }
    // True when every row the changes touched is as it was before them (added and deleted
    // again, changed and changed back, deleted and put back as it was).
    bool ChangesNothing(sqlite3* db) const;
    // Forgets the changes after the first `count` (those the engine rolled back).
    void Truncate(qsizetype count);

    // Throws EDatabaseError when the tables are not in the state the log expects.
    void ApplyBefore(sqlite3* db);
    void ApplyAfter(sqlite3* db);

private:
    struct TTableName {
        QByteArray Schema, Table;
    };
    int TableIndex(const char* schema, const char* table);
    void Apply(sqlite3* db, bool undo);

    static constexpr size_t kNotRead = size_t(-1);

    std::string m_data;
    std::vector<size_t> m_offsets;
    std::vector<size_t> m_inserted; // per change: where the inserted row's values are, or kNotRead
    std::vector<TTableName> m_tables;
};
