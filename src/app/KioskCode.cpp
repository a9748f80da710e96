// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KioskCode.h"

#include "storage/IniFile.h"

// Reads Code from the [Kiosk] section and gives "KIOSK" when the key is absent.
QString ReadKioskCode(const QString& iniPath) {
    return TIniFile(iniPath).ReadString(QStringLiteral("Kiosk"), QStringLiteral("Code"),
                                        QStringLiteral("KIOSK"));
}

// Both sides are upper-cased, so "kiosk" matches "KIOSK".
bool KioskCodeMatches(const QString& typed, const QString& code) {
    return typed.toUpper() == code.toUpper();
}
