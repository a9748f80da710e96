// SPDX-License-Identifier: GPL-3.0-or-later
// shift: moves events forwards or backwards in time as "Shift Events" does, either every event
// whose start lies in a range or the events of a list of IDs.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "cli/CliDates.h"
#include "common/Errors.h"
#include "editing/EventShifter.h"
#include "storage/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"

namespace {
// The ticked events of the dialog: each ID with its start and name, in the order given.
std::vector<TShiftTarget> ReadTargets(TdtmMain& dm, const QString& ids) {
    // IDs are read in the given order, and duplicates are not merged. Each ID gets its own query
    // for Start and Name, so an unknown ID refuses the whole command before anything is shifted.
    std::vector<TShiftTarget> targets;
    // Empty parts are skipped, so "3,,5," gives the IDs 3 and 5.
    for (const QString& part : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Trimming lets " 7" pass as 7, while "7a" or "x" fails the conversion.
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            throw TCliUsageError{QStringLiteral("The event IDs must be whole numbers: %1").arg(part)};
        TQuery q(dm.ffDB, QStringLiteral("qryShiftTarget"),
                 QStringLiteral("select Start, Name from Event where ID = %1").arg(id));
        q.Open();
        if (q.Eof())
            throw TCliRefused{QStringLiteral("There is no event with ID %1.").arg(id)};
        targets.push_back({id, q.Value(EventField::Start).toDouble(), q.Value(EventField::Name).toString()});
    }
    // A value made only of commas, such as ",,", leaves no IDs and is a usage error.
    if (targets.empty())
        throw TCliUsageError{QStringLiteral("Give at least one event ID.")};
    return targets;
}

// A bound of the range: a date for Calendar Dates, read as every command reads dates.
double ShiftBound(TUnitSystem units, const QString& text) {
    // Other unit systems, and an empty bound in any system, go to ShiftBoundFromText. Only a
    // non-empty Calendar Dates bound is parsed by ReadCliDate and converted by DateToValue.
    if (units != usCalendarDates || text.trimmed().isEmpty())
        return ShiftBoundFromText(units, text);
    const QDate date = ReadCliDate(text);
    if (!date.isValid())
        throw TCliRefused{QStringLiteral("'%1' is not a valid date").arg(text)};
    return DateToValue(date);
}

int RunShift(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("amount"), QStringLiteral("unit"), QStringLiteral("from"), QStringLiteral("to"),
                    QStringLiteral("ids"), QStringLiteral("backwards")});
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Unexpected argument \"%1\".").arg(args.Positional().first())};
    const auto amount = args.Option(QStringLiteral("amount"));
    if (!amount)
        throw TCliUsageError{QStringLiteral("Give the amount to shift by (--amount N).")};
    const auto ids = args.Option(QStringLiteral("ids"));
    const auto from = args.Option(QStringLiteral("from"));
    const auto to = args.Option(QStringLiteral("to"));
    // Exactly one form must be given. --ids together with --from gives true == true, and neither
    // form gives false == false; both are refused. --from without --to passes this check.
    if (ids.has_value() == (from.has_value() || to.has_value()))
        throw TCliUsageError{QStringLiteral("Give either --from and --to or --ids.")};
    TShiftRequest request;
    request.Amount = ShiftAmountFromText(*amount);
    // The unit defaults to minor, which leaves request.Unit at its default value.
    const QString unit = args.Option(QStringLiteral("unit")).value_or(QStringLiteral("minor"));
    if (unit == QLatin1String("major"))
        request.Unit = TShiftUnit::Major;
    else if (unit != QLatin1String("minor"))
        throw TCliUsageError{QStringLiteral("The unit must be minor or major.")};
    if (args.Flag(QStringLiteral("backwards")))
        request.Direction = TShiftDirection::Backwards;

    TdtmMain& dm = doc.Data();
    // This check comes after all the argument checks, so usage errors are reported first. A
    // protected timeline is refused before any event moves.
    if (GroupsReadOnly(dm))
        throw TCliRefused{ProtectedTimelineText()};
    const TUnitSystem units = doc.Timeline().Units();
    int moved = 0;
    if (ids) {
        // Warnings from the list shift go to the error stream without failing the command.
        const TShiftOutcome outcome = ShiftEventList(dm, units, request, ReadTargets(dm, *ids));
        for (const QString& warning : outcome.Warnings)
            CliErr(warning);
        moved = outcome.Moved;
    } else {
        // A missing bound is passed on as empty text, so ShiftBound sends it to
        // ShiftBoundFromText.
        const TShiftRange range{ShiftBound(units, from.value_or(QString())),
                                ShiftBound(units, to.value_or(QString()))};
        moved = ShiftEventRange(dm, units, request, range);
    }
    // The count of moved events is printed for both forms.
    CliOut(MovedText(moved));
    return 0;
}
} // namespace

void RegisterShiftCommands(TCliRegistry& registry) {
    registry.push_back(CliDocumentCommand(QStringLiteral("shift"),
                                          QStringLiteral("--amount N [--unit minor|major] [--backwards] "
                                                         "(--from A --to B | --ids ID,...)"),
                                          {QStringLiteral("backwards")}, TCliAccess::Changes, RunShift));
}
