// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TtlEventAccessible.h"

#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlEventOrder.h"
#include "display/ui/TtlGraphWidget.h"

#include <QWidget>
#include <QWindow>

// Only the event's id is kept, so every query looks the event up afresh and a removed event reads
// as invalid rather than dangling.
TtlEventAccessible::TtlEventAccessible(TtlGraphWidget* surface, int id)
    : m_surface(surface), m_id(id) {}

// Null when there is no surface, no event has the id, or the event is not reachable in the event
// order. Every other method goes through this lookup.
TtlEvent* TtlEventAccessible::Event() const {
    if (!m_surface)
        return nullptr;
    TtlEvent* event = m_surface->Timeline().Events().EventByID(m_id);
    return event && TtlEventOrder::Reachable(*event) ? event : nullptr;
}

bool TtlEventAccessible::isValid() const {
    return Event() != nullptr;
}

// The item is not backed by a QObject of its own; its place in the accessibility tree comes from
// parent.
QObject* TtlEventAccessible::object() const {
    return nullptr;
}

QWindow* TtlEventAccessible::window() const {
    return m_surface ? m_surface->window()->windowHandle() : nullptr;
}

// The surface's own interface is the parent, making each event a leaf under it.
QAccessibleInterface* TtlEventAccessible::parent() const {
    return m_surface ? QAccessible::queryAccessibleInterface(m_surface) : nullptr;
}

QAccessibleInterface* TtlEventAccessible::child(int) const {
    return nullptr;
}

int TtlEventAccessible::childCount() const {
    return 0;
}

int TtlEventAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* TtlEventAccessible::childAt(int, int) const {
    return nullptr;
}

// Name gives the event's name and Description its date text. Other text kinds, and a missing
// event, give an empty string.
QString TtlEventAccessible::text(QAccessible::Text t) const {
    const TtlEvent* event = Event();
    if (!event)
        return {};
    switch (t) {
    case QAccessible::Name:
        return event->Name();
    case QAccessible::Description:
        return event->DateText();
    default:
        return {};
    }
}

void TtlEventAccessible::setText(QAccessible::Text, const QString&) {}

QRect TtlEventAccessible::rect() const {
    const TtlEvent* event = Event();
    if (!event)
        return {};
    // VisibleRect is in surface coordinates and is mapped to screen coordinates, keeping its size.
    const QRect r = event->VisibleRect();
    return QRect(m_surface->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role TtlEventAccessible::role() const {
    return QAccessible::ListItem;
}

// A missing event reports only invalid. Focused needs both keyboard focus on the surface and this
// event as its focused event.
QAccessible::State TtlEventAccessible::state() const {
    QAccessible::State state;
    const TtlEvent* event = Event();
    if (!event) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.focused = m_surface->hasFocus() && m_surface->FocusedEvent() == event;
    state.selected = event->List().Selected() == event;
    // The item is offscreen when its rectangle lies wholly outside the surface's visible region.
    state.offscreen = !m_surface->visibleRegion().intersects(event->VisibleRect());
    return state;
}

// Only the action interface is offered. Every other interface type gives null.
void* TtlEventAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

// A missing event offers no actions, though keyBindingsForAction still answers by name.
QStringList TtlEventAccessible::actionNames() const {
    if (!Event())
        return {};
    return {pressAction(), showMenuAction(), setFocusAction()};
}

// Each action first makes this the surface's focused event. "Set focus" also gives keyboard focus
// to the surface before that. An unknown action name does nothing.
void TtlEventAccessible::doAction(const QString& actionName) {
    TtlEvent* event = Event();
    if (!event)
        return;
    if (actionName == setFocusAction()) {
        m_surface->setFocus(Qt::OtherFocusReason);
        m_surface->SetFocusedEvent(*event);
    } else if (actionName == pressAction()) {
        m_surface->SetFocusedEvent(*event);
        m_surface->OpenEvent(*event);
    } else if (actionName == showMenuAction()) {
        m_surface->SetFocusedEvent(*event);
        m_surface->ShowMenuOf(*event);
    }
}

// The bindings depend only on the action name, not on whether the event still exists.
QStringList TtlEventAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction())
        return {QStringLiteral("Return")};
    if (actionName == showMenuAction())
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return {};
}
