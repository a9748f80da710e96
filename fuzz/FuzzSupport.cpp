// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"
#include "support/PrivateUserFolders.h"

#include "common/Dialogs.h"
#include "common/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <memory>

// Hands libFuzzer's buffer to Qt as one QByteArray; the size is cast to qsizetype for the
// constructor.
QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString FuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The "XXXXXX" tail makes QTemporaryDir create a fresh, uniquely named folder under the temporary
// folder for each input; since every target writes its input there, a folder that cannot be made
// stops the run.
TFuzzFolder::TFuzzFolder() : m_dir(QDir::tempPath() + QStringLiteral("/vz-fuzz-XXXXXX")) {
    if (!m_dir.isValid())
        FuzzFailure("cannot make a private folder");
}

// Path() already ends in '/', so the name is appended as is. A short write or failed flush stops
// the run, so a target never sees a partly written input.
QString TFuzzFolder::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = Path() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        FuzzFailure("cannot write the input file");
    return path;
}

// abort() ends the process without running atexit handlers, so RemoveRoot is skipped and the root
// folder with the failing input's files stays on disk.
void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

namespace {
// Made once and never destroyed: libFuzzer leaves through exit(), after which Qt's own globals
// are gone. Only the private root folder is removed then, without Qt.
struct TFuzzProcess {
    std::string Root;
    std::unique_ptr<QGuiApplication> App;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TDialogsScope> Scope;
};

TFuzzProcess& Process() {
    static TFuzzProcess* process = new TFuzzProcess;
    return *process;
}

// Registered with atexit; std::filesystem is used because Qt's globals are gone by then, and the
// error_code keeps a failed removal from throwing during exit.
void RemoveRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(Process().Root, ignored);
}
} // namespace

TScriptedDialogs& FuzzDialogs() {
    return Process().Dialogs;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TFuzzProcess& process = Process();
    std::string pattern = QString(QDir::tempPath() + QStringLiteral("/vz-fuzzroot-XXXXXX")).toStdString();
    // mkdtemp rewrites the trailing XXXXXX in place, so pattern holds the made folder's path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        FuzzFailure("cannot make the private root folder");
    process.Root = pattern;
    std::atexit(RemoveRoot);
    const QString base = QString::fromStdString(process.Root);
    vztest::UsePrivateUserFolders(base);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    process.App = std::make_unique<QGuiApplication>(*argc, *argv); // never destroyed (above)
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QGuiApplication::setApplicationName(QStringLiteral("VezizivuFuzz"));
    // A question without a queued answer gets No.
    process.Dialogs.SetDefaultAnswer(TMsgButton::No);
    // VZ_FUZZ_ECHO=1 prints every message and question (to see what an input does).
    if (qEnvironmentVariable("VZ_FUZZ_ECHO") == QLatin1String("1"))
        process.Dialogs.SetEcho([](const TScriptedDialogs::TShown& shown) {
            std::fprintf(stderr, "shown: %s\n", shown.Text.toUtf8().constData());
        });
    // Made last, once Dialogs is fully set up, and kept in Process so it is never destroyed.
    process.Scope = std::make_unique<TDialogsScope>(process.Dialogs);
    return 0;
}
