// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TTimeValidator.h"

#include "time/DateNumbers.h"

#include <QCoreApplication>

namespace {

// The same wording is used by both validator modes for an end that is not after the start.
QString EndAfterStartMessage() {
    return QCoreApplication::translate(
        "TTimeValidator",
        "Please make sure the end value is greater than the start. Just enter a Start value if you "
        "want a single-point event.");
}

// A box text as a 32-bit whole number; `empty` for an empty text.
int BoxNumber(const QString& text, int empty) {
    // An unreadable text gives 0. An empty text gives the caller's default, so an empty major
    // counts as 0 and an empty minor as 1.
    if (text.isEmpty())
        return empty;
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

// Only 32-bit base-10 integers pass, so "1.5" and an 11-digit number both count as not a number.
bool IsWholeNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

} // namespace

// Only the box texts are trimmed. Picker texts are copied as given, so a whitespace-only picker
// text counts as non-empty.
void TTimeValidator::Assign(const TEntryTexts& texts, const TTimeRange& dates,
                            const QString& startDateText, const QString& endDateText,
                            bool required, const QString& name) {
    StartMajor = texts.StartMajor.trimmed();
    EndMajor = texts.EndMajor.trimmed();
    StartMinor = texts.StartMinor.trimmed();
    EndMinor = texts.EndMinor.trimmed();
    StartDate = dates.Start;
    EndDate = dates.End;
    StartDateText = startDateText;
    EndDateText = endDateText;
    Required = required;
    Name = name;
}

// The message is cleared first so that a repeated call keeps no old text. A mode other than the
// two known ones gives a fixed message and false.
bool TTimeValidator::Validate() {
    m_message.clear();
    if (m_mode == vmCalendarDates)
        m_message = ValidateDates();
    else if (m_mode == vmMultiUnit)
        m_message = ValidateUnits();
    else
        m_message = QStringLiteral("Strange multiunitstate. Quote error code 8079y078.");
    return m_message.isEmpty();
}

QString TTimeValidator::ValidateDates() const {
    // A blank row passes only when not required and the name is blank too; a name alone makes the
    // row checked.
    if (!Required && StartDateText.isEmpty() && EndDateText.isEmpty() && Name.isEmpty())
        return {};
    if (Name.isEmpty())
        return QCoreApplication::translate("TTimeValidator", "Please enter a name for the event.");
    if (StartDateText.isEmpty())
        return QCoreApplication::translate("TTimeValidator", "Please enter a start value.");
    // 1 January 1900 is 2.0; every number below it (negative ones included) lies before 1900.
    if (!(StartDate >= 2.0))
        return QCoreApplication::translate("TTimeValidator",
                                           "Please make sure dates are 1900 or later.");
    // The end must come at least one millisecond after the start in linear days, so equal dates
    // give the end-after-start message.
    constexpr double oneMillisecond = 1.0 / 86400000.0;
    if (!StartDateText.isEmpty() && !EndDateText.isEmpty() &&
        !(DateValueToLinearDays(EndDate) - DateValueToLinearDays(StartDate) >= oneMillisecond))
        return EndAfterStartMessage();
    return {};
}

QString TTimeValidator::ValidateUnits() const {
    if (!Required && StartMajor.isEmpty() && EndMajor.isEmpty() && StartMinor.isEmpty() &&
        EndMinor.isEmpty() && Name.isEmpty())
        return {};
    if (Name.isEmpty())
        return QCoreApplication::translate("TTimeValidator", "Please enter a name for the event.");
    if (StartMajor.isEmpty())
        return QCoreApplication::translate("TTimeValidator", "Please enter a start value.");
    // The number check runs before any sign check, so "abc" in any box reports numbers first.
    for (const QString* text : {&StartMajor, &EndMajor, &StartMinor, &EndMinor})
        if (!text->isEmpty() && !IsWholeNumber(*text))
            return QCoreApplication::translate("TTimeValidator", "Please only enter numbers.");

    const int startMajor = BoxNumber(StartMajor, 0);
    const int endMajor = BoxNumber(EndMajor, 0);
    // A negative (BC) major may not carry a minor, e.g. major "-44" with minor "3".
    if ((startMajor < 0 && !StartMinor.isEmpty()) || (endMajor < 0 && !EndMinor.isEmpty()))
        return QCoreApplication::translate(
            "TTimeValidator", "Please do not use months with BC dates, they are not applicable.");
    // An empty minor defaults to 1, the first minor unit, for the order check below.
    const int startMinor = BoxNumber(StartMinor, 1);
    const int endMinor = BoxNumber(EndMinor, 1);
    if (startMinor < 0 || endMinor < 0)
        return QCoreApplication::translate(
            "TTimeValidator",
            "Please do not use negative months. Months are not used with BC dates.");
    if ((EndMajor.isEmpty() && !EndMinor.isEmpty()) ||
        (StartMajor.isEmpty() && !StartMinor.isEmpty()))
        return QCoreApplication::translate(
            "TTimeValidator",
            "Please include major units if you are going to specify minor units.");
    // With both majors present, the minors must be both given or both blank.
    if (!StartMajor.isEmpty() && !EndMajor.isEmpty() && StartMinor.isEmpty() != EndMinor.isEmpty())
        return QCoreApplication::translate(
            "TTimeValidator", "Please include both minor units if you are going to use them.");
    // The order is checked only when an end is given. With equal majors and no minors the range is
    // rejected, because a single point is entered as a start alone. With minors, the end minor
    // must be greater: 1990/3 to 1990/3 fails, 1990/3 to 1990/4 passes.
    if (!EndMajor.isEmpty()) {
        bool endBeforeStart = false;
        if (endMajor < startMajor)
            endBeforeStart = true;
        else if (endMajor == startMajor)
            endBeforeStart = StartMinor.isEmpty() || startMinor >= endMinor;
        if (endBeforeStart)
            return EndAfterStartMessage();
    }
    return {};
}
