// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/IO.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// The name of the per-user value that holds the last used folder.
const QString kLastUsedDir = QStringLiteral("LastUsedDir");
} // namespace

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Corvane/tl/quistor.ini");
}

QString UserKeyPath() {
    return QStringLiteral("Software\\Corvane\\Vezizivu\\");
}

// A missing value gives an invalid QVariant, and so an empty string.
QString ReadUserValue(const QString& name) {
    const QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    return settings.value(name).toString();
}

void WriteUserValue(const QString& name, const QString& text) {
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    settings.setValue(name, text);
    // sync writes the value out now, so that status reports a failed write before this call
    // returns.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EVzError(QCoreApplication::translate("IO", "Error opening/creating key : %1")
                           .arg(UserKeyPath()));
}

QString PersonalFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the system names no documents folder, the home folder is used.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return WithTrailingSlash(folder);
}

// `personalFolder` must already end with "/", as PersonalFolder gives it; no separator is added.
QString DefaultMyTimelinesFolder(const QString& personalFolder) {
    return personalFolder + QStringLiteral("My Timelines");
}

QString BackgroundsFolder(const QString& personalFolder) {
    return personalFolder + QStringLiteral("My Timelines/Backgrounds/");
}

QString IconsFolder(const QString& myTimelinesFolder) {
    // With WithTrailingSlash, "X" and "X/" give the same Icons path.
    return WithTrailingSlash(myTimelinesFolder) + QStringLiteral("Icons/");
}

// The last used folder is read once here. An empty My Timelines path throws before any folder is
// made, and the result of mkpath is not checked.
TIO::TIO(const QString& myTimelinesFolder)
    : m_myTimelines(myTimelinesFolder), m_lastUsed(ReadUserValue(kLastUsedDir)) {
    if (m_myTimelines.isEmpty())
        throw EAssertionFailed(QStringLiteral("The My Timelines folder is not set."));
    QDir().mkpath(m_myTimelines);
}

TIO::~TIO() {
    try {
        WriteUserValue(kLastUsedDir, m_lastUsed);
    } catch (...) {
        // The program is ending; the next start falls back to the My Timelines folder.
    }
}

// A last used folder that no longer exists, or that is now a file, falls back to the My Timelines
// folder.
QString TIO::InitialFolder() const {
    if (!m_lastUsed.isEmpty() && QFileInfo(m_lastUsed).isDir())
        return m_lastUsed;
    return m_myTimelines;
}
