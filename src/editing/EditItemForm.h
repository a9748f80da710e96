// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the event editor, shared by the "Edit Event" dialog and the command-line tool:
// the times as typed in either entry kind, the fields a save writes, the search-tag text, and the
// choice of a parent event that can never make a loop.
#pragma once

#include "time/TimeTypes.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class TDataSet;
class TDatabase;

// How the editor takes times: two date pickers (Calendar Dates) or major/minor number boxes.
enum class TEntryKind { Date, Number };

TEntryKind EntryKindFor(TUnitSystem unit);

// The times as the editor holds them when OK is pressed.
struct TEditorTimes {
    TEntryKind Kind = TEntryKind::Number;
    // Number entry: the four box texts.
    QString StartMajor, StartMinor, EndMajor, EndMinor;
    // Date entry: each picker's date (0 when empty) and its text.
    TTimeValue StartDate = 0, EndDate = 0;
    QString StartDateText, EndDateText;
};

// The check before anything is stored: the validator's warning when the entry is refused,
// nothing when it is accepted.
std::optional<QString> ValidateEditorTimes(const TEditorTimes& times, const QString& name);
// Writes Start and End of the row being edited. Date entry: an empty picker is 0; a lone end
// date becomes the start and an end before the start is exchanged with it. Throws EVzError from
// StoreStartEnd (the end before the start in number entry).
void StoreEditorTimes(const TEditorTimes& times, TUnitSystem unit, TDataSet& row);

// Trimmed, split at commas, every tag trimmed and rid of ' " @ %; the non-empty tags each
// followed by ", ". " a, ,b@" gives "a, b, ".
QString NormaliseSearchTags(const QString& text);

// What a save writes into an event row. Unset members are left as they are.
struct TEventChanges {
    std::optional<QString> Name;
    std::optional<QString> Description;
    std::optional<QString> Notes;
    std::optional<QString> Tags;       // "str1", normalised when written
    std::optional<QString> ImportedID; // "str2"
    std::optional<bool> TextStyle;
    // 0 clears the field (no group, no parent).
    std::optional<int> GroupID;
    std::optional<int> ParentID;
    std::optional<QString> Links;
    // Picture pages 1..3: a file whose bytes are loaded unchanged; an empty text clears.
    std::optional<QString> Pictures[3];
    // The report fields: "Include this event in report" (boo1), "Test Complete" (boo2) and
    // "Mileage1"/"Mileage2" (dbl1, dbl2; an invalid QVariant clears).
    std::optional<bool> IncludeInReport;
    std::optional<bool> TestComplete;
    std::optional<QVariant> Mileage[2];
};

// The text a mileage box shows for a stored value: the locale's shortest text that reads back as
// the same number; empty for no value.
QString MileageText(const QVariant& stored);
// The value a mileage box's text stores: none for a blank text, otherwise a finite number in the
// locale's notation or with "." as the decimal point. Throws EVzError
// "'%s' is not a valid floating point value" for anything else.
QVariant MileageValue(const QString& text);

// Writes `changes` into the row being edited or inserted, then the save's fixed steps: "Test
// Complete" set means "Include this event in report" set; the search tags normalised. A parent
// that is the event itself or one of its descendants throws EVzError ParentLoopText(); a picture
// file that cannot be read throws EVzError.
void ApplyEventChanges(TDataSet& row, const TEventChanges& changes);

// Loads a picture file's bytes unchanged into `field` of the row being edited. A file that cannot
// be read, or one larger than PictureFileLimit, throws EVzError and changes nothing.
inline constexpr qint64 PictureFileLimit = 64LL * 1024 * 1024;
void LoadPictureField(TDataSet& row, const QString& field, const QString& path);
// The bytes of a picture file, with the checks of LoadPictureField.
QByteArray ReadPictureFile(const QString& path);
// Where choosing an event's picture starts: the folder of the last picture chosen, else the
// user's pictures folder, else the documents folder, else the home folder.
QString EventPictureFolder();
// Remembers the folder of `path` for the next choice (nothing when it cannot be stored).
void RememberEventPictureFolder(const QString& path);

// True when `parentID` is `eventID` or one of its descendants (following ParentID upwards from
// `parentID`; a loop already stored ends the walk).
bool IsSelfOrDescendant(TDatabase& db, int eventID, int parentID);
QString ParentLoopText();

// The event and every event below it (children, their children ...), read in one pass over
// the parent links; empty for eventID 0 (a new event has none).
QSet<int> SelfAndDescendants(TDatabase& db, int eventID);

// One page of the "Has parent" list: events by name (the name index's order), leaving out
// `excluded`. `offset` and RowsRead count rows of the table, excluded ones included.
struct TEventChoice {
    int ID = 0;
    QString Name;
};
struct TEventPage {
    std::vector<TEventChoice> Choices;
    int RowsRead = 0;
};
TEventPage ParentChoices(TDatabase& db, const QSet<int>& excluded, int offset, int count);
