// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RowReader.h"

#include "common/Errors.h"
#include "storage/Query.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>

namespace {
// The 8 bytes are copied out because cells in a stored row have no alignment.
qint64 Integer(const char* data) {
    qint64 v = 0;
    std::memcpy(&v, data, sizeof v);
    return v;
}
} // namespace

TRowReader::TRowReader(TQuery& query) : m_query(query) {
    if (!query.Active())
        throw EDatabaseError(QStringLiteral("%1: the query is not open").arg(query.Name()));
}

// At the end, m_row is parked at the row count, so later calls return false at once without
// fetching. Otherwise the reader moves to a stored row, or fetches the next one from the query.
bool TRowReader::Next() {
    if (m_row >= m_query.m_rowCount && m_row >= 0)
        return false;
    ++m_row;
    if (m_row < m_query.m_rowCount || m_query.FetchOne())
        return true;
    m_row = m_query.m_rowCount;
    return false;
}

// Only the reader's own row moves, not the query's m_row, so a reader can walk the rows without
// moving the query's current row.
bool TRowReader::Seek(int row) {
    if (row < 0)
        return false;
    while (row >= m_query.m_rowCount)
        if (!m_query.FetchOne())
            return false;
    m_row = row;
    return true;
}

bool TRowReader::IsDataField(int field) const {
    return m_query.IsDataField(field);
}

QVariant TRowReader::Value(int field) const {
    // A row out of range or a non-data field gives an invalid value; other reads go through the
    // query's NormaliseRead.
    if (!IsDataField(field) || m_row < 0 || m_row >= m_query.m_rowCount)
        return {};
    return m_query.NormaliseRead(field, m_query.ReadCell(m_row, field));
}

bool TRowReader::IsNull(int field) const {
    if (!IsDataField(field) || m_row < 0 || m_row >= m_query.m_rowCount)
        return true;
    // A deferred column holds no stored bytes, so it must be read by "ID" to tell whether it is
    // null.
    if (m_query.m_readSlot[size_t(field)] < 0)
        return !Value(field).isValid();
    return m_query.CellAt(m_row, field).Kind == SQLITE_NULL;
}

// The stored integer is returned directly for integer-like fields when it fits an int. Anything
// else goes through Value: for example, 5000000000 falls back to Value(field).toInt().
int TRowReader::Int(int field) const {
    if (IsDataField(field) && m_row >= 0 && m_row < m_query.m_rowCount &&
        m_query.m_readSlot[size_t(field)] >= 0) {
        const TQuery::TCell cell = m_query.CellAt(m_row, field);
        if (cell.Kind == SQLITE_NULL)
            return 0;
        const TFieldType type = m_query.Fields()[size_t(field)].Type;
        if (cell.Kind == SQLITE_INTEGER &&
            (type == TFieldType::Integer || type == TFieldType::AutoInc || type == TFieldType::LargeInt)) {
            const qint64 v = Integer(cell.Data);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return int(v);
        }
    }
    return Value(field).toInt();
}

// Only a stored real in a Float or Variant field is returned directly, with `ok` set true.
// Everything else converts through Value.
double TRowReader::Double(int field, bool* ok) const {
    if (IsDataField(field) && m_row >= 0 && m_row < m_query.m_rowCount &&
        m_query.m_readSlot[size_t(field)] >= 0) {
        const TQuery::TCell cell = m_query.CellAt(m_row, field);
        const TFieldType type = m_query.Fields()[size_t(field)].Type;
        if (cell.Kind == SQLITE_FLOAT && (type == TFieldType::Float || type == TFieldType::Variant)) {
            double v = 0;
            std::memcpy(&v, cell.Data, sizeof v);
            if (ok)
                *ok = true;
            return v;
        }
    }
    return Value(field).toDouble(ok);
}

// A null cell is false. A stored integer in a Boolean field is true when non-zero, without
// building a QVariant.
bool TRowReader::Bool(int field) const {
    if (IsDataField(field) && m_row >= 0 && m_row < m_query.m_rowCount &&
        m_query.m_readSlot[size_t(field)] >= 0) {
        const TQuery::TCell cell = m_query.CellAt(m_row, field);
        if (cell.Kind == SQLITE_NULL)
            return false;
        if (cell.Kind == SQLITE_INTEGER && m_query.Fields()[size_t(field)].Type == TFieldType::Boolean)
            return Integer(cell.Data) != 0;
    }
    return Value(field).toBool();
}

// A stored text in a String, Memo or Variant field is decoded from its UTF-8 bytes in place. Other
// cells convert through Value.
QString TRowReader::Text(int field) const {
    if (IsDataField(field) && m_row >= 0 && m_row < m_query.m_rowCount &&
        m_query.m_readSlot[size_t(field)] >= 0) {
        const TQuery::TCell cell = m_query.CellAt(m_row, field);
        if (cell.Kind == SQLITE_NULL)
            return {};
        const TFieldType type = m_query.Fields()[size_t(field)].Type;
        if (cell.Kind == SQLITE_TEXT &&
            (type == TFieldType::String || type == TFieldType::Memo || type == TFieldType::Variant)) {
            quint32 size = 0;
            std::memcpy(&size, cell.Data, sizeof size);
            return QString::fromUtf8(cell.Data + sizeof size, qsizetype(size));
        }
    }
    return Value(field).toString();
}
