// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimelineDocument.h"

#include "app/ErrorReport.h"
#include "app/TDisplayStatePart.h"
#include "app/TDocumentSettingsPart.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/Progress.h"
#include "display/LabelFormat.h"
#include "display/TtlAxis.h"
#include "display/TtlEras.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "storage/Container.h"
#include "storage/EraSettings.h"
#include "storage/IO.h"
#include "storage/PrivateFolders.h"
#include "storage/TUndoFilePart.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineSettings.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

TTimelineDocument::TTimelineDocument()
    : m_file(m_dm), m_search(m_dm, m_timeline), m_personalFolder(::PersonalFolder()) {
    // The data module gets this document's state and the document as its observer; the destructor
    // removes the observer again.
    m_dm.SetState(&m_state);
    m_dm.SetObserver(this);
    m_timeline.SetDataModule(&m_dm);
    // What a step of the undo history holds besides rows: the settings with the background,
    // the views file and the events blown away. After an undo or redo the current view is applied again.
    TUndoHistory& history = m_dm.History();
    history.AddPart(std::make_unique<TDocumentSettingsPart>(*this, m_state));
    history.AddPart(std::make_unique<TUndoFilePart>(
        [this] {
            // Asked for at each use, since the database folder changes with every open; an empty
            // path when no database folder is set.
            const QString folder = m_dm.DatabaseFolder();
            return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Views.ini"));
        },
        [this] { m_search.FillViewsList(); }));
    history.AddPart(std::make_unique<TDisplayStatePart>(m_timeline));
}

void TTimelineDocument::DocumentChanged(TDocumentChange change) {
    // After an undo or redo the display shows the rows and settings put back. A document opened
    // only to be changed is not displayed (see SetDisplayOnOpen).
    if (change == TDocumentChange::Restored && m_displayOnOpen) {
        // With no view selected the display is rebuilt from the rows; otherwise the view is loaded
        // again so its positions and title come back as well.
        if (m_search.SelectedView().isEmpty())
            m_timeline.RebuildDisplay();
        else
            ReloadCurrentView();
    }
    // The window is told of every change kind, also when the display was not rebuilt.
    if (m_view)
        m_view->DocumentChanged(change);
}

void TTimelineDocument::ReloadCurrentView() {
    // An empty file name means no timeline is open, so there is no view to load.
    if (!m_state.FileName.isEmpty())
        m_search.ReloadCurrentView();
}

// The same steps ReadSettings runs after a read, with the window told in timeline mode.
void TTimelineDocument::SettingsRestored() {
    m_timeline.ApplySettings();
    m_dm.ApplyPasswordLock();
    m_dm.UpdateDateBoxes();
    RefreshUnitCaptions();
    if (m_view)
        m_view->SettingsRead(true);
}

void TTimelineDocument::SetView(TDocumentView* view) {
    m_view = view;
    m_search.SetView(view);
}

TTimelineDocument::~TTimelineDocument() {
    m_dm.SetObserver(nullptr);
}

TSettingsParts TTimelineDocument::SettingsParts() {
    // Reading and writing both use these parts, so a file written holds the same values a read
    // fills in.
    TSettingsParts parts = m_timeline.SettingsParts();
    parts.State = &m_state;
    parts.App = &m_app;
    return parts;
}

void TTimelineDocument::ReadSettings(const QString& path, bool timelineMode) {
    TSettingsContext context;
    context.PersonalFolder = m_personalFolder;
    // The legend's bounds are only known when a window is attached.
    if (m_view)
        context.Legend = m_view->LegendBounds();
    // The lock, the captions and the ticks follow what was read, also when a later key failed.
    struct TAfterRead {
        // Runs in its destructor, so the steps also happen when ReadTimelineSettings throws.
        TTimelineDocument& Doc;
        bool TimelineMode;
        ~TAfterRead() {
            Doc.m_timeline.ApplySettings();
            Doc.m_dm.ApplyPasswordLock();
            Doc.RefreshUnitCaptions();
            if (Doc.m_view)
                Doc.m_view->SettingsRead(TimelineMode);
        }
    } after{*this, timelineMode};
    // Gets the list of values that were unusable and replaced; reading does not stop at them.
    const std::vector<TBadSetting> bad =
        ReadTimelineSettings(path, timelineMode, SettingsParts(), context, LabelFormatUsable);
    // One message per file read, naming every value replaced; the reading went on.
    if (!bad.empty())
        Dialogs().ShowMessage(TMsgKind::Warning, BadSettingsText(path, bad), QStringLiteral("Vezizivu"));
}

void TTimelineDocument::WriteSettings(const QString& path, bool timelineMode) {
    WriteTimelineSettings(path, timelineMode, SettingsParts());
}

QString TTimelineDocument::EnsureTimelineID() {
    // The first call creates the ID; later calls return the same one while the state keeps it.
    if (m_state.TimelineID.isEmpty())
        m_state.TimelineID = IdentityStamp();
    return m_state.TimelineID;
}

void TTimelineDocument::SetUnits(TUnitSystem units) {
    m_state.Units = units;
    m_timeline.UnitsChanged();
}

void TTimelineDocument::SetPassword(const QString& password) {
    // Setting the same password again records no undo step and marks nothing modified.
    if (password == m_state.Password)
        return;
    // The scope is opened before the change so the undo step holds the old password through the
    // settings part.
    TUndoScope scope(m_dm, QCoreApplication::translate("TimelineDocument", "Password Protection"));
    m_state.Password = password;
    m_dm.ApplyPasswordLock();
    // The protection is part of the file: leaving without saving would silently drop it.
    if (!m_state.FileName.isEmpty())
        SetModified(true);
}

bool TTimelineDocument::AskNewPassword() {
    const std::optional<QString> answer = Dialogs().InputPassword(PasswordCaption(), NewPasswordPrompt());
    // A cancelled dialog or an empty answer sets nothing.
    if (!answer || answer->isEmpty())
        return false;
    SetPassword(*answer);
    return true;
}

bool TTimelineDocument::AskRemovePassword() {
    const std::optional<QString> answer = Dialogs().InputPassword(PasswordCaption(), PasswordPrompt());
    // The password is removed only when the answer equals the current one exactly.
    if (answer && *answer == m_state.Password) {
        Dialogs().Information(PasswordRemovedText());
        SetPassword(QString());
        return true;
    }
    Dialogs().Information(PasswordIncorrectText());
    return false;
}

bool TTimelineDocument::PasswordProtectionClicked(bool ticked) {
    if (ticked && !HasPassword())
        AskNewPassword();
    else if (!ticked && HasPassword())
        AskRemovePassword();
    // Returns the resulting state, not the tick: e.g. ticking and then cancelling the dialog
    // returns false, so the tick box can follow.
    return HasPassword();
}

void TTimelineDocument::ApplyProperties(bool protect, TUnitSystem units) {
    // The protection and the unit system the dialog changed are one step.
    TUndoScope scope(m_dm, QCoreApplication::translate("TimelineDocument", "Properties"));
    if (!HasPassword() && protect)
        AskNewPassword();
    else if (HasPassword() && !protect)
        AskRemovePassword();
    if (units != m_state.Units)
        ChangeUnitSystem(units);
}

void TTimelineDocument::ChangeUnitSystem(TUnitSystem units) {
    // The old system is kept before SetUnits because the axis style is switched from it.
    const TUnitSystem old = m_state.Units;
    if (units == old)
        return;
    TUndoScope scope(m_dm, QCoreApplication::translate("TimelineDocument", "Change Unit System"));
    SetUnits(units); // the axis caption follows unless one was read from the file
    m_timeline.Axis().SwitchStyleForUnits(old);
    // The unit system is saved with the timeline: closing must offer to save it.
    if (!m_state.FileName.isEmpty())
        SetModified(true);
    m_dm.UpdateDateBoxes();
    RefreshUnitCaptions();
    // The current search runs again so the display is rebuilt under the new unit system.
    m_search.Search();
}

std::optional<QString> TTimelineDocument::ChangeEras(const TEraList& eras, const QString& caption) {
    // Every era is checked first; the first problem found is returned and nothing is changed.
    for (const TEra& era : eras)
        if (std::optional<QString> problem = EraProblem(era, m_state.Units))
            return problem;
    TEraList& current = m_timeline.Eras().Items();
    // An identical list records no undo step and does not mark the timeline modified.
    if (current == eras)
        return std::nullopt;
    {
        TUndoScope scope(m_dm, caption);
        current = eras;
        m_dm.SetModified(true);
    }
    // Runs after the scope has closed the undo step; the graph is redrawn with the new eras.
    m_timeline.Graph().Invalidate({});
    return std::nullopt;
}

void TTimelineDocument::AddEras(const TEraList& other, const QString& caption) {
    // An empty list changes nothing; a problem text ChangeEras returns is not passed on here.
    if (!other.empty())
        ChangeEras(MergedEras(m_timeline.Eras().Items(), other, m_state.Units), caption);
}

void TTimelineDocument::SetCurrentSettingsAsDefault() {
    WriteSettings(::DefaultSettingsPath(), false);
}

void TTimelineDocument::LoadBackground(const QString& path) {
    if (const std::optional<TTimeLine::TBackgroundFile> read = TTimeLine::ReadBackground(path))
        SetBackground(read->Picture, read->Bitmap);
}

void TTimelineDocument::SetBackground(const QImage& picture, const QByteArray& bitmap) {
    // A null picture clears the stored bytes; a picture given without bytes is encoded with
    // BitmapFile; given bytes are stored unchanged.
    m_state.Background = picture.isNull() ? QByteArray() : bitmap.isEmpty() ? TTimeLine::BitmapFile(picture) : bitmap;
    m_timeline.ShowBackground(picture);
}

namespace {
// The positions the display places while a timeline opens are no change of the user's: they
// are kept in memory and written by the next save (no row is written while opening), without
// making closing ask to save.
class TPlacementOnOpen {
public:
    TPlacementOnOpen(TdtmMain& dm, TTimeLine& timeline)
        : m_dm(dm), m_timeline(timeline), m_was(dm.State() && dm.State()->Modified),
          m_keeps(timeline.KeepsPlacement()) {
        m_timeline.SetKeepsPlacement(true);
    }
    ~TPlacementOnOpen() {
        // The previous keep flag is put back, so nested guards leave the outer one's setting in
        // place.
        m_timeline.SetKeepsPlacement(m_keeps);
        // The mark is cleared only when it was clear before, so a change the user made before
        // opening still asks to be saved.
        if (!m_was)
            m_dm.SetModified(false);
    }
    TPlacementOnOpen(const TPlacementOnOpen&) = delete;
    TPlacementOnOpen& operator=(const TPlacementOnOpen&) = delete;

private:
    TdtmMain& m_dm;
    TTimeLine& m_timeline;
    bool m_was;
    bool m_keeps;
};
} // namespace

// Stops the timeline area from redrawing until the scope ends, then repaints it.
class TTimelineDocument::TRedrawOff {
public:
    // The view is taken once here; the destructor repaints that same view.
    explicit TRedrawOff(TTimelineDocument& doc) : m_view(doc.m_view) {
        if (m_view)
            m_view->SetRedraw(false);
    }
    ~TRedrawOff() {
        if (!m_view)
            return;
        m_view->SetRedraw(true);
        m_view->Repaint();
    }
    TRedrawOff(const TRedrawOff&) = delete;
    TRedrawOff& operator=(const TRedrawOff&) = delete;

private:
    TDocumentView* m_view;
};

// The search that ends a load and the Home view reach the display as one build: builds are held
// from the load until the Home view is shown. Only a failed open ends holding, with nothing open
// to display then.
class TTimelineDocument::TDisplayHold {
public:
    explicit TDisplayHold(TTimelineDocument& doc) : m_doc(doc) {
        TPlacementOnOpen placement(m_doc.m_dm, m_doc.m_timeline);
        m_doc.m_timeline.HoldBuilds();
    }
    ~TDisplayHold() {
        // A destructor must not throw: a failing release while unwinding is swallowed.
        if (m_held)
            try {
                Release();
            } catch (...) {
            }
    }
    void Release() {
        // Cleared first, so a Release that throws is not tried again by the destructor.
        m_held = false;
        TPlacementOnOpen placement(m_doc.m_dm, m_doc.m_timeline);
        // The builds held since construction reach the display now, under the placement guard so
        // they do not mark the timeline modified.
        m_doc.m_timeline.ReleaseBuilds();
    }
    TDisplayHold(const TDisplayHold&) = delete;
    TDisplayHold& operator=(const TDisplayHold&) = delete;

private:
    TTimelineDocument& m_doc;
    bool m_held = true;
};

void TTimelineDocument::RefreshUnitCaptions() {
    if (m_view)
        m_view->RefreshUnitCaptions();
}

void TTimelineDocument::SetReadOnlyUse(bool readOnly) {
    m_readOnlyUse = readOnly;
    // Placement is stored only when the timeline is neither a read-only copy nor opened for
    // read-only use.
    m_timeline.SetStoresPlacement(!m_readOnlyCopy && !m_readOnlyUse);
}

void TTimelineDocument::SetReadOnlyCopy(bool readOnlyCopy) {
    m_readOnlyCopy = readOnlyCopy;
    m_timeline.SetStoresPlacement(!m_readOnlyCopy && !m_readOnlyUse);
    if (m_view)
        m_view->SetReadOnlyCopy(readOnlyCopy);
}

bool TTimelineDocument::NewTimeline() {
    // A close the user cancels keeps the current timeline open and creates nothing.
    if (!CloseTimeline())
        return false;
    try {
        // The default settings are read before the new database is created, so the new timeline
        // starts from them.
        ReadSettings(::DefaultSettingsPath(), false);
        m_file.CreateNew();
        LoadBackground(m_file.WorkingFolder() + QStringLiteral("Backdrop.bmp"));
        SetFileName(TTimelineFile::NewTimelineName());
        SetModified(false);
        m_dm.History().Clear();
        if (m_view) {
            m_view->UpdateCaption();
            m_view->ShowTimelinePage();
            m_view->ShowNewTimelinePanel(true);
        }
        SetUnits(usCalendarDates);
        RefreshUnitCaptions();
        // Only a finished wizard shows all events and posts an event row left in editing.
        if (m_view && m_view->RunNewTimelineWizard()) {
            m_search.ShowAll();
            m_dm.UpdateDateBoxes();
            if (m_dm.tblEvent.Editing())
                m_dm.tblEvent.Post();
            RefreshUnitCaptions();
        }
        m_search.ResetAdvancedSearch();
        SetReadOnlyCopy(false);
    } catch (const EAbort&) {
        return false;
    } catch (const EUserMessage& e) {
        ShowUserMessage(e);
        return false;
    } catch (const EVzError& e) {
        Dialogs().ShowMessage(TMsgKind::Plain, TTimelineFile::VendorErrorText(e.Message()), {});
        return false;
    } catch (const std::exception& e) {
        Dialogs().ShowMessage(TMsgKind::Plain, TTimelineFile::VendorErrorText(QString::fromLocal8Bit(e.what())),
                              {});
        return false;
    }
    // Reached only when no exception ended the sequence: every catch returns false before the Home
    // view is saved.
    m_search.SaveHomeView();
    return true;
}

bool TTimelineDocument::OpenTimeline(const QString& path) {
    // Cleared first, so a copy flag from the previous timeline does not carry over to this one.
    SetReadOnlyCopy(false);
    TTimelineFile::TSource source = m_file.LockForOpening(path);
    // A file in use or read-only is opened from a copy only after the user agrees.
    if (source.InUse || source.ReadOnly) {
        if (Dialogs().Ask(TMsgKind::Confirmation,
                          source.ReadOnly ? TTimelineFile::ReadOnlyQuestion() : TTimelineFile::InUseQuestion(),
                          TMsgButton::Ok | TMsgButton::Cancel, {}) != TMsgButton::Ok)
            return false;
        try {
            TTimelineFile::UseCopy(source);
        } catch (const EVzError& e) {
            Dialogs().Error(e.Message());
            return false;
        }
        SetReadOnlyCopy(true);
    }
    // The hold is taken before Load, so the search ending the load and the Home view reach the
    // display as one build; a failed Load releases it in the destructor.
    TDisplayHold hold(*this);
    if (!Load(source.File, std::move(source)))
        return false;
    {
        TPlacementOnOpen placement(m_dm, m_timeline);
        // The Home view is shown under the placement guard, so its positions do not mark the
        // timeline modified.
        if (m_displayOnOpen)
            m_search.ShowHomeView();
    }
    hold.Release();
    return true;
}

bool TTimelineDocument::LoadTimeline(const QString& path) {
    return Load(path, {});
}

bool TTimelineDocument::Load(const QString& path, TTimelineFile::TSource source) {
    // Whatever ends the load early, a copy made for it goes again.
    struct TDropUnused {
        TTimelineFile::TSource& Source;
        ~TDropUnused() { TTimelineFile::Drop(Source); }
    } dropUnused{source};
    TProgressHider hider;
    TRedrawOff redraw(*this);
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading..."));
    Progress().ProcessEvents();
    // A source without a lock, as LoadTimeline passes, is locked here; a file another program
    // holds is not loaded.
    if (!source.Lock) {
        source = TTimelineFile::LockForLoading(path);
        if (source.InUse) {
            Dialogs().Error(TTimelineFile::InUseText());
            return false;
        }
    }
    // The current timeline is closed after the new file is locked; cancelling it ends the load
    // with the lock dropped.
    if (!CloseTimeline())
        return false;
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading (initialising)..."));
    // The user's file is only read: unscrambled into the private working folder and unpacked
    // there; nothing of a failed timeline stays open or on disk.
    try {
        m_file.Unpack(source.File);
        ReadUnpacked(source.File);
    } catch (const ENotATimeline&) {
        m_file.Abandon();
        Dialogs().Error(TTimelineFile::NotValidFileText());
        return false;
    } catch (const std::exception& e) {
        m_file.Abandon();
        // An EVzError keeps its own message; other exceptions give their what() text.
        const auto* error = dynamic_cast<const EVzError*>(&e);
        throw EVzError(TTimelineFile::ErrorOpeningText(error ? error->Message() : QString::fromLocal8Bit(e.what())));
    }
    // The name is copied before the source is moved into the file part.
    const QString file = source.File;
    m_file.Keep(std::move(source));
    SetFileName(file);
    // Cleared after the name is set, so a just-opened timeline neither asks to be saved nor offers
    // an undo.
    SetModified(false);
    m_dm.History().Clear();
    if (m_view)
        m_view->UpdateCaption();
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading (displaying)..."));
    {
        TPlacementOnOpen placement(m_dm, m_timeline);
        if (m_displayOnOpen)
            m_search.SearchAfterLoad();
    }
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading (showing main screen)..."));
    if (m_view)
        m_view->ShowTimelinePage();
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading (refreshing)..."));
    if (m_view)
        m_view->Repaint();
    return true;
}

void TTimelineDocument::ReadUnpacked(const QString& file) {
    const QString work = m_file.WorkingFolder();
    // The settings are read before the database opens, and the views list after it, since the list
    // needs the working folder's database.
    ReadSettings(work + QStringLiteral("Vezizivu.ini"), true);
    m_file.OpenDatabase();
    SetStage(QCoreApplication::translate("TimelineDocument", "Loading (loading views)..."));
    m_search.FillViewsList();
    try {
        LoadBackground(work + QStringLiteral("Backdrop.bmp"));
    } catch (const EUserMessage& e) {
        // A file without its background (written by another program) opens without one.
        ShowUserMessage(e);
    }
    // Files inside the private folders (such as copies) do not become the last used folder.
    if (m_view && !file.startsWith(PrivateFolderBase()))
        m_view->SetLastUsedFolder(FolderOf(file));
    m_search.ResetAdvancedSearch();
}

bool TTimelineDocument::SaveTimeline(bool askName) {
    const QString current = m_state.FileName;
    const QFileInfo info(current);
    // The dialog is shown when asked for, or when the name is not an absolute path to an existing
    // file, as with the name given to a new timeline.
    if (askName || !info.isAbsolute() || !info.isFile()) {
        TFileDialogOptions options;
        options.Filter = QCoreApplication::translate("TimelineDocument", "Vezizivu file (*.tml)|*.tml|Any file|*.*");
        options.DefaultExt = QStringLiteral("tml");
        options.OverwritePrompt = true;
        options.InitialFolder = info.isAbsolute() ? info.absolutePath() : DialogFolder();
        options.FileName = info.fileName();
        const std::optional<QString> chosen = Dialogs().SaveFileName(options);
        if (!chosen || chosen->isEmpty())
            return false;
        QString name = *chosen;
        // A name without suffix gets one: "plan" becomes "plan.tml", while "plan.txt" is kept as
        // chosen.
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".tml");
        // An existing file is replaced in one step by the write, never deleted first.
        return WriteTimelineFile(name);
    }
    return WriteTimelineFile(current);
}

void TTimelineDocument::StorePlacement() {
    TPlacementOnOpen placement(m_dm, m_timeline);
    m_timeline.StoreKeptPositions();
}

bool TTimelineDocument::WriteTimelineFile(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // What the user changed of a view's title and box is saved with it.
    m_search.StoreDecorations();
    StorePlacement();
    // Every result but Written shows its error and returns false, leaving the file name and the
    // modified mark as they were.
    switch (m_file.Write(file, SettingsParts(), m_state.Background)) {
    case TTimelineFile::TWriteResult::InUse:
        Dialogs().Error(TTimelineFile::InUseNotSavedText(file));
        return false;
    case TTimelineFile::TWriteResult::NotEnoughSpace:
        Dialogs().Error(TTimelineFile::NotEnoughSpaceText());
        return false;
    case TTimelineFile::TWriteResult::ReadOnly:
        Dialogs().Error(TTimelineFile::ReadOnlyNotSavedText(file));
        return false;
    case TTimelineFile::TWriteResult::Recovered:
        Dialogs().Error(TTimelineFile::RecoveredNotSavedText(file));
        return false;
    case TTimelineFile::TWriteResult::Written:
        break;
    }
    SetFileName(file);
    if (m_view)
        m_view->UpdateCaption();
    SetModified(false);
    // Marks the history's saved step.
    m_dm.History().MarkSaved();
    if (m_view)
        m_view->SetLastUsedFolder(FolderOf(file));
    return true;
}

bool TTimelineDocument::CloseTimeline() {
    TProgressHider hider;
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file..."));
    const QString fileName = m_state.FileName;
    // With no file name nothing is open, so closing succeeds without asking.
    if (fileName.isEmpty())
        return true;
    // Changes of the title or box that no view stores also ask, besides modified rows and
    // settings.
    if (m_state.Modified || m_search.HasUnstoredDecorations()) {
        // The question waits for the user: no "Please Wait..." window behind it.
        Progress().HideProgress();
        const TMsgButton answer =
            Dialogs().Ask(TMsgKind::Confirmation, TTimelineFile::SaveChangesQuestion(QFileInfo(fileName).fileName()),
                          TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel, {});
        // A dialog closed without a button is taken as Cancel, so nothing unsaved is lost.
        if (answer == TMsgButton::Cancel || answer == TMsgButton::None)
            return false;
        if (answer == TMsgButton::Yes) {
            SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (saving)..."));
            // Cancelling the name dialog keeps the timeline open: nothing unsaved is lost.
            if (!SaveTimeline(false))
                return false;
            SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (tidying up)..."));
            RemoveWorkingFiles();
            m_dm.CloseDatabase();
            Cleared();
            SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (refreshing display)..."));
            if (m_view)
                m_view->Repaint();
            ClearSearchAndEntry();
            if (m_view)
                m_view->ShowNewTimelinePanel(false);
            // The default settings are read again, so the empty window shows the default look.
            ReadSettings(::DefaultSettingsPath(), true);
            return true;
        }
    }
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (updating)..."));
    if (m_view)
        m_view->ShowTimelinePage();
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (tidying up)..."));
    RemoveWorkingFiles();
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (resetting)..."));
    m_dm.CloseDatabase();
    Cleared();
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (loading display)..."));
    if (m_view)
        m_view->Repaint();
    SetStage(QCoreApplication::translate("TimelineDocument", "Closing file (resetting screen)..."));
    ClearSearchAndEntry();
    m_dm.SetEventTableReadOnly(false);
    if (m_view)
        m_view->ShowNewTimelinePanel(false);
    // As in the save branch, the closed timeline's settings make way for the defaults.
    ReadSettings(::DefaultSettingsPath(), true);
    return true;
}

void TTimelineDocument::RemoveWorkingFiles() {
    // Each failure returned is shown as its own error message.
    for (const QString& failure : m_file.RemoveWorkingFiles(true))
        Dialogs().Error(failure);
}

void TTimelineDocument::Cleared() {
    m_state.FileName.clear();
    m_state.Password.clear();
    m_timeline.ClearTimeline();
    // The history is cleared since its steps refer to the closed database.
    m_dm.History().Clear();
    if (m_view)
        m_view->UpdateCaption();
}

void TTimelineDocument::ClearSearchAndEntry() {
    // The search flow forgets the closed timeline before the window clears its search and entry
    // fields.
    m_search.TimelineClosed();
    if (m_view)
        m_view->ClearSearchAndEntry();
}
