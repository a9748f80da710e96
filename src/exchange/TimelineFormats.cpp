#include "exchange/TimelineFormats.h"

#include "common/ColourText.h"
#include "exchange/ImportError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <libical/ical.h>

#include <memory>

namespace {
TImportTable NewTable() {
    TImportTable table;
    table.Rows.append({QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Start"),
                       QStringLiteral("Finish"), QStringLiteral("Group")});
    return table;
}

QVariant TextOrNull(const QString& text) {
    return text.isNull() ? QVariant() : QVariant(text);
}

// "YYYY-MM-DD[ HH:MM[:SS]]" (a leading minus for years before 1 is refused by the date range).
QDateTime ReadIsoDateTime(const QString& text, const QString& what) {
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(-?\\d{1,4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?Z?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (date.isValid() && date.year() >= 1 && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    throw EImportError(QStringLiteral("The %1 \"%2\" is not a date this program can hold (years 1 to 9999).").arg(what, text));
}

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
    return ColorToText(TColor(quint32(v[0]) | quint32(v[1]) << 8 | quint32(v[2]) << 16));
}

// <timeline> ... <categories><category><name/><color/></category></categories>
// <events><event><start/><end/><text/><category/><description/></event></events>
TTimelineEvents ReadTimelineXml(const QByteArray& bytes) {
    TTimelineEvents out;
    out.Table = NewTable();
    QXmlStreamReader xml(bytes);
    bool sawRoot = false;
    QString timeType;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (!sawRoot) {
            if (name != QLatin1String("timeline"))
                break;
            sawRoot = true;
        } else if (name == QLatin1String("timetype")) {
            timeType = xml.readElementText().trimmed();
            if (timeType != QLatin1String("gregoriantime"))
                throw EImportError(QStringLiteral("The timeline measures time as \"%1\"; only calendar dates (gregoriantime) can be imported.")
                                       .arg(timeType));
        } else if (name == QLatin1String("category")) {
            QString catName, colour;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    catName = xml.readElementText();
                else if (xml.name() == QLatin1String("color"))
                    colour = RgbToColour(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            if (!catName.trimmed().isEmpty() && !colour.isEmpty())
                out.GroupColours.insert(catName.trimmed(), colour);
        } else if (name == QLatin1String("event")) {
            QString start, end, text, category, description;
            while (xml.readNextStartElement()) {
                const auto field = xml.name();
                if (field == QLatin1String("start"))
                    start = xml.readElementText();
                else if (field == QLatin1String("end"))
                    end = xml.readElementText();
                else if (field == QLatin1String("text"))
                    text = xml.readElementText();
                else if (field == QLatin1String("category"))
                    category = xml.readElementText();
                else if (field == QLatin1String("description"))
                    description = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            if (start.trimmed().isEmpty())
                throw EImportError(QStringLiteral("The event \"%1\" has no start.").arg(text));
            const QDateTime s = ReadIsoDateTime(start, QStringLiteral("start"));
            const QVariant e = end.trimmed().isEmpty() ? QVariant() : QVariant(ReadIsoDateTime(end, QStringLiteral("end")));
            out.Table.Rows.append({text, TextOrNull(description), s, e, TextOrNull(category)});
        }
    }
    if (xml.hasError())
        throw EImportError(QStringLiteral("The file is not a readable .timeline file (%1, line %2).")
                               .arg(xml.errorString())
                               .arg(xml.lineNumber()));
    if (!sawRoot)
        throw EImportError(QStringLiteral("The file is not a .timeline file (it has no <timeline> element)."));
    return out;
}

int JsonInt(const QJsonValue& v, int fallback, bool& ok) {
    if (v.isUndefined() || v.isNull() || (v.isString() && v.toString().trimmed().isEmpty()))
        return fallback;
    if (v.isDouble())
        return v.toInt(fallback);
    bool good = false;
    const int n = v.toString().trimmed().toInt(&good);
    ok = ok && good;
    return n;
}

QVariant JsonDate(const QJsonValue& value, const QString& what) {
    if (!value.isObject())
        return {};
    const QJsonObject o = value.toObject();
    if (!o.contains(QLatin1String("year")))
        throw EImportError(QStringLiteral("A %1 of the TimelineJS file has no year.").arg(what));
    bool ok = true;
    const int year = JsonInt(o.value(QLatin1String("year")), 0, ok);
    const int month = JsonInt(o.value(QLatin1String("month")), 1, ok);
    const int day = JsonInt(o.value(QLatin1String("day")), 1, ok);
    const int hour = JsonInt(o.value(QLatin1String("hour")), 0, ok);
    const int minute = JsonInt(o.value(QLatin1String("minute")), 0, ok);
    const int second = JsonInt(o.value(QLatin1String("second")), 0, ok);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!ok || !date.isValid() || year < 1 || !time.isValid())
        throw EImportError(QStringLiteral("A %1 of the TimelineJS file is not a date this program can hold (%2-%3-%4).")
                               .arg(what)
                               .arg(year)
                               .arg(month)
                               .arg(day));
    return QDateTime(date, time, Qt::UTC);
}

TTimelineEvents ReadTimelineJs(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull())
        throw EImportError(QStringLiteral("The file is not readable JSON (%1 at byte %2).").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject() || !doc.object().value(QLatin1String("events")).isArray())
        throw EImportError(QStringLiteral("The file is not a TimelineJS file (it has no \"events\" list)."));
    TTimelineEvents out;
    out.Table = NewTable();
    for (const QJsonValue& v : doc.object().value(QLatin1String("events")).toArray()) {
        const QJsonObject e = v.toObject();
        const QVariant start = JsonDate(e.value(QLatin1String("start_date")), QStringLiteral("start date"));
        if (!start.isValid())
            throw EImportError(QStringLiteral("An event of the TimelineJS file has no start date."));
        const QJsonObject text = e.value(QLatin1String("text")).toObject();
        const QJsonValue group = e.value(QLatin1String("group"));
        out.Table.Rows.append({text.value(QLatin1String("headline")).toString(),
                               text.contains(QLatin1String("text")) ? QVariant(text.value(QLatin1String("text")).toString()) : QVariant(),
                               start, JsonDate(e.value(QLatin1String("end_date")), QStringLiteral("end date")),
                               group.isString() ? QVariant(group.toString()) : QVariant()});
    }
    return out;
}

QVariant IcalTime(const icaltimetype& t) {
    if (icaltime_is_null_time(t))
        return {};
    const QDate date(t.year, t.month, t.day);
    const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
    if (!date.isValid() || date.year() < 1 || !time.isValid())
        throw EImportError(QStringLiteral("An event of the calendar file has a date this program cannot hold (%1-%2-%3).")
                               .arg(t.year)
                               .arg(t.month)
                               .arg(t.day));
    return QDateTime(date, time, Qt::UTC);
}

struct TIcalFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

TTimelineEvents ReadICalendar(const QByteArray& bytes) {
    icalerror_set_errors_are_fatal(0);
    const QByteArray text = bytes; // NUL-terminated copy for the parser
    std::unique_ptr<icalcomponent, TIcalFree> root(icalparser_parse_string(text.constData()));
    if (!root)
        throw EImportError(QStringLiteral("The file is not a readable iCalendar file."));
    TTimelineEvents out;
    out.Table = NewTable();
    auto add = [&](icalcomponent* ev) {
        const QVariant start = IcalTime(icalcomponent_get_dtstart(ev));
        if (!start.isValid())
            return;
        const icaltimetype st = icalcomponent_get_dtstart(ev);
        QVariant end = IcalTime(icalcomponent_get_dtend(ev));
        if (st.is_date && end.isValid()) {
            const QDateTime last = end.toDateTime().addDays(-1);
            end = last > start.toDateTime() ? QVariant(last) : QVariant();
        }
        const char* summary = icalcomponent_get_summary(ev);
        const char* description = icalcomponent_get_description(ev);
        QVariant group;
        if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_CATEGORIES_PROPERTY))
            if (const char* c = icalproperty_get_categories(p))
                group = QString::fromUtf8(c).section(QLatin1Char(','), 0, 0).trimmed();
        out.Table.Rows.append({summary ? QString::fromUtf8(summary) : QString(),
                               description ? QVariant(QString::fromUtf8(description)) : QVariant(), start, end, group});
    };
    if (icalcomponent_isa(root.get()) == ICAL_VEVENT_COMPONENT) {
        add(root.get());
    } else {
        for (icalcomponent* ev = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT))
            add(ev);
        if (icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT && out.Table.DataRowCount() == 0)
            throw EImportError(QStringLiteral("The file is not an iCalendar file (it has no calendar)."));
    }
    return out;
}
} // namespace

TTimelineFormat TimelineFormatOf(const QString& path) {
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
    case TTimelineFormat::ICalendar: return ReadICalendar(bytes);
    case TTimelineFormat::None: break;
    }
    throw EImportError(QStringLiteral("The file is not a timeline of a known program."));
}
