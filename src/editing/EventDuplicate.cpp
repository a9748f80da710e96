// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EventDuplicate.h"

#include "common/Errors.h"
#include "storage/Database.h"
#include "storage/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/SqlStatement.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"
#include "time/TimeValues.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// The unit names RepeatUnitName builds from the unit tables, listed for the catalogues.
[[maybe_unused]] constexpr const char* kRepeatUnitNames[] = {
    QT_TRANSLATE_NOOP("EventDuplicate", "hours"),
    QT_TRANSLATE_NOOP("EventDuplicate", "minutes"),
    QT_TRANSLATE_NOOP("EventDuplicate", "steps"),
    QT_TRANSLATE_NOOP("EventDuplicate", "kilometres"),
    QT_TRANSLATE_NOOP("EventDuplicate", "metres"),
    QT_TRANSLATE_NOOP("EventDuplicate", "centimetres")};

// Looks the built English text up in the "EventDuplicate" context; where the catalogue has no
// entry, Qt returns the English text unchanged.
QString Translated(const QString& english) {
    return QCoreApplication::translate("EventDuplicate", english.toUtf8().constData());
}

// 1 January 1900: typed dates are never earlier.
constexpr double kFirstCalendarValue = 2.0;

std::optional<TTimeValue> MoveDate(TTimeValue value, TRepeatUnit unit, qint64 steps) {
    const QDateTime from = ValueToDateTime(value);
    // Steps beyond 4,000,000 in magnitude are refused before any arithmetic, which keeps steps × 7
    // and the int casts for months and years within range.
    if (!from.isValid() || std::llabs(steps) > 4000000)
        return std::nullopt;
    QDate date = from.date();
    switch (unit) {
    case TRepeatUnit::Day: date = date.addDays(steps); break;
    case TRepeatUnit::Week: date = date.addDays(steps * 7); break;
    // QDate takes the month's last day where it has no such day.
    case TRepeatUnit::Month: date = date.addMonths(int(steps)); break;
    case TRepeatUnit::Year: date = date.addYears(int(steps)); break;
    case TRepeatUnit::Minor:
    // Calendar Dates offer no minor or major repeat, so these units give nothing.
    case TRepeatUnit::Major: return std::nullopt;
    }
    if (!date.isValid())
        return std::nullopt;
    const TTimeValue moved = DateTimeToValue(date, from.time());
    // A result that reads as the null date is refused when the original did not read as one.
    if (IsNullDate(moved) && !IsNullDate(value))
        return std::nullopt;
    return moved;
}

// A plain value as a point on one line: the whole part plus the fraction, which a negative
// value stores subtracted (away from zero). Back again from such a point.
double LinearPlain(double value) {
    // For -3.25 the whole part is -3 and the fraction 0.25, so the point on the line is -2.75.
    const double whole = std::trunc(value);
    return whole + std::fabs(value - whole);
}

double StoredPlain(double linear) {
    const double whole = std::floor(linear);
    const double fraction = linear - whole;
    // A negative whole part takes the fraction subtracted again: -2.75 has floor -3 and fraction
    // 0.25, and is stored as -3.25.
    return whole < 0 ? whole - fraction : whole + fraction;
}

std::optional<TTimeValue> MovePlain(TTimeValue value, TUnitSystem units, TRepeatUnit unit, qint64 steps) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double perMajor = MinorPerMajor(units);
    double linear = LinearPlain(value);
    switch (unit) {
    case TRepeatUnit::Major: linear += double(steps); break;
    // A minor step is a fraction of a major: with 12 minors per major, 3 minor steps add 0.25.
    case TRepeatUnit::Minor: linear += double(steps) / perMajor; break;
    default: return std::nullopt;
    }
    // A whole number of minor units lands exactly on it, so that the twelfth month does not
    // read as the thirteenth of the year before.
    const double minors = linear * perMajor;
    // With 12 minors per major, 1.0 plus 11 minor steps gives 1 + 11/12, whose product with 12 may
    // come out a hair off 23; within 1e-6 it is snapped, and linear becomes exactly 23/12.
    if (std::fabs(minors - std::round(minors)) < 1e-6)
        linear = std::round(minors) / perMajor;
    return StoredPlain(linear);
}

// Each name is double-quoted behind `prefix` and joined by ", ": the names A and B give "A", "B".
QString ColumnList(const QStringList& names, const QString& prefix = {}) {
    QStringList quoted;
    for (const QString& n : names)
        quoted << prefix + QLatin1Char('"') + n + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// The fields a copy takes from the original as they are.
QStringList CopiedFields() {
    // The event's own ID, times, global ID, imported ID and X are matched without regard to case.
    // Every other column keeps its definition order, so one list serves as both the INSERT columns
    // and the SELECT columns.
    static const QStringList own = {EventField::ID, EventField::Start, EventField::End, EventField::GlobalID,
                                    EventField::ImportedID, EventField::X};
    QStringList fields;
    for (const TColumnDef& c : EventTableDef().Columns)
        if (!own.contains(c.Name, Qt::CaseInsensitive))
            fields << c.Name;
    return fields;
}
} // namespace

bool IsInTypedRange(TTimeValue value, TUnitSystem units) {
    if (!IsValueInUnitRange(value, units))
        return false;
    // Calendar values must be at least kFirstCalendarValue and below MaxDateValue + 1, so any time
    // of day on the last day still passes; other unit systems need only the unit range check.
    return units != usCalendarDates || (value >= kFirstCalendarValue && value < MaxDateValue + 1);
}

std::vector<TRepeatUnit> RepeatUnitsFor(TUnitSystem units) {
    if (units == usCalendarDates)
        return {TRepeatUnit::Day, TRepeatUnit::Week, TRepeatUnit::Month, TRepeatUnit::Year};
    return {TRepeatUnit::Minor, TRepeatUnit::Major};
}

// Minor and major names come from the unit tables, lower-cased with an "s" added and then looked
// up in the catalogue; an empty minor name gives "sub-steps".
QString RepeatUnitName(TRepeatUnit unit, TUnitSystem units) {
    switch (unit) {
    case TRepeatUnit::Day:
        return QCoreApplication::translate("EventDuplicate", "days");
    case TRepeatUnit::Week:
        return QCoreApplication::translate("EventDuplicate", "weeks");
    case TRepeatUnit::Month:
        return QCoreApplication::translate("EventDuplicate", "months");
    case TRepeatUnit::Year:
        return QCoreApplication::translate("EventDuplicate", "years");
    case TRepeatUnit::Minor: {
        const QString name = MinorLongName(units);
        return name.isEmpty() ? QCoreApplication::translate("EventDuplicate", "sub-steps")
                              : Translated(name.toLower() + QLatin1Char('s'));
    }
    case TRepeatUnit::Major:
        return Translated(MajorLongName(units).toLower() + QLatin1Char('s'));
    }
    return {};
}

std::optional<TRepeatUnit> RepeatUnitFromText(const QString& text) {
    static const std::pair<const char*, TRepeatUnit> names[] = {
        {"day", TRepeatUnit::Day},     {"week", TRepeatUnit::Week},   {"month", TRepeatUnit::Month},
        {"year", TRepeatUnit::Year},   {"minor", TRepeatUnit::Minor}, {"major", TRepeatUnit::Major}};
    // The text is trimmed and compared without case, so " Month " gives Month; whether the
    // timeline offers that unit is left to CheckDuplicateRequest.
    for (const auto& [name, unit] : names)
        if (text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return unit;
    return std::nullopt;
}

void CheckDuplicateRequest(TUnitSystem units, const TDuplicateRequest& request) {
    // The checks run in order (copies, step, unit), and the first one that fails throws.
    if (request.Copies < 1 || request.Copies > kMaxDuplicateCopies)
        throw EVzError(QCoreApplication::translate("EventDuplicate",
                                                   "The number of copies must be from 1 to %1.")
                           .arg(kMaxDuplicateCopies));
    if (request.Every < 1 || request.Every > kMaxDuplicateEvery)
        throw EVzError(QCoreApplication::translate("EventDuplicate",
                                                   "The step between copies must be from 1 to %1.")
                           .arg(kMaxDuplicateEvery));
    const std::vector<TRepeatUnit> offered = RepeatUnitsFor(units);
    if (std::find(offered.begin(), offered.end(), request.Unit) == offered.end())
        throw EVzError(
            units == usCalendarDates
                ? QCoreApplication::translate(
                      "EventDuplicate", "Calendar Dates repeat by days, weeks, months or years.")
                : QCoreApplication::translate(
                      "EventDuplicate", "This timeline repeats by minor or major units (%1 or %2).")
                      .arg(RepeatUnitName(TRepeatUnit::Minor, units),
                           RepeatUnitName(TRepeatUnit::Major, units)));
}

std::optional<TTimeValue> RepeatTime(TTimeValue value, TUnitSystem units, TRepeatUnit unit, qint64 steps) {
    const std::optional<TTimeValue> moved =
        units == usCalendarDates ? MoveDate(value, unit, steps) : MovePlain(value, units, unit, steps);
    if (!moved || !IsInTypedRange(*moved, units))
        return std::nullopt;
    return moved;
}

TDuplicateOutcome DuplicateEvent(TdtmMain& dm, TUnitSystem units, int id, const TDuplicateRequest& request) {
    // The request and the protection are checked before the event is read, so a refused call
    // leaves the database untouched.
    CheckDuplicateRequest(units, request);
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
    TDatabase& db = dm.ffDB;
    TSqlStatement read = db.Prepare(QStringLiteral("SELECT Start, \"End\" FROM Event WHERE ID = ?1"));
    read.Bind(1, id);
    if (!read.Step())
        throw EVzError(
            QCoreApplication::translate("EventDuplicate", "There is no event with ID %1.").arg(id));
    if (read.ColumnIsNull(0))
        throw EVzError(QCoreApplication::translate(
            "EventDuplicate", "The event has no start, so it cannot be repeated in time."));
    const TTimeValue start = read.ColumnDouble(0);
    // A plain value and a flag: an optional here made the optimiser warn of an unset value.
    const bool hasEnd = !read.ColumnIsNull(1);
    const TTimeValue end = hasEnd ? read.ColumnDouble(1) : 0.0;
    // The read statement is reset once start and end are taken, before the undo step and
    // transaction begin.
    read.Reset();

    TDuplicateOutcome outcome;
    outcome.Requested = request.Copies;
    const qint64 sign = request.Direction == TShiftDirection::Backwards ? -1 : 1;
    const QStringList fields = CopiedFields();
    TUndoScope scope(dm, QCoreApplication::translate("EventDuplicate", "Duplicate Event"));
    TTransaction transaction(db);
    // The largest ID is read inside the transaction, and the new IDs count up from it, one per
    // copy made; an empty table starts them at 1.
    TSqlStatement maxId = db.Prepare(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM Event"));
    maxId.Step();
    int nextId = int(maxId.ColumnInt64(0)) + 1;
    maxId.Reset();
    // Each copy is one INSERT … SELECT from the original row (?4). It takes its new ID, start and
    // end from the bindings and every other column from CopiedFields, in matching order.
    TSqlStatement insert = db.Prepare(QStringLiteral("INSERT INTO Event (\"ID\", \"Start\", \"End\", %1) "
                                                     "SELECT ?1, ?2, ?3, %2 FROM Event WHERE ID = ?4")
                                          .arg(ColumnList(fields), ColumnList(fields)));
    for (int k = 1; k <= request.Copies; ++k) {
        // Copy k always moves k × Every from the original, never from the previous copy, so month
        // clamping does not drift: 31 January monthly gives the end of February, then 31 March.
        const qint64 steps = sign * qint64(k) * request.Every;
        const std::optional<TTimeValue> newStart = RepeatTime(start, units, request.Unit, steps);
        // A copy whose start falls outside the range ends the series; the copies already inserted
        // stay and are committed below.
        if (!newStart)
            break;
        std::optional<TTimeValue> newEnd;
        if (hasEnd) {
            newEnd = RepeatTime(end, units, request.Unit, steps);
            if (!newEnd)
                break;
            // A month or year step can bring a short span's ends onto one day (30 and
            // 31 January a month on): the copy then keeps the original's length.
            if (!(*newEnd > *newStart) && end > start) {
                // The kept length is the original end minus start; if that pushes the end out of
                // range, the series stops here as well.
                newEnd = *newStart + (end - start);
                if (!IsInTypedRange(*newEnd, units))
                    break;
            }
        }
        insert.Bind(1, nextId);
        insert.Bind(2, *newStart);
        // An original with no end binds NULL, so the copy has none either.
        insert.Bind(3, newEnd ? QVariant(*newEnd) : QVariant());
        insert.Bind(4, id);
        insert.Step();
        insert.Reset();
        outcome.IDs.push_back(nextId++);
    }
    // The commit takes every copy made, even when the series stopped early. The timeline is marked
    // modified only when at least one copy was added.
    transaction.Commit();
    if (dm.tblEvent.Active())
        dm.tblEvent.Refresh();
    if (!outcome.IDs.empty())
        dm.SetModified(true);
    return outcome;
}

QString DuplicateStoppedText(const TDuplicateOutcome& outcome, TUnitSystem units) {
    // The range named matches IsInTypedRange: the calendar years, or LargestPlainValue written
    // with the C locale and no decimals.
    const QString range =
        units == usCalendarDates
            ? QCoreApplication::translate("EventDuplicate",
                                          "dates from 1 January 1900 to 31 December 9999")
            : QCoreApplication::translate("EventDuplicate", "values from -%1 to %1")
                  .arg(QLocale::c().toString(LargestPlainValue, 'f', 0));
    const int made = int(outcome.IDs.size());
    // Exactly one copy made picks the singular sentence; zero or several take the plural.
    return (made == 1
                ? QCoreApplication::translate("EventDuplicate",
                                              "%1 of the %2 copies was made: the next would fall "
                                              "outside the %3 this timeline holds.")
                : QCoreApplication::translate("EventDuplicate",
                                              "%1 of the %2 copies were made: the next would fall "
                                              "outside the %3 this timeline holds."))
        .arg(made)
        .arg(outcome.Requested)
        .arg(range);
}
