// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DataSet.h"

#include "common/Errors.h"
#include "storage/Database.h"
#include "storage/SqlStatement.h"

#include <atomic>
#include <cmath>

namespace {
// Shared message for operations on a closed set; callers append the set's name in parentheses.
QString ClosedText() {
    return QStringLiteral("Cannot perform this operation on a closed dataset");
}

// Types that ValuesMatch compares as numbers. Bool counts, so once both sides become doubles, true
// matches 1 and false matches 0.
bool IsNumeric(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Comparison used by the generic Locate scan. NULL (an invalid QVariant) matches only NULL. Two
// numeric values compare as doubles, so int 3 equals double 3.0. Anything else compares as
// strings, with case sensitivity taken from the options; PartialKey makes it a prefix test, so
// "Smi" matches "Smith".
bool ValuesMatch(const QVariant& actual, const QVariant& wanted, TLocateOptions options) {
    const bool actualNull = !actual.isValid();
    const bool wantedNull = !wanted.isValid();
    if (actualNull || wantedNull)
        return actualNull && wantedNull;
    // A number against a string is not a numeric pair, so it falls through to the string
    // comparison: int 5 matches "5" but not "5.0".
    if (IsNumeric(actual) && IsNumeric(wanted))
        return actual.toDouble() == wanted.toDouble();
    const Qt::CaseSensitivity cs = options.testFlag(TLocateOption::CaseInsensitive)
                                       ? Qt::CaseInsensitive
                                       : Qt::CaseSensitive;
    const QString a = actual.toString();
    const QString w = wanted.toString();
    if (options.testFlag(TLocateOption::PartialKey))
        return a.startsWith(w, cs);
    return a.compare(w, cs) == 0;
}
} // namespace

// Register and Unregister are paired across the constructor and destructor, so the set stays
// registered with the database for exactly its lifetime.
TDataSet::TDataSet(TDatabase& db, QString name) : m_db(db), m_name(std::move(name)) {
    m_db.Register(this);
}

TDataSet::~TDataSet() {
    m_db.Unregister(this);
}

void TDataSet::RequireActive() const {
    if (m_state == dsInactive)
        throw EDatabaseError(ClosedText() + QStringLiteral(" (%1)").arg(m_name));
}

// CanModify is virtual; the base version only checks the read-only flag, and subclasses may refuse
// more.
void TDataSet::RequireModifiable() const {
    if (!CanModify())
        throw EReadOnlyError(QStringLiteral("Cannot modify a read-only dataset (%1)").arg(m_name));
}

// Opening an active set does nothing. BeforeOpen runs before anything changes, so a hook that
// throws leaves the set closed. Data fields come from DoOpen and the added calculated and lookup
// definitions follow; m_dataFieldCount marks the boundary between them.
void TDataSet::Open() {
    if (Active())
        return;
    if (Hooks.BeforeOpen)
        Hooks.BeforeOpen(*this);
    std::vector<TFieldDef> fields;
    DoOpen(fields);
    m_dataFieldCount = int(fields.size());
    for (const TFieldDef& extra : m_extraDefs)
        fields.push_back(extra);
    m_fields = std::move(fields);
    // The counter is shared by every set, so each opening of any set gets a new generation. The
    // atomic increment keeps the values distinct even when sets open on different threads.
    static std::atomic<quint64> generations{0};
    m_fieldsGeneration = ++generations;
    m_fieldIndex.clear();
    // Only the first field of each name goes into the hash, so with duplicate names FieldIndex
    // returns the earliest one.
    for (int i = 0; i < int(m_fields.size()); ++i)
        if (!m_fieldIndex.contains(m_fields[size_t(i)].Name))
            m_fieldIndex.insert(m_fields[size_t(i)].Name, i);
    // Field positions may differ after reopening, so each lookup's key position is found by name
    // again.
    for (TLookup& lookup : m_lookups)
        lookup.KeyField = -1; // resolved by name on first read
    m_state = dsBrowse;
    // One cache slot per field, extra fields included, although only data fields use the cache.
    m_cache.assign(m_fields.size(), QVariant());
    m_cached.assign(m_fields.size(), 0);
    // The set opens on row 0 with Bof true; Eof is true only when the set is empty.
    m_hasRow = DoSeek(0);
    m_row = m_hasRow ? 0 : -1;
    m_eof = !m_hasRow;
    m_bof = true;
    if (Hooks.AfterOpen)
        Hooks.AfterOpen(*this);
    Notify(TDataEvent::Opened);
    if (m_hasRow && Hooks.AfterScroll)
        Hooks.AfterScroll(*this);
}

// Closing cancels a pending edit rather than posting it, and does so before BeforeClose runs.
void TDataSet::Close() {
    if (!Active())
        return;
    if (Editing())
        Cancel();
    if (Hooks.BeforeClose)
        Hooks.BeforeClose(*this);
    DoClose();
    m_state = dsInactive;
    m_hasRow = false;
    m_row = -1;
    m_eof = m_bof = true;
    m_cache.clear();
    m_cached.clear();
    m_edit.clear();
    m_changed.clear();
    // The statements are dropped but their slots are kept, so k-indexing stays aligned with
    // m_lookups.
    for (auto& st : m_lookupStatements)
        st.reset();
    if (Hooks.AfterClose)
        Hooks.AfterClose(*this);
    Notify(TDataEvent::Closed);
}

void TDataSet::ReleaseStatements() {
    // One slot per calculated or lookup field stays; only the statements go.
    for (auto& st : m_lookupStatements)
        st.reset();
}

// CheckBrowseMode settles any pending edit first. The source is then reopened and the old row
// number sought again. For example, if the current row was 5 and the source now has 3 rows, the
// seek fails and the set falls back to row 0. Unlike Open, Bof and Eof are both false when a row
// exists.
void TDataSet::Refresh() {
    RequireActive();
    CheckBrowseMode();
    const bool hadRow = EnsurePosition();
    const int keep = m_row;
    DoClose();
    std::vector<TFieldDef> fields;
    DoOpen(fields);
    ClearRowCache();
    if (hadRow && DoSeek(keep)) {
        m_row = keep;
        m_hasRow = true;
    } else {
        m_hasRow = DoSeek(0);
        m_row = m_hasRow ? 0 : -1;
    }
    m_eof = !m_hasRow;
    m_bof = !m_hasRow;
    Notify(TDataEvent::DataChanged);
}

// Asks the subclass where the current row now is; the default keeps m_row. A result of -1 means
// the row is gone, so the set loses its current row and its cached values. Returns whether a
// current row remains.
bool TDataSet::EnsurePosition() {
    if (!m_hasRow)
        return false;
    m_row = DoResolvePosition();
    if (m_row < 0) {
        m_hasRow = false;
        ClearRowCache();
    }
    return m_hasRow;
}

// Marks every slot stale; the stored values stay allocated and are overwritten on the next read.
void TDataSet::ClearRowCache() {
    std::fill(m_cached.begin(), m_cached.end(), 0);
}

// For subclasses: a row is current but its number is unknown; the next EnsurePosition asks
// DoResolvePosition for it.
void TDataSet::SetCurrentRowUnpositioned() {
    m_row = -1;
    m_hasRow = true;
}

// The cache is invalidated before the hooks and observers run, so they read the new row.
void TDataSet::AfterRowChange() {
    ClearRowCache();
    if (m_hasRow && Hooks.AfterScroll)
        Hooks.AfterScroll(*this);
    Notify(TDataEvent::RowChanged);
}

// Shared by Next, Prior and SetRecNo. BeforeScroll runs even when the move fails. Example: on row
// 9 of 10, Next calls MoveTo(10, true). DoSeek(10) fails, so Eof is set, the current row stays 9,
// and no AfterScroll or RowChanged follows.
void TDataSet::MoveTo(int row, bool forward) {
    if (Hooks.BeforeScroll)
        Hooks.BeforeScroll(*this);
    if (row >= 0 && DoSeek(row)) {
        m_row = row;
        m_hasRow = true;
        m_eof = false;
        m_bof = false;
        AfterRowChange();
        return;
    }
    // Past either end: the current row stays; the source is put back on it.
    if (forward)
        m_eof = true;
    else
        m_bof = true;
    // The source may have moved during the failed seek, so it is sought back. If even that fails,
    // the set loses its current row.
    if (m_hasRow && m_row >= 0 && !DoSeek(m_row))
        m_hasRow = false;
}

// Bof is always true after First, and RowChanged is sent even when the set is empty.
void TDataSet::First() {
    RequireActive();
    CheckBrowseMode();
    if (Hooks.BeforeScroll)
        Hooks.BeforeScroll(*this);
    m_hasRow = DoSeek(0);
    m_row = m_hasRow ? 0 : -1;
    m_eof = !m_hasRow;
    m_bof = true;
    AfterRowChange();
}

// Example: with 10 rows this seeks row 9. Eof is true even though that row exists; Bof is true
// only when the set is empty.
void TDataSet::Last() {
    RequireActive();
    CheckBrowseMode();
    if (Hooks.BeforeScroll)
        Hooks.BeforeScroll(*this);
    const int n = DoRowCount();
    m_hasRow = n > 0 && DoSeek(n - 1);
    m_row = m_hasRow ? n - 1 : -1;
    m_eof = true;
    m_bof = !m_hasRow;
    AfterRowChange();
}

// A pending edit is posted or cancelled first. Without a current row (empty set, or the row has
// vanished), only Eof is set and no hooks run.
void TDataSet::Next() {
    RequireActive();
    CheckBrowseMode();
    if (!EnsurePosition()) {
        m_eof = true;
        return;
    }
    MoveTo(m_row + 1, true);
}

void TDataSet::Prior() {
    RequireActive();
    CheckBrowseMode();
    if (!EnsurePosition()) {
        m_bof = true;
        return;
    }
    MoveTo(m_row - 1, false);
}

// Returns 0 for a closed set instead of throwing.
int TDataSet::RecordCount() {
    if (!Active())
        return 0;
    return DoRowCount();
}

// The default DoHasMoreRowsThan counts every row; subclasses may stop as soon as they can tell.
bool TDataSet::HasMoreRecordsThan(int count) {
    return Active() && DoHasMoreRowsThan(count);
}

// An insert in progress counts as a row even when no stored row is current.
bool TDataSet::IsEmpty() {
    return !Active() || (!m_hasRow && m_state != dsInsert);
}

// Returns 0 while inserting, because the new row has no number yet. The number is 1-based, so row
// index 4 gives 5.
int TDataSet::RecNo() {
    if (!Active() || m_state == dsInsert)
        return 0;
    return EnsurePosition() ? m_row + 1 : 0;
}

// The direction decides which flag is set when the move fails. Example: on row 3 of 10,
// SetRecNo(20) calls MoveTo(19, true); the seek fails, Eof is set and row 3 stays current.
void TDataSet::SetRecNo(int recNo) {
    RequireActive();
    CheckBrowseMode();
    MoveTo(recNo - 1, recNo - 1 >= m_row);
}

// For a data field the value is first converted to the field's type, so "42" becomes int 42 for an
// Integer field, and an unconvertible value throws. Calculated and lookup fields get the value as
// given. A failed search runs no scroll hooks; BeforeScroll runs only once a match is found.
bool TDataSet::Locate(const QString& field, const QVariant& value, TLocateOptions options) {
    RequireActive();
    CheckBrowseMode();
    const int index = CheckedIndex(field);
    const QVariant wanted = index < m_dataFieldCount ? ConvertForField(index, value) : value;
    int row = -1;
    if (!DoLocate(index, wanted, options, row))
        return false;
    if (Hooks.BeforeScroll)
        Hooks.BeforeScroll(*this);
    // DoLocate may report a match without a row number (-1), with the source left on the matched
    // row; EnsurePosition later resolves it through DoResolvePosition.
    if (row >= 0) {
        m_row = row;
    } else {
        m_row = -1;
    }
    m_hasRow = true;
    m_eof = m_bof = false;
    AfterRowChange();
    return true;
}

// Seeks each row from 0 and reads through Value, so calculated and lookup fields can be searched.
// The cache is cleared for every row, because Value would otherwise return values cached for an
// earlier row. The cost grows with the number of rows before the match.
bool TDataSet::DoLocate(int field, const QVariant& value, TLocateOptions options, int& row) {
    // Generic scan in the set's order; the current row is put back when nothing matches.
    const bool hadRow = EnsurePosition();
    const int keep = m_row;
    for (int i = 0; DoSeek(i); ++i) {
        m_row = i;
        ClearRowCache();
        if (ValuesMatch(Value(field), value, options)) {
            row = i;
            return true;
        }
    }
    m_row = keep;
    ClearRowCache();
    // The source is sought back only when a numbered row was current.
    if (hadRow && keep >= 0)
        DoSeek(keep);
    return false;
}

// Tries an exact hash lookup first, then a case-insensitive scan in field order, so "NAME" finds
// "Name". Returns -1 when nothing matches.
int TDataSet::FieldIndex(const QString& name) const {
    const auto it = m_fieldIndex.constFind(name);
    if (it != m_fieldIndex.constEnd())
        return it.value();
    for (int i = 0; i < int(m_fields.size()); ++i)
        if (m_fields[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Throws instead of returning -1. When the set is closed, the closed-set message is used in place
// of "not found".
int TDataSet::CheckedIndex(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0) {
        if (!Active())
            throw EDatabaseError(ClosedText() + QStringLiteral(" (%1)").arg(m_name));
        throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(m_name, name));
    }
    return index;
}

QStringList TDataSet::FieldNames() const {
    QStringList names;
    for (const TFieldDef& f : m_fields)
        names << f.Name;
    return names;
}

// Converts a raw engine value to the QVariant type the field declares: a LongLong 7 read for an
// Integer field becomes Int 7. NULL passes through unchanged, because IsOfFieldType accepts
// invalid values.
QVariant TDataSet::NormaliseRead(int field, QVariant value) const {
    // A value already of the field's type is passed on as it is.
    if (IsOfFieldType(field, value))
        return value;
    switch (m_fields[size_t(field)].Type) {
    case TFieldType::Integer:
    case TFieldType::AutoInc:
        return QVariant(value.toInt());
    case TFieldType::LargeInt:
        return QVariant(value.toLongLong());
    case TFieldType::Float:
        return QVariant(value.toDouble());
    case TFieldType::Boolean:
        // Goes through an integer, so any nonzero stored number reads as true.
        return QVariant(value.toLongLong() != 0);
    case TFieldType::String:
    case TFieldType::Memo:
        return QVariant(value.toString());
    case TFieldType::Graphic:
        return QVariant(value.toByteArray());
    case TFieldType::Variant:
        return value;
    }
    // Reached only for a type value outside the cases listed above.
    return value;
}

QVariant TDataSet::Value(int field) {
    return ValueRef(field);
}

// For data fields, the edit buffer wins: for every field while inserting, so unset fields read
// NULL, and for changed fields while editing. Without a row, the shared static NULL is returned.
// Otherwise the value comes from the cache, then from the source's own storage when it already has
// the field's type (not cached), else from DoRead, normalised and cached.
const QVariant& TDataSet::ValueRef(int field) {
    static const QVariant null;
    RequireActive();
    if (field < 0 || field >= int(m_fields.size()))
        throw EDatabaseError(QStringLiteral("%1: field index %2 out of range").arg(m_name).arg(field));
    if (field < m_dataFieldCount) {
        const size_t f = size_t(field);
        if (m_state == dsInsert || (m_state == dsEdit && m_changed[f]))
            return m_edit[f];
        if (!m_hasRow)
            return null;
        if (m_cached[f])
            return m_cache[f];
        // A stored value already of the field's type is read where it is.
        if (const QVariant* stored = DoPeek(field); stored && IsOfFieldType(field, *stored))
            return *stored;
        m_cache[f] = NormaliseRead(field, DoRead(field));
        m_cached[f] = 1;
        return m_cache[f];
    }
    // Calculated and lookup fields are computed on every read into one member, which each new read
    // overwrites. They are NULL without a row unless inserting.
    m_calculated = !m_hasRow && m_state != dsInsert ? QVariant() : Calculate(field);
    return m_calculated;
}

// NULL counts as every type, and Variant accepts anything. Example: a Float field holding Int 3
// fails this test, so NormaliseRead turns it into double 3.0.
bool TDataSet::IsOfFieldType(int field, const QVariant& value) const {
    if (!value.isValid())
        return true;
    const int type = value.typeId();
    switch (m_fields[size_t(field)].Type) {
    case TFieldType::Integer:
    case TFieldType::AutoInc:
        return type == QMetaType::Int;
    case TFieldType::LargeInt:
        return type == QMetaType::LongLong;
    case TFieldType::Float:
        return type == QMetaType::Double;
    case TFieldType::Boolean:
        return type == QMetaType::Bool;
    case TFieldType::String:
    case TFieldType::Memo:
        return type == QMetaType::QString;
    case TFieldType::Graphic:
        return type == QMetaType::QByteArray;
    case TFieldType::Variant:
        return true;
    }
    return false;
}

// k = field − m_dataFieldCount indexes m_calc, m_lookups and m_lookupStatements, which the Add
// methods keep parallel. An empty Table marks a calculated field: its function is called, or NULL
// is returned without one. For a lookup field, the key position is resolved by name once per
// opening. An unknown key field, a NULL key or a table the database lacks all give NULL.
QVariant TDataSet::Calculate(int field) {
    const size_t k = size_t(field - m_dataFieldCount);
    TLookup& lookup = m_lookups[k];
    if (lookup.Table.isEmpty())
        return m_calc[k] ? m_calc[k](*this) : QVariant();
    if (lookup.KeyField < 0)
        lookup.KeyField = FieldIndex(lookup.KeyName);
    if (lookup.KeyField < 0)
        return QVariant();
    // The key is read through Value, so while editing, the lookup follows the edited key value,
    // and a calculated key is computed first.
    const QVariant key = Value(lookup.KeyField);
    if (!key.isValid() || !m_db.HasTable(lookup.Table))
        return QVariant();
    auto& st = m_lookupStatements.at(k);
    // The statement is prepared on first use and reused until Close or ReleaseStatements drops it.
    if (!st)
        st = std::make_unique<TSqlStatement>(
            m_db.Prepare(QStringLiteral("SELECT %1 FROM %2.%2 WHERE %3 = ?1 LIMIT 1")
                             .arg(QuoteIdentifier(lookup.ResultColumn),
                                  QuoteIdentifier(lookup.Table), QuoteIdentifier(lookup.KeyColumn))));
    // Resetting before binding clears any earlier execution; resetting afterwards lets go of the
    // result.
    st->Reset();
    st->Bind(1, key);
    QVariant result = st->Step() ? st->ColumnValue(0) : QVariant();
    st->Reset();
    // Whatever the field's declared type, a found value is returned as a string, so integer 12
    // becomes "12".
    return result.isValid() ? QVariant(result.toString()) : QVariant();
}

// NULL gives an empty string and booleans give "True" or "False". Doubles use 15 significant
// digits, so 0.1 gives "0.1" rather than its longer binary expansion.
QString TDataSet::AsString(const QString& name) {
    const QVariant v = Value(name);
    if (!v.isValid())
        return QString();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// NULL gives 0. Doubles are rounded half away from zero, so 2.5 gives 3 and −2.5 gives −3. Other
// values go through toInt, which throws for text such as "abc" or "2.5".
int TDataSet::AsInteger(const QString& name) {
    const QVariant v = Value(name);
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return int(std::lround(v.toDouble()));
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok)
        throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    return i;
}

// No conversion check: an unconvertible value gives 0.
qint64 TDataSet::AsLargeInt(const QString& name) {
    const QVariant v = Value(name);
    return v.isValid() ? v.toLongLong() : 0;
}

// NULL gives 0.0; a value that cannot be read as a double, such as "abc", throws.
double TDataSet::AsFloat(const QString& name) {
    const QVariant v = Value(name);
    if (!v.isValid())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw EDatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    return d;
}

// For strings, "true" in any case or any text with a nonzero integer value is true, so "TRUE" and
// "5" are true and "yes" is false. Other values are true when nonzero or when toBool says so.
bool TDataSet::AsBoolean(const QString& name) {
    const QVariant v = Value(name);
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    return v.toLongLong() != 0 || v.toBool();
}

// NULL gives an empty array.
QByteArray TDataSet::AsBytes(const QString& name) {
    const QVariant v = Value(name);
    return v.isValid() ? v.toByteArray() : QByteArray();
}

// Used by SetValue and Locate. An invalid variant, or one Qt reports as null, becomes NULL.
QVariant TDataSet::ConvertForField(int field, const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return QVariant();
    const TFieldDef& def = m_fields[size_t(field)];
    bool ok = true;
    switch (def.Type) {
    case TFieldType::Integer:
    // Doubles are rounded (2.6 → 3); other values go through toLongLong, so "1.5" fails.
    case TFieldType::AutoInc: {
        qlonglong i = 0;
        if (value.typeId() == QMetaType::Double)
            i = std::llround(value.toDouble());
        else
            i = value.toLongLong(&ok);
        // The range is checked on the 64-bit value before narrowing, so 3000000000 throws instead
        // of wrapping.
        if (!ok || i < INT32_MIN || i > INT32_MAX)
            throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value for field '%2'")
                                     .arg(value.toString(), def.Name));
        return QVariant(int(i));
    }
    case TFieldType::LargeInt: {
        const qlonglong i = value.toLongLong(&ok);
        if (!ok)
            throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value for field '%2'")
                                     .arg(value.toString(), def.Name));
        return QVariant(i);
    }
    case TFieldType::Float: {
        const double d = value.toDouble(&ok);
        // Infinity and NaN are rejected along with unconvertible values.
        if (!ok || !std::isfinite(d))
            throw EDatabaseError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                     .arg(value.toString(), def.Name));
        return QVariant(d);
    }
    // Strings follow the same rule as AsBoolean; other values use toBool.
    case TFieldType::Boolean:
        if (value.typeId() == QMetaType::QString)
            return QVariant(value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                            value.toString().toLongLong() != 0);
        return QVariant(value.toBool());
    case TFieldType::String:
    case TFieldType::Memo:
        return QVariant(value.toString());
    case TFieldType::Graphic:
        return QVariant(value.toByteArray());
    case TFieldType::Variant:
        return value;
    }
    return value;
}

// An unknown name throws before any state check.
void TDataSet::SetValue(const QString& name, const QVariant& value) {
    SetValue(CheckedIndex(name), value);
}

// Only data fields can be written; a calculated, lookup or out-of-range index throws with the
// field's name or number. Conversion happens before the buffer changes, so a failing value leaves
// the field and RowModified untouched. FieldChanged is sent on every call, even when the value is
// the same.
void TDataSet::SetValue(int field, const QVariant& value) {
    RequireActive();
    if (!Editing())
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode (%1)").arg(m_name));
    if (field < 0 || field >= m_dataFieldCount)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified")
                                 .arg(field >= 0 && field < int(m_fields.size())
                                          ? m_fields[size_t(field)].Name
                                          : QString::number(field)));
    m_edit[size_t(field)] = ConvertForField(field, value);
    // Marking the field tells Post to send it and lets ValueRef read it from the buffer while
    // editing.
    m_changed[size_t(field)] = true;
    m_rowModified = true;
    Notify(TDataEvent::FieldChanged);
}

// Cancel sets m_state itself and notifies only after restoring the row; every other state change
// goes through here.
void TDataSet::SetState(TDataSetState state) {
    m_state = state;
    Notify(TDataEvent::StateChanged);
}

// Already editing: nothing to do. Without a current row, Edit becomes Insert. The buffers start
// empty, and unchanged fields still read from the row because their changed flags are false.
void TDataSet::Edit() {
    RequireActive();
    if (Editing())
        return;
    RequireModifiable();
    if (!m_hasRow) {
        Insert();
        return;
    }
    if (Hooks.BeforeEdit)
        Hooks.BeforeEdit(*this);
    m_edit.assign(size_t(m_dataFieldCount), QVariant());
    m_changed.assign(size_t(m_dataFieldCount), false);
    m_rowModified = false;
    SetState(dsEdit);
    if (Hooks.AfterEdit)
        Hooks.AfterEdit(*this);
}

// The row number to return to on Cancel is recorded (-1 when none). The current row stays in place
// while the new row's values live in m_edit.
void TDataSet::Insert() {
    RequireActive();
    CheckBrowseMode();
    RequireModifiable();
    if (Hooks.BeforeInsert)
        Hooks.BeforeInsert(*this);
    // An unpositioned current row is resolved here, so Cancel can seek back to it by number.
    EnsurePosition();
    m_rowBeforeInsert = m_hasRow ? m_row : -1;
    m_edit.assign(size_t(m_dataFieldCount), QVariant());
    m_changed.assign(size_t(m_dataFieldCount), false);
    m_rowModified = false;
    SetState(dsInsert);
    if (Hooks.AfterInsert)
        Hooks.AfterInsert(*this);
}

// Checks only String fields with a positive Size: every field while inserting, only changed ones
// while editing. NULL is skipped. Example: Size 10 and a 12-character value throws, naming 10 and
// 12.
void TDataSet::CheckLimits() const {
    for (int i = 0; i < m_dataFieldCount; ++i) {
        const size_t f = size_t(i);
        if (!(m_state == dsInsert || m_changed[f]))
            continue;
        const TFieldDef& def = m_fields[f];
        if (def.Type == TFieldType::String && def.Size > 0 && m_edit[f].isValid()) {
            const qsizetype length = m_edit[f].toString().size();
            if (length > def.Size)
                throw EDatabaseError(
                    QStringLiteral("The field \"%1\" holds at most %2 characters; this value has %3.")
                        .arg(def.Name)
                        .arg(def.Size)
                        .arg(length));
        }
    }
}

// Does nothing unless editing. BeforePost runs before the limits are checked, while the set is
// still editing. If DoPost throws EDatabaseError, OnPostError runs and the error propagates,
// leaving the state and buffers intact. A limit failure does not call OnPostError.
void TDataSet::Post() {
    RequireActive();
    if (!Editing())
        return;
    if (Hooks.BeforePost)
        Hooks.BeforePost(*this);
    CheckLimits();
    const bool inserting = m_state == dsInsert;
    try {
        DoPost(inserting, m_edit, m_changed);
    } catch (const EDatabaseError& e) {
        if (Hooks.OnPostError)
            Hooks.OnPostError(*this, e);
        throw;
    }
    m_edit.clear();
    m_changed.clear();
    m_rowModified = false;
    // After a successful post the set has a current row; m_row is left as DoPost leaves it. The
    // cache is cleared so stored values are read again.
    m_hasRow = true;
    m_eof = m_bof = false;
    ClearRowCache();
    SetState(dsBrowse);
    if (Hooks.AfterPost)
        Hooks.AfterPost(*this);
}

// Unlike the other operations, this does not require an active set. Cancelling an edit keeps the
// row. Cancelling an insert seeks back to the row recorded by Insert, and loses the current row if
// that row cannot be reached.
void TDataSet::Cancel() {
    if (!Editing())
        return;
    if (Hooks.BeforeCancel)
        Hooks.BeforeCancel(*this);
    const bool inserting = m_state == dsInsert;
    m_edit.clear();
    m_changed.clear();
    m_rowModified = false;
    m_state = dsBrowse;
    if (inserting) {
        m_row = m_rowBeforeInsert;
        m_hasRow = m_row >= 0 && DoSeek(m_row);
        if (!m_hasRow)
            m_row = -1;
        ClearRowCache();
    }
    Notify(TDataEvent::StateChanged);
    if (Hooks.AfterCancel)
        Hooks.AfterCancel(*this);
}

// Posts only when some field was set since Edit or Insert, so an Insert with no SetValue is
// discarded.
void TDataSet::CheckBrowseMode() {
    if (!Editing())
        return;
    if (m_rowModified)
        Post();
    else
        Cancel();
}

// While inserting, Delete only discards the new row. While editing, it cancels the changes, then
// deletes the stored row. Afterwards the same number stays current, or the new last row: deleting
// row 3 of 10 leaves row 3 (the next row); deleting row 9 of 10 leaves row 8.
void TDataSet::Delete() {
    RequireActive();
    RequireModifiable();
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (m_state == dsEdit)
        Cancel();
    if (!EnsurePosition())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (Hooks.BeforeDelete)
        Hooks.BeforeDelete(*this);
    const int row = m_row;
    DoDelete();
    ClearRowCache();
    const int n = DoRowCount();
    if (n == 0) {
        m_hasRow = false;
        m_row = -1;
        m_eof = m_bof = true;
    } else {
        m_row = std::min(row, n - 1);
        m_hasRow = DoSeek(m_row);
        m_eof = m_bof = false;
    }
    Notify(TDataEvent::DataChanged);
    if (Hooks.AfterDelete)
        Hooks.AfterDelete(*this);
    if (m_hasRow && Hooks.AfterScroll)
        Hooks.AfterScroll(*this);
}

// The base class refuses writes; editable subclasses override DoPost and DoDelete.
void TDataSet::DoPost(bool, const std::vector<QVariant>&, const std::vector<bool>&) {
    throw EReadOnlyError(QStringLiteral("Cannot modify a read-only dataset (%1)").arg(m_name));
}

void TDataSet::DoDelete() {
    throw EReadOnlyError(QStringLiteral("Cannot modify a read-only dataset (%1)").arg(m_name));
}

void TDataSet::DatabaseWillWrite(bool orderMayChange) {
    DoDatabaseWillWrite(orderMayChange);
}

// Allowed only while closed. The field comes after the data fields and the earlier added fields
// from the next Open. One entry goes into each parallel vector, and the empty TLookup marks it as
// calculated.
void TDataSet::AddCalculatedField(const QString& name, TFieldType type, int size,
                                  TCalcFunction compute) {
    if (Active())
        throw EDatabaseError(QStringLiteral("Cannot add a field to an open dataset (%1)").arg(m_name));
    TFieldDef def;
    def.Name = name;
    def.Type = type;
    def.Size = size;
    def.Kind = TFieldKind::Calculated;
    m_extraDefs.push_back(def);
    m_calc.push_back(std::move(compute));
    m_lookups.push_back({});
    m_lookupStatements.emplace_back();
}

// The m_calc slot stays empty. The key position starts at -1 and is resolved by name on first
// read.
void TDataSet::AddLookupField(const QString& name, TFieldType type, int size,
                              const QString& keyField, const QString& lookupTable,
                              const QString& lookupKeyField, const QString& resultField) {
    if (Active())
        throw EDatabaseError(QStringLiteral("Cannot add a field to an open dataset (%1)").arg(m_name));
    TFieldDef def;
    def.Name = name;
    def.Type = type;
    def.Size = size;
    def.Kind = TFieldKind::Lookup;
    m_extraDefs.push_back(def);
    m_calc.push_back({});
    m_lookups.push_back({keyField, -1, lookupTable, lookupKeyField, resultField});
    m_lookupStatements.emplace_back();
}

// Ids count up from 1 and are never reused; removing an unknown id does nothing.
int TDataSet::AddObserver(TObserver observer) {
    const int id = m_nextObserver++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void TDataSet::RemoveObserver(int id) {
    std::erase_if(m_observers, [id](const auto& o) { return o.first == id; });
}

// Calls nest: only the call that brings the count to zero sends a single DataChanged, and only if
// an event was held back. The held-back events are not replayed one by one. Calls at zero are
// ignored.
void TDataSet::EnableControls() {
    if (m_controlsDisabled > 0 && --m_controlsDisabled == 0 && m_pendingNotify) {
        m_pendingNotify = false;
        Notify(TDataEvent::DataChanged);
    }
}

// With no observers nothing is recorded, even while disabled, so re-enabling then sends nothing.
void TDataSet::Notify(TDataEvent event) {
    if (m_observers.empty())
        return;
    if (m_controlsDisabled > 0) {
        m_pendingNotify = true;
        return;
    }
    // The list is copied so an observer can add or remove observers during the loop; an observer
    // removed meanwhile still receives this event.
    const auto observers = m_observers;
    for (const auto& o : observers)
        o.second(*this, event);
}
