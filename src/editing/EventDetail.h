// SPDX-License-Identifier: GPL-3.0-or-later
// The event detail page as data: the row of an event read for the page, its title by layout,
// its text form (the command-line "show"), and the step to the previous or next event of the
// displayed result set.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class TDataSet;

// The standard layout cuts the name to 60 characters (57 and "..." when longer); the text
// layout keeps it whole. A non-empty date text adds " (date)"; every CR LF becomes a blank.
QString DetailTitle(const QString& name, const QString& dateText, bool textLayout);

struct TEventDetail {
    int ID = 0;
    bool TextLayout = false; // "TextStyle"
    QString Title;
    QString Description;
    QString Links;
    QByteArray Pictures[3]; // Backdrop, MiniMap, Map
};

// Locates the event `id` in `events` (the event table) and reads it for the page; nullopt when
// there is no such event.
std::optional<TEventDetail> ReadEventDetail(TDataSet& events, int id);

// The page as text: the title, "Links:" with one line NAME<TAB>ADDRESS per link, "Description:"
// and the description.
QString EventDetailText(const TEventDetail& detail);

// The ID of the row before (step −1) or after (step +1) the row with `id` in the displayed
// result set; nullopt at either end or when `id` is not in it. The set's current row moves.
std::optional<int> StepResultSet(TDataSet& results, int id, int step);
