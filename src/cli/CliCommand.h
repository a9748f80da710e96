// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of vezizivu-cli. Each subsystem registers its commands in its own file.
#pragma once

#include "cli/CliArgs.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TTimelineDocument;

// Whether a command on a timeline changes it (the tool then saves it) or only reads it.
enum class TCliAccess { Reads, Changes };

struct TCliCommand {
    QString Name;
    QString Usage;     // e.g. "list FILE.tml"
    QStringList Flags; // options that take no value
    // Runs the command; returns the exit status. Throws TCliUsageError or TCliRefused.
    std::function<int(const TCliArgs& args)> Run;
    // Commands on one open timeline (made with CliDocumentCommand) also run here, on a
    // document already open, with the arguments that follow the file: that is how "batch"
    // runs many of them in one opening.
    std::function<int(TTimelineDocument& doc, const TCliArgs& args)> RunOnDocument = {};
    TCliAccess Access = TCliAccess::Reads;
    // In a batch, runs outside the batch's transaction: it attaches table files of its own,
    // which the engine cannot detach inside a transaction.
    bool OwnTransaction = false;
    // True for arguments with which the command prints text from the records and settings
    // alone and builds no display: the tool then starts on a platform that loads no fonts.
    // Unset: the command may draw.
    std::function<bool(const TCliArgs& args)> TextOnly = {};
};

using TCliRegistry = std::vector<TCliCommand>;

// TextOnly of a command that draws nothing whatever its arguments.
inline bool CliAlwaysTextOnly(const TCliArgs&) {
    return true;
}

// The window a timeline that the tool makes or changes is laid out for: the smallest it is meant
// to be seen at. Label rows, bays and the places of the title, introduction box and legend are
// found at this size, so they hold in any larger window.
inline constexpr QSize kCliWindowSize(1024, 700);

void RegisterStorageCommands(TCliRegistry& registry);
void RegisterRenderCommands(TCliRegistry& registry);
void RegisterSearchCommands(TCliRegistry& registry);
void RegisterGroupCommands(TCliRegistry& registry);
void RegisterExportCommands(TCliRegistry& registry);
void RegisterEditingCommands(TCliRegistry& registry);
void RegisterImportCommands(TCliRegistry& registry);
void RegisterWebCommands(TCliRegistry& registry);
void RegisterShiftCommands(TCliRegistry& registry);
void RegisterTimelineMergeCommands(TCliRegistry& registry);
void RegisterDecorationCommands(TCliRegistry& registry);
void RegisterDuplicateCommand(TCliRegistry& registry);
void RegisterPictureImportCommand(TCliRegistry& registry);
void RegisterEraCommands(TCliRegistry& registry);
// "new --wizard": adds the wizard's choices to the "new" command registered before it.
void RegisterWizardCommand(TCliRegistry& registry);
// "batch" (which keeps a reference to the registry to find the commands of its lines), "undo"
// and "redo".
void RegisterBatchCommand(TCliRegistry& registry);

// A command on one timeline. `usage` follows the file ("--name TEXT"). Run alone, the tool opens
// the file given first (for a command that changes it: never a copy), runs `run` with the
// arguments after the file, and saves the timeline when `run` returned 0 and changed it; in a
// batch, `run` gets the batch's open document. A change `run` makes opens its TUndoScope, so
// the batch's "undo" takes it back.
TCliCommand CliDocumentCommand(const QString& name, const QString& usage, const QStringList& flags,
                               TCliAccess access,
                               std::function<int(TTimelineDocument& doc, const TCliArgs& args)> run);

// Output helpers: UTF-8 lines on standard output and standard error.
// A text as one field of a one-line-per-item output: a CR LF pair reads as one space; a tab,
// CR and LF become "\t", "\r" and "\n", a backslash "\\", any other control character "\xNN".
QString CliField(const QString& text);

void CliOut(const QString& line);
void CliErr(const QString& line);
// Where CliOut and CliErr write: standard output and standard error unless a writer is set (a
// program that runs the tool's commands itself).
enum class TCliStream { Out, Err };
void CliSetWriter(std::function<void(TCliStream stream, const QByteArray& bytes)> writer);
// What CliOut held for a change (see CliOpen): printed now, or forgotten when the change was
// not saved.
void CliReleaseOutput();
void CliDropOutput();

class TScriptedDialogs;
// The dialogs that answer the questions of the file sequences (set before the first command).
void CliSetDialogs(TScriptedDialogs* dialogs);
// MaxEvents of this run ("--max-events N"); nothing keeps the user's setting.
void CliSetMaxEvents(std::optional<int> maxEvents);

// Opens `path` into `doc` the way the program opens a timeline. `forWriting` refuses a file
// that is in use or read-only instead of opening a copy, and holds what CliOut prints until CliSave
// has saved the change (a failed save, or a failure before it, prints none of it). Throws TCliRefused when the file cannot be
// opened (its message has been printed).
// The application settings ("quistor.ini") are read first, as the program reads them, and
// `--max-events N` of the command line then overrides MaxEvents. `displayOnOpen` false opens
// without building the display (the caller shows a view itself).
void CliOpen(TTimelineDocument& doc, const QString& path, bool forWriting, bool displayOnOpen = true);
// The MaxEvents that `--max-events N` gave this run, if it gave one.
std::optional<int> CliMaxEvents();
// Saves the open timeline under its own name; throws TCliRefused when it was not saved.
void CliSave(TTimelineDocument& doc);
// Closes the open timeline without saving and removes its working files.
void CliClose(TTimelineDocument& doc);

// The stored spelling of the view `name` (letter case ignored); throws TCliRefused when the
// timeline has no such view.
QString CliViewName(TTimelineDocument& doc, const QString& name);
// list --search TEXT / --view NAME: the events "Search..." with that text shows, or those the
// view shows; the too-many and no-results notices go to standard error (status 0).
int CliListSearchOrView(TTimelineDocument& doc, const std::optional<QString>& searchText,
                        const std::optional<QString>& viewName);

// Closes the document's timeline when a command ends, however it ends.
class TCliSession {
public:
    explicit TCliSession(TTimelineDocument& doc) : m_doc(doc) {}
    ~TCliSession();
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

private:
    TTimelineDocument& m_doc;
};
