// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction text box in the window: a flat text area over the drawing surface, placed
// where the timeline control keeps the box. A press moves it by drag and gives it the keyboard
// focus; a double click switches its sizing border on and off.
#pragma once

#include <QPlainTextEdit>

class QSizeGrip;
class TTimeLine;

class TfrmAnnotation : public QPlainTextEdit {
    Q_OBJECT
public:
    TfrmAnnotation(TTimeLine& timeline, QWidget* surface);

    // Follows the box of the timeline control: place, size, text, visibility.
    void Sync();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TextEdited();

    TTimeLine& m_timeline;
    QSizeGrip* m_grip;
    bool m_dragging = false;
    bool m_syncing = false;
    QPoint m_last;
};
