// SPDX-License-Identifier: GPL-3.0-or-later
// The legend: the groups of the shown events, each with its colour and icon, in the order they
// first occur among the records of the event query. Without an item it reads "No groups used".
// Geometry is in pixels relative to the legend window; the window is the panel plus a one-pixel
// black edge.
#pragma once

#include "common/Colour.h"
#include "common/FontDef.h"
#include "display/TLegendItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QRect>
#include <QString>

#include <QFontMetrics>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TDataSet;

class TLegend {
public:
    static constexpr int Edge = 1;
    static QString NoGroupsText() {
        return QCoreApplication::translate("TLegend", "No groups used");
    }

    // Frees every item; the caption becomes "No groups used".
    void Clear();
    // Fills the legend from every record of `query` (its current record moves). `icon` gives
    // the picture of a group from its ID and a reader of the record's picture bytes.
    using TIconSource = std::function<QImage(const QVariant& groupID,
                                             const std::function<QByteArray()>& read)>;
    void Rebuild(TDataSet& query, TColor defaultBarColour, const TIconSource& icon);
    // Adds an item unless a group of that name (letter case ignored) is there already; true
    // when added.
    bool AddItem(const QString& name, TColor colour, const QImage& picture);

    const std::vector<std::unique_ptr<TLegendItem>>& Items() const { return m_items; }
    QString Caption() const { return m_items.empty() ? NoGroupsText() : QString(); }

    TColor Colour() const { return m_colour; }
    void SetColour(TColor colour) { m_colour = colour; }
    const TFontDef& Font() const { return m_font; }
    // The item labels follow; the items are laid out again.
    void SetFont(const TFontDef& font);

    // The window's size, the panel's rectangle inside it.
    QSize Size() const { return m_panel.size() + QSize(2 * Edge, 2 * Edge); }
    QRect PanelRect() const { return m_panel.translated(Edge, Edge); }

    // Paints the legend window with its top-left corner at `origin`.
    void Paint(QPainter& painter, QPoint origin) const;

private:
    void ResetPanel();
    const QFontMetrics& Metrics();
    // Lays every item out again and sizes the panel to them.
    void LayoutItems();

    std::vector<std::unique_ptr<TLegendItem>> m_items;
    QHash<QString, int> m_index; // case-folded name → item
    TColor m_colour = clBtnFace;
    TFontDef m_font{QStringLiteral("MS Sans Serif"), 8, false, false, false, false, clBlack};
    QRect m_panel;
    std::optional<QFontMetrics> m_metrics; // of m_font
    bool m_icons = false;                  // an item has an icon: the items keep its column
};
