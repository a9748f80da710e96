// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TimelineFormats.h"

#include "common/ColourText.h"
#include "exchange/HtmlText.h"
#include "exchange/ICalendarReader.h"
#include "exchange/ImportError.h"
#include "storage/TLinksList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {
// Every reader starts from this table. Row 0 holds the seven column names in the order each reader
// appends its cells, so data row k (counted from 1) sits at Rows[k]. ReadTimelineEvent and the
// parent links index rows that way.
TImportTable NewTable() {
    TImportTable table;
    table.Rows.append({QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Start"),
                       QStringLiteral("Finish"), QStringLiteral("Group"), QStringLiteral("Links"),
                       QStringLiteral("Parent")});
    return table;
}

// A null text (a field the file lacks) becomes an empty cell; an empty but non-null text stays an
// empty text.
QVariant TextOrNull(const QString& text) {
    return text.isNull() ? QVariant() : QVariant(text);
}

// No links give an empty cell rather than an empty memo; otherwise the links are copied into a
// TLinksList and saved as its memo text.
QVariant LinksMemo(const QList<TLink>& links) {
    if (links.isEmpty())
        return {};
    TLinksList list;
    for (const TLink& link : links)
        list.Add() = link;
    return list.SaveToText();
}

// A date of a file: its year as written (any size), the rest checked.
struct TFileDate {
    // Kept as a 64-bit number so that a year far out of range can still be reported in the skip
    // reason before ToDateTime refuses it.
    qint64 Year = 0; // as the file numbers it
    int Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// ZeroIsOneBc counts 0 as 1 BC and -1 as 2 BC; NegativeIsBc takes -N as N BC and 0 as 1 BC.
enum class TYearCount { ZeroIsOneBc, NegativeIsBc };

// The date as a cell, or nothing with the reason when no timeline can hold it.
std::optional<QDateTime> ToDateTime(const TFileDate& d, TYearCount count, QString& reason) {
    // QDate counts 1 BC as -1 (no year 0).
    qint64 year = d.Year;
    // Only years up to 0 change. With ZeroIsOneBc, 0 becomes -1 and -43 becomes -44; with
    // NegativeIsBc, 0 becomes -1 and -500 stays -500. Positive years pass unchanged under both.
    if (year <= 0)
        year = count == TYearCount::ZeroIsOneBc ? year - 1 : (year == 0 ? -1 : year);
    // The range check comes before the int cast below, so a huge year is reported with the file's
    // own number instead of being cut into a wrong year.
    if (year < -999999999 || year > 999999999) {
        reason = QCoreApplication::translate("TimelineFormats",
                                             "the year %1 is beyond what a timeline holds")
                     .arg(d.Year);
        return std::nullopt;
    }
    // QDate and QTime do the field checks: 2021-02-30 or hour 24 yields an invalid value, and the
    // message then echoes all six numbers as read.
    const QDate date(int(year), d.Month, d.Day);
    const QTime time(d.Hour, d.Minute, d.Second);
    if (!date.isValid() || !time.isValid()) {
        reason = QCoreApplication::translate("TimelineFormats", "%1-%2-%3 %4:%5:%6 is no date")
                     .arg(d.Year)
                     .arg(d.Month)
                     .arg(d.Day)
                     .arg(d.Hour)
                     .arg(d.Minute)
                     .arg(d.Second);
        return std::nullopt;
    }
    // Cells are UTC, so the time is kept exactly as written with no local-time shift.
    return QDateTime(date, time, Qt::UTC);
}

// "YYYY-MM-DD[ HH:MM[:SS]]", the year with an optional minus and any number of digits.
std::optional<TFileDate> ReadIsoDate(const QString& text) {
    // Built once. The year takes up to 18 digits so toLongLong cannot overflow; month, day and
    // hour take one or two digits and are range-checked only later by ToDateTime. Fractional
    // seconds and a trailing Z are accepted and dropped.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(-?\\d{1,18})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?Z?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    TFileDate d;
    // Absent optional groups capture empty text, which toInt turns into 0: "2020-03-05T10:30"
    // gives 2020, 3, 5, 10, 30, 0.
    d.Year = m.captured(1).toLongLong();
    d.Month = m.captured(2).toInt();
    d.Day = m.captured(3).toInt();
    d.Hour = m.captured(4).toInt();
    d.Minute = m.captured(5).toInt();
    d.Second = m.captured(6).toInt();
    return d;
}

// Turns "R,G,B" into the program's colour text, or an empty text when there are not exactly three
// parts or any part is not a whole number from 0 to 255.
QString RgbToColour(const QString& rgb) {
    const QStringList parts = rgb.split(QLatin1Char(','));
    if (parts.size() != 3)
        return {};
    int v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > 255)
            return {};
    }
    // Red goes to the low byte: "255,128,0" packs to 0x000080FF.
    return ColorToText(TColor(quint32(v[0]) | quint32(v[1]) << 8 | quint32(v[2]) << 16));
}

// The text of the current element; `unresolved` tells whether it held an entity reference the
// reader did not expand.
QString ElementText(QXmlStreamReader& xml, bool& unresolved) {
    QString text;
    // Must be called with the reader on the element's start tag; `from` is the offset just past
    // it. An empty "<text></text>" then moves the offset by exactly the seven characters of
    // "</text>" and is not flagged below.
    const qint64 from = xml.characterOffset();
    // The length of the matching closing tag: the name plus the three characters of "</" and ">".
    const qsizetype endTag = xml.name().size() + 3;
    // Counting nested start and end tags lets the loop read through child elements, adding their
    // character data, and stop on the element's own end tag.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::EntityReference: unresolved = true; break;
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    // Content that gave no text: an entity the reader did not expand.
    if (text.isEmpty() && xml.characterOffset() - from > endTag)
        unresolved = true;
    return text;
}

// The overload for fields whose unexpanded entities are not reported.
QString ElementText(QXmlStreamReader& xml) {
    bool unresolved = false;
    return ElementText(xml, unresolved);
}

// The Timeline program's name markers: "[N]name" a container, "(N)name" a subevent of
// container N, " (" or " [" a name that starts with the bracket.
struct TMarkedName {
    QString Name;
    QString Container; // N of "[N]"
    QString MemberOf;  // N of "(N)"
};

// At most one marker is removed. "[12]Trip" gives Name "Trip" and Container "12", "(12)Day one"
// gives Name "Day one" and MemberOf "12", and " (aside)" loses its leading blank to give
// "(aside)". "[x]a" has no digits and stays as written. DotMatchesEverythingOption lets names with
// line breaks match too.
TMarkedName ReadMarkers(const QString& text) {
    static const QRegularExpression container(QStringLiteral("^\\[(\\d+)\\](.*)$"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression member(QStringLiteral("^\\((\\d+)\\)(.*)$"), QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = container.match(text); m.hasMatch())
        return {m.captured(2), m.captured(1), {}};
    if (const QRegularExpressionMatch m = member.match(text); m.hasMatch())
        return {m.captured(2), {}, m.captured(1)};
    if (text.startsWith(QLatin1String(" (")) || text.startsWith(QLatin1String(" [")))
        return {text.mid(1), {}, {}};
    return {text, {}, {}};
}

// Only "true" counts, in any letter case and with blanks around it allowed; an absent or other
// value is false.
bool IsTrue(const QString& text) {
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A date of the file, or none with `reason` set.
std::optional<QDateTime> TimelineDate(const QString& text, QString& reason) {
    // The skip reason quotes at most the first 40 characters of the text.
    const std::optional<TFileDate> d = ReadIsoDate(text);
    if (!d) {
        reason = QCoreApplication::translate("TimelineFormats", "\"%1\" is no date").arg(text.left(40));
        return std::nullopt;
    }
    return ToDateTime(*d, TYearCount::ZeroIsOneBc, reason);
}

// One <event>: a data row, or a note of why it is skipped. Its container marks are gathered for
// the parent links made once every row is known.
void ReadTimelineEvent(QXmlStreamReader& xml, TTimelineEvents& out, QHash<QString, qsizetype>& containerRow,
                       std::vector<std::pair<qsizetype, QString>>& members) {
    // The reader is on the <event> start tag. The loop visits each child element and ends at
    // </event>, skipping unknown children whole.
    QString start, end, text, category, description, hyperlink;
    bool milestone = false, unresolved = false;
    while (xml.readNextStartElement()) {
        const auto field = xml.name();
        if (field == QLatin1String("start"))
            start = ElementText(xml);
        else if (field == QLatin1String("end"))
            end = ElementText(xml);
        else if (field == QLatin1String("text"))
            text = ElementText(xml, unresolved);
        else if (field == QLatin1String("category"))
            category = ElementText(xml);
        else if (field == QLatin1String("description"))
            description = ElementText(xml);
        else if (field == QLatin1String("hyperlink"))
            hyperlink = ElementText(xml).trimmed();
        else if (field == QLatin1String("milestone"))
            milestone = IsTrue(ElementText(xml));
        else
            xml.skipCurrentElement();
    }
    // Markers are removed before any check, so skip notes and the row show the bare name.
    const TMarkedName marked = ReadMarkers(text);
    // Taken before the append: with two data rows already read, this event becomes Rows[3] and
    // data row 3.
    const qsizetype row = out.Table.DataRowCount() + 1;
    QString reason;
    std::optional<QDateTime> s, e;
    // Checks run in this order: an unresolved entity that leaves a blank name, a missing start, a
    // start that is no date, then the end. The end is read only for a non-milestone with a
    // non-blank end, so a milestone never gets a finish and a bad end skips the whole event.
    if (unresolved && marked.Name.trimmed().isEmpty())
        reason = QCoreApplication::translate(
            "TimelineFormats", "its name is an entity the file does not define");
    else if (start.trimmed().isEmpty())
        reason = QCoreApplication::translate("TimelineFormats", "it has no start");
    else if ((s = TimelineDate(start, reason)) && !milestone && !end.trimmed().isEmpty())
        e = TimelineDate(end, reason);
    // Any reason set above, including one set by TimelineDate, drops the event with a note.
    if (!reason.isEmpty()) {
        out.Notes.Skip(QCoreApplication::translate("TimelineFormats", "event \"%1\" (%2)")
                           .arg(marked.Name.left(60), reason));
        return;
    }
    QList<TLink> links;
    // A hyperlink becomes the single link, named by its own address.
    if (!hyperlink.isEmpty())
        links.append({hyperlink, hyperlink});
    out.Table.Rows.append({marked.Name, TextOrNull(description), *s, e ? QVariant(*e) : QVariant(),
                           TextOrNull(category), LinksMemo(links), QVariant()});
    // A later container with the same N replaces the earlier one's row in the map.
    if (!marked.Container.isEmpty())
        containerRow.insert(marked.Container, row);
    // Members are only recorded here. ReadTimelineXml fills in their parents after all events are
    // read, so a container that comes later in the file still resolves.
    if (!marked.MemberOf.isEmpty())
        members.emplace_back(row, marked.MemberOf);
}

TTimelineEvents ReadTimelineXml(const QByteArray& bytes) {
    TTimelineEvents out;
    out.Table = NewTable();
    QXmlStreamReader xml(bytes);
    // The first start element must be <timeline>; anything else ends the loop and leads to the
    // no-root error below.
    bool sawRoot = false;
    QString timeType;
    QHash<QString, qsizetype> containerRow;          // N → data row
    std::vector<std::pair<qsizetype, QString>> members; // data row → N
    // readNext walks every token at any depth, so <category> and <era> entries are found inside
    // their list elements. An event's own <category> and <start> children are consumed by
    // ReadTimelineEvent and never reach these branches.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (!sawRoot) {
            if (name != QLatin1String("timeline"))
                break;
            sawRoot = true;
        } else if (name == QLatin1String("timetype")) {
            timeType = ElementText(xml).trimmed();
            // Any other time type refuses the whole file, quoting its first 40 characters.
            if (timeType != QLatin1String("gregoriantime"))
                throw EImportError(
                    QCoreApplication::translate("TimelineFormats",
                                                "The timeline measures time as \"%1\"; only "
                                                "calendar dates (gregoriantime) can be imported.")
                        .arg(timeType.left(40)));
        } else if (name == QLatin1String("category")) {
            QString catName, colour;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    catName = ElementText(xml);
                else if (xml.name() == QLatin1String("color"))
                    colour = RgbToColour(ElementText(xml));
                else
                    xml.skipCurrentElement();
            }
            // A category enters the colour map only with a non-blank name and a readable colour,
            // keyed by its trimmed name.
            if (!catName.trimmed().isEmpty() && !colour.isEmpty())
                out.GroupColours.insert(catName.trimmed(), colour);
        } else if (name == QLatin1String("era")) {
            QString eraName, start, end, colour;
            while (xml.readNextStartElement()) {
                const auto field = xml.name();
                if (field == QLatin1String("name"))
                    eraName = ElementText(xml);
                else if (field == QLatin1String("start"))
                    start = ElementText(xml);
                else if (field == QLatin1String("end"))
                    end = ElementText(xml);
                else if (field == QLatin1String("color"))
                    colour = RgbToColour(ElementText(xml));
                else
                    xml.skipCurrentElement();
            }
            QString reason;
            // An era is kept even when a date fails: the failed date becomes an invalid QDateTime
            // and the reason is discarded.
            const std::optional<QDateTime> s = TimelineDate(start, reason), e = TimelineDate(end, reason);
            out.Eras.push_back({eraName, s.value_or(QDateTime()), e.value_or(QDateTime()), colour});
        } else if (name == QLatin1String("event")) {
            ReadTimelineEvent(xml, out, containerRow, members);
        }
    }
    // Checked after the loop, so a parse error anywhere, even after the root was found, refuses
    // the file.
    if (xml.hasError())
        throw EImportError(
            QCoreApplication::translate("TimelineFormats",
                                        "The file is not a readable .timeline file (%1, line %2).")
                .arg(xml.errorString(), QString::number(xml.lineNumber())));
    if (!sawRoot)
        throw EImportError(QCoreApplication::translate(
            "TimelineFormats", "The file is not a .timeline file (it has no <timeline> element)."));
    // Parents are set now that every container row is known. A member whose N names no container
    // keeps an empty Parent cell. The cell holds the container's data row number, which is also
    // its index in Rows.
    for (const auto& [row, container] : members)
        if (const auto it = containerRow.constFind(container); it != containerRow.constEnd())
            out.Table.Rows[row][kTimelineParentColumn] = it.value();
    return out;
}

// A number of a TimelineJS date: a JSON number or a text of digits; `fallback` when absent.
std::optional<qint64> JsonNumber(const QJsonValue& v, qint64 fallback) {
    // Absent, null or blank values take the fallback, for example month 1 when the file gives
    // none.
    if (v.isUndefined() || v.isNull() || (v.isString() && v.toString().trimmed().isEmpty()))
        return fallback;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Only whole numbers up to 1e17 in size are taken: 3.5 or 1e18 gives nothing.
        if (d != std::trunc(d) || std::abs(d) > 1e17)
            return std::nullopt;
        return qint64(d);
    }
    bool ok = false;
    // Digits written as text are read as an integer; "3.0" or "March" fails.
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A TimelineJS date object; nothing without one (`present` false) or with the reason.
std::optional<QDateTime> JsonDate(const QJsonValue& value, bool& present, QString& reason) {
    // A start_date or end_date that is missing or not an object sets `present` false without a
    // reason. ReadTimelineJs treats that as no date.
    present = value.isObject();
    if (!present)
        return std::nullopt;
    const QJsonObject o = value.toObject();
    if (!o.contains(QLatin1String("year"))) {
        reason = QCoreApplication::translate("TimelineFormats", "a date without a year");
        return std::nullopt;
    }
    // Month and day default to 1 and the time to midnight.
    const char* keys[] = {"year", "month", "day", "hour", "minute", "second"};
    const qint64 fallbacks[] = {0, 1, 1, 0, 0, 0};
    qint64 n[6];
    for (int i = 0; i < 6; ++i) {
        const std::optional<qint64> v = JsonNumber(o.value(QLatin1String(keys[i])), fallbacks[i]);
        // Fields other than the year are only bounded to 0..99 here, which keeps the int casts
        // below exact. QDate and QTime check the real ranges, so month 13 passes here and fails in
        // ToDateTime. The "no number" message also covers such out-of-range values.
        if (!v || (i > 0 && (*v < 0 || *v > 99))) {
            reason = QCoreApplication::translate("TimelineFormats", "its %1 is no number")
                         .arg(QLatin1String(keys[i]));
            return std::nullopt;
        }
        n[i] = *v;
    }
    return ToDateTime({n[0], int(n[1]), int(n[2]), int(n[3]), int(n[4]), int(n[5])}, TYearCount::NegativeIsBc, reason);
}

// A missing or non-string value gives a null text.
QString JsonText(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// The first words of a plain text, at most 60 characters.
QString FirstWords(const QString& plain) {
    // Only the first line is used, with its runs of blanks collapsed.
    QString line = plain.section(QLatin1Char('\n'), 0, 0).simplified();
    if (line.size() > 60) {
        line.truncate(60);
        // The cut moves back to the last blank only when that blank lies past position 20. An
        // 80-character line whose last blank in the first 60 is at 57 gives 57 characters plus
        // "..."; one whose only blank is at 10 keeps all 60.
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
        if (blank > 20)
            line.truncate(blank);
        line += QStringLiteral("...");
    }
    return line;
}

TTimelineEvents ReadTimelineJs(const QByteArray& bytes) {
    QJsonParseError error;
    // fromJson gives a null document on a parse error; the message gives the error and its byte
    // offset.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull())
        throw EImportError(QCoreApplication::translate(
                               "TimelineFormats", "The file is not readable JSON (%1 at byte %2).")
                               .arg(error.errorString())
                               .arg(error.offset));
    if (!doc.isObject() || !doc.object().value(QLatin1String("events")).isArray())
        throw EImportError(QCoreApplication::translate(
            "TimelineFormats", "The file is not a TimelineJS file (it has no \"events\" list)."));
    TTimelineEvents out;
    out.Table = NewTable();
    // Any missing level of title.text yields an empty object, and then an empty title and
    // introduction.
    const QJsonObject title = doc.object().value(QLatin1String("title")).toObject().value(QLatin1String("text")).toObject();
    out.Title = HtmlToPlainText(JsonText(title, "headline"));
    out.Introduction = HtmlToPlainText(JsonText(title, "text"));
    for (const QJsonValue& v : doc.object().value(QLatin1String("events")).toArray()) {
        // A list entry that is not an object acts as an empty event: it has no start date, so it
        // is skipped under the name "Untitled event".
        const QJsonObject e = v.toObject();
        const QJsonObject text = e.value(QLatin1String("text")).toObject();
        const QJsonObject media = e.value(QLatin1String("media")).toObject();
        const QString description = HtmlToPlainText(JsonText(text, "text"));
        const QString caption = HtmlToPlainText(JsonText(media, "caption"));
        QString name = HtmlToPlainText(JsonText(text, "headline")).simplified();
        if (name.isEmpty())
            name = FirstWords(description);
        if (name.isEmpty())
            name = FirstWords(caption);
        if (name.isEmpty())
            name = QCoreApplication::translate("TimelineFormats", "Untitled event");
        bool present = false, hasEnd = false;
        QString reason;
        const std::optional<QDateTime> start = JsonDate(e.value(QLatin1String("start_date")), present, reason);
        std::optional<QDateTime> end;
        // The end is read only after a start succeeds, so `reason` holds at most one cause. A
        // malformed end skips the event, while a missing end just leaves no finish.
        if (start)
            end = JsonDate(e.value(QLatin1String("end_date")), hasEnd, reason);
        // `present` false with no reason means the start_date object is missing.
        if (!present && reason.isEmpty())
            reason = QCoreApplication::translate("TimelineFormats", "it has no start date");
        if (!reason.isEmpty()) {
            out.Notes.Skip(QCoreApplication::translate("TimelineFormats", "event \"%1\" (%2)")
                               .arg(name.left(60), reason));
            continue;
        }
        QList<TLink> links;
        const QString url = JsonText(media, "url").trimmed();
        // The link is named by the first words of the caption, or by its address when there is no
        // caption.
        if (!url.isEmpty())
            links.append({caption.isEmpty() ? url : FirstWords(caption), url});
        const QJsonValue group = e.value(QLatin1String("group"));
        // The description cell is set, even when empty, only when the text object has a "text"
        // key; the group cell is set only when the group is a string.
        out.Table.Rows.append({name, text.contains(QLatin1String("text")) ? QVariant(description) : QVariant(), *start,
                               end ? QVariant(*end) : QVariant(), group.isString() ? QVariant(group.toString()) : QVariant(),
                               LinksMemo(links), QVariant()});
    }
    // Eras reuse JsonDate; a missing or failed date becomes an invalid QDateTime, and `present`
    // and `reason` are not checked. TimelineJS eras get no colour.
    for (const QJsonValue& v : doc.object().value(QLatin1String("eras")).toArray()) {
        const QJsonObject e = v.toObject();
        bool present = false;
        QString reason;
        const std::optional<QDateTime> start = JsonDate(e.value(QLatin1String("start_date")), present, reason);
        const std::optional<QDateTime> end = JsonDate(e.value(QLatin1String("end_date")), present, reason);
        out.Eras.push_back({HtmlToPlainText(JsonText(e.value(QLatin1String("text")).toObject(), "headline")),
                            start.value_or(QDateTime()), end.value_or(QDateTime()), QString()});
    }
    return out;
}

TTimelineEvents ReadICalendarFile(const QByteArray& bytes) {
    TTimelineEvents out;
    out.Table = NewTable();
    // ReadICalendar calls the lambda once per event it yields and writes its own skip notes into
    // out.Notes.
    ReadICalendar(bytes, [&](const TCalendarEvent& e) {
        QList<TLink> links;
        if (!e.Url.isEmpty())
            links.append({e.Url, e.Url});
        // An invalid End leaves the finish cell empty.
        out.Table.Rows.append({e.Summary, TextOrNull(e.Description), e.Start, e.End.isValid() ? QVariant(e.End) : QVariant(),
                               TextOrNull(e.Category), LinksMemo(links), QVariant()});
    }, out.Notes);
    return out;
}
} // namespace

TTimelineFormat TimelineFormatOf(const QString& path) {
    // QFileInfo::suffix takes the text after the last dot, lowercased here, so "Plan.TIMELINE" is
    // TimelineXml and a name without a known suffix gives None.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("timeline"))
        return TTimelineFormat::TimelineXml;
    if (suffix == QLatin1String("json"))
        return TTimelineFormat::TimelineJs;
    if (suffix == QLatin1String("ics"))
        return TTimelineFormat::ICalendar;
    return TTimelineFormat::None;
}

TTimelineEvents ReadTimelineFormat(TTimelineFormat format, const QByteArray& bytes) {
    switch (format) {
    case TTimelineFormat::TimelineXml: return ReadTimelineXml(bytes);
    case TTimelineFormat::TimelineJs: return ReadTimelineJs(bytes);
    case TTimelineFormat::ICalendar: return ReadICalendarFile(bytes);
    case TTimelineFormat::None: break;
    }
    // Reached only for None.
    throw EImportError(QCoreApplication::translate(
        "TimelineFormats", "The file is not a timeline of a known program."));
}
