// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/MiscUtils.h"

#include "common/Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString CopyFailedText(const QString& source, const QString& target) {
    return QCoreApplication::translate("MiscUtils", "Could not copy \"%1\" to \"%2\".")
        .arg(source, target);
}

QString DeleteFailedText(const QString& path) {
    return QCoreApplication::translate("MiscUtils", "Could not delete \"%1\".").arg(path);
}

// Copies through a temporary file beside the target, so a failed copy leaves the target intact.
bool CopyReplacing(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes into a temporary file, and only commit() puts it in place of `target`.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Copies in 64 KiB pieces on the stack; a read of 0 marks the end of the source.
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        // cancelWriting() makes commit() impossible, so the temporary file is discarded and
        // `target` keeps its old content.
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

// fsync on the folder itself makes a rename inside it durable. Failures to open or sync are
// ignored.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

QString MoveFileReplacing(const QString& source, const QString& target) {
    if (!CopyReplacing(source, target))
        return CopyFailedText(source, target);
    // The source is removed only after the copy was committed, so a failed copy never costs the
    // source.
    if (!QFile::remove(source))
        return DeleteFailedText(source);
    return {};
}

bool DeleteFileReported(const QString& path, QStringList* report) {
    // The isFile() test makes a missing path, or a folder, count as a failed delete, so it is
    // reported too.
    const bool deleted = QFileInfo(path).isFile() && QFile::remove(path);
    if (!deleted && report)
        report->append(DeleteFailedText(path));
    return deleted;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Any one of the three steps failing throws, and a file not committed leaves `path` untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EVzError(QCoreApplication::translate("MiscUtils", "Could not write \"%1\": %2")
                           .arg(path, file.errorString()));
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(QCoreApplication::translate("MiscUtils", "Could not read \"%1\": %2")
                           .arg(path, file.errorString()));
    return file.readAll();
}

void RenameReplacing(const QString& source, const QString& target) {
    // std::rename replaces an existing target in one step on POSIX. errno is read right after the
    // failure for the message.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) !=
        0) {
        throw EVzError(
            QCoreApplication::translate("MiscUtils", "Could not rename \"%1\" to \"%2\": %3")
                .arg(source, target, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Flushes the target's folder so the new name survives a crash.
    SyncFolder(QFileInfo(target).absolutePath());
}

QString ChangeFileExt(const QString& path, const QString& ext) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot is an extension only when it lies after the last slash. "/a.b/c" with ".txt" gives
    // "/a.b/c.txt", and "/a/c.tar.gz" with ".zip" gives "/a/c.tar.zip".
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

QString FolderOf(const QString& path) {
    return WithTrailingSlash(QFileInfo(path).absolutePath());
}

QString WithTrailingSlash(const QString& folder) {
    QString f = folder;
    // Strips every trailing slash but keeps a lone "/", so "a//" becomes "a/" and "/" stays "/".
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

QString IdentityStamp() {
    // In Qt's format, "mm" is minutes and "zzz" milliseconds, so two stamps in the same
    // millisecond are equal.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm_ss-zzz"));
}
