// SPDX-License-Identifier: GPL-3.0-or-later
// The database of a working folder: one SQLite connection whose main database is private and
// in memory, with every table file "<Table>.ff2" of the folder attached under its table's
// name. The SQL of the program therefore runs with unqualified table names ("select * from
// Event A left join Category B ..."). Files use the rollback journal, so no side files remain
// once the database is closed.
#pragma once

#include "common/Errors.h"
#include "storage/SqlMeter.h"
#include "storage/SqlStatement.h"
#include "storage/TableDef.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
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

// A statement stopped because it spent the budget of its meter (TSqlMeter).
class ESqlBudgetError : public EDatabaseError {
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
    // SQL text from a file as it is checked and run: every comment replaced by a blank (quoted
    // texts and names kept as they are), blanks and semicolons at the end dropped. A query
    // wrapped in another ("SELECT COUNT(*) FROM (...)") then reads as it reads alone.
    static QString CleanFileSql(const QString& sql);
    // While an exchange runs, SQL from a file may read its staging tables too.
    void SetStagingReadable(bool readable) { m_stagingReadable = readable; }
    bool StagingReadable() const { return m_stagingReadable; }
    // The functions SQL from a file may call (lower case): those the program's own searches use.
    static const QStringList& AllowedFunctions();
    // Runs one statement with positional parameters; returns the number of rows changed.
    int Execute(const QString& sql, const QVariantList& params = {});
    qint64 LastInsertRowId() const;
    // Rows inserted, changed or deleted through this connection since it was opened.
    qint64 ChangeCount() const;
    bool InTransaction() const;

    // Runs `run`; the statements it steps count against `meter` (nullptr: none) and are asked
    // about by the stop check. A statement stopped by either fails with ESqlBudgetError (the
    // budget is spent) or EAbort (the stop check said so) in place of the engine's error.
    template <class TFunction>
    decltype(auto) Metered(TSqlMeter* meter, TFunction&& run) const;
    // Asked while a statement runs inside Metered, first 250 ms after it was set and then
    // every 50 ms; true stops the statement (EAbort). An empty function asks nothing. Returns
    // the check it replaces.
    std::function<bool()> SetStopCheck(std::function<bool()> check);

    // Data sets register themselves so that a write through one of them lets the others keep
    // their current row and notice that their row order may have changed.
    void Register(TDataSet* dataSet);
    void Unregister(TDataSet* dataSet);
    // Called before a write: `table` empty means any table may change.
    void NotifyWrite(const QString& table, const TDataSet* writer, bool orderMayChange);

private:
    void BeginRun(TSqlMeter* meter, TSqlMeter*& outer) const;
    void EndRun(TSqlMeter* meter, TSqlMeter* outer) const;
    void ThrowIfStopped(const TSqlMeter* meter) const;
    void UpdateProgressHandler() const;
    static int OnProgress(void* self);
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
    // Metering: the meter of the innermost run, the stop check and when it is asked next.
    mutable TSqlMeter* m_meter = nullptr;
    mutable int m_runDepth = 0;
    mutable bool m_stopped = false;
    mutable bool m_handlerInstalled = false;
    std::function<bool()> m_stopCheck;
    mutable QElapsedTimer m_stopClock;
    mutable qint64 m_nextStopCheck = 0;
};

template <class TFunction>
decltype(auto) TDatabase::Metered(TSqlMeter* meter, TFunction&& run) const {
    if (!meter && !m_stopCheck)
        return run();
    struct TMeteredRun {
        const TDatabase& Db;
        TSqlMeter* Meter;
        TSqlMeter* Outer = nullptr;
        TMeteredRun(const TDatabase& database, TSqlMeter* used) : Db(database), Meter(used) { Db.BeginRun(Meter, Outer); }
        ~TMeteredRun() { Db.EndRun(Meter, Outer); }
        TMeteredRun(const TMeteredRun&) = delete;
        TMeteredRun& operator=(const TMeteredRun&) = delete;
    } scope(*this, meter);
    try {
        return run();
    } catch (const EDatabaseError&) {
        ThrowIfStopped(meter);
        throw;
    }
}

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
