// SPDX-License-Identifier: GPL-3.0-or-later
// The timelines of other programs, read into a processed table whose columns are named after
// the import targets: "Name", "Description", "Start", "Finish", "Group", and two more the import
// takes through its options: "Links" (the event's links memo) and "Parent" (the data row number
// of the parent event). Times are date-time cells exact to the second, in the proleptic
// Gregorian calendar; a year before 1 is a year BC (QDate's numbering: -44 is 44 BC).
//
// - ".timeline" (the open-source Timeline desktop program, XML): events with start, end, text,
//   description, category, hyperlink and milestone flag; categories with name and colour
//   ("R,G,B") become groups with that colour; eras are read into the era list. The program marks
//   a container's name with "[N]" and its subevents' names with "(N)", and puts a blank before a
//   name that starts with "(" or "["; the markers are removed and a subevent gets its container
//   as parent. A milestone is a point event; another point event keeps its end equal to its
//   start, as the file has it. Its years count 0 as 1 BC (-43 is 44 BC).
// - ".json" (TimelineJS): the title slide gives the title and introduction text; events with
//   start_date, end_date, text.headline, text.text (HTML, made plain text), group and media.url
//   (a link); an event without headline is named after the first words of its text, else its
//   media caption, else "Untitled event"; eras are read into the era list. A negative year is a
//   year BC (-500 is 500 BC).
// - ".ics" (iCalendar, through libical): every VCALENDAR of the file; VEVENT with SUMMARY,
//   DTSTART, DTEND (or DURATION), DESCRIPTION, the first CATEGORIES value and URL (a link).
//   Recurring events (RRULE, less EXDATE and the occurrences given again by RECURRENCE-ID) give
//   one row per occurrence, at most kMaxRepeatsPerEvent, and at most kMaxRepeatsPerFile beyond
//   their first occurrences in the whole file; a rule ends where libical's iterator has passed
//   100,000 candidates, and the expansion of one file's rules stops after 10 s (the recurring
//   events after that come with their first occurrence). Times with a time zone or in UTC are
//   converted to the machine's local time; floating times are taken as written. An all-day
//   event ends on its last day (DTEND is the day after); a one-day event has no end. A logical
//   line (after unfolding) of more than kMaxCalendarLine bytes refuses the file. The parser's
//   messages become notes of the report, never output of the program.
//
// A row the reader cannot take (a year beyond what any timeline holds, an unresolved entity as
// the whole name) is skipped and counted in the notes.
#pragma once

#include "exchange/ImportTable.h"

#include <QByteArray>
#include <QHash>

#include <vector>

enum class TTimelineFormat { None, TimelineXml, TimelineJs, ICalendar };

inline constexpr qint64 kMaxTimelineFileBytes = qint64(256) << 20;
inline constexpr qsizetype kMaxCalendarLine = qsizetype(1) << 20;

// The columns after the five target columns.
inline constexpr int kTimelineLinksColumn = 5;
inline constexpr int kTimelineParentColumn = 6;

// By the file's extension (letter case ignored).
TTimelineFormat TimelineFormatOf(const QString& path);

// A period of a timeline file with its own name and colour.
struct TImportEra {
    QString Name;
    QDateTime Start;
    QDateTime End;
    QString Colour; // colour text, empty when the file gives none
};

struct TTimelineEvents {
    TImportTable Table;
    QHash<QString, QString> GroupColours; // group name → colour text
    std::vector<TImportEra> Eras;
    QString Title;        // empty when the file has none
    QString Introduction; // plain text; empty when the file has none
    TSourceNotes Notes;
};

// Throws EImportError for a file that is not of its format.
TTimelineEvents ReadTimelineFormat(TTimelineFormat format, const QByteArray& bytes);
