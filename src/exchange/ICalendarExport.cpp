// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ICalendarExport.h"

#include "exchange/ExportTimes.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// RFC 5545 limits a content line to 75 octets, not counting the CR LF.
constexpr qsizetype kMaxLineBytes = 75;

QString DateText(const QDate& d) {
    // The basic format has no separators, so 1 March 2024 becomes "20240301".
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

QString DateTimeText(const QDateTime& t) {
    const QTime h = t.time();
    return DateText(t.date()) +
           QString::asprintf("T%02d%02d%02d", h.hour(), h.minute(), h.second());
}

// Only letters, digits, ".", "_" and "-" in a UID part.
QString UidPart(const QString& text) {
    // Non-ASCII letters are replaced as well, so "été 1" becomes "_t__1".
    QString out;
    for (const QChar c : text)
        out += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == QLatin1Char('.') ||
                       c == QLatin1Char('_') || c == QLatin1Char('-')
                   ? c
                   : QLatin1Char('_');
    return out;
}

} // namespace

QString ICalText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case ';':
            out += QStringLiteral("\\;");
            break;
        case ',':
            out += QStringLiteral("\\,");
            break;
        case '\r':
            // A CR LF pair becomes a single "\n", and a lone CR becomes one too.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        default:
            // Other control characters are not allowed in a content line.
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
                out += c;
        }
    }
    return out;
}

QByteArray FoldICalLine(const QByteArray& line) {
    QByteArray out;
    // The reservation allows about 3 extra bytes (CR, LF and blank) for every 70 bytes.
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    qsizetype start = 0;
    qsizetype room = kMaxLineBytes;
    // The first piece may hold 75 bytes and each continuation 74 after its blank. A 200-byte line
    // splits into 75, 74 and 51.
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > start && (uchar(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(start, cut - start);
        out += "\r\n ";
        start = cut;
        room = kMaxLineBytes - 1; // the leading blank of a continuation counts
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

TExportResult ICalendarExport(const TExportSnapshot& snapshot, const QDateTime& stamp) {
    TExportResult result;
    QByteArray bytes;
    bytes.reserve(qsizetype(snapshot.Events.size()) * 360 + 256);
    // Every line is converted to UTF-8 and folded on its own before it is appended.
    const auto add = [&bytes](const QString& line) { bytes += FoldICalLine(line.toUtf8()); };
    add(QStringLiteral("BEGIN:VCALENDAR"));
    add(QStringLiteral("VERSION:2.0"));
    add(QStringLiteral("PRODID:-//Corvane//Vezizivu//EN"));
    add(QStringLiteral("CALSCALE:GREGORIAN"));
    if (!snapshot.Timeline.Title.trimmed().isEmpty())
        add(QStringLiteral("X-WR-CALNAME:") + ICalText(snapshot.Timeline.Title.trimmed()));
    // One stamp for the whole export, converted to UTC and marked with "Z".
    const QString stampText = DateTimeText(stamp.toUTC()) + QLatin1Char('Z');
    const QString uidPrefix =
        QStringLiteral("vezizivu-") + UidPart(snapshot.Timeline.Identity) + QLatin1Char('-');
    for (const TExportedEvent& e : snapshot.Events) {
        const std::optional<TCalendarMoment> start =
            e.Start ? CalendarMoment(*e.Start) : std::nullopt;
        // A start that is missing or that CalendarMoment rejects leaves the event out, and the
        // reason is passed to LeaveOut.
        if (!start) {
            result.LeaveOut(QCoreApplication::translate("ICalendarExport", "without a start date"));
            continue;
        }
        std::optional<TCalendarMoment> end = e.End ? CalendarMoment(*e.End) : std::nullopt;
        TCalendarMoment first = *start;
        // The comparison uses UTC date-times, so no local time is skipped. After the swap, `end`
        // holds the original start.
        if (end && MomentDateTime(*end) < MomentDateTime(first))
            std::swap(first, *end);
        add(QStringLiteral("BEGIN:VEVENT"));
        add(QStringLiteral("UID:") + uidPrefix + QString::number(e.ID));
        add(QStringLiteral("DTSTAMP:") + stampText);
        // An event is all-day only when neither moment has a time. For 2024-03-01 to 2024-03-03,
        // DTEND is 20240304, the day after the last day. An end on the same day gives no DTEND.
        if (!first.HasTime && !(end && end->HasTime)) {
            add(QStringLiteral("DTSTART;VALUE=DATE:") + DateText(first.Date));
            if (end && end->Date > first.Date)
                add(QStringLiteral("DTEND;VALUE=DATE:") + DateText(end->Date.addDays(1)));
        } else {
            add(QStringLiteral("DTSTART:") + DateTimeText(MomentDateTime(first)));
            // A date-only end counts as midnight, so an end equal to the start writes no DTEND.
            if (end && MomentDateTime(*end) > MomentDateTime(first))
                add(QStringLiteral("DTEND:") + DateTimeText(MomentDateTime(*end)));
        }
        add(QStringLiteral("SUMMARY:") + ICalText(e.Name));
        if (!e.Description.isEmpty())
            add(QStringLiteral("DESCRIPTION:") + ICalText(e.Description));
        if (const TExportedGroup* group = snapshot.GroupOf(e);
            group && !group->Name.trimmed().isEmpty())
            add(QStringLiteral("CATEGORIES:") + ICalText(group->Name.trimmed()));
        // Only the first link whose address is non-empty after control characters are removed is
        // written. Those characters are removed because the address is written without ICalText
        // escaping.
        for (const TLink& link : e.Links) {
            static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1F\\x7F]"));
            const QString address = QString(link.Address).remove(controls).trimmed();
            if (!address.isEmpty()) {
                add(QStringLiteral("URL:") + address);
                break;
            }
        }
        add(QStringLiteral("END:VEVENT"));
        // Written counts the events that were written. Left-out events go through LeaveOut
        // instead.
        ++result.Written;
    }
    // With no events at all, the file still has its calendar header and END line.
    add(QStringLiteral("END:VCALENDAR"));
    result.Bytes = std::move(bytes);
    return result;
}
