// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TimelineXmlExport.h"

#include "common/ColourText.h"
#include "exchange/ExportTimes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace {
// The reason passed to LeaveOut for each event skipped for lacking a start. It is translated under
// the "TimelineXmlExport" context.
QString NoStartText() {
    return QCoreApplication::translate("TimelineXmlExport", "without a start date");
}
// The smallest padding added on each side of the displayed period, so even a single point in time
// gets a visible stretch.
constexpr qint64 kSecondsPerDay = 86400;

// Alpha is dropped. For example, QColor(255, 128, 0) becomes "255,128,0".
QString Rgb(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// `c` moved towards white by `part` (0 to 1).
QColor Lighter(const QColor& c, double part) {
    // Each channel moves the given part of its distance to 255, truncated. For v = 100 and part
    // 0.3, the result is 100 + 46.5 = 146; with part 0.6 it is 193.
    auto mix = [part](int v) { return int(v + (255 - v) * part); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// Uses the date and time fields of `t` as they stand, with no zone or offset written, and
// zero-pads each field.
QString TimeText(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             h.hour(), h.minute(), h.second());
}

// Event points into the snapshot, so the snapshot must outlive these records. Start is never later
// than End once placed.
struct TPlaced {
    const TExportedEvent* Event;
    QDateTime Start, End;
};

// `escaped` must already be escaped with XmlText or be known to be plain; indent and name are
// written unchanged.
void Element(QString& out, const char* indent, const char* name, const QString& escaped) {
    out += QLatin1String(indent);
    out += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
    out += escaped;
    out += QStringLiteral("</") + QLatin1String(name) + QStringLiteral(">\n");
}

// The format holds one hyperlink per event: the first link with an address.
QString Hyperlink(const std::vector<TLink>& links) {
    for (const TLink& link : links)
        if (!link.Address.trimmed().isEmpty())
            return link.Address.trimmed();
    return {};
}
} // namespace

// A valid surrogate pair is copied and both halves are consumed. A low surrogate reaching the
// final check was therefore unpaired.
QString XmlText(const QString& text) {
    QString out;
    out.reserve(text.size() + 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            }
            continue;
        }
        switch (u) {
        case '&':
            out += QStringLiteral("&amp;");
            continue;
        case '<':
            out += QStringLiteral("&lt;");
            continue;
        case '>':
            out += QStringLiteral("&gt;");
            continue;
        case '\r':
            out += QStringLiteral("&#13;");
            continue;
        case '\t':
        case '\n':
            out += c;
            continue;
        default:
            break;
        }
        // Below 0x20, only tab, LF and CR got here, and the switch has already handled them.
        if (u < 0x20 || c.isLowSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

TExportResult TimelineXmlExport(const TExportSnapshot& snapshot) {
    TExportResult result;

    // The events that can be written, with their times.
    std::vector<TPlaced> placed;
    placed.reserve(snapshot.Events.size());
    QHash<int, qsizetype> placedIndex;
    // Events are placed in snapshot order, and that order is also the order in which they are
    // written.
    for (const TExportedEvent& e : snapshot.Events) {
        const std::optional<TCalendarMoment> start =
            e.Start ? CalendarMoment(*e.Start) : std::nullopt;
        if (!start) {
            result.LeaveOut(NoStartText());
            continue;
        }
        const std::optional<TCalendarMoment> end = e.End ? CalendarMoment(*e.End) : std::nullopt;
        QDateTime s = MomentDateTime(*start);
        QDateTime f = end ? MomentDateTime(*end) : s;
        // Example: a start of 1 May and an end of 1 April are written as 1 April to 1 May.
        if (f < s)
            std::swap(s, f);
        // Maps an event ID to its index in `placed`, so a parent is found only when it was placed
        // itself. A parent without a start leaves its children parentless.
        placedIndex.insert(e.ID, qsizetype(placed.size()));
        placed.push_back({&e, s, f});
    }
    auto placedParent = [&](const TExportedEvent& e) -> const TPlaced* {
        if (!e.ParentID)
            return nullptr;
        const auto it = placedIndex.constFind(*e.ParentID);
        return it == placedIndex.constEnd() ? nullptr : &placed[std::size_t(it.value())];
    };
    // Containers: written events with written children and no written parent.
    QHash<int, std::vector<const TPlaced*>> children;
    // Only a child whose parent has no placed parent is listed. For a chain A→B→C, B joins A's
    // list, while C is written as a plain event.
    for (const TPlaced& p : placed)
        if (const TPlaced* parent = placedParent(*p.Event); parent && !placedParent(*parent->Event))
            children[parent->Event->ID].push_back(&p);

    QString out;
    out.reserve(qsizetype(placed.size()) * 420 + 1024);
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<timeline>\n");
    out += QStringLiteral("  <version>2.0.0</version>\n  <timetype>gregoriantime</timetype>\n");
    out += QStringLiteral("  <eras>\n  </eras>\n  <categories>\n");
    // Names are compared after trimming and escaping, and letter case counts, so "War" and "war"
    // make two categories.
    QHash<int, QString> categoryOf; // group ID → escaped category name
    QSet<QString> names;
    for (const TExportedGroup& g : snapshot.Groups) {
        const QString name = XmlText(g.Name.trimmed());
        if (name.isEmpty())
            continue;
        categoryOf.insert(g.ID, name);
        if (names.contains(name))
            continue; // one category per name; its events join the first group of that name
        names.insert(name);
        const QColor colour = ToQColor(g.Colour);
        out += QStringLiteral("    <category>\n");
        Element(out, "      ", "name", name);
        Element(out, "      ", "color", Rgb(colour));
        Element(out, "      ", "progress_color", Rgb(Lighter(colour, 0.3)));
        Element(out, "      ", "done_color", Rgb(Lighter(colour, 0.6)));
        Element(out, "      ", "font_color", Rgb(ToQColor(g.FontColour)));
        out += QStringLiteral("    </category>\n");
    }
    out += QStringLiteral("  </categories>\n  <events>\n");

    const QString defaultColour = Rgb(ToQColor(snapshot.Timeline.DefaultBarColour));
    auto write = [&](const TPlaced& p, const QString& text) {
        const TExportedEvent& e = *p.Event;
        out += QStringLiteral("    <event>\n");
        Element(out, "      ", "start", TimeText(p.Start));
        Element(out, "      ", "end", TimeText(p.End));
        Element(out, "      ", "text", XmlText(text));
        out +=
            QStringLiteral("      <progress>0</progress>\n      <fuzzy>False</fuzzy>\n"
                           "      <locked>False</locked>\n      <ends_today>False</ends_today>\n");
        // A group with an empty name has no entry, so its events get no category element.
        if (e.GroupID)
            if (const auto it = categoryOf.constFind(*e.GroupID); it != categoryOf.constEnd())
                Element(out, "      ", "category", it.value());
        if (!e.Description.isEmpty())
            Element(out, "      ", "description", XmlText(e.Description));
        if (const QString link = Hyperlink(e.Links); !link.isEmpty())
            Element(out, "      ", "hyperlink", XmlText(link));
        Element(out, "      ", "default_color", defaultColour);
        out += QStringLiteral("    </event>\n");
        ++result.Written;
    };
    // The period covers every placed event, including children and grandchildren.
    QDateTime first, last;
    for (const TPlaced& p : placed) {
        const TExportedEvent& e = *p.Event;
        first = first.isValid() ? std::min(first, p.Start) : p.Start;
        last = last.isValid() ? std::max(last, p.End) : p.End;
        // `children` has a key only for a container without a placed parent, so this skips exactly
        // the events written in a container's branch.
        if (const TPlaced* parent = placedParent(e); parent && children.contains(parent->Event->ID))
            continue; // written after its container
        if (const auto it = children.constFind(e.ID); it != children.constEnd()) {
            // For a container with ID 7 named "War" and a child "Battle", this writes "[7]War"
            // followed by "(7)Battle", in the children's snapshot order.
            write(p, QStringLiteral("[%1]").arg(e.ID) + e.Name);
            for (const TPlaced* child : it.value())
                write(*child, QStringLiteral("(%1)").arg(e.ID) + child->Event->Name);
        } else if (e.Name.startsWith(QLatin1Char('(')) || e.Name.startsWith(QLatin1Char('['))) {
            write(p, QLatin1Char(' ') + e.Name);
        } else {
            write(p, e.Name);
        }
    }
    out += QStringLiteral("  </events>\n  <view>\n    <displayed_period>\n");
    // With no events written, the view runs from a month before today, at midnight UTC, to a month
    // after.
    if (!first.isValid()) {
        first = QDateTime(QDate::currentDate().addMonths(-1), QTime(0, 0), Qt::UTC);
        last = first.addMonths(2);
    }
    // Some room on either side, at least a day.
    const qint64 pad = std::max<qint64>(first.secsTo(last) / 20, kSecondsPerDay);
    const QDateTime from = first.addSecs(-pad), to = last.addSecs(pad);
    // Padding that would pass year 1 or year 9999 is dropped on that side, and the unpadded bound
    // is used.
    Element(out, "      ", "start", TimeText(from.date().year() >= 1 ? from : first));
    Element(out, "      ", "end", TimeText(to.date().year() <= 9999 ? to : last));
    out += QStringLiteral(
        "    </displayed_period>\n    <hidden_categories>\n    </hidden_categories>\n"
        "  </view>\n</timeline>\n");
    result.Bytes = out.toUtf8();
    return result;
}
