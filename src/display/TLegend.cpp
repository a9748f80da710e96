// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TLegend.h"

#include "common/ColourText.h"
#include "display/TtlEventList.h"
#include "storage/DataSet.h"
#include "storage/TableFields.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSet>

namespace {
// The narrowest the panel gets once items are laid out.
constexpr int kStartWidth = 100;
} // namespace

// Built on first use from m_font and kept until SetFont drops it; not const because it fills that
// cache.
const QFontMetrics& TLegend::Metrics() {
    if (!m_metrics)
        m_metrics.emplace(m_font.ToQFont());
    return *m_metrics;
}

// The empty legend fits its caption plus 16 pixels across and 12 down, but is never narrower than
// kStartWidth.
void TLegend::ResetPanel() {
    const QFontMetrics& metrics = Metrics();
    m_panel = QRect(0, 0, std::max(kStartWidth, metrics.horizontalAdvance(NoGroupsText()) + 16),
                    metrics.height() + 12);
}

void TLegend::Clear() {
    m_items.clear();
    m_index.clear();
    m_icons = false;
    ResetPanel();
}

// Rows have equal height and come in order, so the panel's height follows the last row and its
// width follows the widest row plus 6.
void TLegend::LayoutItems() {
    const QFontMetrics& metrics = Metrics();
    m_panel = QRect(0, 0, kStartWidth, 0);
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_items[i]->Layout(metrics, int(i), m_icons);
        const QRect r = m_items[i]->Rect();
        m_panel.setHeight(r.top() + r.height() + TLegendItem::Margin);
        m_panel.setWidth(std::max(m_panel.width(), r.width() + 6));
    }
}

// "Work" and "WORK" fold to one key. A duplicate returns false and changes nothing.
bool TLegend::AddItem(const QString& name, TColor colour, const QImage& picture) {
    const QString key = name.toCaseFolded();
    if (m_index.contains(key))
        return false;
    const QFontMetrics& metrics = Metrics();
    // The first item replaces the caption-sized panel with a zero-height start.
    if (m_items.empty())
        m_panel = QRect(0, 0, kStartWidth, 0);
    m_index.insert(key, int(m_items.size()));
    m_items.push_back(std::make_unique<TLegendItem>(name, colour, picture));
    // The first icon gives every row its column.
    if (!picture.isNull() && !m_icons) {
        m_icons = true;
        // Rows added earlier were laid out without the column; laying all of them out again gives
        // them the new height and column.
        LayoutItems();
        return true;
    }
    TLegendItem& item = *m_items.back();
    item.Layout(metrics, int(m_items.size()) - 1, m_icons);
    const QRect r = item.Rect();
    m_panel.setHeight(r.top() + r.height() + TLegendItem::Margin);
    m_panel.setWidth(std::max(m_panel.width(), r.width() + 6));
    return true;
}

// Clearing first means an inactive query, or one without a group-name field, leaves the empty "No
// groups used" legend.
void TLegend::Rebuild(TDataSet& query, TColor defaultBarColour, const TIconSource& icon) {
    Clear();
    if (!query.Active())
        return;
    const int nameField = query.FieldIndex(RowField::GroupName);
    const int colourField = query.FieldIndex(GroupField::Colour);
    const int iconField = query.FieldIndex(GroupField::Icon);
    const int idField = query.FieldIndex(RowField::GroupID);
    if (nameField < 0)
        return;
    // Groups already met, by ID (else by name as written), so most rows are passed over
    // without reading the name or folding its case.
    QSet<qint64> metIds;
    QSet<QString> metNames;
    for (query.First(); !query.Eof(); query.Next()) {
        if (idField >= 0) {
            const QVariant& id = query.ValueRef(idField);
            // A null ID is not recorded, so that row goes on to the name checks.
            if (id.isValid()) {
                const qint64 key = id.toLongLong();
                if (metIds.contains(key))
                    continue;
                metIds.insert(key);
            }
        }
        const QString name = query.ValueRef(nameField).toString();
        if (name.isEmpty() || (idField < 0 && metNames.contains(name)))
            continue;
        if (idField < 0)
            metNames.insert(name);
        // The case-folded check catches names that differ only in letter case, and repeats of
        // groups whose rows carry no valid ID.
        if (m_index.contains(name.toCaseFolded()))
            continue;
        const QString colourText = colourField < 0 ? QString() : query.ValueRef(colourField).toString();
        // An empty colour text gives the default bar colour.
        const TColor colour = colourText.isEmpty() ? defaultBarColour : TextToColor(colourText);
        QImage picture;
        if (iconField >= 0) {
            // A reader rather than the bytes, so the icon source decides whether the picture bytes
            // are read at all. Without a source or an ID field, the bytes are decoded here.
            const auto read = [&] { return query.Value(iconField).toByteArray(); };
            picture = icon && idField >= 0 ? icon(query.Value(idField), read)
                                           : DecodeIconPicture(read());
        }
        AddItem(name, colour, picture);
    }
}

void TLegend::SetFont(const TFontDef& font) {
    m_font = font;
    // The cached metrics belong to the old font, so they are dropped before any layout.
    m_metrics.reset();
    if (m_items.empty()) {
        ResetPanel();
        return;
    }
    LayoutItems();
}

// The whole window is filled black, then the panel, inset by Edge, leaves a one-pixel black
// border. The caption is drawn only when there are no items.
void TLegend::Paint(QPainter& painter, QPoint origin) const {
    painter.save();
    const QRect window(origin, Size());
    painter.fillRect(window, Qt::black);
    const QRect panel = PanelRect().translated(origin);
    const QColor background = ToQColor(m_colour);
    painter.fillRect(panel, background);
    const QFont font = m_font.ToQFont();
    painter.setFont(font);
    const QColor text = ToQColor(m_font.Color);
    if (m_items.empty()) {
        painter.setPen(text);
        painter.drawText(panel, Qt::AlignCenter, NoGroupsText());
    }
    for (const auto& item : m_items)
        item->Paint(painter, panel.topLeft(), background, text);
    painter.restore();
}
