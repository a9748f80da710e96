// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetshelfServers.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

// The constructor starts the thread and then blocks on m_ready until run() has bound a port. After
// that, BaseAddress() reads a set m_port.
TFakeNetshelf::TFakeNetshelf(TMode mode) : m_mode(mode) {
    start();
    m_ready.acquire();
}

// quit() stops the event loop in run(), and wait() joins the thread. The server and its sockets
// live in run()'s frame, so they are gone before the members they use are destroyed.
TFakeNetshelf::~TFakeNetshelf() {
    quit();
    wait();
}

// Listening on port 0 takes any free local port. Every connection handler runs in this thread's
// event loop, which exec() starts.
void TFakeNetshelf::run() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    // The lambda captures server by reference; it is valid because server outlives exec().
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes collect in the socket's "buf" property until the blank line that ends the
            // headers arrives. Only then is the request line taken. Any request body is never
            // read.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                QByteArray all = socket->property("buf").toByteArray() + socket->readAll();
                socket->setProperty("buf", all);
                if (!all.contains("\r\n\r\n"))
                    return;
                const QString line = QString::fromLatin1(all.left(all.indexOf("\r\n")));
                const QString body = Answer(line);
                if (socket->property("answered").toBool())
                    return;
                // The flag keeps the same connection from getting a second reply to later data.
                socket->setProperty("answered", true);
                // Every broken mode except Garbage and ZeroId replies in its own way and returns.
                // Silent records the request and sends nothing at all.
                switch (m_mode) {
                case TMode::Silent:
                    return;
                case TMode::Redirect:
                    socket->write("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\n"
                                  "Content-Length: 1\r\nConnection: close\r\n\r\n7");
                    socket->disconnectFromHost();
                    return;
                case TMode::Trickle: {
                    socket->write("HTTP/1.1 200 OK\r\n");
                    // The timer is a child of the socket, so deleteLater on disconnect removes it
                    // too. The header block never ends, so a client keeps waiting for more bytes.
                    auto* timer = new QTimer(socket);
                    QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("X:"); });
                    timer->start(100);
                    return;
                }
                case TMode::Endless:
                    // Whenever the write queue empties while the peer is still connected, another
                    // 64 KiB is queued, so the body has no end.
                    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(65536, '1'));
                    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
                        if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
                            socket->write(QByteArray(65536, '1'));
                    });
                    return;
                case TMode::HugeLength:
                    // The header announces 10^12 bytes, but only two follow and the connection
                    // stays open.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n12");
                    return;
                default:
                    break;
                }
                // Service, Garbage and ZeroId reach this point. They get Answer's text with an
                // exact Content-Length, and then the connection closes.
                const QByteArray b = body.toUtf8();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                              QByteArray::number(b.size()) + "\r\nConnection: close\r\n\r\n" + b);
                socket->disconnectFromHost();
            });
        }
    });
    // Releasing only after listen and connect means the constructor returns with a known port and
    // a live handler.
    m_ready.release();
    exec();
}

// This runs on the server thread while tests read m_requests from theirs, hence the mutex. Garbage
// alternates by count after recording: the first request gets HTML and the second gets "12abc".
QString TFakeNetshelf::Answer(const QString& requestLine) {
    QMutexLocker lock(&m_mutex);
    m_requests << requestLine;
    if (m_mode == TMode::Garbage)
        return m_requests.size() % 2 ? QStringLiteral("<html>error</html>") : QStringLiteral("12abc");
    if (m_mode == TMode::ZeroId)
        return QStringLiteral("0");
    // The request target is the second space-separated word. Prefixing a dummy scheme and host
    // lets QUrl split it into path and query.
    const QUrl url(QStringLiteral("http://x") + requestLine.section(QLatin1Char(' '), 1, 1));
    const QUrlQuery q(url);
    const auto item = [&](const char* name) {
        return q.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    const QString path = url.path();
    // Views are keyed by timeline ID and view name, so equal names under different timelines stay
    // apart.
    const QString viewKey = item("tmlnid") + QLatin1Char('/') + item("viewname");
    // Find requests answer with the stored ID or 0. Add requests store m_nextId and advance it, so
    // timelines and views share one counter: a new timeline gets 1 and its first two views get 2
    // and 3.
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
    // Any other path gets text that is not a number.
    return QStringLiteral("not found");
}

// This returns a copy made under the lock, so callers iterate without holding the mutex.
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

// i must be below Requests().size().
QUrlQuery TFakeNetshelf::Query(int i) const {
    return QUrlQuery(
        QUrl(QStringLiteral("http://x") + Requests().at(i).section(QLatin1Char(' '), 1, 1)));
}

// Raising m_nextId past id keeps later adds from reusing a known ID. Knowing 41 makes the next add
// answer 42.
void TFakeNetshelf::KnowTimeline(const QString& key, int id) {
    QMutexLocker lock(&m_mutex);
    m_timelines[key] = id;
    m_nextId = std::max(m_nextId, id + 1);
}

namespace {
// The Python source runs through -c. Its arguments are root, user and password, then a certificate
// and key file for implicit TLS. The script prints its bound port before it starts serving, which
// is what StartPython reads.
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
handler = FTPHandler
if len(sys.argv) > 5:
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
    class DataTls(TLS_DTPHandler):
        # libcurl starts TLS on a data connection before it sends the transfer command.
        def readable(self):
            if not self.receive and not self._initialized:
                return True
            return super().readable()
    class ImplicitTls(TLS_FTPHandler):
        certfile, keyfile = sys.argv[4:6]
        dtp_handler = DataTls
        tls_control_required = tls_data_required = True
        def handle(self):
            self.secure_connection(self.ssl_context)
        def handle_ssl_established(self):
            TLS_FTPHandler.handle(self)
    handler = ImplicitTls
handler.authorizer = a
s = FTPServer(("127.0.0.1", 0), handler)
print(s.socket.getsockname()[1], flush=True)
s.serve_forever()
)";

// The server answers every GET with its third argument. Like the FTP script, it prints its port
// first.
const char* HttpsScript = R"(
import http.server, ssl, sys
cert, key, answer = sys.argv[1:4]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = answer.encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
s.socket = context.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)";

// Starts the Debian python3 (which sees pyftpdlib and OpenSSL) with `script`; the port it prints
// first, 0 when it did not start.
quint16 StartPython(QProcess& process, const char* script, const QStringList& args) {
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + args);
    if (!process.waitForStarted(10000))
        return 0;
    // This waits up to 10 s per read for the first full line. If none arrives, readLine gives
    // empty text and toUInt gives 0, which leaves Started() false.
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    return static_cast<quint16>(process.readLine().trimmed().toUInt());
}

// The scripts serve forever, so they are killed. The wait then gives the process up to 5 s to
// exit.
void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(5000);
}
} // namespace

TTestCertificate::TTestCertificate(const QString& altName) : m_folder(vztest::NewTempFolder(QStringLiteral("tls"))) {
    // The folder is limited to its owner because -nodes writes the key file without encryption.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Vezizivu test"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + altName, QStringLiteral("-keyout"),
                   KeyFile(), QStringLiteral("-out"), CertFile()});
    // Made() needs a normal exit with code 0 and an existing certificate file; the key file is not
    // checked.
    m_made = openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
             openssl.exitCode() == 0 && QFile::exists(CertFile());
}

THttpsServer::THttpsServer(const TTestCertificate& certificate, const QString& answer) {
    // If StartPython returns 0, the port stays 0 and Started() is false.
    m_port = StartPython(m_process, HttpsScript, {certificate.CertFile(), certificate.KeyFile(), answer});
}

THttpsServer::~THttpsServer() {
    Stop(m_process);
}

TFtpServer::TFtpServer(const TTestCertificate* certificate)
    : m_root(vztest::NewTempFolder(QStringLiteral("ftp"))), m_tls(certificate != nullptr) {
    // The folders that uploads are written into are made under the temporary root ahead of time.
    for (const char* sub : {"/var/www/html/main/img/uploaded", "/var/www/html/main/fbk/uploaded"})
        QDir().mkpath(m_root + QLatin1String(sub));
    QStringList args{m_root, User(), Password()};
    // With these two extra arguments, the script switches to implicit TLS.
    if (certificate)
        args << certificate->CertFile() << certificate->KeyFile();
    m_port = StartPython(m_process, FtpScript, args);
}

TFtpServer::~TFtpServer() {
    Stop(m_process);
}
