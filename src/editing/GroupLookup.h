// A group found by name as the imports find one: trimmed, letter case ignored, created when
// there is none.
#pragma once

#include <QString>

#include <optional>

class TdtmMain;

// The ID of the first group whose name equals `name` ignoring letter case; nullopt when none.
std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name);
// That group's ID, or the ID of a new group with the trimmed name (largest group ID plus 1).
// The group table's current row is kept. Throws EVzError for an empty name.
int FindOrCreateGroup(TdtmMain& dm, const QString& name);
