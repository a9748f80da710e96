// SPDX-License-Identifier: GPL-3.0-or-later
// The exports for other programs of a timeline of 10,000 calendar events (a third of them with
// times of day, a fifth children of another event), in 20 groups, with descriptions, tags and
// two links each: each figure reads the tables and writes the file (CSV, .timeline, TimelineJS,
// iCalendar).
#include "BenchTables.h"
#include "exchange/ExportFormats.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QRandomGenerator>

namespace {
struct TExportTables {
    TExportTables() {
        dm.OpenDatabase(tables.Folder());
        TTransaction t(dm.ffDB);
        // The colour text is "$00" followed by six hex digits of g × 12345. For g = 1, 12345 is
        // 0x3039, which gives "$00003039".
        for (int g = 1; g <= 20; ++g)
            dm.ffDB.Execute(
                QStringLiteral("INSERT INTO Category (ID, Name, Colour) VALUES (?1, ?2, ?3)"),
                {g, QStringLiteral("Group %1").arg(g),
                 QStringLiteral("$00%1").arg(g * 12345, 6, 16, QLatin1Char('0'))});
        TSqlStatement insert =
            dm.ffDB.Prepare(QStringLiteral("INSERT INTO Event (ID, Name, Start, \"End\", "
                                           "Description, CategoryID, ParentID, str1, Links) "
                                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
        QRandomGenerator rng(7);
        for (int i = 1; i <= kEvents; ++i) {
            insert.Reset();
            // Starts are whole days from 10000 to 49999.
            double start = 10000.0 + rng.bounded(40000);
            // Every third event gets a time of day as a fraction of 86,400 seconds. For example,
            // 43200 adds 0.5, which is noon.
            if (i % 3 == 0)
                start += rng.bounded(86400) / 86400.0;
            insert.Bind(1, i);
            insert.Bind(2, QStringLiteral("Event number %1, \"quoted\" & <marked>").arg(i));
            insert.Bind(3, start);
            // Every fourth event has no End.
            insert.Bind(4, i % 4 ? QVariant(start + rng.bounded(400)) : QVariant());
            insert.Bind(
                5,
                QStringLiteral("What happened at event %1;\r\nin two lines, with a comma.").arg(i));
            insert.Bind(6, 1 + i % 20);
            // Every fifth event is a child of the event inserted just before it: i = 5 gets
            // ParentID 4.
            insert.Bind(7, i % 5 == 0 ? QVariant(i - 1) : QVariant());
            // The tag text gives each event one of 50 tags plus "common". For example, i = 57 gets
            // "tag7, common, ".
            insert.Bind(8, QStringLiteral("tag%1, common, ").arg(i % 50));
            insert.Bind(
                9, QStringLiteral("Home::https://example.org/%1\n\rMore::https://example.net/\n\r")
                       .arg(i));
            insert.Step();
        }
        t.Commit();
    }
    ~TExportTables() { dm.CloseDatabase(); }

    static constexpr int kEvents = 10000;
    TBenchTables tables;
    TdtmMain dm;
};

TExportTables& Tables() {
    static TExportTables tables;
    return tables;
}

void BM_ExportForPrograms(benchmark::State& state, TExportFormat format) {
    TExportTables& t = Tables();
    // One output file per format, named events plus that format's extension, in the temporary
    // table folder.
    const QString path = t.tables.Folder() + QStringLiteral("events") + ExportExtension(format);
    TExportTimeline timeline;
    timeline.Title = QStringLiteral("Bench");
    timeline.Identity = QStringLiteral("2024-01-01_00-00_00-000");
    int written = 0;
    for (auto _ : state) {
        // Each iteration reads a new snapshot of the tables and writes the file, so both reading
        // and writing are in the figure. The written count comes from the last run.
        const TExportResult result =
            WriteExport(format, ReadExportSnapshot(t.dm.ffDB, timeline), path);
        written = result.Written;
    }
    state.counters["events"] = written;
    state.counters["file_kb"] = double(QFileInfo(path).size()) / 1024.0;
}
} // namespace

// Each line registers one variant of BM_ExportForPrograms, with the format passed as its second
// argument and the label appended to the benchmark name.
BENCHMARK_CAPTURE(BM_ExportForPrograms, csv, TExportFormat::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportForPrograms, timeline, TExportFormat::TimelineXml)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportForPrograms, timelinejs, TExportFormat::TimelineJs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportForPrograms, icalendar, TExportFormat::ICalendar)
    ->Unit(benchmark::kMillisecond);
