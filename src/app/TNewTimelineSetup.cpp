// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TNewTimelineSetup.h"

#include "app/ErrorReport.h"
#include "app/TimelineDocument.h"
#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "storage/TUndoScope.h"
#include "time/DateNumbers.h"
#include "time/TimeEntry.h"
#include "time/TimeValues.h"

#include <QCoreApplication>
#include <QDir>

namespace {
using TRange = TNewTimelineSetup::TRange;

// A calendar row's date: 0 when the text is empty (or, from the command line, not a date).
TTimeValue DateOf(const QString& text) {
    if (text.isEmpty())
        return 0;
    const QDate date = ReadShortDate(text);
    return date.isValid() ? DateToValue(date) : 0;
}

// The text a calendar value is stored from; empty for no date, so a row without a start date is
// not added.
QString DateText(TTimeValue value) {
    return IsNullDate(value) ? QString() : ShortDateText(value);
}
} // namespace

const std::vector<TNewTimelineSetup::TRangeChoice>& TNewTimelineSetup::Choices() {
    // English, as the command line names them; the wizard shows them translated.
    static const std::vector<TRangeChoice> choices = {
        {TRange::Century, QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "20th Century 21st Century")), QStringLiteral("1/1/1900 - 1/1/2050"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "1 day")), usCalendarDates, {}},
        {TRange::Historical, QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Historical")), QStringLiteral("0 - 2010"), QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "1 year")),
         usYearsAndMonths, {}},
        {TRange::AncientHistory, QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Ancient History")), QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "BC - AD")), QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "1 year")),
         usYearsAndMonths, {}},
        {TRange::DayHourMinute, QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Day / Hour / Minute")), QStringLiteral("0 - 1,000,000"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "1 unit")), usDaysAndHours,
         {{QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Days and Hours")), usDaysAndHours}, {QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Hours and Minutes")), usHoursAndMinutes}}},
        {TRange::StepDistance, QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Step / Distance")), QStringLiteral("0 - 1,000,000"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "1 unit")), usSteps,
         {{QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Steps")), usSteps},
          {QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Kilometres and Metres")), usKilometresAndMetres},
          {QString::fromUtf8(QT_TRANSLATE_NOOP("TNewTimelineSetup", "Metres and Centimetres")), usMetresAndCentimetres}}},
    };
    return choices;
}

const TNewTimelineSetup::TRangeChoice& TNewTimelineSetup::Choice(TRange range) {
    return Choices().at(size_t(range));
}

TUnitSystem TNewTimelineSetup::UnitsOf(std::optional<TRange> range, int sub) {
    if (!range)
        throw EVzError(NoChoiceError());
    const TRangeChoice& choice = Choice(*range);
    if (choice.Subs.empty())
        return choice.Units;
    if (sub < 0 || size_t(sub) >= choice.Subs.size())
        throw EVzError(NoChoiceError());
    return choice.Subs[size_t(sub)].Units;
}

std::array<TNewTimelineSetup::TExampleRow, TNewTimelineSetup::RowCount>
TNewTimelineSetup::Example(TRange range, TUnitSystem units) {
    const auto S = [](const char* text) { return QString::fromUtf8(text); };
    const auto date = [](int year, int month, int day) { return ShortDateText(QDate(year, month, day)); };
    switch (units) {
    case usYearsAndMonths:
    case usYearsAndWeeks:
        if (range == TRange::AncientHistory)
            return {{{S("Western Roman Empire"), S("-44"), S("476")},
                     {S("Greece Empire (Macedonia)"), S("-800"), S("-146")},
                     {S("First Babylonian Dynasty"), S("-1900"), S("-1531")}}};
        return {{{S("Second Boer War"), S("1899"), QString()},
                 {S("World War I"), S("1914"), S("1918")},
                 {S("World War II"), S("1939"), S("1945")}}};
    case usDaysAndHours:
        return {{{S("Monday"), S("1"), S("2")}, {S("Tuesday"), S("2"), S("3")}, {S("Wednesday"), S("3"), S("4")}}};
    case usHoursAndMinutes:
        return {{{S("Breakfast"), S("7"), S("9")}, {S("Lunch"), S("12"), S("13")}, {S("Dinner"), S("18"), S("20")}}};
    case usSteps:
        return {{{S("Customer consolation"), S("1"), S("2")},
                 {S("Design Stage"), S("2"), S("3")},
                 {S("Construction Stage"), S("3"), S("4")}}};
    case usKilometresAndMetres:
        // The first name ends in a blank, as the example has always had it.
        return {{{S("London (UK) to Rome (Italy) "), S("0"), S("1431")},
                 {S("London (UK) to Moscow (Russia)"), S("0"), S("2498")},
                 {S("London (UK) to New York (USA)"), S("0"), S("5585")}}};
    case usMetresAndCentimetres:
        return {{{S("Height of Ben Nevis (Scotland)"), S("0"), S("1344")},
                 {S("Height of Mount Blanc (French border)"), S("0"), S("4810")},
                 {S("Height of Mount Everest (Nepal)"), S("0"), S("8848")}}};
    case usCalendarDates:
        return {{{S("First Powered flight"), date(1903, 12, 14), std::nullopt},
                 {S("Banister breaks Four Minute Mile"), date(1954, 5, 6), std::nullopt},
                 {S("Berlin wall comes down"), date(1989, 11, 9), std::nullopt}}};
    }
    return {};
}

TNewTimelineSetup::TRows TNewTimelineSetup::WithExample(TRows rows, TRange range, TUnitSystem units) {
    const auto example = Example(range, units);
    for (int i = 0; i < RowCount; ++i) {
        rows[size_t(i)].Name = example[size_t(i)].Name;
        rows[size_t(i)].Start = example[size_t(i)].Start;
        if (example[size_t(i)].End)
            rows[size_t(i)].End = *example[size_t(i)].End;
    }
    return rows;
}

std::optional<int> TNewTimelineSetup::FirstInvalidRow(const TRows& rows, TUnitSystem units) {
    const bool calendar = units == usCalendarDates;
    for (int i = 0; i < RowCount; ++i) {
        const TRow& row = rows[size_t(i)];
        const std::optional<QString> problem =
            calendar ? ValidateEventTime({}, {DateOf(row.Start), DateOf(row.End)}, row.Start, row.End,
                                         ValidatorModeFor(units), i == 0, row.Name)
                     : ValidateEventTime({row.Start, {}, row.End, {}}, {}, {}, {}, ValidatorModeFor(units), i == 0,
                                         row.Name);
        if (problem) {
            Dialogs().Warning(*problem);
            return i;
        }
    }
    return std::nullopt;
}

QStringList TNewTimelineSetup::StandardPictures(const QString& backgroundsFolder) {
    if (backgroundsFolder.isEmpty())
        return {};
    return QDir(backgroundsFolder)
        .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void TNewTimelineSetup::Apply(TTimelineDocument& doc) const {
    TTimeLine& timeline = doc.Timeline();
    TdtmMain& dm = doc.Data();
    TUndoScope scope(dm, QCoreApplication::translate("TNewTimelineSetup", "New Vezizivu Wizard"));

    // 1. The unit system, with the axis style that goes with it; the caller shows the events.
    const TUnitSystem old = timeline.Units();
    if (Units != old) {
        doc.SetUnits(Units);
        timeline.Axis().SwitchStyleForUnits(old);
        dm.UpdateDateBoxes();
        doc.RefreshUnitCaptions();
    }

    // 2. Dates read best along a horizontal axis at the top with the calendar bands.
    if (Units == usCalendarDates) {
        timeline.SetAxisOrientation(true);
        timeline.SetAxisPos(TAxisPosition::Top);
        timeline.Axis().SetStyle(TAxisStyle::DateBands);
    }

    // 3. The rows; the times are stored from the row texts, not from the window's entry boxes.
    {
        TSkipDateEntryScope skip(dm);
        for (const TRow& row : Rows) {
            if (Units == usCalendarDates) {
                const TTimeRange dates = StoredDateOrder({DateOf(row.Start), DateOf(row.End)});
                timeline.InsertEventRecord(row.Name, DateText(dates.Start), DateText(dates.End), {}, {}, {},
                                           false, {}, {}, {});
            } else {
                timeline.InsertEventRecord(row.Name, row.Start.trimmed(), row.End.trimmed(), {}, {}, {}, false, {},
                                           {}, {});
            }
        }
    }

    // 4. The background. A picture that cannot be read is reported; the timeline keeps its own.
    if (!BackgroundFile.isEmpty()) {
        try {
            doc.LoadBackground(BackgroundFile);
        } catch (const EVzError& e) {
            if (!ShowUserMessage(e))
                Dialogs().Error(e.Message());
        }
    }

    // 5. The chosen colour is the event labels' (for the picture behind them). The axis text
    // takes the colour that reads on what it is drawn on: the picture for the date bands or
    // transparent labels, else the axis label colour.
    const TColor colour = AxisColour == TAxisColour::Black ? clBlack : clWhite;
    TFontDef labelFont = timeline.Events().DefaultLabelFont();
    labelFont.Color = colour;
    timeline.Events().SetDefaultLabelFont(labelFont);
    TtlAxis& axis = timeline.Axis();
    const bool onPicture = axis.Style() == TAxisStyle::DateBands || timeline.Graph().TransparentLabels();
    TFontDef axisFont = axis.Font();
    axisFont.Color = onPicture ? colour : ContrastingTextColour(axis.Settings().LabelBackground);
    axis.SetFont(axisFont);
    // The settings changed with the events: closing offers to save them.
    doc.SetModified(true);
}
