// SPDX-License-Identifier: GPL-3.0-or-later
// eras: the eras of a timeline, one line each (name, start, end, colour text, tab-separated).
// era: adds, changes or deletes one; each change is one undo step.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "cli/CliDates.h"
#include "common/ColourText.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlEras.h"
#include "storage/EraSettings.h"
#include "time/DateNumbers.h"
#include "time/ReadableText.h"
#include "time/TimeValues.h"

#include <QColor>
#include <QLocale>

namespace {
// A time as the era's dialog takes it: a date in Calendar Dates (the spellings every command
// reads), otherwise the major number with an optional minor one.
TTimeValue ReadEraTime(TUnitSystem units, const QString& option, const QString& text, const QString& minor) {
    if (units == usCalendarDates) {
        if (!minor.isEmpty())
            throw TCliUsageError{QStringLiteral("Calendar Dates take no minor values.")};
        const QDate date = ReadCliDate(text);
        if (!date.isValid())
            throw TCliRefused{QStringLiteral("The value of --%1 is not a date: %2 (type it as %3)")
                                  .arg(option, text, CliDateSpellings())};
        return DateToValue(date);
    }
    // The major text is checked with the C locale, so the decimal point is always '.' whatever the
    // system locale. Only the ok flag is kept from each check. A minor value is checked as a whole
    // number only when it is not blank.
    bool ok = true;
    (void)QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && !minor.trimmed().isEmpty())
        (void)QLocale::c().toInt(minor.trimmed(), &ok);
    // The message rejoins the major and minor texts with a space, so --start 12 --start-minor x
    // reports "12 x".
    if (!ok)
        throw TCliRefused{QStringLiteral("The value of --%1 is not a number: %2").arg(option, text + (minor.isEmpty() ? QString() : QLatin1Char(' ') + minor))};
    // Both texts reach ParseTimeValue trimmed. This is the same form the numeric checks above
    // accepted.
    return ParseTimeValue(text.trimmed(), minor.trimmed(), units);
}

// Used by the eras listing. In Calendar Dates it prints an ISO date such as 2001-03-04; in other
// units it prints ReadableValue's text.
QString EraTimeText(TUnitSystem units, TTimeValue value) {
    if (units == usCalendarDates)
        return ValueToDate(value).toString(Qt::ISODate);
    return ReadableValue(value, units);
}

// The colour text is tried first in the program's own colour form. Only if that throws EVzError is
// it tried as a Qt colour name or #RRGGBB. It is refused only when both fail, and the message
// quotes the untrimmed text.
TColor ReadColour(const QString& text) {
    try {
        return TextToColor(text.trimmed());
    } catch (const EVzError&) {
        const QColor colour = QColor::fromString(text.trimmed());
        if (!colour.isValid())
            throw TCliRefused{QStringLiteral("'%1' is not a colour.").arg(text)};
        return FromQColor(colour);
    }
}

// Eras are numbered from 1 in the order the eras command lists them, and the result is the
// zero-based index. For example, "3" on five eras gives 2. "0" or "x" is a usage error, and "6" is
// refused with the count.
int ReadIndex(const QString& text, const TEraList& eras) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1)
        throw TCliUsageError{QStringLiteral("The era number must be a whole number above 0: %1").arg(text)};
    if (n > int(eras.size()))
        throw TCliRefused{QStringLiteral("There is no era %1; the timeline has %2.").arg(n).arg(eras.size())};
    return n - 1;
}

// The options of add and edit over `era`.
void ApplyOptions(const TCliArgs& args, TUnitSystem units, TEra& era) {
    // An option that is not given leaves the value as it was, so edit keeps the old start or end.
    // A minor value without its major is a usage error.
    auto time = [&](const char* name, TTimeValue& value) {
        const QString option = QString::fromLatin1(name);
        const auto text = args.Option(option);
        const auto minor = args.Option(option + QStringLiteral("-minor"));
        if (!text && minor)
            throw TCliUsageError{QStringLiteral("--%1-minor needs --%1.").arg(option)};
        if (text)
            value = ReadEraTime(units, option, *text, minor.value_or(QString()));
    };
    time("start", era.Range.Start);
    time("end", era.Range.End);
    if (const auto colour = args.Option(QStringLiteral("colour")))
        era.Colour = ReadColour(*colour);
    // Giving both flags is an error. Giving one of them sets NameOnAxis. Giving neither leaves it
    // as it was, which for add is the value of a new TEra.
    if (args.Flag(QStringLiteral("axis-name")) && args.Flag(QStringLiteral("no-axis-name")))
        throw TCliUsageError{QStringLiteral("Give --axis-name or --no-axis-name, not both.")};
    if (args.Flag(QStringLiteral("axis-name")))
        era.NameOnAxis = true;
    if (args.Flag(QStringLiteral("no-axis-name")))
        era.NameOnAxis = false;
}

int RunEras(TTimelineDocument& doc, const TCliArgs& args) {
    // eras takes no options and no positional arguments beyond the timeline.
    args.AllowOnly({});
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Unexpected argument \"%1\".").arg(args.Positional().first())};
    const TUnitSystem units = doc.State().Units;
    // One tab-separated line per era, in stored order. The position of a line is the number that
    // era edit and era delete take.
    for (const TEra& era : doc.Timeline().Eras().Items())
        CliOut(QStringList{CliField(era.Name), EraTimeText(units, era.Range.Start), EraTimeText(units, era.Range.End),
                           ColorToText(era.Colour)}
                   .join(QLatin1Char('\t')));
    return 0;
}

int RunEra(TTimelineDocument& doc, const TCliArgs& args) {
    const QStringList& positional = args.Positional();
    if (positional.isEmpty())
        throw TCliUsageError{QStringLiteral("Give add, edit or delete.")};
    const QString action = positional.first();
    // Every action works on this copy of the list. The document is touched only by ChangeEras at
    // the end, so any throw before that leaves it as it was.
    TEraList eras = doc.Timeline().Eras().Items();
    const TUnitSystem units = doc.State().Units;
    QString caption;
    if (action == QLatin1String("add")) {
        args.AllowOnly({QStringLiteral("start"), QStringLiteral("start-minor"), QStringLiteral("end"),
                        QStringLiteral("end-minor"), QStringLiteral("colour"), QStringLiteral("no-axis-name")});
        if (positional.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the era's name after add.")};
        if (!args.Option(QStringLiteral("start")) || !args.Option(QStringLiteral("end")))
            throw TCliUsageError{QStringLiteral("--start and --end are required.")};
        // The limit is checked before the new era is built, so an add to a full list is refused
        // without reading its options.
        if (int(eras.size()) >= kMaxEras)
            throw TCliRefused{QStringLiteral("A timeline holds at most %1 eras.").arg(kMaxEras)};
        TEra era;
        // The name is trimmed but not checked for being empty.
        era.Name = positional[1].trimmed();
        ApplyOptions(args, units, era);
        eras.push_back(era);
        caption = QStringLiteral("Add Era");
    } else if (action == QLatin1String("edit")) {
        args.AllowOnly({QStringLiteral("name"), QStringLiteral("start"), QStringLiteral("start-minor"),
                        QStringLiteral("end"), QStringLiteral("end-minor"), QStringLiteral("colour"),
                        QStringLiteral("axis-name"), QStringLiteral("no-axis-name")});
        if (positional.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the era's number after edit.")};
        // A reference into the copy, so the changes made by ApplyOptions land in the list that is
        // passed to ChangeEras.
        TEra& era = eras[size_t(ReadIndex(positional[1], eras))];
        if (const auto name = args.Option(QStringLiteral("name")))
            era.Name = name->trimmed();
        ApplyOptions(args, units, era);
        caption = QStringLiteral("Edit Era");
    } else if (action == QLatin1String("delete")) {
        args.AllowOnly({});
        if (positional.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the era's number after delete.")};
        // Later eras move down one, so after a delete the numbers shown by eras change.
        eras.erase(eras.begin() + ReadIndex(positional[1], eras));
        caption = QStringLiteral("Delete Era");
    } else {
        throw TCliUsageError{QStringLiteral("Unknown era action \"%1\": give add, edit or delete.").arg(action)};
    }
    // ChangeEras receives the whole new list plus the caption for its undo step. Any problem text
    // it returns becomes a refusal.
    if (const auto problem = doc.ChangeEras(eras, caption))
        throw TCliRefused{*problem};
    return 0;
}
} // namespace

void RegisterEraCommands(TCliRegistry& registry) {
    // eras only reads and is always text-only. era changes the document, and axis-name and
    // no-axis-name are named as flags, not options taking a value.
    registry.push_back(CliDocumentCommand(QStringLiteral("eras"), {}, {}, TCliAccess::Reads, RunEras));
    registry.back().TextOnly = CliAlwaysTextOnly;
    registry.push_back(CliDocumentCommand(
        QStringLiteral("era"),
        QStringLiteral("(add NAME --start S --end E [--colour C] [--no-axis-name] | edit N [--name NAME] [--start S]"
                       " [--end E] [--colour C] [--axis-name | --no-axis-name] | delete N)"),
        {QStringLiteral("axis-name"), QStringLiteral("no-axis-name")}, TCliAccess::Changes, RunEra));
}
