// SPDX-License-Identifier: GPL-3.0-or-later
// Open, save, walk and locate on a timeline of 100,000 events (names of about 20 characters,
// descriptions of about 200, no pictures).
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>

namespace {
constexpr int kEvents = 100000;

struct TBenchTimeline {
    // Builds the timeline once in a wiped folder, inserts all events in one transaction, writes
    // Big.tml and closes the document, so the benchmarks always start from the file.
    TBenchTimeline() {
        folder = QDir::tempPath() + QStringLiteral("/bench-timeline");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        path = folder + QStringLiteral("/Big.tml");
        TTimelineDocument doc;
        doc.NewTimeline();
        TdtmMain& dm = doc.Data();
        const QString description = QString(200, QLatin1Char('d'));
        {
            TTransaction t(dm.ffDB);
            TSqlStatement insert = dm.ffDB.Prepare(QStringLiteral(
                "INSERT INTO Event (ID, Name, Description, Start, \"End\", Formatting) VALUES (?1, ?2, ?3, ?4, ?5, '')"));
            // Seeded with 42, so the file's contents repeat from run to run.
            QRandomGenerator rng(42);
            for (int i = 1; i <= kEvents; ++i) {
                insert.Reset();
                // Starts are whole numbers from 30000 to 49999; two events in three get an End up
                // to 399 later.
                const double start = 30000.0 + rng.bounded(20000);
                insert.Bind(1, i);
                // Zero-padded to six digits, so event 42 is "Event number 000042 abc" and every
                // name has the same length.
                insert.Bind(2, QStringLiteral("Event number %1 abc").arg(i, 6, 10, QLatin1Char('0')));
                insert.Bind(3, description);
                insert.Bind(4, start);
                insert.Bind(5, i % 3 ? QVariant(start + rng.bounded(400)) : QVariant());
                insert.Step();
            }
            t.Commit();
        }
        doc.WriteTimelineFile(path);
        doc.CloseTimeline();
    }
    QString folder;
    QString path;
};

TBenchTimeline& Timeline() {
    static TBenchTimeline timeline;
    return timeline;
}

// The scripted dialogs are installed on first call and kept for the rest of the program; each
// benchmark calls this before loading.
TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    return dialogs;
}

// Only LoadTimeline is timed; closing is paused.
void BM_LoadTimeline(benchmark::State& state) {
    const QString path = Timeline().path;
    Answers();
    for (auto _ : state) {
        TTimelineDocument doc;
        if (!doc.LoadTimeline(path))
            state.SkipWithError("load failed");
        state.PauseTiming();
        doc.CloseTimeline();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTimeline)->Unit(benchmark::kMillisecond)->Iterations(5);

// Saves over the same file it loaded from.
void BM_WriteTimelineFile(benchmark::State& state) {
    const QString path = Timeline().path;
    Answers();
    TTimelineDocument doc;
    doc.LoadTimeline(path);
    for (auto _ : state)
        if (!doc.WriteTimelineFile(path))
            state.SkipWithError("save failed");
    doc.CloseTimeline();
}
BENCHMARK(BM_WriteTimelineFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WalkEventTable(benchmark::State& state) {
    Answers();
    TTimelineDocument doc;
    doc.LoadTimeline(Timeline().path);
    TTable& events = doc.Data().tblEvent;
    // Field indexes are looked up once, outside the timed loop.
    const int id = events.FieldIndex(QStringLiteral("ID"));
    const int start = events.FieldIndex(QStringLiteral("Start"));
    for (auto _ : state) {
        qint64 sum = 0;
        int rows = 0;
        for (events.First(); !events.Eof(); events.Next()) {
            // Both fields of every row go into the sum, so each row's values are actually read.
            sum += events.Value(id).toInt() + qint64(events.Value(start).toDouble());
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
        // A walk that misses or repeats rows reports an error.
        if (rows != kEvents)
            state.SkipWithError("wrong row count");
    }
    doc.CloseTimeline();
}
BENCHMARK(BM_WalkEventTable)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LocateById(benchmark::State& state) {
    Answers();
    TTimelineDocument doc;
    doc.LoadTimeline(Timeline().path);
    TTable& events = doc.Data().tblEvent;
    QRandomGenerator rng(7);
    for (auto _ : state) {
        // bounded(kEvents) gives 0 to 99999, so IDs span 1 to 100000, all present in the table.
        const int id = 1 + int(rng.bounded(kEvents));
        if (!events.Locate(QStringLiteral("ID"), id))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(events.AsString(QStringLiteral("Name")));
    }
    doc.CloseTimeline();
}
BENCHMARK(BM_LocateById)->Unit(benchmark::kMicrosecond);
} // namespace
