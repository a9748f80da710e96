// SPDX-License-Identifier: GPL-3.0-or-later
// A range shift of 100,000 events: one statement over the event table.
#include "BenchTables.h"
#include "editing/EventShifter.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {
constexpr int kEvents = 100000;

// Event i starts at 1000 + i × 0.01, so starts run from 1000.01 up to 2000.00. Odd-numbered events
// end one day after their start, and even-numbered ones are points with no End.
void BM_RangeShift(benchmark::State& state) {
    const TBenchTables tables;
    TdtmMain dm;
    dm.OpenDatabase(tables.Folder());
    {
        TTransaction t(dm.ffDB);
        TSqlStatement insert = dm.ffDB.Prepare(
            QStringLiteral("INSERT INTO Event (ID, Name, Start, \"End\") VALUES (?1, ?2, ?3, ?4)"));
        for (int i = 1; i <= kEvents; ++i) {
            insert.Reset();
            insert.Bind(1, i);
            insert.Bind(2, QStringLiteral("Event %1").arg(i));
            insert.Bind(3, 1000.0 + i * 0.01);
            insert.Bind(4, i % 2 ? QVariant(1001.0 + i * 0.01) : QVariant());
            insert.Step();
        }
        t.Commit();
    }
    // Asks for a shift of 6 minor units under usYearsAndMonths, starting forwards.
    TShiftRequest request{6, TShiftUnit::Minor, TShiftDirection::Forwards};
    for (auto _ : state) {
        // Forwards and back again, so every run moves all events.
        const int moved = ShiftEventRange(dm, usYearsAndMonths, request, {0, ShiftBoundFromText(QString())});
        // DoNotOptimize keeps the moved count alive.
        benchmark::DoNotOptimize(moved);
        request.Direction = request.Direction == TShiftDirection::Forwards ? TShiftDirection::Backwards
                                                                           : TShiftDirection::Forwards;
    }
    dm.CloseDatabase();
}
BENCHMARK(BM_RangeShift)->Unit(benchmark::kMillisecond);
} // namespace
