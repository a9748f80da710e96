// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlGraph.h"

#include "common/ColourText.h"
#include "display/TDisplayContext.h"
#include "display/TdtmGraph.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlCoverage.h"
#include "display/TtlDecorations.h"
#include "display/TtlDensity.h"
#include "display/TtlEras.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlHost.h"
#include "display/TtlOccupancy.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {
// The value under the mouse as a whole number ("0" format: halves away from zero).
QString WholeNumberText(double value) {
    const double r = std::round(value);
    return QString::number(r == 0 ? 0.0 : r, 'f', 0);
}
} // namespace

TtlGraph::TtlGraph(TDisplayContext& context)
    : m_ctx(context), m_popup(std::make_unique<TdtmGraph>(context)) {}

TtlGraph::~TtlGraph() = default;

void TtlGraph::SetSize(const QSize& size) {
    if (size == m_size)
        return;
    m_size = size;
    m_ctx.Host().SurfaceResized(size);
    Layout();
}

void TtlGraph::Layout() {
    m_ctx.Axis().UpdateGeometry(m_size);
    m_ctx.Events().RepositionAll();
    Invalidate({});
}

void TtlGraph::Invalidate(const QRect& rect) {
    m_ctx.Host().Invalidate(rect);
}

void TtlGraph::ItemsRestyled() {
    m_paintIndex.Invalidate();
    Invalidate({});
}

void TtlGraph::Repaint() {
    m_ctx.Host().Invalidate({});
    m_ctx.Host().Repaint();
}

void TtlGraph::Paint(QPainter& painter, const QRect& clip) {
    if (m_building)
        return;
    m_building = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{m_building};

    // The picture is stretched over the visible size of the control and repeated over a
    // surface zoomed beyond it, so it stays as sharp as it is unzoomed.
    QRect target(QPoint(0, 0), m_size);
    const QSize visible = m_ctx.Host().ClientSize();
    if (!visible.isEmpty())
        target.setSize(m_size.boundedTo(visible));
    bool repeat = true;
    if (m_fitOnce) {
        const QSize control = m_ctx.Host().ControlSize();
        target = QRect(0, m_ctx.Host().ScrollOffset().y(), control.width(), control.height());
        m_fitOnce = false;
        repeat = false;
    }
    const QRect area = clip.isNull() ? QRect(QPoint(0, 0), m_size) : clip;
    painter.fillRect(area, ToQColor(clBtnShadow));
    if (!m_bitmap.isNull() && !target.isEmpty()) {
        if (m_scaled.size() != target.size())
            m_scaled =
                m_bitmap.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect surface(QPoint(0, 0), m_size);
        const int firstColumn = repeat ? area.left() / target.width() : 0;
        const int firstRow = repeat ? area.top() / target.height() : 0;
        for (int row = firstRow; target.top() + row * target.height() <= area.bottom(); ++row) {
            for (int column = firstColumn; target.left() + column * target.width() <= area.right(); ++column) {
                const QRect tile = target.translated(column * target.width(), row * target.height());
                const QRect part = area.intersected(tile).intersected(surface);
                if (!part.isEmpty())
                    painter.drawImage(part.topLeft(), m_scaled, part.translated(-tile.topLeft()));
                if (!repeat)
                    break;
            }
            if (!repeat)
                break;
        }
    }

    // The eras lie behind the axis and every event; their names keep clear of the labels shown.
    const TtlEras& eras = m_ctx.Eras();
    eras.PaintBands(painter, area);
    m_ctx.Axis().Paint(painter);

    const TtlAxis& axis = m_ctx.Axis();
    for (int marker = 1; marker <= 2; ++marker) {
        const QRect r = axis.MarkerRect(marker);
        if (!r.isEmpty())
            painter.fillRect(r, ToQColor(axis.MarkerColour()));
    }

    const auto& events = m_ctx.Events().Items();
    PlaceLabels();
    if (!eras.Items().empty())
        eras.PaintNames(painter, area, [this](const QRect& r) { return MeetsDrawnItem(r); });

    // Bars first, then icons, then labels, each in list order: a label's text stays readable
    // where it reaches over the bar of a neighbouring bay. Only what meets the area is looked at.
    m_paintIndex.Update(m_ctx.Events());
    m_paintIndex.Find(TtlPaintIndex::TLayer::Bars, area, m_found);
    PaintBars(painter, area, m_found);
    std::vector<int> found;
    m_paintIndex.Find(TtlPaintIndex::TLayer::Icons, area, found);
    for (int i : found)
        events[size_t(i)]->Icon().Paint(painter);
    // Labels are looked at from the topmost down; one that later opaque labels hide entirely
    // is not drawn.
    m_paintIndex.Find(TtlPaintIndex::TLayer::Labels, area, found);
    TtlCoverage coverage(area);
    std::vector<const TtlBarLabel*> labels;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const TtlBarLabel& label = events[size_t(*it)]->Label();
        if (m_labelHidden[size_t(*it)] || coverage.Covered(label.Rect()))
            continue;
        labels.push_back(&label);
        if (!label.Transparent())
            coverage.Cover(label.Rect());
    }
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        (*it)->Paint(painter);

    m_ctx.Decorations().Paint(painter, area);
}

void TtlGraph::PaintBars(QPainter& painter, const QRect& area, const std::vector<TtlPaintIndex::TEntry>& found) {
    const auto& events = m_ctx.Events().Items();
    // Where a line across the axis meets more bars than it has room for (four pixels each),
    // those bars are drawn as a density strip; the others one by one. The rectangles come from
    // the index: only the bars drawn are read from their events.
    const bool horizontal = m_ctx.Axis().Horizontal();
    TtlDensity& density = m_density;
    const int most = std::max(16, (horizontal ? area.height() : area.width()) / 4);
    density.Reset(found.size() > size_t(most) ? area : QRect(), horizontal);
    if (density.Counting()) {
        for (const TtlPaintIndex::TEntry& e : found)
            density.CountAlong(e.Rect);
        density.FinishAlong(most);
    }
    std::vector<TtlPaintIndex::TEntry>& dense = m_denseBars;
    dense.clear();
    for (const TtlPaintIndex::TEntry& e : found) {
        if (density.Dense(e.Rect)) {
            density.Add(e.Rect, e.Fill);
            dense.push_back(e);
        } else {
            events[size_t(e.Event)]->Bar().Paint(painter);
        }
    }
    if (density.Added() == 0)
        return;
    const QImage& picture = density.Picture();
    const QRect drawn = density.PictureBox();
    painter.drawImage(drawn.topLeft(), picture, drawn.translated(-area.topLeft()));
    // A bar of a dense line that no other bar touches is drawn as itself, with its outline.
    for (const TtlPaintIndex::TEntry& e : dense)
        if (density.Alone(e.Rect))
            events[size_t(e.Event)]->Bar().Paint(painter);
}

std::vector<QRect> TtlGraph::DrawnItemRects() {
    PlaceLabels();
    const auto& events = m_ctx.Events().Items();
    std::vector<QRect> rects;
    rects.reserve(events.size() * 2);
    for (size_t i = 0; i < events.size(); ++i) {
        const TtlEvent& e = *events[i];
        if (e.Bar().Visible())
            rects.push_back(e.Bar().Rect());
        if (e.Icon().Visible())
            rects.push_back(e.Icon().Rect());
        if (e.Label().Visible() && !m_labelHidden[i])
            rects.push_back(e.Label().Rect());
    }
    return rects;
}

bool TtlGraph::MeetsDrawnItem(const QRect& rect) {
    PlaceLabels();
    m_paintIndex.Update(m_ctx.Events());
    std::vector<int> found;
    for (const auto layer : {TtlPaintIndex::TLayer::Bars, TtlPaintIndex::TLayer::Icons}) {
        m_paintIndex.Find(layer, rect, found);
        if (!found.empty())
            return true;
    }
    m_paintIndex.Find(TtlPaintIndex::TLayer::Labels, rect, found);
    return std::any_of(found.begin(), found.end(), [this](int i) { return !m_labelHidden[size_t(i)]; });
}

void TtlGraph::SetSurfaceBitmap(const QImage& bitmap) {
    m_bitmap = bitmap;
    m_scaled = QImage();
}

bool TtlGraph::TransparentLabels() const {
    return m_ctx.Events().Settings().TransparentLabels;
}

void TtlGraph::SetTransparentLabels(bool on) {
    m_ctx.Events().Settings().TransparentLabels = on;
    for (const auto& event : m_ctx.Events().Items())
        event->Label().SetTransparent(on);
    Invalidate({});
}

bool TtlGraph::HideOverlappingLabels() const {
    return m_ctx.Events().Settings().HideOverlappingLabels;
}

void TtlGraph::SetHideOverlappingLabels(bool on) {
    m_ctx.Events().Settings().HideOverlappingLabels = on;
    Invalidate({});
}

void TtlGraph::PlaceLabels() {
    const TtlEventList& list = m_ctx.Events();
    const auto& events = list.Items();
    const TPlacement placement{list.ClearCount(), list.LayoutGeneration(), list.Selected(), events.size(),
                               HideOverlappingLabels()};
    if (m_placement == placement)
        return;
    m_placement = placement;
    m_hits.Invalidate(); // it knows which labels are left out
    m_labelHidden.assign(events.size(), false);
    if (!HideOverlappingLabels())
        return;
    // The rectangles of the drawn items come from the paint index, in list order, rather than
    // from every event's objects.
    m_paintIndex.Update(list);
    using TEntry = TtlPaintIndex::TEntry;
    const std::vector<TEntry>* drawn[] = {&m_paintIndex.Entries(TtlPaintIndex::TLayer::Bars),
                                          &m_paintIndex.Entries(TtlPaintIndex::TLayer::Icons)};
    const std::vector<TEntry>& labels = m_paintIndex.Entries(TtlPaintIndex::TLayer::Labels);
    // Bars and icons are counted per pixel, so a label's look-up costs the same however many
    // bars pile up under it; the labels shown, which never overlap each other, are filed by the
    // cells of a coarse grid they touch. A rectangle of very many cells is kept in a list every
    // look-up checks. A few bars and icons on a large box, or a box too large for counting, go
    // into the grid.
    auto drawnItems = [&events](size_t i) {
        return std::array<const TtlItem*, 2>{&events[i]->Bar(), &events[i]->Icon()};
    };
    auto counted = [](const TtlItem* item) { return item->Visible() && !item->Rect().isEmpty(); };
    QRect box;
    qint64 items = 0;
    for (const std::vector<TEntry>* layer : drawn) {
        for (const TEntry& e : *layer)
            box |= e.Rect;
        items += qint64(layer->size());
    }
    // Counting costs a pass over the box's pixels: worth it where bars are many for the box.
    constexpr qint64 kPixelsPerItem = 256;
    TtlOccupancy occupancy(items * kPixelsPerItem >= qint64(box.width()) * box.height() ? box : QRect());
    constexpr int kCell = 64;
    constexpr qint64 kMaxCells = 4096;
    struct TPlaced {
        QRect Rect;
        size_t Event;
    };
    std::unordered_map<qint64, std::vector<TPlaced>> cells;
    std::vector<TPlaced> large;
    auto cellRange = [](const QRect& r) {
        return std::array<int, 4>{r.left() / kCell - (r.left() < 0), r.right() / kCell - (r.right() < 0),
                                  r.top() / kCell - (r.top() < 0), r.bottom() / kCell - (r.bottom() < 0)};
    };
    auto key = [](int cx, int cy) { return (qint64(cy) << 32) ^ quint32(cx); };
    auto add = [&](const QRect& r, size_t event) {
        const auto [x0, x1, y0, y1] = cellRange(r);
        if (qint64(x1 - x0 + 1) * qint64(y1 - y0 + 1) > kMaxCells) {
            large.push_back({r, event});
            return;
        }
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                cells[key(cx, cy)].push_back({r, event});
    };
    // Whether `r` meets something placed for another event than `event`.
    auto meets = [&](const QRect& r, size_t event) {
        if (occupancy.Usable()) {
            qint64 others = occupancy.Sum(r);
            for (const TtlItem* item : others > 0 ? drawnItems(event) : std::array<const TtlItem*, 2>{})
                if (item && counted(item))
                    others -= occupancy.Overlap(item->Rect(), r);
            if (others > 0)
                return true;
        }
        auto other = [&](const TPlaced& p) { return p.Event != event && p.Rect.intersects(r); };
        for (const TPlaced& p : large)
            if (other(p))
                return true;
        const auto [x0, x1, y0, y1] = cellRange(r);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                if (const auto it = cells.find(key(cx, cy)); it != cells.end())
                    for (const TPlaced& p : it->second)
                        if (other(p))
                            return true;
        return false;
    };
    // A label never covers another event's bar or icon: the event would not be seen.
    for (const std::vector<TEntry>* layer : drawn)
        for (const TEntry& e : *layer) {
            if (occupancy.Usable())
                occupancy.Add(e.Rect);
            else
                add(e.Rect, size_t(e.Event));
        }
    occupancy.Finish();
    // The visible labels that are not empty, the selected event's first.
    auto place = [&](const TEntry& label) {
        const size_t index = size_t(label.Event);
        if (meets(label.Rect, index)) {
            m_labelHidden[index] = true;
            return;
        }
        add(label.Rect, index);
    };
    const TtlEvent* selected = list.Selected();
    const int selectedIndex = selected ? IndexOf(*selected) : -1;
    const auto first = std::lower_bound(labels.begin(), labels.end(), selectedIndex,
                                        [](const TEntry& e, int i) { return e.Event < i; });
    const bool selectedFirst = first != labels.end() && first->Event == selectedIndex;
    if (selectedFirst)
        place(*first);
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (!selectedFirst || it != first)
            place(*it);
}

bool TtlGraph::LabelShown(const TtlEvent& event) {
    if (!event.Label().Visible())
        return false;
    PlaceLabels();
    const int at = IndexOf(event);
    return at >= 0 && !m_labelHidden[size_t(at)];
}

int TtlGraph::IndexOf(const TtlEvent& event) const {
    // An event's list index is right unless the list changed since it was given.
    const auto& events = m_ctx.Events().Items();
    const int at = event.ListIndex();
    if (at >= 0 && size_t(at) < events.size() && events[size_t(at)].get() == &event)
        return at;
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].get() == &event)
            return int(i);
    return -1;
}

std::vector<bool> TtlGraph::LabelsShown() {
    PlaceLabels();
    const auto& events = m_ctx.Events().Items();
    std::vector<bool> shown(events.size());
    for (size_t i = 0; i < events.size(); ++i)
        shown[i] = events[i]->Label().Visible() && !m_labelHidden[i];
    return shown;
}

bool TtlGraph::Gridlines() const {
    return m_ctx.Axis().Settings().Gridlines;
}

void TtlGraph::SetGridlines(bool on) {
    m_ctx.Axis().Settings().Gridlines = on;
    Invalidate({});
}

void TtlGraph::SetSurfaceAxisPos(TAxisPosition position) {
    m_axisPos = position;
    m_ctx.Axis().SetPosition(position);
    Layout();
}

void TtlGraph::SetMouseMode(TMouseMode mode) {
    m_mouseMode = mode;
    if (mode == TMouseMode::Normal)
        SetSurfaceCursor(TtlCursorKind::Arrow);
    else if (mode == TMouseMode::BlowAway)
        SetSurfaceCursor(TtlCursorKind::BlowAway);
    m_ctx.Events().SetMouseMode(mode);
}

void TtlGraph::SetSurfaceCursor(TtlCursorKind cursor) {
    m_surfaceCursor = cursor;
    m_ctx.Host().SetSurfaceCursor(cursor);
}

void TtlGraph::ShowMarkers() {
    const TtlAxis& axis = m_ctx.Axis();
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
    // A label left out is not drawn: a bar, icon or label under it is what the mouse points
    // at; where nothing else lies, the label's place still gives its event (and its hint).
    PlaceLabels();
    return m_hits.ItemAt(m_ctx.Events(), where, [this](const TtlItem& item) {
        return item.Kind() == TtlItem::TKind::Label && !LabelShown(item.Event());
    });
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
    m_pressClears = m_ctx.Events().ClearCount();
    if (m_pressed)
        m_pressed->Event().MouseDown(*m_pressed, where,
                                     button == Qt::LeftButton    ? 1
                                     : button == Qt::RightButton ? 2
                                                                 : 0);
}

void TtlGraph::MouseMove(QPoint where) {
    if (m_building)
        return;
    if (m_pressed && m_pressClears != m_ctx.Events().ClearCount())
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
    TtlEventList& list = m_ctx.Events();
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
    if (button == Qt::RightButton && !wasMoving && inside && !m_ctx.KioskMode()) {
        action.Kind = TSurfaceAction::TKind::EventMenu;
        action.EventID = event.ID();
    }
    return action;
}

TSurfaceAction TtlGraph::Click(QPoint where) {
    m_ctx.Events().Select(nullptr);
    const TtlAxis& axis = m_ctx.Axis();
    const double value = axis.PixelToValue(axis.Horizontal() ? where.x() : where.y());
    TSurfaceAction action;
    action.Kind = TSurfaceAction::TKind::AxisClick;
    action.AxisValue = WholeNumberText(value);
    return action;
}

void TtlGraph::SurfaceMouseMove(QPoint where) {
    m_lastMouse = where;
    TtlAxis& axis = m_ctx.Axis();
    const TMarkerState state = axis.MarkerState();
    if (state == TMarkerState::Hidden)
        return;
    const double value = axis.PixelToValue(axis.Horizontal() ? where.x() : where.y());
    // The marker that follows the mouse: the first until it is picked, then the second.
    axis.SetMarkerValue(state == TMarkerState::First ? 1 : 2, value);
    ShowMarkers();
}
