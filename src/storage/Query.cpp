// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Query.h"

#include "common/Errors.h"
#include "storage/Database.h"
#include "storage/TableFields.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

#include <sqlite3.h>

namespace {
// How often `word` occurs in `sql` as a whole word, in any letter case (inside quotes too).
int Occurrences(const QString& sql, const QString& word) {
    // The word is escaped so that characters in table names match literally. The \b boundaries
    // keep "Event" from matching inside "Events".
    const QRegularExpression pattern(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                     QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (auto it = pattern.globalMatch(sql); it.hasNext(); it.next())
        ++count;
    return count;
}
} // namespace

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

// Closing first keeps an open result from outliving the text it was read with. The fresh meter has
// no budget, so SetBudget must come after SetSQL.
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

// This only applies while rows remain unread; once all are read, DoRowCount answers from the rows
// kept.
void TQuery::SetCountedRows(int count) {
    if (Active() && !m_done)
        m_count = count;
}

void TQuery::SetParam(const QString& name, const QVariant& value) {
    m_params.insert(name, value);
}

// Program text only loses blanks and trailing semicolons. DoRowCount wraps this text in "SELECT
// COUNT(*) FROM (…)", where a semicolon would break the statement.
QString TQuery::TrimmedSql() const {
    if (m_origin == TSqlOrigin::File)
        return TDatabase::CleanFileSql(RunSQL());
    QString s = RunSQL().trimmed();
    while (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    return s;
}

// The engine reports names with their prefix. ":name" looks up "name", "?3" looks up "3", and a
// bare "?" has no name, so its position is the key. For example, SetParam("2", x) serves "?2" or
// the second bare "?". A key that was never set binds an invalid QVariant.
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

// Only a statement that can change data notifies the database, so open data sets first read the
// rest of their results (see DoDatabaseWillWrite). The statement is stepped to its end under the
// budget. sqlite3_changes then gives the rows changed by that last completed statement.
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

// Preparation comes first, then the field definitions, then the tables used, then the choice of
// deferred columns, and last the map of which columns are stored with each row. Rows themselves
// are only read later, by FetchOne.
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
    m_deferredReads.clear();
    m_deferredReads.resize(size_t(m_columnCount));
    dataFields.clear();
    m_tablesUsed.clear();
    // Table names are matched against m_sql, the text as given, not against RunSQL.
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
        // A name already taken, compared without regard to case, is replaced by "Table.Column",
        // and then by "Table.Column_1", "_2" and so on until it is free. For example, the second
        // "ID" in a join with Category becomes "Category.ID". A column with no origin table
        // becomes "Name_1", "Name_2" and so on.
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
    // Pictures (and the deferred columns) of a known table are read on demand through the row's
    // "ID", when exactly one column of the result carries that table's "ID".
    for (int c = 0; c < m_columnCount; ++c) {
        TFieldDef& f = dataFields[size_t(c)];
        if (f.OriginTable.isEmpty())
            continue;
        // A named column is deferred only where its row's "ID" is surely its own: one SELECT
        // that names its table once (not a table joined to itself or read through a subquery).
        const bool named = m_deferColumns.contains(f.OriginColumn, Qt::CaseInsensitive) &&
                           KnownTableDef(f.OriginTable) && Occurrences(RunSQL(), QStringLiteral("select")) == 1 &&
                           Occurrences(RunSQL(), f.OriginTable) == 1;
        if (f.Type != TFieldType::Graphic && !named)
            continue;
        // This counts the result columns that carry the same table's "ID". If there are none, or
        // more than one, the column is read with the row instead.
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
    // Each stored column gets its position in the packed row; deferred columns store no bytes. For
    // example, four columns with column 2 deferred give m_readColumns {0,1,3} and m_readSlot
    // {0,1,-1,2}.
    m_readColumns.clear();
    m_readSlot.assign(size_t(m_columnCount), -1);
    for (int c = 0; c < m_columnCount; ++c)
        if (m_deferred[size_t(c)].Table.isEmpty()) {
            m_readSlot[size_t(c)] = int(m_readColumns.size());
            m_readColumns.push_back(c);
        }
}

// Finalizing the statement and setting m_done stop any further FetchOne calls.
void TQuery::DoClose() {
    m_statement.Finalize();
    m_deferredReads.clear();
    ClearRows();
    m_done = true;
    m_count = -1;
}

// The statements go, but the rows already read stay readable. Because m_done is set, the result
// ends with them.
void TQuery::ReleaseStatements() {
    TDataSet::ReleaseStatements();
    m_statement.Finalize();
    for (TSqlStatement& read : m_deferredReads)
        read.Finalize();
    m_done = true;
}

// Freeing the blocks invalidates every pointer in m_rows, so the two are cleared together, along
// with the cached offsets.
void TQuery::ClearRows() {
    m_rows = {};
    m_rowCount = 0;
    m_blocks.clear();
    m_free = nullptr;
    m_freeCount = 0;
    m_offsetsRow = -1;
}

// A deferred column has no bytes and yields an empty cell (Kind 0), which CellValue turns into an
// invalid value.
TQuery::TCell TQuery::CellAt(int row, int column) const {
    const int slot = m_readSlot[size_t(column)];
    if (slot < 0)
        return {};
    const char* data = m_rows[size_t(row)];
    // Offsets are found by walking the row's kind bytes, once per row, so reading several columns
    // of the same row scans it only once. For example, an integer, the text "ab" and a null start
    // at 0, 9 and 16. A null takes only its kind byte.
    if (m_offsetsRow != row) {
        m_offsets.resize(m_readColumns.size());
        quint32 at = 0;
        for (size_t k = 0; k < m_readColumns.size(); ++k) {
            m_offsets[k] = at;
            const int kind = data[at++];
            if (kind == SQLITE_INTEGER || kind == SQLITE_FLOAT) {
                at += 8;
            } else if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
                quint32 size = 0;
                std::memcpy(&size, data + at, sizeof size);
                at += sizeof size + size;
            }
        }
        m_offsetsRow = row;
    }
    const char* cell = data + m_offsets[size_t(slot)];
    return {cell[0], cell + 1};
}

// Values are copied out with memcpy because cells lie packed at any byte offset, with no
// alignment.
QVariant TQuery::CellValue(const TCell& cell) {
    switch (cell.Kind) {
    case SQLITE_INTEGER: {
        qint64 v = 0;
        std::memcpy(&v, cell.Data, sizeof v);
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT: {
        double v = 0;
        std::memcpy(&v, cell.Data, sizeof v);
        return QVariant(v);
    }
    case SQLITE_TEXT: {
        quint32 size = 0;
        std::memcpy(&size, cell.Data, sizeof size);
        return QVariant(QString::fromUtf8(cell.Data + sizeof size, qsizetype(size)));
    }
    case SQLITE_BLOB: {
        quint32 size = 0;
        std::memcpy(&size, cell.Data, sizeof size);
        // An empty blob reads as an empty QByteArray rather than an invalid value.
        return size == 0 ? QVariant(QByteArray()) : QVariant(QByteArray(cell.Data + sizeof size, qsizetype(size)));
    }
    default:
        return QVariant();
    }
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
    // The row's values and their size first, then the row is copied in one piece.
    sqlite3_stmt* st = m_statement.Handle();
    // The first pass works out the row's size and takes each text or blob pointer before its byte
    // count; the second pass copies the values. No step happens in between, so the engine's
    // pointers are still valid when copied.
    size_t bytes = 0;
    m_scratch.resize(m_readColumns.size());
    for (size_t k = 0; k < m_readColumns.size(); ++k) {
        const int c = m_readColumns[k];
        TScratch& v = m_scratch[k];
        v.Kind = sqlite3_column_type(st, c);
        v.Data = nullptr;
        v.Size = 0;
        bytes += 1;
        switch (v.Kind) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            bytes += 8;
            break;
        case SQLITE_TEXT:
            v.Data = sqlite3_column_text(st, c);
            v.Size = v.Data ? sqlite3_column_bytes(st, c) : 0;
            bytes += sizeof(quint32) + size_t(std::max(0, v.Size));
            break;
        case SQLITE_BLOB:
            v.Data = sqlite3_column_blob(st, c);
            v.Size = v.Data ? sqlite3_column_bytes(st, c) : 0;
            bytes += sizeof(quint32) + size_t(std::max(0, v.Size));
            break;
        default:
            v.Kind = SQLITE_NULL;
        }
    }
    // A row that does not fit the space left starts a new block, and the tail of the old block
    // goes unused. A row larger than kBytesPerBlock (262144 bytes) gets a block of exactly its own
    // size.
    if (m_freeCount < bytes) {
        const size_t size = std::max(kBytesPerBlock, bytes);
        m_blocks.push_back(std::make_unique<char[]>(size));
        m_free = m_blocks.back().get();
        m_freeCount = size;
    }
    char* out = m_free;
    for (size_t k = 0; k < m_readColumns.size(); ++k) {
        const TScratch& v = m_scratch[k];
        *out++ = char(v.Kind);
        if (v.Kind == SQLITE_INTEGER) {
            const qint64 i = sqlite3_column_int64(st, m_readColumns[k]);
            std::memcpy(out, &i, 8);
            out += 8;
        } else if (v.Kind == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(st, m_readColumns[k]);
            std::memcpy(out, &d, 8);
            out += 8;
        } else if (v.Kind == SQLITE_TEXT || v.Kind == SQLITE_BLOB) {
            const quint32 size = quint32(std::max(0, v.Size));
            std::memcpy(out, &size, sizeof size);
            out += sizeof size;
            if (size > 0)
                std::memcpy(out, v.Data, size);
            out += size;
        }
    }
    // A block is never moved or resized, so this row pointer stays valid until ClearRows.
    m_rows.push_back(m_free);
    m_freeCount -= bytes;
    m_free += bytes;
    ++m_rowCount;
    return true;
}

void TQuery::FetchAll() {
    while (FetchOne()) {
    }
}

// Once every row is read, their number is the count. Otherwise a single "SELECT COUNT(*)" over the
// same text and parameters runs, unless SetCountedRows already supplied the number. The result is
// kept in m_count, and a count that returns no row reads as 0.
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

// A negative count is always exceeded. For example, count 10 with 3 rows read fetches until 11
// rows are held, or returns false if the result ends first.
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

// Rows are fetched forward until `row` is held. Rows already read are never fetched again, so
// seeking backwards costs nothing.
bool TQuery::DoSeek(int row) {
    if (row < 0)
        return false;
    while (row >= m_rowCount)
        if (!FetchOne())
            return false;
    m_row = row;
    return true;
}

QVariant TQuery::DoRead(int field) {
    return ReadCell(m_row, field);
}

// A deferred column is read by the row's "ID", taken from its key column. If the key is null or
// the table is gone, it reads as invalid. Its statement is prepared once per column and kept in
// m_deferredReads, with the table named as both schema and table.
QVariant TQuery::ReadCell(int row, int field) {
    const TDeferred& deferred = m_deferred[size_t(field)];
    if (deferred.Table.isEmpty())
        return CellValue(CellAt(row, field));
    const QVariant key = CellValue(CellAt(row, deferred.KeyColumn));
    if (!key.isValid() || !Database().HasTable(deferred.Table))
        return QVariant();
    TSqlStatement& st = m_deferredReads[size_t(field)];
    if (!st.IsValid())
        st = Database().Prepare(QStringLiteral("SELECT %1 FROM %2.%2 WHERE \"ID\" = ?1 LIMIT 1")
                                    .arg(QuoteIdentifier(deferred.Column), QuoteIdentifier(deferred.Table)));
    // Reset before and after: a failed read does not stick, and no read stays open on the table.
    st.Reset();
    st.Bind(1, key);
    const QVariant value = st.Step() ? st.ColumnValue(0) : QVariant();
    st.Reset();
    return value;
}

// Only a spent budget and a stop are swallowed; every other error reaches the writer.
void TQuery::DoDatabaseWillWrite(bool) {
    // The result is a snapshot: read the rest before the tables change. A result that spends
    // its budget on the way, or is stopped, ends with the rows read: the write goes on.
    try {
        FetchAll();
    } catch (const ESqlBudgetError&) {
    } catch (const EAbort&) {
    }
}
