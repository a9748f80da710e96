// SPDX-License-Identifier: GPL-3.0-or-later
// The displayed events: built from the rows of the event query, laid out again on every surface
// layout, selected, and looked up by ID and by parent. Owns its events and the bay list.
#pragma once

#include "common/Colour.h"
#include "common/FontDef.h"
#include "display/TtlEvent.h"
#include "display/TtlFontInfo.h"
#include "display/TtlGroupTexts.h"
#include "display/TtlLabelTextCache.h"
#include "display/TtlTextWidths.h"
#include "storage/DisplaySettings.h"
#include "time/TimeTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class TDisplayContext;
class TtlBayList;
class TtlEvent;
class TtlPositionWriter;
class TDataSet;

// Whether a stored Start or End can be displayed: NULL, or a number inside the unit system's
// range.
bool IsDisplayableTime(const QVariant& value, TUnitSystem units);

// The largest magnitude of a stored position across the axis that the display uses.
inline constexpr double kLargestX = 1000000;

class TtlEventList {
public:
    using TFontInfo = TtlFontInfo;
    // An entry of ParentMap ("parentID=ID") with its event.
    struct TMapEntry {
        QString Name;
        TtlEvent* Event;
    };

    explicit TtlEventList(TDisplayContext& context);
    ~TtlEventList();
    TtlEventList(const TtlEventList&) = delete;
    TtlEventList& operator=(const TtlEventList&) = delete;

    TEventListSettings& Settings() { return m_settings; }
    const TEventListSettings& Settings() const { return m_settings; }
    TtlBayList& Bays() { return *m_bays; }
    const TtlBayList& Bays() const { return *m_bays; }

    int Count() const { return int(m_events.size()); }
    TtlEvent& At(int index) const { return *m_events[size_t(index)]; }
    const std::vector<std::unique_ptr<TtlEvent>>& Items() const { return m_events; }
    TtlEvent* EventByID(int id) const { return m_byId.value(id, nullptr); }
    // Frees every event, drops the selection and empties the two maps.
    void Clear();

    // Builds one event per row of the event query (none when there are more rows than
    // MaxEvents), placing the events without a stored X in bays and writing that X back where
    // it differs from the record's (kept in memory instead when the timeline does not store
    // placement). Rows whose Start or End is outside the unit system's range are skipped.
    void Build();
    // The event records the last build changed by writing positions.
    int PositionsWritten() const { return m_positionsWritten; }
    // Drops the positions kept in memory by builds that do not store them.
    void ForgetKeptPositions() { m_keptX.clear(); }
    // Writes the kept positions to the records that hold no X (one statement, one transaction)
    // when the timeline stores placement, then forgets them; the number of records changed.
    // A position the user stored meanwhile is never replaced.
    int StoreKeptPositions();
    // Refreshes every event; in the list display also sizes the surface to the rows.
    void RepositionAll();

    TtlEvent* Selected() const { return m_selected; }
    bool SelectionFlag() const { return m_selected != nullptr; }
    // Selects `event` (state 1); none, or the selected event again, deselects.
    void Select(TtlEvent* event);
    // Colours every event by whether its record has a stored X, or a kept one that a save
    // stores (until the next build).
    void MarkPositioned();

    // Texts of the event query for copying: "Date<TAB>Name" of the current row, every row
    // with CR LF, and every row with its description.
    QString CurrentEventLine() const;
    QString ListText(const QString& text = {}) const;
    QString DumpText(const QString& text = {}) const;

    TColor DefaultBarColor() const { return m_settings.BarColor; }
    // Gives the new colour to every event coloured with the old default, then stores it.
    void SetDefaultBarColor(TColor colour);
    TColor BarOutlineColor() const { return m_settings.BarOutlineColor; }
    void SetBarOutlineColor(TColor colour) { m_settings.BarOutlineColor = colour; }
    const TFontDef& DefaultLabelFont() const { return m_settings.LabelFont; }
    void SetDefaultLabelFont(const TFontDef& font) { m_settings.LabelFont = font; }
    bool LockLabels() const { return m_lockLabels; }
    void SetLockLabels(bool on) { m_lockLabels = on; }
    bool AutoWrapLabels() const { return m_settings.AutoWrapLabels; }
    void SetAutoWrapLabels(bool on) { m_settings.AutoWrapLabels = on; }
    int EventSnap() const { return m_settings.EventSnap; }
    void SetEventSnap(int pixels) { m_settings.EventSnap = pixels; }
    int MinBarHeight() const { return m_settings.MinBarHeight; }
    void SetMinBarHeight(int pixels) { m_settings.MinBarHeight = pixels; }
    bool ShowRealBarHeight() const { return m_settings.ShowRealBarHeight; }
    void SetShowRealBarHeight(bool on) { m_settings.ShowRealBarHeight = on; }
    int MaxEvents() const { return m_settings.MaxEvents; }
    void SetMaxEvents(int count) { m_settings.MaxEvents = count; }
    TMouseMode MouseMode() const { return m_mouseMode; }
    // Stores the mode and gives it to every event.
    void SetMouseMode(TMouseMode mode);

    const std::vector<TMapEntry>& ParentMap() const { return m_parentMap; }
    bool HasChildren(int id) const { return m_children.contains(id); }
    bool HasID(int id) const { return m_byId.contains(id); }
    // The displayed events whose parent is `id`, in list order.
    const std::vector<TtlEvent*>& ChildrenOf(int id) const;

    // The band across the axis that holds the drawing (events not blown away, visible legend
    // and title, the axis line), limited to the surface: (low, high).
    std::pair<int, int> ContentExtent() const;

    // Shared caches: a font with its metrics (kept as long as the list), and the decoded
    // picture of a group (read once per group and build through `read`).
    const TFontInfo& FontInfo(const TFontDef& font) const;
    // Label texts measured and shaped once, kept from build to build.
    TtlLabelTextCache& LabelTexts() const { return m_labelTexts; }
    QImage GroupIcon(const QVariant& groupID, const std::function<QByteArray()>& read);
    // The same picture held once for the events of the group; null when there is none.
    std::shared_ptr<const QImage> SharedGroupIcon(const QVariant& groupID,
                                                  const std::function<QByteArray()>& read);
    // TextToColor of a group's colour text, read once per text.
    TColor GroupColour(const QString& text);
    // The formatting lines "BarColor=…" and "BarWidth=…" every event is given, made once per
    // value.
    const QString& BarColorLine(TColor colour);
    const QString& BarWidthLine(int ordinal);
    // Line lists that repeat from event to event (an event's formatting lines), held once per
    // build: the events share one copy. At most kSharedLimit are kept; others are given back as
    // they are.
    static constexpr int kSharedLimit = 4096;
    QStringList SharedLines(const QStringList& lines);
    // SplitMemoLines of `memo`, split once per text.
    QStringList MemoLines(const QString& memo);
    // The texts of a group, one copy for the events of the group; null for an event without
    // group name and formatting.
    std::shared_ptr<const TtlGroupTexts> SharedGroup(const QString& name, const QStringList& format);
    // The fields of the set last built from; null before a build.
    const TtlEvent::TFields* BuildFields() const { return m_fields ? &*m_fields : nullptr; }

    bool Building() const { return m_building; }
    // The rectangles or visibility of items changed (hit-testing builds its index again).
    void LayoutChanged() { ++m_layoutGeneration; }
    quint64 LayoutGeneration() const { return m_layoutGeneration; }
    // Counts the clearings of the list: a handler that may rebuild the display tells by it
    // whether the events it held were freed.
    quint64 ClearCount() const { return m_clearCount; }
    // How many builds have run, and the surface size the last one placed its events for.
    quint64 BuildCount() const { return m_buildCount; }
    // How many builds any event list of this process has run.
    static quint64 BuildsInProcess();
    QSize BuildSurface() const { return m_buildSurface; }

private:
    void AddToMaps(TtlEvent& event);
    void ResetForBuild();
    void LoadAndPlace(TDataSet& source, TtlPositionWriter& positions);

    TDisplayContext& m_ctx;
    TEventListSettings m_settings;
    std::unique_ptr<TtlBayList> m_bays;
    std::vector<std::unique_ptr<TtlEvent>> m_events;
    TtlEvent* m_selected = nullptr;
    bool m_lockLabels = true;
    TMouseMode m_mouseMode = TMouseMode::Normal;
    bool m_building = false;
    std::vector<TMapEntry> m_parentMap;
    QHash<int, TtlEvent*> m_byId;
    QHash<int, std::vector<TtlEvent*>> m_children;
    // Keyed by the font without its colour, which does not change the layout.
    struct TFontHash {
        size_t operator()(const TFontDef& f) const noexcept;
    };
    mutable std::unordered_map<TFontDef, std::unique_ptr<TFontInfo>, TFontHash> m_fonts;
    mutable TtlLabelTextCache m_labelTexts;
    QHash<qint64, std::shared_ptr<const QImage>> m_icons; // null for a group without picture
    QHash<QString, TColor> m_colours;
    QHash<TColor, QString> m_barColorLines;
    QSet<QStringList> m_sharedLines;
    QHash<QString, QStringList> m_memoLines;
    QHash<QString, std::vector<std::shared_ptr<const TtlGroupTexts>>> m_groups; // by name
    int m_groupCount = 0;
    QHash<int, QString> m_barWidthLines;
    std::optional<TtlEvent::TFields> m_fields; // of the set last built from
    quint64 m_layoutGeneration = 0;
    quint64 m_clearCount = 0;
    quint64 m_buildCount = 0;
    QSize m_buildSurface;
    int m_positionsWritten = 0;
    QHash<int, int> m_keptX; // placed positions by event ID, when not stored (yet)

};

// Decodes picture bytes (JPEG or bitmap). A bitmap without transparency gets the colour of its
// bottom-left pixel made transparent, as icons are drawn.
QImage DecodeIconPicture(const QByteArray& bytes);
