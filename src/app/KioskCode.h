// SPDX-License-Identifier: GPL-3.0-or-later
// The code that switches kiosk mode: key Code of section [Kiosk] in "quistor.ini", compared
// without regard to letter case.
#pragma once

#include <QString>

// "KIOSK" when the file or the key is missing. Throws EVzError when the file cannot be read.
QString ReadKioskCode(const QString& iniPath);
// True when `typed` is `code` in any letter case.
bool KioskCodeMatches(const QString& typed, const QString& code);
