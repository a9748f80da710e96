// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Netshelf service is and how it is reached: section [Netshelf] of "quistor.ini"
// (or of another INI file with the same section). The upload password lives only there; it is
// never written to any file or message by the program.
#pragma once

#include <QString>

struct TNetshelfConfig {
    QString BaseAddress;  // BaseAddress, e.g. "http://127.0.0.1:8080"; empty: no publishing
    QString FtpHost;      // FtpHost, e.g. "ftp://127.0.0.1:2121"; empty: no uploads
    QString FtpUser;      // FtpUser
    QString FtpPassword;  // FtpPassword
    QString SupportEmail = QStringLiteral("support@corvane.com"); // SupportEmail
    QString AdminCode = QStringLiteral("NETSHELF");               // AdminCode

    static QString Section() { return QStringLiteral("Netshelf"); }
};

// Reads [Netshelf] of the INI file at `path`; keys that are missing keep their defaults, a
// missing file gives the defaults. Throws EVzError when the file cannot be read.
TNetshelfConfig ReadNetshelfConfig(const QString& path);
