// The groups of a timeline (rows of the table "Category") and the changes made to them outside
// the groups dialog: the command-line tool's group commands, and the look-up by name that the
// spreadsheet import and the event commands use to give an event a group.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TdtmMain;

// One group row.
struct TGroupRecord {
    int ID = 0;
    QString Name;     // empty for a group without a name
    QString Colour;   // colour text; empty: the timeline's default bar colour
    QString Format;   // format lines (TGroupFormat)
    QByteArray Icon;  // picture file bytes; empty for none
};

// What an add or edit sets; fields left empty stay as they are.
struct TGroupChange {
    std::optional<QString> Name;
    std::optional<QString> Colour;      // a colour text; empty clears it
    std::optional<QString> Font;        // a group font text; empty removes the "Font" line
    std::optional<int> BarWidth;        // 0, 1 or 2
    std::optional<QByteArray> Icon;     // empty clears it
};

// Every group in name order (letter case ignored), the order of the groups dialog's list.
// Icons are read only when asked for.
std::vector<TGroupRecord> ReadGroups(TdtmMain& dm, bool withIcons = false);
// The group with `id`; nothing when there is none.
std::optional<TGroupRecord> ReadGroup(TdtmMain& dm, int id, bool withIcon = false);

// True while the timeline may not be changed: its event table is locked by a password.
bool GroupsReadOnly(const TdtmMain& dm);
QString ProtectedTimelineText();

// The ID of the first group, in name order, whose name equals `name` (both trimmed, letter
// case ignored); nothing when there is none or `name` is blank.
std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name);

// The group named `name` as FindGroupByName finds it; when there is none, a new group is
// appended as the import makes one: ID the largest ID plus 1, the trimmed name and nothing
// else. Nothing for a blank name. The group table's current row is kept. The caller's undo
// scope covers the new row. Throws EVzError when the group cannot be made (a protected
// timeline, a database failure).
std::optional<int> FindOrCreateGroup(TdtmMain& dm, const QString& name);

// The groups dialog's changes as single steps ("Add Group", "Edit Group", "Delete Group"),
// each marking the timeline modified. Throws EVzError for a protected timeline, a blank name,
// an unreadable colour or font text, a bar width outside 0 to 2 or an unknown ID.
int AddGroup(TdtmMain& dm, const QString& name, const TGroupChange& change = {});
void EditGroup(TdtmMain& dm, int id, const TGroupChange& change);
// Events of the deleted group keep their CategoryID and from then on have no group.
void DeleteGroup(TdtmMain& dm, int id);

// A colour as the user may type it: "#RRGGBB" gives the colour text the colour dialog stores
// for that colour ("clRed", "$00030201"); a colour name or an integer ("$FF", "255") gives its
// colour text; an empty text stays empty. Throws EVzError "'%s' is not a valid integer value".
QString ColourOptionText(const QString& text);

// The bytes of a picture file for a group's icon, unchanged. Throws EVzError when the file
// cannot be read, is larger than MaxIconFileBytes or is not a picture.
QByteArray ReadIconFile(const QString& path);
constexpr qint64 MaxIconFileBytes = 8 * 1024 * 1024;
