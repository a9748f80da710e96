// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vztest {

QString NewTempFolder(const QString& hint) {
    // The counter makes each call in the run give a new folder even for the same hint, as in
    // case-1-x and case-2-x; an empty hint becomes "x".
    static int counter = 0;
    const QString path = QDir::tempPath() + QStringLiteral("/case-%1-%2")
                                                .arg(++counter)
                                                .arg(hint.isEmpty() ? QStringLiteral("x") : hint);
    QDir().mkpath(path);
    return path;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only if the write reported every byte written.
    return f.write(bytes) == bytes.size();
}

QString TestDataFolder() {
    // The VZ_TEST_DATA environment variable overrides the folder built into the binary.
    return qEnvironmentVariable("VZ_TEST_DATA", QStringLiteral(VZ_SOURCE_TEST_DATA));
}

} // namespace vztest
