// SPDX-License-Identifier: GPL-3.0-or-later
// duplicate: copies of one event repeated in time, as "Duplicate..." makes them.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "editing/EventDuplicate.h"

namespace {
// Every argument is checked before DuplicateEvent runs, so a bad ID or unit changes nothing; each
// new ID is printed on its own line.
int RunDuplicate(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("copies"), QStringLiteral("every"), QStringLiteral("unit"),
                    QStringLiteral("backwards")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the event ID.")};
    bool ok = false;
    const int id = args.Positional().first().trimmed().toInt(&ok);
    if (!ok || id <= 0)
        throw TCliUsageError{QStringLiteral("The event ID must be a whole number above 0: %1").arg(args.Positional().first())};
    const TUnitSystem units = doc.Timeline().Units();
    TDuplicateRequest request;
    // Both counts default to 1 when not given; WholeOption gets 1 as the lowest value and
    // kMaxDuplicateCopies or kMaxDuplicateEvery as the highest.
    request.Copies = args.WholeOption(QStringLiteral("copies"), 1, {1, kMaxDuplicateCopies});
    request.Every = args.WholeOption(QStringLiteral("every"), 1, {1, kMaxDuplicateEvery});
    // Without --unit, the first repeat unit offered for the timeline's units is used; a --unit
    // text that names no unit is a usage error.
    request.Unit = RepeatUnitsFor(units).front();
    if (const auto unit = args.Option(QStringLiteral("unit"))) {
        const std::optional<TRepeatUnit> named = RepeatUnitFromText(*unit);
        if (!named)
            throw TCliUsageError{QStringLiteral("The unit is day, week, month, year, minor or major: %1").arg(*unit)};
        request.Unit = *named;
    }
    if (args.Flag(QStringLiteral("backwards")))
        request.Direction = TShiftDirection::Backwards;
    const TDuplicateOutcome outcome = DuplicateEvent(doc.Data(), units, id, request);
    // A stopped duplication still returns 0: the reason goes to standard error, while the IDs
    // already made go to standard output, so a script can read the two apart.
    if (outcome.Stopped())
        CliErr(DuplicateStoppedText(outcome, units));
    for (const int newId : outcome.IDs)
        CliOut(QString::number(newId));
    return 0;
}
} // namespace

void RegisterDuplicateCommand(TCliRegistry& registry) {
    registry.push_back(CliDocumentCommand(
        QStringLiteral("duplicate"),
        QStringLiteral("ID [--copies N] [--every N] [--unit day|week|month|year|minor|major] [--backwards]"),
        {QStringLiteral("backwards")}, TCliAccess::Changes, RunDuplicate));
}
