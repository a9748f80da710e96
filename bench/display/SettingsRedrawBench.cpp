// SPDX-License-Identifier: GPL-3.0-or-later
// A display setting changed from its dialog on a view of 1,000 events: the dialog is built,
// filled and confirmed through the modal hook (no window waits), the value set inside one undo
// step, then the display is rebuilt from its query, laid out and painted at 1600 × 1000, as the
// main window does when it applies the current view again.
#include "BenchTables.h"
#include "BenchTimeline.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "display/ui/TAxisOrientationDialog.h"
#include "display/ui/TAxisStyleDialog.h"
#include "display/ui/TMinimumBarHeightEditor.h"
#include "display/ui/TfrmLabelFmt.h"
#include "common/ui/TModalHookScope.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>

namespace {
// 1,000 calendar events over about 55 years in 8 groups, two thirds of them spans.
struct TViewOf1000 {
    TViewOf1000() : scope(dialogs) {
        dm.SetState(&timelineState);
        dm.OpenDatabase(tables.Folder());
        {
            TTransaction t(dm.ffDB);
            for (int g = 1; g <= 8; ++g)
                dm.ffDB.Execute(QStringLiteral("INSERT INTO Category (ID, Name, Colour) VALUES (?1, ?2, ?3)"),
                                {g, QStringLiteral("Group %1").arg(g), QStringLiteral("clRed")});
            TSqlStatement insert = dm.ffDB.Prepare(
                QStringLiteral("INSERT INTO Event (ID, Name, Start, \"End\", CategoryID, Formatting) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, '')"));
            QRandomGenerator rng(42);
            for (int i = 1; i <= 1000; ++i) {
                insert.Reset();
                const double start = 30000.0 + rng.bounded(20000);
                insert.Bind(1, i);
                insert.Bind(2, QStringLiteral("Event number %1").arg(i));
                insert.Bind(3, start);
                insert.Bind(4, i % 3 ? QVariant(start + rng.bounded(400)) : QVariant());
                insert.Bind(5, 1 + i % 8);
                insert.Step();
            }
            t.Commit();
        }
        ShowTables(dm, tl, 1000);
        tl.SetRange({30000, 50400});
    }
    ~TViewOf1000() {
        dm.CloseDatabase();
    }

    // The view applied again: the query read anew, the display built, laid out and painted.
    void Redraw() {
        tl.RebuildDisplay();
        QPainter painter(&image);
        tl.Paint(painter, image.rect());
    }

    TScriptedDialogs dialogs;
    TDialogsScope scope;
    TBenchTables tables;
    TTimelineState timelineState;
    TdtmMain dm;
    TTimeLine tl{timelineState};
    QImage image{1600, 1000, QImage::Format_RGB32};
};

TViewOf1000& View() {
    static TViewOf1000 view;
    return view;
}

QRadioButton* Radio(QDialog& d, const char* name) {
    return d.findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Each iteration changes the setting (alternating between two values) and redraws.
void BM_SettingFromDialogRedraw(benchmark::State& state) {
    TViewOf1000& v = View();
    v.Redraw();
    const int which = int(state.range(0));
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        {
            TUndoScope undo(v.dm, QStringLiteral("Setting"));
            switch (which) {
            case 0: {
                TModalHookScope hook([flip](QDialog& d) {
                    d.findChild<QSlider*>()->setValue(flip ? 20 : 10);
                    return int(QDialog::Accepted);
                });
                TMinimumBarHeightEditor editor(v.tl.Events().Settings().MinBarHeight);
                if (editor.Execute())
                    v.tl.Events().SetMinBarHeight(editor.Pixels);
                break;
            }
            case 1: {
                TModalHookScope hook([flip](QDialog& d) {
                    Radio(d, flip ? "rbWhite" : "rbMetallic")->click();
                    return int(QDialog::Accepted);
                });
                TAxisStyleDialog dialog(v.tl.Axis().Style(), v.tl.Units());
                if (dialog.Execute() == 1)
                    v.tl.Axis().SetStyle(dialog.Style);
                break;
            }
            case 2: {
                TModalHookScope hook([flip](QDialog& d) {
                    Radio(d, flip ? "rbHorizontal" : "rbVertical")->click();
                    return int(QDialog::Accepted);
                });
                TAxisOrientationDialog dialog(v.tl.EffectiveHorizontal(), v.tl.Axis().Position());
                if (dialog.Execute() == 1) {
                    v.tl.SetAxisOrientation(dialog.Horizontal);
                    v.tl.SetAxisPos(dialog.Position);
                }
                break;
            }
            default: {
                TModalHookScope hook([flip](QDialog& d) {
                    auto& dialog = *qobject_cast<TfrmLabelFmt*>(&d);
                    dialog.rbStyle[flip ? 1 : 3]->click();
                    return int(QDialog::Accepted);
                });
                RunDisplayPropertiesDialog(v.tl, nullptr);
                break;
            }
            }
        }
        v.Redraw();
    }
    state.counters["events"] = v.tl.Events().Count();
}
BENCHMARK(BM_SettingFromDialogRedraw)
    ->ArgName("dialog") // 0 minimum bar height, 1 axis style, 2 axis orientation, 3 display properties
    ->Arg(0)->Arg(1)->Arg(2)->Arg(3)
    ->Unit(benchmark::kMillisecond);

// The redraw alone, for comparison.
void BM_RedrawOnly(benchmark::State& state) {
    TViewOf1000& v = View();
    for (auto _ : state)
        v.Redraw();
    state.counters["events"] = v.tl.Events().Count();
}
BENCHMARK(BM_RedrawOnly)->Unit(benchmark::kMillisecond);
} // namespace
