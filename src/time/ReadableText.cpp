// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/ReadableText.h"

#include "common/Errors.h"
#include "time/DateNumbers.h"
#include "time/TLocaleTexts.h"
#include "time/TimeValues.h"
#include "time/UnitTable.h"

#include <cmath>

namespace {

// Years before 1 end in this suffix, and later branches test for it to drop the month and week
// parts of BC years.
const QString BcSuffix = QStringLiteral(" BC");

// A whole number with no decimals; never "-0".
QString WholeNumberText(double whole) {
    // Below 9e18 the value fits a qint64 exactly, and the cast turns -0.0 into 0. Larger
    // magnitudes print in fixed notation with no decimals.
    if (std::fabs(whole) < 9.0e18)
        return QString::number(qint64(whole));
    return QString::number(whole, 'f', 0);
}

QString YearTextOf(double n) {
    // The sign moves into the suffix after rounding by RoundHalfEven: -44 reads "44 BC".
    if (n < 0)
        return WholeNumberText(RoundHalfEven(-n)) + BcSuffix;
    // Zero, including the -0.0 left by truncating a small negative number, reads "0" without BC.
    if (n == 0)
        return QStringLiteral("0");
    return WholeNumberText(RoundHalfEven(n));
}

// "%.2d" of a whole number text: at least two digits after any sign.
QString TwoDigits(const QString& wholeText) {
    // "5" becomes "05" and "-5" becomes "-05"; a text of two or more digits is returned unchanged.
    const bool negative = wholeText.startsWith(QLatin1Char('-'));
    const qsizetype digits = wholeText.size() - (negative ? 1 : 0);
    if (digits >= 2)
        return wholeText;
    if (negative)
        return QStringLiteral("-0") + QStringView(wholeText).mid(1);
    return QStringLiteral("0") + wholeText;
}

QString Fixed(double value, int decimals, const TLocaleTexts& texts) {
    QString s = QString::number(value, 'f', decimals);
    // The number is printed with "." and then takes the locale's decimal point, so 12.5 at three
    // decimals reads "12,500" where the point is a comma.
    if (texts.DecimalPoint() != QStringLiteral("."))
        s.replace(QLatin1Char('.'), texts.DecimalPoint());
    return s;
}

QString ReadableDateImpl(TTimeValue value, const TLocaleTexts& texts) {
    try {
        if (!std::isfinite(value))
            throw EVzError(QStringLiteral("Invalid floating point operation."));
        const double whole = std::trunc(value);
        const QString year = YearTextOf(whole);
        if (IsMajorOnly(value))
            return year;
        // The month comes from the fraction: 1990.5 gives f = 0.5, 12 × 0.5 = 6, so month 7, shown
        // as the name of month 7 followed by 1990.
        double f = value - whole;
        // A negative fraction reaches a month only when the year reads "0": -0.25 gives f = 0.75,
        // 12 × 0.75 = 9, so month 10.
        if (f < 0)
            f = 1 - std::fabs(f);
        // 1 - |f| can round to exactly 1 for a tiny negative fraction; it still means December.
        const int month = qMin(int(std::trunc(12 * f)) + 1, 12);
        // Values at or below -1 read as BC years and stop here, never showing a month.
        if (year.endsWith(BcSuffix))
            return year;
        const QString& monthName = texts.StandaloneMonthName(month, false);
        // From 32 on, the month name goes before the year; smaller values, such as -0.25 above,
        // read "<month> (year 0)" instead.
        if (value >= 32)
            return monthName + QLatin1Char(' ') + year;
        return monthName + QStringLiteral(" (year ") + year + QLatin1Char(')');
    } catch (const std::exception& e) {
        // Any std::exception raised above is rethrown as EVzError, with the procedure name and the
        // value in GeneralFloatText appended to its message.
        throw EVzError(QString::fromUtf8(e.what()) + QStringLiteral(" Proc=ReadableDate, D=") +
                       GeneralFloatText(value) + QLatin1Char('.'));
    }
}

QString ReadableValueImpl(TTimeValue value, TUnitSystem unit, const TLocaleTexts& texts) {
    // Infinities and NaN show as a damaged value for every unit and are not formatted.
    if (!std::isfinite(value)) [[unlikely]]
        return DamagedValueText(value);
    switch (unit) {
    case usCalendarDates:
        return texts.FormatShortDate(ValueToDate(value));
    case usYearsAndMonths:
        return ReadableDateImpl(value, texts);
    default:
        break;
    }
    // Calendar dates and Years and Months have their own formatting above. The remaining units
    // split into a whole major part and a minor number.
    const bool majorOnly = IsMajorOnly(value);
    // The major part truncates toward zero, so -5.25 still has major "-5".
    const QString major = WholeNumberText(std::trunc(value));
    // The minor of a negative value comes from its absolute fraction, like its encoding
    // (major - fraction): -5.25 in Days and Hours is day -5, hour 6.
    auto minor = [&] {
        return QString::number(MinorIndex(std::fabs(value), unit) + MinorBase(unit));
    };
    switch (unit) {
    case usYearsAndWeeks: {
        const QString year = YearTextOf(std::trunc(value));
        // BC years, like major-only values, show no week number.
        if (majorOnly || year.endsWith(BcSuffix))
            return year;
        return year + QStringLiteral(" wk") + minor();
    }
    case usDaysAndHours:
        if (majorOnly)
            return QStringLiteral("day ") + major;
        // The padded minor comes first, then the day: a minor of 6 on day 5 reads "06:00 day 5".
        return TwoDigits(minor()) + QStringLiteral(":00 day ") + major;
    case usHoursAndMinutes:
        if (majorOnly)
            return TwoDigits(major) + QStringLiteral(":00");
        // Both parts are padded to two digits, as in "hh:mm".
        return TwoDigits(major) + QLatin1Char(':') + TwoDigits(minor());
    case usSteps:
        if (majorOnly)
            return major;
        // Steps read "step <major>.<minor>", with the minor number unpadded.
        return QStringLiteral("step ") + major + QLatin1Char('.') + minor();
    case usKilometresAndMetres:
        // Only a value with a fraction shows decimals: 12 reads "12km", 12.5 reads "12.500km".
        return (majorOnly ? major : Fixed(value, 3, texts)) + QStringLiteral("km");
    case usMetresAndCentimetres:
        return (majorOnly ? major : Fixed(value, 2, texts)) + QStringLiteral("m");
    default:
        // A unit not handled above gives an empty text.
        return {};
    }
}

QString ValueLabelImpl(TUnitSystem unit, TTimeValue value, double interval,
                       const TLocaleTexts& texts) {
    if (!std::isfinite(value)) [[unlikely]]
        return DamagedValueText(value);
    if (unit == usCalendarDates)
        return texts.FormatShortDate(ValueToDate(value));
    // An interval within 0.00001 of 1 counts as 1. Only a clearly smaller interval shows the full
    // readable value, after NudgeForDisplay.
    if (interval < 1 && std::fabs(interval - 1) > 0.00001)
        return ReadableValueImpl(NudgeForDisplay(value), unit, texts);
    // Floor, not truncation: a label at -43.5 falls to -44, and in year units it reads "44 BC".
    const double whole = std::floor(value);
    if (unit == usYearsAndMonths || unit == usYearsAndWeeks)
        return YearTextOf(whole);
    return WholeNumberText(whole);
}

} // namespace

QString YearText(const QString& numberText) {
    if (numberText.isEmpty())
        return {};
    // The text is read with ReadDecimal, then shown as a year, so a negative number gets the BC
    // suffix.
    return YearTextOf(ReadDecimal(numberText));
}

QString IntText(TTimeValue value) {
    // Truncates toward zero: -2.7 reads "-2".
    const double whole = std::trunc(value);
    return WholeNumberText(whole);
}

QString ReadableDate(TTimeValue value) {
    return ReadableDateImpl(value, TLocaleTexts::Current());
}

QString DamagedValueText(TTimeValue value) {
    return QStringLiteral("(damaged: %1)").arg(GeneralFloatText(value));
}

QString ReadableValue(TTimeValue value, TUnitSystem unit) {
    return ReadableValueImpl(value, unit, TLocaleTexts::Current());
}

QString ValueLabel(TUnitSystem unit, TTimeValue value, double interval) {
    return ValueLabelImpl(unit, value, interval, TLocaleTexts::Current());
}

QString JoinRange(const QString& first, const QString& second, const QString& separator) {
    // Equal texts, two empty ones included, give a single text. When only one side is empty, the
    // other is returned without the separator.
    if (first == second)
        return first;
    if (!first.isEmpty() && !second.isEmpty())
        return first + separator + second;
    return first.isEmpty() ? second : first;
}

// One-month collapse of a Years and Months range. Both values are split as the entry boxes show
// them (SplitTimeNumbers: year and month number, no month for a major-only or negative value).
// The range collapses when both have a month and the end month is the month right after the
// start month, counted across the year end (Dec 1990 to Jan 1991): the event covers one month.
bool IsOneMonthRange(const TTimeRange& range) {
    const TSplitNumbers s = SplitTimeNumbers(range.Start, usYearsAndMonths);
    const TSplitNumbers e = SplitTimeNumbers(range.End, usYearsAndMonths);
    if (!s.Minor || !e.Minor)
        return false;
    return (e.Major * 12 + *e.Minor) - (s.Major * 12 + *s.Minor) == 1;
}

QString RangeText(bool startIsNull, bool endIsNull, TUnitSystem unit, TTimeValue start,
                  TTimeValue end) {
    const TLocaleTexts& texts = TLocaleTexts::Current();
    const bool calendar = unit == usCalendarDates;
    // For calendar dates, a null date number also counts as no value, besides the null flags.
    const bool hasStart = !startIsNull && !(calendar && IsNullDate(start));
    const bool hasEnd = !endIsNull && !(calendar && IsNullDate(end));
    // An interval of 0.5 is below 1, so every unit but calendar dates gets its full readable value
    // rather than a whole-number label.
    const QString startText = hasStart ? ValueLabelImpl(unit, start, 0.5, texts) : QString();
    if (hasStart && hasEnd && unit == usYearsAndMonths && std::isfinite(start) && std::isfinite(end) &&
        IsOneMonthRange({start, end}))
        return startText;
    const QString endText = hasEnd ? ValueLabelImpl(unit, end, 0.5, texts) : QString();
    static const QString separator = QStringLiteral(" - ");
    return JoinRange(startText, endText, separator);
}

QString RangeText(TUnitSystem unit, std::optional<TTimeValue> start,
                  std::optional<TTimeValue> end) {
    // An empty optional is passed as a null end; its 0.0 is never shown.
    return RangeText(!start, !end, unit, start.value_or(0.0), end.value_or(0.0));
}

QString GeneralFloatText(double value) {
    if (!std::isfinite(value)) [[unlikely]]
        return QString::number(value);
    const double size = std::fabs(value);
    QString s;
    // Zero of either sign reads "0". Magnitudes from 1e-5 up to below 1e15 use fixed notation with
    // the fewest digits that read back the same value, so 0.5 reads "0.5"; other magnitudes, such
    // as 1e20, are written with an exponent.
    if (value == 0)
        s = QStringLiteral("0");
    else if (size >= 1e-5 && size < 1e15)
        s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    else
        s = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const QString& point = TLocaleTexts::Current().DecimalPoint();
    // The decimal point is swapped for the locale's own in every notation, exponent form included.
    if (point != QStringLiteral("."))
        s.replace(QLatin1Char('.'), point);
    return s;
}

QString FixedText(double value, int decimals) {
    return Fixed(value, decimals, TLocaleTexts::Current());
}
