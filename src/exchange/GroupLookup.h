// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a group by name without regard to letter case, creating it when there is none.
#pragma once

#include <QString>

class TDatabase;

struct TGroupLookup {
    int ID = 0;           // 0: no group (an empty name, or the group could not be written)
    bool Created = false;
};

// Trims `name`, then takes the first group (in the group table's name order) whose name equals it
// ignoring letter case; without one, inserts a group with that name, the largest group ID plus 1
// and the colour NewGroupColour gives. Never throws: any failure gives no group.
TGroupLookup LookupOrCreateGroup(TDatabase& db, const QString& name);
