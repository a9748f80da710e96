// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserFolders.h"

#include "common/Errors.h"
#include "storage/IO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Registers the program's compiled-in "app" resources so the ":/" paths below can be read; each
// public function here calls it first, since any of them may be the first to read a resource.
static void InitAppResources() {
    Q_INIT_RESOURCE(app);
}

namespace {
// Copies every file of the resource folder `from` into `to` that is not there yet.
bool FillFolder(const QString& from, const QString& to) {
    // The only false result is a target folder that cannot be made; a file that fails to copy is
    // skipped, and the folder still counts as filled.
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        // The name is appended to `to` as it stands, so `to` is expected to end with a separator.
        const QString target = to + name;
        // Existing files are never overwritten, so a picture the user replaced keeps its content.
        if (QFileInfo::exists(target))
            continue;
        // Only a successful copy gets new permissions: owner read and write, group and others
        // read, since Qt leaves files copied out of resources read-only.
        if (QFile::copy(source.filePath(name), target))
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther);
    }
    return true;
}
} // namespace

QStringList ShippedBackgrounds() {
    InitAppResources();
    return QDir(QStringLiteral(":/backgrounds")).entryList(QDir::Files);
}

bool EnsureUserFolders(const QString& personalFolder, const QString& myTimelinesFolder) {
    InitAppResources();
    // The steps are joined with &= so all three run even after one fails; the result is false when
    // any of them failed.
    bool ok = QDir().mkpath(myTimelinesFolder);
    ok &= FillFolder(QStringLiteral(":/backgrounds"), BackgroundsFolder(personalFolder));
    ok &= FillFolder(QStringLiteral(":/icons"), IconsFolder(myTimelinesFolder));
    return ok;
}

QString ExampleTimeline(const QString& myTimelinesFolder) {
    InitAppResources();
    const QString path = QDir(myTimelinesFolder).filePath(QCoreApplication::translate("UserFolders", "Example Timeline.tml"));
    if (QFileInfo::exists(path))
        return path;
    // A folder that cannot be made and a file that cannot be copied both end in the same error
    // naming `path`.
    if (!QDir().mkpath(myTimelinesFolder) || !QFile::copy(QStringLiteral(":/examples/History.tml"), path))
        throw EVzError(QCoreApplication::translate("UserFolders", "Could not copy the example timeline to \"%1\".").arg(path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
