// SPDX-License-Identifier: GPL-3.0-or-later
// The import engine: writes the data rows of a processed table into the event table of an open
// timeline, one event per row, with the column choices of the ten import targets.
//
// Rules per row: a "Unique ID:" cell that is not null gives a match key (its text trimmed); the
// first event in table order whose str2 equals it exactly is updated (it keeps its ID, so
// references to it stay), otherwise a new event with the next ID is inserted. Name, Description
// and Notes become the empty text without a chosen column and keep their value for a null cell.
// Start is 0 without a column; Start and Finish cells are converted (TTimeCellReader), a number of
// more than 10 digits stops the import, and a whole number moves 0.0002 away from zero. An empty
// or unreadable Finish gives no end. A date becomes a value of the timeline's unit system (see
// DateInUnits); a row with a date the unit system cannot hold is skipped and counted. A text
// longer than its field is cut at the field's length and counted. The search tags are the chosen "Metatags:" cells, each followed
// by ", ". A group cell names a group, found without regard to letter case or created; an empty
// one gives no group.
//
// Rows are written in transactions of many rows; a row that fails ends the import with the rows
// before it kept. The whole import is one undo step "Import (N events)".
#pragma once

#include "exchange/ImportTable.h"
#include "time/TimeTypes.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <functional>
#include <optional>

class TdtmMain;

enum class TImportTarget { Name, Description, Start, End, Notes, Tags1, Tags2, Tags3, UniqueID, Group };
inline constexpr int kImportTargetCount = 10;

// The target's name on the command line and in header matching ("Name", "Finish", "UniqueID").
QString ImportTargetName(TImportTarget target);
// The wizard's label ("Name:", "Finish:", "Metatags:", "Unique ID:").
QString ImportTargetLabel(TImportTarget target);
std::optional<TImportTarget> ImportTargetFromName(const QString& name);

// The chosen header text per target; an empty text chooses no column.
using TColumnChoices = std::array<QString, kImportTargetCount>;
// The column index per target; -1 for none.
using TColumnMap = std::array<int, kImportTargetCount>;

// The header texts sorted, the empty entry first for text files: the entries of a combo box.
QStringList ColumnChoiceEntries(const TImportTable& table, bool withEmptyEntry);
// Each choice compared with every header cell; when several are equal the last one counts.
TColumnMap ResolveColumns(const TImportTable& table, const TColumnChoices& choices);
TColumnMap ResolveColumns(const QStringList& header, const TColumnChoices& choices);
// A header that equals a target's name, ignoring letter case, feeds that target; so do "Start
// Value" and "End Value" (the headers of the program's own spreadsheet export) and "End".
TColumnChoices ChoicesByHeaderName(const TImportTable& table);
TColumnChoices ChoicesByHeaderName(const QStringList& header);
// The choices by header name with the given targets overridden (an empty text clears one).
TColumnChoices ChoicesWithOverrides(const QStringList& header, const std::vector<std::pair<TImportTarget, QString>>& overrides);

// The value of a date in a unit system: the day number in Calendar Dates (years 1 to 9999), the
// year with the month as twelfths in Years and Months and with the week as 52nds in Years and
// Weeks (years before 1 are negative: 44 BC is -44, as the timeline shows it). Nothing for the
// other unit systems or outside their range.
std::optional<double> DateInUnits(const QDateTime& dateTime, TUnitSystem units);
// A date for messages: "1975-03-15", "44 BC-03-15", with the time when it is not midnight.
QString DateMessageText(const QDateTime& dateTime);

// The value of a Start or Finish cell. A number or date cell gives its value (a date its day
// number counted from 30 December 1899, the time as the fraction). A text is read as a number,
// then as a short date (with or without a time), in these locales in turn: the user's locale,
// English (United Kingdom), the C locale; then as an ISO 8601 date. Nothing for an empty or
// unreadable cell.
class TTimeCellReader {
public:
    TTimeCellReader();
    // The value as a calendar day number.
    std::optional<double> Read(const QVariant& cell) const;
    // A number cell or text as the number; a date cell or text as the date.
    struct TCellTime {
        double Number = 0;
        std::optional<QDateTime> Date;
    };
    std::optional<TCellTime> ReadTime(const QVariant& cell) const;

private:
    // A date format with what a text must look like to be worth trying (QLocale's reading is
    // slow): the literal characters between numeric fields, or letters for month names.
    struct TDateFormat {
        QString Format;
        QString Literals;
        bool Textual = false;
    };
    struct TLocaleFormats {
        QLocale Locale;
        std::vector<TDateFormat> DateFormats;
    };
    static TDateFormat Shape(const QString& format);
    std::vector<TLocaleFormats> m_locales;
    std::vector<TDateFormat> m_iso;
};

// Why an import stopped before the end: a number of more than 10 digits, a row that could not be
// written, a source that could not be read further.
enum class TImportStop { None, NumberTooBig, WriteFailed, ReadFailed };

struct TImportReport {
    int Added = 0;
    int Updated = 0;
    int GroupsCreated = 0;
    int TextsShortened = 0;
    // Rows skipped by the import (a date the unit system cannot hold) and by the reader.
    TSourceNotes Notes;
    TImportStop Stop = TImportStop::None;
    qsizetype StopRow = 0; // the table row (1 = first data row) where the import stopped
    QString StopMessage;

    bool Stopped() const { return Stop != TImportStop::None; }
    // "N events added, M updated, K groups created"
    QString Summary() const;
    // One line for each thing left out or changed on the way: "N texts were shortened to fit
    // their fields.", "N rows skipped: ...", "N eras skipped ...", the file's parser messages.
    QStringList Details() const;
};

struct TImportOptions {
    // Whole Start and Finish values move 0.0002 away from zero (spreadsheets' year numbers).
    bool NudgeWholeNumbers = true;
    // Colours (colour text) of groups the source defines, by name; used for groups it creates.
    QHash<QString, QString> GroupColours;
    // The timeline's unit system: dates are converted into it.
    TUnitSystem Units = usCalendarDates;
    // Columns beyond the ten targets, used by the readers of other programs' timelines: the
    // event's "Links" memo, and the data row number (1 = first) of the event's parent.
    int LinksColumn = -1;
    int ParentColumn = -1;
    // What the reader met; copied into the report.
    TSourceNotes Notes;
    // Called every few hundred rows and at the end with the rows done and the total; the
    // default moves the progress window's meter and lets pending events run.
    std::function<void(qsizetype done, qsizetype total)> OnProgress;
};

// "Number too big (%s). Make sure no numbers are more than %d digits long.\r\nAlter the source
// file and try again." with the written value and 10; its caption is "Oops!".
QString NumberTooBigText(const QString& written);
inline constexpr int kMaxImportDigits = 10;

// Writes the rows. Nothing is written without a header of at least one cell and a data row.
// Throws when the event table cannot be opened or is read-only; a failing row ends the import
// (reported, not thrown).
TImportReport RunImport(TdtmMain& dm, const TImportTable& table, const TColumnMap& columns,
                        const TImportOptions& options = {});
// The same, reading the rows as they come (a source too big to hold in memory).
TImportReport RunImport(TdtmMain& dm, TImportRows& rows, const TColumnMap& columns, const TImportOptions& options = {});
