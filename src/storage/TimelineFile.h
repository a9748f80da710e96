// The file sequences of an open timeline: New, Open, Load, Save, Save As and Close, and the
// working folder that holds the open timeline's table files, settings, views and background.
//
// Every timeline, loaded or new, works in a private working folder of its own (PrivateFolders.h);
// only the container's own members are unpacked there. Beside the .tml nothing is created,
// replaced or deleted but the .tml itself, its lock file (TimelineLock.h), held while the
// timeline is open, and the hidden intermediate of a save. Loading only reads the .tml. Saving
// writes the new container completely under the intermediate name and then renames it over
// the .tml, so a failed save leaves the previous file as it was. A .tml whose lock another
// process holds is in use: it can be opened as a copy for viewing, never written.
#pragma once

#include "storage/TimelineLock.h"

#include <QString>

#include <memory>

class TdtmMain;
class TTimelineState;
class TTimelineFileHost;

class TTimelineFile {
public:
    TTimelineFile(TdtmMain& dm, TTimelineState& timeline, TTimelineFileHost& host);
    // Removes the working folder and the copy of a timeline still open and releases its lock.
    ~TTimelineFile();
    TTimelineFile(const TTimelineFile&) = delete;
    TTimelineFile& operator=(const TTimelineFile&) = delete;

    // The file name of a new timeline that has not been saved.
    static QString NewTimelineName() { return QStringLiteral("Vezizivu 1"); }

    // Closes the open timeline (asking to save) and starts a new one; false when cancelled or
    // when it failed (the "error 888b4" message has then been shown).
    bool NewTimeline();
    // Opens a .tml (offering a copy for viewing when the file is in use), then shows the
    // "Home" view; false when cancelled or refused.
    bool OpenTimeline(const QString& path);
    // Closes the open timeline and unpacks `path` into a new private working folder, holding
    // `lock` (taken here when none is given) while the timeline stays open. False when
    // cancelled, in use, or when the file is not a timeline (its message has been shown);
    // other failures throw EVzError "Error opening timeline.\r\n(...)".
    bool LoadTimeline(const QString& path, std::unique_ptr<TTimelineLock> lock = {});
    // Save (askName false) and Save As (askName true); false when the name dialog was cancelled.
    bool SaveTimeline(bool askName);
    // Writes the open timeline to `path`, which becomes its file; false when there was not
    // enough disk space or another process has `path` open (the message has been shown).
    bool WriteTimelineFile(const QString& path);
    // Closes the open timeline, asking to save it when modified; false when the user cancelled.
    bool CloseTimeline();
    // Deletes the working files and the private working folder, and releases the lock.
    void RemoveWorkingFiles(bool reportErrors);
    // Packs the container members that lie in `folder` (a private folder the caller prepared)
    // into the .tml `path`; false when there was not enough space or `path` is in use.
    bool PackTimelineFolder(const QString& folder, const QString& path);

    // The private working folder with a trailing "/"; empty when no timeline is open.
    QString WorkingFolder() const { return m_workFolder; }
    bool ReadOnlyCopy() const { return m_readOnlyCopy; }

    // The program's texts.
    static QString NotValidFileText();
    static QString InUseQuestion();
    static QString NotEnoughSpaceText();
    static QString InUseNotSavedText(const QString& path);
    static QString ErrorOpeningText(const QString& detail);
    static QString VendorErrorText(const QString& detail);
    static QString SaveChangesQuestion(const QString& fileName);

private:
    bool CheckDiskSpace(const QString& sourceFolder, const QString& targetPath);
    void WriteArchive(const QString& folder, const QString& zipPath, bool includeSettingsAndPicture);
    // Scrambles the plain archive into the intermediate beside `file` and renames it over it.
    void ReplaceFile(const QString& plainZip, const QString& file);
    void ReopenAfterFailure();
    // The lock `path` is written under: the held one when it is the open file, otherwise a new
    // one taken now; nullptr (after the message) when another holder has it.
    std::unique_ptr<TTimelineLock> LockForWriting(const QString& path, bool& alreadyHeld);
    // Removes the working folder, the copy folder and the lock, without messages.
    void ReleaseEverything() noexcept;

    TdtmMain& m_dm;
    TTimelineState& m_timeline;
    TTimelineFileHost& m_host;
    QString m_workFolder;
    bool m_readOnlyCopy = false;
    QString m_copyFolder;                  // the private folder of a copy opened for viewing
    std::unique_ptr<TTimelineLock> m_lock; // of the open .tml
};
