// SPDX-License-Identifier: GPL-3.0-or-later
// What every command of vezizivu-cli shares: output, opening, saving and closing a timeline.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEventList.h"
#include "storage/Container.h"
#include "storage/IO.h"
#include "storage/TimelineFile.h"

#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace {
TScriptedDialogs* g_dialogs = nullptr;
std::optional<int> g_maxEvents;
// Standard output of a command that changes a timeline, held until the change is saved.
bool g_holdOutput = false;
QByteArray g_heldOutput;

std::function<void(TCliStream, const QByteArray&)> g_writer;

void Write(TCliStream stream, const QByteArray& bytes) {
    if (g_writer)
        g_writer(stream, bytes);
    else
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream == TCliStream::Out ? stdout : stderr);
}

} // namespace

QString CliField(const QString& text) {
    QString out;
    out.reserve(text.size());
    const QString t = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u == '\t')
            out += QStringLiteral("\\t");
        else if (u == '\r')
            out += QStringLiteral("\\r");
        else if (u == '\n')
            out += QStringLiteral("\\n");
        else if (u == '\\')
            out += QStringLiteral("\\\\");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            out += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

void CliOut(const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    if (g_holdOutput)
        g_heldOutput += bytes;
    else
        Write(TCliStream::Out, bytes);
}

void CliErr(const QString& line) {
    Write(TCliStream::Err, (line + QLatin1Char('\n')).toUtf8());
}

void CliSetWriter(std::function<void(TCliStream, const QByteArray&)> writer) {
    g_writer = std::move(writer);
}

void CliReleaseOutput() {
    g_holdOutput = false;
    const QByteArray held = std::exchange(g_heldOutput, {});
    Write(TCliStream::Out, held);
}

void CliDropOutput() {
    g_holdOutput = false;
    g_heldOutput.clear();
}

void CliSetDialogs(TScriptedDialogs* dialogs) {
    g_dialogs = dialogs;
}

void CliSetMaxEvents(std::optional<int> maxEvents) {
    g_maxEvents = maxEvents;
}

std::optional<int> CliMaxEvents() {
    return g_maxEvents;
}

void CliOpen(TTimelineDocument& doc, const QString& path, bool forWriting, bool displayOnOpen) {
    // A missing file whose interrupted save left a complete copy is recovered by the opening.
    if (!QFileInfo(path).isFile() && !HasRecoverableIntermediate(QFileInfo(path).absoluteFilePath()))
        throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(path)};
    // The user's application settings, as the program reads them when it starts.
    try {
        doc.ReadSettings(DefaultSettingsPath(), false);
    } catch (const EVzError& e) {
        CliErr(e.Message());
    }
    if (g_maxEvents)
        doc.Timeline().Events().SetMaxEvents(*g_maxEvents);
    // A folder in use is opened as a copy for viewing, which a command never changes.
    // A command that changes the file does not display it: only its own change is saved.
    doc.SetDisplayOnOpen(!forWriting && displayOnOpen);
    // A command that does not change the file never writes the positions it draws with.
    doc.SetReadOnlyUse(!forWriting);
    g_dialogs->ClearAnswers();
    g_dialogs->QueueAnswer(forWriting ? TMsgButton::Cancel : TMsgButton::Ok);
    const bool opened = doc.OpenTimeline(path);
    const bool inUse = g_dialogs->PendingAnswers() == 0;
    g_dialogs->ClearAnswers();
    // What a command that changes the file reports (counts, new IDs) is true once it is saved.
    if (opened && forWriting)
        g_holdOutput = true;
    if (!opened) {
        if (forWriting && inUse)
            throw TCliRefused{TTimelineFile::IsReadOnlyFile(path)
                                  ? QStringLiteral("The file is read-only; it was not changed.")
                                  : QStringLiteral("The timeline is open elsewhere; it was not changed.")};
        throw TCliRefused{};
    }
}

void CliSave(TTimelineDocument& doc) {
    bool saved = false;
    try {
        saved = doc.SaveTimeline(false);
    } catch (...) {
        CliDropOutput();
        throw;
    }
    if (!saved) {
        CliDropOutput();
        throw TCliRefused{QStringLiteral("The timeline was not saved.")};
    }
    CliReleaseOutput();
}

void CliClose(TTimelineDocument& doc) {
    // A command saves what it changes itself; whatever else changed (positions the display
    // placed) is discarded without asking.
    g_dialogs->SetDefaultAnswer(TMsgButton::No);
    g_dialogs->SetEcho({});
    doc.CloseTimeline();
}

