#include "display/ui/TfrmLegend2.h"

#include "common/ColourText.h"
#include "display/TmLn.h"
#include "display/TtlDecorations.h"
#include "display/ui/TdlgFont.h"
#include "search/ui/TModalRunner.h"
#include "storage/TUndoScope.h"

#include <QColorDialog>
#include <QMenu>

#include <optional>

TfrmLegend2::TfrmLegend2(TTimeLine& timeline, QWidget* parent)
    : QObject(parent), m_timeline(timeline), m_parent(parent) {
    setObjectName(QStringLiteral("frmLegend2"));
}

QMenu* TfrmLegend2::CreateMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ppmLegend"));
    QAction* groups = menu->addAction(QStringLiteral("Edit Groups..."));
    groups->setEnabled(bool(EditGroups));
    connect(groups, &QAction::triggered, this, [this] {
        if (EditGroups)
            EditGroups();
    });
    connect(menu->addAction(QStringLiteral("Colour...")), &QAction::triggered, this,
            &TfrmLegend2::ChangeColour);
    connect(menu->addAction(QStringLiteral("Font...")), &QAction::triggered, this,
            &TfrmLegend2::ChangeFont);
    return menu;
}

void TfrmLegend2::ChangeColour() {
    TtlDecorations& decorations = m_timeline.Decorations();
    QColorDialog dialog(ToQColor(m_timeline.LegendSettings().Color), m_parent);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, QStringLiteral("Legend Colour"));
    decorations.SetLegendColour(FromQColor(dialog.currentColor()));
    m_timeline.SetModified(true);
}

void TfrmLegend2::ChangeFont() {
    TdlgFont dialog(m_parent);
    dialog.SetFontDef(m_timeline.LegendSettings().Font);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, QStringLiteral("Legend Font"));
    m_timeline.Decorations().SetLegendFont(dialog.FontDef());
    m_timeline.SetModified(true);
}
