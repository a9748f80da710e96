// SPDX-License-Identifier: GPL-3.0-or-later
// Points the process's home, XDG and temporary folders into `base`, so that tests and fuzzers
// never read or write the user's own settings and files.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace vztest {
inline void UsePrivateUserFolders(const QString& base) {
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "tmp"})
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (base + QStringLiteral("/runtime")).toLocal8Bit());
    qputenv("TMPDIR", (base + QStringLiteral("/tmp")).toLocal8Bit());
    qputenv("TEMP", (base + QStringLiteral("/tmp")).toLocal8Bit());
}
} // namespace vztest
