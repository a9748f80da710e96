// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TOpenRequests.h"

#include "app/TSingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kMaxRequest = 8192;
const QLatin1String kPrefix("open-");

// The folder exists, is a folder of this user and nobody else may enter it.
bool OwnFolder(const QString& folder) {
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(encoded.constData(), 0700) != 0)
        return false;
    return true;
}

bool IsTimeline(const QFileInfo& info) {
    return info.isFile() && info.suffix().compare(QLatin1String("tml"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString TOpenRequests::Folder() {
    return QFileInfo(TSingleInstance::LockPath()).absolutePath() + QStringLiteral("/Vezizivu.open");
}

bool TOpenRequests::Send(const QString& path) {
    const QFileInfo info(path);
    if (!IsTimeline(info) || !OwnFolder(Folder()))
        return false;
    // Named by time, process and a count of this process's requests, so requests are taken in
    // the order they were made and two made in one millisecond do not share a name; written
    // whole before the name appears.
    static std::atomic<int> sent{0};
    const QString name = QStringLiteral("%1%2-%3-%4")
                             .arg(kPrefix)
                             .arg(QDateTime::currentMSecsSinceEpoch(), 16, 10, QLatin1Char('0'))
                             .arg(::getpid())
                             .arg(sent++, 6, 10, QLatin1Char('0'));
    QSaveFile file(Folder() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = info.absoluteFilePath().toUtf8();
    if (text.size() > kMaxRequest || file.write(text) != text.size())
        return false;
    return file.commit();
}

QStringList TOpenRequests::Take() {
    QStringList paths;
    const QString folder = Folder();
    if (!OwnFolder(folder))
        return paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kPrefix + QLatin1Char('*')}, QDir::Files | QDir::System, QDir::Name)) {
        if (name.contains(QLatin1Char('.')))
            continue; // a request still being written
        const QString requestPath = dir.filePath(name);
        QFile request(requestPath);
        QByteArray text;
        const QFileInfo requestInfo(requestPath);
        if (!requestInfo.isSymLink() && requestInfo.size() <= kMaxRequest && request.open(QIODevice::ReadOnly))
            text = request.read(kMaxRequest + 1);
        request.close();
        QFile::remove(requestPath);
        if (text.isEmpty() || text.size() > kMaxRequest)
            continue;
        const QFileInfo info(QString::fromUtf8(text));
        if (info.isAbsolute() && IsTimeline(info))
            paths << info.absoluteFilePath();
    }
    return paths;
}

TOpenRequests::TOpenRequests(QObject* parent) : QObject(parent) {
    if (OwnFolder(Folder()))
        m_watcher.addPath(Folder());
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TOpenRequests::Deliver);
    // Requests left while the program started.
    QTimer::singleShot(0, this, &TOpenRequests::Deliver);
}

void TOpenRequests::Deliver() {
    for (const QString& path : Take())
        Q_EMIT OpenRequested(path);
}
