// The timelines of other programs, read into a processed table whose columns are named after
// the import targets: "Name", "Description", "Start", "Finish", "Group" (times as date-time
// cells, exact to the second).
//
// - ".timeline" (the open-source Timeline desktop program, XML): events with start, end, text,
//   description and category; categories with name and colour ("R,G,B") become groups with
//   that colour. A point event keeps its end equal to its start, as the file has it.
// - ".json" (TimelineJS): events with start_date, end_date, text.headline, text.text and group.
// - ".ics" (iCalendar, through libical): VEVENT with SUMMARY, DTSTART, DTEND, DESCRIPTION and
//   the first CATEGORIES value. Times are taken as written (wall-clock); an all-day event ends on
//   its last day (DTEND is the day after), a one-day event has no end.
#pragma once

#include "exchange/ImportTable.h"

#include <QByteArray>
#include <QHash>

enum class TTimelineFormat { None, TimelineXml, TimelineJs, ICalendar };

inline constexpr qint64 kMaxTimelineFileBytes = qint64(256) << 20;

// By the file's extension (letter case ignored).
TTimelineFormat TimelineFormatOf(const QString& path);

struct TTimelineEvents {
    TImportTable Table;
    QHash<QString, QString> GroupColours; // group name → colour text
};

// Throws EImportError for a file that is not of its format or holds a date that cannot be read.
TTimelineEvents ReadTimelineFormat(TTimelineFormat format, const QByteArray& bytes);
