// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TimelineLock.h"

#include <QFileInfo>
#include <QLockFile>

TTimelineLock::TTimelineLock(const QString& tmlPath)
    : m_tmlPath(QFileInfo(tmlPath).absoluteFilePath()), m_lock(std::make_unique<QLockFile>(LockPath(m_tmlPath))) {
    // Only a lock whose process is gone is stale, however long the holder keeps the file open.
    m_lock->setStaleLockTime(0);
}

TTimelineLock::~TTimelineLock() = default; // QLockFile removes a lock it holds

bool TTimelineLock::TryLock() {
    if (!m_locked) {
        m_locked = m_lock->tryLock(0);
        m_unwritable = !m_locked && m_lock->error() == QLockFile::PermissionError;
    }
    return m_locked;
}

QString TTimelineLock::LockPath(const QString& tmlPath) {
    const QFileInfo info(tmlPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}
