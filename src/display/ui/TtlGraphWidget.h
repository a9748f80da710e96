// The drawing surface as a widget: as large as the surface, inside the timeline's scroll area.
// It draws nothing of its own: paint, mouse, hints and the event menu go to the logic surface.
#pragma once

#include "display/TtlDecorations.h"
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
    // Shows the menu at a screen position; tests replace it to choose an entry themselves.
    std::function<QAction*(QMenu& menu, QPoint globalPos)> ExecMenu;

    void SetSurfaceCursor(TtlCursorKind cursor);

    // The wheel with Ctrl zooms by steps of the zoom slider (10 to 40); the main window sets
    // its slider here. Unset, the surface zooms itself. Without Ctrl the wheel scrolls.
    std::function<void(int steps)> ZoomWheel;

    // The title's and the legend's menus, and the introduction box in the window.
    TfrmTitle* Title() const { return m_title; }
    TfrmAnnotation* Annotation() const { return m_annotation; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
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
};
