// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TimelineFile.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/Progress.h"
#include "common/Vendor.h"
#include "storage/Container.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineLock.h"
#include "storage/TimelineSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

namespace {
// Member names inside a .tml container, also used as file names in the working folder and joined
// directly to folder paths that end in a separator. Unpack refuses an archive that lacks either of
// the first two.
const QString kEvent = QStringLiteral("Event.ff2");
const QString kCategory = QStringLiteral("Category.ff2");
const QString kSettings = QStringLiteral("Vezizivu.ini");
const QString kViews = QStringLiteral("Views.ini");
const QString kBackdrop = QStringLiteral("Backdrop.bmp");
const QString kDummy = QStringLiteral("dummy.txt");
// The plain archive a save builds in the working folder before it is scrambled beside the .tml.
const QString kPlainArchive = QStringLiteral(".container.zip");

// An existing file is left untouched. Otherwise opening it WriteOnly creates an empty file, so a
// later step can add it to the archive. Throws EVzError with the system's error text when the file
// cannot be made.
void EnsureFile(const QString& path) {
    if (QFileInfo(path).isFile())
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw EVzError(QCoreApplication::translate("TimelineFile", "Could not write \"%1\": %2")
                           .arg(path, f.errorString()));
}

// Size of a file in thousands of bytes, rounded to nearest with ties to even in the default
// rounding mode, or 0 when the path is not a file. For example, 1499 bytes gives 1, 1500 gives 2
// and 2500 gives 2.
qint64 Kilo(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? qint64(std::nearbyint(double(info.size()) / 1000.0)) : 0;
}
} // namespace

// Returns -1 when the volume cannot be queried; EnoughSpace takes a negative result as unknown and
// skips its check.
qint64 TTimelineFile::FreeBytes(const QString& folder) const {
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

TTimelineFile::TTimelineFile(TdtmMain& dm) : m_dm(dm) {}

// Runs the same release as RemoveWorkingFiles, so an object destroyed with a timeline open still
// leaves no working folder, copy folder or lock behind.
TTimelineFile::~TTimelineFile() {
    ReleaseEverything();
}

// The database is closed before the folders are removed, so no table file in the working folder is
// still in use. Only folders that pass IsPrivateFolder are removed. Errors are swallowed because
// this also runs from the destructor.
void TTimelineFile::ReleaseEverything() noexcept {
    try {
        if (!m_workFolder.isEmpty())
            m_dm.CloseDatabase();
        for (const QString& folder : {m_workFolder, m_copyFolder})
            if (IsPrivateFolder(folder))
                RemoveTempFolder(folder);
    } catch (...) {
    }
    // Cleared outside the try, so the object ends with no timeline open even when a removal threw.
    // Resetting m_lock releases the lock file.
    m_workFolder.clear();
    m_copyFolder.clear();
    m_lock.reset();
}

QString TTimelineFile::NotValidFileText() {
    return QCoreApplication::translate(
               "TimelineFile",
               "There was a problem opening the file, it is not a valid Vezizivu \r\nfile.\r\n\r\n"
               "If you are sure it really is a Vezizivu file, send it to us and we'll \r\n"
               "take a look. See the website for contact details or just send to \r\n%1.")
        .arg(VendorSalesEmail());
}

QString TTimelineFile::InUseQuestion() {
    return QCoreApplication::translate(
        "TimelineFile",
        "The file is already being used.\r\n\r\nWould you like to open it for viewing? "
        "(opens a local temporary copy)");
}

QString TTimelineFile::NotEnoughSpaceText() {
    return QCoreApplication::translate(
        "TimelineFile", "Not enough space on drive.\r\n\r\nThe file will not be saved.");
}

QString TTimelineFile::InUseNotSavedText(const QString& path) {
    return QCoreApplication::translate(
               "TimelineFile",
               "The file \"%1\" is open in another program.\r\n\r\nThe file will not be saved.")
        .arg(path);
}

QString TTimelineFile::ReadOnlyQuestion() {
    return QCoreApplication::translate(
        "TimelineFile", "The file is read-only.\r\n\r\nWould you like to open it for viewing? "
                        "(opens a local temporary copy)");
}

QString TTimelineFile::ReadOnlyNotSavedText(const QString& path) {
    return QCoreApplication::translate(
               "TimelineFile", "The file \"%1\" is read-only.\r\n\r\nThe file will not be saved.")
        .arg(path);
}

// A file that does not exist is not read-only, so a save to a new name passes this check.
bool TTimelineFile::IsReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // Marked read-only by its owner (the superuser could still write it), or not writable by
    // this user.
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

QString TTimelineFile::RecoveredNotSavedText(const QString& path) {
    return QCoreApplication::translate(
               "TimelineFile",
               "The file \"%1\" has just been recovered from a save that did not finish, "
               "so it is not replaced.\r\n\r\nThe file will not be saved.")
        .arg(path);
}

QString TTimelineFile::ErrorOpeningText(const QString& detail) {
    return QCoreApplication::translate("TimelineFile", "Error opening timeline.\r\n(%1)")
        .arg(detail);
}

QString TTimelineFile::VendorErrorText(const QString& detail) {
    return QCoreApplication::translate(
               "TimelineFile",
               "Please contact the vendor (%1) quoting error 888b4.\r\n\r\nDetails----------\r\n%2")
        .arg(VendorSupportEmail(), detail);
}

QString TTimelineFile::SaveChangesQuestion(const QString& fileName) {
    return QCoreApplication::translate("TimelineFile", "Do you want to save the changes you made to %1?").arg(fileName);
}

TTimelineFile::TSource TTimelineFile::LockForOpening(const QString& path) const {
    TSource source;
    source.File = QFileInfo(path).absoluteFilePath();
    // A lock object is made in every case, but for a read-only file it is returned before TryLock,
    // so nothing is locked.
    source.Lock = std::make_unique<TTimelineLock>(source.File);
    // In use: this program has the file open already, or another process holds its lock. A
    // file in a folder nobody can write to is opened as it is (and cannot be saved there).
    const bool openHere = m_lock && m_lock->TimelinePath() == source.File;
    // A file marked read-only is never written: it is offered as a copy for viewing, as a file
    // in use is.
    source.ReadOnly = !openHere && IsReadOnlyFile(source.File);
    if (source.ReadOnly)
        return source;
    // When the open timeline is this file, openHere short-circuits and a second lock is never
    // tried. When TryLock fails only because the folder cannot hold a lock file, the file opens as
    // it is, unlocked. Locked() is then false, so no tidying happens.
    if (openHere || (!source.Lock->TryLock() && !source.Lock->FolderUnwritable()))
        source.InUse = true;
    else if (source.Lock->Locked())
        // Holding the lock, whatever a save that crashed left beside the file is stale.
        TidyIntermediates(source.File);
    return source;
}

// Unlike LockForOpening, this does no read-only check, no comparison with the open timeline and no
// tidying of intermediates.
TTimelineFile::TSource TTimelineFile::LockForLoading(const QString& path) {
    TSource source;
    source.File = QFileInfo(path).absoluteFilePath();
    source.Lock = std::make_unique<TTimelineLock>(source.File);
    source.InUse = !source.Lock->TryLock() && !source.Lock->FolderUnwritable();
    return source;
}

void TTimelineFile::UseCopy(TSource& source) {
    const QString folder = MakeTempCopyFolder();
    // The copy folder is joined directly to the file name, so it must end in a separator.
    const QString copy = folder + QFileInfo(source.File).fileName();
    if (!QFile::copy(source.File, copy)) {
        RemoveTempFolder(folder);
        throw EVzError(
            QCoreApplication::translate("TimelineFile", "Could not copy \"%1\" to \"%2\".")
                .arg(source.File, copy));
    }
    source.File = copy;
    source.CopyFolder = folder;
    // Replacing the unique_ptr destroys the lock on the original file, and with it any lock held
    // there. From now on the source is locked on the copy only.
    source.Lock = std::make_unique<TTimelineLock>(copy);
    source.Lock->TryLock();
    source.InUse = false;
    source.ReadOnly = false;
}

// The lock is released before the copy folder is removed, so its lock file is no longer held
// during the removal. The folder path is cleared even when the removal threw.
void TTimelineFile::Drop(TSource& source) noexcept {
    try {
        source.Lock.reset();
        RemoveTempFolder(source.CopyFolder);
    } catch (...) {
    }
    source.CopyFolder.clear();
}

// Order: unscramble into a plain archive in the new folder, check that both tables are present
// before extracting anything, extract, then delete the plain archive. Until MakePrivateWorkFolder
// returns, work is empty.
void TTimelineFile::Unpack(const QString& file) {
    QString work;
    try {
        work = MakePrivateWorkFolder();
        UnscrambleFileInto(file, work + kPlainArchive);
        std::unique_ptr<TZipReader> archive = TZipReader::FromFile(work + kPlainArchive);
        SetStage(QCoreApplication::translate("TimelineFile", "Loading (reading data)..."));
        for (const QString& table : {kEvent, kCategory})
            if (!archive->Contains(table))
                throw EVzError(
                    QCoreApplication::translate("TimelineFile", "The member \"%1\" is missing.")
                        .arg(table));
        archive->ExtractTo(work);
        // The reader is released before the plain archive is removed, so the file is no longer
        // held open.
        archive.reset();
        QFile::remove(work + kPlainArchive);
    } catch (...) {
        // Nothing of a file that could not be unpacked stays on disk.
        RemoveTempFolder(work);
        throw;
    }
    // Set only after every step has succeeded, so a failed unpack leaves no working folder
    // recorded.
    m_workFolder = work;
}

void TTimelineFile::OpenDatabase() {
    // Closing first means a database already open is not opened a second time.
    m_dm.CloseDatabase();
    m_dm.OpenDatabase(m_workFolder);
}

// Moving the source's lock into m_lock destroys any lock held before, which releases it.
void TTimelineFile::Keep(TSource source) {
    m_lock = std::move(source.Lock);
    m_copyFolder = source.CopyFolder;
}

// Only the database and the working folder go; m_lock and m_copyFolder stay as they are.
void TTimelineFile::Abandon() noexcept {
    try {
        m_dm.CloseDatabase();
        RemoveTempFolder(m_workFolder);
    } catch (...) {
    }
    m_workFolder.clear();
}

void TTimelineFile::CreateNew() {
    // The folder is made before the try, so the catch always has a real folder to remove.
    const QString folder = MakePrivateWorkFolder();
    try {
        TDatabase::CreateTableFile(folder + kEvent, EventTableDef());
        TDatabase::CreateTableFile(folder + kCategory, CategoryTableDef());
        EnsureFile(folder + kBackdrop);
    } catch (...) {
        // A folder made for a new timeline that never became its working folder goes again.
        RemoveTempFolder(folder);
        throw;
    }
    m_workFolder = folder;
    // The database is opened only after the folder has become the working folder. If this throws,
    // the folder goes later with ReleaseEverything or RemoveWorkingFiles.
    m_dm.OpenDatabase(folder);
}

bool TTimelineFile::EnoughSpace(const QString& sourceFolder, const QString& targetPath) const {
    // Twice the kilobyte sizes of the four members; Views.ini is not counted. Example: 1200 + 300
    // + 2 + 498 = 2000, so 4000 is needed. With 3,500,000 free bytes, free is 3500, and the save
    // is refused.
    const qint64 needed = 2 * (Kilo(sourceFolder + kEvent) + Kilo(sourceFolder + kCategory) +
                               Kilo(sourceFolder + kSettings) + Kilo(sourceFolder + kBackdrop));
    const qint64 freeBytes = FreeBytes(QFileInfo(targetPath).absolutePath());
    if (freeBytes < 0)
        return true; // unknown: the check is skipped
    const qint64 free = freeBytes / 1000;
    // A free count of 0 (fewer than 1000 bytes, or a truncated result) passes, as an unknown one
    // does.
    return !(free > 0 && needed > free);
}

// With settings (a save), the settings and backdrop are written fresh before they are zipped.
// Without settings (a pack), both are zipped as they lie in the folder. The placeholder file is
// rewritten each time, and views are added only when present.
void TTimelineFile::WriteArchive(const QString& folder, const QString& zipPath,
                                 const TSettingsParts* settings, const QByteArray& background) {
    WriteFileAtomically(folder + kDummy, QByteArrayLiteral("dummy"));
    TZipWriter zip(zipPath);
    if (settings)
        SetStage(QCoreApplication::translate("TimelineFile", "Saving (storing data)..."));
    zip.AddFile(folder, kDummy);
    zip.AddFile(folder, kEvent);
    zip.AddFile(folder, kCategory);
    if (settings) {
        WriteTimelineSettings(folder + kSettings, true, *settings);
        // If writing the settings left no file, an empty one is made, so the member can still be
        // added.
        EnsureFile(folder + kSettings);
    }
    zip.AddFile(folder, kSettings);
    if (QFileInfo(folder + kViews).isFile())
        zip.AddFile(folder, kViews);
    if (settings)
        WriteFileAtomically(folder + kBackdrop, background);
    zip.AddFile(folder, kBackdrop);
    if (settings)
        SetStage(QCoreApplication::translate("TimelineFile", "Saving (finishing off)..."));
    // Progress from the zip is scaled to a meter of 0 to 1000, then the meter is reset to empty.
    zip.Close([](double fraction) { Progress().SetMeter(qint64(fraction * 1000), 1000); });
    Progress().SetMeter(0, 0);
}

void TTimelineFile::ReplaceFile(const QString& plainZip, const QString& file) {
    // The intermediate is written beside the .tml before anything there changes.
    const QString intermediate = WriteIntermediate(plainZip, file);
    try {
        // The plain archive is deleted before the rename. If a later step throws, the intermediate
        // is removed as well, so only the previous .tml remains.
        QFile::remove(plainZip);
        Checkpoint("archive-scrambled");
        RenameReplacing(intermediate, file);
    } catch (...) {
        QFile::remove(intermediate);
        throw;
    }
}

void TTimelineFile::ReopenAfterFailure() {
    try {
        // Reopens only when the event table is still in the working folder. Any error from
        // reopening is swallowed.
        if (!m_workFolder.isEmpty() && QFileInfo::exists(m_workFolder + kEvent))
            m_dm.OpenDatabase(m_workFolder);
    } catch (...) {
        // The working files are intact; the error that ended the write is the one reported.
    }
}

std::optional<TTimelineFile::TWriteResult> TTimelineFile::LockForWriting(const QString& path,
                                                                          std::unique_ptr<TTimelineLock>& lock,
                                                                          bool& alreadyHeld) {
    // The read-only check comes first, so even the open timeline's own file is refused when it is
    // read-only.
    if (IsReadOnlyFile(path))
        return TWriteResult::ReadOnly;
    alreadyHeld = m_lock && m_lock->TimelinePath() == path;
    // The lock taken when the file was opened is used as it is: no new TryLock and no tidying.
    if (alreadyHeld)
        return std::nullopt;
    lock = std::make_unique<TTimelineLock>(path);
    // On refusal the new lock stays in the caller's `lock` and is released when the caller
    // returns.
    if (!lock->TryLock())
        return TWriteResult::InUse;
    // A save of this name that crashed may have left the only copy of a timeline: it comes back
    // as the .tml, and the write that would replace it is not made.
    if (TidyIntermediates(path))
        return TWriteResult::Recovered;
    return std::nullopt;
}

TTimelineFile::TWriteResult TTimelineFile::Write(const QString& path, const TSettingsParts& settings,
                                                 const QByteArray& background) {
    TProgressHider hider;
    SetStage(QCoreApplication::translate("TimelineFile", "Saving..."));
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString target = FolderOf(file);
    // A write needs an open timeline, because the members come from its working folder.
    if (m_workFolder.isEmpty())
        throw EVzError(QCoreApplication::translate("TimelineFile", "No timeline is open."));
    // The .tml is written only under its lock: the one held while it is open, or one taken now.
    bool held = false;
    std::unique_ptr<TTimelineLock> lock;
    if (const std::optional<TWriteResult> refused = LockForWriting(file, lock, held))
        return *refused;
    if (!EnoughSpace(m_workFolder, file))
        return TWriteResult::NotEnoughSpace;
    const QString plainZip = m_workFolder + kPlainArchive;
    // The database is closed before its tables are zipped. It is opened again after success, and
    // by ReopenAfterFailure after a failure.
    m_dm.CloseDatabase();
    try {
        // The target folder is checked after the database is closed, so a missing folder also goes
        // through the catch and reopens it.
        if (!QFileInfo(target).isDir())
            throw EVzError(
                QCoreApplication::translate("TimelineFile", "The folder \"%1\" does not exist.")
                    .arg(target));
        Checkpoint("working-files-ready");
        QFile::remove(plainZip);
        WriteArchive(m_workFolder, plainZip, &settings, background);
        Checkpoint("archive-written");
        ReplaceFile(plainZip, file);
    } catch (...) {
        QFile::remove(plainZip);
        ReopenAfterFailure();
        throw;
    }
    m_dm.OpenDatabase(m_workFolder);
    // When the file was not the open one (a save under a new name), the new lock replaces the old
    // one, which is released. The written file then becomes the timeline's file.
    if (!held)
        m_lock = std::move(lock);
    return TWriteResult::Written;
}

// No database is involved. The lock taken here is not kept, so it is released when this returns.
TTimelineFile::TWriteResult TTimelineFile::PackTimelineFolder(const QString& folder, const QString& path) {
    TProgressHider hider;
    SetStage(QCoreApplication::translate("TimelineFile", "Please wait..."));
    // A trailing slash is added because member names are joined directly to the folder.
    const QString source = WithTrailingSlash(folder);
    const QString file = QFileInfo(path).absoluteFilePath();
    bool held = false;
    std::unique_ptr<TTimelineLock> lock;
    if (const std::optional<TWriteResult> refused = LockForWriting(file, lock, held))
        return *refused;
    if (!EnoughSpace(source, file))
        return TWriteResult::NotEnoughSpace;
    const QString plainZip = source + kPlainArchive;
    QFile::remove(plainZip);
    try {
        WriteArchive(source, plainZip, nullptr, {});
        ReplaceFile(plainZip, file);
    } catch (...) {
        QFile::remove(plainZip);
        throw;
    }
    return TWriteResult::Written;
}

QStringList TTimelineFile::RemoveWorkingFiles(bool reportErrors) {
    QStringList failures;
    QStringList* report = reportErrors ? &failures : nullptr;
    if (!m_workFolder.isEmpty()) {
        m_dm.CloseDatabase();
        const QString f = m_workFolder;
        // Failures deleting the tables, settings, views and backdrop are reported; a failure
        // deleting the placeholder never is. Settings and views are deleted only when present.
        DeleteFileReported(f + kEvent, report);
        DeleteFileReported(f + kCategory, report);
        DeleteFileReported(f + kDummy, nullptr);
        for (const QString& name : {kSettings, kViews})
            if (QFileInfo::exists(f + name))
                DeleteFileReported(f + name, report);
        DeleteFileReported(f + kBackdrop, report);
    }
    // An intermediate of a save of this file can only be stale while its lock is held.
    if (m_lock && m_lock->Locked())
        TidyIntermediates(m_lock->TimelinePath());
    ReleaseEverything();
    return failures;
}
