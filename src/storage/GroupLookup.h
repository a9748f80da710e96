// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of a timeline (rows of the table "Category") as records, and the look-up of a group
// by name that gives an event a group from a typed name: the spreadsheet import, the event
// commands of the command-line tool and the groups' own changes share it.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TDatabase;
class TdtmMain;

// One group row.
struct TGroupRecord {
    int ID = 0;
    QString Name;     // empty for a group without a name
    QString Colour;   // colour text; empty: the timeline's default bar colour
    QString Format;   // format lines ("Font", "BarWidth")
    QByteArray Icon;  // picture file bytes; empty for none
};

// Every group in name order (letter case ignored), the order of the index "XName". Icons are
// read only when asked for.
std::vector<TGroupRecord> ReadGroups(TdtmMain& dm, bool withIcons = false);
// The group with `id`; nothing when there is none.
std::optional<TGroupRecord> ReadGroup(TdtmMain& dm, int id, bool withIcon = false);

// True while the timeline may not be changed: its event table is locked by a password.
bool GroupsReadOnly(const TdtmMain& dm);
QString ProtectedTimelineText();

// The ID of the first group, in name order, whose name equals the trimmed `name` ignoring
// letter case; nothing when there is none or `name` is blank.
std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name);

// The colour text of a group made from a name (by an import, a merge or a typed group name):
// the first colour of a palette of distinct colours that no group of `db` has yet, and once
// every one is taken, the palette's colours in turn. Never the default bar colour.
QString NewGroupColour(TDatabase& db);

// The group named `name` as FindGroupByName finds it; when there is none, a new group is
// appended as the import makes one: ID the largest ID plus 1, the trimmed name and the colour
// NewGroupColour gives, and the timeline is marked modified. Nothing for a blank name. The group table's
// current row is kept. The caller's undo scope covers the new row. Throws EVzError when the
// group cannot be made (a protected timeline, a database failure).
std::optional<int> FindOrCreateGroup(TdtmMain& dm, const QString& name);
