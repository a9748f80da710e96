// SPDX-License-Identifier: GPL-3.0-or-later
// The web page of 10,000 displayed events without pictures: the whole page made in memory (data,
// escaping, script policy), and the same written to a file.
#include "BenchTables.h"
#include "BenchTimeline.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlEras.h"
#include "display/TtlEventList.h"
#include "exchange/WebPage.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>

namespace {
// 10,000 Years and Months events over three centuries in six groups, with descriptions, tags
// and a link each, and six eras with their names, all displayed at 1600 x 1000.
struct TWebPageTimeline {
    // Static, so the scripted dialogs are created once and stay in effect after the constructor
    // returns.
    TWebPageTimeline() {
        static TScriptedDialogs dialogs;
        static TDialogsScope scope(dialogs);
        // The unit system is set on the state before the database opens, and the timeline is told
        // of the change afterwards.
        timelineState.Units = usYearsAndMonths;
        dm.SetState(&timelineState);
        dm.OpenDatabase(tables.Folder());
        tl.UnitsChanged();
        {
            TTransaction t(dm.ffDB);
            TSqlStatement group = dm.ffDB.Prepare(
                QStringLiteral("INSERT INTO Category (ID, Name, Colour) VALUES (?1, ?2, ?3)"));
            const char* const colours[] = {"clRed", "clBlue", "clGreen", "clYellow", "clFuchsia", "clTeal"};
            for (int g = 1; g <= 6; ++g) {
                group.Reset();
                group.Bind(1, g);
                group.Bind(2, QStringLiteral("Group %1").arg(g));
                group.Bind(3, QString::fromLatin1(colours[g - 1]));
                group.Step();
            }
            TSqlStatement insert = dm.ffDB.Prepare(
                QStringLiteral("INSERT INTO Event (ID, Name, Start, \"End\", Description, Links, "
                               "str1, CategoryID, Formatting) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '')"));
            // A fixed seed gives the same events on every run.
            QRandomGenerator rng(7);
            for (int i = 1; i <= kEvents; ++i) {
                insert.Reset();
                // bounded(30000) gives 0 to 29999, so starts fall in 1700 to 1999.99 in steps of
                // 0.01.
                const double start = 1700 + rng.bounded(30000) / 100.0;
                insert.Bind(1, i);
                // The angle brackets and quotes in each name give the page's escaping something to
                // do.
                insert.Bind(2, QStringLiteral("Event number %1 <of> \"many\"").arg(i));
                insert.Bind(3, start);
                // Events whose number is not divisible by 3 get an End up to 19.99 after the
                // start; the rest are single points.
                insert.Bind(4, i % 3 ? QVariant(start + rng.bounded(2000) / 100.0) : QVariant());
                insert.Bind(5, QStringLiteral("What happened at event %1, in a sentence or two.").arg(i));
                // Each event has one link in "Source::url" form followed by "\n\r".
                insert.Bind(6, QStringLiteral("Source::https://example.org/%1\n\r").arg(i));
                insert.Bind(7, QStringLiteral("tag%1, history, ").arg(i % 50));
                // 1 + i % 6 gives the six groups 1 to 6.
                insert.Bind(8, 1 + i % 6);
                insert.Step();
            }
            t.Commit();
        }
        // Replaces the era list with six overlapping eras.
        tl.Eras().Items() = {{QStringLiteral("Early"), {1700, 1760}, clRed, true},
                             {QStringLiteral("Enlightenment"), {1715, 1789}, clBlue, true},
                             {QStringLiteral("Revolutions"), {1775, 1848}, RgbColour(0, 128, 0), true},
                             {QStringLiteral("Industry"), {1830, 1914}, RgbColour(255, 255, 0), true},
                             {QStringLiteral("Wars"), {1914, 1945}, RgbColour(255, 0, 255), true},
                             {QStringLiteral("Recent"), {1945, 2000}, RgbColour(0, 128, 128), true}};
        ShowTables(dm, tl, kEvents);
        // The displayed range covers the whole span of generated starts.
        tl.SetRange({1700, 2000});
    }
    ~TWebPageTimeline() { dm.CloseDatabase(); }

    static constexpr int kEvents = 10000;
    TBenchTables tables;
    TTimelineState timelineState;
    TdtmMain dm;
    // Declared after timelineState, which is therefore constructed before it.
    TTimeLine tl{timelineState};
};

// Built lazily on first use and then shared by both page benchmarks.
TWebPageTimeline& Timeline() {
    static TWebPageTimeline timeline;
    return timeline;
}

void BM_WebPage10000(benchmark::State& state) {
    TWebPageTimeline& t = Timeline();
    TWebPageOptions options;
    options.Pictures = false;
    // Holds the size of the last page built, reported as a counter.
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray page = BuildWebPage(t.tl, options);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["events"] = t.tl.Events().Count();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WebPage10000)->Unit(benchmark::kMillisecond);

void BM_WebPage10000ToFile(benchmark::State& state) {
    TWebPageTimeline& t = Timeline();
    TWebPageOptions options;
    options.Pictures = false;
    // Each iteration overwrites the same file in the tables' folder; the counter reads its final
    // size.
    const QString path = t.tables.Folder() + QStringLiteral("page.html");
    for (auto _ : state)
        WriteWebPage(t.tl, options, path);
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_WebPage10000ToFile)->Unit(benchmark::kMillisecond);
} // namespace
