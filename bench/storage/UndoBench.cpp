// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history on 100,000 events: what recording adds to an insert of 100,000 rows, undoing
// that insert, and undoing one event edit on a timeline showing 1,000 events with the display
// rebuilt as after any undo.
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEventList.h"
#include "search/TtlViews.h"
#include "storage/TUndoScope.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {
constexpr int kEvents = 100000;

void InsertEvents(TdtmMain& dm, int first, int count) {
    const QString description = QString(200, QLatin1Char('d'));
    TTransaction t(dm.ffDB);
    TSqlStatement insert = dm.ffDB.Prepare(QStringLiteral(
        "INSERT INTO Event (ID, Name, Description, Start, \"End\", Formatting) VALUES (?1, ?2, ?3, ?4, ?5, '')"));
    for (int i = first; i < first + count; ++i) {
        insert.Reset();
        insert.Bind(1, i);
        insert.Bind(2, QStringLiteral("Event number %1 abc").arg(i, 6, 10, QLatin1Char('0')));
        insert.Bind(3, description);
        insert.Bind(4, 30000.0 + i % 20000);
        insert.Bind(5, i % 3 ? QVariant(30100.0 + i % 20000) : QVariant());
        insert.Step();
    }
    t.Commit();
}

std::unique_ptr<TTimelineDocument> NewDocument(bool display) {
    auto doc = std::make_unique<TTimelineDocument>();
    doc->NewTimeline();
    doc->SetDisplayOnOpen(display);
    return doc;
}

// Argument 0: without recording; 1: inside an undo scope.
void BM_Insert100000Rows(benchmark::State& state) {
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = NewDocument(false);
        state.ResumeTiming();
        {
            std::optional<TUndoScope> step;
            if (state.range(0))
                step.emplace(doc->Data(), QStringLiteral("Import"));
            InsertEvents(doc->Data(), 1, kEvents);
        }
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Insert100000Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UndoInsertOf100000Rows(benchmark::State& state) {
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = NewDocument(false);
        {
            TUndoScope step(doc->Data(), QStringLiteral("Import"));
            InsertEvents(doc->Data(), 1, kEvents);
        }
        state.ResumeTiming();
        doc->Data().History().Undo();
        state.PauseTiming();
        if (doc->Data().tblEvent.RecordCount() != 0)
            state.SkipWithError("rows left after undo");
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoInsertOf100000Rows)->Unit(benchmark::kMillisecond);

// 100,000 events, 1,000 of them shown; one edit of a shown event is undone and the display is
// built again (the reload that follows every undo).
void BM_UndoEventEditShowing1000(benchmark::State& state) {
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    auto doc = NewDocument(true);
    TdtmMain& dm = doc->Data();
    InsertEvents(dm, 1, kEvents);
    dm.tblEvent.Refresh();
    // The "Home" view shows the 1,000 events starting in 198 days; the reload after an undo
    // applies it again.
    TSearchRequest request;
    request.UseYearArgs = true;
    request.Year1 = 30000;
    request.Year2 = 30197.5;
    TtlViews(doc->SearchFlow().ViewsPath()).SaveView(TtlViews::HomeView(), false, request, {});
    doc->Timeline().Events().SetMaxEvents(1000);
    doc->SearchFlow().ShowView(TtlViews::HomeView()); // positions placed and stored once
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TUndoScope step(dm, QStringLiteral("Edit Event"));
            TSkipDateEntryScope skip(dm);
            dm.tblEvent.Locate(QStringLiteral("ID"), 20100);
            dm.tblEvent.Edit();
            dm.tblEvent.SetValue(QStringLiteral("Name"), QStringLiteral("Edited %1").arg(++n));
            dm.tblEvent.Post();
        }
        state.ResumeTiming();
        dm.History().Undo(); // includes the rebuilt display
    }
    state.counters["shown"] = double(doc->Timeline().Events().Count());
}
BENCHMARK(BM_UndoEventEditShowing1000)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
