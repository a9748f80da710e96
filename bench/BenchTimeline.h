// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a benchmark's tables on a timeline the way the window does before its first search.
#pragma once

#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "storage/TdtmMain.h"

#include <QSize>

// The event tables read anew and shown on `tl` at 1600 x 1000, at most `maxEvents` events.
inline void ShowTables(TdtmMain& dm, TTimeLine& tl, int maxEvents) {
    dm.tblEvent.Refresh();
    dm.qryEvent.Close();
    dm.qryEvent.Open();
    tl.SetDataModule(&dm);
    tl.SetClientSize(QSize(1600, 1000));
    tl.Events().SetMaxEvents(maxEvents);
}
