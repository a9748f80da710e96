// SPDX-License-Identifier: GPL-3.0-or-later
// A query data set: the result of a SELECT, read as it is walked and kept, so it behaves like
// a read-only table; or an UPDATE/DELETE/INSERT run with ExecSQL, which returns the number of
// rows changed. Parameters are named (":name") or numbered ("?1").
//
// Result columns are named as the engine names them; a name that occurs again (a joined
// table's "ID") is told apart by its table: "Category.ID". Columns that come from a known
// table take that column's type; its pictures, and the columns named by SetDeferredColumns, are
// read when asked for, by the row's "ID", through one prepared statement per column.
#pragma once

#include "storage/DataSet.h"
#include "storage/Database.h"

#include <QMap>

#include <memory>
#include <vector>

class TQuery : public TDataSet {
public:
    TQuery(TDatabase& db, QString name, QString sql = {});
    ~TQuery() override;

    const QString& SQL() const { return m_sql; }
    // Changing the text closes the query.
    void SetSQL(const QString& sql);
    // The text, and an equivalent one that is run in its place (written so the engine can use
    // an index); an empty `runSql` runs `sql` itself.
    void SetSQL(const QString& sql, const QString& runSql);
    // The same for text that came from a file: every statement the query prepares with it runs
    // only as TDatabase::PrepareUntrusted allows. Changing the text again makes it the program's.
    void SetSQL(const QString& sql, const QString& runSql, TSqlOrigin origin);
    TSqlOrigin Origin() const { return m_origin; }
    // Every opening of the current text may spend at most `budget` (its counting and reading
    // included); a statement over it fails with ESqlBudgetError. Changing the text drops it.
    void SetBudget(const TSqlBudget& budget);
    // Columns of a known table (wide texts a caller reads for one row at a time) that are read
    // when asked for, as pictures are, instead of kept with every row; from the next opening.
    void SetDeferredColumns(const QStringList& columns) { m_deferColumns = columns; }
    const TSqlBudget& Budget() const { return m_meter.Budget(); }
    // Reads every row of the open result now (under the budget), so walking it later runs
    // nothing more.
    void ReadAll();
    const QString& RunSQL() const { return m_runSql.isEmpty() ? m_sql : m_runSql; }
    // The number of rows of the open result when the caller has just counted them with the
    // same text, so RecordCount need not count again.
    void SetCountedRows(int count);
    void SetParam(const QString& name, const QVariant& value);
    QVariant Param(const QString& name) const { return m_params.value(name); }
    void ClearParams() { m_params.clear(); }
    // Runs a statement that returns no rows; the number of rows it changed.
    int ExecSQL();

    bool CanModify() const override { return false; }
    bool UsesTable(const QString& table) const override;
    void ReleaseStatements() override;

protected:
    void DoOpen(std::vector<TFieldDef>& dataFields) override;
    void DoClose() override;
    int DoRowCount() override;
    bool DoHasMoreRowsThan(int count) override;
    bool DoSeek(int row) override;
    QVariant DoRead(int field) override;
    void DoDatabaseWillWrite(bool orderMayChange) override;

private:
    friend class TRowReader;
    // One stored value: the engine's type code (SQLITE_INTEGER …) and where its bytes are.
    struct TCell {
        int Kind = 0;
        const char* Data = nullptr;
    };
    void BindParams(TSqlStatement& statement) const;
    bool FetchOne();
    TSqlMeter* Meter() { return m_meter.Budget().Limited() ? &m_meter : nullptr; }
    void FetchAll();
    QString TrimmedSql() const;

    struct TDeferred {
        int KeyColumn = -1; // column holding the origin row's "ID"
        QString Table, Column;
    };

    QString m_sql;
    QString m_runSql;
    TSqlOrigin m_origin = TSqlOrigin::Program;
    TSqlMeter m_meter;
    QMap<QString, QVariant> m_params;
    TSqlStatement m_statement;
    bool m_done = true;
    int m_columnCount = 0;
    // The rows read, each as the engine gave it: for every column read with the row, one kind
    // byte, then 8 bytes of integer or real, or a 4-byte length and the text's UTF-8 or the
    // blob's bytes. Rows are kept in blocks, so a growing result is never moved.
    static constexpr size_t kBytesPerBlock = size_t(1) << 18;
    TCell CellAt(int row, int column) const;
    // A stored cell as the engine's value (what TSqlStatement::ColumnValue gives).
    static QVariant CellValue(const TCell& cell);
    QVariant ReadCell(int row, int field);
    void ClearRows();
    std::vector<const char*> m_rows;
    int m_rowCount = 0;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr; // the next unused byte of the last block
    size_t m_freeCount = 0;
    std::vector<int> m_readColumns; // the columns read with the row
    std::vector<int> m_readSlot;    // per column: its place among them, -1 when deferred
    // Where each column of one row starts, found once for the row.
    mutable int m_offsetsRow = -1;
    mutable std::vector<quint32> m_offsets;
    struct TScratch {
        int Kind;
        const void* Data;
        int Size;
    };
    std::vector<TScratch> m_scratch;
    std::vector<TDeferred> m_deferred; // per column; Table empty when read with the row
    std::vector<TSqlStatement> m_deferredReads; // per column: its read by "ID", once prepared
    QStringList m_deferColumns;
    int m_count = -1;                  // counted rows while not all are read
    QStringList m_tablesUsed;
};
