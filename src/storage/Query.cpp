// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Query.h"

#include "common/Errors.h"
#include "storage/Database.h"
#include "storage/TableFields.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>

#include <sqlite3.h>

TQuery::TQuery(TDatabase& db, QString name, QString sql)
    : TDataSet(db, std::move(name)), m_sql(std::move(sql)) {}

TQuery::~TQuery() {
    Close();
}

void TQuery::SetSQL(const QString& sql) {
    SetSQL(sql, QString());
}

void TQuery::SetSQL(const QString& sql, const QString& runSql) {
    SetSQL(sql, runSql, TSqlOrigin::Program);
}

void TQuery::SetSQL(const QString& sql, const QString& runSql, TSqlOrigin origin) {
    Close();
    m_sql = sql;
    m_runSql = runSql;
    m_origin = origin;
    m_meter = TSqlMeter();
}

void TQuery::SetBudget(const TSqlBudget& budget) {
    m_meter = TSqlMeter(budget);
}

void TQuery::ReadAll() {
    if (Active())
        FetchAll();
}

void TQuery::SetCountedRows(int count) {
    if (Active() && !m_done)
        m_count = count;
}

void TQuery::SetParam(const QString& name, const QVariant& value) {
    m_params.insert(name, value);
}

QString TQuery::TrimmedSql() const {
    if (m_origin == TSqlOrigin::File)
        return TDatabase::CleanFileSql(RunSQL());
    QString s = RunSQL().trimmed();
    while (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    return s;
}

void TQuery::BindParams(TSqlStatement& statement) const {
    const int n = statement.ParameterCount();
    for (int i = 1; i <= n; ++i) {
        QString name = statement.ParameterName(i);
        if (name.isEmpty() || name.startsWith(QLatin1Char('?'))) {
            const QString key = name.isEmpty() ? QString::number(i) : name.mid(1);
            statement.Bind(i, m_params.value(key));
        } else {
            statement.Bind(i, m_params.value(name.mid(1)));
        }
    }
}

bool TQuery::UsesTable(const QString& table) const {
    return m_tablesUsed.contains(table, Qt::CaseInsensitive);
}

int TQuery::ExecSQL() {
    Close();
    m_meter.Reset();
    TSqlStatement st = Database().Prepare(TrimmedSql(), m_origin);
    BindParams(st);
    if (!sqlite3_stmt_readonly(st.Handle()))
        Database().NotifyWrite({}, this, true);
    Database().Metered(Meter(), [&] {
        while (st.Step()) {
        }
    });
    return sqlite3_changes(Database().Handle());
}

void TQuery::DoOpen(std::vector<TFieldDef>& dataFields) {
    if (!Database().IsOpen())
        throw EDatabaseError(QStringLiteral("The database is not open."));
    m_meter.Reset();
    m_statement = Database().Prepare(TrimmedSql(), m_origin);
    BindParams(m_statement);
    m_columnCount = m_statement.ColumnCount();
    ClearRows();
    m_count = -1;
    m_done = false;
    m_deferred.assign(size_t(m_columnCount), TDeferred{});
    dataFields.clear();
    m_tablesUsed.clear();
    for (const QString& table : Database().Tables()) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)),
                                      QRegularExpression::CaseInsensitiveOption);
        if (word.match(m_sql).hasMatch())
            m_tablesUsed << table;
    }
    for (int c = 0; c < m_columnCount; ++c) {
        TFieldDef f;
        f.Name = m_statement.ColumnName(c);
        f.OriginTable = m_statement.ColumnOriginTable(c);
        f.OriginColumn = m_statement.ColumnOriginName(c);
        const TTableDef* def = f.OriginTable.isEmpty() ? nullptr : KnownTableDef(f.OriginTable);
        const TColumnDef* column = def ? def->Column(f.OriginColumn) : nullptr;
        if (column) {
            f.Type = column->Type;
            f.Size = column->Size;
        } else {
            f.Type = FieldTypeFromDecl(m_statement.ColumnDeclType(c));
        }
        bool taken = false;
        for (const TFieldDef& other : dataFields)
            taken = taken || other.Name.compare(f.Name, Qt::CaseInsensitive) == 0;
        if (taken) {
            QString base = f.OriginTable.isEmpty() ? f.Name : f.OriginTable + QLatin1Char('.') + f.OriginColumn;
            QString unique = base;
            for (int n = 1;; ++n) {
                bool clash = false;
                for (const TFieldDef& other : dataFields)
                    clash = clash || other.Name.compare(unique, Qt::CaseInsensitive) == 0;
                if (!clash)
                    break;
                unique = base + QLatin1Char('_') + QString::number(n);
            }
            f.Name = unique;
        }
        dataFields.push_back(f);
    }
    // Pictures of a known table are read on demand through the row's "ID", when exactly one
    // column of the result carries that table's "ID".
    for (int c = 0; c < m_columnCount; ++c) {
        TFieldDef& f = dataFields[size_t(c)];
        if (f.Type != TFieldType::Graphic || f.OriginTable.isEmpty())
            continue;
        int key = -1, keys = 0;
        for (int k = 0; k < m_columnCount; ++k) {
            const TFieldDef& o = dataFields[size_t(k)];
            if (o.OriginTable.compare(f.OriginTable, Qt::CaseInsensitive) == 0 &&
                // Both known tables are keyed by "ID".
                o.OriginColumn.compare(EventField::ID, Qt::CaseInsensitive) == 0) {
                key = k;
                ++keys;
            }
        }
        if (keys == 1) {
            f.Deferred = true;
            m_deferred[size_t(c)] = {key, f.OriginTable, f.OriginColumn};
        }
    }
    m_readColumns.clear();
    for (int c = 0; c < m_columnCount; ++c)
        if (m_deferred[size_t(c)].Table.isEmpty())
            m_readColumns.push_back(c);
}

void TQuery::DoClose() {
    m_statement.Finalize();
    ClearRows();
    m_done = true;
    m_count = -1;
}

void TQuery::ReleaseStatements() {
    TDataSet::ReleaseStatements();
    m_statement.Finalize();
    m_done = true;
}

void TQuery::ClearRows() {
    m_rows = {};
    m_rowCount = 0;
    m_blocks.clear();
    m_free = nullptr;
    m_freeCount = 0;
}

const QVariant& TQuery::Cell(int row, int column) const {
    static const QVariant null;
    const TRow& r = m_rows[size_t(row)];
    if (column < kSparseColumns) {
        const quint64 bit = quint64(1) << column;
        return (r.Present & bit) ? r.Values[std::popcount(r.Present & (bit - 1))] : null;
    }
    return r.Values[std::popcount(r.Present) + (column - kSparseColumns)];
}

bool TQuery::FetchOne() {
    if (m_done)
        return false;
    bool stepped = false;
    try {
        stepped = Database().Metered(Meter(), [this] { return m_statement.Step(); });
    } catch (...) {
        // A failed statement starts again from its first row: the result ends here.
        m_done = true;
        m_statement.Finalize();
        throw;
    }
    if (!stepped) {
        m_done = true;
        m_statement.Finalize();
        return false;
    }
    if (m_freeCount < size_t(m_columnCount)) {
        const size_t size = std::max(kValuesPerBlock, size_t(m_columnCount));
        m_blocks.push_back(std::make_unique<QVariant[]>(size));
        m_free = m_blocks.back().get();
        m_freeCount = size;
    }
    TRow row{m_free, 0};
    QVariant* next = m_free;
    for (const int c : m_readColumns) {
        if (c >= kSparseColumns)
            break;
        if (m_statement.ColumnIsNull(c))
            continue;
        row.Present |= quint64(1) << c;
        *next++ = m_statement.ColumnValue(c);
    }
    for (int c = kSparseColumns; c < m_columnCount; ++c, ++next)
        if (m_deferred[size_t(c)].Table.isEmpty())
            *next = m_statement.ColumnValue(c);
    m_freeCount -= size_t(next - m_free);
    m_free = next;
    m_rows.push_back(row);
    ++m_rowCount;
    return true;
}

void TQuery::FetchAll() {
    while (FetchOne()) {
    }
}

int TQuery::DoRowCount() {
    if (m_done)
        return m_rowCount;
    if (m_count < 0) {
        TSqlStatement count =
            Database().Prepare(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(TrimmedSql()), m_origin);
        BindParams(count);
        m_count = Database().Metered(Meter(), [&] { return count.Step(); }) ? int(count.ColumnInt64(0)) : 0;
    }
    return m_count;
}

bool TQuery::DoHasMoreRowsThan(int count) {
    if (count < 0)
        return true;
    if (!m_done && m_count >= 0)
        return m_count > count;
    // Reading up to one row past `count` tells, and keeps the rows for the reader that follows.
    while (m_rowCount <= count)
        if (!FetchOne())
            return false;
    return true;
}

bool TQuery::DoSeek(int row) {
    if (row < 0)
        return false;
    while (row >= m_rowCount)
        if (!FetchOne())
            return false;
    m_row = row;
    return true;
}

const QVariant* TQuery::DoPeek(int field) const {
    if (m_row < 0 || m_row >= m_rowCount || !m_deferred[size_t(field)].Table.isEmpty())
        return nullptr;
    return &Cell(m_row, field);
}

QVariant TQuery::DoRead(int field) {
    const TDeferred& deferred = m_deferred[size_t(field)];
    if (deferred.Table.isEmpty())
        return Cell(m_row, field);
    const QVariant key = Cell(m_row, deferred.KeyColumn);
    if (!key.isValid() || !Database().HasTable(deferred.Table))
        return QVariant();
    TSqlStatement st = Database().Prepare(QStringLiteral("SELECT %1 FROM %2.%2 WHERE \"ID\" = ?1 LIMIT 1")
                                              .arg(QuoteIdentifier(deferred.Column),
                                                   QuoteIdentifier(deferred.Table)));
    st.Bind(1, key);
    return st.Step() ? st.ColumnValue(0) : QVariant();
}

void TQuery::DoDatabaseWillWrite(bool) {
    // The result is a snapshot: read the rest before the tables change. A result that spends
    // its budget on the way, or is stopped, ends with the rows read: the write goes on.
    try {
        FetchAll();
    } catch (const ESqlBudgetError&) {
    } catch (const EAbort&) {
    }
}
