// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Table.h"

#include "common/Errors.h"
#include "storage/Database.h"

#include <QFile>

#include <algorithm>

#include <sqlite3.h>

TTable::TTable(TDatabase& db, QString name, QString tableName)
    : TDataSet(db, std::move(name)), m_tableName(std::move(tableName)) {
    // A table with a known definition starts ordered by that definition's default index; any other
    // table starts in plain rowid order.
    if (const TTableDef* def = KnownTableDef(m_tableName))
        m_indexName = def->DefaultIndex;
}

TTable::~TTable() {
    Close();
}

void TTable::SetTableName(const QString& tableName) {
    // The table name is built into every prepared statement and into the field layout fixed by
    // DoOpen, so it can only change while the dataset is closed.
    if (Active())
        throw EDatabaseError(QStringLiteral("Cannot change the table of an open dataset (%1)").arg(Name()));
    m_tableName = tableName;
}

void TTable::SetIndexName(const QString& indexName) {
    m_indexName = indexName;
    if (Active()) {
        // Index and filter both decide which rows the key list holds and in what order, so the
        // keys are marked stale and read again through Refresh.
        m_keysDirty = true;
        Refresh();
    }
}

void TTable::SetFilter(const QString& filter) {
    m_filter = filter;
    if (Active()) {
        m_keysDirty = true;
        Refresh();
    }
}

bool TTable::UsesTable(const QString& table) const {
    return m_tableName.compare(table, Qt::CaseInsensitive) == 0;
}

QString TTable::QualifiedName() const {
    return QuoteIdentifier(m_tableName) + QLatin1Char('.') + QuoteIdentifier(m_tableName);
}

QString TTable::WhereClause() const {
    // A blank or whitespace-only filter gives no WHERE clause; any other filter is inserted as SQL
    // text inside parentheses.
    return m_filter.trimmed().isEmpty() ? QString()
                                        : QStringLiteral(" WHERE (%1)").arg(m_filter);
}

QString TTable::OrderBy() const {
    QStringList keys;
    for (const QString& c : m_orderColumns)
        keys << c;
    // rowid is always the last sort key, so rows with equal index keys keep a fixed order; with no
    // index the clause is just " ORDER BY rowid".
    keys << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
}

void TTable::DoOpen(std::vector<TFieldDef>& dataFields) {
    // A closed database or an unknown table fails the open; a table_info query that returns no
    // columns fails it the same way.
    if (!Database().IsOpen() || !Database().HasTable(m_tableName))
        throw EDatabaseError(QStringLiteral("Table \"%1\" does not exist.").arg(m_tableName));
    // The table's actual columns, checked against the known definition.
    struct TActual {
        QString Name, Decl;
    };
    std::vector<TActual> actual;
    {
        TSqlStatement info = Database().Prepare(
            QStringLiteral("PRAGMA %1.table_info(%1)").arg(QuoteIdentifier(m_tableName)));
        while (info.Step())
            actual.push_back({info.ColumnText(1), info.ColumnText(2)});
    }
    if (actual.empty())
        throw EDatabaseError(QStringLiteral("Table \"%1\" does not exist.").arg(m_tableName));
    const TTableDef* def = KnownTableDef(m_tableName);
    dataFields.clear();
    m_columns.clear();
    auto hasActual = [&](const QString& name) {
        for (const TActual& a : actual)
            if (a.Name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Known columns come first, in their defined order and with their defined type and size, and
    // each one must exist in the table.
    if (def) {
        for (const TColumnDef& c : def->Columns) {
            if (!hasActual(c.Name))
                throw EDatabaseError(
                    QStringLiteral("Table \"%1\" has no field \"%2\".").arg(m_tableName, c.Name));
            TFieldDef f;
            f.Name = c.Name;
            f.Type = c.Type;
            f.Size = c.Size;
            dataFields.push_back(f);
        }
    }
    // Columns the definition does not know are appended in table order, typed from their declared
    // type.
    for (const TActual& a : actual) {
        if (def && def->Column(a.Name))
            continue;
        TFieldDef f;
        f.Name = a.Name;
        f.Type = FieldTypeFromDecl(a.Decl);
        dataFields.push_back(f);
    }
    // m_rowColumn maps each field to its column in the point-read select, where column 0 is rowid;
    // fields A, Pic (Graphic), B give "rowid, A, B" and the map 1, -1, 2, so Pic is read alone on
    // demand.
    m_rowColumn.assign(dataFields.size(), -1);
    QStringList rowColumns{QStringLiteral("rowid")};
    for (size_t i = 0; i < dataFields.size(); ++i) {
        TFieldDef& f = dataFields[i];
        f.OriginTable = m_tableName;
        f.OriginColumn = f.Name;
        m_columns << f.Name;
        if (f.Type == TFieldType::Graphic) {
            f.Deferred = true;
        } else {
            m_rowColumn[i] = int(rowColumns.size());
            rowColumns << QuoteIdentifier(f.Name);
        }
    }
    m_rowColumnsSql = rowColumns.join(QStringLiteral(", "));
    // The walk's learned field flags survive a reopen as long as the field count is unchanged.
    if (m_seqWanted.size() != dataFields.size())
        m_seqWanted.assign(dataFields.size(), 0);
    // The old walk was built from the previous column layout, so it is dropped; PrepareWalk builds
    // a new one on the next sequential read.
    m_seq.Finalize();
    m_orderColumns.clear();
    if (!m_indexName.isEmpty()) {
        const TIndexDef* index = def ? def->Index(m_indexName) : nullptr;
        if (!index)
            throw EDatabaseError(
                QStringLiteral("Index \"%1\" not found on table \"%2\".").arg(m_indexName, m_tableName));
        // Each index column becomes a sort key; NOCASE applies only to case-insensitive index
        // columns of string or memo type.
        for (const TIndexColumn& k : index->Columns) {
            const TColumnDef* c = def->Column(k.Name);
            const bool text = c && (c->Type == TFieldType::String || c->Type == TFieldType::Memo);
            m_orderColumns << QuoteIdentifier(k.Name) +
                                  (k.CaseInsensitive && text ? QStringLiteral(" COLLATE NOCASE")
                                                             : QString());
        }
    }
    // The cursor starts with no walk position, no value source and rowid 0, and the key list is
    // loaded at once.
    m_keysDirty = true;
    m_seqRow = -1;
    m_source = nullptr;
    m_rowId = 0;
    LoadKeys();
}

void TTable::DoClose() {
    ReleaseStatements();
    m_keys.clear();
    m_keysDirty = true;
}

void TTable::ReleaseStatements() {
    TDataSet::ReleaseStatements();
    m_seq.Finalize();
    m_point.Finalize();
    m_statements.clear();
    m_seqRow = -1;
    m_source = nullptr;
}

// Statements are prepared once per SQL text and kept until ReleaseStatements; each is reset before
// it is handed out so the caller steps from the start.
TSqlStatement& TTable::Cached(const QString& sql) {
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, Database().Prepare(sql)).first;
    it->second.Reset();
    return it->second;
}

void TTable::LoadKeys() {
    // The walk is reset before the key query runs, and if it supplied the current row's values it
    // no longer does.
    m_seq.Reset();
    m_seqRow = -1;
    if (m_source == &m_seq)
        m_source = nullptr;
    TSqlStatement& st =
        Cached(QStringLiteral("SELECT rowid FROM %1%2%3").arg(QualifiedName(), WhereClause(), OrderBy()));
    std::vector<qint64> keys;
    keys.reserve(m_keys.size() + 16);
    while (st.Step())
        keys.push_back(st.ColumnInt64(0));
    st.Reset();
    // m_keys holds every visible rowid in display order; a row's position is its index, found by a
    // linear search in PositionOf, which gives -1 when the rowid is absent.
    m_keys = std::move(keys);
    m_keysDirty = false;
}

int TTable::PositionOf(qint64 rowId) const {
    const auto found = std::find(m_keys.begin(), m_keys.end(), rowId);
    return found == m_keys.end() ? -1 : int(found - m_keys.begin());
}

int TTable::DoRowCount() {
    if (m_keysDirty)
        LoadKeys();
    return int(m_keys.size());
}

int TTable::DoResolvePosition() {
    // The position is recomputed only after the keys changed or the row was marked unpositioned:
    // the current rowid is looked up in the new order, and if found with no statement holding its
    // values it is read by point query.
    if (m_keysDirty || m_row < 0) {
        if (m_keysDirty)
            LoadKeys();
        m_row = PositionOf(m_rowId);
        if (m_row >= 0 && m_source == nullptr)
            ReadByRowId(m_rowId);
    }
    return m_row;
}

// On success the point statement becomes the source of the current row's values; on a missing row
// the source is cleared and m_rowId is left unchanged.
bool TTable::ReadByRowId(qint64 rowId) {
    if (!m_point.IsValid())
        m_point = Database().Prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(m_rowColumnsSql, QualifiedName()));
    m_point.Reset();
    m_point.Bind(1, rowId);
    if (!m_point.Step()) {
        m_source = nullptr;
        return false;
    }
    m_source = &m_point;
    m_rowId = rowId;
    return true;
}

bool TTable::DoSeek(int row) {
    if (m_keysDirty)
        LoadKeys();
    if (row < 0 || row >= int(m_keys.size()))
        return false;
    const qint64 rowId = m_keys[size_t(row)];
    // The forward walk continues when it stands on the row before.
    const bool continues = m_seqRow >= 0 && m_seqRow == row - 1;
    // With the walk on row 4, seeking row 5 takes one more step; seeking row 0 restarts the walk;
    // any other row is read by rowid.
    if (row == 0 || continues) {
        if (!m_seq.IsValid())
            PrepareWalk();
        if (!continues)
            m_seq.Reset();
        // The walk's next row must carry the expected rowid; if it does not, the walk is reset and
        // the row is read by rowid instead.
        if (m_seq.Step() && m_seq.ColumnInt64(0) == rowId) {
            m_seqRow = row;
            m_source = &m_seq;
            m_rowId = rowId;
            m_row = row;
            return true;
        }
        m_seq.Reset();
        m_seqRow = -1;
    } else if (m_source == &m_seq) {
        // Leaving the walk: it no longer holds the current row.
        m_source = nullptr;
    }
    if (!ReadByRowId(rowId)) {
        // The row went away behind our back: read the order again.
        m_keysDirty = true;
        return false;
    }
    // After a point read, a walk standing on another row is abandoned so a later seek does not
    // continue from it.
    if (m_seqRow >= 0 && m_source != &m_seq) {
        m_seq.Reset();
        m_seqRow = -1;
    }
    m_row = row;
    return true;
}

void TTable::PrepareWalk() {
    QStringList columns{QStringLiteral("rowid")};
    // The walk selects rowid plus only the fields read so far, with the same filter and order as
    // the keys, so its n-th row should be key n; m_seqColumn maps each field to its walk column or
    // -1.
    m_seqColumn.assign(m_rowColumn.size(), -1);
    for (size_t i = 0; i < m_rowColumn.size(); ++i)
        if (m_seqWanted[i]) {
            m_seqColumn[i] = int(columns.size());
            columns << QuoteIdentifier(m_columns[int(i)]);
        }
    m_seq = Database().Prepare(QStringLiteral("SELECT %1 FROM %2%3%4")
                                   .arg(columns.join(QStringLiteral(", ")), QualifiedName(),
                                        WhereClause(), OrderBy()));
}

bool TTable::ExtendWalk(int field) {
    // The walk learns which fields are read: it starts again with the field added and steps
    // back to the row it stood on, which is cheap because new fields show up on the first rows.
    m_seqWanted[size_t(field)] = 1;
    const int row = m_seqRow;
    PrepareWalk();
    // The new walk steps row + 1 times to get back to m_seqRow; if the table has fewer rows or the
    // rowid there differs, the walk is abandoned and the caller reads by rowid.
    for (int i = 0; i <= row; ++i)
        if (!m_seq.Step()) {
            m_seq.Reset();
            m_seqRow = -1;
            return false;
        }
    if (m_seq.ColumnInt64(0) != m_rowId) {
        m_seq.Reset();
        m_seqRow = -1;
        return false;
    }
    return true;
}

QVariant TTable::DoRead(int field) {
    const int column = m_rowColumn[size_t(field)];
    // A field the walk does not yet select makes the walk restart with that field added; if that
    // fails the source is cleared and the value comes from a point read.
    if (m_source == &m_seq && column >= 0) {
        if (m_seqColumn[size_t(field)] >= 0 || ExtendWalk(field))
            return m_seq.ColumnValue(m_seqColumn[size_t(field)]);
        m_source = nullptr;
    }
    // Deferred Graphic fields are in neither select; each read fetches the one column by rowid and
    // gives a null QVariant when the row is gone.
    if (column < 0) {
        TSqlStatement& st = Cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                       .arg(QuoteIdentifier(m_columns[field]), QualifiedName()));
        st.Bind(1, m_rowId);
        QVariant v = st.Step() ? st.ColumnValue(0) : QVariant();
        st.Reset();
        return v;
    }
    // With no source the row is read again by rowid; a row that vanished gives a null value.
    if (!m_source && !ReadByRowId(m_rowId))
        return QVariant();
    return m_source->ColumnValue(column);
}

bool TTable::DoLocate(int field, const QVariant& value, TLocateOptions options, int& row) {
    // Calculated fields beyond the data fields and Graphic fields use the base class's search.
    if (field >= DataFieldCount() || Fields()[size_t(field)].Type == TFieldType::Graphic)
        return TDataSet::DoLocate(field, value, options, row);
    const TFieldDef& def = Fields()[size_t(field)];
    const QString column = QuoteIdentifier(def.Name);
    const bool text = def.Type == TFieldType::String || def.Type == TFieldType::Memo;
    QString condition;
    if (!value.isValid()) {
        condition = column + QStringLiteral(" IS NULL");
    } else if (text && options.testFlag(TLocateOption::PartialKey)) {
        condition = options.testFlag(TLocateOption::CaseInsensitive)
                        ? QStringLiteral("upper(substr(%1, 1, length(?1))) = upper(?1)").arg(column)
                        : QStringLiteral("substr(%1, 1, length(?1)) = ?1").arg(column);
    } else if (text && options.testFlag(TLocateOption::CaseInsensitive)) {
        condition = QStringLiteral("upper(%1) = upper(?1)").arg(column);
    } else {
        condition = column + QStringLiteral(" = ?1");
    }
    // The filter is ANDed in so only visible rows match, and ORDER BY with LIMIT 1 returns the
    // first match in display order.
    if (!m_filter.trimmed().isEmpty())
        condition = QStringLiteral("(%1) AND (%2)").arg(m_filter, condition);
    TSqlStatement& st = Cached(QStringLiteral("SELECT rowid FROM %1 WHERE %2%3 LIMIT 1")
                                   .arg(QualifiedName(), condition, OrderBy()));
    if (value.isValid())
        st.Bind(1, value);
    const bool found = st.Step();
    const qint64 rowId = found ? st.ColumnInt64(0) : 0;
    st.Reset();
    if (!found)
        return false;
    if (m_keysDirty)
        LoadKeys();
    // The rowid found is mapped to its position in the keys, which are reloaded first if stale; a
    // rowid not in the list counts as not found.
    row = PositionOf(rowId);
    if (row < 0)
        return false;
    return DoSeek(row);
}

qint64 TTable::CurrentRowId() {
    return Active() && !IsEmpty() ? m_rowId : 0;
}

bool TTable::LoadFieldFromFile(const QString& field, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SetValue(field, QVariant(file.readAll()));
    return true;
}

void TTable::DoPost(bool inserting, const std::vector<QVariant>& values,
                    const std::vector<bool>& changed) {
    QStringList columns;
    QVariantList params;
    // The order may change on an insert, whenever a filter is set (the edited row may drop out of
    // it), or when a changed column begins one of the order keys.
    bool orderMayChange = inserting || !m_filter.trimmed().isEmpty();
    for (size_t i = 0; i < values.size(); ++i) {
        if (!changed[i])
            continue;
        columns << QuoteIdentifier(m_columns[int(i)]);
        params << values[i];
        for (const QString& key : m_orderColumns)
            if (key.startsWith(QuoteIdentifier(m_columns[int(i)])))
                orderMayChange = true;
    }
    if (!inserting && columns.isEmpty())
        return;
    // The write is announced before the statement runs, together with this dataset and whether the
    // row order may change.
    Database().NotifyWrite(m_tableName, this, orderMayChange);
    QString sql;
    if (inserting) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?%1").arg(i + 1);
        // An insert with no changed columns uses DEFAULT VALUES; parameters are numbered in column
        // order, and an update binds rowid last, so two columns give "A = ?1, B = ?2 WHERE rowid =
        // ?3".
        sql = columns.isEmpty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QualifiedName())
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QualifiedName(), columns.join(QStringLiteral(", ")),
                             marks.join(QStringLiteral(", ")));
    } else {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(columns[i]).arg(i + 1);
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                  .arg(QualifiedName(), sets.join(QStringLiteral(", ")))
                  .arg(columns.size() + 1);
        params << m_rowId;
    }
    TSqlStatement& st = Cached(sql);
    for (int i = 0; i < params.size(); ++i)
        st.Bind(i + 1, params[i]);
    st.Step();
    st.Reset();
    // The new rowid becomes current and the keys are marked stale, so DoResolvePosition finds the
    // row's place later.
    if (inserting) {
        m_rowId = Database().LastInsertRowId();
        m_keysDirty = true;
        m_source = nullptr;
        SetCurrentRowUnpositioned();
        return;
    }
    // An update that changed no row means the current rowid no longer exists.
    if (sqlite3_changes(Database().Handle()) == 0)
        throw EDatabaseError(QStringLiteral("Record not found"));
    m_source = nullptr;
    if (orderMayChange)
        SetCurrentRowUnpositioned();
}

void TTable::DoDelete() {
    Database().NotifyWrite(m_tableName, this, false);
    TSqlStatement& st = Cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(QualifiedName()));
    st.Bind(1, m_rowId);
    st.Step();
    st.Reset();
    // The deleted rowid is removed from the keys in place, keeping the rest in order; the walk is
    // reset because its row numbers no longer match the keys.
    const int position = PositionOf(m_rowId);
    if (position >= 0)
        m_keys.erase(m_keys.begin() + position);
    m_source = nullptr;
    m_seq.Reset();
    m_seqRow = -1;
}

// Before a write, a positioned walk and the point read are reset and the current values are read
// again later; the keys are reloaded only if the order may change.
void TTable::DoDatabaseWillWrite(bool orderMayChange) {
    if (m_seqRow >= 0) {
        m_seq.Reset();
        m_seqRow = -1;
    }
    m_point.Reset();
    m_source = nullptr;
    if (orderMayChange)
        m_keysDirty = true;
}
