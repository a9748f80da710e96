// SPDX-License-Identifier: GPL-3.0-or-later
// Real servers on 127.0.0.1 for the web tests: a Netshelf query service on a QTcpServer in its
// own thread (the client blocks the test's thread), an FTP server (pyftpdlib) over a temporary
// folder, and the same over TLS with a self-signed certificate.
#pragma once

#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

// Answers as the service does: find gives the known ID or 0, add gives the next ID. Every
// request line is recorded. The other modes are a broken or hostile service: Garbage answers
// text, Silent never answers, Redirect answers 302, ZeroId gives 0 for everything, Trickle sends
// a header line of two bytes every 100 ms for ever, Endless a body that never ends, HugeLength
// announces a body of 10^12 bytes.
class TFakeNetshelf : public QThread {
public:
    enum class TMode { Service, Garbage, Silent, Redirect, ZeroId, Trickle, Endless, HugeLength };

    explicit TFakeNetshelf(TMode mode = TMode::Service);
    ~TFakeNetshelf() override;

    QString BaseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The request lines ("GET /path?query HTTP/1.1") received so far.
    QStringList Requests() const;
    // The paths of the requests, in order.
    QStringList Paths() const;
    // The query of request `i`.
    QUrlQuery Query(int i) const;
    void KnowTimeline(const QString& key, int id);

protected:
    void run() override;

private:
    QString Answer(const QString& requestLine);

    TMode m_mode;
    quint16 m_port = 0;
    QSemaphore m_ready;
    mutable QMutex m_mutex;
    QStringList m_requests;
    QMap<QString, int> m_timelines;
    QMap<QString, int> m_views; // "<timeline id>/<view name>"
    int m_nextId = 1;
};

// A self-signed certificate and its key, made with openssl in a private folder, for the
// subject alternative name `altName` (e.g. "IP:127.0.0.1").
class TTestCertificate {
public:
    explicit TTestCertificate(const QString& altName);
    bool Made() const { return m_made; }
    QString CertFile() const { return m_folder + QStringLiteral("/cert.pem"); }
    QString KeyFile() const { return m_folder + QStringLiteral("/key.pem"); }

private:
    QString m_folder;
    bool m_made = false;
};

// Python's http.server behind TLS with `certificate`, answering every GET with `answer`.
class THttpsServer {
public:
    THttpsServer(const TTestCertificate& certificate, const QString& answer);
    ~THttpsServer();
    bool Started() const { return m_port != 0; }
    QString BaseAddress() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// pyftpdlib serving `Root()` to one user with write rights; given a certificate, FTP over TLS
// from the first byte (implicit FTPS, the "ftps://" of an address); data connections must be
// protected too.
class TFtpServer {
public:
    explicit TFtpServer(const TTestCertificate* certificate = nullptr);
    ~TFtpServer();
    bool Started() const { return m_port != 0; }
    QString Host() const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("ftps") : QStringLiteral("ftp")).arg(m_port);
    }
    const QString& Root() const { return m_root; }
    static QString User() { return QStringLiteral("uploader"); }
    static QString Password() { return QStringLiteral("s3cret&pw"); }

private:
    QString m_root;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
};
