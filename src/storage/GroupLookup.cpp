// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/GroupLookup.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TKeepGroupRow.h"
#include "storage/TableFields.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {
// Reads the current row of `groups`. When `withIcon` is false, Icon stays empty and the blob field
// is not read.
TGroupRecord ReadRow(TDataSet& groups, bool withIcon) {
    TGroupRecord r;
    r.ID = groups.AsInteger(GroupField::ID);
    r.Name = groups.AsString(GroupField::Name);
    r.Colour = groups.AsString(GroupField::Colour);
    r.Format = groups.AsString(GroupField::Format);
    if (withIcon)
        r.Icon = groups.AsBytes(GroupField::Icon);
    return r;
}

// Colours that stand apart from each other and from the default bar colour (aqua), as
// 0x00BBGGRR.
constexpr TColor kPalette[] = {0x004B19E6, 0x004BB43C, 0x00C88200, 0x003082F5, 0x00B41E91, 0x0019E1FF,
                               0x00E632F0, 0x00008080, 0x00808000, 0x00286EAA, 0x00000080, 0x00D4BEFA};

// Without an open database holding the group table, the readers below return nothing instead of
// failing.
bool HasGroupTable(TdtmMain& dm) {
    return dm.IsDatabaseOpen() && dm.ffDB.HasTable(TableName::Group);
}
} // namespace

std::vector<TGroupRecord> ReadGroups(TdtmMain& dm, bool withIcons) {
    std::vector<TGroupRecord> groups;
    if (!HasGroupTable(dm))
        return groups;
    // A table object of its own, ordered by the index "XName", walks the rows without moving
    // dm.tblCategory.
    TTable byName(dm.ffDB, QStringLiteral("tblGroupsByName"), TableName::Group);
    byName.SetIndexName(QStringLiteral("XName"));
    byName.Open();
    for (byName.First(); !byName.Eof(); byName.Next())
        groups.push_back(ReadRow(byName, withIcons));
    return groups;
}

std::optional<TGroupRecord> ReadGroup(TdtmMain& dm, int id, bool withIcon) {
    if (!HasGroupTable(dm))
        return std::nullopt;
    TTable groups(dm.ffDB, QStringLiteral("tblGroupByID"), TableName::Group);
    // `id` is an int, so the filter text holds only digits.
    groups.SetFilter(QStringLiteral("ID = %1").arg(id));
    groups.Open();
    groups.First();
    if (groups.Eof())
        return std::nullopt;
    return ReadRow(groups, withIcon);
}

// A password lock on either the event table or the group table makes the groups read-only.
bool GroupsReadOnly(const TdtmMain& dm) {
    return dm.tblEvent.ReadOnly() || dm.tblCategory.ReadOnly();
}

QString ProtectedTimelineText() {
    return QCoreApplication::translate("GroupLookup", "This timeline is protected, so changes cannot be made. See File | Properties.");
}

// Every group is read (without icons) and scanned in name order. When two names differ only in
// case, the first in that order wins.
std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const TGroupRecord& g : ReadGroups(dm))
        if (g.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return g.ID;
    return std::nullopt;
}

// `groups` counts every row, including those with a NULL or unreadable colour. Once the palette is
// used up, that count picks the colour: with all 12 colours taken and 14 rows, 14 % 12 = 2 gives
// the third palette colour.
QString NewGroupColour(TDatabase& db) {
    std::vector<TColor> used;
    qint64 groups = 0;
    TSqlStatement read = db.Prepare(QStringLiteral("SELECT Colour FROM Category"));
    while (read.Step()) {
        ++groups;
        // A NULL colour means the default bar colour and takes no palette colour.
        if (read.ColumnIsNull(0))
            continue;
        try {
            used.push_back(TextToColor(read.ColumnText(0)));
        } catch (const EVzError&) {
            // A colour that cannot be read takes no colour of the palette.
        }
    }
    for (const TColor colour : kPalette)
        if (std::find(used.begin(), used.end(), colour) == used.end())
            return ColorToText(colour);
    return ColorToText(kPalette[size_t(groups) % std::size(kPalette)]);
}

std::optional<int> FindOrCreateGroup(TdtmMain& dm, const QString& name) {
    // The look-up comes first, so an existing group is returned even on a protected timeline.
    if (const std::optional<int> id = FindGroupByName(dm, name))
        return id;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
    TTable& groups = dm.tblCategory;
    // Insert is only called after CheckBrowseMode on the shared table.
    groups.CheckBrowseMode();
    // Declared before Insert, so the current row is restored on success and when an exception
    // leaves this function.
    TKeepGroupRow keep(groups);
    const int id = dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(GroupField::ID, id);
        groups.SetValue(GroupField::Name, trimmed);
        groups.SetValue(GroupField::Colour, NewGroupColour(dm.ffDB));
        groups.Post();
    } catch (...) {
        if (groups.Editing())
            groups.Cancel();
        throw;
    }
    dm.SetModified(true);
    return id;
}
