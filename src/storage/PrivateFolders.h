// SPDX-License-Identifier: GPL-3.0-or-later
// The program's private folders: the working folder of each open timeline, the folder of a new
// timeline and the copies opened for viewing. All lie in one folder of the user's cache
// ($XDG_CACHE_HOME/vezizivu), each made with mkdtemp, mode 0700, and named after the process
// that made it ("work-<pid>-XXXXXX", "copy-<pid>-<stamp>-XXXXXX"), so the folders of a process
// that ended without tidying up are found and removed at the next start.
#pragma once

#include <QString>

// The folder that holds the private folders, created (mode 0700) when missing; trailing "/".
QString PrivateFolderBase();
// A new private working folder; trailing "/". Throws EVzError.
QString MakePrivateWorkFolder();
// A new private folder for a copy opened for viewing, named by the local time
// ("yyyy-mm-dd_hh-nn_ss-zzz"); trailing "/". Throws EVzError.
QString MakeTempCopyFolder();
// True when `folder` lies in PrivateFolderBase().
bool IsPrivateFolder(const QString& folder);
// Removes the private folders of processes that no longer run; returns how many went.
int RemoveStalePrivateFolders();
// Deletes a folder with everything in it, silently; when that fails, only an empty folder goes.
void RemoveTempFolder(const QString& folder);

// A private working folder for the length of one task, removed with everything in it after.
class TScopedPrivateFolder {
public:
    TScopedPrivateFolder() : m_folder(MakePrivateWorkFolder()) {}
    ~TScopedPrivateFolder() { RemoveTempFolder(m_folder); }
    TScopedPrivateFolder(const TScopedPrivateFolder&) = delete;
    TScopedPrivateFolder& operator=(const TScopedPrivateFolder&) = delete;
    // With a trailing "/".
    const QString& Path() const { return m_folder; }

private:
    QString m_folder;
};
