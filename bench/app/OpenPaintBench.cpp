// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a timeline of realistic events and drawing it, at 1,000 to 1,000,000 events with every
// event shown, 1600 × 1000: open with the Home view and the first paint, one build placing every
// event, the first paint after a build, a repeated paint, and the main window shown with a file.
// The largest size runs once. "peak_rss_MiB" is the most memory the process has held so far
// (the sizes run from the smallest up; run one size alone for its own figure).
#include "RealisticTimeline.h"

#include "app/TimelineDocument.h"
#include "app/ui/TfrmMain.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "storage/Database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <map>
#include <memory>

namespace {
const QSize kSurface(1600, 1000);

TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    return dialogs;
}

// One file per size, made once per run.
QString TimelinePath(int count) {
    static std::map<int, QString> paths;
    auto it = paths.find(count);
    if (it == paths.end()) {
        Answers();
        const QString folder = QDir::tempPath() + QStringLiteral("/open-paint-bench");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/Realistic%1.tml").arg(count);
        WriteRealisticTimeline(path, count, 19);
        it = paths.emplace(count, path).first;
    }
    return it->second;
}

// A document with the file open at the surface size, every event allowed.
std::unique_ptr<TTimelineDocument> OpenDocument(int count) {
    auto doc = std::make_unique<TTimelineDocument>();
    doc->Timeline().SetClientSize(kSurface);
    doc->Timeline().Events().SetMaxEvents(count);
    doc->OpenTimeline(TimelinePath(count));
    return doc;
}

// The largest resident size of the process so far, in MiB.
double PeakRssMiB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? double(usage.ru_maxrss) / 1024.0 : 0.0;
}

// The sizes every benchmark runs, the largest once.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
void Largest(benchmark::internal::Benchmark* b) {
    b->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void PaintOnce(TTimeLine& timeline, QImage& image) {
    QPainter painter(&image);
    timeline.Paint(painter, QRect(QPoint(0, 0), kSurface));
}

void BM_OpenHomeViewFirstPaint(benchmark::State& state) {
    const int count = int(state.range(0));
    TimelinePath(count);
    QImage image(kSurface, QImage::Format_RGB32);
    for (auto _ : state) {
        auto doc = OpenDocument(count);
        PaintOnce(doc->Timeline(), image);
        state.PauseTiming();
        state.counters["events"] = doc->Timeline().Events().Count();
        state.counters["peak_rss_MiB"] = PeakRssMiB();
        doc->CloseTimeline();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHomeViewFirstPaint)->Apply(Sizes);
BENCHMARK(BM_OpenHomeViewFirstPaint)->Apply(Largest);

// Every event read, placed in a bay (no stored X) and its X written back.
void BM_BuildPlacing(benchmark::State& state) {
    const int count = int(state.range(0));
    auto doc = OpenDocument(count);
    TdtmMain& dm = doc->Data();
    for (auto _ : state) {
        state.PauseTiming();
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
        dm.tblEvent.Refresh();
        dm.qryEvent.Close();
        dm.qryEvent.Open();
        state.ResumeTiming();
        doc->Timeline().Events().Build();
    }
    state.counters["events"] = doc->Timeline().Events().Count();
    doc->CloseTimeline();
}
BENCHMARK(BM_BuildPlacing)->Apply(Sizes);
BENCHMARK(BM_BuildPlacing)->Apply(Largest);

void BM_FirstPaintAfterBuild(benchmark::State& state) {
    const int count = int(state.range(0));
    auto doc = OpenDocument(count);
    QImage image(kSurface, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        doc->Data().qryEvent.Close();
        doc->Data().qryEvent.Open();
        doc->Timeline().Events().Build();
        state.ResumeTiming();
        PaintOnce(doc->Timeline(), image);
    }
    doc->CloseTimeline();
}
BENCHMARK(BM_FirstPaintAfterBuild)->Apply(Sizes);
BENCHMARK(BM_FirstPaintAfterBuild)->Apply(Largest);

void BM_RepeatedPaint(benchmark::State& state) {
    const int count = int(state.range(0));
    auto doc = OpenDocument(count);
    QImage image(kSurface, QImage::Format_RGB32);
    PaintOnce(doc->Timeline(), image);
    for (auto _ : state)
        PaintOnce(doc->Timeline(), image);
    doc->CloseTimeline();
}
BENCHMARK(BM_RepeatedPaint)->Apply(Sizes);
BENCHMARK(BM_RepeatedPaint)->Apply(Largest);

// The main window made, shown, given the file and settled until it has painted.
void BM_WindowShownWithFile(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = TimelinePath(count);
    for (auto _ : state) {
        auto window = std::make_unique<TfrmMain>(QStringList{QStringLiteral("vezizivu")});
        window->Document().Timeline().Events().SetMaxEvents(count);
        window->resize(1600, 1100);
        window->show();
        window->Document().OpenTimeline(path);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        window->grab();
        state.PauseTiming();
        state.counters["events"] = window->Document().Timeline().Events().Count();
        window->Document().CloseTimeline();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowShownWithFile)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(3);
} // namespace
