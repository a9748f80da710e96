// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end values as the exchange formats write them: calendar values as a date with an
// optional time of day (to the second), Years and Months values as a year with an optional month.
#pragma once

#include "time/TimeTypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

struct TCalendarMoment {
    QDate Date;
    QTime Time;           // 00:00:00 when HasTime is false
    bool HasTime = false; // false for midnight
};

// The date and time of a calendar value, rounded to the second. A value whose fraction is the
// 0.0002 that spreadsheet imports add to whole days counts as the day alone. Nothing for "no
// date" (a whole part of 0) and for values outside the years 1 to 9999.
std::optional<TCalendarMoment> CalendarMoment(TTimeValue value);

// The moment as a date-time (in UTC, so that every wall-clock time exists).
QDateTime MomentDateTime(const TCalendarMoment& moment);

// "2024-03-01" or "2024-03-01T14:30:05"; years below 1000 with leading zeros.
QString IsoMomentText(const TCalendarMoment& moment, QChar timeSeparator = QLatin1Char('T'));

struct TYearMonth {
    qint64 Year = 0;
    std::optional<int> Month; // 1 to 12; none for a year alone (and for years before 0)
};

// A Years and Months value as its year and month, as the program shows it ("Mar 1990", "1990",
// "44 BC").
TYearMonth YearMonthOf(TTimeValue value);
