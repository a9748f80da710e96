// SPDX-License-Identifier: GPL-3.0-or-later
// A batch script run as "vezizivu-cli batch FILE --script SCRIPT" runs it, on a small timeline in
// a private folder, with the commands that read or change only that timeline: events, groups,
// shifting, units, settings, undo and redo, and the listings (none that reads or writes any
// other file). Either the script runs to its end and the timeline is saved as a valid file, or
// a line fails and the file stays byte for byte as it was.
#include "FuzzSupport.h"

#include "app/TimelineDocument.h"
#include "cli/CliArgs.h"
#include "cli/CliCommand.h"
#include "common/ScriptedDialogs.h"
#include "storage/Container.h"

#include <QFile>

#include <cstdio>

namespace {
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A timeline with a few events and a group, made once.
const QByteArray& Timeline() {
    static const QByteArray bytes = [] {
        const TFuzzFolder folder;
        TTimelineDocument doc;
        if (!doc.NewTimeline())
            FuzzFailure("cannot make a timeline");
        doc.ChangeUnitSystem(usYearsAndMonths);
        TDatabase& db = doc.Data().ffDB;
        db.Execute("INSERT INTO Category (ID, Name, Colour) VALUES (1, 'Wars', 'clRed')");
        db.Execute("INSERT INTO Event (ID, Name, Start, \"End\", CategoryID, str1) VALUES "
                   "(1, 'Great War', 1914.5, 1918.9, 1, 'war, '), (2, 'Moon landing', 1969.5, NULL, NULL, NULL), "
                   "(3, 'Coronation', 1911.5, NULL, NULL, NULL)");
        const QString path = folder.Path() + QStringLiteral("T.tml");
        if (!doc.WriteTimelineFile(path))
            FuzzFailure("cannot save the timeline");
        doc.CloseTimeline();
        return ReadFile(path);
    }();
    return bytes;
}

const TCliCommand& Batch() {
    static const TCliRegistry* registry = [] {
        auto* r = new TCliRegistry;
        RegisterStorageCommands(*r);
        RegisterEditingCommands(*r);
        RegisterGroupCommands(*r);
        RegisterShiftCommands(*r);
        RegisterDuplicateCommand(*r);
        RegisterDecorationCommands(*r);
        RegisterEraCommands(*r);
        RegisterBatchCommand(*r);
        return r;
    }();
    for (const TCliCommand& command : *registry)
        if (command.Name == QLatin1String("batch"))
            return command;
    FuzzFailure("no batch command");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = [] {
        CliSetDialogs(&FuzzDialogs());
        const bool echo = qEnvironmentVariable("VZ_FUZZ_ECHO") == QLatin1String("1");
        CliSetWriter([echo](TCliStream, const QByteArray& bytes) {
            if (echo)
                std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        });
        return true;
    }();
    (void)prepared;
    const QByteArray& original = Timeline();
    const TFuzzFolder folder;
    const QString tml = folder.Write(QStringLiteral("Fuzz.tml"), original);
    const QString script = folder.Write(QStringLiteral("script.txt"), FuzzBytes(data, size));
    const TCliCommand& batch = Batch();
    int status = 1;
    try {
        status = batch.Run(TCliArgs({tml, QStringLiteral("--script"), script}, batch.Flags));
        CliReleaseOutput();
    } catch (const TCliUsageError&) {
    } catch (const TCliRefused&) {
    } catch (const std::exception&) {
    }
    CliDropOutput();
    if (status == 0)
        VZ_FUZZ_CHECK(IsValidTimelineFile(tml));
    else
        VZ_FUZZ_CHECK(ReadFile(tml) == original);
    return 0;
}
