// SPDX-License-Identifier: GPL-3.0-or-later
// An iCalendar file (RFC 5545) for calendar programs: one VEVENT per event; calendar timelines
// only. Times are written as they are stored, as local ("floating") times without a time zone.
// - An event whose start and end fall on midnight is an all-day event: DTSTART;VALUE=DATE and,
//   when it ends on a later day, DTEND;VALUE=DATE the day after its last day. Others get
//   DTSTART and, when they end later, DTEND as date-times. An end before the start is put first.
// - SUMMARY the name, DESCRIPTION the description, CATEGORIES the group's name, URL the first
//   link's address; UID "vezizivu-" + the timeline's identity + "-" + the event's ID, so that a
//   calendar that imports the file again updates the events it has; DTSTAMP the time of export.
// - Events without a start date are left out.
// Texts are escaped as the format asks ("\\", "\;", "\,", "\n") and lines longer than 75 bytes
// are folded without cutting a character in two; lines end with CR LF.
// Dropped: notes, tags, links after the first, parents, group colours, pictures, formatting.
#pragma once

#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

#include <QDateTime>

// `stamp` is the DTSTAMP of every event (a UTC time).
TExportResult ICalendarExport(const TExportSnapshot& snapshot, const QDateTime& stamp);

// A TEXT value with "\", ";", "," and line breaks escaped.
QString ICalText(const QString& text);
// One content line (without its line end) folded into lines of at most 75 bytes, each ended by
// CR LF.
QByteArray FoldICalLine(const QByteArray& line);
