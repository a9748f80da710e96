// SPDX-License-Identifier: GPL-3.0-or-later
// The timelines the user opened or saved last, newest first, kept per user ("RecentFiles"):
// offered on the File tab and on the welcome page.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kMaxRecentFiles = 10;

// The stored list without files that no longer exist (or are not timelines), at most
// kMaxRecentFiles; the pruned list is stored back when it changed.
QStringList RecentFiles();
// Puts `path` first (once), dropping the oldest beyond kMaxRecentFiles. A failure to store is
// ignored: the list is a convenience.
void AddRecentFile(const QString& path);
