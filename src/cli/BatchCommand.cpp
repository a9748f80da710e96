// SPDX-License-Identifier: GPL-3.0-or-later
// batch: many commands on one timeline in one opening, saved once at the end; and the form
// every command on one open timeline takes, so that it runs alone or in a batch alike.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {
// A script is text typed by a person or written by a program: 64 MB is far more than either.
constexpr qint64 kMaxScriptBytes = qint64(64) << 20;

QByteArray ReadScript(const std::optional<QString>& path) {
    QFile file;
    if (path) {
        file.setFileName(*path);
        if (!file.open(QIODevice::ReadOnly))
            throw TCliRefused{QStringLiteral("The script \"%1\" cannot be read.").arg(*path)};
    } else if (!file.open(stdin, QIODevice::ReadOnly)) {
        throw TCliRefused{QStringLiteral("Standard input cannot be read.")};
    }
    const QByteArray bytes = file.read(kMaxScriptBytes + 1);
    if (bytes.size() > kMaxScriptBytes)
        throw TCliRefused{QStringLiteral("The script is larger than 64 MB.")};
    return bytes;
}

// undo and redo: the last change of the open timeline taken back or made again. A timeline
// opened for one command has no changes to take back; a batch has those of its earlier lines.
int RunUndoOrRedo(TTimelineDocument& doc, const TCliArgs& args, bool undo) {
    args.AllowOnly({});
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("%1 takes no arguments.").arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"))};
    TUndoHistory& history = doc.Data().History();
    if (undo ? !history.CanUndo() : !history.CanRedo())
        throw TCliRefused{undo ? QStringLiteral("There is nothing to undo.") : QStringLiteral("There is nothing to redo.")};
    undo ? history.Undo() : history.Redo();
    return 0;
}

// One line of the script: a command on one timeline. The lines run in one transaction, ended
// before a line that needs its own and begun again after it.
int RunLine(const TCliRegistry& registry, TTimelineDocument& doc, QStringList words,
            std::optional<TTransaction>& transaction) {
    const QString name = words.takeFirst();
    for (const TCliCommand& command : registry) {
        if (command.Name != name)
            continue;
        if (!command.RunOnDocument)
            throw TCliUsageError{QStringLiteral("The command \"%1\" cannot run in a batch.").arg(name)};
        if (command.OwnTransaction && transaction) {
            transaction->Commit();
            transaction.reset();
        } else if (!command.OwnTransaction && !transaction) {
            transaction.emplace(doc.Data().ffDB);
        }
        return command.RunOnDocument(doc, TCliArgs(words, command.Flags));
    }
    throw TCliUsageError{QStringLiteral("Unknown command \"%1\".").arg(name)};
}

int RunBatch(const TCliRegistry& registry, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("script")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    const QStringList lines = QString::fromUtf8(ReadScript(args.Option(QStringLiteral("script"))))
                                  .split(QLatin1Char('\n'));
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, args.Positional().first(), true);
    {
        // One transaction for the script: the rows reach the disk once, and a line that fails
        // leaves them out (the file is not saved then anyway).
        std::optional<TTransaction> transaction;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QString where = QStringLiteral("Line %1: ").arg(i + 1);
            const QString unchanged = QStringLiteral("\nThe timeline was not changed.");
            int status = 0;
            try {
                status = RunLine(registry, doc, SplitCliLine(line), transaction);
            } catch (const TCliUsageError& e) {
                throw TCliRefused{where + e.Message + unchanged};
            } catch (const TCliRefused& e) {
                throw TCliRefused{where + (e.Message.isEmpty() ? QStringLiteral("the command failed.") : e.Message) +
                                  unchanged};
            } catch (const EAbort&) {
                throw TCliRefused{where + QStringLiteral("the command was stopped.") + unchanged};
            } catch (const EUserMessage& e) {
                CliErr(QString(e.Message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                throw TCliRefused{where + QStringLiteral("the command was stopped.") + unchanged};
            } catch (const EVzError& e) {
                if (const auto* refused = dynamic_cast<const EPostRefused*>(&e))
                    CliErr(refused->Notice());
                throw TCliRefused{where + QString(e.Message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                                  unchanged};
            }
            if (status != 0)
                throw TCliRefused{where + QStringLiteral("the command failed.") + unchanged};
        }
        if (transaction)
            transaction->Commit();
    }
    if (doc.State().Modified)
        CliSave(doc);
    return 0;
}
} // namespace

TCliCommand CliDocumentCommand(const QString& name, const QString& usage, const QStringList& flags,
                               TCliAccess access,
                               std::function<int(TTimelineDocument& doc, const TCliArgs& args)> run) {
    TCliCommand command;
    command.Name = name;
    command.Usage = name + QStringLiteral(" FILE.tml") + (usage.isEmpty() ? QString() : QLatin1Char(' ') + usage);
    command.Flags = flags;
    command.Access = access;
    command.RunOnDocument = run;
    command.Run = [run, access](const TCliArgs& args) {
        if (args.Positional().isEmpty())
            throw TCliUsageError{QStringLiteral("Give the timeline file first.")};
        TTimelineDocument doc;
        TCliSession session(doc);
        // A command that reads builds no display on opening: one that shows a view or a
        // search builds just that.
        CliOpen(doc, args.Positional().first(), access == TCliAccess::Changes, false);
        const int status = run(doc, args.WithoutFirst());
        if (access == TCliAccess::Changes && status == 0 && doc.State().Modified)
            CliSave(doc);
        return status;
    };
    return command;
}

void RegisterBatchCommand(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("batch"),
                        QStringLiteral("batch FILE.tml [--script FILE]   (one command a line, without FILE.tml;"
                                       " also undo and redo)"),
                        {},
                        [&registry](const TCliArgs& args) { return RunBatch(registry, args); },
                        {},
                        TCliAccess::Changes});
    registry.push_back(CliDocumentCommand(QStringLiteral("undo"), {}, {}, TCliAccess::Changes,
                                          [](TTimelineDocument& doc, const TCliArgs& args) {
                                              return RunUndoOrRedo(doc, args, true);
                                          }));
    registry.push_back(CliDocumentCommand(QStringLiteral("redo"), {}, {}, TCliAccess::Changes,
                                          [](TTimelineDocument& doc, const TCliArgs& args) {
                                              return RunUndoOrRedo(doc, args, false);
                                          }));
}
