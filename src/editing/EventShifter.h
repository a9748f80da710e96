// SPDX-License-Identifier: GPL-3.0-or-later
// Moving events forwards or backwards in time ("Shift Events...") and bringing back events blown
// away from the display ("Restore Events..."), without any window.
#pragma once

#include "time/TimeTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

class TdtmMain;
class TTimeLine;
class TtlEvent;

enum class TShiftUnit { Minor, Major };
enum class TShiftDirection { Forwards, Backwards };

struct TShiftRequest {
    int Amount = 10;
    TShiftUnit Unit = TShiftUnit::Minor; // Calendar Dates: always days
    TShiftDirection Direction = TShiftDirection::Forwards;
};

// Start values as stored; an event is inside when its start lies in the range, whose bounds are
// widened by 0.0002 below and 0.0004 above.
struct TShiftRange {
    double From = 0;
    double To = 99999;
};

// One ticked event of the list: its ID, its stored start and its label text.
struct TShiftTarget {
    int ID = 0;
    double Start = 0;
    QString Label;
};

struct TShiftOutcome {
    int Moved = 0;
    // Warnings to show in order: the first five refused events, then one summary.
    QStringList Warnings;
};

// The unit list of the dialog: "day(s)" for Calendar Dates, else minor then major unit
// ("month(s)", "year(s)"; Steps: "(s)", "step(s)").
QStringList ShiftUnitNames(TUnitSystem units);
// The amount typed by the user; throws EVzError "'%s' is not a valid integer value".
int ShiftAmountFromText(const QString& text);
// A range box's text as a start value; 99999 when it holds no number.
double ShiftBoundFromText(const QString& text);
// A range text as the dialog's boxes (numbers) or date pickers (Calendar Dates: a short date or
// "yyyy-mm-dd") take it; an empty text gives 99999. Throws EVzError for a date that does not read.
double ShiftBoundFromText(TUnitSystem units, const QString& text);
// The shift in stored units: the amount, divided by the minor units per major unit for the minor
// unit (not in Calendar Dates, whose stored unit is the day), negated backwards.
double ShiftInStoredUnits(TUnitSystem units, const TShiftRequest& request);

// False in Calendar Dates when `shift` would take `start` to the zero date or before.
bool ShiftAllowed(TUnitSystem units, double shift, double start);

// The statements, with four decimals and a decimal point whatever the locale.
QString ShiftRangeSql(double shift, const TShiftRange& range);
QString ShiftEventSql(double shift, int id);

// Shifts every event whose start is in `range` in one statement ("Shift Events"); returns the
// number moved. Calendar Dates refuses a backward shift taking `From` to 0 or below: throws
// EVzError with OutOfRangeText(), nothing changed.
int ShiftEventRange(TdtmMain& dm, TUnitSystem units, const TShiftRequest& request, const TShiftRange& range);
// Shifts each target in turn; Calendar Dates refuses (with a warning) a target that would land
// at 0 or before, and moves the others. A statement that does not change exactly one event adds
// MinorErrorText().
TShiftOutcome ShiftEventList(TdtmMain& dm, TUnitSystem units, const TShiftRequest& request,
                             const std::vector<TShiftTarget>& targets);

QString OutOfRangeText();
QString EventOutOfRangeText(const QString& label);
QString MoreOutOfRangeText();
QString MinorShiftErrorText();
QString MovedText(int count);

// An event's label text on one line (line breaks become blanks).
QString ShiftListText(const TtlEvent& event);
// The displayed events blown away from the display, in display order.
std::vector<TtlEvent*> BlownAwayEvents(const TTimeLine& timeline);
// "Restore Events": shows the events of `ids` again ("BlownAway" "0"), saves their formatting and
// lays the display out again. IDs no longer displayed are skipped.
void RestoreEvents(TdtmMain& dm, TTimeLine& timeline, const std::vector<int>& ids);
