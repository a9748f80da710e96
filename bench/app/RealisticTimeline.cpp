// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealisticTimeline.h"

#include "RealisticEvents.h"
#include "app/TimelineDocument.h"

#include <QFile>

// Any old file is removed first; the events are written from a new document that is not shown on
// open, and it is closed afterwards.
void WriteRealisticTimeline(const QString& path, int count, quint32 seed) {
    QFile::remove(path);
    TTimelineDocument doc;
    doc.SetDisplayOnOpen(false);
    doc.NewTimeline();
    FillRealisticEvents(doc.Data(), count, seed);
    doc.WriteTimelineFile(path);
    doc.CloseTimeline();
}
