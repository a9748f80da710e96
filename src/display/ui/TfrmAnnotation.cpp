// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmAnnotation.h"

#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/TtlGraph.h"

#include <QMouseEvent>
#include <QSizeGrip>

// The size grip stays hidden until the box is bordered, and the editor itself stays hidden until
// `Sync` applies the box's visibility.
TfrmAnnotation::TfrmAnnotation(TTimeLine& timeline, QWidget* surface)
    : QPlainTextEdit(surface), m_timeline(timeline), m_grip(new QSizeGrip(this)) {
    setObjectName(QStringLiteral("frmAnnotation"));
    setAccessibleName(tr("Annotation"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setToolTip(tr("Drag to move, double-click to switch the border"));
    // Tab moves on to the next control: the keyboard never gets caught in the box.
    setTabChangesFocus(true);
    m_grip->hide();
    connect(this, &QPlainTextEdit::textChanged, this, &TfrmAnnotation::TextEdited);
    hide();
}

void TfrmAnnotation::Sync() {
    const TtlIntroBox& box = m_timeline.Decorations().IntroBox();
    // The flag guards against echoes. `setGeometry` triggers `resizeEvent`, and `setPlainText`
    // triggers `textChanged`. Without the guard, both would write the box's own values back into
    // it and report an edit.
    m_syncing = true;
    if (geometry() != box.Rect())
        setGeometry(box.Rect());
    // Compared first because `setPlainText` resets the cursor and clears the undo history.
    // Unchanged text must not disturb the user's typing.
    if (toPlainText() != box.Text())
        setPlainText(box.Text());
    setLineWidth(box.Bordered() ? TtlIntroBox::SizingBorder : 1);
    m_grip->setVisible(box.Bordered());
    setVisible(box.Visible());
    m_syncing = false;
}

void TfrmAnnotation::TextEdited() {
    if (m_syncing)
        return;
    // Each keystroke stores the whole text in the box and reports an edit.
    m_timeline.Decorations().IntroBox().SetText(toPlainText());
    m_timeline.Decorations().TellEdited();
}

void TfrmAnnotation::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    // The press position is kept in global coordinates because the widget itself moves during the
    // drag. Local coordinates would shift under the cursor.
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_last = event->globalPosition().toPoint();
    }
}

void TfrmAnnotation::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QPlainTextEdit::mouseMoveEvent(event);
        return;
    }
    const QPoint now = event->globalPosition().toPoint();
    // Moves the box by the cursor's change since the last event. For example, going from (100,50)
    // to (103,48) moves it by (3,−2). `Sync` then places the editor at the new rectangle.
    m_timeline.Decorations().Move(TDecorationPart::IntroBox, now - m_last);
    m_last = now;
    Sync();
}

void TfrmAnnotation::mouseReleaseEvent(QMouseEvent* event) {
    // The drag reports one edit at release, not one per move. Any left press sets `m_dragging`, so
    // a release without movement reports an edit as well.
    if (m_dragging)
        m_timeline.Decorations().TellEdited();
    m_dragging = false;
    QPlainTextEdit::mouseReleaseEvent(event);
}

// Toggles the border on the box, then invalidates the box's area on the graph so it is redrawn.
// `Sync` then sets the frame width and the grip. The base handler is not called, so the double
// click does not select a word.
void TfrmAnnotation::mouseDoubleClickEvent(QMouseEvent* event) {
    TtlIntroBox& box = m_timeline.Decorations().IntroBox();
    box.SetBordered(!box.Bordered());
    m_timeline.Graph().Invalidate(box.Rect());
    Sync();
    event->accept();
}

void TfrmAnnotation::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // Keeps the grip in the bottom-right corner on every resize, including resizes made by `Sync`.
    m_grip->move(width() - m_grip->sizeHint().width(), height() - m_grip->sizeHint().height());
    if (m_syncing)
        return;
    TtlIntroBox& box = m_timeline.Decorations().IntroBox();
    // The graph is invalidated at the old rectangle and again at the new one, so both the
    // uncovered area and the new area are redrawn.
    m_timeline.Graph().Invalidate(box.Rect());
    // Compared before `SetRect`, so that an edit is reported only when the geometry really differs
    // from the stored box.
    const bool resized = box.Rect() != geometry();
    box.SetRect(geometry());
    m_timeline.Graph().Invalidate(box.Rect());
    if (resized)
        m_timeline.Decorations().TellEdited();
}
