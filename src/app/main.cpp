// SPDX-License-Identifier: GPL-3.0-or-later
// Vezizivu: one instance per user session; the main window, then the main loop.
#include "app/AppInfo.h"
#include "app/AppLanguage.h"
#include "app/ApplicationTitle.h"
#include "app/TOpenRequests.h"
#include "app/TSingleInstance.h"
#include "app/ui/TDesktopOpener.h"
#include "app/ui/TDisplayConnection.h"
#include "app/ui/TAppEventFilter.h"
#include "app/ui/TQtDialogs.h"
#include "app/ui/TRibbonIcons.h"
#include "app/ui/TVezizivuApplication.h"
#include "app/ui/TfrmMain.h"
#include "common/Dialogs.h"
#include "common/ScriptedDialogs.h"
#include "common/Errors.h"
#include "storage/IO.h"
#include "storage/TimelineSettings.h"
#include "storage/PrivateFolders.h"
#include "web/ui/TfrmFeedback.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};
bool g_closeRequested = false;
bool g_sessionEnding = false;

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT are caught from the first moment: a request that comes while the program
// starts waits in the pipe until the window can act on it.
void CatchTerminate() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The end of a desktop session asks the program to close like its Exit command. Made once the
// window is shown (its timeline opened), the close runs only when the main loop waits for input
// with no dialog open: a long sequence (a search, a save) lets pending events run, and a close
// from inside it would take the timeline away from under the sequence.
void CloseOnTerminate(TfrmMain& window) {
    if (g_signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &byte, 1);
        g_closeRequested = true;
        g_sessionEnding = true;
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                     [&window] {
                         if (!g_closeRequested || QApplication::activeModalWidget() != nullptr)
                             return;
                         g_closeRequested = false;
                         QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
                     });
}
} // namespace

int main(int argc, char** argv) {
    // --version and --help answer without a display, a lock or any file.
    switch (AppInfo::EarlyRequest(argc, argv)) {
    case AppInfo::TEarlyRequest::Version:
        std::fputs(AppInfo::VersionText(AppInfo::ProgramName()).toLocal8Bit().constData(), stdout);
        return 0;
    case AppInfo::TEarlyRequest::Help:
        std::fputs(AppInfo::UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    case AppInfo::TEarlyRequest::None:
        break;
    }
    CatchTerminate();
    auto display = std::make_unique<TDisplayConnection>(std::chrono::seconds(10));
    if (!display->Ok()) {
        std::fprintf(stderr, "%s\n", display->Message().toLocal8Bit().constData());
        return 1;
    }
    TVezizivuApplication app(argc, argv);
    display.reset(); // Qt holds its own connection now
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Vezizivu"));
    QApplication::setApplicationVersion(AppInfo::Version());
    QApplication::setDesktopFileName(QStringLiteral("com.corvane.Vezizivu"));
    QApplication::setWindowIcon(TRibbonIcons::AppIcon());
    // The language chosen in Options, or the system's; before the first window is made.
    QString languageOption;
    try {
        languageOption = ReadLanguageOption(DefaultSettingsPath());
    } catch (const EVzError&) {
        // The window reads the same file and reports what is wrong with it.
    }
    InstallTranslations(CatalogueLanguage(LanguageOfOption(languageOption)));
    SetApplicationTitle(StartTitle());

    // VZ_SCRIPTED_DIALOGS=1 answers every question with its default and prints the messages
    // (unattended runs and the tests that start the program).
    std::unique_ptr<TDialogs> dialogs;
    if (qEnvironmentVariable("VZ_SCRIPTED_DIALOGS") == QLatin1String("1")) {
        auto scripted = std::make_unique<TScriptedDialogs>();
        scripted->SetDefaultAnswer(TMsgButton::No);
        scripted->SetEcho([](const TScriptedDialogs::TShown& shown) {
            std::fprintf(stderr, "%s\n", QString(shown.Text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8().constData());
        });
        dialogs = std::move(scripted);
    } else {
        dialogs = std::make_unique<TQtDialogs>();
    }
    TDialogsScope dialogsScope(*dialogs);

    // A second instance says so and ends without reading, writing or opening anything.
    const TSingleInstance instance;
    if (instance.AlreadyRunning()) {
        // A timeline to open (a file manager's double-click) goes to the running program.
        const QString path = QApplication::arguments().value(1);
        if (!path.isEmpty() && TOpenRequests::Send(path))
            return 0;
        Dialogs().ShowMessage(TMsgKind::Information, TSingleInstance::AlreadyRunningText(), ApplicationTitle());
        return 0;
    }
    // Working folders and copies that ended processes left behind.
    RemoveStalePrivateFolders();

    TfrmMain window(QApplication::arguments());
    if (auto* qtDialogs = dynamic_cast<TQtDialogs*>(dialogs.get()))
        qtDialogs->SetFallbackParent(&window);
    app.SetErrorHandler([&window](const std::exception& e) { window.HandleError(e); });
    TAppEventFilter inputRules([&window] { return window.HintsOn(); });
    app.installEventFilter(&inputRules);
    window.show();
    new TDesktopOpener(window); // owned by the window
    CloseOnTerminate(window);
    const int result = app.exec();
    try {
        window.FormDestroy();
    } catch (const std::exception& e) {
        Dialogs().Error(QString::fromLocal8Bit(e.what()));
    }
    // The feedback window comes once the main window has gone; not in unattended runs, nor when
    // the desktop session is ending.
    if (dynamic_cast<TQtDialogs*>(dialogs.get()) && !g_sessionEnding)
        TfrmFeedback::OfferAfterClose(DefaultSettingsPath());
    return result;
}
