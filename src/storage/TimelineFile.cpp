#include "storage/TimelineFile.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/Progress.h"
#include "common/Vendor.h"
#include "storage/Container.h"
#include "storage/Database.h"
#include "storage/MainDataMod.h"
#include "storage/TimelineFileHost.h"
#include "storage/TimelineLock.h"
#include "storage/TimelineState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

namespace {
const QString kEvent = QStringLiteral("Event.ff2");
const QString kCategory = QStringLiteral("Category.ff2");
const QString kSettings = QStringLiteral("Vezizivu.ini");
const QString kViews = QStringLiteral("Views.ini");
const QString kBackdrop = QStringLiteral("Backdrop.bmp");
const QString kDummy = QStringLiteral("dummy.txt");
// The plain archive a save builds in the working folder before it is scrambled beside the .tml.
const QString kPlainArchive = QStringLiteral(".container.zip");

// Stops the timeline panel from redrawing until the scope ends, then repaints it.
class TRedrawOff {
public:
    explicit TRedrawOff(TTimelineFileHost& host) : m_host(host) { m_host.SetRedraw(false); }
    ~TRedrawOff() {
        m_host.SetRedraw(true);
        m_host.Repaint();
    }
    TRedrawOff(const TRedrawOff&) = delete;
    TRedrawOff& operator=(const TRedrawOff&) = delete;

private:
    TTimelineFileHost& m_host;
};

void EnsureFile(const QString& path) {
    if (QFileInfo(path).isFile())
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw EVzError(QStringLiteral("Could not write \"%1\": %2").arg(path, f.errorString()));
}

qint64 Kilo(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? qint64(std::nearbyint(double(info.size()) / 1000.0)) : 0;
}
} // namespace

qint64 TTimelineFileHost::FreeBytes(const QString& folder) const {
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

TTimelineFile::TTimelineFile(TdtmMain& dm, TTimelineState& timeline, TTimelineFileHost& host)
    : m_dm(dm), m_timeline(timeline), m_host(host) {}

TTimelineFile::~TTimelineFile() {
    ReleaseEverything();
}

void TTimelineFile::ReleaseEverything() noexcept {
    try {
        if (!m_workFolder.isEmpty())
            m_dm.CloseDatabase();
        for (const QString& folder : {m_workFolder, m_copyFolder})
            if (IsPrivateFolder(folder))
                RemoveTempFolder(folder);
    } catch (...) {
    }
    m_workFolder.clear();
    m_copyFolder.clear();
    m_lock.reset();
}

QString TTimelineFile::NotValidFileText() {
    return QStringLiteral("There was a problem opening the file, it is not a valid Vezizivu \r\nfile.\r\n\r\n"
                          "If you are sure it really is a Vezizivu file, send it to us and we'll \r\n"
                          "take a look. See the website for contact details or just send to \r\n") +
           VendorSalesEmail() + QLatin1Char('.');
}

QString TTimelineFile::InUseQuestion() {
    return QStringLiteral("The file is already being used.\r\n\r\nWould you like to open it for viewing? "
                          "(opens a local temporary copy)");
}

QString TTimelineFile::NotEnoughSpaceText() {
    return QStringLiteral("Not enough space on drive.\r\n\r\nThe file will not be saved.");
}

QString TTimelineFile::InUseNotSavedText(const QString& path) {
    return QStringLiteral("The file \"%1\" is open in another program.\r\n\r\nThe file will not be saved.").arg(path);
}

QString TTimelineFile::ErrorOpeningText(const QString& detail) {
    return QStringLiteral("Error opening timeline.\r\n(") + detail + QLatin1Char(')');
}

QString TTimelineFile::VendorErrorText(const QString& detail) {
    return QStringLiteral("Please contact the vendor (") + VendorSupportEmail() +
           QStringLiteral(") quoting error 888b4.\r\n\r\n") + QStringLiteral("Details----------\r\n") + detail;
}

QString TTimelineFile::SaveChangesQuestion(const QString& fileName) {
    return QStringLiteral("Do you want to save the changes you made to %1?").arg(fileName);
}

bool TTimelineFile::NewTimeline() {
    if (!CloseTimeline())
        return false;
    QString folder;
    // A folder made for a new timeline that never became its working folder goes again.
    auto dropUnused = [&] {
        if (!folder.isEmpty() && folder != m_workFolder)
            RemoveTempFolder(folder);
    };
    try {
        m_host.ReadSettings(m_host.DefaultSettingsPath(), false);
        folder = MakePrivateWorkFolder();
        TDatabase::CreateTableFile(folder + kEvent, EventTableDef());
        TDatabase::CreateTableFile(folder + kCategory, CategoryTableDef());
        EnsureFile(folder + kBackdrop);
        m_workFolder = folder;
        m_dm.OpenDatabase(folder);
        m_host.LoadBackground(folder + kBackdrop);
        m_timeline.SetFileName(NewTimelineName());
        m_timeline.SetModified(false);
        m_dm.History().Clear();
        m_host.UpdateCaption();
        m_host.ShowTimelinePage();
        m_host.ShowNewTimelinePanel(true);
        m_timeline.SetUnits(usCalendarDates);
        m_host.RefreshUnitCaptions();
        if (m_host.RunNewTimelineWizard()) {
            m_host.ShowAllAfterWizard();
            m_dm.UpdateDateBoxes();
            if (m_dm.tblEvent.Editing())
                m_dm.tblEvent.Post();
            m_host.RefreshUnitCaptions();
        }
        m_host.ResetAdvancedSearch();
        m_readOnlyCopy = false;
        m_host.SetReadOnlyCopy(false);
    } catch (const EAbort&) {
        dropUnused();
        return false;
    } catch (const EVzError& e) {
        dropUnused();
        Dialogs().ShowMessage(TMsgKind::Plain, VendorErrorText(e.Message()), {});
        return false;
    } catch (const std::exception& e) {
        dropUnused();
        Dialogs().ShowMessage(TMsgKind::Plain, VendorErrorText(QString::fromLocal8Bit(e.what())), {});
        return false;
    }
    m_host.SaveHomeView();
    return true;
}

bool TTimelineFile::OpenTimeline(const QString& path) {
    m_readOnlyCopy = false;
    m_host.SetReadOnlyCopy(false);
    QString file = QFileInfo(path).absoluteFilePath();
    auto lock = std::make_unique<TTimelineLock>(file);
    // In use: this program has the file open already, or another process holds its lock. A
    // file in a folder nobody can write to is opened as it is (and cannot be saved there).
    const bool openHere = m_lock && m_lock->TimelinePath() == file;
    QString copyFolder;
    if (openHere || (!lock->TryLock() && !lock->FolderUnwritable())) {
        if (Dialogs().Ask(TMsgKind::Confirmation, InUseQuestion(), TMsgButton::Ok | TMsgButton::Cancel,
                          {}) != TMsgButton::Ok)
            return false;
        copyFolder = MakeTempCopyFolder();
        const QString copy = copyFolder + QFileInfo(file).fileName();
        if (!QFile::copy(file, copy)) {
            RemoveTempFolder(copyFolder);
            Dialogs().Error(QStringLiteral("Could not copy \"%1\" to \"%2\".").arg(file, copy));
            return false;
        }
        file = copy;
        lock = std::make_unique<TTimelineLock>(file);
        lock->TryLock();
        m_readOnlyCopy = true;
        m_host.SetReadOnlyCopy(true);
    } else if (lock->Locked()) {
        // Holding the lock, whatever a save that crashed left beside the file is stale.
        TidyIntermediates(file);
    }
    // The search that ends the load and the Home view reach the display as one build.
    struct THold {
        TTimelineFileHost& Host;
        bool Held = true;
        explicit THold(TTimelineFileHost& host) : Host(host) { Host.HoldDisplay(true); }
        void Release() {
            Held = false;
            Host.HoldDisplay(false);
        }
        // Only a failed open ends here holding: nothing is open to display then.
        ~THold() {
            if (Held)
                try {
                    Host.HoldDisplay(false);
                } catch (...) {
                }
        }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;
    } hold(m_host);
    bool loaded = false;
    try {
        loaded = LoadTimeline(file, std::move(lock));
    } catch (...) {
        RemoveTempFolder(copyFolder);
        throw;
    }
    if (!loaded) {
        RemoveTempFolder(copyFolder);
        return false;
    }
    m_copyFolder = copyFolder;
    m_host.ShowHomeView();
    hold.Release();
    return true;
}

bool TTimelineFile::LoadTimeline(const QString& path, std::unique_ptr<TTimelineLock> lock) {
    TProgressHider hider;
    TRedrawOff redraw(m_host);
    SetStage(QStringLiteral("Loading..."));
    Progress().ProcessEvents();
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!lock) {
        lock = std::make_unique<TTimelineLock>(file);
        if (!lock->TryLock() && !lock->FolderUnwritable()) {
            Dialogs().Error(QStringLiteral("The file is already being used."));
            return false;
        }
    }
    if (!CloseTimeline())
        return false;
    SetStage(QStringLiteral("Loading (initialising)..."));

    // The user's file is only read: unscrambled into the private working folder and unpacked
    // there.
    QString work;
    // Nothing of a failed timeline stays open or on disk.
    auto dropWork = [&] {
        m_dm.CloseDatabase();
        RemoveTempFolder(work);
        m_workFolder.clear();
    };
    std::unique_ptr<TZipReader> archive;
    try {
        work = MakePrivateWorkFolder();
        UnscrambleFileInto(file, work + kPlainArchive);
        archive = TZipReader::FromFile(work + kPlainArchive);
    } catch (const ENotATimeline&) {
        dropWork();
        Dialogs().Error(NotValidFileText());
        return false;
    } catch (const EVzError& e) {
        dropWork();
        throw EVzError(ErrorOpeningText(e.Message()));
    }

    SetStage(QStringLiteral("Loading (reading data)..."));
    try {
        for (const QString& table : {kEvent, kCategory})
            if (!archive->Contains(table))
                throw EVzError(QStringLiteral("The member \"%1\" is missing.").arg(table));
        archive->ExtractTo(work);
        archive.reset();
        QFile::remove(work + kPlainArchive);
        m_host.ReadSettings(work + kSettings, true);
        m_dm.CloseDatabase();
        m_workFolder = work;
        m_dm.OpenDatabase(work);
        SetStage(QStringLiteral("Loading (loading views)..."));
        m_host.FillViewsList();
        m_host.LoadBackground(work + kBackdrop);
        if (!file.startsWith(PrivateFolderBase()))
            m_host.SetLastUsedFolder(FolderOf(file));
        m_host.ResetAdvancedSearch();
    } catch (const ENotATimeline&) {
        dropWork();
        Dialogs().Error(NotValidFileText());
        return false;
    } catch (const std::exception& e) {
        dropWork();
        const QString detail = dynamic_cast<const EVzError*>(&e)
                                   ? static_cast<const EVzError&>(e).Message()
                                   : QString::fromLocal8Bit(e.what());
        throw EVzError(ErrorOpeningText(detail));
    }
    m_lock = std::move(lock);
    m_timeline.SetFileName(file);
    m_timeline.SetModified(false);
    m_dm.History().Clear();
    m_host.UpdateCaption();
    SetStage(QStringLiteral("Loading (displaying)..."));
    m_host.RunSearchAfterLoad();
    SetStage(QStringLiteral("Loading (showing main screen)..."));
    m_host.ShowTimelinePage();
    SetStage(QStringLiteral("Loading (refreshing)..."));
    m_host.Repaint();
    return true;
}

bool TTimelineFile::SaveTimeline(bool askName) {
    const QString current = m_timeline.FileName();
    const QFileInfo info(current);
    if (askName || !info.isAbsolute() || !info.isFile()) {
        TFileDialogOptions options;
        options.Filter = QStringLiteral("Vezizivu file (*.tml)|*.tml|Any file|*.*");
        options.DefaultExt = QStringLiteral("tml");
        options.OverwritePrompt = true;
        options.InitialFolder = info.isAbsolute() ? info.absolutePath() : m_host.DialogFolder();
        options.FileName = info.fileName();
        const std::optional<QString> chosen = Dialogs().SaveFileName(options);
        if (!chosen || chosen->isEmpty())
            return false;
        QString name = *chosen;
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".tml");
        // An existing file is replaced in one step by the write, never deleted first.
        return WriteTimelineFile(name);
    }
    return WriteTimelineFile(current);
}

bool TTimelineFile::CheckDiskSpace(const QString& sourceFolder, const QString& targetPath) {
    const qint64 needed = 2 * (Kilo(sourceFolder + kEvent) + Kilo(sourceFolder + kCategory) +
                               Kilo(sourceFolder + kSettings) + Kilo(sourceFolder + kBackdrop));
    const qint64 freeBytes = m_host.FreeBytes(QFileInfo(targetPath).absolutePath());
    if (freeBytes < 0)
        return true; // unknown: the check is skipped
    const qint64 free = freeBytes / 1000;
    if (free > 0 && needed > free) {
        Dialogs().Error(NotEnoughSpaceText());
        return false;
    }
    return true;
}

void TTimelineFile::WriteArchive(const QString& folder, const QString& zipPath,
                                 bool includeSettingsAndPicture) {
    WriteFileAtomically(folder + kDummy, QByteArrayLiteral("dummy"));
    TZipWriter zip(zipPath);
    if (includeSettingsAndPicture)
        SetStage(QStringLiteral("Saving (storing data)..."));
    zip.AddFile(folder, kDummy);
    zip.AddFile(folder, kEvent);
    zip.AddFile(folder, kCategory);
    if (includeSettingsAndPicture) {
        m_host.WriteSettings(folder + kSettings, true);
        EnsureFile(folder + kSettings);
    }
    zip.AddFile(folder, kSettings);
    if (QFileInfo(folder + kViews).isFile())
        zip.AddFile(folder, kViews);
    if (includeSettingsAndPicture) {
        m_host.WriteBackground(folder + kBackdrop);
        EnsureFile(folder + kBackdrop);
    }
    zip.AddFile(folder, kBackdrop);
    if (includeSettingsAndPicture)
        SetStage(QStringLiteral("Saving (finishing off)..."));
    zip.Close([](double fraction) { Progress().SetMeter(qint64(fraction * 1000), 1000); });
    Progress().SetMeter(0, 0);
}

void TTimelineFile::ReplaceFile(const QString& plainZip, const QString& file) {
    const QString intermediate = WriteIntermediate(plainZip, file);
    try {
        QFile::remove(plainZip);
        m_host.Checkpoint("archive-scrambled");
        RenameReplacing(intermediate, file);
    } catch (...) {
        QFile::remove(intermediate);
        throw;
    }
}

void TTimelineFile::ReopenAfterFailure() {
    try {
        if (!m_workFolder.isEmpty() && QFileInfo::exists(m_workFolder + kEvent))
            m_dm.OpenDatabase(m_workFolder);
    } catch (...) {
        // The working files are intact; the error that ended the save is the one reported.
    }
}

std::unique_ptr<TTimelineLock> TTimelineFile::LockForWriting(const QString& path, bool& alreadyHeld) {
    alreadyHeld = m_lock && m_lock->TimelinePath() == path;
    if (alreadyHeld)
        return {};
    auto lock = std::make_unique<TTimelineLock>(path);
    if (!lock->TryLock()) {
        Dialogs().Error(InUseNotSavedText(path));
        return {};
    }
    TidyIntermediates(path);
    return lock;
}

bool TTimelineFile::WriteTimelineFile(const QString& path) {
    TProgressHider hider;
    SetStage(QStringLiteral("Saving..."));
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString target = FolderOf(file);
    if (m_workFolder.isEmpty())
        throw EVzError(QStringLiteral("No timeline is open."));
    // The .tml is written only under its lock: the one held while it is open, or one taken now.
    bool held = false;
    std::unique_ptr<TTimelineLock> lock = LockForWriting(file, held);
    if (!held && !lock)
        return false;
    if (!CheckDiskSpace(m_workFolder, file))
        return false;
    const QString plainZip = m_workFolder + kPlainArchive;
    m_dm.CloseDatabase();
    try {
        if (!QFileInfo(target).isDir())
            throw EVzError(QStringLiteral("The folder \"%1\" does not exist.").arg(target));
        m_host.Checkpoint("working-files-ready");
        QFile::remove(plainZip);
        WriteArchive(m_workFolder, plainZip, true);
        m_host.Checkpoint("archive-written");
        ReplaceFile(plainZip, file);
    } catch (...) {
        QFile::remove(plainZip);
        ReopenAfterFailure();
        throw;
    }
    m_dm.OpenDatabase(m_workFolder);
    if (!held)
        m_lock = std::move(lock);
    m_timeline.SetFileName(file);
    m_host.UpdateCaption();
    m_timeline.SetModified(false);
    m_dm.History().MarkSaved();
    m_host.SetLastUsedFolder(target);
    return true;
}

bool TTimelineFile::PackTimelineFolder(const QString& folder, const QString& path) {
    TProgressHider hider;
    SetStage(QStringLiteral("Please wait..."));
    const QString source = WithTrailingSlash(folder);
    const QString file = QFileInfo(path).absoluteFilePath();
    bool held = false;
    const std::unique_ptr<TTimelineLock> lock = LockForWriting(file, held);
    if (!held && !lock)
        return false;
    if (!CheckDiskSpace(source, file))
        return false;
    const QString plainZip = source + kPlainArchive;
    QFile::remove(plainZip);
    try {
        WriteArchive(source, plainZip, false);
        ReplaceFile(plainZip, file);
    } catch (...) {
        QFile::remove(plainZip);
        throw;
    }
    return true;
}

bool TTimelineFile::CloseTimeline() {
    TProgressHider hider;
    SetStage(QStringLiteral("Closing file..."));
    const QString fileName = m_timeline.FileName();
    if (fileName.isEmpty())
        return true;
    if (m_timeline.Modified()) {
        // The question waits for the user: no "Please Wait..." window behind it.
        Progress().HideProgress();
        const TMsgButton answer =
            Dialogs().Ask(TMsgKind::Confirmation, SaveChangesQuestion(QFileInfo(fileName).fileName()),
                          TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel, {});
        if (answer == TMsgButton::Cancel || answer == TMsgButton::None)
            return false;
        if (answer == TMsgButton::Yes) {
            SetStage(QStringLiteral("Closing file (saving)..."));
            // Cancelling the name dialog keeps the timeline open: nothing unsaved is lost.
            if (!SaveTimeline(false))
                return false;
            SetStage(QStringLiteral("Closing file (tidying up)..."));
            RemoveWorkingFiles(true);
            m_dm.CloseDatabase();
            m_timeline.ClearTimeline();
            m_dm.History().Clear();
            m_host.UpdateCaption();
            SetStage(QStringLiteral("Closing file (refreshing display)..."));
            m_host.Repaint();
            m_host.ClearSearchAndEntry();
            m_host.ShowNewTimelinePanel(false);
            m_host.ReadSettings(m_host.DefaultSettingsPath(), true);
            return true;
        }
    }
    SetStage(QStringLiteral("Closing file (updating)..."));
    m_host.ShowTimelinePage();
    SetStage(QStringLiteral("Closing file (tidying up)..."));
    RemoveWorkingFiles(true);
    SetStage(QStringLiteral("Closing file (resetting)..."));
    m_dm.CloseDatabase();
    m_timeline.ClearTimeline();
    m_dm.History().Clear();
    m_host.UpdateCaption();
    SetStage(QStringLiteral("Closing file (loading display)..."));
    m_host.Repaint();
    SetStage(QStringLiteral("Closing file (resetting screen)..."));
    m_host.ClearSearchAndEntry();
    m_dm.SetEventTableReadOnly(false);
    m_host.ShowNewTimelinePanel(false);
    m_host.ReadSettings(m_host.DefaultSettingsPath(), true);
    return true;
}

void TTimelineFile::RemoveWorkingFiles(bool reportErrors) {
    if (!m_workFolder.isEmpty()) {
        m_dm.CloseDatabase();
        const QString f = m_workFolder;
        DeleteFileReported(f + kEvent, reportErrors);
        DeleteFileReported(f + kCategory, reportErrors);
        DeleteFileReported(f + kDummy, false);
        for (const QString& name : {kSettings, kViews})
            if (QFileInfo::exists(f + name))
                DeleteFileReported(f + name, reportErrors);
        DeleteFileReported(f + kBackdrop, reportErrors);
    }
    // An intermediate of a save of this file can only be stale while its lock is held.
    if (m_lock && m_lock->Locked())
        TidyIntermediates(m_lock->TimelinePath());
    ReleaseEverything();
}
