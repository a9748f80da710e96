// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TViewCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "app/ui/TfrmNotification.h"
#include "common/Dialogs.h"
#include "common/ui/TModalRunner.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "search/TtlViews.h"
#include "search/ViewEditorContext.h"
#include "search/ui/TfrmAdvSearch.h"
#include "search/ui/TfrmView2.h"
#include "search/ui/TfrmViews.h"
#include "storage/TUndoScope.h"
#include "storage/TdtmMain.h"

#include <tuple>

using enum TCommandId;

// The window is the QObject parent, so this object goes with the window. The context is moved in
// and serves every command.
TViewCommands::TViewCommands(TCommandContext context)
    : QObject(context.Window), m_c(std::move(context)) {}

// The handlers capture `this` or a reference to the document's search flow, so both must live as
// long as the registry may run them.
void TViewCommands::Wire() {
    TActionRegistry& actions = m_c.Actions;
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    actions.SetHandler(actSearch, [&flow] { flow.Search(); });
    actions.SetHandler(actAdvSearch, [this] { AdvancedSearch(); });
    actions.SetHandler(actManageViews, [this] { ManageViews(); });
    actions.SetHandler(actEditView, [this] { EditView(); });
    actions.SetHandler(actUpdateViewFromDisplay, [this] { UpdateView(); });
}

// This runs from the views list's signal, so a failure while selecting or reloading goes to the
// context's error handler and is not thrown back into the combo box.
void TViewCommands::ViewSelected(int index) {
    try {
        m_c.Doc.SearchFlow().SetSelectedIndex(index);
        m_c.ReloadView();
    } catch (const std::exception& e) {
        m_c.OnError(e);
    }
}

void TViewCommands::AdvancedSearch() {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    // The dialog gets the group names, the timeline's units, the stored search form, and a
    // callback that runs a search with its criteria while the dialog stays open.
    TfrmAdvSearch dialog(flow.GroupNames(), m_c.Doc.Timeline().Units(), flow.SearchForm(),
                         [&flow](const TAdvancedSearch& criteria) { flow.RunAdvancedSearch(criteria); },
                         m_c.Window);
    connect(&dialog, &TfrmAdvSearch::HelpRequested, this, [this](const QString& topic) { m_c.Help(topic); });
    // Apply is called only when the dialog is accepted; a cancelled dialog is simply dropped.
    if (TModalRunner::Run(dialog) == QDialog::Accepted)
        dialog.Apply();
}

// Plain values (name, paths, units, range, source, request) are copied now. The lambdas read the
// flow and document when the editor calls them, so they see the state at that moment. They hold
// references, so the context must not outlive the document.
TViewEditorContext TViewCommands::EditorContext(const QString& viewName) {
    TTimelineDocument& doc = m_c.Doc;
    TSearchFlow& flow = doc.SearchFlow();
    TViewEditorContext c;
    c.ViewName = viewName;
    c.ViewsPath = flow.ViewsPath();
    c.Units = doc.Timeline().Units();
    c.GroupNames = flow.GroupNames();
    // A raw pointer into the flow; valid only while the flow lives.
    c.SqlBuilder = &flow.SqlBuilder();
    c.Low = flow.Low();
    c.High = flow.High();
    c.Source = flow.DisplaySource();
    c.ViewRequest = flow.ViewRequest();
    c.EventName = [&doc](int id) { return TtlEvent::EventNameByID(id, doc.Data().tblEvent); };
    c.SearchForm = [&flow] { return flow.SearchForm().Load(); };
    c.BlownAwayLabels = [&flow] { return flow.BlownAwayLabels(); };
    c.Positions = [&flow] { return flow.DisplayedPositions(); };
    c.Decorations = [&flow] { return flow.DisplayedDecorations(); };
    c.MarkModified = [&doc] { doc.SetModified(true); };
    c.OnError = m_c.OnError;
    return c;
}

bool TViewCommands::RunViewEditor(const QString& viewName) {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    // The title and box texts and whether they show: the editor writes places through
    // centimetres and the font and colour as texts, which alone are no change by the user.
    auto stored = [&flow](const QString& name) {
        TSearchRequest request;
        // The view is read fresh from the views file on each call. Event names resolve to empty
        // texts because only the decorations are compared.
        TtlViews(flow.ViewsPath()).LoadView(name, request, [](int) { return QString(); });
        const TViewDecorations& d = request.Decorations;
        QString box = d.TextBox;
        // CRLF becomes LF, so a box text stored with Windows line ends compares equal to the same
        // text with plain line ends.
        box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return std::tuple(d.Title, d.TitleVisible, box, d.TextBoxVisible);
    };
    // A new view has nothing stored yet, so the comparison base is a default tuple: two empty
    // texts and two false flags.
    const auto before = viewName.isEmpty() ? decltype(stored(viewName))() : stored(viewName);
    TfrmView2 editor(EditorContext(viewName), m_c.Window);
    if (TModalRunner::Run(editor) != QDialog::Accepted)
        return false;
    // A new view needs no rename or decoration bookkeeping; saving it is enough.
    if (viewName.isEmpty())
        return true;
    // A title or box text set in the editor is what the view shows from now on; otherwise the
    // changes made on the display are kept, under the view's new name when it was renamed.
    const QString saved = editor.SavedName();
    // The flow gets the old and the saved name; for a view that was not renamed the two are the
    // same.
    flow.ViewRenamed(viewName, saved);
    // The flow is told only when the title, its visibility, the box text or its visibility differ
    // from before. A change that touched only places, fonts or colours keeps the tuple equal and
    // is not reported.
    if (stored(saved) != before)
        flow.DecorationsStored(saved);
    return true;
}

// All edits made in the organiser fall inside one undo scope, so undoing them is one step.
void TViewCommands::ManageViews() {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    // The selected view's name is kept so it can be selected again after the list is rebuilt.
    const QString previous = flow.SelectedView();
    TfrmViews::TActions actions;
    actions.EditView = [this](const QString& name) { return RunViewEditor(name); };
    actions.MarkModified = [this] { m_c.Doc.SetModified(true); };
    actions.OnError = m_c.OnError;
    {
        // The scope closes at the brace, together with the dialog, before the list is refilled and
        // the display reloaded.
        TUndoScope scope(m_c.Doc.Data(), tr("Organise Views"));
        TfrmViews organiser(flow.ViewsPath(), std::move(actions), m_c.Window);
        TModalRunner::Run(organiser);
    }
    flow.FillViewsList();
    flow.SelectView(previous);
    // When the old view is gone (deleted or renamed), the first view is taken. An empty list
    // leaves nothing selected.
    if (flow.SelectedIndex() < 0 && !flow.ViewNames().isEmpty())
        flow.SetSelectedIndex(0);
    // Only a display that shows a view is reloaded, because only it can depend on a view just
    // edited or removed.
    if (flow.DisplaySource() == dsView)
        m_c.ReloadView();
}

void TViewCommands::EditView() {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    const QString name = flow.SelectedView();
    if (name.isEmpty()) {
        Dialogs().Warning(NoViewSelectedText());
        return;
    }
    // The position is restored, not the name, so the same place in the list stays selected after
    // the editor renamed the view.
    const int previous = flow.SelectedIndex();
    {
        // The editor's save and any rename happen inside this scope, so the whole edit undoes as
        // one step.
        TUndoScope scope(m_c.Doc.Data(), tr("Edit View"));
        RunViewEditor(name);
    }
    flow.FillViewsList();
    flow.SetSelectedIndex(previous);
    if (flow.DisplaySource() == dsView)
        m_c.ReloadView();
}

void TViewCommands::UpdateView() {
    TSearchFlow& flow = m_c.Doc.SearchFlow();
    const QString name = flow.SelectedView();
    // Without a view there is nothing to update (saving would write a view without a name).
    if (name.isEmpty()) {
        Dialogs().Warning(NoViewSelectedText());
        return;
    }
    // The editor is built but not shown; it only takes the display's current state and writes it
    // to the view.
    TfrmView2 editor(EditorContext(name), m_c.Window);
    // Cancelled at its question: the view stays as stored and nothing is reported.
    if (!editor.UpdateFromDisplay())
        return;
    {
        TUndoScope scope(m_c.Doc.Data(), tr("Update View"));
        // The save has its own undo scope, so the update can be undone as one step.
        editor.Save();
    }
    // After the save, the flow learns the stored decorations match the display, the document is
    // marked modified, and a notice shows for 5000 ms.
    flow.DecorationsStored(name);
    m_c.Doc.SetModified(true);
    TfrmNotification::ShowNotification(m_c.Window, tr("Update View"),
                                       tr("Current view updated successfully."), 5000);
}
