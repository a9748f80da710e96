// SPDX-License-Identifier: GPL-3.0-or-later
// The changes the groups dialog makes to a timeline's groups, as single steps for the
// command-line tool, and the texts and files the user gives for them.
#pragma once

#include "storage/GroupLookup.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TdtmMain;

// What an add or edit sets; fields left empty stay as they are.
struct TGroupChange {
    std::optional<QString> Name;
    std::optional<QString> Colour;      // a colour text; empty clears it
    std::optional<QString> Font;        // a group font text; empty removes the "Font" line
    std::optional<int> BarWidth;        // 0, 1 or 2
    std::optional<QByteArray> Icon;     // empty clears it
};

// The groups dialog's changes as single steps ("Add Group", "Edit Group", "Delete Group"),
// each marking the timeline modified. Throws EVzError for a protected timeline, a blank name,
// an unreadable colour or font text, a bar width outside 0 to 2 or an unknown ID.
int AddGroup(TdtmMain& dm, const QString& name, const TGroupChange& change = {});
void EditGroup(TdtmMain& dm, int id, const TGroupChange& change);
// Events of the deleted group keep their CategoryID and from then on have no group.
void DeleteGroup(TdtmMain& dm, int id);

// A colour as the user may type it: "#RRGGBB" gives the colour text the colour dialog stores
// for that colour ("clRed", "$00030201"); a colour name or an integer ("$FF", "255") gives its
// colour text; an empty text stays empty. Throws EVzError "'%s' is not a valid integer value".
QString ColourOptionText(const QString& text);

// The bytes of a picture file for a group's icon, unchanged. Throws EVzError when the file
// cannot be read, is larger than MaxIconFileBytes or is not a picture.
QByteArray ReadIconFile(const QString& path);
constexpr qint64 MaxIconFileBytes = 8 * 1024 * 1024;
