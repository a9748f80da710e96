// SPDX-License-Identifier: GPL-3.0-or-later
// The database of a working folder: one SQLite connection whose main database is private and
// in memory, with every table file "<Table>.ff2" of the folder attached under its table's
// name. The SQL of the program therefore runs with unqualified table names ("select * from
// Event A left join Category B ..."). Files use the rollback journal, so no side files remain
// once the database is closed.
#pragma once

#include "common/Errors.h"
#include "storage/SqlStatement.h"
#include "storage/TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct sqlite3;
class TDataSet;

// Where an SQL text comes from. Text of a file (a view's stored search) is untrusted: it runs
// only as one read-only SELECT of the event and group tables (see TDatabase::PrepareUntrusted).
enum class TSqlOrigin { Program, File };

// SQL text from a file that is not one plain read-only query of the event and group tables.
class EUnsafeSqlError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

class TDatabase {
public:
    TDatabase();
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Opens the database on `folder`, attaching every "*.ff2" file there (the extension in any
    // letter case). A file that is not a table file fails the open with the engine's message.
    void Open(const QString& folder);
    // Closes every data set of the database, then the connection.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString Folder() const { return m_folder; }

    // Names of the attached tables (the base names of their files).
    QStringList Tables() const { return m_tables; }
    bool HasTable(const QString& name) const;
    // Attaches one more table file of the folder (an import's staging table), or detaches one.
    void AttachTableFile(const QString& path);
    void DetachTable(const QString& name);

    // Creates a new table file at `path` holding the table of `def` with its indexes.
    static void CreateTableFile(const QString& path, const TTableDef& def);

    sqlite3* Handle() const;
    TSqlStatement Prepare(const QString& sql) const;
    // Prepares SQL text that came from a file. It must be exactly one statement, read-only, a
    // SELECT (not EXPLAIN) that reads only the tables "Event" and "Category" (and the staging
    // tables "Event2" and "Category2" while they are readable) and calls only the functions of
    // AllowedFunctions(); an authorizer refuses everything else while it is prepared (ATTACH,
    // DETACH, PRAGMA, VACUUM, writes, transactions, other tables). Throws EUnsafeSqlError for a
    // refused text and EDatabaseError for a text the engine cannot read.
    TSqlStatement PrepareUntrusted(const QString& sql) const;
    TSqlStatement Prepare(const QString& sql, TSqlOrigin origin) const {
        return origin == TSqlOrigin::File ? PrepareUntrusted(sql) : Prepare(sql);
    }
    // While an exchange runs, SQL from a file may read its staging tables too.
    void SetStagingReadable(bool readable) { m_stagingReadable = readable; }
    bool StagingReadable() const { return m_stagingReadable; }
    // The functions SQL from a file may call (lower case): those the program's own searches use.
    static const QStringList& AllowedFunctions();
    // Runs one statement with positional parameters; returns the number of rows changed.
    int Execute(const QString& sql, const QVariantList& params = {});
    qint64 LastInsertRowId() const;
    bool InTransaction() const;

    // Data sets register themselves so that a write through one of them lets the others keep
    // their current row and notice that their row order may have changed.
    void Register(TDataSet* dataSet);
    void Unregister(TDataSet* dataSet);
    // Called before a write: `table` empty means any table may change.
    void NotifyWrite(const QString& table, const TDataSet* writer, bool orderMayChange);

private:
    void AttachFile(const QString& path, const QString& schema);
    static int Authorize(void* self, int action, const char* a, const char* b, const char* schema,
                         const char* trigger);

    sqlite3* m_db = nullptr;
    QString m_folder;
    QStringList m_tables;
    std::vector<TDataSet*> m_dataSets;
    bool m_stagingReadable = false;
    // Set while untrusted text is prepared: the authorizer then refuses what it must not do.
    mutable bool m_restricted = false;
    mutable QString m_refusal;
};

// Groups writes into one transaction: committed by Commit(), rolled back when the guard ends
// without it. Inside a running transaction the guard does nothing.
class TTransaction {
public:
    explicit TTransaction(TDatabase& db);
    ~TTransaction();
    void Commit();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

private:
    TDatabase& m_db;
    bool m_owner = false;
};
