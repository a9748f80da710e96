// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TableDef.h"

#include "storage/TableFields.h"

namespace {
// Gives the declared SQL type for a column in CREATE TABLE. AutoInc becomes "INTEGER PRIMARY KEY"
// so the engine assigns the key when none is given. Variant returns an empty string, so the column
// is written as its quoted name, a space and no type. The return after the switch covers values
// outside the enumeration and declares them TEXT.
QString SqlType(const TColumnDef& c) {
    switch (c.Type) {
    case TFieldType::Integer:
    case TFieldType::LargeInt:
        return QStringLiteral("INTEGER");
    case TFieldType::AutoInc:
        return QStringLiteral("INTEGER PRIMARY KEY");
    case TFieldType::Float:
        return QStringLiteral("DOUBLE");
    case TFieldType::String:
        return QStringLiteral("VARCHAR(%1)").arg(c.Size);
    case TFieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case TFieldType::Memo:
        return QStringLiteral("TEXT");
    case TFieldType::Graphic:
        return QStringLiteral("BLOB");
    case TFieldType::Variant:
        return QString();
    }
    return QStringLiteral("TEXT");
}

// The event ID is a plain Integer, not AutoInc, so the engine does not assign it and the ID must
// be given on insert. Only XID is unique; the other two indexes only order rows, so events may
// repeat a start, end and name.
TTableDef MakeEventDef(const QString& name) {
    using T = TFieldType;
    namespace F = EventField;
    TTableDef d;
    d.Name = name;
    d.Columns = {
        {F::ID, T::Integer, 0},         {F::Name, T::String, 256},      {F::Description, T::String, 4000},
        {F::Notes, T::String, 2048},    {F::GroupID, T::Integer, 0},    {F::Map, T::Graphic, 0},
        {F::Start, T::Float, 0},        {F::End, T::Float, 0},          {F::Backdrop, T::Graphic, 0},
        {F::MiniMap, T::Graphic, 0},    {F::X, T::Integer, 0},          {F::Formatting, T::Memo, 0},
        {F::TextStyle, T::Boolean, 0},  {F::ParentID, T::Integer, 0},   {F::GlobalID, T::String, 100},
        {F::Links, T::Memo, 0},         {F::Mileage1, T::Float, 0},     {F::Mileage2, T::Float, 0},
        {F::Dbl3, T::Float, 0},         {F::Dbl4, T::Float, 0},         {F::InReport, T::Boolean, 0},
        {F::TestComplete, T::Boolean, 0}, {F::Boo3, T::Boolean, 0},     {F::Boo4, T::Boolean, 0},
        {F::Tags, T::String, 255},      {F::ImportedID, T::String, 255}, {F::Str3, T::String, 255},
        {F::Str4, T::String, 255},      {F::Mem1, T::Memo, 0},          {F::Mem2, T::Memo, 0},
        {F::Int1, T::Integer, 0},       {F::Int2, T::Integer, 0},
    };
    // The true flag on each index column asks for case-insensitive order, but CreateStatements
    // adds COLLATE NOCASE only for String and Memo columns. Here it reaches Name and not the Float
    // columns Start and End.
    d.Indexes = {
        {QStringLiteral("XID"), {{F::ID, true}}, true},
        {QStringLiteral("XStartEndName"), {{F::Start, true}, {F::End, true}, {F::Name, true}}, false},
        {QStringLiteral("XNameStartEnd"), {{F::Name, true}, {F::Start, true}, {F::End, true}}, false},
    };
    d.DefaultIndex = QStringLiteral("XStartEndName");
    return d;
}

// Unlike events, the group ID is AutoInc and so left to the engine. XName is not unique, so two
// groups may share a name.
TTableDef MakeCategoryDef(const QString& name) {
    using T = TFieldType;
    namespace F = GroupField;
    TTableDef d;
    d.Name = name;
    d.Columns = {
        {F::ID, T::AutoInc, 0},     {F::Name, T::String, 255}, {F::Icon, T::Graphic, 0},
        {F::Colour, T::String, 50}, {F::Format, T::Memo, 0},
    };
    d.Indexes = {{QStringLiteral("XName"), {{F::Name, true}}, false}};
    d.DefaultIndex = QStringLiteral("XName");
    return d;
}
} // namespace

// A linear search that ignores case, so "id" finds "ID". It returns the first match, or nullptr
// when no column has that name.
const TColumnDef* TTableDef::Column(const QString& name) const {
    for (const TColumnDef& c : Columns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const TIndexDef* TTableDef::Index(const QString& name) const {
    for (const TIndexDef& i : Indexes)
        if (i.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

// With schema "main" the prefix is "\"main\"." and is put before the table name and each index
// name. The table after ON stays unqualified. An empty schema leaves every name unqualified. The
// table statement comes first, then one statement per index in definition order.
QStringList TTableDef::CreateStatements(const QString& schema) const {
    QStringList columns;
    for (const TColumnDef& c : Columns)
        columns << QuoteIdentifier(c.Name) + QLatin1Char(' ') + SqlType(c);
    const QString prefix = schema.isEmpty() ? QString() : QuoteIdentifier(schema) + QLatin1Char('.');
    QStringList sql;
    sql << QStringLiteral("CREATE TABLE %1%2 (%3)")
               .arg(prefix, QuoteIdentifier(Name), columns.join(QStringLiteral(", ")));
    for (const TIndexDef& index : Indexes) {
        QStringList keys;
        for (const TIndexColumn& k : index.Columns) {
            const TColumnDef* column = Column(k.Name);
            // An index column missing from Columns counts as non-text, so it never gets a
            // collation.
            const bool text = column && (column->Type == TFieldType::String ||
                                         column->Type == TFieldType::Memo);
            keys << QuoteIdentifier(k.Name) +
                        (k.CaseInsensitive && text ? QStringLiteral(" COLLATE NOCASE") : QString());
        }
        sql << QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
                   .arg(index.Unique ? QStringLiteral("UNIQUE ") : QString(), prefix,
                        QuoteIdentifier(index.Name), QuoteIdentifier(Name),
                        keys.join(QStringLiteral(", ")));
    }
    return sql;
}

// Built once, on the first call, as a function-local static; later calls return the same object.
const TTableDef& EventTableDef() {
    static const TTableDef def = MakeEventDef(TableName::Event);
    return def;
}

const TTableDef& CategoryTableDef() {
    static const TTableDef def = MakeCategoryDef(TableName::Group);
    return def;
}

// The staging definitions reuse the same builders with the staging names, so they match the main
// tables column for column. The name test ignores case, so "event2" finds the event staging
// definition.
const TTableDef* KnownTableDef(const QString& tableName) {
    static const TTableDef event2 = MakeEventDef(TableName::EventStaging);
    static const TTableDef category2 = MakeCategoryDef(TableName::GroupStaging);
    for (const TTableDef* d : {&EventTableDef(), &CategoryTableDef(), &event2, &category2})
        if (d->Name.compare(tableName, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

// Example: a"b becomes "a""b", with the whole name in quotes and the inner quote doubled.
QString QuoteIdentifier(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The tests run in this order and the first substring found wins. "BIGINT" and "INTEGER" give
// Integer, "VARCHAR(20)" gives String. "FLOATING POINT" contains INT and so gives Integer before
// FLOA is ever tested. A declaration matching none of the tests, such as "DATE", gives Variant.
TFieldType FieldTypeFromDecl(const QString& decl) {
    const QString d = decl.toUpper();
    if (d.isEmpty())
        return TFieldType::Variant;
    if (d.contains(QLatin1String("INT")))
        return TFieldType::Integer;
    if (d.contains(QLatin1String("CHAR")))
        return TFieldType::String;
    if (d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("CLOB")))
        return TFieldType::Memo;
    if (d.contains(QLatin1String("BLOB")))
        return TFieldType::Graphic;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
        d.contains(QLatin1String("DOUB")))
        return TFieldType::Float;
    if (d.contains(QLatin1String("BOOL")))
        return TFieldType::Boolean;
    return TFieldType::Variant;
}
