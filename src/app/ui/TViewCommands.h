// SPDX-License-Identifier: GPL-3.0-or-later
// The view and search commands of the main window: "Search...", the advanced search, choosing a
// view, "Edit View...", "Update View" and "Organise Views...".
#pragma once

#include "app/ui/TCommandContext.h"

#include <QObject>

struct TViewEditorContext;

class TViewCommands : public QObject {
    Q_OBJECT
public:
    explicit TViewCommands(TCommandContext context);

    // Sets the handlers of the commands in the registry.
    void Wire();

    // The views list chose the view at `index`.
    void ViewSelected(int index);
    void AdvancedSearch();
    void EditView();
    void UpdateView();
    void ManageViews();
    // Runs the view editor on `viewName` (empty: a new view); true when it saved.
    bool RunViewEditor(const QString& viewName);

    static QString NoViewSelectedText() { return tr("There is no view selected."); }

private:
    // What the view editor is given for `viewName`.
    TViewEditorContext EditorContext(const QString& viewName);

    TCommandContext m_c;
};
