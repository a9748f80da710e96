// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EventShifter.h"

#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "storage/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"
#include "storage/TUndoScope.h"
#include "time/DateNumbers.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <vector>

namespace {
// The names ShiftUnitNames builds from the unit tables, listed for the catalogues.
[[maybe_unused]] constexpr const char* kShiftUnitNames[] = {
    QT_TRANSLATE_NOOP("EventShifter", "year(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "month(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "week(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "hour(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "minute(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "step(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "kilometre(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "metre(s)"),
    QT_TRANSLATE_NOOP("EventShifter", "centimetre(s)")};
// The first five refused events each get their own warning, the sixth one summary line, and any
// later ones none.
constexpr int kWarnedEvents = 5;

// The statements write past the event table, so its read-only state is checked here.
void RefuseProtected(const TdtmMain& dm) {
    // Both callers run this before opening the undo step, so a protected timeline throws with
    // nothing changed.
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
}

void Refresh(TdtmMain& dm, int moved) {
    if (dm.tblEvent.Active())
        dm.tblEvent.Refresh();
    // The open table is refreshed either way; the timeline is marked modified only when at least
    // one event moved.
    if (moved > 0)
        dm.SetModified(true);
}

// Past this many moved events, dropping the event indexes that hold `Start` and building them
// again costs less than rewriting each moved event's entries in them (about half the time of a
// shift of 100,000 events).
constexpr int kRebuildIndexesFrom = 5000;

int EventsInRange(TdtmMain& dm, const TShiftRange& range) {
    TSqlStatement count = dm.ffDB.Prepare(
        QStringLiteral("SELECT count(*) FROM Event WHERE Start > ?1 AND Start < ?2"));
    // These are the same widened bounds as ShiftRangeSql, so the count is of the rows the update
    // will touch.
    count.Bind(1, range.From - 0.0002);
    count.Bind(2, range.To + 0.0004);
    return count.Step() ? int(count.ColumnInt64(0)) : 0;
}

// The indexes on `Start` of the program's own event table definition that the open event table
// has under the same names, with their creating statements.
struct TStartIndex {
    QString Name;
    QString Create;
};

std::vector<TStartIndex> StartIndexes(TdtmMain& dm) {
    const TTableDef& def = EventTableDef();
    const QStringList create = def.CreateStatements(def.Name);
    std::vector<TStartIndex> found;
    for (std::size_t i = 0; i < def.Indexes.size(); ++i) {
        const TIndexDef& index = def.Indexes[i];
        bool onStart = false;
        for (const TIndexColumn& column : index.Columns)
            onStart |= column.Name == EventField::Start;
        if (!onStart)
            continue;
        // The index is taken only when the "Event" schema's sqlite_master lists one of that name,
        // so an index absent from the open file is neither dropped nor created again.
        TSqlStatement exists = dm.ffDB.Prepare(
            QStringLiteral("SELECT 1 FROM \"Event\".sqlite_master WHERE type = 'index' AND name = ?1"));
        exists.Bind(1, index.Name);
        // The definition's statements list the table first and then its indexes in definition
        // order, which is why index i takes statement i + 1.
        if (exists.Step())
            found.push_back({index.Name, create[qsizetype(i) + 1]}); // after the table's own statement
    }
    return found;
}

// Runs `shift` with the indexes on `Start` dropped and built again around it, in one transaction.
int ShiftWithoutStartIndexes(TdtmMain& dm, const QString& shift) {
    // Dropping, the update and creating again all commit together; the indexes come back from the
    // program's own definition statements.
    TTransaction transaction(dm.ffDB);
    const std::vector<TStartIndex> indexes = StartIndexes(dm);
    for (const TStartIndex& index : indexes)
        dm.ffDB.Execute(QStringLiteral("DROP INDEX \"Event\".\"%1\"").arg(index.Name));
    const int moved = dm.ffDB.Execute(shift);
    for (const TStartIndex& index : indexes)
        dm.ffDB.Execute(index.Create);
    transaction.Commit();
    return moved;
}
} // namespace

// Calendar Dates shift only by days. Other units give the minor name, then the major name, each
// lower-cased with "(s)" and looked up in the catalogue.
QStringList ShiftUnitNames(TUnitSystem units) {
    if (units == usCalendarDates)
        return {QCoreApplication::translate("EventShifter", "day(s)")};
    const auto name = [](const QString& unit) {
        return QCoreApplication::translate(
            "EventShifter", (unit.toLower() + QStringLiteral("(s)")).toUtf8().constData());
    };
    return {name(MinorLongName(units)), name(MajorLongName(units))};
}

int ShiftAmountFromText(const QString& text) {
    bool ok = false;
    // Surrounding blanks are ignored (" 12 " gives 12); the error quotes the text as given.
    const int amount = text.trimmed().toInt(&ok);
    if (!ok)
        throw EVzError(
            QCoreApplication::translate("EventShifter", "'%1' is not a valid integer value")
                .arg(text));
    return amount;
}

double ShiftBoundFromText(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // The user's locale is tried first, then the C locale with "." as the decimal point; text that
    // neither reads, an empty one included, gives 99999.0.
    double value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok ? value : 99999.0;
}

double ShiftBoundFromText(TUnitSystem units, const QString& text) {
    // An empty calendar bound takes the plain reading and so gives 99999.0.
    if (units != usCalendarDates || text.trimmed().isEmpty())
        return ShiftBoundFromText(text);
    // Calendar bounds are read as a short date first, then in ISO yyyy-MM-dd form, and are stored
    // as the date's value.
    QDate date = ReadShortDate(text.trimmed());
    if (!date.isValid())
        date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw EVzError(
            QCoreApplication::translate("EventShifter", "'%1' is not a valid date").arg(text));
    return DateToValue(date);
}

double ShiftInStoredUnits(TUnitSystem units, const TShiftRequest& request) {
    double shift = request.Amount;
    // Calendar amounts are days and stay as they are. A minor amount elsewhere becomes a fraction
    // of a major: 6 with 12 minors per major gives 0.5, and -0.5 backwards.
    if (units != usCalendarDates && request.Unit == TShiftUnit::Minor)
        shift /= MinorPerMajor(units);
    return request.Direction == TShiftDirection::Backwards ? -shift : shift;
}

bool ShiftAllowed(TUnitSystem units, double shift, double start) {
    // Only a Calendar Dates shift backwards is limited: start 10 with shift -10 gives 0 and is
    // refused, while -9.5 leaves 0.5 and passes.
    return units != usCalendarDates || shift >= 0 || start + shift > 0;
}

// QString::asprintf always writes a decimal point.
QString ShiftRangeSql(double shift, const TShiftRange& range) {
    // %.4f rounds the shift and bounds to four decimals, and the bounds are widened by 0.0002
    // below and 0.0004 above. A NULL End stays NULL, since NULL plus a number is NULL in SQL.
    return QString::asprintf(
        "update Event set Start = Start + %.4f, \"End\" = \"End\" + %.4f where Start > %.4f and Start < %.4f ;",
        shift, shift, range.From - 0.0002, range.To + 0.0004);
}

QString ShiftEventSql(double shift, int id) {
    return QString::asprintf("update Event set Start = Start + %.4f, \"End\" = \"End\" + %.4f where ID = %d ;",
                             shift, shift, id);
}

int ShiftEventRange(TdtmMain& dm, TUnitSystem units, const TShiftRequest& request, const TShiftRange& range) {
    const double shift = ShiftInStoredUnits(units, request);
    // The range is checked against its lower bound only, before the protection check and the undo
    // step.
    if (!ShiftAllowed(units, shift, range.From))
        throw EVzError(OutOfRangeText());
    RefuseProtected(dm);
    TUndoScope scope(dm, QCoreApplication::translate("EventShifter", "Shift Events"));
    const QString sql = ShiftRangeSql(shift, range);
    // At kRebuildIndexesFrom or more events in the range, the Start indexes are dropped and
    // rebuilt around the update; fewer events run the update alone.
    const int moved = EventsInRange(dm, range) >= kRebuildIndexesFrom ? ShiftWithoutStartIndexes(dm, sql)
                                                                      : dm.ffDB.Execute(sql);
    Refresh(dm, moved);
    return moved;
}

TShiftOutcome ShiftEventList(TdtmMain& dm, TUnitSystem units, const TShiftRequest& request,
                             const std::vector<TShiftTarget>& targets) {
    const double shift = ShiftInStoredUnits(units, request);
    RefuseProtected(dm);
    TShiftOutcome outcome;
    int refused = 0;
    TUndoScope scope(dm, QCoreApplication::translate("EventShifter", "Shift Events"));
    for (const TShiftTarget& t : targets) {
        // Each target is judged by its own start; a refused one is skipped and the rest still
        // move, all in the one undo step.
        if (!ShiftAllowed(units, shift, t.Start)) {
            ++refused;
            if (refused <= kWarnedEvents)
                outcome.Warnings << EventOutOfRangeText(t.Label);
            else if (refused == kWarnedEvents + 1)
                outcome.Warnings << MoreOutOfRangeText();
            continue;
        }
        // Any result other than one changed row counts as not moved and adds the minor error
        // warning.
        if (dm.ffDB.Execute(ShiftEventSql(shift, t.ID)) == 1)
            ++outcome.Moved;
        else
            outcome.Warnings << MinorShiftErrorText();
    }
    Refresh(dm, outcome.Moved);
    return outcome;
}

QString OutOfRangeText() {
    return QCoreApplication::translate(
        "EventShifter", "Operation cannot be done - out of range (the mode you are in "
                        "doesn`t go further back than 1900).");
}

QString EventOutOfRangeText(const QString& label) {
    return QCoreApplication::translate(
               "EventShifter", "Event `%1` cannot be moved - out of range (the mode you are "
                               "in doesn`t go further back than 1900).")
        .arg(label);
}

QString MoreOutOfRangeText() {
    return QCoreApplication::translate(
        "EventShifter",
        "Other events also could not be moved. No more message boxes regarding this will be "
        "shown though (to save irritation).");
}

QString MinorShiftErrorText() {
    return QCoreApplication::translate("EventShifter",
                                       "A minor error has occurred (code 5340009).");
}

QString MovedText(int count) {
    return QCoreApplication::translate("EventShifter", "%1 event(s) moved.").arg(count);
}

QString ShiftListText(const TtlEvent& event) {
    QString text = event.Label().Text();
    // CR LF is replaced first, so a pair gives one blank, not two; a lone CR or LF is replaced
    // after.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

std::vector<TtlEvent*> BlownAwayEvents(const TTimeLine& timeline) {
    std::vector<TtlEvent*> events;
    // Only events whose State() is 2 are gathered, in the list's order; the list still owns them,
    // so the pointers last only while it holds them.
    for (const auto& e : timeline.Events().Items())
        if (e->State() == 2)
            events.push_back(e.get());
    return events;
}

void RestoreEvents(TdtmMain& dm, TTimeLine& timeline, const std::vector<int>& ids) {
    // An empty list opens no undo step.
    if (ids.empty())
        return;
    TUndoScope scope(dm, QCoreApplication::translate("EventShifter", "Restore Events"));
    TtlEventList& list = timeline.Events();
    for (int id : ids) {
        // IDs with no event in the timeline's list are skipped.
        TtlEvent* event = list.EventByID(id);
        if (!event)
            continue;
        event->SetState(0);
        event->SaveFormatting();
    }
    // Positions are recomputed and the graph repainted once, after all states are reset, not for
    // each event.
    list.RepositionAll();
    timeline.Graph().Repaint();
}
