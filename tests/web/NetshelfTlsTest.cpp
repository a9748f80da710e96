// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing and feedback over TLS: an "https://" base address and an "ftps://" host are reached
// with certificate and host-name checks on; a self-signed server is refused with the reason, and
// trusted once its certificate is named by CURL_CA_BUNDLE or SSL_CERT_FILE.
#include "NetshelfServers.h"

#include "support/TestSupport.h"
#include "web/EWebError.h"
#include "web/NetshelfFeedback.h"
#include "web/NetshelfPublish.h"
#include "web/TNetshelfConfig.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
// Names `file` as the trusted certificate authorities in `variable` (none: neither variable
// set) for the scope, and puts back what was there.
class TTrustedCa {
public:
    // Both variables are saved and unset before one is set, so each case trusts exactly the file
    // it names and a variable left over from the surrounding environment cannot make a refused
    // case pass.
    TTrustedCa(const char* variable, const QString& file) {
        for (const char* name : Names) {
            // Set is kept apart from Value because a variable that is set but empty must come back
            // set, not removed.
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
        if (variable)
            qputenv(variable, file.toLocal8Bit());
    }
    // A variable that was absent before is unset again rather than left behind empty.
    ~TTrustedCa() {
        for (const TSaved& s : m_saved) {
            if (s.Set)
                qputenv(s.Name, s.Value);
            else
                qunsetenv(s.Name);
        }
    }
    // Copying is deleted so one saved state cannot be restored twice by two destructors.
    TTrustedCa(const TTrustedCa&) = delete;
    TTrustedCa& operator=(const TTrustedCa&) = delete;

private:
    static constexpr const char* Names[] = {"CURL_CA_BUNDLE", "SSL_CERT_FILE"};
    struct TSaved {
        const char* Name;
        bool Set;
        QByteArray Value;
    };
    std::vector<TSaved> m_saved;
};

QString DoneText() {
    return QStringLiteral("Identifying timeline in Netshelf, registering as new if necessary...\r\n"
                          "Uploading views...\r\nDone.");
}
} // namespace

TEST(NetshelfTls, HttpsBaseAddressIsCheckedAgainstTheTrustedCertificates) {
    const TTestCertificate local(QStringLiteral("IP:127.0.0.1"));
    const TTestCertificate elsewhere(QStringLiteral("DNS:shelf.example"));
    // Both certificates must exist before any case runs, since every case serves one of them and
    // trusts its file.
    ASSERT_TRUE(local.Made() && elsewhere.Made()) << "openssl could not make the certificates";
    const struct {
        const char* What;
        const TTestCertificate& Served;
        const char* Variable;
        const char* Refusal; // part of the reason, or null when the publication goes through
    } cases[] = {
        {"self-signed, not trusted", local, nullptr, "certificate"},
        {"trusted through CURL_CA_BUNDLE", local, "CURL_CA_BUNDLE", nullptr},
        {"trusted through SSL_CERT_FILE", local, "SSL_CERT_FILE", nullptr},
        {"trusted but made for another host", elsewhere, "CURL_CA_BUNDLE", "127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // A fresh server and trust scope per case; trust is declared after the server so it is
        // undone first, and both end with the iteration, even on continue, so the next case starts
        // from the restored environment.
        THttpsServer server(c.Served, QStringLiteral("41"));
        ASSERT_TRUE(server.Started());
        TTrustedCa trust(c.Variable, c.Served.CertFile());
        TNetshelfConfig config;
        config.BaseAddress = server.BaseAddress();
        const TPublishRequest request{QStringLiteral("ann"), QStringLiteral("secretpw"), QStringLiteral("A.tml"), {}, {}};
        if (!c.Refusal) {
            // A trusted server yields the same summary text as DoneText, with its \r\n line
            // breaks.
            EXPECT_EQ(PublishToNetshelf(config, request), DoneText());
            continue;
        }
        try {
            PublishToNetshelf(config, request);
            ADD_FAILURE() << "published";
        } catch (const EWebError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Netshelf could not be reached: "))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Refusal))) << e.Message().toStdString();
            // The request's secretpw value must not appear anywhere in the reported reason.
            EXPECT_FALSE(e.Message().contains(QStringLiteral("secretpw")));
        }
    }
}

TEST(NetshelfTls, FtpsHostIsCheckedAgainstTheTrustedCertificates) {
    const TTestCertificate local(QStringLiteral("IP:127.0.0.1"));
    ASSERT_TRUE(local.Made()) << "openssl could not make the certificate";
    TFtpServer ftp(&local);
    ASSERT_TRUE(ftp.Started()) << "pyftpdlib with TLS did not start";
    ASSERT_TRUE(ftp.Host().startsWith(QStringLiteral("ftps://")));
    TNetshelfConfig config;
    config.FtpHost = ftp.Host();
    config.FtpUser = TFtpServer::User();
    config.FtpPassword = TFtpServer::Password();
    const QString uploaded = ftp.Root() + FeedbackFolder();
    // A fixed time gives FeedbackFileName a known name to look for after the upload.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    {
        // With neither variable set, the self-signed server must be refused and nothing may land
        // in the feedback folder.
        TTrustedCa trust(nullptr, {});
        try {
            SendFeedback(config, QStringLiteral("Refused"), when);
            ADD_FAILURE() << "sent";
        } catch (const EWebError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("certificate"))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(TFtpServer::Password()));
        }
        EXPECT_TRUE(QDir(uploaded).entryList(QDir::Files).isEmpty());
    }
    // The inner scope has ended and restored the environment; now the same certificate is trusted
    // and the same configuration succeeds.
    TTrustedCa trust("CURL_CA_BUNDLE", local.CertFile());
    SendFeedback(config, QStringLiteral("Over TLS"), when);
    EXPECT_EQ(vztest::ReadAll(uploaded + FeedbackFileName(when)), QByteArray("Over TLS"));
}
