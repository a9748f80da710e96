// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmTitle.h"

#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/TtlGraph.h"
#include "display/ui/TdlgFont.h"
#include "common/ui/TModalRunner.h"
#include "storage/TUndoScope.h"

#include <QColorDialog>
#include <QMenu>

#include <optional>

// m_parent is kept as the parent of the font and colour dialogs, apart from the parent of any
// menu.
TfrmTitle::TfrmTitle(TTimeLine& timeline, QWidget* parent)
    : QObject(parent), m_timeline(timeline), m_parent(parent) {
    setObjectName(QStringLiteral("frmTitle"));
}

QMenu* TfrmTitle::CreateMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ppmTitle"));
    connect(menu->addAction(tr("Edit Text...")), &QAction::triggered, this,
            &TfrmTitle::EditText);
    connect(menu->addAction(tr("Change Font...")), &QAction::triggered, this,
            &TfrmTitle::ChangeFont);
    connect(menu->addAction(tr("Change Colour...")), &QAction::triggered, this,
            &TfrmTitle::ChangeColour);
    return menu;
}

// Called after each change to the title: the graph is invalidated so the title is redrawn, then
// the decorations are told of the edit.
void TfrmTitle::Changed() {
    m_timeline.Graph().Invalidate({});
    // The title belongs to the view: the change marks the view, not the timeline's rows.
    m_timeline.Decorations().TellEdited();
}

// No undo step is opened when the box is cancelled or OK is pressed on the same text.
void TfrmTitle::EditText() {
    TtlTitle& title = m_timeline.Decorations().Title();
    const auto text =
        Dialogs().InputText(tr("Edit Title"), tr("Title"), title.Text());
    // Covers both the cancelled box (empty optional) and unchanged text.
    if (!text || *text == title.Text())
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Edit Title"));
    title.SetText(*text);
    Changed();
}

// The dialog starts from the title's current font. Only OK opens the "Title Font" step, and the
// scope stays open through Changed.
void TfrmTitle::ChangeFont() {
    TtlTitle& title = m_timeline.Decorations().Title();
    TdlgFont dialog(m_parent);
    dialog.SetFontDef(title.Font());
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Title Font"));
    title.SetFont(dialog.FontDef());
    Changed();
}

// The dialog starts from the title's colour. Cancel returns before any undo scope is opened.
void TfrmTitle::ChangeColour() {
    TtlTitle& title = m_timeline.Decorations().Title();
    QColorDialog dialog(ToQColor(title.Colour()), m_parent);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Title Colour"));
    title.SetColour(FromQColor(dialog.currentColor()));
    Changed();
}
