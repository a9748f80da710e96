// SPDX-License-Identifier: GPL-3.0-or-later
// CSV for spreadsheets (RFC 4180): UTF-8 with a byte order mark (so that spreadsheet programs
// take it as UTF-8), records ended by CR LF, the header
//   Name, Start, End, Group, Description, Tags, Links, ID, Parent ID
// and one record per event in ID order. A field holding a comma, a double quote, CR or LF is
// enclosed in double quotes, each double quote inside doubled.
// - Start and End: calendar timelines ISO 8601, "2024-03-01" or "2024-03-01T14:30:05"; other
//   unit systems the stored number, in the shortest form that reads back to the same value.
//   An event without a start or end leaves the field empty.
// - Group: the group's name. Tags: the search tags, "a, b". Links: one line per link,
//   "name::address", the lines separated by LF. Parent ID: the parent's ID, empty for none.
// Dropped: notes, pictures, formatting, the extra fields, group colours.
#pragma once

#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

TExportResult CsvExport(const TExportSnapshot& snapshot);

// One field as RFC 4180 writes it (quoted only when needed).
QString CsvField(const QString& text);
