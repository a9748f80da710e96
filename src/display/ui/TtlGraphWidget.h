// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface as a widget: as large as the surface, inside the timeline's scroll area.
// Paint, mouse, hints and the event menu go to the logic surface. The keyboard works here: a
// focus mark walks the events in time order (Tab, Shift+Tab, the arrow keys, Home, End); Enter
// opens the marked event as a click does, the Menu key or Shift+F10 opens its menu and Delete
// deletes it through the menu's "Delete". The mark shows while the surface has the keyboard focus
// and the keyboard was used last; a mouse press hides it. What a click, a key or the menu asks of
// the window (open an event, edit it, a surface click's axis value) goes out as ActionRequested.
#pragma once

#include "display/TSurfaceAction.h"
#include "display/TtlDecorations.h"
#include "display/TtlEventOrder.h"
#include "display/TtlHost.h"

#include <QWidget>

#include <functional>

class QMenu;
class TTimeLine;
class TtlEvent;
class TfrmAnnotation;
class TfrmTitle;

class TtlGraphWidget : public QWidget {
    Q_OBJECT
public:
    TtlGraphWidget(TTimeLine& timeline, QWidget* parent);

    // The event menu ppmBarLabel for `event`, with an action per visible entry; `parent` owns
    // it (nullptr: the caller does).
    QMenu* CreateEventMenu(TtlEvent& event, QWidget* parent);
    // Shows the menu at a screen position and returns the choice, not yet run (ChooseFromMenu);
    // tests replace it to choose an entry themselves.
    std::function<QAction*(QMenu& menu, QPoint globalPos)> ExecMenu;

    void SetSurfaceCursor(TtlCursorKind cursor);

    // The wheel with Ctrl zooms by steps of the zoom slider (10 to 40); the main window sets
    // its slider here. Unset, the surface zooms itself. Without Ctrl the wheel scrolls.
    std::function<void(int steps)> ZoomWheel;

    // The title's and the legend's menus, and the introduction box in the window.
    TfrmTitle* Title() const { return m_title; }
    TfrmAnnotation* Annotation() const { return m_annotation; }

    TTimeLine& Timeline() const { return m_timeline; }
    // The reachable events in time order (what the keyboard walks and screen readers list).
    const std::vector<TtlEvent*>& EventsInTimeOrder() { return m_order.Events(); }
    int IndexInTimeOrder(const TtlEvent& event) { return m_order.IndexOf(event); }
    // The event the keyboard is on, or nullptr.
    TtlEvent* FocusedEvent() const;
    // Puts the focus mark on `event` (shown) and scrolls it into view.
    void SetFocusedEvent(TtlEvent& event);
    // Where the mark is drawn (surface pixels); empty while no mark shows.
    QRect FocusMarkRect() const;
    // What Enter and the Menu key do to the event the keyboard is on.
    void OpenEvent(TtlEvent& event);
    void ShowMenuOf(TtlEvent& event);

Q_SIGNALS:
    // A click, a key or an item of the event menu asks the window to open or edit an event, or
    // a surface click gives the axis value under it. The display may be rebuilt by the receiver.
    void ActionRequested(const TSurfaceAction& action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The keyboard's event, also when it is no longer reachable; nullptr when it is gone.
    TtlEvent* Anchor() const;
    // Where Tab or an arrow goes from the keyboard's event (to it when it is not marked yet).
    TtlEvent* Step(bool forward);
    // The event Enter, Delete or the Menu key acts on: the keyboard's event while it is
    // reachable; else the mark moves to its neighbour and nothing acts (nullptr).
    TtlEvent* KeyTarget();
    void DeleteFocused(TtlEvent& event);
    void ScrollIntoView(const QRect& rect);
    void UpdateMark();
    void TellFocus();
    void FollowCursor(QPoint where);
    void ShowEventMenu(TtlEvent& event, QPoint globalPos);
    void ShowDecorationMenu(TDecorationPart part, QPoint globalPos);

    TTimeLine& m_timeline;
    TtlCursorKind m_shown = TtlCursorKind::Arrow;
    TfrmTitle* m_title;
    TfrmAnnotation* m_annotation;
    // A decoration pressed with the left button follows the mouse; one pressed with the right
    // button shows its menu on release.
    TDecorationPart m_dragPart = TDecorationPart::None;
    TDecorationPart m_menuPart = TDecorationPart::None;
    QPoint m_dragLast;
    int m_wheelAngle = 0;
    TtlEventOrder m_order;
    // The keyboard's event by ID: it survives rebuilds of the event list.
    int m_focusID = 0;
    bool m_markShown = false;
    QRect m_markPainted;
};
