// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/OfficeApps.h"

#include "common/Errors.h"
#include "storage/Container.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

namespace {
// Both hooks are function-local statics made on first use. An empty std::function means no
// replacement, so the real probe or opener runs.
std::function<bool(const QString&)>& Probe() {
    static std::function<bool(const QString&)> probe;
    return probe;
}

std::function<bool(const QString&)>& Opener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

// Waits up to 3 seconds for xdg-mime to start and 5 seconds for it to finish; a process that hangs
// is killed and counted as no application. The result is true only on a normal exit with code 0
// and a non-empty answer.
bool XdgDefaultApplication(const QString& mimeType) {
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForStarted(3000))
        return false;
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           !process.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

QString OfficeMimeType(TOfficeDocument kind) {
    return kind == TOfficeDocument::Workbook
               ? QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
               : QStringLiteral(
                     "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
}

bool OfficeAvailable(TOfficeDocument kind) {
    const QString mime = OfficeMimeType(kind);
    // A probe set by the tests replaces the xdg-mime query.
    return Probe() ? Probe()(mime) : XdgDefaultApplication(mime);
}

void SetOfficeAvailabilityProbe(std::function<bool(const QString&)> probe) {
    Probe() = std::move(probe);
}

QString ExportFolder() {
    static QString folder;
    // The folder is kept for the rest of the process and made again if it is still unset or has
    // been removed since.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = MakePrivateWorkFolder();
    return folder;
}

void WritePrivateFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves any earlier file at `path` untouched. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw EVzError(
            QCoreApplication::translate("OfficeApps", "Could not write \"%1\".").arg(path));
    // Set before the commit, restricting the file to reading and writing by its owner.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.commit())
        throw EVzError(
            QCoreApplication::translate("OfficeApps", "Could not write \"%1\".").arg(path));
}

void OpenWithDesktop(const QString& path) {
    // The opener set by the tests, when there is one, replaces QDesktopServices.
    const bool opened = Opener() ? Opener()(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened)
        throw EVzError(
            QCoreApplication::translate("OfficeApps", "Could not open \"%1\".").arg(path));
}

void SetDesktopOpener(std::function<bool(const QString&)> opener) {
    Opener() = std::move(opener);
}
