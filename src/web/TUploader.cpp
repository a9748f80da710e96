// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TUploader.h"

#include "web/CurlEasy.h"
#include "web/EWebError.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <cstring>

namespace {
// The read position in the bytes Upload holds. The TSource and its QByteArray must stay alive
// until Perform returns, since libcurl reads through the pointer.
struct TSource {
    const QByteArray* Bytes = nullptr;
    qsizetype Pos = 0;
};

size_t Feed(char* buffer, size_t size, size_t count, void* user) {
    auto* src = static_cast<TSource*>(user);
    const qsizetype room = static_cast<qsizetype>(size * count);
    // Copies as much as both fits and remains; returning 0 at the end tells libcurl the upload is
    // complete. Example: 10000 bytes and 16384 bytes of room give 10000, then 0.
    const qsizetype n = std::min(room, src->Bytes->size() - src->Pos);
    if (n > 0) {
        std::memcpy(buffer, src->Bytes->constData() + src->Pos, static_cast<size_t>(n));
        src->Pos += n;
    }
    return static_cast<size_t>(n);
}
} // namespace

TUploader::TUploader(QString host, QString user, QString password)
    : m_host(std::move(host)), m_user(std::move(user)), m_password(std::move(password)) {
    m_host = m_host.trimmed();
    if (!m_host.contains(QStringLiteral("://")))
        m_host.prepend(QStringLiteral("ftp://"));
    while (m_host.endsWith(QLatin1Char('/')))
        m_host.chop(1);
}

// Example: the 64 MiB limit gives 60000 + 67108864 / 32 = 2157152 ms, about 36 minutes, while an
// empty file gets one minute.
long TUploader::TransferTimeoutMs(qint64 bytes) {
    // A minute for the conversation, and a second for every 32 KB of the file.
    return 60000 + long(bytes / 32);
}

void TUploader::Upload(const QString& localFile, const QString& remoteFolder,
                       const QString& remoteName) const {
    // These checks run before any file or network work, so the remote path always ends in exactly
    // one file name.
    if (remoteName.isEmpty() || remoteName.contains(QLatin1Char('/')) ||
        remoteName == QLatin1String(".") || remoteName == QLatin1String(".."))
        throw EWebError(QStringLiteral("\"%1\" is not a file name.").arg(remoteName));
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        throw EWebError(
            QCoreApplication::translate("TUploader", "Could not read \"%1\".").arg(localFile));
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxFileSize)
        throw EWebError(QStringLiteral("\"%1\" is too large to send.").arg(localFile));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EWebError(
            QCoreApplication::translate("TUploader", "Could not read \"%1\".").arg(localFile));

    // The folder's leading "/" is sent as "%2F": libcurl then changes to the absolute folder in
    // one CWD instead of to a folder below the login folder.
    QString folder = remoteFolder;
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QByteArray address = m_host.toUtf8() + "/%2F" + QUrl::toPercentEncoding(folder, "/") +
                               QUrl::toPercentEncoding(remoteName);
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();

    TCurlEasy curl("ftp,ftps");
    curl.LimitTransfer(TransferTimeoutMs(bytes.size()));
    CURL* h = curl.Handle();
    TSource source{&bytes, 0};
    // Any option libcurl refuses ends as "The FTP host is not valid." before connecting. SINGLECWD
    // makes libcurl send one CWD to the whole folder path, which the %2F prefix makes absolute.
    if (curl_easy_setopt(h, CURLOPT_URL, address.constData()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &Feed) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_READDATA, &source) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size())) !=
            CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD)) !=
            CURLE_OK)
        throw EWebError(QCoreApplication::translate("TUploader", "The FTP host is not valid."));
    // Only an ftps address, in any letter case, makes TLS mandatory for the whole session; for a
    // plain ftp address no TLS is requested.
    if (m_host.startsWith(QLatin1String("ftps://"), Qt::CaseInsensitive) &&
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)) != CURLE_OK)
        throw EWebError(QCoreApplication::translate("TUploader", "The FTP host is not valid."));
    curl.Perform(
        QCoreApplication::translate("TUploader", "Could not upload \"%1\"").arg(remoteName));
}
