// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's pre-update interface is declared only with this switch; the library is built
// with it.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1

#include "storage/TUndoRowLog.h"

#include "common/Errors.h"
#include "storage/TableDef.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <sqlite3.h>

namespace {
// opUpdateUnread: an update recorded with the whole row as it was; the values it wrote are read
// when it is first undone and the change is then kept as an opUpdate.
enum TOp : quint8 { opInsert = 1, opUpdate = 2, opDelete = 3, opUpdateUnread = 4 };
// tagSame: in an opUpdateUnread image, a long value the update left as it was (not copied).
enum TTag : quint8 { tagNull, tagInteger, tagFloat, tagText, tagBlob, tagSame };
// Text and pictures longer than this are compared at once rather than copied whole.
constexpr int kCopiedBytes = 64;

template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void PutValue(std::string& out, sqlite3_value* v) {
    switch (v ? sqlite3_value_type(v) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        out.push_back(char(tagInteger));
        Put<qint64>(out, sqlite3_value_int64(v));
        break;
    case SQLITE_FLOAT:
        out.push_back(char(tagFloat));
        Put<double>(out, sqlite3_value_double(v));
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        out.push_back(char(tagText));
        Put<quint32>(out, quint32(n));
        out.append(text, size_t(n));
        break;
    }
    case SQLITE_BLOB: {
        const int n = sqlite3_value_bytes(v);
        out.push_back(char(tagBlob));
        Put<quint32>(out, quint32(n));
        if (n > 0)
            out.append(static_cast<const char*>(sqlite3_value_blob(v)), size_t(n));
        break;
    }
    default:
        out.push_back(char(tagNull));
        break;
    }
}

// A column of a result row, packed as PutValue packs a value.
void PutColumn(std::string& out, sqlite3_stmt* st, int column) {
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
        out.push_back(char(tagInteger));
        Put<qint64>(out, sqlite3_column_int64(st, column));
        break;
    case SQLITE_FLOAT:
        out.push_back(char(tagFloat));
        Put<double>(out, sqlite3_column_double(st, column));
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        const int n = sqlite3_column_bytes(st, column);
        out.push_back(char(tagText));
        Put<quint32>(out, quint32(n));
        out.append(text, size_t(n));
        break;
    }
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(st, column);
        const int n = sqlite3_column_bytes(st, column);
        out.push_back(char(tagBlob));
        Put<quint32>(out, quint32(n));
        if (n > 0)
            out.append(static_cast<const char*>(blob), size_t(n));
        break;
    }
    default:
        out.push_back(char(tagNull));
        break;
    }
}

bool SameValue(sqlite3_value* a, sqlite3_value* b) {
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b))
        return false;
    switch (type) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const void* pa = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(a))
                                             : sqlite3_value_blob(a);
        const void* pb = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(b))
                                             : sqlite3_value_blob(b);
        const int n = sqlite3_value_bytes(a);
        return n == sqlite3_value_bytes(b) && (n == 0 || std::memcmp(pa, pb, size_t(n)) == 0);
    }
    default:
        return true;
    }
}

// Reads the packed buffer back.
struct TReader {
    const char* p;
    template <class T>
    T Get() {
        T value;
        std::memcpy(&value, p, sizeof(T));
        p += sizeof(T);
        return value;
    }
    // Binds the value at the reader to parameter `index` (the buffer outlives the statement).
    void BindValue(sqlite3_stmt* st, int index) {
        const auto tag = TTag(Get<quint8>());
        int rc = SQLITE_OK;
        switch (tag) {
        case tagInteger:
            rc = sqlite3_bind_int64(st, index, Get<qint64>());
            break;
        case tagFloat:
            rc = sqlite3_bind_double(st, index, Get<double>());
            break;
        case tagText:
        case tagBlob: {
            const auto n = Get<quint32>();
            rc = tag == tagText ? sqlite3_bind_text(st, index, p, int(n), SQLITE_STATIC)
                                : sqlite3_bind_blob(st, index, p, int(n), SQLITE_STATIC);
            p += n;
            break;
        }
        default:
            rc = sqlite3_bind_null(st, index);
            break;
        }
        if (rc != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Binding a recorded value failed."));
    }
    // The packed bytes of the value at the reader.
    std::string_view TakeValue() {
        const char* from = p;
        SkipValue();
        return {from, size_t(p - from)};
    }
    void SkipValue() {
        const auto tag = TTag(Get<quint8>());
        if (tag == tagInteger || tag == tagFloat)
            p += 8;
        else if (tag == tagText || tag == tagBlob)
            p += Get<quint32>();
    }
};

// Prepared statements of one application, by text.
class TStatements {
public:
    explicit TStatements(sqlite3* db) : m_db(db) {}
    ~TStatements() {
        for (auto& [sql, st] : m_cache)
            sqlite3_finalize(st);
    }
    TStatements(const TStatements&) = delete;
    TStatements& operator=(const TStatements&) = delete;
    sqlite3_stmt* Get(const QString& sql) {
        const QByteArray text = sql.toUtf8();
        auto it = m_cache.find(text);
        if (it != m_cache.end()) {
            sqlite3_reset(it->second);
            sqlite3_clear_bindings(it->second);
            return it->second;
        }
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        }
        m_cache.emplace(text, st);
        return st;
    }
    // Runs the bound statement; it must change exactly one row.
    void RunOne(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        const int changed = sqlite3_changes(m_db);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE || changed != 1)
            throw EDatabaseError(QStringLiteral("The stored rows are not as this step left them (%1).")
                                     .arg(rc != SQLITE_DONE ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                                            : QStringLiteral("row not found")));
    }

private:
    sqlite3* m_db;
    std::map<QByteArray, sqlite3_stmt*> m_cache;
};

QStringList ColumnNames(sqlite3* db, const QByteArray& schema, const QByteArray& table) {
    TStatements statements(db);
    sqlite3_stmt* st = statements.Get(
        QStringLiteral("PRAGMA %1.table_info(%2)")
            .arg(QuoteIdentifier(QString::fromUtf8(schema)), QuoteIdentifier(QString::fromUtf8(table))));
    QStringList names;
    while (sqlite3_step(st) == SQLITE_ROW)
        names << QuoteIdentifier(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    return names;
}
// The row ids of a logged change: before and after it.
struct TRowIds {
    qint64 Old;
    qint64 New;
};

// An update logged before its row was read: every later change has been undone, so the row is as
// this update left it and gives the values it wrote. Reads the logged image from `r` and returns
// the change in the log's usual form; `countAt` is where its count of changed columns is.
std::string CompleteUpdate(TStatements& statements, TReader& r, const QStringList& names, const QString& qualified,
                           size_t table, TRowIds ids, size_t& countAt) {
    const int columns = int(names.size());
    sqlite3_stmt* read = statements.Get(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(names.join(QStringLiteral(", ")), qualified));
    sqlite3_bind_int64(read, 1, ids.New);
    if (sqlite3_step(read) != SQLITE_ROW)
        throw EDatabaseError(QStringLiteral("The stored rows are not as this step left them (row not found)."));
    std::string change;
    change.push_back(char(opUpdate));
    change.push_back(char(table));
    Put<qint64>(change, ids.Old);
    Put<qint64>(change, ids.New);
    Put<quint16>(change, quint16(columns));
    countAt = change.size();
    Put<quint16>(change, 0);
    quint16 changed = 0;
    std::string after;
    for (int i = 0; i < columns; ++i) {
        const std::string_view before = r.TakeValue();
        if (before.front() == char(tagSame))
            continue;
        after.clear();
        PutColumn(after, read, i);
        if (before == after)
            continue;
        Put<quint16>(change, quint16(i));
        change.append(before);
        change += after;
        ++changed;
    }
    sqlite3_reset(read);
    std::memcpy(change.data() + countAt, &changed, sizeof changed);
    return change;
}

// Writes a logged update back (undo) or again, from `r` at its count of changed columns.
void RunUpdate(TStatements& statements, TReader r, const QStringList& names, const QString& qualified, TRowIds ids,
               bool undo) {
    const int changed = r.Get<quint16>();
    QStringList sets;
    const TReader values = r;
    for (int i = 0; i < changed; ++i) {
        sets << QStringLiteral("%1 = ?%2").arg(names[r.Get<quint16>()]).arg(i + 1);
        r.SkipValue();
        r.SkipValue();
    }
    const qint64 from = undo ? ids.New : ids.Old;
    const qint64 to = undo ? ids.Old : ids.New;
    if (changed == 0 && from == to)
        return; // the row was written with the values it had
    if (from != to)
        sets << QStringLiteral("rowid = ?%1").arg(changed + 1);
    sqlite3_stmt* st = statements.Get(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                          .arg(qualified, sets.join(QStringLiteral(", ")))
                                          .arg(changed + 2));
    r = values;
    for (int i = 0; i < changed; ++i) {
        r.Get<quint16>();
        if (undo) {
            r.BindValue(st, i + 1);
            r.SkipValue();
        } else {
            r.SkipValue();
            r.BindValue(st, i + 1);
        }
    }
    if (from != to)
        sqlite3_bind_int64(st, changed + 1, to);
    sqlite3_bind_int64(st, changed + 2, from);
    statements.RunOne(st);
}

} // namespace

int TUndoRowLog::TableIndex(const char* schema, const char* table) {
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (m_tables[i].Schema == schema && m_tables[i].Table == table)
            return int(i);
    m_tables.push_back({QByteArray(schema), QByteArray(table)});
    return int(m_tables.size() - 1);
}

void TUndoRowLog::Record(sqlite3* db, int op, const char* schema, const char* table,
                         qint64 oldRowId, qint64 newRowId) {
    const int columns = sqlite3_preupdate_count(db);
    const size_t start = m_data.size();
    const quint8 kind = op == SQLITE_INSERT ? opInsert : op == SQLITE_DELETE ? opDelete : opUpdate;
    m_data.push_back(char(kind));
    m_data.push_back(char(TableIndex(schema, table)));
    Put<qint64>(m_data, oldRowId);
    Put<qint64>(m_data, newRowId);
    Put<quint16>(m_data, quint16(columns));
    if (kind == opUpdate) {
        // Only the row as it was: asking the engine for every new value as well costs about as
        // much as the update itself when a statement moves many rows.
        m_data[start] = char(opUpdateUnread);
        for (int i = 0; i < columns; ++i) {
            sqlite3_value* v = nullptr;
            if (sqlite3_preupdate_old(db, i, &v) != SQLITE_OK)
                v = nullptr;
            const int type = v ? sqlite3_value_type(v) : SQLITE_NULL;
            sqlite3_value* after = nullptr;
            if ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(v) > kCopiedBytes &&
                sqlite3_preupdate_new(db, i, &after) == SQLITE_OK && SameValue(v, after)) {
                m_data.push_back(char(tagSame));
                continue;
            }
            PutValue(m_data, v);
        }
    } else if (kind == opDelete) {
        for (int i = 0; i < columns; ++i) {
            sqlite3_value* v = nullptr;
            PutValue(m_data, sqlite3_preupdate_old(db, i, &v) == SQLITE_OK ? v : nullptr);
        }
    }
    // An inserted row is read when its insert is first undone (it is then as inserted: every
    // later change of the step has been undone before), so recording an import copies nothing.
    m_offsets.push_back(start);
    m_inserted.push_back(kind == opInsert ? kNotRead : 0);
}

bool TUndoRowLog::ChangesNothing(sqlite3* db) const {
    // The net effect of the step: every row it touched is as it was before the step began (a
    // row added and deleted again, a row changed and changed back, a row deleted and put back
    // as it was). A row's state before the step is what its first change found; a long value
    // that change left alone is taken from the first later change that did touch it, and one
    // no change touched is the same still.
    struct TRowBefore {
        bool Existed = false;
        std::vector<std::string> Values; // empty: not known, no change touched the column
    };
    std::map<std::pair<size_t, qint64>, TRowBefore> rows;
    for (const size_t offset : m_offsets) {
        TReader r{m_data.data() + offset};
        const auto kind = TOp(r.Get<quint8>());
        const size_t table = r.Get<quint8>();
        const auto oldRowId = r.Get<qint64>();
        const auto newRowId = r.Get<qint64>();
        const int columns = r.Get<quint16>();
        if (kind == opUpdateUnread && oldRowId != newRowId)
            return false; // a row that moved: taken as changed
        const auto [it, first] = rows.try_emplace({table, kind == opInsert ? newRowId : oldRowId});
        TRowBefore& before = it->second;
        if (first) {
            before.Existed = kind != opInsert;
            before.Values.resize(size_t(columns));
        }
        if (kind == opInsert || !before.Existed || before.Values.size() != size_t(columns))
            continue;
        for (int i = 0; i < columns; ++i) {
            const std::string_view value = r.TakeValue();
            if (value.front() != char(tagSame) && before.Values[size_t(i)].empty())
                before.Values[size_t(i)] = std::string(value);
        }
    }
    TStatements statements(db);
    std::vector<QStringList> columnNames(m_tables.size());
    std::string current;
    for (const auto& [key, before] : rows) {
        const auto [table, rowId] = key;
        QStringList& names = columnNames[table];
        if (names.isEmpty())
            names = ColumnNames(db, m_tables[table].Schema, m_tables[table].Table);
        sqlite3_stmt* read = statements.Get(
            QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?1")
                .arg(names.join(QStringLiteral(", ")), QuoteIdentifier(QString::fromUtf8(m_tables[table].Schema)),
                     QuoteIdentifier(QString::fromUtf8(m_tables[table].Table))));
        sqlite3_bind_int64(read, 1, rowId);
        const bool exists = sqlite3_step(read) == SQLITE_ROW;
        if (exists != before.Existed)
            return false;
        if (!exists)
            continue;
        if (before.Values.size() != size_t(names.size()))
            return false;
        for (int i = 0; i < int(names.size()); ++i) {
            if (before.Values[size_t(i)].empty())
                continue;
            current.clear();
            PutColumn(current, read, i);
            if (before.Values[size_t(i)] != current)
                return false;
        }
    }
    return true;
}

void TUndoRowLog::Truncate(qsizetype count) {
    if (count >= Count())
        return;
    m_data.resize(m_offsets[size_t(count)]);
    m_offsets.resize(size_t(count));
    m_inserted.resize(size_t(count));
}

void TUndoRowLog::ApplyBefore(sqlite3* db) {
    Apply(db, true);
}

void TUndoRowLog::ApplyAfter(sqlite3* db) {
    Apply(db, false);
}

void TUndoRowLog::Apply(sqlite3* db, bool undo) {
    TStatements statements(db);
    std::vector<QStringList> columnNames(m_tables.size());
    std::vector<QString> qualified(m_tables.size());
    for (size_t t = 0; t < m_tables.size(); ++t) {
        columnNames[t] = ColumnNames(db, m_tables[t].Schema, m_tables[t].Table);
        qualified[t] = QuoteIdentifier(QString::fromUtf8(m_tables[t].Schema)) + QLatin1Char('.') +
                       QuoteIdentifier(QString::fromUtf8(m_tables[t].Table));
    }
    const qsizetype n = Count();
    for (qsizetype k = 0; k < n; ++k) {
        const size_t index = size_t(undo ? n - 1 - k : k);
        TReader r{m_data.data() + m_offsets[index]};
        auto kind = TOp(r.Get<quint8>());
        const size_t table = r.Get<quint8>();
        const auto oldRowId = r.Get<qint64>();
        const auto newRowId = r.Get<qint64>();
        const int columns = r.Get<quint16>();
        const QStringList& names = columnNames[table];
        if (names.size() != columns)
            throw EDatabaseError(QStringLiteral("The table %1 no longer has the columns of this step.")
                                     .arg(qualified[table]));
        if (kind == opUpdateUnread) {
            if (!undo)
                throw EDatabaseError(QStringLiteral("The updated row was never read."));
            size_t countAt = 0;
            const std::string change =
                CompleteUpdate(statements, r, names, qualified[table], table, {oldRowId, newRowId}, countAt);
            m_offsets[index] = m_data.size();
            m_data += change;
            r = TReader{m_data.data() + m_offsets[index] + countAt};
            kind = opUpdate;
        }
        const bool removes = (kind == opInsert && undo) || (kind == opDelete && !undo);
        if (kind == opInsert && undo && m_inserted[index] == kNotRead) {
            // The row as inserted, for a redo.
            sqlite3_stmt* read = statements.Get(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                                    .arg(names.join(QStringLiteral(", ")), qualified[table]));
            sqlite3_bind_int64(read, 1, newRowId);
            if (sqlite3_step(read) != SQLITE_ROW)
                throw EDatabaseError(QStringLiteral("The stored rows are not as this step left them (row not found)."));
            std::string image;
            for (int i = 0; i < columns; ++i)
                PutColumn(image, read, i);
            sqlite3_reset(read);
            m_inserted[index] = m_data.size();
            m_data += image;
        }
        if (removes) {
            sqlite3_stmt* st =
                statements.Get(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(qualified[table]));
            sqlite3_bind_int64(st, 1, kind == opInsert ? newRowId : oldRowId);
            statements.RunOne(st);
        } else if (kind != opUpdate) {
            QStringList marks;
            for (int i = 0; i <= columns; ++i)
                marks << QStringLiteral("?%1").arg(i + 1);
            sqlite3_stmt* st = statements.Get(QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (%3)")
                                                  .arg(qualified[table], names.join(QStringLiteral(", ")),
                                                       marks.join(QStringLiteral(", "))));
            sqlite3_bind_int64(st, 1, kind == opInsert ? newRowId : oldRowId);
            if (kind == opInsert) {
                if (m_inserted[index] == kNotRead)
                    throw EDatabaseError(QStringLiteral("The inserted row was never read."));
                r = TReader{m_data.data() + m_inserted[index]};
            }
            for (int i = 0; i < columns; ++i)
                r.BindValue(st, i + 2);
            statements.RunOne(st);
        } else {
            RunUpdate(statements, r, names, qualified[table], {oldRowId, newRowId}, undo);
        }
    }
}
