// SPDX-License-Identifier: GPL-3.0-or-later
// The event editor and the event page on a timeline of 100,000 events of which a range search
// shows about 1,000: opening the editor (and cancelling it), OK on an edited event with the
// search shown again, and Previous/Next on the detail page.
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/EventDetail.h"
#include "editing/ui/TEventDetailPage.h"
#include "editing/ui/TfrmEditItem.h"
#include "search/SearchPlan.h"

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QRandomGenerator>

namespace {
// The table gets 100,000 rows, but only the events matched by the range search in Show() are
// loaded into the displayed list, and SetMaxEvents(1000) below caps that list.
constexpr int kEvents = 100000;
// Passed to the search as typed text. Its width decides how many of the randomly placed starts,
// which run from 30000 to 49999, fall inside it.
const QString kRange = QStringLiteral("40000 - 40058");

// Built once by Bench() and shared by every benchmark in this file, so a rename saved by
// BM_OkWithViewReload stays in the table for the benchmarks that run after it.
struct TBenchDocument {
    TBenchDocument() {
        // Any message box raised while building the table or saving gets No at once, so no
        // benchmark waits on a window.
        dialogs.SetDefaultAnswer(TMsgButton::No);
        doc.NewTimeline();
        TdtmMain& dm = doc.Data();
        TTransaction t(dm.ffDB);
        // One prepared statement is reset and rebound for each row inside a single transaction, so
        // the 100,000 inserts end in one commit.
        TSqlStatement insert = dm.ffDB.Prepare(QStringLiteral(
            "INSERT INTO Event (ID, Name, Description, Start, \"End\", ParentID, Formatting) VALUES (?1, ?2, ?3, ?4, ?5, ?6, '')"));
        QRandomGenerator rng(42);
        const QString description = QString(190, QLatin1Char('d'));
        for (int i = 1; i <= kEvents; ++i) {
            insert.Reset();
            const double start = 30000.0 + rng.bounded(20000);
            insert.Bind(1, i);
            // The number is zero-padded to six digits. For example, i = 42 gives "Event number
            // 000042 abc".
            insert.Bind(2, QStringLiteral("Event number %1 abc").arg(i, 6, 10, QLatin1Char('0')));
            insert.Bind(3, QString(description + QString::number(i)));
            insert.Bind(4, start);
            // Rows with i divisible by 3 have no End and are points. The others span from 0 to 399
            // days after their start.
            insert.Bind(5, i % 3 ? QVariant(start + rng.bounded(400)) : QVariant());
            // Every tenth event is a child of the one inserted just before it: i = 10 gets
            // ParentID 9.
            insert.Bind(6, i % 10 == 0 ? QVariant(i - 1) : QVariant());
            insert.Step();
        }
        t.Commit();
        // The rows were written with SQL straight into the database, so tblEvent is refreshed
        // before anything reads it.
        dm.tblEvent.Refresh();
        // Set before the first Show() so that the search result is already capped.
        doc.Timeline().Events().SetMaxEvents(1000);
        Show();
    }
    // Reruns the range search. It builds the first view, and the benchmarks below also use it to
    // reload after a save.
    void Show() {
        doc.SearchFlow().RunSearch(kRange, false, QString(), NoRange, false, QString());
    }
    // Picks the event at index Count()/2 of the shown list, so with 1,000 shown that is index 500.
    // Because it is read anew after each Show(), it can be a different event on each call.
    TtlEvent& Middle() {
        TtlEventList& events = doc.Timeline().Events();
        return events.At(events.Count() / 2);
    }
    // Members are built in declaration order, so dialogs exists before scope takes it. They are
    // destroyed in reverse order.
    TScriptedDialogs dialogs;
    TDialogsScope scope{dialogs};
    TTimelineDocument doc;
};

TBenchDocument& Bench() {
    static TBenchDocument bench;
    return bench;
}

void BM_OpenEditor(benchmark::State& state) {
    TBenchDocument& b = Bench();
    state.counters["shown"] = b.doc.Timeline().Events().Count();
    for (auto _ : state) {
        // The editor is built and cancelled inside the loop, so each iteration times the full
        // opening of the editor on the middle event.
        TfrmEditItem editor(b.Middle());
        benchmark::DoNotOptimize(editor.memName);
        editor.CancelEdit();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

// The first page of the "Has parent" list, read when the list is first opened.
void BM_ParentListFirstPage(benchmark::State& state) {
    TBenchDocument& b = Bench();
    const int id = b.Middle().ID();
    for (auto _ : state) {
        // The id is fixed outside the loop. The set of the event and its descendants is computed
        // anew on every iteration and counted in the time, together with the first page of 200
        // choices starting at offset 0.
        const TEventPage page = ParentChoices(b.doc.Data().ffDB, SelfAndDescendants(b.doc.Data().ffDB, id), 0, 200);
        benchmark::DoNotOptimize(page.Choices.data());
    }
}
BENCHMARK(BM_ParentListFirstPage)->Unit(benchmark::kMillisecond);

void BM_OkWithViewReload(benchmark::State& state) {
    TBenchDocument& b = Bench();
    int round = 0;
    for (auto _ : state) {
        // Building the editor and typing the name are kept off the clock. Only Save() and the
        // reload of the search are timed.
        state.PauseTiming();
        auto editor = std::make_unique<TfrmEditItem>(b.Middle());
        // The counter makes every saved name different, "Renamed 1", then "Renamed 2", and so on,
        // so each Save() has a real change to write.
        editor->memName->setPlainText(QStringLiteral("Renamed %1").arg(++round));
        state.ResumeTiming();
        if (!editor->Save())
            state.SkipWithError("not saved");
        b.Show();
        state.PauseTiming();
        // Destroying the editor is also kept off the clock.
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OkWithViewReload)->Unit(benchmark::kMillisecond);

// The view reload alone, for comparison with the OK above.
void BM_ViewReloadOnly(benchmark::State& state) {
    TBenchDocument& b = Bench();
    for (auto _ : state)
        b.Show();
}
BENCHMARK(BM_ViewReloadOnly)->Unit(benchmark::kMillisecond);

void BM_PreviousNext(benchmark::State& state) {
    TBenchDocument& b = Bench();
    TdtmMain& dm = b.doc.Data();
    TEventDetailPage page(TDetailLayout::Standard);
    page.resize(1100, 640);
    int id = b.Middle().ID();
    int step = 1;
    for (auto _ : state) {
        // Steps through the rows of qryEvent from the current id. When a step reaches the end, the
        // direction is reversed once, so the walk goes back and forth over the result set.
        std::optional<int> next = StepResultSet(dm.qryEvent, id, step);
        if (!next) {
            step = -step;
            next = StepResultSet(dm.qryEvent, id, step);
        }
        // Neither direction moved, which happens only if the result set gives no neighbour, so the
        // run stops instead of looping.
        if (!next) {
            state.SkipWithError("no step");
            break;
        }
        id = *next;
        const std::optional<TEventDetail> detail = ReadEventDetail(dm.tblEvent, id);
        page.ShowEvent(*detail);
    }
}
BENCHMARK(BM_PreviousNext)->Unit(benchmark::kMillisecond);
} // namespace
