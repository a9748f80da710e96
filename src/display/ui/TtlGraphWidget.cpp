#include "display/ui/TtlGraphWidget.h"

#include "display/TdtmGraph.h"
#include "display/TmLn.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/ui/TfrmAnnotation.h"
#include "display/ui/TfrmTitle.h"
#include "display/ui/TtlCursors.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

#include <memory>

TtlGraphWidget::TtlGraphWidget(TTimeLine& timeline, QWidget* parent)
    : QWidget(parent), m_timeline(timeline), m_title(new TfrmTitle(timeline, this)),
      m_annotation(new TfrmAnnotation(timeline, this)) {
    setObjectName(QStringLiteral("TtlGraph"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The menu opens on the release of a right click that was no drag.
    setContextMenuPolicy(Qt::PreventContextMenu);
    ExecMenu = [](QMenu& menu, QPoint globalPos) { return menu.exec(globalPos); };
}

void TtlGraphWidget::SetSurfaceCursor(TtlCursorKind cursor) {
    (void)cursor;
    FollowCursor(mapFromGlobal(QCursor::pos()));
}

void TtlGraphWidget::paintEvent(QPaintEvent* event) {
    m_annotation->Sync();
    QPainter painter(this);
    m_timeline.Paint(painter, event->rect());
}

void TtlGraphWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint where = event->position().toPoint();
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
    FollowCursor(where);
}

void TtlGraphWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint where = event->position().toPoint();
    if (m_dragPart != TDecorationPart::None) {
        m_dragPart = TDecorationPart::None;
        return;
    }
    if (m_menuPart != TDecorationPart::None) {
        const TDecorationPart part = m_menuPart;
        m_menuPart = TDecorationPart::None;
        if (event->button() == Qt::RightButton)
            ShowDecorationMenu(part, event->globalPosition().toPoint());
        return;
    }
    TtlEvent* menuEvent = m_timeline.Graph().MouseRelease(where, event->button());
    if (menuEvent)
        ShowEventMenu(*menuEvent, event->globalPosition().toPoint());
    FollowCursor(where);
}

bool TtlGraphWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const TDecorationPart part = m_timeline.Decorations().PartAt(help->pos());
        const QString hint = part == TDecorationPart::Title
                                 ? QString::fromLatin1(TfrmTitle::Hint)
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
    m_timeline.Graph().PopupModule().Run(TdtmGraph::TItem(chosen->data().toInt()), *target);
}

void TtlGraphWidget::ShowDecorationMenu(TDecorationPart part, QPoint globalPos) {
    if (part != TDecorationPart::Title)
        return;
    const std::unique_ptr<QMenu> menu(m_title->CreateMenu(nullptr));
    QAction* chosen = ExecMenu ? ExecMenu(*menu, globalPos) : nullptr;
    if (chosen && chosen->isEnabled())
        chosen->trigger();
}
