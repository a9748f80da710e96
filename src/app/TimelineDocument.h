// SPDX-License-Identifier: GPL-3.0-or-later
// One open timeline with everything that works on it without a window: its state (file, modified,
// password, identity, units, background: one record), the data module with the undo history, the
// timeline control that displays it, the container of its file, the search and
// the views, the settings (read and written in both modes), the identity and the password, and
// the New, Open, Save, Save As and Close sequences. The command-line tool uses it directly; the
// main window owns one and is its view (DocumentView.h), set once: the sequences' window steps go
// to the view, and without one they are skipped. The data module and its undo history tell the
// document what changed (TDocumentObserver.h); the document acts on it and tells its view.
#pragma once

#include "app/DocumentView.h"
#include "app/TSearchFlow.h"
#include "display/TTimeLine.h"
#include "storage/DisplaySettings.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineFile.h"
#include "storage/TimelineState.h"

#include <QCoreApplication>
#include <optional>

class TTimelineDocument : private TDocumentObserver {
public:
    TTimelineDocument();
    ~TTimelineDocument() override;
    TTimelineDocument(const TTimelineDocument&) = delete;
    TTimelineDocument& operator=(const TTimelineDocument&) = delete;

    // The state of the open timeline. The data module marks it modified; the display reads it.
    const TTimelineState& State() const { return m_state; }
    TdtmMain& Data() { return m_dm; }
    TTimeLine& Timeline() { return m_timeline; }
    const TTimeLine& Timeline() const { return m_timeline; }
    // The container of the open timeline: its working folder, lock and file writing.
    TTimelineFile& File() { return m_file; }
    // RunSearch, "Search...", "Show All", the views.
    TSearchFlow& SearchFlow() { return m_search; }
    // Whether opening a timeline shows its events (the search after the load and the "Home"
    // view). Commands that only change the file turn it off, so the display's automatic bay
    // placement is not written into the events they save.
    void SetDisplayOnOpen(bool display) { m_displayOnOpen = display; }

    // The window the document is shown in (not owned); nullptr for none.
    void SetView(TDocumentView* view);
    // The folder the file dialogs start in: the view's (empty without one).
    QString DialogFolder() const { return m_view ? m_view->DialogFolder() : QString(); }

    // The file sequences. Each shows its own questions and messages; the failures it does not
    // report itself throw EVzError.
    // Closes the open timeline (asking to save) and starts a new one; false when cancelled or
    // when it failed (the "error 888b4" message has then been shown).
    bool NewTimeline();
    // Opens a .tml (offering a copy for viewing when the file is in use or read-only), then
    // shows the "Home" view; false when cancelled or refused.
    bool OpenTimeline(const QString& path);
    // Closes the open timeline and unpacks `path` into a new private working folder, holding its
    // lock while the timeline stays open. False when cancelled, in use, or when the file is not a
    // timeline (its message has been shown); other failures throw EVzError
    // "Error opening timeline.\r\n(...)".
    bool LoadTimeline(const QString& path);
    // Save (askName false) and Save As (askName true); false when the name dialog was cancelled
    // or the file was not written.
    bool SaveTimeline(bool askName);
    // Writes the open timeline to `path`, which becomes its file, with the changes of the views'
    // titles and boxes stored in their views; false when `path` is
    // read-only, there was not enough disk space, another process has `path` open, or a complete timeline of that name
    // was just recovered from an interrupted save (the message has been shown).
    bool WriteTimelineFile(const QString& path);
    // The positions the display placed on opening are written to the event records that hold
    // none (a save does it; so does whatever copies the records' positions elsewhere), without
    // marking the timeline changed.
    void StorePlacement();
    // Closes the open timeline, asking to save it when modified or when a view's title or box
    // has changes it does not store; false when the user cancelled.
    bool CloseTimeline();
    // The open timeline is a copy opened for viewing.
    bool ReadOnlyCopy() const { return m_readOnlyCopy; }
    // The timelines opened from now on are only read or drawn, never saved: the display
    // places its events without writing their positions (as in a copy opened for viewing).
    void SetReadOnlyUse(bool readOnly);

    // The settings a settings file is read into and written from.
    TSettingsParts SettingsParts();
    TAppOptions& AppOptions() { return m_app; }
    const TAppOptions& AppOptions() const { return m_app; }
    // Reads a settings file: the timeline's "Vezizivu.ini" (timeline mode) or the defaults
    // (application mode); the display, the lock and the view follow what was read. Values that
    // could not be used are named in one warning.
    void ReadSettings(const QString& path, bool timelineMode);
    void WriteSettings(const QString& path, bool timelineMode);
    // The documents folder, for the My Timelines fallback of the defaults file.
    const QString& PersonalFolder() const { return m_personalFolder; }
    void SetPersonalFolder(const QString& folder) { m_personalFolder = folder; }

    // The timeline's ID, created now ("yyyy-mm-dd_hh-nn_ss-zzz") when it is empty.
    QString EnsureTimelineID();
    // Marks the open timeline as changed, or as saved.
    void SetModified(bool modified) { m_dm.SetModified(modified); }
    // Sets the unit system without converting stored values; the axis caption follows. The
    // events are rebuilt by the caller's next search (ChangeUnitSystem does all of it).
    void SetUnits(TUnitSystem units);

    // Password protection. The password is kept exactly as typed and compared case-sensitively;
    // while there is one the event table is read-only.
    bool HasPassword() const { return !m_state.Password.isEmpty(); }
    void SetPassword(const QString& password);
    // The Password Protection command after its tick flipped to `ticked`; returns the tick it
    // must show afterwards.
    bool PasswordProtectionClicked(bool ticked);
    // Asks for a new password and stores it; false when none was given.
    bool AskNewPassword();
    // Asks for the password and removes it when it matches; false (after "Incorrect.") when not.
    bool AskRemovePassword();
    // The Properties dialog's OK: protection as ticked, then the unit system.
    void ApplyProperties(bool protect, TUnitSystem units);

    // Applies the view selected in the views list again (its search, positions and title), or
    // does nothing while no timeline is open. The one way the display is shown anew after a
    // change.
    void ReloadCurrentView();

    // Changes the unit system of the open timeline (stored values are not converted) and runs
    // the search again; nothing when it is the current one.
    void ChangeUnitSystem(TUnitSystem units);

    // The window's captions that name the units follow the unit system.
    void RefreshUnitCaptions();

    // Loads a picture file as the background: "B..." extensions as a bitmap, "J..." as a JPEG,
    // other files not at all (TTimeLine::ReadBackground).
    void LoadBackground(const QString& path);
    // The background picture; `bitmap` the bytes of the bitmap file it was read from, kept as
    // they are while the picture stays (otherwise the picture is encoded).
    void SetBackground(const QImage& picture, const QByteArray& bitmap = {});

    // The settings were put back by an undo or redo: the display, the lock and the captions
    // follow them.
    void SettingsRestored();

    // Replaces the eras with `eras` as one undo step named `caption` and repaints. When
    // EraProblem refuses one of them nothing changes and its text is returned.
    std::optional<QString> ChangeEras(const TEraList& eras, const QString& caption);
    // Adds the eras of `other` that the timeline does not have and can hold (MergedEras), as
    // ChangeEras does.
    void AddEras(const TEraList& other, const QString& caption);

    // "Set Current Settings as Default": the display settings become the defaults.
    void SetCurrentSettingsAsDefault();

    // The program's texts.
    static QString NewPasswordPrompt() { return QCoreApplication::translate("TimelineDocument", "Please enter a password:"); }
    static QString PasswordPrompt() { return QCoreApplication::translate("TimelineDocument", "Please enter the password:"); }
    static QString PasswordCaption() { return QCoreApplication::translate("TimelineDocument", "Password Protection"); }
    static QString PasswordRemovedText() { return QCoreApplication::translate("TimelineDocument", "Correct. Password protection removed."); }
    static QString PasswordIncorrectText() { return QCoreApplication::translate("TimelineDocument", "Incorrect."); }

private:
    class TRedrawOff;

    // TDocumentObserver
    void DocumentChanged(TDocumentChange change) override;
    class TDisplayHold;

    // LoadTimeline from a source whose lock was taken already (none: taken here).
    bool Load(const QString& path, TTimelineFile::TSource source);
    // The steps of a load after the file was unpacked; failures throw.
    void ReadUnpacked(const QString& file);
    // Deletes the working files, telling each that could not be deleted.
    void RemoveWorkingFiles();
    // The timeline was closed: the display and the window forget it.
    void Cleared();
    // The search and the views of the closed timeline are forgotten, and the window's entry boxes
    // and views list emptied.
    void ClearSearchAndEntry();
    void SetReadOnlyCopy(bool readOnlyCopy);

    void SetFileName(const QString& fileName) { m_state.FileName = fileName; }

    TTimelineState m_state;
    TdtmMain m_dm;
    TTimeLine m_timeline{m_state};
    TTimelineFile m_file;
    TSearchFlow m_search;
    bool m_displayOnOpen = true;
    bool m_readOnlyUse = false;
    bool m_readOnlyCopy = false;
    TAppOptions m_app;
    QString m_personalFolder;
    TDocumentView* m_view = nullptr;
};
