// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlEventList.h"

#include "common/ColourText.h"
#include "common/PictureDecode.h"
#include "common/Progress.h"
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlBay.h"
#include "display/TtlBayList.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlGraph.h"
#include "display/TtlHost.h"
#include "display/TtlPositionWriter.h"
#include "display/NameValueLines.h"
#include "storage/DataSet.h"
#include "storage/Database.h"
#include "storage/Query.h"
#include "storage/RowReader.h"
#include "storage/Table.h"
#include "storage/TableFields.h"
#include "time/TimeValues.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// Builds a text key from the font's name, size and four style flags, leaving the colour out; for
// example Arial at size 10, bold only, gives "Arial|10|1000".
QString FontKey(const TFontDef& f) {
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(f.Name)
        .arg(f.Size)
        .arg(int(f.Bold))
        .arg(int(f.Italic))
        .arg(int(f.Underline))
        .arg(int(f.StrikeOut));
}
} // namespace

// Empty bytes, or bytes that DecodePicture cannot turn into an image, give a null image, which
// callers treat as no picture.
QImage DecodeIconPicture(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    QImage image = DecodePicture(bytes);
    if (image.isNull())
        return {};
    // Only data starting with "BM" and decoded without an alpha channel gets a key colour. After
    // conversion to ARGB32, every pixel equal to the bottom-left one is set to 0, which is fully
    // transparent; all other pixels are left as they are.
    if (bytes.startsWith("BM") && !image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
    }
    return image;
}

TtlEventList::TtlEventList(TDisplayContext& context)
    : m_ctx(context), m_bays(std::make_unique<TtlBayList>(context)) {}

// The selection is dropped before the events are freed, so the selection pointer never points at a
// freed event.
TtlEventList::~TtlEventList() {
    m_selected = nullptr;
    m_events.clear();
}

// Unlike the destructor, this also empties the parent and child maps. It counts the clearing so
// that holders of event pointers can detect that they were freed, and it marks the layout changed
// so hit-testing rebuilds its index. Bays and caches are left to ResetForBuild.
void TtlEventList::Clear() {
    m_selected = nullptr;
    m_events.clear();
    m_parentMap.clear();
    m_byId.clear();
    m_children.clear();
    ++m_clearCount;
    LayoutChanged();
}

// Parent entries are made only for a ParentID above 0; parent 7 with child 12 gives the entry
// "7=12". When two events share an ID, EventByID keeps returning the first one added.
void TtlEventList::AddToMaps(TtlEvent& event) {
    if (event.ParentID() > 0) {
        m_parentMap.push_back(
            {QStringLiteral("%1=%2").arg(event.ParentID()).arg(event.ID()), &event});
        m_children[event.ParentID()].push_back(&event);
    }
    if (!m_byId.contains(event.ID()))
        m_byId.insert(event.ID(), &event);
}

// Returns a reference to a static empty vector for an ID without children, so callers always get a
// valid reference.
const std::vector<TtlEvent*>& TtlEventList::ChildrenOf(int id) const {
    static const std::vector<TtlEvent*> none;
    const auto it = m_children.constFind(id);
    return it == m_children.cend() ? none : *it;
}

// A missing or NULL time counts as displayable, and so does a value that converts to a double
// inside the unit system's range. Text that is not a number is rejected.
bool IsDisplayableTime(const QVariant& value, TUnitSystem units) {
    if (!value.isValid() || value.isNull())
        return true;
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && IsValueInUnitRange(v, units);
}

namespace {
// The same test read straight from the row reader's field, with no QVariant in between.
bool IsDisplayableTime(const TRowReader& row, int field, TUnitSystem units) {
    if (row.IsNull(field))
        return true;
    bool ok = false;
    const double v = row.Double(field, &ok);
    return ok && IsValueInUnitRange(v, units);
}

// One counter shared by every event list of the process, incremented in ResetForBuild.
std::atomic<quint64> g_buildsInProcess{0};
} // namespace

quint64 TtlEventList::BuildsInProcess() {
    return g_buildsInProcess.load();
}

// Controls are disabled and redraw is switched off before the guard exists; the guard then
// restores both whether the build returns normally or throws.
void TtlEventList::Build() {
    if (m_building)
        return; // a build never runs inside another one
    TDisplayContext& tl = m_ctx;
    TDataSet* query = tl.DataSource();
    TtlHost& host = tl.Host();
    TtlGraph& graph = tl.Graph();

    // Everything below runs under this guard: redraw, the building mark and the query's
    // controls are restored on every path out.
    struct TGuard {
        TtlEventList& List;
        TDataSet* Query;
        TtlHost& Host;
        TtlGraph& Graph;
        TtlPositionWriter Positions;
        // Writing positions may throw, but a destructor must not, so the error is swallowed here.
        // The flags, redraw and the query's controls are restored afterwards either way.
        ~TGuard() {
            // The positions placed so far are written however the build ends.
            try {
                List.m_positionsWritten = Positions.Write();
            } catch (...) {
            }
            List.m_building = false;
            Graph.SetBuilding(false);
            Host.SetRedraw(true);
            Host.Invalidate({});
            if (Query)
                Query->EnableControls();
        }
    };
    if (query)
        query->DisableControls();
    host.SetRedraw(false);
    m_building = true;
    TGuard guard{*this, query, host, graph, TtlPositionWriter(tl)};

    ResetForBuild();
    // When the query has more rows than MaxEvents, no events are loaded at all, but the legend is
    // still rebuilt for the empty list.
    if (query && query->Active() && !query->HasMoreRecordsThan(m_settings.MaxEvents))
        LoadAndPlace(*query, guard.Positions);
    tl.Decorations().RebuildLegend();
}

// The colour, memo, shared-line and group caches are per-build and emptied here. The font,
// label-text, bar-colour-line and bar-width-line caches are not touched, so they carry over from
// build to build.
void TtlEventList::ResetForBuild() {
    Clear();
    ++m_buildCount;
    ++g_buildsInProcess;
    m_positionsWritten = 0;
    m_buildSurface = m_ctx.Graph().Size();
    m_ctx.Graph().SetBuilding(true);
    m_bays->Clear();
    m_icons.clear();
    m_colours.clear();
    m_sharedLines.clear();
    m_memoLines.clear();
    m_groups.clear();
    m_groupCount = 0;
    m_ctx.Host().ProcessEvents();
    m_ctx.Host().ProcessEvents();
}

// Reads the rows of `source` into events, then places those without a stored position.
void TtlEventList::LoadAndPlace(TDataSet& source, TtlPositionWriter& positions) {
    TDisplayContext& tl = m_ctx;
    TDataSet* query = &source;
    TtlHost& host = tl.Host();
    // In a horizontal display with the axis at the bottom, bay offsets are negated so the events
    // go the other way from the axis.
    const bool stores = tl.StoresPlacement();
    const bool keeps = tl.KeepsPlacement();
    const bool bottom =
        tl.EffectiveHorizontal() && tl.EffectiveAxisPos() == TAxisPosition::Bottom;
    const int rows = query->RecordCount();
    m_events.reserve(size_t(rows));
    m_byId.reserve(rows);
    // Fields by position, found once for each opening of the set.
    if (!m_fields || m_fields->Generation != query->FieldsGeneration())
        m_fields.emplace(*query);
    const TtlEvent::TFields& fields = *m_fields;
    const int startField = fields.Start, endField = fields.End, xField = fields.X;
    // Events without a stored position are placed once every stored one is known, so the
    // bays keep them off the events already there (reserved only when something is placed).
    std::vector<TtlEvent*> unplaced, positioned;
    positioned.reserve(size_t(rows));
    // Positioned events are reserved in the bays only when there is something left to place, so a
    // build where every event has a stored X skips the reservation. A placed X is written back
    // when the timeline stores placement and does not keep it. Otherwise it goes into m_keptX,
    // where later builds and StoreKeptPositions find it.
    auto placeUnplaced = [&] {
        if (!unplaced.empty())
            for (const TtlEvent* event : positioned)
                m_bays->Reserve(*event, event->X());
        for (TtlEvent* event : unplaced) {
            if (TtlBay* bay = m_bays->PlaceEvent(*event)) {
                event->SetX(bottom ? -bay->X : bay->X);
                if (stores && !keeps)
                    positions.Add(event->ID(), event->X()); // the event's SaveX
                else
                    m_keptX.insert(event->ID(), event->X());
            } else {
                // No bay for this layout style: shown at the manual offset, not stored, so
                // it is placed properly once the style is valid again.
                event->SetX(TtlBayList::UnplacedX);
            }
            event->Reposition(true);
        }
        unplaced.clear();
    };
    // An event joins the list once its record has loaded; a failing record ends the build
    // with the events before it. `storedX` gives the row's stored X, null when it has none.
    auto addEvent = [&](auto&& load, auto&& storedX) {
        auto loaded = std::make_unique<TtlEvent>(tl, *this);
        load(*loaded);
        m_events.push_back(std::move(loaded));
        TtlEvent& event = *m_events.back();
        AddToMaps(event);
        event.SetListIndex(Count() - 1);
        const QVariant x = storedX();
        double stored = 0;
        if (x.isValid()) {
            stored = x.toDouble();
        } else if (const auto kept = m_keptX.constFind(event.ID()); kept != m_keptX.cend()) {
            stored = *kept;
        } else {
            unplaced.push_back(&event);
            return;
        }
        // A stored position far off the surface is kept within pixel arithmetic.
        event.SetX(std::isfinite(stored) ? int(std::clamp(stored, -kLargestX, kLargestX)) : 0);
        positioned.push_back(&event);
        event.Reposition(true);
    };
    try {
        // The row reader is used only when the source is a TQuery and every needed field can be
        // read by row; any other source falls back to walking the record set.
        auto* rowQuery = dynamic_cast<TQuery*>(query);
        if (rowQuery && fields.ReadableByRow(*rowQuery)) {
            // The rows are read in their own types, and the query's current row stays.
            TRowReader row(*rowQuery);
            while (row.Next()) {
                host.ProcessEvents();
                // A Start or End the unit system cannot hold (a damaged or foreign file) is
                // not shown: the axis and the bars could not place it.
                if ((startField >= 0 && !IsDisplayableTime(row, startField, tl.Units())) ||
                    (endField >= 0 && !IsDisplayableTime(row, endField, tl.Units())))
                    continue;
                addEvent(
                    [&](TtlEvent& event) {
                        event.LoadFromRow(row, fields, m_mouseMode, tl.Units(), m_settings.BarColor);
                    },
                    [&] { return xField < 0 ? query->Value(EventField::X) : row.Value(xField); });
            }
        } else {
            // This path moves the query's current row, which is left at Eof when the loop ends.
            for (query->First(); !query->Eof(); query->Next()) {
                host.ProcessEvents();
                if ((startField >= 0 && !IsDisplayableTime(query->ValueRef(startField), tl.Units())) ||
                    (endField >= 0 && !IsDisplayableTime(query->ValueRef(endField), tl.Units())))
                    continue;
                addEvent(
                    [&](TtlEvent& event) {
                        event.LoadFromRecord(*query, fields, m_mouseMode, tl.Units(), m_settings.BarColor);
                    },
                    [&] { return xField < 0 ? query->Value(EventField::X) : query->ValueRef(xField); });
            }
        }
    } catch (...) {
        // Events already loaded but still unplaced get their bay before the error is passed on, so
        // the guard writes their positions as well.
        placeUnplaced();
        throw;
    }
    placeUnplaced();
}

// In list mode, the surface height is taken from the last event's icon top plus 50. When the
// control is shorter than that, the surface uses that height and is 16 pixels narrower. For
// example, with a control height of 600 and an icon top of 850, the result is a height of 900 and
// a width of the control width minus 20. With an icon top of 300 instead, it is a height of 596
// and a width of the control width minus 4.
void TtlEventList::RepositionAll() {
    const bool list = m_ctx.DisplayMode() == TDisplayMode::List;
    if (list && m_events.empty())
        return;
    for (const auto& event : m_events)
        event->Refresh();
    if (list) {
        const QSize control = m_ctx.Host().ControlSize();
        const int h = control.height();
        const int a = m_events.back()->Icon().Top() + 50;
        const int height = h < a ? a : h - 4;
        const int width = control.width() - 4 - (h < a ? 16 : 0);
        m_ctx.Graph().SetSize(QSize(width, height));
    }
}

// The graph is marked as building while the states change, and the restore object puts back the
// previous flag even if SetState throws. A null event, or the one already selected, deselects; any
// other event replaces the selection.
void TtlEventList::Select(TtlEvent* event) {
    TtlGraph& graph = m_ctx.Graph();
    const bool wasBuilding = graph.Building();
    graph.SetBuilding(true);
    struct TRestore {
        TtlGraph& Graph;
        bool Was;
        ~TRestore() { Graph.SetBuilding(Was); }
    } restore{graph, wasBuilding};
    if (m_selected) {
        TtlEvent* old = m_selected;
        if (!event || event == old) {
            m_selected = nullptr;
            old->SetState(0);
        } else {
            old->SetState(0);
            m_selected = event;
            event->SetState(1);
        }
    } else if (event) {
        m_selected = event;
        event->SetState(1);
    }
    graph.Invalidate({});
}

// Nothing is written, and the kept positions stay for later, unless the event table is an active
// TTable that is not read-only. The OnlyUnset writer leaves records that already hold an X
// untouched.
int TtlEventList::StoreKeptPositions() {
    if (m_keptX.isEmpty() || !m_ctx.StoresPlacement())
        return 0;
    // A protected timeline keeps them for the builds that follow.
    const auto* table = dynamic_cast<const TTable*>(m_ctx.EventTableDataSource());
    if (!table || !table->Active() || table->ReadOnly())
        return 0;
    TtlPositionWriter writer(m_ctx, TtlPositionWriter::TMode::OnlyUnset);
    for (auto it = m_keptX.cbegin(); it != m_keptX.cend(); ++it)
        writer.Add(it.key(), it.value());
    const int changed = writer.Write();
    m_keptX.clear();
    return changed;
}

// Each Locate moves the event table's current row. Events whose ID is not found keep their
// colours. Stored or kept positions show cyan with blue; unplaced ones show grey.
void TtlEventList::MarkPositioned() {
    TDataSet* table = m_ctx.EventTableDataSource();
    if (!table || !table->Active())
        return;
    TBusyCursor busy;
    for (const auto& event : m_events) {
        if (!table->Locate(EventField::ID, event->ID(), TLocateOption::CaseInsensitive))
            continue;
        const bool stored = !table->IsNull(EventField::X) || (m_ctx.StoresPlacement() && m_keptX.contains(event->ID()));
        event->Bar().SetFillColor(stored ? RgbColour(0, 255, 255) : RgbColour(192, 192, 192));
        event->Bar().SetPenColor(stored ? RgbColour(0, 0, 255) : RgbColour(128, 128, 128));
        event->Label().SetFontColor(stored ? RgbColour(0, 0, 255) : RgbColour(128, 128, 128));
    }
    m_ctx.Graph().ItemsRestyled();
}

// Line breaks inside the name become spaces, so each event stays on one line; a tab separates the
// date text from the name.
QString TtlEventList::CurrentEventLine() const {
    TDataSet* query = m_ctx.DataSource();
    if (!query || !query->Active())
        return {};
    QString name = query->AsString(EventField::Name);
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return QStringLiteral("%1\t%2").arg(query->AsString(RowField::Date), name);
}

QString TtlEventList::ListText(const QString& text) const {
    QString out = text;
    TDataSet* query = m_ctx.DataSource();
    if (!query || !query->Active())
        return out;
    // Walks the whole query, leaving its current row at Eof.
    for (query->First(); !query->Eof(); query->Next())
        out += CurrentEventLine() + QStringLiteral("\r\n");
    return out;
}

QString TtlEventList::DumpText(const QString& text) const {
    QString out = text;
    TDataSet* query = m_ctx.DataSource();
    if (!query || !query->Active())
        return out;
    for (query->First(); !query->Eof(); query->Next())
        out += CurrentEventLine() + QStringLiteral("\r\n") +
               query->AsString(EventField::Description) + QStringLiteral("\r\n\r\n");
    return out;
}

void TtlEventList::SetDefaultBarColor(TColor colour) {
    const TColor old = m_settings.BarColor;
    // Only bars whose colour equals the old default exactly are recoloured, so colours the events
    // were given individually stay.
    for (const auto& event : m_events)
        if (event->Bar().BarColor() == old)
            event->Bar().SetBarColor(colour);
    m_settings.BarColor = colour;
    m_ctx.Graph().Invalidate({});
}

void TtlEventList::SetMouseMode(TMouseMode mode) {
    m_mouseMode = mode;
    for (const auto& event : m_events)
        event->SetMouseMode(mode);
}

// Blown-away events are skipped. low starts from the first edge found, and high starts at -1. A
// margin of 20 is added, the band is stretched to cover 50 before and 100 after the axis line, and
// it is clamped to the surface. For example, with no events and no decorations, an axis line at
// 300 and a surface of 1000, the result is (0, 400).
std::pair<int, int> TtlEventList::ContentExtent() const {
    const bool horizontal = m_ctx.EffectiveHorizontal();
    int low = -1;
    int high = -1;
    bool first = true;
    auto widen = [&](int nearEdge, int farEdge) {
        low = first ? nearEdge : std::min(low, nearEdge);
        high = std::max(high, farEdge);
        first = false;
    };
    for (const auto& event : m_events) {
        if (event->State() == 2)
            continue;
        const QRect icon = event->Icon().Rect();
        const QRect label = event->Label().Rect();
        if (horizontal)
            widen(icon.top(), label.top() + label.height());
        else
            widen(icon.left(), label.left() + label.width());
    }
    for (const QRect& r : m_ctx.Decorations().SurfaceRects()) {
        if (horizontal)
            widen(r.top(), r.top() + r.height());
        else
            widen(r.left(), r.left() + r.width());
    }
    low -= 20;
    high += 20;
    const int axisLine = m_ctx.Axis().AxisLine();
    const QSize surface = m_ctx.Graph().Size();
    low = std::max(std::min(low, axisLine - 50), 0);
    high =
        std::min(std::max(high, axisLine + 100), horizontal ? surface.height() : surface.width());
    return {low, high};
}

// Hashes the same members FontKey uses; the colour is left out because FontInfo always stores
// fonts with black.
size_t TtlEventList::TFontHash::operator()(const TFontDef& f) const noexcept {
    return qHashMulti(0, f.Name, f.Size, f.Bold, f.Italic, f.Underline, f.StrikeOut);
}

// Setting the colour to black makes fonts that differ only in colour share one entry with one set
// of metrics.
const TtlEventList::TFontInfo& TtlEventList::FontInfo(const TFontDef& font) const {
    TFontDef shape = font;
    shape.Color = clBlack;
    auto it = m_fonts.find(shape);
    if (it == m_fonts.end()) {
        QFont f = shape.ToQFont();
        it = m_fonts.emplace(shape, std::make_unique<TFontInfo>(
                                TFontInfo{f, QFontMetrics(f), FontKey(shape), TtlTextWidths::For(f), shape})).first;
    }
    return *it->second;
}

// A copy of the shared picture; a null image when the group has none.
QImage TtlEventList::GroupIcon(const QVariant& groupID, const std::function<QByteArray()>& read) {
    const std::shared_ptr<const QImage> picture = SharedGroupIcon(groupID, read);
    return picture ? *picture : QImage();
}

std::shared_ptr<const QImage> TtlEventList::SharedGroupIcon(const QVariant& groupID,
                                                            const std::function<QByteArray()>& read) {
    // An invalid group ID gives null without calling read. Otherwise read runs only the first time
    // an ID is asked for, and a picture that fails to decode is cached as null so it is not read
    // again.
    if (!groupID.isValid())
        return nullptr;
    const qint64 key = groupID.toLongLong();
    auto it = m_icons.find(key);
    if (it == m_icons.end()) {
        QImage picture = DecodeIconPicture(read());
        it = m_icons.insert(key, picture.isNull() ? nullptr
                                                  : std::make_shared<const QImage>(std::move(picture)));
    }
    return *it;
}

// Each colour text is converted once per build, since ResetForBuild empties this cache.
TColor TtlEventList::GroupColour(const QString& text) {
    auto it = m_colours.constFind(text);
    if (it == m_colours.cend())
        it = m_colours.insert(text, TextToColor(text));
    return *it;
}

// Lines are cached by value and never cleared, so the returned reference stays valid while the
// list lives.
const QString& TtlEventList::BarColorLine(TColor colour) {
    auto it = m_barColorLines.find(colour);
    if (it == m_barColorLines.end())
        it = m_barColorLines.insert(colour, QStringLiteral("BarColor=") + ColorToText(colour));
    return *it;
}

const QString& TtlEventList::BarWidthLine(int ordinal) {
    auto it = m_barWidthLines.find(ordinal);
    if (it == m_barWidthLines.end())
        it = m_barWidthLines.insert(ordinal, QStringLiteral("BarWidth=") + QString::number(ordinal));
    return *it;
}

namespace {
// The copy of `value` kept in `kept` (equal values then share one buffer), keeping at most
// `limit` values; an empty value or one past the limit is given back as it is.
template <typename T>
T Interned(QSet<T>& kept, const T& value, qsizetype limit) {
    // An empty value is returned as it is and never stored. Once the set is full, new values come
    // back unshared, while values already stored are still shared.
    if (value.isEmpty())
        return value;
    if (const auto it = kept.constFind(value); it != kept.cend())
        return *it;
    if (kept.size() < limit)
        kept.insert(value);
    return value;
}
} // namespace

QStringList TtlEventList::SharedLines(const QStringList& lines) {
    return Interned(m_sharedLines, lines, kSharedLimit);
}

// An empty memo gives an empty list without splitting. Splits beyond kSharedLimit entries are
// still returned but not cached.
QStringList TtlEventList::MemoLines(const QString& memo) {
    if (memo.isEmpty())
        return {};
    if (const auto it = m_memoLines.constFind(memo); it != m_memoLines.cend())
        return *it;
    const QStringList lines = SplitMemoLines(memo);
    if (m_memoLines.size() < kSharedLimit)
        m_memoLines.insert(memo, lines);
    return lines;
}

std::shared_ptr<const TtlGroupTexts> TtlEventList::SharedGroup(const QString& name,
                                                              const QStringList& format) {
    // An event with neither a group name nor formatting gets null. Otherwise groups are found by
    // name and then by exact formatting. Past kSharedLimit groups, a new one is still made and
    // returned but not kept, so later events get copies of their own.
    if (name.isEmpty() && format.isEmpty())
        return nullptr;
    std::vector<std::shared_ptr<const TtlGroupTexts>>& named = m_groups[name];
    for (const auto& group : named)
        if (group->Format == format)
            return group;
    auto group = std::make_shared<const TtlGroupTexts>(TtlGroupTexts{name, format});
    if (m_groupCount < kSharedLimit) {
        named.push_back(group);
        ++m_groupCount;
    }
    return group;
}
