// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TtlGraphAccessible.h"

#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlItem.h"
#include "display/ui/TtlEventAccessible.h"
#include "display/ui/TtlGraphWidget.h"

namespace {
// Qt hands each installed factory the class name of an object. Only a TtlGraphWidget key whose
// object really casts to the surface gets an interface; any other key, or a failed cast, returns
// nullptr so that Qt goes on to its other factories.
QAccessibleInterface* SurfaceFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("TtlGraphWidget"))
        if (auto* surface = qobject_cast<TtlGraphWidget*>(object))
            return new TtlGraphAccessible(surface);
    return nullptr;
}
} // namespace

// The function-local static is initialised once per process, so the factory is installed only once
// even though every surface calls this from its constructor.
void InstallTtlGraphAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(SurfaceFactory);
        return true;
    }();
    (void)installed;
}

TtlGraphAccessible::TtlGraphAccessible(TtlGraphWidget* surface)
    : QAccessibleWidget(surface, QAccessible::List) {}

// The event items were registered with QAccessible by ItemOf, so each one still in the table is
// deleted here rather than left behind after the surface.
TtlGraphAccessible::~TtlGraphAccessible() {
    for (const QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

TtlGraphWidget* TtlGraphAccessible::Surface() const {
    return static_cast<TtlGraphWidget*>(widget());
}

// Without an accessible name set on the widget, the list is announced with the translated
// "Timeline". Every other text comes from QAccessibleWidget.
QString TtlGraphAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QCoreApplication::translate("TtlGraphAccessible", "Timeline");
    return QAccessibleWidget::text(t);
}

// Events come first, at indices 0 to n-1, and the real child widgets follow, shifted by n. For
// example, 3 events and 2 widgets give 5 children, and the first widget sits at index 3.
int TtlGraphAccessible::childCount() const {
    return int(Surface()->EventsInTimeOrder().size()) + QAccessibleWidget::childCount();
}

// A cached item is reused while QAccessible still holds its ID; otherwise a new one is made and
// registered. Pruning starts once the table exceeds twice the shown events plus 64 (with 10
// events, past 84 entries). It keeps items that still exist and report valid, deletes the invalid
// ones, and drops entries whose interface is already gone.
QAccessibleInterface* TtlGraphAccessible::ItemOf(int id) const {
    const auto it = m_items.constFind(id);
    if (it != m_items.cend())
        if (QAccessibleInterface* item = QAccessible::accessibleInterface(*it))
            return item;
    // Items of events that are gone are let go once they outnumber the shown ones.
    if (m_items.size() > qsizetype(2 * Surface()->EventsInTimeOrder().size() + 64)) {
        for (auto stale = m_items.begin(); stale != m_items.end();) {
            QAccessibleInterface* old = QAccessible::accessibleInterface(*stale);
            if (old && old->isValid()) {
                ++stale;
                continue;
            }
            if (old)
                QAccessible::deleteAccessibleInterface(*stale);
            stale = m_items.erase(stale);
        }
    }
    auto* item = new TtlEventAccessible(Surface(), id);
    // insert replaces the old entry for `id`, whose interface was already gone.
    m_items.insert(id, QAccessible::registerAccessibleInterface(item));
    return item;
}

// Negative indices give nullptr, indices below n give event items, and anything past the events is
// passed to QAccessibleWidget after subtracting n.
QAccessibleInterface* TtlGraphAccessible::child(int index) const {
    const auto& events = Surface()->EventsInTimeOrder();
    const int n = int(events.size());
    if (index < 0)
        return nullptr;
    if (index < n)
        return ItemOf(events[size_t(index)]->ID());
    return QAccessibleWidget::child(index - n);
}

// An event item maps to its event's position in time order, or -1 once the event is gone. A widget
// child's index is shifted past the events, and -1 stays -1.
int TtlGraphAccessible::indexOfChild(const QAccessibleInterface* child) const {
    TtlGraphWidget* surface = Surface();
    if (const auto* item = dynamic_cast<const TtlEventAccessible*>(child)) {
        const TtlEvent* event = item->Event();
        return event ? surface->IndexInTimeOrder(*event) : -1;
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + int(surface->EventsInTimeOrder().size());
}

// Child widgets win over events. x and y are screen coordinates; they are mapped into the surface,
// and points outside its rectangle hit no event.
QAccessibleInterface* TtlGraphAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y))
        return widgetChild;
    TtlGraphWidget* surface = Surface();
    const QPoint local = surface->mapFromGlobal(QPoint(x, y));
    TtlItem* item =
        surface->rect().contains(local) ? surface->Timeline().Graph().ItemAt(local) : nullptr;
    return item ? ItemOf(item->Event().ID()) : nullptr;
}

// An event item is reported as focused only while the surface itself has the keyboard focus and an
// event is marked. Otherwise QAccessibleWidget decides.
QAccessibleInterface* TtlGraphAccessible::focusChild() const {
    TtlGraphWidget* surface = Surface();
    if (surface->hasFocus())
        if (const TtlEvent* event = surface->FocusedEvent())
            return ItemOf(event->ID());
    return QAccessibleWidget::focusChild();
}
