// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/GroupLookup.h"

#include "storage/Database.h"
#include "storage/TableFields.h"
#include "storage/GroupLookup.h"

#include <exception>

TGroupLookup LookupOrCreateGroup(TDatabase& db, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    try {
        TSqlStatement find = db.Prepare(QStringLiteral(
            "SELECT ID, Name FROM Category WHERE Name IS NOT NULL ORDER BY Name COLLATE NOCASE, rowid"));
        // Names are compared here rather than in SQL because COLLATE NOCASE folds only ASCII
        // letters. The ORDER BY makes the first match the earliest in name order, with ties going
        // to the lower rowid.
        while (find.Step())
            if (find.ColumnText(1).compare(wanted, Qt::CaseInsensitive) == 0)
                return {int(find.ColumnInt64(0)), false};
        find.Finalize();
        TSqlStatement max = db.Prepare(QStringLiteral("SELECT MAX(ID) FROM Category"));
        // MAX over an empty table is NULL, which gives ID 1. Otherwise a largest ID of 7 gives 8.
        const int id = max.Step() && !max.ColumnIsNull(0) ? int(max.ColumnInt64(0)) + 1 : 1;
        max.Finalize();
        // An over-long name gives no group. The check comes after both statements are finalised
        // and before anything is written.
        if (wanted.size() > 255)
            return {};
        db.NotifyWrite(TableName::Group, nullptr, true);
        db.Execute(QStringLiteral("INSERT INTO Category (ID, Name, Colour) VALUES (?1, ?2, ?3)"),
                   {id, wanted, NewGroupColour(db)});
        return {id, true};
    } catch (const std::exception&) {
        return {};
    }
}
