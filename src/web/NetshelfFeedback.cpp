// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/NetshelfFeedback.h"

#include "common/Errors.h"
#include "storage/PrivateFolders.h"
#include "web/EWebError.h"
#include "web/TUploader.h"

#include <QCoreApplication>
#include <QSaveFile>

// Example: message "Hi", e-mail "x@y" and name "N" give "Hi\r\n\r\nEmail: x@y\r\nName: N". Nothing
// is trimmed or escaped, so an empty e-mail or name still leaves its label.
QString FeedbackText(const QString& message, const QString& email, const QString& name) {
    return message + QStringLiteral("\r\n\r\nEmail: ") + email + QStringLiteral("\r\nName: ") +
           name;
}

// The pattern has no AM/PM marker, so "hh" is the 24-hour hour. Every field is zero-padded and
// "zzz" is three-digit milliseconds, so two sends in the same millisecond get the same name.
QString FeedbackFileName(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd_hh-mm_ss-zzz")) + QStringLiteral(".txt");
}

QString FeedbackFailedText(const QString& supportEmail) {
    return QCoreApplication::translate(
               "NetshelfFeedback",
               "Failed to send message, possible problem with internet connection.\r\n"
               "\r\nPlease send to %1. Thank you.")
        .arg(supportEmail);
}

QString FeedbackEmptyText() {
    return QCoreApplication::translate(
        "NetshelfFeedback", "Please enter some feedback. If you do not wish to just press Cancel.");
}

namespace {
class TFolderGuard {
public:
    explicit TFolderGuard(QString folder) : m_folder(std::move(folder)) {}
    ~TFolderGuard() { RemoveTempFolder(m_folder); }
    TFolderGuard(const TFolderGuard&) = delete;
    TFolderGuard& operator=(const TFolderGuard&) = delete;
    const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
};
} // namespace

// The host check comes before the folder is made, so a missing host leaves nothing behind. `file`
// is destroyed before `folder`, so it is closed before the guard removes the folder. The guard
// removes it on every exit, including a throw from the upload.
void SendFeedback(const TNetshelfConfig& config, const QString& text, const QDateTime& when) {
    if (config.FtpHost.isEmpty())
        throw EWebError(
            QCoreApplication::translate("NetshelfFeedback", "No FTP host is configured."));
    const TFolderGuard folder(MakePrivateWorkFolder());
    const QString name = FeedbackFileName(when);
    const QString path = folder.Folder() + name;
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // QSaveFile writes to a temporary file and only commit() puts it under `path`, so a short
    // write leaves no partial file for the upload.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EVzError(
            QCoreApplication::translate("NetshelfFeedback", "Could not write \"%1\".").arg(path));
    TUploader(config.FtpHost, config.FtpUser, config.FtpPassword)
        .Upload(path, FeedbackFolder(), name);
}
