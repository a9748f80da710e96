// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// Settings key under which the list is stored as a string list. Both RecentFiles and Store use it.
const QString kKey = QStringLiteral("RecentFiles");

// Accepts only an absolute path to an existing regular file whose suffix is "tml" in any letter
// case. A relative path is rejected even if the file exists.
bool IsTimelineFile(const QString& path) {
    const QFileInfo file(path);
    return file.isAbsolute() && file.isFile() && file.suffix().compare(QLatin1String("tml"), Qt::CaseInsensitive) == 0;
}

void Store(const QStringList& files) {
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    settings.setValue(kKey, files);
}
} // namespace

QStringList RecentFiles() {
    const QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    const QStringList stored = settings.value(kKey).toStringList();
    QStringList files;
    // The settings file may have been edited: only so many entries are looked at.
    for (const QString& path : stored.mid(0, 4 * kMaxRecentFiles)) {
        // Duplicates are compared after conversion to an absolute path, so two spellings of one
        // file keep only the first. The suffix and existence test still uses the path exactly as
        // it was stored.
        const QString clean = QFileInfo(path).absoluteFilePath();
        if (files.size() < kMaxRecentFiles && IsTimelineFile(path) && !files.contains(clean))
            files << clean;
    }
    // The settings are written back only when pruning removed something, such as a deleted file, a
    // duplicate or an eleventh entry.
    if (files != stored)
        Store(files);
    return files;
}

void AddRecentFile(const QString& path) {
    if (!IsTimelineFile(path))
        return;
    const QString clean = QFileInfo(path).absoluteFilePath();
    // RecentFiles has already pruned the list and may have stored it. Any earlier copy of the path
    // is removed before it is put at the front, so it appears once. Ten entries plus a new one
    // make eleven, which the mid call cuts back to ten.
    QStringList files = RecentFiles();
    files.removeAll(clean);
    files.prepend(clean);
    Store(files.mid(0, kMaxRecentFiles));
}
