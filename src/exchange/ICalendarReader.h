// SPDX-License-Identifier: GPL-3.0-or-later
// The events of an iCalendar file (RFC 5545) through libical, one call per event occurrence.
// See TimelineFormats.h for what is read; the lines are unfolded here, in one pass, and handed
// to libical's parser one logical line at a time.
#pragma once

#include "exchange/ImportTable.h"

#include <QByteArray>
#include <QDateTime>

#include <functional>

struct TCalendarEvent {
    QString Summary;
    QString Description; // null when the event has none
    QString Category;    // the first CATEGORIES value; null when none
    QString Url;
    QDateTime Start;     // wall clock of this machine (or as written for floating times), as UTC
    QDateTime End;       // invalid: no end
};

// Throws EImportError for a file that is no iCalendar file or has a line over kMaxCalendarLine.
void ReadICalendar(const QByteArray& bytes, const std::function<void(const TCalendarEvent&)>& add, TSourceNotes& notes);
