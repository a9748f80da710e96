// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmLegend2.h"

#include "common/ColourText.h"
#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/ui/MenuChoice.h"
#include "display/ui/TdlgFont.h"
#include "common/ui/TModalRunner.h"
#include "storage/TUndoScope.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

#include <optional>

// The legend stops being painted on the timeline surface and is drawn by this widget instead. Each
// LegendChanged from the decorations calls Sync, and the widget starts hidden until a Sync finds
// the legend visible. ExecMenu defaults to ChooseFromMenu.
TfrmLegend2::TfrmLegend2(TTimeLine& timeline, QWidget* viewport)
    : QWidget(viewport), m_timeline(timeline) {
    setObjectName(QStringLiteral("frmLegend2"));
    setToolTip(tr(Hint));
    setContextMenuPolicy(Qt::PreventContextMenu);
    ExecMenu = &ChooseFromMenu;
    TtlDecorations& decorations = timeline.Decorations();
    decorations.SetLegendOnSurface(false);
    decorations.LegendChanged = [this] { Sync(); };
    hide();
}

// The callback is cleared first so the decorations cannot call Sync on a widget being destroyed.
// Then painting returns to the surface.
TfrmLegend2::~TfrmLegend2() {
    TtlDecorations& decorations = m_timeline.Decorations();
    decorations.LegendChanged = nullptr;
    decorations.SetLegendOnSurface(true);
}

// setGeometry is called only when the place or size differs. raise is called only on the
// hidden-to-visible change, so a newly shown legend sits above its sibling widgets.
void TfrmLegend2::Sync() {
    const TLegendSettings& s = m_timeline.LegendSettings();
    const QRect place(m_timeline.Decorations().LegendPlace(), m_timeline.Decorations().Legend().Size());
    if (geometry() != place)
        setGeometry(place);
    if (s.Visible && !isVisible())
        raise();
    setVisible(s.Visible);
    update();
}

void TfrmLegend2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_timeline.Decorations().Legend().Paint(painter, QPoint(0, 0));
}

// Screen positions are used because the widget itself moves during the drag, which would shift
// local coordinates. m_dragFrom keeps the settings' position for DragEnded.
void TfrmLegend2::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_last = event->globalPosition().toPoint();
        const TLegendSettings& s = m_timeline.LegendSettings();
        m_dragFrom = QPoint(s.Left, s.Top);
    }
}

void TfrmLegend2::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const QPoint now = event->globalPosition().toPoint();
    // Only the step since the previous move event is passed. MoveLegend changes the settings, and
    // Sync then moves the widget to match.
    m_timeline.Decorations().MoveLegend(now - m_last);
    m_last = now;
    Sync();
}

void TfrmLegend2::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_dragging)
            DragEnded();
        m_dragging = false;
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // The menu has no parent and is deleted when the unique_ptr goes out of scope. The choice runs
    // after the menu closes and only if enabled, so "Edit Groups..." does nothing while EditGroups
    // is empty.
    const std::unique_ptr<QMenu> menu(CreateMenu(nullptr));
    QAction* chosen = ExecMenu ? ExecMenu(*menu, event->globalPosition().toPoint()) : nullptr;
    if (chosen && chosen->isEnabled())
        chosen->trigger();
}

// A drag that ends where it began opens no undo step. Without a data module there is no undo
// scope, but the timeline is still marked modified.
void TfrmLegend2::DragEnded() {
    TLegendSettings& s = m_timeline.LegendSettings();
    const QPoint to(s.Left, s.Top);
    if (to == m_dragFrom)
        return;
    // The step holds the settings as they were before the drag and after it.
    s.Left = m_dragFrom.x();
    // During the drag the settings already hold the end position. They are put back to the start
    // before the scope is opened, and the end position is set again while the scope is alive.
    s.Top = m_dragFrom.y();
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Move Legend"));
    s.Left = to.x();
    s.Top = to.y();
    m_timeline.MarkModified();
}

QMenu* TfrmLegend2::CreateMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ppmLegend"));
    QAction* groups = menu->addAction(tr("Edit Groups..."));
    // The entry is disabled when no EditGroups handler is set; the lambda checks again because the
    // handler may be cleared after the menu is built.
    groups->setEnabled(bool(EditGroups));
    connect(groups, &QAction::triggered, this, [this] {
        if (EditGroups)
            EditGroups();
    });
    connect(menu->addAction(tr("Colour...")), &QAction::triggered, this,
            &TfrmLegend2::ChangeColour);
    connect(menu->addAction(tr("Font...")), &QAction::triggered, this,
            &TfrmLegend2::ChangeFont);
    return menu;
}

// A cancelled colour dialog changes nothing and opens no undo step. Otherwise the scope lives to
// the end of the function, covering both the colour change and MarkModified.
void TfrmLegend2::ChangeColour() {
    TtlDecorations& decorations = m_timeline.Decorations();
    QColorDialog dialog(ToQColor(m_timeline.LegendSettings().Color), this);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Legend Colour"));
    decorations.SetLegendColour(FromQColor(dialog.currentColor()));
    m_timeline.MarkModified();
}

// Same pattern as ChangeColour: cancel leaves everything as it was, and OK sets the font inside
// the "Legend Font" undo scope.
void TfrmLegend2::ChangeFont() {
    TdlgFont dialog(this);
    dialog.SetFontDef(m_timeline.LegendSettings().Font);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    std::optional<TUndoScope> scope;
    if (TdtmMain* dm = m_timeline.DataModule())
        scope.emplace(*dm, tr("Legend Font"));
    m_timeline.Decorations().SetLegendFont(dialog.FontDef());
    m_timeline.MarkModified();
}
