// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExportTimes.h"

#include "time/DateNumbers.h"
#include "time/TimeValues.h"

#include <algorithm>
#include <cmath>

// Nothing comes back for non-finite values or for values IsNullDate flags, before any conversion
// is tried.
std::optional<TCalendarMoment> CalendarMoment(TTimeValue value) {
    if (!std::isfinite(value) || IsNullDate(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // A fraction within 1e-9 of MajorOnlyMarker, above or below the whole part, is dropped, so the
    // value becomes the bare day and HasTime comes out false.
    if (std::fabs(std::fabs(value - whole) - MajorOnlyMarker) < 1e-9)
        value = whole;
    QDateTime moment = ValueToDateTime(value);
    if (!moment.isValid())
        return std::nullopt;
    const int ms = moment.time().msec();
    // Rounds to the nearest second, halves up: 499 ms is taken away, while 500 ms rounds up to the
    // next second. So 23:59:59.600 carries into the next day at midnight.
    moment = moment.addMSecs(ms >= 500 ? 1000 - ms : -ms);
    // This is checked after rounding, because the carry can move the date past the last day of
    // 9999.
    if (!moment.isValid() || moment.date().year() < 1 || moment.date().year() > 9999)
        return std::nullopt;
    const QTime time = moment.time();
    return TCalendarMoment{moment.date(), time, time != QTime(0, 0)};
}

QDateTime MomentDateTime(const TCalendarMoment& moment) {
    return QDateTime(moment.Date, moment.Time, Qt::UTC);
}

QString IsoMomentText(const TCalendarMoment& moment, QChar timeSeparator) {
    QString text = QString::asprintf("%04d-%02d-%02d", moment.Date.year(), moment.Date.month(),
                                     moment.Date.day());
    if (moment.HasTime)
        text += timeSeparator + QString::asprintf("%02d:%02d:%02d", moment.Time.hour(),
                                                  moment.Time.minute(), moment.Time.second());
    return text;
}

TYearMonth YearMonthOf(TTimeValue value) {
    const double v = NudgeForDisplay(value);
    const double year = std::trunc(v);
    TYearMonth out{qint64(year), {}};
    if (!std::isfinite(v) || IsMajorOnly(v) || year < 0)
        return out;
    // Only a value between -1 and 0 reaches this point with a negative fraction, because its
    // truncated year is -0 and not below 0. For -0.25 the fraction becomes 0.75.
    double fraction = v - year;
    if (fraction < 0)
        fraction = 1 - std::fabs(fraction);
    // For 1990.2, 12 × 0.2 = 2.4, which truncates to 2, plus 1 gives month 3. The clamp keeps the
    // result between 1 and 12.
    out.Month = std::clamp(int(std::trunc(12 * fraction)) + 1, 1, 12);
    return out;
}
