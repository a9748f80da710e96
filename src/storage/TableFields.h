// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the tables the program stores and of their fields, as the table definitions
// (TableDef.cpp) create them and every reader and writer finds them. The generic fields of the
// event table are named here by what they hold.
#pragma once

#include <QString>

namespace TableName {
inline const QString Event = QStringLiteral("Event");
inline const QString Group = QStringLiteral("Category");
// The tables of another timeline while its events are imported.
inline const QString EventStaging = QStringLiteral("Event2");
inline const QString GroupStaging = QStringLiteral("Category2");
} // namespace TableName

// The event table "Event".
namespace EventField {
inline const QString ID = QStringLiteral("ID");
inline const QString Name = QStringLiteral("Name");
inline const QString Description = QStringLiteral("Description");
inline const QString Notes = QStringLiteral("Notes");
inline const QString GroupID = QStringLiteral("CategoryID");
inline const QString Map = QStringLiteral("Map");           // the third picture
inline const QString Start = QStringLiteral("Start");
inline const QString End = QStringLiteral("End");
inline const QString Backdrop = QStringLiteral("Backdrop"); // the first picture
inline const QString MiniMap = QStringLiteral("MiniMap");   // the second picture
inline const QString X = QStringLiteral("X");               // place across the axis
inline const QString Formatting = QStringLiteral("Formatting");
inline const QString TextStyle = QStringLiteral("TextStyle");
inline const QString ParentID = QStringLiteral("ParentID");
inline const QString GlobalID = QStringLiteral("GlobalID");
inline const QString Links = QStringLiteral("Links");
inline const QString Mileage1 = QStringLiteral("dbl1");
inline const QString Mileage2 = QStringLiteral("dbl2");
inline const QString Dbl3 = QStringLiteral("dbl3");
inline const QString Dbl4 = QStringLiteral("dbl4");
inline const QString InReport = QStringLiteral("boo1");     // "Include this event in report"
inline const QString TestComplete = QStringLiteral("boo2");
inline const QString Boo3 = QStringLiteral("boo3");
inline const QString Boo4 = QStringLiteral("boo4");
inline const QString Tags = QStringLiteral("str1");         // search tags, normalised
inline const QString ImportedID = QStringLiteral("str2");   // the event's ID in its import source
inline const QString Str3 = QStringLiteral("str3");
inline const QString Str4 = QStringLiteral("str4");
inline const QString Mem1 = QStringLiteral("mem1");
inline const QString Mem2 = QStringLiteral("mem2");
inline const QString Int1 = QStringLiteral("int1");
inline const QString Int2 = QStringLiteral("int2");
} // namespace EventField

// The group table "Category".
namespace GroupField {
inline const QString ID = QStringLiteral("ID");
inline const QString Name = QStringLiteral("Name");
inline const QString Icon = QStringLiteral("Icon");
inline const QString Colour = QStringLiteral("Colour");
inline const QString Format = QStringLiteral("Format");
} // namespace GroupField

// Fields the event table and the event query add to an event's row: the readable date text,
// the looked-up group name, and in the query the group's ID and name under these names (its
// "Icon", "Colour" and "Format" keep the names of GroupField).
namespace RowField {
inline const QString Date = QStringLiteral("Date");
inline const QString Category = QStringLiteral("Category");
inline const QString Group = QStringLiteral("Group");
inline const QString GroupID = QStringLiteral("Category.ID");
inline const QString GroupName = QStringLiteral("Category.Name");
} // namespace RowField
