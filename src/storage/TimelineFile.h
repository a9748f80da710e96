// SPDX-License-Identifier: GPL-3.0-or-later
// The container side of an open timeline: the private working folder that holds its table
// files, settings, views and background, the lock of its .tml, unpacking a .tml there, opening
// the database on it, and writing it back as a .tml. Each step returns its result or throws;
// the document runs the New, Open, Save and Close sequences with them.
//
// Every timeline, loaded or new, works in a private working folder of its own (PrivateFolders.h);
// only the container's own members are unpacked there. Beside the .tml nothing is created,
// replaced or deleted but the .tml itself, its lock file (TimelineLock.h), held while the
// timeline is open, and the hidden intermediate of a save. Unpacking only reads the .tml. Writing
// builds the new container completely under the intermediate name and then renames it over the
// .tml, so a failed write leaves the previous file as it was. A .tml whose lock another process
// holds is in use, and a read-only one may not be written: either can be opened as a copy for
// viewing, never written.
#pragma once

#include "storage/TimelineLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TdtmMain;
struct TSettingsParts;

class TTimelineFile {
public:
    explicit TTimelineFile(TdtmMain& dm);
    // Removes the working folder and the copy of a timeline still open and releases its lock.
    virtual ~TTimelineFile();
    TTimelineFile(const TTimelineFile&) = delete;
    TTimelineFile& operator=(const TTimelineFile&) = delete;

    // The file name of a new timeline that has not been saved.
    static QString NewTimelineName() { return QStringLiteral("Vezizivu 1"); }

    // A .tml about to be opened: the file to unpack, its lock and, for a copy opened for
    // viewing, the private folder of the copy.
    struct TSource {
        QString File;
        std::unique_ptr<TTimelineLock> Lock;
        QString CopyFolder;
        // The file is in use: another process holds its lock, or this one has it open.
        bool InUse = false;
        // The file is read-only (IsReadOnlyFile): it is opened only as a copy for viewing.
        bool ReadOnly = false;
    };
    // Locks `path` for opening. In use: the open timeline is this file, or another holder has
    // its lock (a file in a folder nobody can write to is opened as it is). A read-only file is
    // not locked. Holding the lock, whatever a save that crashed left beside the file is tidied.
    TSource LockForOpening(const QString& path) const;
    // Locks `path` for loading as it is; in use when another holder has its lock.
    static TSource LockForLoading(const QString& path);
    // The source becomes a copy of its file in a new private copy folder, locked there. Throws
    // EVzError "Could not copy ..." and leaves nothing behind when the copy fails.
    static void UseCopy(TSource& source);
    // Removes the copy folder of a source that was not opened; its lock goes with it.
    static void Drop(TSource& source) noexcept;

    // Unpacks `file` (read, never changed) into a new private working folder, which becomes the
    // working folder; no timeline may be open. Throws ENotATimeline when the file is not a
    // timeline, EVzError when a member is missing or cannot be written; nothing is left then.
    void Unpack(const QString& file);
    // Opens the database on the working folder.
    void OpenDatabase();
    // The open timeline came from `source`: its lock and copy folder are kept until it closes.
    void Keep(TSource source);
    // A failed opening after Unpack: the database closes and the working folder goes.
    void Abandon() noexcept;

    // A new private working folder with empty tables and no background picture, which becomes
    // the working folder, with the database open on it. Throws EVzError.
    void CreateNew();

    // Recovered: a complete timeline of that name was just brought back from the intermediate
    // of a save that did not finish, and is not replaced. ReadOnly: the .tml is read-only
    // (IsReadOnlyFile), although its folder would let the rename replace it.
    enum class TWriteResult { Written, InUse, NotEnoughSpace, Recovered, ReadOnly };
    // Writes the open timeline into the .tml `path`, which becomes its file: the settings from
    // `settings` (timeline mode) and `background` as "Backdrop.bmp" (an empty file for none),
    // then the tables and views of the working folder. Refused when `path` is read-only, another
    // process has it open, there is not enough space, or a timeline of that name was just
    // recovered; other
    // failures throw, leaving the previous file and the working files as they were, with the
    // database open again.
    TWriteResult Write(const QString& path, const TSettingsParts& settings, const QByteArray& background);
    // Packs the container members that lie in `folder` (a private folder the caller prepared)
    // into the .tml `path`; refused as Write is.
    TWriteResult PackTimelineFolder(const QString& folder, const QString& path);
    // Deletes the working files and the private working folder, and releases the lock. Returns
    // the texts of the files that could not be deleted (when reportErrors), for the caller to
    // show; the rest goes on.
    QStringList RemoveWorkingFiles(bool reportErrors);

    // The private working folder with a trailing "/"; empty when no timeline is open.
    QString WorkingFolder() const { return m_workFolder; }

    // The program's texts.
    static QString NotValidFileText();
    static QString InUseQuestion();
    static QString InUseText() {
        return QCoreApplication::translate("TimelineFile", "The file is already being used.");
    }
    static QString ReadOnlyQuestion();
    static QString ReadOnlyNotSavedText(const QString& path);
    // A .tml that exists and is marked read-only (its owner may not write it) or that this user
    // may not write: opened only as a copy for viewing, never written.
    static bool IsReadOnlyFile(const QString& path);
    static QString NotEnoughSpaceText();
    static QString InUseNotSavedText(const QString& path);
    static QString RecoveredNotSavedText(const QString& path);
    static QString ErrorOpeningText(const QString& detail);
    static QString VendorErrorText(const QString& detail);
    static QString SaveChangesQuestion(const QString& fileName);

protected:
    // Named points of a write, where a test makes it fail.
    virtual void Checkpoint(const char* stage) { (void)stage; }
    // Free bytes on the file system holding `folder`; negative when unknown.
    virtual qint64 FreeBytes(const QString& folder) const;

private:
    bool EnoughSpace(const QString& sourceFolder, const QString& targetPath) const;
    void WriteArchive(const QString& folder, const QString& zipPath, const TSettingsParts* settings,
                      const QByteArray& background);
    // Scrambles the plain archive into the intermediate beside `file` and renames it over it.
    void ReplaceFile(const QString& plainZip, const QString& file);
    void ReopenAfterFailure();
    // Whether `path` may be written, and the lock it is written under: the held one when it is
    // the open file (`alreadyHeld`), otherwise `lock`, taken now. The refusal when the file is
    // read-only, another holder has its lock, or a timeline of that name was just recovered from
    // its intermediate.
    std::optional<TWriteResult> LockForWriting(const QString& path, std::unique_ptr<TTimelineLock>& lock,
                                               bool& alreadyHeld);
    // Removes the working folder, the copy folder and the lock, without messages.
    void ReleaseEverything() noexcept;

    TdtmMain& m_dm;
    QString m_workFolder;
    QString m_copyFolder;                  // the private folder of a copy opened for viewing
    std::unique_ptr<TTimelineLock> m_lock; // of the open .tml
};
