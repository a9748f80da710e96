// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: its size, its painting (background picture, axis, range markers, the
// events' bars, labels and icons, then the title and introduction box), the background copy, the
// range markers, and the mouse: hit-testing for hints, cursors, clicks, drags and the event menu.
// Coordinates are surface pixels.
#pragma once

#include "display/TSurfaceAction.h"
#include "display/DisplayModes.h"
#include "display/TtlDensity.h"
#include "display/TtlHitIndex.h"
#include "display/TtlPaintIndex.h"
#include "display/TtlHost.h"
#include "storage/DisplaySettings.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class TDisplayContext;
class TdtmGraph;
class TtlEvent;
class TtlItem;

class TtlGraph {
public:
    explicit TtlGraph(TDisplayContext& context);
    ~TtlGraph();
    TtlGraph(const TtlGraph&) = delete;
    TtlGraph& operator=(const TtlGraph&) = delete;

    QSize Size() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    // A new size lays the surface out (axis geometry, then every event).
    void SetSize(const QSize& size);
    void Layout();

    // Set while the event list builds and while the surface paints: nothing paints then.
    bool Building() const { return m_building; }
    void SetBuilding(bool on) { m_building = on; }

    // Paints the part `clip` of the surface (surface pixels) with the painter's origin at the
    // surface's top-left corner.
    void Paint(QPainter& painter, const QRect& clip);
    void Invalidate(const QRect& rect);
    // Items' colours changed without a new layout: drawn again from their new look.
    void ItemsRestyled();
    // Paints what is invalid now.
    void Repaint();

    // The painted copy of the background picture.
    const QImage& SurfaceBitmap() const { return m_bitmap; }
    void SetSurfaceBitmap(const QImage& bitmap);
    // The next paint stretches the background over the visible part only.
    void FitBackgroundOnce() { m_fitOnce = true; }
    bool FitOnce() const { return m_fitOnce; }

    bool TransparentLabels() const;
    void SetTransparentLabels(bool on);
    // "Hide overlapping labels": a label that would overlap another event's bar or icon, or a
    // label already placed (the selected event's first, then the events in list order), is not
    // drawn; its event's hint shows its text.
    bool HideOverlappingLabels() const;
    void SetHideOverlappingLabels(bool on);
    // Whether the label of `event` is drawn: visible, and not left out for an overlap.
    bool LabelShown(const TtlEvent& event);
    // The rectangles of the bars and icons drawn and of the labels shown (before the cover of
    // other labels is looked at): what the names of the eras keep clear of.
    std::vector<QRect> DrawnItemRects();
    // Whether `rect` meets one of those, looking only at what lies there.
    bool MeetsDrawnItem(const QRect& rect);
    // LabelShown of every event of the list, in list order, worked out at once.
    std::vector<bool> LabelsShown();
    bool Gridlines() const;
    void SetGridlines(bool on);
    TAxisPosition AxisPos() const { return m_axisPos; }
    // Stores the position, gives it to the axis and lays the surface out.
    void SetSurfaceAxisPos(TAxisPosition position);
    TMouseMode MouseMode() const { return m_mouseMode; }
    // Surface cursor: arrow in the normal mode, the program's cursor 1 in blow-away mode
    // (zoom-in keeps it); then the event list's mode.
    void SetMouseMode(TMouseMode mode);
    TtlCursorKind SurfaceCursor() const { return m_surfaceCursor; }
    void SetSurfaceCursor(TtlCursorKind cursor);

    // Shows or hides the range markers after a change of their state or values.
    void ShowMarkers();

    // Mouse input in surface pixels. MouseRelease returns what the window is asked to do: open
    // an event, open the menu of one (a right click on an item, outside kiosk mode), or the axis
    // value of a surface click.
    void MousePress(QPoint where, Qt::MouseButton button);
    void MouseMove(QPoint where);
    TSurfaceAction MouseRelease(QPoint where, Qt::MouseButton button);
    // The click on the surface: deselection, then the axis value under it.
    TSurfaceAction Click(QPoint where);
    QPoint LastMouse() const { return m_lastMouse; }

    TtlItem* ItemAt(QPoint where);
    TtlCursorKind CursorAt(QPoint where);
    // The hint under the mouse: the date text of the event there.
    QString HintAt(QPoint where);

    TdtmGraph& PopupModule() { return *m_popup; }

private:
    void SurfaceMouseMove(QPoint where);

    TDisplayContext& m_ctx;
    QSize m_size;
    bool m_building = false;
    std::unique_ptr<TdtmGraph> m_popup;
    QPoint m_lastMouse;
    TAxisPosition m_axisPos = TAxisPosition::Middle;
    QImage m_bitmap;
    QImage m_scaled; // the bitmap stretched to the last target size
    bool m_fitOnce = false;
    TMouseMode m_mouseMode = TMouseMode::Normal;
    TtlCursorKind m_surfaceCursor = TtlCursorKind::Arrow;
    QRect m_markerShown[2];
    TtlHitIndex m_hits;
    TtlPaintIndex m_paintIndex;
    TtlDensity m_density; // kept from paint to paint with its memory
    std::vector<TtlPaintIndex::TEntry> m_denseBars; // the bars drawn into it by the last paint
    std::vector<TtlPaintIndex::TEntry> m_found;
    void PaintBars(QPainter& painter, const QRect& area, const std::vector<TtlPaintIndex::TEntry>& found);
    // The labels left out for overlaps, worked out once per layout of the labels.
    void PlaceLabels();
    // Where `event` stands in the event list; -1 when it is not there.
    int IndexOf(const TtlEvent& event) const;
    std::vector<bool> m_labelHidden;
    struct TPlacement {
        quint64 Clears = ~quint64(0);
        quint64 Layout = 0;
        const TtlEvent* Selected = nullptr;
        size_t Count = 0;
        bool Hide = false;
        bool operator==(const TPlacement&) const = default;
    };
    TPlacement m_placement;
    TtlItem* m_pressed = nullptr;
    quint64 m_pressClears = 0;
};
