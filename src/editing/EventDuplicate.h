// SPDX-License-Identifier: GPL-3.0-or-later
// "Duplicate...": copies of one event, each moved k × N units from the original (k = 1 … copies),
// added together as one undo step. The window's dialog and `vezizivu-cli duplicate` both use it.
#pragma once

#include "editing/EventShifter.h"
#include "time/TimeTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TdtmMain;

// The step between copies: days, weeks, months or years in Calendar Dates, minor or major units
// in the other unit systems.
enum class TRepeatUnit { Day, Week, Month, Year, Minor, Major };

inline constexpr int kMaxDuplicateCopies = 1000;
inline constexpr int kMaxDuplicateEvery = 999;

struct TDuplicateRequest {
    int Copies = 1;
    int Every = 1;
    TRepeatUnit Unit = TRepeatUnit::Day;
    TShiftDirection Direction = TShiftDirection::Forwards;
};

struct TDuplicateOutcome {
    int Requested = 0;
    // The new events in the order of the series (the first copy first).
    std::vector<int> IDs;
    // The series stopped before `Requested` because the next copy fell outside the unit
    // system's range.
    bool Stopped() const { return int(IDs.size()) < Requested; }
};

// The units the dialog offers for `units`, in order: day, week, month, year for Calendar Dates,
// minor then major otherwise.
std::vector<TRepeatUnit> RepeatUnitsFor(TUnitSystem units);
// The unit's name in the dialog ("days", "months", "kilometres", "sub-steps").
QString RepeatUnitName(TRepeatUnit unit, TUnitSystem units);
// The unit as the command line names it ("day", "week", "month", "year", "minor", "major").
std::optional<TRepeatUnit> RepeatUnitFromText(const QString& text);

// Throws EVzError when the request does not fit the timeline: copies or step out of their
// ranges, or a unit the unit system does not offer.
void CheckDuplicateRequest(TUnitSystem units, const TDuplicateRequest& request);

// Whether a time lies where the event editor takes it: a date of the years 1900 to 9999 in
// Calendar Dates, at most LargestPlainValue in magnitude otherwise.
bool IsInTypedRange(TTimeValue value, TUnitSystem units);

// `value` moved by `steps` units (negative: backwards); nothing when the result lies outside
// what the unit system holds (Calendar Dates: 1 January 1900 to 31 December 9999, as typed dates
// must be; otherwise ±LargestPlainValue). Calendar months and years keep the day of the month
// and take the month's last day where it has no such day (31 January + 1 month = the end of
// February); the time of day stays. In the other unit systems the value moves as its major and
// minor read: a major-only value stays major-only, and a negative one (whose fraction counts
// away from zero) moves the same way a positive one does.
std::optional<TTimeValue> RepeatTime(TTimeValue value, TUnitSystem units, TRepeatUnit unit, qint64 steps);

// Adds the copies of event `id` in one undo step ("Duplicate Event"): every field of the original
// but its ID (new IDs follow the largest), global ID, imported unique ID and place across the
// axis (the display places the copies); start and end moved by k × Every units. A copy whose
// start or end would leave the unit system's range ends the series; the copies before it stay.
// Throws EVzError for a bad request, a protected timeline, a missing event or one without a
// start; nothing is added then.
TDuplicateOutcome DuplicateEvent(TdtmMain& dm, TUnitSystem units, int id, const TDuplicateRequest& request);

// What the window and the tool say when the series stopped early: how many were made and why.
QString DuplicateStoppedText(const TDuplicateOutcome& outcome, TUnitSystem units);
