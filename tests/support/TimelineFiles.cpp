// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TimelineFiles.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "storage/TdtmMain.h"

#include <stdexcept>

void MakeTimelineFile(const QString& path, int events,
                      const std::function<void(const TSettingsParts&)>& adjust) {
    // Prompts are answered by the scripted dialogs for as long as the scope lives, so nothing
    // waits for a user.
    TScriptedDialogs quiet;
    TDialogsScope scope(quiet);
    TTimelineDocument doc;
    if (!doc.NewTimeline())
        throw std::runtime_error("no new timeline for " + path.toStdString());
    TdtmMain& dm = doc.Data();
    TSkipDateEntryScope skip(dm);
    // One transaction around all inserts; each event starts a whole day after the previous one, at
    // 20000 + i.
    dm.ffDB.Execute("BEGIN");
    for (int i = 1; i <= events; ++i)
        dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (?1, ?2, ?3)",
                        {i, QStringLiteral("Event %1").arg(i), 20000.0 + i});
    dm.ffDB.Execute("COMMIT");
    if (adjust)
        adjust(doc.SettingsParts());
    const bool written = doc.WriteTimelineFile(path);
    // Any question asked while the timeline closes is answered No.
    quiet.SetDefaultAnswer(TMsgButton::No);
    doc.CloseTimeline();
    // The result is checked only after closing, so the document is closed even when writing
    // failed.
    if (!written)
        throw std::runtime_error("could not write " + path.toStdString());
}
