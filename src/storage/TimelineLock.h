// SPDX-License-Identifier: GPL-3.0-or-later
// The advisory lock of a .tml: a hidden lock file beside it (".History.tml.lock") that names the
// process holding the timeline open. Another process that finds it held treats the file as in
// use; a lock left by a process that no longer runs is taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class TTimelineLock {
public:
    explicit TTimelineLock(const QString& tmlPath);
    ~TTimelineLock();
    TTimelineLock(const TTimelineLock&) = delete;
    TTimelineLock& operator=(const TTimelineLock&) = delete;

    // Takes the lock without waiting; false when another holder has it (another process, or
    // another open of the same file in this one) or the lock file cannot be made there.
    bool TryLock();
    bool Locked() const { return m_locked; }
    // The last TryLock failed because no lock file can be made beside the .tml (a folder the
    // user cannot write to): nobody can save there, so nobody holds the file either.
    bool FolderUnwritable() const { return m_unwritable; }
    // The .tml the lock is for (absolute).
    const QString& TimelinePath() const { return m_tmlPath; }

    // The lock file of `tmlPath`: hidden, in the same folder.
    static QString LockPath(const QString& tmlPath);

private:
    QString m_tmlPath;
    std::unique_ptr<QLockFile> m_lock;
    bool m_locked = false;
    bool m_unwritable = false;
};
