// SPDX-License-Identifier: GPL-3.0-or-later
// What the new-timeline wizard makes of a fresh timeline, without a window: the time-range
// choices with their unit systems, the example events of each choice, the check of the three
// event rows and the Finish steps. The wizard dialog and `vezizivu-cli new --wizard` both fill
// one of these and call Apply, so both create the same timeline.
#pragma once

#include "time/TimeTypes.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class TTimelineDocument;

class TNewTimelineSetup {
public:
    // The five main choices of the time-range page, in their order on the page.
    enum class TRange { Century, Historical, AncientHistory, DayHourMinute, StepDistance };

    struct TSubChoice {
        QString Caption;
        TUnitSystem Units;
    };
    struct TRangeChoice {
        TRange Range;
        QString Caption;
        QString RangeText;     // the time range shown beside the choice
        QString IncrementText; // the minimum time increment shown beside it
        TUnitSystem Units;     // the unit system when the choice has no sub-choices
        // Sub-choices; the first is the one chosen initially.
        std::vector<TSubChoice> Subs;
    };
    static const std::vector<TRangeChoice>& Choices();
    static const TRangeChoice& Choice(TRange range);

    // The unit system of a main choice and the index of its sub-choice (ignored for a choice
    // without sub-choices). No main choice fails with EVzError "Error g897sh45.".
    static TUnitSystem UnitsOf(std::optional<TRange> range, int sub = 0);

    // One row of the events page: the name as typed (not trimmed) and the start and end texts,
    // which are numbers of major units, or for Calendar Dates dates in the short date format.
    struct TRow {
        QString Name;
        QString Start;
        QString End;
        bool operator==(const TRow&) const = default;
    };
    static constexpr int RowCount = 3;
    using TRows = std::array<TRow, RowCount>;

    // "Fill in with example info" for a choice and the unit system it gives. For Calendar Dates
    // the examples have no end: End is nullopt there, and an end already typed stays.
    struct TExampleRow {
        QString Name;
        QString Start;
        std::optional<QString> End;
    };
    static std::array<TExampleRow, RowCount> Example(TRange range, TUnitSystem units);
    // The rows after the example was filled into `rows`.
    static TRows WithExample(TRows rows, TRange range, TUnitSystem units);

    // Checks the rows in order with ValidateEventTime (row 1 required, rows 2 and 3 optional);
    // the first row that fails shows the validator's warning. Returns the index of that row, or
    // nullopt when every row passes.
    static std::optional<int> FirstInvalidRow(const TRows& rows, TUnitSystem units);

    // The ".jpg" pictures of the Backgrounds folder (files only), in name order, and the one
    // chosen at first: the second, or none (-1) when there are fewer than two.
    static QStringList StandardPictures(const QString& backgroundsFolder);
    static int InitialPicture(const QStringList& pictures) { return pictures.size() >= 2 ? 1 : -1; }

    enum class TAxisColour { Black, White };

    TUnitSystem Units = usCalendarDates;
    TRows Rows;
    // The picture file to load as background; empty leaves the background unchanged.
    QString BackgroundFile;
    TAxisColour AxisColour = TAxisColour::Black;

    // Finish, on the open timeline of `doc`, as one step of its undo history: the unit system
    // with the axis style that goes with it (no search); for Calendar Dates a horizontal axis at
    // the top with the calendar bands; the rows that have a name and a start as events; the
    // background; the axis colour as the colour of the axis font and of the event labels. A
    // background that cannot be read is reported and left unchanged; the rest still applies.
    void Apply(TTimelineDocument& doc) const;

    static QString NoChoiceError() { return QCoreApplication::translate("TNewTimelineSetup", "Error g897sh45."); }
};
