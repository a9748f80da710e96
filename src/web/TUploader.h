// SPDX-License-Identifier: GPL-3.0-or-later
// File uploads to the service over FTP (or FTPS with certificate checks): each upload logs in,
// changes to the remote folder, stores the file's whole content under the remote name (replacing
// a file of that name) and disconnects, whatever happens, within a time limit.
#pragma once

#include <QString>

class TUploader {
public:
    // `host` e.g. "ftp://127.0.0.1:2121" or "ftps://host"; a host without a scheme is "ftp://".
    TUploader(QString host, QString user, QString password);

    // Throws EWebError when the file cannot be read or any step of the transfer fails.
    // `remoteFolder` is absolute ("/var/www/..."); `remoteName` a bare file name.
    void Upload(const QString& localFile, const QString& remoteFolder,
                const QString& remoteName) const;

    // Files larger than this are not sent.
    static constexpr qint64 MaxFileSize = 64LL * 1024 * 1024;
    // The limit of one whole upload of `bytes`: a server that accepts the file ever more slowly,
    // or never ends its replies, cannot hold the program longer.
    static long TransferTimeoutMs(qint64 bytes);

private:
    QString m_host;
    QString m_user;
    QString m_password;
};
