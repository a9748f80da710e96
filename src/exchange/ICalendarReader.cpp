// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ICalendarReader.h"

#include "exchange/ImportError.h"
#include "exchange/TimelineFormats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
struct TIcalFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
    void operator()(icalparser* p) const { icalparser_free(p); }
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using TComponent = std::unique_ptr<icalcomponent, TIcalFree>;

// libical writes some of its parser's warnings to the standard error stream. While it parses,
// the stream goes to a temporary file, whose lines become notes of the import.
class TErrorCapture {
public:
    TErrorCapture() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = m_file ? ::dup(STDERR_FILENO) : -1;
        if (m_saved >= 0 && ::dup2(::fileno(m_file), STDERR_FILENO) < 0)
            Restore();
    }
    ~TErrorCapture() {
        Restore();
        if (m_file)
            std::fclose(m_file);
    }
    TErrorCapture(const TErrorCapture&) = delete;
    TErrorCapture& operator=(const TErrorCapture&) = delete;

    // The captured lines (the first few kilobytes).
    QStringList Lines() {
        Restore();
        QStringList lines;
        if (!m_file)
            return lines;
        std::rewind(m_file);
        char buffer[8192];
        const size_t n = std::fread(buffer, 1, sizeof buffer, m_file);
        for (const QString& line : QString::fromLocal8Bit(buffer, qsizetype(n)).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << line.trimmed();
        return lines;
    }

private:
    void Restore() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    FILE* m_file = nullptr;
    int m_saved = -1;
};

constexpr int kMaxMessages = 10;

void AddMessage(TSourceNotes& notes, int& count, const QString& message) {
    if (count++ < kMaxMessages)
        notes.Messages << QCoreApplication::translate("ICalendarReader", "The calendar file: %1")
                              .arg(message.left(200));
}

// The time as this machine's wall clock, marked UTC; nothing for a null or impossible time.
std::optional<QDateTime> WallClock(const icaltimetype& t) {
    if (icaltime_is_null_time(t))
        return std::nullopt;
    const QDate date(t.year, t.month, t.day);
    if (!date.isValid())
        return std::nullopt;
    if (t.is_date)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const QTime time(t.hour, t.minute, t.second);
    if (!time.isValid())
        return std::nullopt;
    if (!t.zone)
        return QDateTime(date, time, Qt::UTC); // floating: as written
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(icaltime_as_timet_with_zone(t, t.zone)), Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString Text(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

class TCalendarReader {
public:
    TCalendarReader(const std::function<void(const TCalendarEvent&)>& add, TSourceNotes& notes) : m_add(add), m_notes(notes) {
        m_clock.start();
    }

    // One top-level component of the file.
    void Read(icalcomponent* root) {
        Messages(root);
        if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT) {
            Event(root, {});
            return;
        }
        // Occurrences given again by RECURRENCE-ID, by UID.
        QHash<QString, std::vector<icaltimetype>> overridden;
        for (icalcomponent* ev = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
            if (icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY))
                overridden[Text(icalcomponent_get_uid(ev))].push_back(icalcomponent_get_recurrenceid(ev));
        for (icalcomponent* ev = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
            Messages(ev);
            const bool isOverride = icalcomponent_get_first_property(ev, ICAL_RECURRENCEID_PROPERTY) != nullptr;
            Event(ev, isOverride ? std::vector<icaltimetype>() : overridden.value(Text(icalcomponent_get_uid(ev))));
        }
    }

    bool SawEvent() const { return m_sawEvent; }
    int& MessageCount() { return m_messages; }

private:
    void Messages(icalcomponent* c) {
        for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY))
            AddMessage(m_notes, m_messages, Text(icalproperty_get_xlicerror(p)));
    }

    void Event(icalcomponent* ev, const std::vector<icaltimetype>& skip) {
        m_sawEvent = true;
        TCalendarEvent e;
        e.Summary = Text(icalcomponent_get_summary(ev));
        e.Description = Text(icalcomponent_get_description(ev));
        if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_CATEGORIES_PROPERTY))
            if (const char* c = icalproperty_get_categories(p))
                e.Category = QString::fromUtf8(c).section(QLatin1Char(','), 0, 0).trimmed();
        if (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_URL_PROPERTY))
            e.Url = Text(icalproperty_get_url(p)).trimmed();

        const icaltimetype start = icalcomponent_get_dtstart(ev);
        if (icaltime_is_null_time(start))
            return; // no start: nothing to place
        const bool hasEnd = icalcomponent_get_first_property(ev, ICAL_DTEND_PROPERTY) ||
                            icalcomponent_get_first_property(ev, ICAL_DURATION_PROPERTY);
        const icaldurationtype length = hasEnd ? icalcomponent_get_duration(ev) : icaldurationtype_null_duration();

        icalproperty* rule = icalcomponent_get_first_property(ev, ICAL_RRULE_PROPERTY);
        if (!rule || m_clock.hasExpired(kRecurrenceMs)) {
            Occurrence(e, start, length, hasEnd);
            if (rule)
                ++m_notes.RepeatsCut;
            return;
        }
        std::vector<icaltimetype> excluded = skip;
        for (icalproperty* p = icalcomponent_get_first_property(ev, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(ev, ICAL_EXDATE_PROPERTY))
            excluded.push_back(icalproperty_get_exdate(p));
        icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        const int count = recurrence.count;
        Bound(recurrence, start);
        std::unique_ptr<icalrecur_iterator, TIcalFree> it(icalrecur_iterator_new(recurrence, start));
        if (!it) {
            Occurrence(e, start, length, hasEnd);
            return;
        }
        auto isExcluded = [&](const icaltimetype& at) {
            for (const icaltimetype& x : excluded)
                if (icaltime_compare(at, x) == 0)
                    return true;
            return false;
        };
        // DTSTART is always the first instance, whether or not it fits the rule; COUNT counts
        // the instances before EXDATE takes any away.
        int taken = 0;
        int generated = 1;
        if (!isExcluded(start)) {
            Occurrence(e, start, length, hasEnd);
            taken = 1;
        }
        const size_t bound = size_t(kMaxRepeatsPerEvent) + excluded.size() + 1;
        for (size_t step = 0; step < bound; ++step) {
            icaltimetype at = icalrecur_iterator_next(it.get());
            if (icaltime_is_null_time(at) || at.year > 9999)
                return;
            at.zone = start.zone;
            if (icaltime_compare(at, start) == 0)
                continue;
            if (count > 0 && ++generated > count)
                return;
            if (isExcluded(at))
                continue;
            if (taken >= kMaxRepeatsPerEvent || m_repeats >= kMaxRepeatsPerFile ||
                (step % 64 == 63 && m_clock.hasExpired(kRecurrenceMs))) {
                ++m_notes.RepeatsCut;
                return;
            }
            Occurrence(e, at, length, hasEnd);
            ++taken;
            ++m_repeats;
        }
    }

    // libical's iterator looks at every candidate of the rule's frequency for one that matches
    // its other parts; a rule that seldom or never matches (every second of 30 February) would
    // keep it looking for ever. The rule ends where 100,000 candidates are passed, and within the
    // years 1 to 9999; COUNT is counted by the caller then.
    static void Bound(icalrecurrencetype& rule, const icaltimetype& start) {
        static constexpr int kCandidates = 100000;
        const int interval = std::max<int>(1, rule.interval);
        icaldurationtype span = icaldurationtype_null_duration();
        switch (rule.freq) {
        case ICAL_SECONDLY_RECURRENCE: span.seconds = unsigned(kCandidates * interval); break;
        case ICAL_MINUTELY_RECURRENCE: span.minutes = unsigned(kCandidates * interval); break;
        case ICAL_HOURLY_RECURRENCE: span.hours = unsigned(std::min(kCandidates * interval, 10000 * 8766)); break;
        case ICAL_DAILY_RECURRENCE: span.days = unsigned(std::min(kCandidates * interval, 10000 * 366)); break;
        default: break;
        }
        icaltimetype last = start;
        if (!icaldurationtype_is_null_duration(span))
            last = icaltime_add(start, span);
        if (icaldurationtype_is_null_duration(span) || last.year > 9999) {
            last = start;
            last.year = 9999;
            last.month = 12;
            last.day = 31;
        }
        if (rule.count > 0 || icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, last) > 0) {
            rule.until = last;
            rule.count = 0;
        }
    }

    void Occurrence(TCalendarEvent e, const icaltimetype& start, const icaldurationtype& length, bool hasEnd) {
        const std::optional<QDateTime> s = WallClock(start);
        if (!s) {
            m_notes.Skip(QCoreApplication::translate("ICalendarReader",
                                                     "event \"%1\" (its start is no date)")
                             .arg(e.Summary.left(60)));
            return;
        }
        e.Start = *s;
        if (hasEnd) {
            const std::optional<QDateTime> end = WallClock(icaltime_add(start, length));
            if (end && start.is_date) {
                // DTEND of an all-day event is the day after its last.
                const QDateTime last = end->addDays(-1);
                e.End = last > *s ? last : QDateTime();
            } else if (end && *end >= *s) {
                e.End = *end;
            }
        }
        m_add(e);
    }

    const std::function<void(const TCalendarEvent&)>& m_add;
    TSourceNotes& m_notes;
    // However a file's rules are made, their expansion takes at most this long; recurring events
    // after that come in with their first occurrence and are counted as cut.
    static constexpr qint64 kRecurrenceMs = 10000;
    QElapsedTimer m_clock;
    bool m_sawEvent = false;
    int m_messages = 0;
    int m_repeats = 0; // occurrences after the first, in the whole file
};
} // namespace

void ReadICalendar(const QByteArray& bytes, const std::function<void(const TCalendarEvent&)>& add, TSourceNotes& notes) {
    icalerror_set_errors_are_fatal(0);
    TCalendarReader reader(add, notes);
    bool sawBegin = false;
    {
        TErrorCapture capture;
        std::unique_ptr<icalparser, TIcalFree> parser(icalparser_new());
        if (!parser)
            throw EImportError(QCoreApplication::translate(
                "ICalendarReader", "The calendar file cannot be read (out of memory)."));
        // Unfolding: a line that starts with a blank or a tab continues the one before it.
        QByteArray line;
        qint64 lineNumber = 0;
        auto flush = [&] {
            if (line.isEmpty())
                return;
            if (!sawBegin && line.startsWith("BEGIN:"))
                sawBegin = true;
            // The parser reads the line in place; it stays ours.
            if (icalcomponent* c = icalparser_add_line(parser.get(), line.data()))
                reader.Read(TComponent(c).get());
            line.clear();
        };
        const qsizetype n = bytes.size();
        qsizetype i = 0;
        while (i < n) {
            qsizetype end = bytes.indexOf('\n', i);
            if (end < 0)
                end = n;
            qsizetype stop = end;
            if (stop > i && bytes[stop - 1] == '\r')
                --stop;
            ++lineNumber;
            const bool continued = stop > i && (bytes[i] == ' ' || bytes[i] == '\t');
            if (!continued)
                flush();
            const qsizetype from = continued ? i + 1 : i;
            if (line.size() + (stop - from) > kMaxCalendarLine)
                throw EImportError(
                    QCoreApplication::translate("ICalendarReader",
                                                "Line %1 of the calendar file is longer than %2 "
                                                "MB; such a file cannot be imported.")
                        .arg(lineNumber)
                        .arg(kMaxCalendarLine >> 20));
            const qsizetype at = line.size();
            line.append(bytes.constData() + from, stop - from);
            // A NUL byte would end the text libical sees.
            for (qsizetype k = at; k < line.size(); ++k)
                if (line[k] == '\0')
                    line[k] = ' ';
            i = end + 1;
        }
        flush();
        // A calendar the file does not end is left out: libical's parser, asked for what it holds
        // after an unbalanced END line, gives a component it frees again itself.
        for (const QString& message : capture.Lines())
            AddMessage(notes, reader.MessageCount(), message);
    }
    if (!reader.SawEvent() && !sawBegin)
        throw EImportError(QCoreApplication::translate(
            "ICalendarReader", "The file is not an iCalendar file (it has no calendar)."));
    if (reader.MessageCount() > kMaxMessages)
        notes.Messages << QCoreApplication::translate("ICalendarReader",
                                                      "The calendar file: %1 more messages.")
                              .arg(reader.MessageCount() - kMaxMessages);
}
