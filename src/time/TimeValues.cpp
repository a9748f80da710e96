// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeValues.h"

#include "time/DateNumbers.h"
#include "time/ReadableText.h"
#include "time/TLocaleTexts.h"
#include "time/UnitTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The "C" form is tried first, so a point as decimal separator reads in any locale; only when that
// fails is the user's locale tried, there with group separators refused. Both readings trim the
// text, and a result that is not finite counts as unreadable.
double ReadDecimal(const QString& text, double fallback) {
    bool ok = false;
    double n = QLocale::c().toDouble(QStringView(text).trimmed(), &ok);
    if (!ok) {
        QLocale locale = TLocaleTexts::Current().Locale();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        n = locale.toDouble(QStringView(text).trimmed(), &ok);
    }
    return ok && std::isfinite(n) ? n : fallback;
}

// Outside Calendar Dates the minor becomes a fraction: in Years and Months "1990" and "4" give
// 1990 + (4 - 1) / 12 = 1990.25, and "-5" with "3" give -5 - 2/12. An empty minor gives 1990.0002,
// the major-only marker.
TTimeValue ParseTimeValue(const QString& majorText, const QString& minorText, TUnitSystem unit) {
    if (unit == usCalendarDates) {
        const QDate date = ReadShortDate(majorText);
        return date.isValid() ? DateToValue(date) : 2.0;
    }
    const double major = ReadDecimal(majorText);
    double fraction = MajorOnlyMarker;
    if (!minorText.isEmpty())
        fraction = (ReadDecimal(minorText) - MinorBase(unit)) / double(MinorPerMajor(unit));
    return major < 0 ? major - fraction : major + fraction;
}

TSplitNumbers SplitTimeNumbers(TTimeValue value, TUnitSystem unit) {
    TSplitNumbers split;
    split.Major = std::trunc(value);
    // No minor for a marked, negative, NaN or infinite value; otherwise 1990.25 in Years and
    // Months gives major 1990 and minor MinorIndex 3 + base 1 = 4, the inverse of ParseTimeValue.
    if (!IsMajorOnly(value) && !(value < 0) && std::isfinite(value))
        split.Minor = MinorIndex(value, unit) + MinorBase(unit);
    return split;
}

TTimeTexts SplitTimeValue(TTimeValue value, TUnitSystem unit) {
    if (unit == usCalendarDates)
        return {ShortDateText(value), {}};
    const TSplitNumbers split = SplitTimeNumbers(value, unit);
    return {IntText(value), split.Minor ? QString::number(*split.Minor) : QString()};
}

// The fraction is rounded to four decimals first because 1990.0002 - 1990 need not be exactly
// 0.0002 in binary; a negative value has a negative fraction and so never matches.
bool IsMajorOnly(TTimeValue value) {
    const double fraction = value - std::trunc(value);
    const double rounded = RoundHalfEven(fraction * 10000.0) / 10000.0;
    return std::fabs(rounded - MajorOnlyMarker) < 1e-16;
}

void AddMajorOnlyMarker(TTimeValue& value) {
    if (value - std::trunc(value) != 0.0)
        return;
    value = value < 0 ? value - MajorOnlyMarker : value + MajorOnlyMarker;
}

// Ties go to even: in Steps 1.25 gives 0.25 x 10 = 2.5, so index 2.
int MinorIndex(TTimeValue value, TUnitSystem unit) {
    if (unit == usCalendarDates || !std::isfinite(value))
        return 0;
    const double fraction = value - std::trunc(value);
    return int(RoundHalfEven(fraction * MinorPerMajor(unit)));
}

TTimeValue NudgeForDisplay(TTimeValue value) {
    if (std::fabs(value) < MajorOnlyMarker)
        return value;
    return value > 0 ? value + 0.000001 : value - 0.000001;
}

bool IsNullDate(TTimeValue value) {
    return std::fabs(std::trunc(value)) <= 1e-8;
}

bool IsEmptyEntryText(const QString& text, TUnitSystem unit) {
    if (text.isEmpty())
        return true;
    return unit == usCalendarDates && text == TLocaleTexts::Current().ZeroDateText();
}

// A lone end date (start 0) moves to the start; an empty end never causes a swap, so a start with
// end 0 stays as it is.
bool DatesNeedSwap(const TTimeRange& dates) {
    return std::fabs(dates.End) > 1e-8 && (dates.End < dates.Start || std::fabs(dates.Start) < 1e-8);
}

TTimeRange StoredDateOrder(const TTimeRange& dates) {
    return DatesNeedSwap(dates) ? TTimeRange{dates.End, dates.Start} : dates;
}

namespace {
std::pair<double, double> UnitRange(TUnitSystem unit) {
    if (unit == usCalendarDates)
        return {MinDateValue, MaxDateValue + 1};
    return {-LargestPlainValue, LargestPlainValue};
}
} // namespace

bool IsValueInUnitRange(double value, TUnitSystem unit) {
    const auto [low, high] = UnitRange(unit);
    return std::isfinite(value) && value >= low && value <= high;
}

double ClampToUnitRange(double value, TUnitSystem unit) {
    // NaN is handled first because std::clamp compares with < and would hand NaN back; infinities
    // clamp to the bounds.
    if (std::isnan(value))
        return 0;
    const auto [low, high] = UnitRange(unit);
    return std::clamp(value, low, high);
}
