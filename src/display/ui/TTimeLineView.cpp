// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TTimeLineView.h"

#include "common/ColourText.h"
#include "display/TdtmGraph.h"
#include "display/TTimeLine.h"
#include "display/TtlGraph.h"
#include "display/ui/TtlCursors.h"
#include "display/ui/TfrmLegend2.h"
#include "display/ui/TtlGraphWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QScrollBar>

TTimeLineView::TTimeLineView(TTimeLine& timeline, QWidget* parent)
    : QScrollArea(parent), m_timeline(timeline), m_surface(new TtlGraphWidget(timeline, nullptr)) {
    setObjectName(QStringLiteral("TTimeLine"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    // The surface keeps the size the timeline sets through SurfaceResized, and scroll bars appear
    // when it is larger than the viewport.
    setWidgetResizable(false);
    setWidget(m_surface); // the scroll area owns the surface widget
    setFocusProxy(m_surface); // the keyboard works on the events
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    resize(200, 200);
    // The pop-up module asks for colours through this hook. A cancelled colour dialog returns an
    // invalid colour, which becomes no value.
    m_timeline.Graph().PopupModule().ChooseColour =
        [this](TColor initial) -> std::optional<TColor> {
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), this);
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    };
    // Parented to the viewport rather than to the surface, the legend does not move when the
    // surface scrolls.
    m_legend = new TfrmLegend2(timeline, viewport());
    // Registered last, once the surface, the colour hook and the legend all exist.
    m_timeline.SetHost(this);
}

// An override cursor set by SetScreenCursor applies to the whole application, so it is removed
// here. The hook and the host are cleared because both refer to this view.
TTimeLineView::~TTimeLineView() {
    if (m_overrideCursor)
        QApplication::restoreOverrideCursor();
    m_timeline.Graph().PopupModule().ChooseColour = nullptr;
    m_timeline.SetHost(nullptr);
}

QSize TTimeLineView::ControlSize() const {
    return size();
}

// The viewport excludes the frame and any scroll bars, unlike ControlSize.
QSize TTimeLineView::ClientSize() const {
    return viewport()->size();
}

QPoint TTimeLineView::ScrollOffset() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TTimeLineView::SurfaceResized(const QSize& size) {
    m_surface->resize(size);
}

void TTimeLineView::Invalidate(const QRect& rect) {
    // A null rectangle stands for everything: the whole surface is redrawn and the legend is
    // brought up to date as well.
    if (rect.isNull()) {
        m_surface->update();
        m_legend->Sync();
    }
    else {
        m_surface->update(rect);
    }
}

void TTimeLineView::Repaint() {
    // repaint paints at once, unlike update; a hidden surface is skipped.
    if (m_surface->isVisible())
        m_surface->repaint();
}

void TTimeLineView::SetRedraw(bool on) {
    m_surface->setUpdatesEnabled(on);
}

void TTimeLineView::ProcessEvents() {
    // A build asks once per event; the window stays painted when it is asked every few
    // milliseconds at most.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < 15)
        return;
    // User input stays queued, so clicks and keys are not handled in the middle of a build. The
    // first call runs at once, because the timer starts out invalid.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceEvents.start();
}

void TTimeLineView::SetSurfaceCursor(TtlCursorKind cursor) {
    m_surface->SetSurfaceCursor(cursor);
}

void TTimeLineView::SetScreenCursor(TtlCursorKind cursor) {
    // Qt stacks override cursors. Removing this view's cursor before setting the next keeps at
    // most one of them on the stack, and Arrow leaves none.
    if (m_overrideCursor) {
        QApplication::restoreOverrideCursor();
        m_overrideCursor = false;
    }
    if (cursor != TtlCursorKind::Arrow) {
        QApplication::setOverrideCursor(TtlCursor(cursor));
        m_overrideCursor = true;
    }
}

void TTimeLineView::resizeEvent(QResizeEvent* event) {
    // The base class lays out the viewport first, so the timeline sees the new sizes.
    QScrollArea::resizeEvent(event);
    m_timeline.ControlResized();
    // The legend stays inside what is visible.
    m_legend->Sync();
}
