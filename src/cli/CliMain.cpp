// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli: creates, lists and changes timelines without a window.
#include "app/AppInfo.h"
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEventList.h"
#include "storage/IO.h"
#include "storage/PrivateFolders.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>

namespace {
TScriptedDialogs* g_dialogs = nullptr;
std::optional<int> g_maxEvents;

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
        g_maxEvents = value;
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
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void CliErr(const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

std::optional<int> CliMaxEvents() {
    return g_maxEvents;
}

void CliOpen(TTimelineDocument& doc, const QString& path, bool forWriting, bool displayOnOpen) {
    if (!QFileInfo(path).isFile())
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
    g_dialogs->ClearAnswers();
    g_dialogs->QueueAnswer(forWriting ? TMsgButton::Cancel : TMsgButton::Ok);
    const bool opened = doc.OpenTimeline(path);
    const bool inUse = g_dialogs->PendingAnswers() == 0;
    g_dialogs->ClearAnswers();
    if (!opened) {
        if (forWriting && inUse)
            throw TCliRefused{QStringLiteral("The timeline is open elsewhere; it was not changed.")};
        throw TCliRefused{};
    }
}

void CliSave(TTimelineDocument& doc) {
    if (!doc.SaveTimeline(false))
        throw TCliRefused{QStringLiteral("The timeline was not saved.")};
}

void CliClose(TTimelineDocument& doc) {
    // A command saves what it changes itself; whatever else changed (positions the display
    // placed) is discarded without asking.
    g_dialogs->SetDefaultAnswer(TMsgButton::No);
    g_dialogs->SetEcho({});
    doc.CloseTimeline();
}

// Qt's note about a missing runtime folder says nothing to a user of the tool.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg)
        CliErr(message);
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
    // Fonts and pictures need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QGuiApplication::setApplicationName(QStringLiteral("Vezizivu"));

    TScriptedDialogs dialogs;
    dialogs.SetEcho([](const TScriptedDialogs::TShown& shown) {
        if (!shown.Text.isEmpty())
            CliErr(QString(shown.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
    g_dialogs = &dialogs;
    TDialogsScope scope(dialogs);

    TCliRegistry registry;
    RegisterStorageCommands(registry);
    RegisterWizardCommand(registry);
    RegisterRenderCommands(registry);
    RegisterSearchCommands(registry);
    RegisterGroupCommands(registry);
    RegisterExportCommands(registry);
    RegisterEditingCommands(registry);
    RegisterImportCommands(registry);
    RegisterBatchCommand(registry);
    RegisterShiftCommands(registry);
    RegisterTimelineMergeCommands(registry);
    RegisterDecorationCommands(registry);
    RegisterWebCommands(registry);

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
        try {
            return command.Run(TCliArgs(args, command.Flags));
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
