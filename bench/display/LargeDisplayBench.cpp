// SPDX-License-Identifier: GPL-3.0-or-later
// The display of 100,000 and 1,000,000 realistic events at 1600 × 1000: a build placing every
// event (100,000) with the heap its events hold, and the repaint of the window's view as it pans along a surface zoomed to four
// times its width and as it zooms in and out. With VZ_BENCH_PICTURES naming a folder, the first
// view of each size is saved there as PNG pictures to be looked at, with a vertical and with a
// horizontal axis.
#include "BenchTables.h"
#include "BenchTimeline.h"
#include "RealisticEvents.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlRender.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {
const QSize kView(1600, 1000);

TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    return dialogs;
}

// `count` realistic events (RealisticEvents.h) shown at 1600 × 1000 over their whole range.
struct TLargeTimeline {
    explicit TLargeTimeline(int count) {
        Answers();
        dm.SetState(&timelineState);
        dm.OpenDatabase(tables.Folder());
        FillRealisticEvents(dm, count, 19);
        ShowTables(dm, tl, count);
        tl.SetClientSize(kView);
        tl.SetRange({2, 55152}); // builds and lays out
    }
    ~TLargeTimeline() { dm.CloseDatabase(); }

    // The view of the surface at `left` painted as the window paints its scrolled view.
    void PaintView(QImage& image, int left) {
        QPainter painter(&image);
        PaintSurfaceArea(tl, painter, QRect(QPoint(left, 0), kView));
    }
    // The first view with a vertical and with a horizontal axis, as NAME-vertical.png and
    // NAME-horizontal.png.
    void SavePictures(const QString& name) {
        const QByteArray folder = qgetenv("VZ_BENCH_PICTURES");
        if (folder.isEmpty())
            return;
        const bool horizontal = tl.AxisOrientation();
        for (const bool h : {false, true}) {
            tl.SetAxisOrientation(h);
            tl.Graph().Layout();
            QImage image(kView, QImage::Format_RGB32);
            PaintView(image, 0);
            image.save(QStringLiteral("%1/%2-%3.png")
                           .arg(QString::fromLocal8Bit(folder), name,
                                h ? QStringLiteral("horizontal") : QStringLiteral("vertical")));
        }
        tl.SetAxisOrientation(horizontal);
        tl.Graph().Layout();
    }

    TBenchTables tables;
    TTimelineState timelineState;
    TdtmMain dm;
    TTimeLine tl{timelineState};
};

TLargeTimeline& Timeline(int count) {
    static std::map<int, std::unique_ptr<TLargeTimeline>> timelines;
    auto& slot = timelines[count];
    if (!slot) {
        timelines.clear(); // one large timeline in memory at a time
        timelines[count] = std::make_unique<TLargeTimeline>(count);
        timelines[count]->SavePictures(QStringLiteral("view-%1").arg(count));
    }
    return *timelines[count];
}

// A build placing every event in a bay, with the positions cleared before each.
void BM_LargeBuildPlacing(benchmark::State& state) {
    TLargeTimeline& t = Timeline(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        t.dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
        t.dm.tblEvent.Refresh();
        t.dm.qryEvent.Close();
        t.dm.qryEvent.Open();
        state.ResumeTiming();
        t.tl.Events().Build();
        t.tl.Graph().Layout();
    }
    state.counters["events"] = t.tl.Events().Count();
    // The heap the displayed events hold, per event: freed, then built again.
    t.tl.Events().Clear();
    const size_t before = mallinfo2().uordblks;
    t.tl.Events().Build();
    t.tl.Graph().Layout();
    state.counters["heap_bytes_per_event"] =
        double(mallinfo2().uordblks - before) / std::max(1, t.tl.Events().Count());
}
BENCHMARK(BM_LargeBuildPlacing)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The view repainted at the next scroll position, a tenth of a view further (and back to the
// start at the end) along a surface four times as wide as the view.
void BM_PanRepaint(benchmark::State& state) {
    TLargeTimeline& t = Timeline(int(state.range(0)));
    t.tl.ApplyZoom(40);
    QImage image(kView, QImage::Format_RGB32);
    const int last = t.tl.Graph().Width() - kView.width();
    t.PaintView(image, 0); // the index and the label texts of the first view
    int left = 0;
    for (auto _ : state) {
        left = left + kView.width() / 10 > last ? 0 : left + kView.width() / 10;
        t.PaintView(image, left);
    }
    t.tl.ApplyZoom(10);
    state.counters["events"] = t.tl.Events().Count();
}
BENCHMARK(BM_PanRepaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One zoom step in or out (the surface one view wider or narrower, every event placed along it
// again) and the view repainted.
void BM_ZoomRepaint(benchmark::State& state) {
    TLargeTimeline& t = Timeline(int(state.range(0)));
    QImage image(kView, QImage::Format_RGB32);
    int step = 0;
    const int positions[] = {20, 30, 40, 30, 20, 10};
    for (auto _ : state) {
        t.tl.ApplyZoom(positions[step++ % std::size(positions)]);
        t.PaintView(image, 0);
    }
    t.tl.ApplyZoom(10);
    state.counters["events"] = t.tl.Events().Count();
}
BENCHMARK(BM_ZoomRepaint)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace
