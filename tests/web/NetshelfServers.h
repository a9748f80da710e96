// Real servers on 127.0.0.1 for the web tests: a Netshelf query service on a QTcpServer in its
// own thread (the client blocks the test's thread), and an FTP server (pyftpdlib) over a
// temporary folder.
#pragma once

#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QUrlQuery>

// Answers as the service does: find gives the known ID or 0, add gives the next ID. Every
// request line is recorded.
class TFakeNetshelf : public QThread {
public:
    enum class TMode { Service, Garbage, Silent };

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

// pyftpdlib serving `Root()` to one user with write rights.
class TFtpServer {
public:
    TFtpServer();
    ~TFtpServer();
    bool Started() const { return m_port != 0; }
    QString Host() const { return QStringLiteral("ftp://127.0.0.1:%1").arg(m_port); }
    const QString& Root() const { return m_root; }
    static QString User() { return QStringLiteral("uploader"); }
    static QString Password() { return QStringLiteral("s3cret&pw"); }

private:
    QString m_root;
    QProcess m_process;
    quint16 m_port = 0;
};
