#include "NetshelfServers.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

TFakeNetshelf::TFakeNetshelf(TMode mode) : m_mode(mode) {
    start();
    m_ready.acquire();
}

TFakeNetshelf::~TFakeNetshelf() {
    quit();
    wait();
}

void TFakeNetshelf::run() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray all = socket->property("buf").toByteArray() + socket->readAll();
                socket->setProperty("buf", all);
                if (!all.contains("\r\n\r\n"))
                    return;
                const QString line = QString::fromLatin1(all.left(all.indexOf("\r\n")));
                const QString body = Answer(line);
                if (m_mode == TMode::Silent)
                    return;
                const QByteArray b = body.toUtf8();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(b.size()) + "\r\nConnection: close\r\n\r\n" + b);
                socket->disconnectFromHost();
            });
        }
    });
    m_ready.release();
    exec();
}

QString TFakeNetshelf::Answer(const QString& requestLine) {
    QMutexLocker lock(&m_mutex);
    m_requests << requestLine;
    if (m_mode == TMode::Garbage)
        return m_requests.size() % 2 ? QStringLiteral("<html>error</html>") : QStringLiteral("12abc");
    const QUrl url(QStringLiteral("http://x") + requestLine.section(QLatin1Char(' '), 1, 1));
    const QUrlQuery q(url);
    const auto item = [&](const char* name) {
        return q.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    const QString path = url.path();
    const QString viewKey = item("tmlnid") + QLatin1Char('/') + item("viewname");
    if (path.endsWith(QLatin1String("gettmlnidifthere.php")))
        return QString::number(m_timelines.value(item("tlfn"), 0));
    if (path.endsWith(QLatin1String("addtmln.php"))) {
        m_timelines[item("tlfn")] = m_nextId;
        return QString::number(m_nextId++);
    }
    if (path.endsWith(QLatin1String("getviewidifthere.php")))
        return QString::number(m_views.value(viewKey, 0));
    if (path.endsWith(QLatin1String("addview.php"))) {
        m_views[viewKey] = m_nextId;
        return QString::number(m_nextId++);
    }
    return QStringLiteral("not found");
}

QStringList TFakeNetshelf::Requests() const {
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QStringList TFakeNetshelf::Paths() const {
    QStringList paths;
    for (const QString& line : Requests())
        paths << QUrl(QStringLiteral("http://x") + line.section(QLatin1Char(' '), 1, 1)).path();
    return paths;
}

QUrlQuery TFakeNetshelf::Query(int i) const {
    return QUrlQuery(
        QUrl(QStringLiteral("http://x") + Requests().at(i).section(QLatin1Char(' '), 1, 1)));
}

void TFakeNetshelf::KnowTimeline(const QString& key, int id) {
    QMutexLocker lock(&m_mutex);
    m_timelines[key] = id;
    m_nextId = std::max(m_nextId, id + 1);
}

namespace {
const char* FtpScript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.disable(logging.CRITICAL)
root, user, pwd = sys.argv[1:4]
a = DummyAuthorizer()
a.add_user(user, pwd, root, perm="elradfmwMT")
FTPHandler.authorizer = a
s = FTPServer(("127.0.0.1", 0), FTPHandler)
print(s.socket.getsockname()[1], flush=True)
s.serve_forever()
)";
} // namespace

TFtpServer::TFtpServer() : m_root(vztest::NewTempFolder(QStringLiteral("ftp"))) {
    for (const char* sub : {"/var/www/html/main/img/uploaded", "/var/www/html/main/fbk/uploaded"})
        QDir().mkpath(m_root + QLatin1String(sub));
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromLatin1(FtpScript), m_root, User(),
                     Password()});
    if (!m_process.waitForStarted(10000))
        return;
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
    }
    m_port = static_cast<quint16>(m_process.readLine().trimmed().toUInt());
}

TFtpServer::~TFtpServer() {
    m_process.kill();
    m_process.waitForFinished(5000);
}
