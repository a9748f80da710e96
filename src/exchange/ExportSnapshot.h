// SPDX-License-Identifier: GPL-3.0-or-later
// What the exports for other programs write, read once from the open timeline: the timeline's
// unit system, title and default bar colour, its groups and its events (in ID order). The
// writers of every format work from this record only.
#pragma once

#include "common/Colour.h"
#include "storage/TLinksList.h"
#include "time/TimeTypes.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TDatabase;

// The timeline as a whole.
struct TExportTimeline {
    TUnitSystem Units = usCalendarDates;
    QString Title;        // the title a reader shows first (never empty for a named file)
    QString Introduction; // the introduction text, when the timeline shows one
    QString Identity;     // stable across exports of the same timeline (calendar UIDs)
    TColor DefaultBarColour = clAqua;    // the bar colour of events without a group colour
    TColor DefaultLabelColour = clBlack; // the label colour of events without a group font
};

struct TExportedGroup {
    int ID = 0;
    QString Name;
    TColor Colour = 0;     // the group's colour, else the timeline's default bar colour
    TColor FontColour = 0; // the colour of its events' labels, else the timeline's default
};

struct TExportedEvent {
    int ID = 0;
    QString Name;
    QString Description;
    std::optional<TTimeValue> Start;
    std::optional<TTimeValue> End;
    std::optional<int> GroupID;  // only when the group exists
    std::optional<int> ParentID; // as stored, whether or not the parent is exported
    QString Tags;                // the search tags as stored ("a, b, ")
    std::vector<TLink> Links;
};

struct TExportSnapshot {
    TExportTimeline Timeline;
    std::vector<TExportedGroup> Groups; // in ID order
    std::vector<TExportedEvent> Events; // in ID order

    // The group of an event; nullptr for none.
    const TExportedGroup* GroupOf(const TExportedEvent& event) const;
    // The event with `id` among the exported ones; nullptr for none.
    const TExportedEvent* EventByID(int id) const;

    // Builds the lookups of GroupOf and EventByID; call after filling the lists.
    void Index();

private:
    QHash<int, qsizetype> m_groupIndex;
    QHash<int, qsizetype> m_eventIndex;
};

// Reads the groups and the events of the attached tables "Event" and "Category". With
// `eventIDs`, only those events are read (the events a view shows). `onProgress` is called every
// few hundred events with the number read and the total. Throws EDatabaseError.
TExportSnapshot
ReadExportSnapshot(const TDatabase& db, const TExportTimeline& timeline,
                   const std::optional<std::vector<int>>& eventIDs = std::nullopt,
                   const std::function<void(qsizetype, qsizetype)>& onProgress = {});

// The search tags one by one ("a, b, " gives "a" and "b"), blanks around each removed.
QStringList TagList(const QString& tags);
