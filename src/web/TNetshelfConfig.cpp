// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TNetshelfConfig.h"

#include "storage/IniFile.h"

// Each key falls back to the struct's default. Address, host and e-mail are trimmed of surrounding
// blanks. User, password and code are kept exactly, so blanks in them count.
TNetshelfConfig ReadNetshelfConfig(const QString& path) {
    const TIniFile ini(path);
    TNetshelfConfig c;
    const QString s = TNetshelfConfig::Section();
    c.BaseAddress = ini.ReadString(s, QStringLiteral("BaseAddress"), c.BaseAddress).trimmed();
    c.FtpHost = ini.ReadString(s, QStringLiteral("FtpHost"), c.FtpHost).trimmed();
    c.FtpUser = ini.ReadString(s, QStringLiteral("FtpUser"), c.FtpUser);
    c.FtpPassword = ini.ReadString(s, QStringLiteral("FtpPassword"), c.FtpPassword);
    c.SupportEmail = ini.ReadString(s, QStringLiteral("SupportEmail"), c.SupportEmail).trimmed();
    c.AdminCode = ini.ReadString(s, QStringLiteral("AdminCode"), c.AdminCode);
    return c;
}
