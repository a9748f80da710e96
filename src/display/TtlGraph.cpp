// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlGraph.h"

#include "common/ColourText.h"
#include "display/TdtmGraph.h"
#include "display/TmLn.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlCoverage.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

#include <QPainter>

#include <cmath>
#include <unordered_map>

namespace {
// The value under the mouse as a whole number ("0" format: halves away from zero).
QString WholeNumberText(double value) {
    const double r = std::round(value);
    return QString::number(r == 0 ? 0.0 : r, 'f', 0);
}
} // namespace

TtlGraph::TtlGraph(TTimeLine& owner)
    : m_owner(owner), m_popup(std::make_unique<TdtmGraph>(owner)) {}

TtlGraph::~TtlGraph() = default;

void TtlGraph::SetSize(const QSize& size) {
    if (size == m_size)
        return;
    m_size = size;
    m_owner.Host().SurfaceResized(size);
    Layout();
}

void TtlGraph::Layout() {
    m_owner.Axis().UpdateGeometry(m_size);
    m_owner.Events().RepositionAll();
    Invalidate({});
}

void TtlGraph::Invalidate(const QRect& rect) {
    m_owner.Host().Invalidate(rect);
}

void TtlGraph::Repaint() {
    m_owner.Host().Invalidate({});
    m_owner.Host().Repaint();
}

void TtlGraph::Paint(QPainter& painter, const QRect& clip) {
    if (m_building)
        return;
    m_building = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{m_building};

    QRect target(QPoint(0, 0), m_size);
    if (m_fitOnce) {
        const QSize control = m_owner.Host().ControlSize();
        target = QRect(0, m_owner.Host().ScrollOffset().y(), control.width(), control.height());
        m_fitOnce = false;
    }
    const QRect area = clip.isNull() ? QRect(QPoint(0, 0), m_size) : clip;
    painter.fillRect(area, ToQColor(clBtnShadow));
    if (!m_bitmap.isNull() && !target.isEmpty()) {
        if (m_scaled.size() != target.size())
            m_scaled =
                m_bitmap.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect part = area.intersected(target);
        if (!part.isEmpty())
            painter.drawImage(part.topLeft(), m_scaled, part.translated(-target.topLeft()));
    }

    m_owner.Axis().Paint(painter);

    const TtlAxis& axis = m_owner.Axis();
    for (int marker = 1; marker <= 2; ++marker) {
        const QRect r = axis.MarkerRect(marker);
        if (!r.isEmpty())
            painter.fillRect(r, ToQColor(axis.MarkerColour()));
    }

    // Bars first, then icons, then labels, each in list order: a label's text stays readable
    // where it reaches over the bar of a neighbouring bay.
    const auto& events = m_owner.Events().Items();
    for (const auto& event : events)
        if (event->Bar().Visible() && event->Bar().Rect().intersects(area))
            event->Bar().Paint(painter);
    for (const auto& event : events)
        if (event->Icon().Visible() && event->Icon().Rect().intersects(area))
            event->Icon().Paint(painter);
    // Labels are looked at from the topmost down; one that later opaque labels hide entirely
    // is not drawn.
    TtlCoverage coverage(area);
    std::vector<const TtlBarLabel*> labels;
    labels.reserve(events.size());
    PlaceLabels();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const TtlBarLabel& label = (*it)->Label();
        if (!label.Visible() || !label.Rect().intersects(area) || coverage.Covered(label.Rect()))
            continue;
        if (m_labelHidden[size_t(events.rend() - it - 1)])
            continue;
        labels.push_back(&label);
        if (!label.Transparent())
            coverage.Cover(label.Rect());
    }
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        (*it)->Paint(painter);

    m_owner.Decorations().Paint(painter, area);
}

void TtlGraph::SetSurfaceBitmap(const QImage& bitmap) {
    m_bitmap = bitmap;
    m_scaled = QImage();
}

bool TtlGraph::TransparentLabels() const {
    return m_owner.Events().Settings().TransparentLabels;
}

void TtlGraph::SetTransparentLabels(bool on) {
    m_owner.Events().Settings().TransparentLabels = on;
    for (const auto& event : m_owner.Events().Items())
        event->Label().SetTransparent(on);
    Invalidate({});
}

bool TtlGraph::HideOverlappingLabels() const {
    return m_owner.Events().Settings().HideOverlappingLabels;
}

void TtlGraph::SetHideOverlappingLabels(bool on) {
    m_owner.Events().Settings().HideOverlappingLabels = on;
    Invalidate({});
}

void TtlGraph::PlaceLabels() {
    const auto& events = m_owner.Events().Items();
    m_labelHidden.assign(events.size(), false);
    if (!HideOverlappingLabels())
        return;
    // The placed labels by the cells of a coarse grid they touch.
    constexpr int kCell = 64;
    std::unordered_map<qint64, std::vector<QRect>> cells;
    auto cellsOf = [](const QRect& r, auto&& visit) {
        for (int cy = r.top() / kCell - (r.top() < 0); cy <= r.bottom() / kCell; ++cy)
            for (int cx = r.left() / kCell - (r.left() < 0); cx <= r.right() / kCell; ++cx)
                if (visit((qint64(cy) << 32) ^ quint32(cx)))
                    return true;
        return false;
    };
    auto place = [&](size_t index) {
        const TtlBarLabel& label = events[index]->Label();
        if (!label.Visible() || label.Rect().isEmpty())
            return;
        const QRect r = label.Rect();
        const bool overlaps = cellsOf(r, [&](qint64 key) {
            const auto it = cells.find(key);
            if (it == cells.end())
                return false;
            for (const QRect& placed : it->second)
                if (placed.intersects(r))
                    return true;
            return false;
        });
        if (overlaps) {
            m_labelHidden[index] = true;
            return;
        }
        cellsOf(r, [&](qint64 key) {
            cells[key].push_back(r);
            return false;
        });
    };
    const TtlEvent* selected = m_owner.Events().Selected();
    size_t selectedIndex = events.size();
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].get() == selected)
            selectedIndex = i;
    if (selectedIndex < events.size())
        place(selectedIndex);
    for (size_t i = 0; i < events.size(); ++i)
        if (i != selectedIndex)
            place(i);
}

bool TtlGraph::LabelShown(const TtlEvent& event) {
    if (!event.Label().Visible())
        return false;
    PlaceLabels();
    const auto& events = m_owner.Events().Items();
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].get() == &event)
            return !m_labelHidden[i];
    return false;
}

std::vector<bool> TtlGraph::LabelsShown() {
    PlaceLabels();
    const auto& events = m_owner.Events().Items();
    std::vector<bool> shown(events.size());
    for (size_t i = 0; i < events.size(); ++i)
        shown[i] = events[i]->Label().Visible() && !m_labelHidden[i];
    return shown;
}

bool TtlGraph::Gridlines() const {
    return m_owner.Axis().Settings().Gridlines;
}

void TtlGraph::SetGridlines(bool on) {
    m_owner.Axis().Settings().Gridlines = on;
    Invalidate({});
}

void TtlGraph::SetSurfaceAxisPos(TAxisPosition position) {
    m_axisPos = position;
    m_owner.Axis().SetPosition(position);
    Layout();
}

void TtlGraph::SetMouseMode(TMouseMode mode) {
    m_mouseMode = mode;
    if (mode == TMouseMode::Normal)
        SetSurfaceCursor(TtlCursorKind::Arrow);
    else if (mode == TMouseMode::BlowAway)
        SetSurfaceCursor(TtlCursorKind::BlowAway);
    m_owner.Events().SetMouseMode(mode);
}

void TtlGraph::SetSurfaceCursor(TtlCursorKind cursor) {
    m_surfaceCursor = cursor;
    m_owner.Host().SetSurfaceCursor(cursor);
}

void TtlGraph::ShowMarkers() {
    const TtlAxis& axis = m_owner.Axis();
    for (int marker = 1; marker <= 2; ++marker) {
        const QRect now = axis.MarkerRect(marker);
        QRect& shown = m_markerShown[marker - 1];
        if (now != shown) {
            if (!shown.isEmpty())
                Invalidate(shown);
            if (!now.isEmpty())
                Invalidate(now);
            shown = now;
        }
    }
}

TtlItem* TtlGraph::ItemAt(QPoint where) {
    return m_hits.ItemAt(m_owner.Events(), where);
}

TtlCursorKind TtlGraph::CursorAt(QPoint where) {
    if (TtlItem* item = ItemAt(where))
        return item->Event().Cursor();
    return m_surfaceCursor;
}

QString TtlGraph::HintAt(QPoint where) {
    TtlItem* item = ItemAt(where);
    if (!item)
        return {};
    TtlEvent& event = item->Event();
    // A label left out for an overlap still shows its text in the hint.
    if (event.Label().Visible() && HideOverlappingLabels() && !LabelShown(event))
        return event.Label().Text() + QLatin1Char('\n') + event.DateText();
    return event.DateText();
}

void TtlGraph::MousePress(QPoint where, Qt::MouseButton button) {
    if (m_building)
        return;
    m_pressed = ItemAt(where);
    m_pressClears = m_owner.Events().ClearCount();
    if (m_pressed)
        m_pressed->Event().MouseDown(*m_pressed, where,
                                     button == Qt::LeftButton    ? 1
                                     : button == Qt::RightButton ? 2
                                                                 : 0);
}

void TtlGraph::MouseMove(QPoint where) {
    if (m_building)
        return;
    if (m_pressed && m_pressClears != m_owner.Events().ClearCount())
        m_pressed = nullptr;
    if (m_pressed) {
        m_pressed->Event().MouseMove(*m_pressed, where);
        return;
    }
    if (!ItemAt(where))
        SurfaceMouseMove(where);
}

TSurfaceAction TtlGraph::MouseRelease(QPoint where, Qt::MouseButton button) {
    if (m_building)
        return {};
    TtlItem* item = m_pressed;
    m_pressed = nullptr;
    TtlEventList& list = m_owner.Events();
    if (!item)
        return button == Qt::LeftButton ? Click(where) : TSurfaceAction{};
    if (m_pressClears != list.ClearCount())
        return {}; // the events were rebuilt while the button was down
    TtlEvent& event = item->Event();
    const bool wasMoving = event.Mover().Moving;
    const bool inside = item->Rect().contains(where);
    // The click comes before the release.
    TSurfaceAction action;
    if (button == Qt::LeftButton && inside)
        action = event.Click(where);
    event.MouseUp(*item, where);
    if (button == Qt::RightButton && !wasMoving && inside && !m_owner.KioskMode()) {
        action.Kind = TSurfaceAction::TKind::EventMenu;
        action.EventID = event.ID();
    }
    return action;
}

TSurfaceAction TtlGraph::Click(QPoint where) {
    m_owner.Events().Select(nullptr);
    const TtlAxis& axis = m_owner.Axis();
    const double value = axis.PixelToValue(axis.Horizontal() ? where.x() : where.y());
    TSurfaceAction action;
    action.Kind = TSurfaceAction::TKind::AxisClick;
    action.AxisValue = WholeNumberText(value);
    return action;
}

void TtlGraph::SurfaceMouseMove(QPoint where) {
    m_lastMouse = where;
    TtlAxis& axis = m_owner.Axis();
    const TMarkerState state = axis.MarkerState();
    if (state == TMarkerState::Hidden)
        return;
    const double value = axis.PixelToValue(axis.Horizontal() ? where.x() : where.y());
    // The marker that follows the mouse: the first until it is picked, then the second.
    axis.SetMarkerValue(state == TMarkerState::First ? 1 : 2, value);
    ShowMarkers();
}
