// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TimelineJsExport.h"

#include "exchange/ExportTimes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The years TimelineJS's "human" scale holds (those of JavaScript dates).
constexpr qint64 kHumanYears = 271820;

// Years and Months timelines give a year and, when known, a month, and never fail. Other timelines
// need a calendar moment; without one, the event loses that date. `cosmological` is only ever set,
// never cleared, so one year beyond ±271820 on any event marks the whole file.
std::optional<QJsonObject> DateObject(TTimeValue value, TUnitSystem units, bool& cosmological) {
    QJsonObject o;
    if (units == usYearsAndMonths) {
        const TYearMonth ym = YearMonthOf(value);
        cosmological = cosmological || ym.Year < -kHumanYears || ym.Year > kHumanYears;
        o.insert(QStringLiteral("year"), QJsonValue(ym.Year));
        if (ym.Month)
            o.insert(QStringLiteral("month"), *ym.Month);
        return o;
    }
    const std::optional<TCalendarMoment> m = CalendarMoment(value);
    if (!m)
        return std::nullopt;
    o.insert(QStringLiteral("year"), m->Date.year());
    o.insert(QStringLiteral("month"), m->Date.month());
    o.insert(QStringLiteral("day"), m->Date.day());
    // Hour, minute and second are written only when the moment carries a time of day.
    if (m->HasTime) {
        o.insert(QStringLiteral("hour"), m->Time.hour());
        o.insert(QStringLiteral("minute"), m->Time.minute());
        o.insert(QStringLiteral("second"), m->Time.second());
    }
    return o;
}

// The headline is always written, even when empty; the text is written only when non-empty, as one
// <p> paragraph.
QJsonObject TextObject(const QString& headline, const QString& text) {
    QJsonObject o;
    o.insert(QStringLiteral("headline"), PlainTextAsHtml(headline));
    if (!text.isEmpty())
        o.insert(QStringLiteral("text"),
                 QString(QStringLiteral("<p>") + PlainTextAsHtml(text) + QStringLiteral("</p>")));
    return o;
}
} // namespace

QString PlainTextAsHtml(const QString& text) {
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\r':
            // A CR followed by LF is one break: "a\r\nb" gives "a<br>b". A lone CR or LF also
            // gives "<br>".
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("<br>");
            break;
        case '\n':
            out += QStringLiteral("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

TExportResult TimelineJsExport(const TExportSnapshot& snapshot) {
    TExportResult result;
    const TUnitSystem units = snapshot.Timeline.Units;
    QJsonArray events;
    bool cosmological = false;
    for (const TExportedEvent& e : snapshot.Events) {
        const std::optional<QJsonObject> start =
            e.Start ? DateObject(*e.Start, units, cosmological) : std::nullopt;
        // An event with no start, or one DateObject cannot place, is counted as left out and
        // skipped. Written counts only the slides appended.
        if (!start) {
            result.LeaveOut(
                QCoreApplication::translate("TimelineJsExport", "without a start date"));
            continue;
        }
        QJsonObject slide;
        slide.insert(QStringLiteral("start_date"), *start);
        // An end that cannot be placed is dropped, leaving a point event.
        if (e.End)
            if (const std::optional<QJsonObject> end = DateObject(*e.End, units, cosmological))
                slide.insert(QStringLiteral("end_date"), *end);
        slide.insert(QStringLiteral("text"), TextObject(e.Name, e.Description));
        if (const TExportedGroup* group = snapshot.GroupOf(e);
            group && !group->Name.trimmed().isEmpty())
            slide.insert(QStringLiteral("group"), group->Name.trimmed());
        // Only the first link with a non-blank address becomes media; its caption is added only
        // when the link's name is not blank.
        for (const TLink& link : e.Links)
            if (!link.Address.trimmed().isEmpty()) {
                QJsonObject media{{QStringLiteral("url"), link.Address.trimmed()}};
                if (!link.Name.trimmed().isEmpty())
                    media.insert(QStringLiteral("caption"), PlainTextAsHtml(link.Name.trimmed()));
                slide.insert(QStringLiteral("media"), media);
                break;
            }
        slide.insert(QStringLiteral("unique_id"), QStringLiteral("event-%1").arg(e.ID));
        events.append(slide);
        ++result.Written;
    }
    QJsonObject root;
    // The title slide is written only for a non-blank title; the introduction goes in untrimmed.
    if (!snapshot.Timeline.Title.trimmed().isEmpty())
        root.insert(
            QStringLiteral("title"),
            QJsonObject{{QStringLiteral("text"), TextObject(snapshot.Timeline.Title.trimmed(),
                                                            snapshot.Timeline.Introduction)}});
    root.insert(QStringLiteral("events"), events);
    // Added after the loop, since any event's start or end may have set the flag.
    if (cosmological)
        root.insert(QStringLiteral("scale"), QStringLiteral("cosmological"));
    result.Bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return result;
}
