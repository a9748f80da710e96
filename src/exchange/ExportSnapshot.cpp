// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExportSnapshot.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "display/NameValueLines.h"
#include "storage/Database.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// onProgress is called after every 500th event read, and once more at the end.
constexpr qsizetype kEventsPerProgress = 500;

std::optional<TTimeValue> TimeColumn(const TSqlStatement& st, int column) {
    // A NULL value and a non-finite value (NaN or infinity) both become "no time", so writers
    // never receive them.
    if (st.ColumnIsNull(column))
        return std::nullopt;
    const double value = st.ColumnDouble(column);
    return std::isfinite(value) ? std::optional<TTimeValue>(value) : std::nullopt;
}

std::optional<int> IntColumn(const TSqlStatement& st, int column) {
    if (st.ColumnIsNull(column))
        return std::nullopt;
    return int(st.ColumnInt64(column));
}

// A colour text of the file; `fallback` when it is empty or unreadable.
TColor ColourOr(const QString& text, TColor fallback) {
    // Blanks are trimmed before both the emptiness test and the parse. Text that TextToColor
    // rejects with EVzError gives `fallback` instead of failing the export.
    if (text.trimmed().isEmpty())
        return fallback;
    try {
        return TextToColor(text.trimmed());
    } catch (const EVzError&) {
        return fallback;
    }
}

TColor FontColourOr(const QString& format, TColor fallback) {
    // The Format text is split into memo lines and its "Font" value is parsed; the font's colour
    // is taken. A missing, blank or unreadable font gives `fallback`.
    const std::optional<QString> font = LineValue(SplitMemoLines(format), QStringLiteral("Font"));
    if (!font || font->trimmed().isEmpty())
        return fallback;
    try {
        return GroupTextToFont(*font).Color;
    } catch (const EVzError&) {
        return fallback;
    }
}
} // namespace

const TExportedGroup* TExportSnapshot::GroupOf(const TExportedEvent& event) const {
    if (!event.GroupID)
        return nullptr;
    const auto it = m_groupIndex.constFind(*event.GroupID);
    // The hash holds positions in Groups, so the lookup is valid only after Index and while Groups
    // is not changed.
    return it == m_groupIndex.constEnd() ? nullptr : &Groups[std::size_t(it.value())];
}

const TExportedEvent* TExportSnapshot::EventByID(int id) const {
    const auto it = m_eventIndex.constFind(id);
    return it == m_eventIndex.constEnd() ? nullptr : &Events[std::size_t(it.value())];
}

// Maps each ID to its position in its list. ReadExportSnapshot skips repeated IDs, so each key is
// inserted once.
void TExportSnapshot::Index() {
    m_groupIndex.clear();
    m_eventIndex.clear();
    m_groupIndex.reserve(qsizetype(Groups.size()));
    m_eventIndex.reserve(qsizetype(Events.size()));
    for (std::size_t i = 0; i < Groups.size(); ++i)
        m_groupIndex.insert(Groups[i].ID, qsizetype(i));
    for (std::size_t i = 0; i < Events.size(); ++i)
        m_eventIndex.insert(Events[i].ID, qsizetype(i));
}

TExportSnapshot ReadExportSnapshot(const TDatabase& db, const TExportTimeline& timeline,
                                   const std::optional<std::vector<int>>& eventIDs,
                                   const std::function<void(qsizetype, qsizetype)>& onProgress) {
    TExportSnapshot out;
    out.Timeline = timeline;

    // Groups are read before events so that groupIDs is complete when each event's group is
    // checked.
    TSqlStatement groups =
        db.Prepare(QStringLiteral("SELECT ID, Name, Colour, Format FROM Category ORDER BY ID"));
    QSet<int> groupIDs;
    while (groups.Step()) {
        if (groups.ColumnIsNull(0))
            continue;
        TExportedGroup g;
        g.ID = int(groups.ColumnInt64(0));
        // A row with a NULL ID is skipped, and for a repeated ID only the first row is kept.
        if (groupIDs.contains(g.ID))
            continue;
        groupIDs.insert(g.ID);
        g.Name = groups.ColumnText(1);
        g.Colour = ColourOr(groups.ColumnText(2), timeline.DefaultBarColour);
        g.FontColour = FontColourOr(groups.ColumnText(3), timeline.DefaultLabelColour);
        out.Groups.push_back(std::move(g));
    }

    std::optional<QSet<int>> wanted;
    if (eventIDs)
        wanted = QSet<int>(eventIDs->begin(), eventIDs->end());
    qsizetype total = 0;
    if (wanted) {
        total = wanted->size();
    } else {
        TSqlStatement count = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM Event"));
        // COUNT(*) includes rows with a NULL ID, which are skipped below.
        total = count.Step() ? count.ColumnInt64(0) : 0;
    }
    out.Events.reserve(std::size_t(total));

    TSqlStatement events =
        db.Prepare(QStringLiteral("SELECT ID, Name, Description, Start, \"End\", CategoryID, "
                                  "ParentID, str1, Links FROM Event ORDER BY ID"));
    // One TLinksList is reused and reloaded for each event that has links. An event with NULL
    // links keeps an empty list.
    TLinksList links;
    qsizetype read = 0;
    while (events.Step()) {
        if (events.ColumnIsNull(0))
            continue;
        const int id = int(events.ColumnInt64(0));
        if (wanted && !wanted->contains(id))
            continue;
        TExportedEvent e;
        e.ID = id;
        e.Name = events.ColumnText(1);
        e.Description = events.ColumnText(2);
        e.Start = TimeColumn(events, 3);
        e.End = TimeColumn(events, 4);
        // A group ID is kept only if that group was read, which is what lets GroupOf find it.
        if (const std::optional<int> group = IntColumn(events, 5);
            group && groupIDs.contains(*group))
            e.GroupID = group;
        e.ParentID = IntColumn(events, 6);
        e.Tags = events.ColumnText(7);
        if (!events.ColumnIsNull(8)) {
            links.LoadFromText(events.ColumnText(8));
            e.Links = links.Links();
        }
        out.Events.push_back(std::move(e));
        if (++read % kEventsPerProgress == 0 && onProgress)
            onProgress(read, total);
    }
    // The final call is made even with no events, e.g. (0, 0). The max keeps the reported total
    // from ever falling below the number read.
    if (onProgress)
        onProgress(read, std::max(read, total));
    // Indexing comes last, once both vectors are filled and their positions no longer move.
    out.Index();
    return out;
}

QStringList TagList(const QString& tags) {
    QStringList out;
    // Empty pieces are dropped: "a, , b, " gives "a" and "b".
    for (const QString& raw : tags.split(QLatin1Char(','))) {
        const QString tag = raw.trimmed();
        if (!tag.isEmpty())
            out << tag;
    }
    return out;
}
