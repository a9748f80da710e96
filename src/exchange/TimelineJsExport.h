// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON file of TimelineJS, written from its published format: a title slide and the events
// as slides. Calendar timelines and Years and Months timelines (years and months only, years
// before 0 negative, as TimelineJS counts them).
// - "title": the timeline's title as headline, its introduction text as text.
// - "events": per event "start_date" and "end_date" (year, month, day and, when the time is not
//   midnight, hour, minute and second; a point event has no end_date), "text" with the name as
//   "headline" and the description as "text", "group" (the group's name), "media" with the
//   first link's address as "url" and its name as "caption", and "unique_id" ("event-ID").
//   Events without a start are left out.
// Headlines and texts are HTML there: "&", "<", ">" and double quotes are escaped and each line
// break of a description becomes "<br>" inside one paragraph.
// Dropped: notes, tags, links after the first, parents, group colours, pictures, formatting.
#pragma once

#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

TExportResult TimelineJsExport(const TExportSnapshot& snapshot);

// Plain text as HTML text: "&", "<", ">" and '"' escaped, line breaks (CR LF, LF, CR) as "<br>".
QString PlainTextAsHtml(const QString& text);
