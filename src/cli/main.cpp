// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli: creates, lists and changes timelines without a window.
#include "app/AppInfo.h"
#include "cli/CliCommand.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "storage/PrivateFolders.h"

#include <QGuiApplication>
#include <QStringDecoder>

#include <cstring>

namespace {
// Takes "--max-events N" out of the arguments; false when its value is not a whole number in range.
bool TakeMaxEvents(QStringList& args) {
    const QString option = QStringLiteral("--max-events");
    for (int at = 0; at < args.size(); ++at) {
        QString text;
        int taken = 1;
        if (args[at] == option) {
            if (at + 1 >= args.size())
                return false;
            text = args[at + 1];
            taken = 2;
        } else if (args[at].startsWith(option + QLatin1Char('='))) {
            text = args[at].mid(option.size() + 1);
        } else {
            continue;
        }
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1 || value > 1000000)
            return false;
        CliSetMaxEvents(value);
        args.remove(at, taken);
        return true;
    }
    return true;
}

void PrintUsage(const TCliRegistry& registry) {
    CliErr(QStringLiteral("Usage: vezizivu-cli COMMAND ARGUMENTS"));
    for (const TCliCommand& c : registry)
        CliErr(QStringLiteral("  vezizivu-cli ") + c.Usage);
    CliErr(QStringLiteral("  vezizivu-cli --help | --version"));
}

// Qt's note about a missing runtime folder says nothing to a user of the tool.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg)
        CliErr(message);
}

// Whether the command line runs a command that, with its arguments, prints text alone.
bool TextOnlyRun(const TCliRegistry& registry, int argc, char** argv) {
    if (argc < 2)
        return false;
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromUtf8(argv[i]);
    if (!TakeMaxEvents(args))
        return false;
    const QString name = QString::fromUtf8(argv[1]);
    for (const TCliCommand& command : registry) {
        if (command.Name != name)
            continue;
        if (!command.TextOnly)
            return false;
        try {
            return command.TextOnly(TCliArgs(args, command.Flags));
        } catch (const TCliUsageError&) {
            return false; // reported by the run
        }
    }
    return false;
}

// The position (1-based) of the first argument that is not valid UTF-8 text; 0 when all are.
int FirstArgumentNotUtf8(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(argv[i]));
        if (decoder.hasError())
            return i;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    // --version answers at once, without fonts or a platform.
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        CliOut(AppInfo::VersionText(QStringLiteral("vezizivu-cli")).chopped(1));
        return 0;
    }
    qInstallMessageHandler(QuietMessages);
    // An argument the tool cannot read as text would be stored or opened as something else.
    if (const int bad = FirstArgumentNotUtf8(argc, argv)) {
        CliErr(QStringLiteral("Argument %1 is not valid UTF-8 text.").arg(bad));
        return 2;
    }
    TCliRegistry registry;
    RegisterStorageCommands(registry);
    RegisterWizardCommand(registry);
    RegisterRenderCommands(registry);
    RegisterSearchCommands(registry);
    RegisterGroupCommands(registry);
    RegisterExportCommands(registry);
    RegisterEditingCommands(registry);
    RegisterImportCommands(registry);
    RegisterPictureImportCommand(registry);
    RegisterBatchCommand(registry);
    RegisterShiftCommands(registry);
    RegisterDuplicateCommand(registry);
    RegisterTimelineMergeCommands(registry);
    RegisterDecorationCommands(registry);
    RegisterEraCommands(registry);
    RegisterWebCommands(registry);

    // Fonts and pictures need a GUI application; no window is ever shown. A command that only
    // prints text starts on the minimal platform, which loads no fonts (the offscreen one reads
    // the whole font configuration as it starts).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TextOnlyRun(registry, argc, argv) ? "minimal;offscreen" : "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Vezizivu"));

    TScriptedDialogs dialogs;
    dialogs.SetEcho([](const TScriptedDialogs::TShown& shown) {
        if (!shown.Text.isEmpty())
            CliErr(QString(shown.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    CliSetDialogs(&dialogs);
    TDialogsScope scope(dialogs);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        PrintUsage(registry);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    if (!TakeMaxEvents(args)) {
        CliErr(QStringLiteral("--max-events is a whole number from 1 to 1000000."));
        return 2;
    }
    // Working folders and copies that ended processes left behind.
    RemoveStalePrivateFolders();
    for (const TCliCommand& command : registry) {
        if (command.Name != name)
            continue;
        // Output held for a change that failed on the way is never printed.
        struct TDropHeld {
            ~TDropHeld() { CliDropOutput(); }
        } dropHeld;
        try {
            const int status = command.Run(TCliArgs(args, command.Flags));
            CliReleaseOutput();
            return status;
        } catch (const TCliUsageError& e) {
            CliErr(e.Message);
            CliErr(QStringLiteral("Usage: vezizivu-cli ") + command.Usage);
            return 2;
        } catch (const TCliRefused& e) {
            if (!e.Message.isEmpty())
                CliErr(e.Message);
            return 1;
        } catch (const EAbort&) {
            return 1;
        } catch (const EVzError& e) {
            if (const auto* refused = dynamic_cast<const EPostRefused*>(&e))
                CliErr(refused->Notice());
            CliErr(QString(e.Message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            return 1;
        } catch (const std::exception& e) {
            CliErr(QString::fromLocal8Bit(e.what()));
            return 1;
        }
    }
    CliErr(QStringLiteral("Unknown command \"%1\".").arg(name));
    PrintUsage(registry);
    return 2;
}
