/*
 * Finds a group by scanning every named Category row in rowid order and comparing each stored name
 * with the trimmed wanted name, ignoring letter case. FindOrCreateGroup uses that search first;
 * when it finds nothing, it inserts a row through the group table and then moves the table back to
 * the row it was on.
 */
#include "editing/GroupLookup.h"

#include "common/Errors.h"
#include "storage/MainDataMod.h"

std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name) {
    const QString wanted = name.trimmed();
    // Only the wanted name is trimmed: " Work " matches a stored "work", but a stored "work "
    // matches neither.
    TSqlStatement find = dm.ffDB.Prepare(QStringLiteral("SELECT ID, Name FROM Category WHERE Name IS NOT NULL ORDER BY rowid"));
    while (find.Step())
        if (find.ColumnValue(1).toString().compare(wanted, Qt::CaseInsensitive) == 0)
            return find.ColumnValue(0).toInt();
    return std::nullopt;
}

int FindOrCreateGroup(TdtmMain& dm, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        throw EVzError(QStringLiteral("A group needs a name."));
    if (const std::optional<int> id = FindGroupByName(dm, wanted))
        return *id;
    TTable& groups = dm.tblCategory;
    // Remembers the current ID only when the table is open and has a row, because Insert moves the
    // cursor onto the new row.
    const QVariant keep = groups.Active() && !groups.IsEmpty() ? groups.Value(QStringLiteral("ID")) : QVariant();
    const int id = dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(QStringLiteral("ID"), id);
        groups.SetValue(QStringLiteral("Name"), wanted);
        groups.Post();
    } catch (...) {
        // A failed set or post cancels the pending insert so the table is not left inserting; the
        // cursor is not moved back in that case.
        if (groups.Editing())
            groups.Cancel();
        throw;
    }
    if (keep.isValid())
        groups.Locate(QStringLiteral("ID"), keep);
    return id;
}
