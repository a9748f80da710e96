// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/EventTimes.h"

#include "storage/DataSet.h"
#include "storage/TableFields.h"

std::optional<TTimeValue> OptionalTime(TDataSet& record, const QString& field) {
    const QVariant v = record.Value(field);
    if (!v.isValid())
        return std::nullopt;
    return v.toDouble();
}

// The record must already be in insert or edit state. A missing time becomes a null QVariant.
void WriteStartEnd(TDataSet& record, const TStartEnd& values) {
    record.SetValue(EventField::Start, values.Start ? QVariant(*values.Start) : QVariant());
    record.SetValue(EventField::End, values.End ? QVariant(*values.End) : QVariant());
}

void StoreStartEnd(const QString& startMajor, const QString& startMinor, const QString& endMajor,
                   const QString& endMinor, TUnitSystem unit, TDataSet& record) {
    // The conversion runs, and may throw, before either field is written, so a failure leaves the
    // record untouched.
    WriteStartEnd(record, StoreStartEnd(startMajor, startMinor, endMajor, endMinor, unit));
}

TEntryTexts ReadEntryTexts(TDataSet& record, TUnitSystem unit) {
    // The fields are not read at all on a closed or empty set.
    if (!record.Active() || record.IsEmpty())
        return {};
    return ReadEntryTexts(OptionalTime(record, EventField::Start),
                          OptionalTime(record, EventField::End), unit);
}

void CheckNumberLength(TDataSet& table, double value) {
    // The cancel is passed as a callback so the pending row is dropped when the number is refused.
    CheckNumberLength(value, [&table] { table.Cancel(); });
}
