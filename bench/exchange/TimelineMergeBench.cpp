// SPDX-License-Identifier: GPL-3.0-or-later
// Merging timelines of 100,000 events, giving 100,000 events global IDs, and a smart import
// of 100,000 events that all update by global ID.
#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "storage/Container.h"
#include "storage/IniFile.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {
// Shared by all three benchmarks; the smart import reports an error unless exactly this many rows
// were updated.
constexpr int kEvents = 100000;
// Written as SourceID into the copy's Vezizivu.ini and also passed to SmartImport, so the copy and
// the call name the same timeline.
const QString kTimelineID = QStringLiteral("2020-01-01_00-00_00-000");

// Deletes whatever the folder already holds, so each run starts empty, and returns the path with a
// trailing slash because callers append file names to it directly.
QString NewFolder(const QString& name) {
    const QString folder = QDir::tempPath() + QStringLiteral("/bench-merge-") + name + QLatin1Char('/');
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// Tables of `kEvents` events in ten groups, every fifth event the child of the one before.
void MakeTables(const QString& folder) {
    // Both table files are created empty before the database is opened on the folder.
    TDatabase::CreateTableFile(folder + QStringLiteral("Event.ff2"), EventTableDef());
    TDatabase::CreateTableFile(folder + QStringLiteral("Category.ff2"), CategoryTableDef());
    TDatabase db;
    db.Open(folder);
    // All category and event inserts run in this one transaction, committed at the end.
    TTransaction t(db);
    for (int g = 1; g <= 10; ++g)
        db.Execute(QStringLiteral("INSERT INTO Category (ID, Name) VALUES (?1, ?2)"), {g, QStringLiteral("Group %1").arg(g)});
    // Prepared once and reset before each row, so only the bound values change per event.
    TSqlStatement insert = db.Prepare(QStringLiteral(
        "INSERT INTO Event (ID, Name, Description, Start, \"End\", CategoryID, ParentID, Formatting) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '')"));
    for (int i = 1; i <= kEvents; ++i) {
        insert.Reset();
        insert.Bind(1, i);
        insert.Bind(2, QStringLiteral("Event number %1").arg(i));
        insert.Bind(3, QStringLiteral("A description of the event"));
        // Start rises by 0.01 per event, so event 250 starts at 1002.5; odd events get an End one
        // unit later and even events a NULL End.
        insert.Bind(4, 1000.0 + i * 0.01);
        insert.Bind(5, i % 2 ? QVariant(1001.0 + i * 0.01) : QVariant());
        // i % 10 + 1 gives 1 to 10, matching the ten groups above: event 10 goes to group 1 and
        // event 7 to group 8.
        insert.Bind(6, i % 10 + 1);
        // Events 5, 10, 15 and so on get parents 4, 9, 14, so every parent ID refers to an event
        // already inserted.
        insert.Bind(7, i % 5 == 0 ? QVariant(i - 1) : QVariant());
        insert.Step();
    }
    t.Commit();
}

// The archive is written into the same folder as the tables, and ScrambleFile is applied to it
// after Close.
QString Pack(const QString& folder, const QString& name) {
    const QString path = folder + name;
    TZipWriter zip(path);
    zip.AddFile(folder, QStringLiteral("Event.ff2"));
    zip.AddFile(folder, QStringLiteral("Category.ff2"));
    // Only the smart-import copy writes this ini, so the merge source is packed without it.
    if (QFileInfo::exists(folder + QStringLiteral("Vezizivu.ini")))
        zip.AddFile(folder, QStringLiteral("Vezizivu.ini"));
    zip.Close();
    ScrambleFile(path);
    return path;
}

// The other timeline is built and packed once; each iteration makes a fresh live timeline, so
// every merge starts from the same tables. Only MergeTimeline is timed, with building and closing
// paused.
void BM_MergeTimeline(benchmark::State& state) {
    const QString otherFolder = NewFolder(QStringLiteral("other"));
    MakeTables(otherFolder);
    const QString other = Pack(otherFolder, QStringLiteral("Other.tml"));
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = NewFolder(QStringLiteral("live"));
        MakeTables(folder);
        TdtmMain dm;
        dm.OpenDatabase(folder);
        state.ResumeTiming();
        const TMergeResult result = MergeTimeline(dm, other);
        benchmark::DoNotOptimize(result.Events);
        state.PauseTiming();
        dm.CloseDatabase();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeTimeline)->Unit(benchmark::kMillisecond)->Iterations(1);

// One database is reused; GlobalID is cleared before each iteration outside the timing, so every
// iteration assigns IDs to all events.
void BM_AssignGlobalIDs(benchmark::State& state) {
    const QString folder = NewFolder(QStringLiteral("ids"));
    MakeTables(folder);
    TDatabase db;
    db.Open(folder);
    for (auto _ : state) {
        state.PauseTiming();
        db.Execute(QStringLiteral("UPDATE Event SET GlobalID = NULL"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(AssignMissingGlobalIDs(db));
    }
}
BENCHMARK(BM_AssignGlobalIDs)->Unit(benchmark::kMillisecond)->Iterations(1);

// The live tables get global IDs first and are then copied file by file, so each event in the copy
// carries the same global ID as its live counterpart.
void BM_SmartImportUpdates(benchmark::State& state) {
    const QString folder = NewFolder(QStringLiteral("smart"));
    MakeTables(folder);
    {
        TDatabase db;
        db.Open(folder);
        // The database goes out of scope before its files are copied.
        AssignMissingGlobalIDs(db);
    }
    // The exported copy: the same events, global IDs and all, pointing at the live timeline.
    const QString copyFolder = NewFolder(QStringLiteral("smart-copy"));
    // Only the two table files are copied; the copy's ini is written fresh below with the
    // SourceID.
    for (const char* name : {"Event.ff2", "Category.ff2"})
        QFile::copy(folder + QLatin1String(name), copyFolder + QLatin1String(name));
    {
        TIniFile ini(copyFolder + QStringLiteral("Vezizivu.ini"));
        ini.WriteString(QStringLiteral("General"), QStringLiteral("SourceID"), kTimelineID);
        ini.UpdateFile();
    }
    const QString copy = Pack(copyFolder, QStringLiteral("Copy.tml"));
    TdtmMain dm;
    dm.OpenDatabase(folder);
    for (auto _ : state) {
        const TSmartResult result = SmartImport(dm, kTimelineID, copy);
        if (result.Updated != kEvents)
            state.SkipWithError("not every event updated");
    }
    dm.CloseDatabase();
}
BENCHMARK(BM_SmartImportUpdates)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
