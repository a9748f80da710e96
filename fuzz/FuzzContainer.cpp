// SPDX-License-Identifier: GPL-3.0-or-later
// A ".tml" opened, listed and closed the way vezizivu-cli's list and info commands do it. The
// input is the unscrambled ZIP archive: it is scrambled before it is written, so the fuzzer works
// on the archive's structure (scrambling is a one-to-one byte mapping and hides nothing).
#include "FuzzSupport.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "storage/Container.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TFuzzFolder folder;
    QByteArray bytes = FuzzBytes(data, size);
    ScrambleBytes(bytes);
    const QString path = folder.Write(QStringLiteral("Fuzz.tml"), bytes);

    TScriptedDialogs& dialogs = FuzzDialogs();
    {
        TTimelineDocument doc;
        doc.SetDisplayOnOpen(true);
        dialogs.ClearAnswers();
        dialogs.QueueAnswer(TMsgButton::Ok); // a folder in use opens as a copy for viewing
        try {
            if (doc.OpenTimeline(path)) {
                TdtmMain& dm = doc.Data();
                TQuery& q = dm.qryEvent;
                q.SetSQL(TdtmMain::DefaultEventSql());
                q.Open();
                for (q.First(); !q.Eof(); q.Next()) {
                    (void)q.AsString(QStringLiteral("Date"));
                    (void)q.AsString(QStringLiteral("Name"));
                }
                (void)dm.tblEvent.RecordCount();
                (void)dm.tblCategory.RecordCount();
                (void)doc.SearchFlow().ViewNames();
            }
        } catch (const std::exception&) {
            // Reported to the user by the caller, as the command-line tool does.
        }
        dialogs.ClearAnswers();
        try {
            doc.CloseTimeline();
        } catch (const std::exception&) {
        }
    }
    dialogs.ClearShown();
    return 0;
}
