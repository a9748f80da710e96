// SPDX-License-Identifier: GPL-3.0-or-later
// The legend in the window: a borderless widget over the visible part of the timeline that
// stays put while the drawing scrolls. It paints the control's legend, moves by a drag on any
// part, and offers "Edit Groups...", "Colour..." and "Font..." on its pop-up menu.
#pragma once

#include <QWidget>

#include <functional>

class QMenu;
class TTimeLine;

class TfrmLegend2 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Hint = QT_TR_NOOP("Drag to move, right-click to see options");

    // `viewport`: the visible part of the scroll area the timeline is shown in.
    TfrmLegend2(TTimeLine& timeline, QWidget* viewport);
    ~TfrmLegend2() override;

    // Follows the legend of the control: place, size, visibility.
    void Sync();

    QMenu* CreateMenu(QWidget* parent);
    // Shows the menu at a screen position and returns the choice, not yet run (ChooseFromMenu);
    // tests replace it to choose an entry themselves.
    std::function<QAction*(QMenu& menu, QPoint globalPos)> ExecMenu;
    // The groups dialog of the main window; the display is rebuilt afterwards.
    std::function<void()> EditGroups;

    void ChangeColour();
    // The legend is rebuilt in the new font.
    void ChangeFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TTimeLine& m_timeline;
    // A drag that moved the legend is one change of the timeline's settings (an undo step).
    void DragEnded();

    bool m_dragging = false;
    QPoint m_last;
    QPoint m_dragFrom; // "LegendLeft", "LegendTop" when the drag began
};
