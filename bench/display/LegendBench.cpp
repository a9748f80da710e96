// SPDX-License-Identifier: GPL-3.0-or-later
// RebuildLegend over 1,000 displayed events of 100 groups (most with a colour, ten with an
// icon), as every build of the display ends with it.
#include "BenchTables.h"
#include "BenchTimeline.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/TtlEventList.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace {
// Hue is g × 3 mod 360 (group 10 gives hue 30), saved as PNG bytes for the Icon column.
QByteArray Icon(int g) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(g * 3 % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void BM_RebuildLegend(benchmark::State& state) {
    // The dialog scope lasts for the whole benchmark, including setup.
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    const TBenchTables tables;
    TTimelineState timelineState;
    TTimeLine tl(timelineState);
    TdtmMain dm;
    dm.SetState(&timelineState);
    dm.OpenDatabase(tables.Folder());
    {
        TTransaction t(dm.ffDB);
        // Groups not divisible by 7 get "$00" and six hex digits of g × 0x020305 (g = 1 gives
        // $00020305); multiples of 7 get no colour and the ten multiples of 10 get an icon.
        for (int g = 1; g <= 100; ++g)
            dm.ffDB.Execute(
                QStringLiteral("INSERT INTO Category (ID, Name, Colour, Icon) VALUES (?1, ?2, ?3, ?4)"),
                {g, QStringLiteral("Group %1").arg(g),
                 g % 7 ? QVariant(QStringLiteral("$00%1").arg(g * 0x020305, 6, 16, QLatin1Char('0')))
                       : QVariant(),
                 g % 10 == 0 ? QVariant(Icon(g)) : QVariant()});
        // Events start one day apart from 30001; as 37 and 100 share no factor, group 1 + (i × 37)
        // % 100 gives each group exactly ten events.
        for (int i = 1; i <= 1000; ++i)
            dm.ffDB.Execute(QStringLiteral("INSERT INTO Event (ID, Name, Start, CategoryID, "
                                           "Formatting) VALUES (?1, ?2, ?3, ?4, '')"),
                            {i, QStringLiteral("Event %1").arg(i), 30000.0 + i, 1 + (i * 37) % 100});
        t.Commit();
    }
    ShowTables(dm, tl, 1000);
    // The range covers every start, 30001 to 31000.
    tl.SetRange({30000, 31001});
    for (auto _ : state)
        tl.Decorations().RebuildLegend();
    state.counters["events"] = tl.Events().Count();
    state.counters["items"] = double(tl.Decorations().Legend().Items().size());
    // Closed here, while `tables` and its folder still exist.
    dm.CloseDatabase();
}
BENCHMARK(BM_RebuildLegend)->Unit(benchmark::kMillisecond);
} // namespace
