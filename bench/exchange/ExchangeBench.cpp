// SPDX-License-Identifier: GPL-3.0-or-later
// Exports of 10,000 displayed events: the workbook, the word-processor document, the scale
// report; and a poster of 4 × 3 pages of a 1600 × 1000 display printed to PDF.
#include "BenchTables.h"
#include "BenchTimeline.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "exchange/OfficeExport.h"
#include "exchange/PrintLayout.h"
#include "exchange/ScaleReport.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <memory>

namespace {
// 10,000 calendar events over about 55 years, with descriptions, two links each and report
// fields, all displayed.
struct TBenchTimeline {
    TBenchTimeline() {
        // The dialog script and its scope are static. They are installed by the first construction
        // and then stay for the life of the process.
        static TScriptedDialogs dialogs;
        static TDialogsScope scope(dialogs);
        dm.SetState(&timelineState);
        dm.OpenDatabase(tables.Folder());
        {
            TTransaction t(dm.ffDB);
            TSqlStatement insert = dm.ffDB.Prepare(
                QStringLiteral("INSERT INTO Event (ID, Name, Start, \"End\", Description, Links, "
                               "boo1, boo2, dbl1, dbl2, Formatting) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, '')"));
            QRandomGenerator rng(42);
            for (int i = 1; i <= kEvents; ++i) {
                insert.Reset();
                const double start = 30000.0 + rng.bounded(20000);
                insert.Bind(1, i);
                // Names contain & and < >, so each export has to escape them. Descriptions hold a
                // CRLF pair.
                insert.Bind(2, QStringLiteral("Event number %1 & <friends>").arg(i));
                insert.Bind(3, start);
                insert.Bind(4, i % 3 ? QVariant(start + rng.bounded(400)) : QVariant());
                insert.Bind(5, QStringLiteral("What happened at event %1,\r\nin two lines.").arg(i));
                // Each event gets two links in its Links text.
                insert.Bind(6, QStringLiteral("Home::https://example.org/%1\n\rMore::https://example.net/\n\r").arg(i));
                // boo1 is set on even events and boo2 on every fourth. dbl1 and dbl2 get i and i +
                // 0.25.
                insert.Bind(7, i % 2 == 0);
                insert.Bind(8, i % 4 == 0);
                insert.Bind(9, double(i));
                insert.Bind(10, i + 0.25);
                insert.Step();
            }
            t.Commit();
        }
        ShowTables(dm, tl, kEvents);
        // Starts lie in 30000..49999 and spans last at most 399 days, so the latest end is 50398.
        // That falls inside the range, which ends at 50400.
        tl.SetRange({30000, 50400});
    }
    ~TBenchTimeline() {
        dm.CloseDatabase();
    }

    static constexpr int kEvents = 10000;
    TBenchTables tables;
    TTimelineState timelineState;
    TdtmMain dm;
    TTimeLine tl{timelineState};
};

// Built on first use and shared by every benchmark in this file.
TBenchTimeline& Timeline() {
    static TBenchTimeline timeline;
    return timeline;
}

void Export(benchmark::State& state, TOfficeExport kind, const char* name) {
    TBenchTimeline& t = Timeline();
    // Each iteration overwrites the same file. The bytes counter reads the size left by the last
    // run.
    const QString path = t.tables.Folder() + QLatin1String(name);
    for (auto _ : state) {
        WriteOfficeExport(t.tl, kind, path);
    }
    state.counters["events"] = t.tl.Events().Count();
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_ExportXlsx(benchmark::State& state) {
    Export(state, TOfficeExport::Excel, "out.xlsx");
}
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond);

void BM_ExportDocx(benchmark::State& state) {
    Export(state, TOfficeExport::Word, "out.docx");
}
BENCHMARK(BM_ExportDocx)->Unit(benchmark::kMillisecond);

void BM_ReportScreenDocx(benchmark::State& state) {
    Export(state, TOfficeExport::ReportOnScreen, "report.docx");
}
BENCHMARK(BM_ReportScreenDocx)->Unit(benchmark::kMillisecond);

void BM_ScaleReport(benchmark::State& state) {
    TBenchTimeline& t = Timeline();
    TScaleRequest request;
    request.Title = QStringLiteral("Bench");
    for (auto _ : state) {
        // WriteScaleReport returns the path it wrote to. Both building and writing the report are
        // timed.
        const QString path = WriteScaleReport(BuildScaleReport(t.tl, request));
        benchmark::DoNotOptimize(path);
    }
    state.counters["events"] = t.tl.Events().Count();
}
BENCHMARK(BM_ScaleReport)->Unit(benchmark::kMillisecond);

void BM_Poster4x3Pdf(benchmark::State& state) {
    TBenchTimeline& t = Timeline();
    const QString path = t.tables.Folder() + QStringLiteral("poster.pdf");
    for (auto _ : state) {
        // A new writer is made each iteration, so each run produces and finishes a whole PDF: A4
        // landscape, 10 mm margins, 96 dpi, split into 4 × 3 pages.
        QPdfWriter writer(path);
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PrintPoster(writer, t.tl, {4, 3});
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_Poster4x3Pdf)->Unit(benchmark::kMillisecond);
} // namespace
