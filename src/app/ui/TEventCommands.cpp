// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TEventCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "common/ui/TModalRunner.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/EventDuplicate.h"
#include "editing/PictureFolderImport.h"
#include "editing/ui/TfrmDuplicateEvent.h"
#include "editing/ui/TfrmEditItem.h"
#include "editing/ui/TfrmEventShifter.h"
#include "editing/ui/TfrmImportPictures.h"
#include "editing/ui/TfrmRestoreEvents.h"
#include "storage/GroupLookup.h"
#include "storage/TUndoScope.h"
#include "storage/TdtmMain.h"

#include <QAbstractEventDispatcher>

using enum TCommandId;

// The context is moved in, and its window parents this object.
TEventCommands::TEventCommands(TCommandContext context)
    : QObject(context.Window), m_c(std::move(context)) {}

void TEventCommands::Wire() {
    TActionRegistry& actions = m_c.Actions;
    actions.SetHandler(actAddEventWiz, [this] { AddEvent(); });
    actions.SetHandler(actShiftEvents, [this] { ShiftEvents(); });
    actions.SetHandler(actImportPictures, [this] { ImportPictures(); });
    actions.SetHandler(actRestoreEvents, [this] { RestoreEvents(); });
    actions.SetHandler(actDuplicateEvent, [this] {
        // CurrentEvent may be unset; when it is unset or yields 0, nothing is duplicated.
        if (const int id = CurrentEvent ? CurrentEvent() : 0)
            DuplicateEvent(id);
    });
    // "Duplicate..." follows the event on show, checked whenever the window is idle.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Only a change of the allowed state reaches the registry, so idle checks do not call
            // SetAllowed each time.
            const bool allowed = CurrentEvent && CurrentEvent() != 0;
            if (allowed != m_duplicateAllowed) {
                m_duplicateAllowed = allowed;
                m_c.Actions.SetAllowed(actDuplicateEvent, allowed);
            }
        });
    // The command starts disabled until an idle check finds a current event.
    actions.SetAllowed(actDuplicateEvent, false);
}

// Edits are grouped under "Edit Event", and EventEdited fires only after that scope has closed on
// an accepted edit. AddEvent calls this while its own "Add Event" scope is open, so the two scopes
// nest.
bool TEventCommands::RunEventEditor(TtlEvent& event) {
    bool accepted = false;
    {
        TUndoScope scope(m_c.Doc.Data(), tr("Edit Event"));
        TfrmEditItem editor(event, m_c.Window);
        editor.OnError = m_c.OnError;
        connect(&editor, &TfrmEditItem::HelpRequested, this, [this](const QString& topic) { m_c.Help(topic); });
        accepted = TModalRunner::Run(editor) == QDialog::Accepted;
    }
    if (accepted && EventEdited)
        EventEdited();
    return accepted;
}

void TEventCommands::EditEvent(int id) {
    TtlEvent* event = m_c.Doc.Timeline().Events().EventByID(id);
    // An unknown ID does nothing, and the view is applied again only after an accepted edit.
    if (event && RunEventEditor(*event))
        m_c.ReloadView();
}

void TEventCommands::AddEvent() {
    TTimeLine& timeline = m_c.Doc.Timeline();
    TTimeLine::TNewEvent added = TTimeLine::TNewEvent::Cancelled;
    {
        TUndoScope scope(m_c.Doc.Data(), tr("Add Event"));
        // InsertNewEvent may yield no event, leaving the outcome Cancelled. Otherwise the editor's
        // answer goes to FinishNewEvent, which reports how the event ended.
        if (const std::unique_ptr<TtlEvent> event = timeline.InsertNewEvent(timeline.Range()))
            added = timeline.FinishNewEvent(*event, RunEventEditor(*event));
    }
    // The view is applied again in every case, including a cancelled editor; a message is shown
    // first when the new event is not shown.
    if (added == TTimeLine::TNewEvent::NotShown)
        Dialogs().Information(TTimeLine::NotShownText());
    m_c.ReloadView();
}

void TEventCommands::DuplicateEvent(int id) {
    TdtmMain& dm = m_c.Doc.Data();
    // ?1 is bound to the ID, and a missing row ends the command without a message.
    TSqlStatement read = dm.ffDB.Prepare(QStringLiteral("SELECT Name, Start FROM Event WHERE ID = ?1"));
    read.Bind(1, id);
    if (!read.Step())
        return;
    const QString name = read.ColumnText(0);
    const TTimeValue start = read.ColumnDouble(1);
    const bool noStart = read.ColumnIsNull(1);
    // All columns are read before Reset, including whether the start is null.
    read.Reset();
    if (noStart) {
        Dialogs().Information(tr("The event has no start, so it cannot be repeated in time."));
        return;
    }
    const TUnitSystem units = m_c.Doc.Timeline().Units();
    const std::optional<TDuplicateRequest> request = TfrmDuplicateEvent::Ask(units, name, start, m_c.Window);
    if (!request)
        return;
    TDuplicateOutcome outcome;
    {
        // The busy cursor covers only the duplication and is gone before the display reruns and
        // any message appears.
        TBusyCursor busy;
        outcome = ::DuplicateEvent(dm, units, id, *request);
    }
    // The display reruns even when the duplication stopped part way; the stop is then reported.
    RerunDisplay();
    if (outcome.Stopped())
        Dialogs().Information(DuplicateStoppedText(outcome, units));
}

void TEventCommands::ShiftEvents() {
    TfrmEventShifter dialog(m_c.Doc.Data(), m_c.Doc.Timeline(), m_c.Window);
    dialog.OnError = m_c.OnError;
    connect(&dialog, &TfrmEventShifter::HelpRequested, this, [this](const QString& topic) { m_c.Help(topic); });
    // The dialog applies the shifts itself, and the display reruns only when Execute reports
    // success.
    if (dialog.Execute())
        RerunDisplay();
}

void TEventCommands::ImportPictures() {
    const TUnitSystem units = m_c.Doc.Timeline().Units();
    try {
        // A unit system that CheckPictureImportUnits rejects ends the command with a warning
        // before any dialog opens.
        CheckPictureImportUnits(units);
    } catch (const EVzError& e) {
        Dialogs().Warning(e.Message());
        return;
    }
    QStringList groups;
    // The group names offered in the dialog come straight from the stored groups.
    for (const TGroupRecord& group : ReadGroups(m_c.Doc.Data()))
        groups << group.Name;
    const std::optional<TPictureImportOptions> options =
        TfrmImportPictures::Ask(groups, m_c.Doc.DialogFolder(), m_c.Window);
    if (!options)
        return;
    if (FolderChosen)
        FolderChosen(options->Folder);
    const TPictureImportOutcome outcome = ::ImportPictures(m_c.Doc.Data(), units, *options);
    // Every event is shown only when something was imported; the report appears either way.
    if (!outcome.IDs.empty())
        m_c.Doc.SearchFlow().ShowAll();
    Dialogs().Information(PictureImportReport(outcome));
}

void TEventCommands::RestoreEvents() {
    TfrmRestoreEvents dialog(m_c.Doc.Data(), m_c.Doc.Timeline(), m_c.Window);
    connect(&dialog, &TfrmRestoreEvents::HelpRequested, this, [this](const QString& topic) { m_c.Help(topic); });
    // The restore dialog's result is not used here.
    TModalRunner::Run(dialog);
}

// After ShowAll the display is rerun by ShowAll again, so new events appear. After a view, or with
// no source, the current view is applied again. Any other source only rebuilds the display.
void TEventCommands::RerunDisplay() {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    if (flow.DisplaySource() == dsShowAll)
        flow.ShowAll();
    else if (flow.DisplaySource() == dsView || flow.DisplaySource() == dsNone)
        m_c.ReloadView();
    else
        m_c.Doc.Timeline().RebuildDisplay();
}
