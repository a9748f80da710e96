// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TtlGraphWidget.h"

#include "display/TdtmGraph.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlItem.h"
#include "display/ui/MenuChoice.h"
#include "display/ui/TfrmAnnotation.h"
#include "display/ui/TfrmTitle.h"
#include "display/ui/TtlCursors.h"
#include "display/ui/TtlGraphAccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

#include <memory>

TtlGraphWidget::TtlGraphWidget(TTimeLine& timeline, QWidget* parent)
    : QWidget(parent), m_timeline(timeline), m_title(new TfrmTitle(timeline, this)),
      m_annotation(new TfrmAnnotation(timeline, this)), m_order(timeline.Events()) {
    InstallTtlGraphAccessible();
    setObjectName(QStringLiteral("TtlGraph"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The menu opens on the release of a right click that was no drag.
    setContextMenuPolicy(Qt::PreventContextMenu);
    ExecMenu = &ChooseFromMenu;
}

void TtlGraphWidget::SetSurfaceCursor(TtlCursorKind cursor) {
    (void)cursor;
    FollowCursor(mapFromGlobal(QCursor::pos()));
}

void TtlGraphWidget::paintEvent(QPaintEvent* event) {
    m_annotation->Sync();
    QPainter painter(this);
    m_timeline.Paint(painter, event->rect());
    // The focus mark: the highlight colour around the event, a white line inside it so that it
    // shows on any bar colour and background.
    const QRect mark = FocusMarkRect();
    if (mark != m_markPainted) {
        // The event moved or the mark went elsewhere without this paint covering both places.
        update(m_markPainted);
        update(mark);
        m_markPainted = mark;
    }
    if (!mark.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(mark.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(mark.adjusted(2, 2, -3, -3));
    }
}

void TtlGraphWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint where = event->position().toPoint();
    // The keyboard goes on from a pressed event; the mark hides until a key is used.
    if (TtlItem* item = m_timeline.Graph().ItemAt(where))
        m_focusID = item->Event().ID();
    if (m_markShown) {
        m_markShown = false;
        UpdateMark();
    }
    const TDecorationPart part = m_timeline.Decorations().PartAt(where);
    if (part == TDecorationPart::Title) {
        if (event->button() == Qt::LeftButton) {
            m_dragPart = part;
            m_dragLast = event->globalPosition().toPoint();
        } else if (event->button() == Qt::RightButton) {
            m_menuPart = part;
        }
        return;
    }
    m_timeline.Graph().MousePress(where, event->button());
}

void TtlGraphWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint where = event->position().toPoint();
    if (m_dragPart != TDecorationPart::None) {
        const QPoint now = event->globalPosition().toPoint();
        m_timeline.Decorations().Move(m_dragPart, now - m_dragLast);
        m_dragLast = now;
        return;
    }
    m_timeline.Graph().MouseMove(where);
    // While a button is held the cursor stays (a drag shows its own): a dragged event changes
    // the layout at every move, and looking up the item under the mouse would index it again.
    if (event->buttons() == Qt::NoButton)
        FollowCursor(where);
}

void TtlGraphWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint where = event->position().toPoint();
    if (m_dragPart != TDecorationPart::None) {
        m_dragPart = TDecorationPart::None;
        m_timeline.Decorations().TellEdited();
        return;
    }
    if (m_menuPart != TDecorationPart::None) {
        const TDecorationPart part = m_menuPart;
        m_menuPart = TDecorationPart::None;
        if (event->button() == Qt::RightButton)
            ShowDecorationMenu(part, event->globalPosition().toPoint());
        return;
    }
    const TSurfaceAction action = m_timeline.Graph().MouseRelease(where, event->button());
    if (action.Kind == TSurfaceAction::TKind::EventMenu) {
        if (TtlEvent* menuEvent = m_timeline.Events().EventByID(action.EventID))
            ShowEventMenu(*menuEvent, event->globalPosition().toPoint());
    } else if (action.Kind != TSurfaceAction::TKind::None) {
        // The receiver may rebuild the display.
        Q_EMIT ActionRequested(action);
    }
    FollowCursor(where);
}

bool TtlGraphWidget::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The surface's keys win over the window's shortcuts while an event can take them.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool plain = mods == Qt::NoModifier;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (plain && m_markShown && FocusedEvent())
                event->accept();
            break;
        case Qt::Key_Delete:
            if (plain && !m_timeline.KioskMode() && !m_order.Events().empty())
                event->accept();
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Menu:
            if (plain && !m_order.Events().empty())
                event->accept();
            break;
        case Qt::Key_F10:
            if (mods == Qt::ShiftModifier && !m_order.Events().empty())
                event->accept();
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const TDecorationPart part = m_timeline.Decorations().PartAt(help->pos());
        const QString hint = part == TDecorationPart::Title
                                 ? TfrmTitle::tr(TfrmTitle::Hint)
                                 : m_timeline.Graph().HintAt(help->pos());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void TtlGraphWidget::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    event->accept();
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / 120;
    if (steps == 0)
        return;
    m_wheelAngle -= steps * 120;
    if (ZoomWheel)
        ZoomWheel(steps);
    else
        m_timeline.ApplyZoom(std::clamp(m_timeline.PreviousZoom() + steps, 10, 40));
}

TtlEvent* TtlGraphWidget::FocusedEvent() const {
    TtlEvent* event = m_focusID ? m_timeline.Events().EventByID(m_focusID) : nullptr;
    return event && TtlEventOrder::Reachable(*event) ? event : nullptr;
}

QRect TtlGraphWidget::FocusMarkRect() const {
    if (!m_markShown || !hasFocus() || m_timeline.Graph().Building())
        return {};
    const TtlEvent* event = FocusedEvent();
    return event ? event->VisibleRect().adjusted(-4, -4, 4, 4) : QRect();
}

void TtlGraphWidget::SetFocusedEvent(TtlEvent& event) {
    const bool changed = m_focusID != event.ID() || !m_markShown;
    m_focusID = event.ID();
    m_markShown = true;
    ScrollIntoView(event.VisibleRect());
    UpdateMark();
    if (changed)
        TellFocus();
}

void TtlGraphWidget::OpenEvent(TtlEvent& event) {
    const QRect r = event.VisibleRect();
    const TSurfaceAction action = event.Click(r.center());
    if (action.Kind != TSurfaceAction::TKind::None)
        Q_EMIT ActionRequested(action); // the receiver may rebuild the display
}

void TtlGraphWidget::ShowMenuOf(TtlEvent& event) {
    if (m_timeline.KioskMode())
        return;
    // Below the part of the event that is in sight.
    const QRect seen = event.VisibleRect().intersected(visibleRegion().boundingRect());
    const QRect at = seen.isEmpty() ? event.VisibleRect() : seen;
    ShowEventMenu(event, mapToGlobal(QPoint(at.left(), at.bottom() + 1)));
}

TtlEvent* TtlGraphWidget::Anchor() const {
    return m_focusID ? m_timeline.Events().EventByID(m_focusID) : nullptr;
}

TtlEvent* TtlGraphWidget::Step(bool forward) {
    TtlEvent* anchor = Anchor();
    if (!anchor)
        return forward ? m_order.First() : m_order.Last();
    if (!m_markShown && TtlEventOrder::Reachable(*anchor))
        return anchor;
    return m_order.Next(*anchor, forward);
}

TtlEvent* TtlGraphWidget::KeyTarget() {
    if (TtlEvent* event = FocusedEvent())
        return event;
    // The keyboard's event is gone (blown away, filtered out): the key only puts the mark on
    // the one that followed it, so nothing acts on an event the user has not seen marked.
    TtlEvent* anchor = Anchor();
    TtlEvent* to = anchor ? m_order.Next(*anchor, true) : m_order.First();
    if (!to && anchor)
        to = m_order.Next(*anchor, false);
    if (to)
        SetFocusedEvent(*to);
    return nullptr;
}

void TtlGraphWidget::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Without the mark the arrows (and the wheel, which sends them) scroll the view.
        if (!plain || !m_markShown || !Anchor())
            break;
        if (TtlEvent* next = Step(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down))
            SetFocusedEvent(*next);
        event->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plain)
            break;
        if (TtlEvent* to = event->key() == Qt::Key_Home ? m_order.First() : m_order.Last()) {
            SetFocusedEvent(*to);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            break;
        event->accept();
        if (TtlEvent* target = KeyTarget()) {
            SetFocusedEvent(*target);
            OpenEvent(*target);
        }
        return;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        if (event->key() == Qt::Key_Menu ? !plain : mods != Qt::ShiftModifier)
            break;
        event->accept();
        if (TtlEvent* target = KeyTarget()) {
            SetFocusedEvent(*target);
            ShowMenuOf(*target);
        }
        return;
    case Qt::Key_Delete:
        // Kiosk mode shows the timeline and changes nothing, as it shows no event menu.
        if (!plain || m_timeline.KioskMode())
            break;
        event->accept();
        if (TtlEvent* target = KeyTarget()) {
            SetFocusedEvent(*target);
            DeleteFocused(*target);
        }
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TtlGraphWidget::DeleteFocused(TtlEvent& event) {
    // Where the mark goes when the event is gone: the next event, or the one before the last.
    const TtlEvent* after = m_order.Next(event, true);
    if (!after)
        after = m_order.Next(event, false);
    const int afterID = after ? after->ID() : 0;
    m_timeline.Graph().PopupModule().DeleteEvent(event); // asks; may rebuild the display
    if (FocusedEvent())
        return; // not deleted
    TtlEvent* next = afterID ? m_timeline.Events().EventByID(afterID) : nullptr;
    if (next && TtlEventOrder::Reachable(*next))
        SetFocusedEvent(*next);
    else if (TtlEvent* first = m_order.First())
        SetFocusedEvent(*first);
    else
        UpdateMark();
}

void TtlGraphWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        UpdateMark(); // as it was before the focus went away
        break;
    default: {
        // Reached by the keyboard (or given by the program): the mark shows where the keyboard
        // left off, or on the first (Shift+Tab: last) event.
        TtlEvent* target = FocusedEvent();
        if (!target)
            target = event->reason() == Qt::BacktabFocusReason ? m_order.Last() : m_order.First();
        if (target)
            SetFocusedEvent(*target);
        break;
    }
    }
}

void TtlGraphWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateMark();
}

bool TtlGraphWidget::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab walk the events; past the last (first) one they leave the surface.
    if (hasFocus()) {
        if (TtlEvent* to = Step(next)) {
            SetFocusedEvent(*to);
            return true;
        }
        m_markShown = false;
    }
    return QWidget::focusNextPrevChild(next);
}

void TtlGraphWidget::ScrollIntoView(const QRect& rect) {
    QScrollArea* area = nullptr;
    for (QWidget* w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (!area || area->widget() != this || rect.isEmpty())
        return;
    // The start of a long bar, and as much of the rest as fits.
    const QSize room = area->viewport()->size();
    const int w = std::min(rect.width(), std::max(0, room.width() - 40));
    const int h = std::min(rect.height(), std::max(0, room.height() - 40));
    area->ensureVisible(rect.left() + w / 2, rect.top() + h / 2, w / 2 + 10, h / 2 + 10);
}

void TtlGraphWidget::UpdateMark() {
    update(m_markPainted);
    update(FocusMarkRect());
}

void TtlGraphWidget::TellFocus() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    const TtlEvent* event = FocusedEvent();
    const int index = event ? m_order.IndexOf(*event) : -1;
    if (index < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void TtlGraphWidget::FollowCursor(QPoint where) {
    const TtlCursorKind kind = m_timeline.Graph().CursorAt(where);
    if (kind != m_shown || cursor().shape() == Qt::BitmapCursor) {
        m_shown = kind;
        setCursor(TtlCursor(kind));
    }
}

QMenu* TtlGraphWidget::CreateEventMenu(TtlEvent& event, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ppmBarLabel"));
    menu->setSeparatorsCollapsible(false);
    for (const TdtmGraph::TEntry& entry : m_timeline.Graph().PopupModule().Entries(event)) {
        if (entry.Item == TdtmGraph::TItem::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.Caption);
        action->setEnabled(entry.Enabled);
        action->setData(int(entry.Item));
    }
    return menu;
}

void TtlGraphWidget::ShowEventMenu(TtlEvent& event, QPoint globalPos) {
    const std::unique_ptr<QMenu> menu(CreateEventMenu(event, nullptr));
    TtlEventList& list = m_timeline.Events();
    const quint64 clears = list.ClearCount();
    const int id = event.ID();
    QAction* chosen = ExecMenu ? ExecMenu(*menu, globalPos) : nullptr;
    if (!chosen || !chosen->isEnabled())
        return;
    // The menu ran an event loop: the event is used only when the list still holds it.
    TtlEvent* target = list.ClearCount() == clears ? &event : list.EventByID(id);
    if (!target)
        return;
    const TSurfaceAction action = m_timeline.Graph().PopupModule().Run(TdtmGraph::TItem(chosen->data().toInt()), *target);
    if (action.Kind != TSurfaceAction::TKind::None)
        Q_EMIT ActionRequested(action);
}

void TtlGraphWidget::ShowDecorationMenu(TDecorationPart part, QPoint globalPos) {
    if (part != TDecorationPart::Title)
        return;
    const std::unique_ptr<QMenu> menu(m_title->CreateMenu(nullptr));
    QAction* chosen = ExecMenu ? ExecMenu(*menu, globalPos) : nullptr;
    if (chosen && chosen->isEnabled())
        chosen->trigger();
}
