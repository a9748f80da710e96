// SPDX-License-Identifier: GPL-3.0-or-later
// The ".timeline" file of the open-source Timeline program (XML, UTF-8), written from that
// format's published layout; calendar timelines only (its "gregoriantime").
// - Groups become categories with their colour ("R,G,B"; the lighter progress and done colours
//   derived from it) and the label colour as font colour; groups without a name are left out.
// - Events are written with start and end ("YYYY-MM-DD HH:MM:SS"; a point event ends where it
//   starts; an end before the start is put first), text, category, description and hyperlink
//   (the first link's address; the format holds one). Events without a start date are left out.
// - An event with children and no parent of its own becomes a container, "[ID]Name", directly
//   followed by its children as subevents, "(ID)Name". The format holds one level: children of
//   subevents are written as plain events. A plain event whose name begins with "(" or "[" gets a
//   leading blank, as the format asks, so that it is not read as a container or a subevent.
// Dropped: notes, tags, link names and further links, pictures, formatting, event IDs and the
// extra fields.
#pragma once

#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

TExportResult TimelineXmlExport(const TExportSnapshot& snapshot);

// Text as XML character data: "&", "<" and ">" escaped, CR kept as "&#13;" (a reader would turn
// CR LF into LF), and characters XML cannot hold (other control characters, lone surrogates,
// U+FFFE, U+FFFF) left out.
QString XmlText(const QString& text);
