// SPDX-License-Identifier: GPL-3.0-or-later
// The eras of a timeline in its settings file: the section "Eras", one key per era in list order
// ("Era1", "Era2", ...) whose value is "START,END,COLOUR,NAMEONAXIS,NAME": the two times as
// numbers (full precision, "." decimal point), the colour text of the groups, 1 or 0, and the
// name (last, so it may hold commas). A file without the section has no eras.
#pragma once

#include "storage/Era.h"
#include "time/TimeTypes.h"

#include <QString>

#include <optional>
#include <vector>

class TIniFile;
struct TBadSetting;

inline const QString kEraSection = QStringLiteral("Eras");
// Bounds on what a file may hold; an era beyond them is left out like a line that cannot be read.
inline constexpr int kMaxEras = 1000;
inline constexpr int kMaxEraNameLength = 200;

// Why `era` cannot be an era of a timeline in `unit`: no name, a name of more than one line or
// too long, a time the unit
// system cannot hold, or an end before the start. Nothing when it can.
std::optional<QString> EraProblem(const TEra& era, TUnitSystem unit);

// The value of an era's line, and the era a value gives (nothing when it cannot be read).
QString EraLineText(const TEra& era);
std::optional<TEra> ReadEraLine(const QString& text);

// Reads the section into `eras` (emptied first); a line that cannot be read, or whose era
// EraProblem refuses, is left out and noted in `bad` as "Eras/KEY".
void ReadEras(const TIniFile& ini, TUnitSystem unit, TEraList& eras, std::vector<TBadSetting>& bad);
// Replaces the section with `eras`; no eras, no section.
void WriteEras(TIniFile& ini, const TEraList& eras);
// The eras of the settings file `path` (of another timeline), checked against the unit system
// that file names; the lines that cannot be used are left out. A missing file has none.
TEraList ReadErasOfFile(const QString& path);

// `target` followed by the eras of `other` that it does not have already (equal in every
// field) and that EraProblem takes in `unit`, up to kMaxEras.
TEraList MergedEras(const TEraList& target, const TEraList& other, TUnitSystem unit);
