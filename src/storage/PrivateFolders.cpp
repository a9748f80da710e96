// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PrivateFolders.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

namespace {
// Builds "<base><prefix>-XXXXXX" in the file system's encoding. mkdtemp replaces the six X's in
// place inside the byte array, so decoding `pattern` afterwards gives the name that was actually
// created. For example, prefix "work-4312" gives ".../vezizivu/work-4312-" followed by six
// generated characters.
QString MakeFolder(const QString& prefix) {
    const QString base = PrivateFolderBase();
    QByteArray pattern = QFile::encodeName(base + prefix + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(pattern.data())) // mode 0700
        throw EVzError(QCoreApplication::translate("PrivateFolders",
                                                   "Could not create a private folder in \"%1\".")
                           .arg(base));
    return WithTrailingSlash(QFile::decodeName(pattern));
}

// A pid that is not positive or does not fit a signed 32-bit value counts as not running, so a
// folder carrying such a number is removed as stale.
bool ProcessRuns(qint64 pid) {
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to another
    // user, so it still counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
} // namespace

QString PrivateFolderBase() {
    // With no cache location, the system's temporary folder holds the base instead.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::tempPath();
    const QString base = cache + QStringLiteral("/vezizivu");
    const QByteArray encoded = QFile::encodeName(base);
    // mkpath creates the cache's parent folders so the single-level mkdir below can succeed. A
    // base that already exists (EEXIST) is accepted and then checked below.
    QDir().mkpath(cache);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw EVzError(
            QCoreApplication::translate("PrivateFolders", "Could not create the folder \"%1\".")
                .arg(base));
    struct stat st = {};
    // lstat does not follow links, so a symbolic link in the base's place fails S_ISDIR. A folder
    // owned by another user is refused as well.
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw EVzError(QCoreApplication::translate("PrivateFolders",
                                                   "The folder \"%1\" is not the program's own.")
                           .arg(base));
    // Any group or other permission bits on an existing base are taken away again; the result of
    // chmod is not checked.
    if ((st.st_mode & 0077) != 0)
        ::chmod(encoded.constData(), 0700);
    return base + QLatin1Char('/');
}

QString MakePrivateWorkFolder() {
    return MakeFolder(QStringLiteral("work-%1").arg(QCoreApplication::applicationPid()));
}

QString MakeTempCopyFolder() {
    return MakeFolder(QStringLiteral("copy-%1-%2").arg(QCoreApplication::applicationPid()).arg(IdentityStamp()));
}

bool IsPrivateFolder(const QString& folder) {
    try {
        const QString base = PrivateFolderBase();
        // Cleaning the path and adding a slash lets only folders strictly inside the base pass.
        // The base itself ends up the same length and is refused: ".../vezizivu" becomes
        // ".../vezizivu/", which equals the base.
        const QString path = WithTrailingSlash(QDir::cleanPath(folder));
        return path.startsWith(base) && path.size() > base.size();
    } catch (const EVzError&) {
        return false;
    }
}

// When the base cannot be set up, nothing is removed and 0 is returned.
int RemoveStalePrivateFolders() {
    QString base;
    try {
        base = PrivateFolderBase();
    } catch (const EVzError&) {
        return 0;
    }
    int removed = 0;
    const QStringList names = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        // "work-4312-Ab12Cd" splits into three parts with pid 4312. A "copy-…" name has more
        // parts, but its pid is still the second part. Names of any other shape are left alone.
        const QStringList parts = name.split(QLatin1Char('-'));
        if (parts.size() < 3 || (parts[0] != QLatin1String("work") && parts[0] != QLatin1String("copy")))
            continue;
        bool ok = false;
        const qint64 pid = parts[1].toLongLong(&ok);
        if (!ok || ProcessRuns(pid))
            continue;
        // The count rises once per stale folder that removal is attempted on.
        QDir(base + name).removeRecursively();
        ++removed;
    }
    return removed;
}

// An empty name or a missing folder returns at once. If recursive removal fails, rmdir only
// succeeds when the folder is empty by then.
void RemoveTempFolder(const QString& folder) {
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        return;
    if (!dir.removeRecursively())
        QDir().rmdir(folder);
}
