// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing and feedback against a real query service and a real FTP server on 127.0.0.1.
#include "NetshelfServers.h"

#include "storage/PrivateFolders.h"
#include "support/TestSupport.h"
#include "web/EWebError.h"
#include "web/NetshelfFeedback.h"
#include "web/NetshelfPublish.h"
#include "web/THttpClient.h"
#include "web/TNetshelfApi.h"
#include "web/TNetshelfConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTcpServer>

#include <optional>
#include <tuple>

namespace {
// Picture uploads land in this folder under the FTP root.
QString UploadedPictures(const TFtpServer& ftp) {
    return ftp.Root() + QStringLiteral("/var/www/html/main/img/uploaded/");
}

// Each test gets a fresh FTP server and picture folder. Each test makes its own service, so IDs
// start at 1.
class NetshelfPublishTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT failure in SetUp skips the test body.
        ASSERT_TRUE(m_ftp.Started()) << "pyftpdlib did not start";
        m_pictures = vztest::NewTempFolder(QStringLiteral("pictures")) + QLatin1Char('/');
    }

    // This joins one service's address with the fixture's FTP server and the account the script
    // registers.
    TNetshelfConfig Config(const TFakeNetshelf& service) const {
        TNetshelfConfig c;
        c.BaseAddress = service.BaseAddress();
        c.FtpHost = m_ftp.Host();
        c.FtpUser = TFtpServer::User();
        c.FtpPassword = TFtpServer::Password();
        return c;
    }

    // Each view gets a picture under its ViewPictureFileName containing "picture of <view>", so
    // the uploaded copy can be traced. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    TPublishRequest Request(const QStringList& views) {
        for (const QString& view : views)
            EXPECT_TRUE(vztest::WriteAll(m_pictures + ViewPictureFileName(view),
                                         "picture of " + view.toUtf8()));
        return {QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("History.tml"), views,
                m_pictures};
    }

    TFtpServer m_ftp;
    QString m_pictures;
};
} // namespace

// With timeline 41 known, the lookup returns 41 and no timeline add is sent. The view is unknown,
// so it is added. KnowTimeline moved the counter, so the view gets 42 and its picture becomes
// 42.jpg.
TEST_F(NetshelfPublishTest, KnownTimelineKeepsItsIdAndAddsNone) {
    TFakeNetshelf service;
    service.KnowTimeline(QStringLiteral("History.tml"), 41);
    QStringList texts;
    // The callback receives each progress line; the result joins the same three lines with CRLF.
    const QString result = PublishToNetshelf(Config(service), Request({QStringLiteral("Home")}),
                                             [&](const QString& t) { texts << t; });
    EXPECT_EQ(result, QStringLiteral("Identifying timeline in Netshelf, registering as new if "
                                     "necessary...\r\nUploading views...\r\nDone."));
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(service.Paths(), QStringList({QStringLiteral("/main/api/tmln/gettmlnidifthere.php"),
                                            QStringLiteral("/main/api/view/getviewidifthere.php"),
                                            QStringLiteral("/main/api/view/addview.php")}));
    // Request 2 is the view add, and it must carry the known timeline's ID.
    EXPECT_EQ(service.Query(2).queryItemValue(QStringLiteral("tmlnid")), QStringLiteral("41"));
    EXPECT_EQ(vztest::ReadAll(UploadedPictures(m_ftp) + QStringLiteral("42.jpg")),
              QByteArray("picture of Home"));
}

// The first run adds timeline 1 and views 2 and 3. The second run finds all three, so no add is
// sent, and the changed picture of "a/b" replaces 3.jpg. The add counts over both runs confirm
// this.
TEST_F(NetshelfPublishTest, ViewPublishedTwiceIsUploadedAgainUnderItsId) {
    TFakeNetshelf service;
    const QStringList views{QStringLiteral("Home"), QStringLiteral("a/b")};
    PublishToNetshelf(Config(service), Request(views));
    EXPECT_EQ(QDir(UploadedPictures(m_ftp)).entryList(QDir::Files),
              QStringList({QStringLiteral("2.jpg"), QStringLiteral("3.jpg")}));
    ASSERT_TRUE(vztest::WriteAll(m_pictures + ViewPictureFileName(views[1]), "newer"));
    PublishToNetshelf(Config(service), TPublishRequest{QStringLiteral("ann"), QStringLiteral("pw"),
                                                       QStringLiteral("History.tml"), views,
                                                       m_pictures});
    EXPECT_EQ(QDir(UploadedPictures(m_ftp)).entryList(QDir::Files),
              QStringList({QStringLiteral("2.jpg"), QStringLiteral("3.jpg")}));
    EXPECT_EQ(vztest::ReadAll(UploadedPictures(m_ftp) + QStringLiteral("3.jpg")),
              QByteArray("newer"));
    EXPECT_EQ(service.Paths().count(QStringLiteral("/main/api/tmln/addtmln.php")), 1);
    EXPECT_EQ(service.Paths().count(QStringLiteral("/main/api/view/addview.php")), 2);
}

// With no views, only the timeline lookup and add are sent, and nothing is uploaded.
TEST_F(NetshelfPublishTest, TimelineWithoutViewsRegistersAndUploadsNothing) {
    TFakeNetshelf service;
    PublishToNetshelf(Config(service), Request({}));
    EXPECT_EQ(service.Paths(), QStringList({QStringLiteral("/main/api/tmln/gettmlnidifthere.php"),
                                            QStringLiteral("/main/api/tmln/addtmln.php")}));
    EXPECT_TRUE(QDir(UploadedPictures(m_ftp)).entryList(QDir::Files).isEmpty());
}

// Names full of &, =, # and ? must arrive decoded exactly as sent, with none split into extra
// items. The two timeline requests carry user, pwd and tlfn, and the two view requests carry four
// items.
TEST_F(NetshelfPublishTest, NamesReachTheServiceExactly) {
    TFakeNetshelf service;
    const QString user = QStringLiteral("ann & bob=1");
    const QString password = QStringLiteral("p#w?d&x=y");
    const QString timeline = QStringLiteral("Café history & more=1.tml");
    const QString view = QStringLiteral("été #2 & viewname=evil?");
    EXPECT_TRUE(vztest::WriteAll(m_pictures + ViewPictureFileName(view), "x"));
    PublishToNetshelf(Config(service),
                      TPublishRequest{user, password, timeline, {view}, m_pictures});
    // The four requests are the timeline find and add, then the view find and add.
    ASSERT_EQ(service.Requests().size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QUrlQuery q = service.Query(i);
        const auto items = q.queryItems(QUrl::FullyDecoded);
        SCOPED_TRACE(service.Requests().at(i).toStdString());
        EXPECT_EQ(q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), user);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded), password);
        if (i < 2) {
            EXPECT_EQ(items.size(), 3);
            EXPECT_EQ(q.queryItemValue(QStringLiteral("tlfn"), QUrl::FullyDecoded), timeline);
        } else {
            EXPECT_EQ(items.size(), 4);
            EXPECT_EQ(q.queryItemValue(QStringLiteral("viewname"), QUrl::FullyDecoded), view);
        }
    }
}

// A service that answers anything but an ID fails the publication at once: no ID 0 is used
// and nothing is uploaded, however long or large the answer would have been.
TEST_F(NetshelfPublishTest, AnswersThatAreNoIdsEndThePublication) {
    using TMode = TFakeNetshelf::TMode;
    // ZeroId gets past the lookup, where 0 means unknown, and fails at the add, whose 0 is
    // refused. Endless and HugeLength fail on size alone, before the body could end.
    const std::pair<TMode, QString> cases[] = {
        {TMode::Garbage, QStringLiteral("Netshelf did not answer with a number.")},
        {TMode::Redirect, QStringLiteral("Netshelf answered with the HTTP status 302.")},
        {TMode::ZeroId, QStringLiteral("Netshelf gave the new timeline no ID.")},
        {TMode::Endless, QStringLiteral("Netshelf sent an answer longer than an ID.")},
        {TMode::HugeLength, QStringLiteral("Netshelf sent an answer longer than an ID.")},
    };
    for (const auto& [mode, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        // Each case makes a fresh service, destroyed at the end of its pass. The FTP folder is
        // shared, so it must stay empty after every case.
        TFakeNetshelf service(mode);
        try {
            PublishToNetshelf(Config(service), Request({QStringLiteral("Home")}));
            ADD_FAILURE() << "no error";
        } catch (const EWebError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_TRUE(QDir(UploadedPictures(m_ftp)).entryList(QDir::Files).isEmpty());
    }
}

// Only the 200 and 201 statuses are accepted here. The body may have surrounding whitespace but
// must otherwise be plain digits. A sign, hex, trailing text, an inner space, markup, 65 digits or
// a value past the int range all throw. "0" is returned as an ID, not refused.
TEST(NetshelfAnswer, OnlyASuccessWithAWholeNumberIsAnId) {
    const std::vector<std::tuple<long, QByteArray, std::optional<int>>> cases = {
        {200, "42", 42},          {200, " 7\r\n", 7},      {201, "0", 0},
        {200, "-3", {}},          {200, "", {}},            {200, "abc", {}},
        {200, "12abc", {}},       {200, "0x1F", {}},        {200, "99999999999", {}},
        {200, "1 2", {}},         {200, "<b>5</b>", {}},    {200, "+5", {}},
        {200, QByteArray(65, '1'), {}},
        {302, "5", {}},           {304, "5", {}},           {404, "5", {}},
        {100, "5", {}},
    };
    for (const auto& [status, body, id] : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(status).arg(QString::fromLatin1(body)).toStdString());
        if (id)
            EXPECT_EQ(THttpClient::ReadAnswer(status, body), *id);
        else
            EXPECT_THROW(THttpClient::ReadAnswer(status, body), EWebError);
    }
}

// However slowly a service trickles its answer, the whole transfer ends in its time limit.
TEST(NetshelfFailures, ATricklingServiceEndsInTheTransferLimit) {
    // Trickle sends one header line and then two bytes every 100 ms. The 1000 given to THttpClient
    // must still end the whole transfer. The error must not echo the query that holds the
    // password.
    TFakeNetshelf service(TFakeNetshelf::TMode::Trickle);
    try {
        THttpClient(1000).Get(service.BaseAddress() + QStringLiteral("/x?pwd=secretpw"));
        FAIL() << "no error";
    } catch (const EWebError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Netshelf could not be reached")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("timed out"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("secretpw")));
    }
}

TEST(NetshelfFailures, ServerThatNeverAnswersEndsInTheTimeOut) {
    // Silent reads the request but never replies. Exactly one request is recorded. No FTP settings
    // are needed because the failure comes before any upload.
    TFakeNetshelf service(TFakeNetshelf::TMode::Silent);
    TNetshelfConfig config;
    config.BaseAddress = service.BaseAddress();
    try {
        PublishToNetshelf(config, {QStringLiteral("ann"), QStringLiteral("secretpw"),
                                   QStringLiteral("A.tml"), {}, {}});
        FAIL() << "no error";
    } catch (const EWebError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Netshelf could not be reached")))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("secretpw")));
    }
    EXPECT_EQ(service.Requests().size(), 1);
}

TEST(NetshelfFailures, UnreachableServiceAndMissingAddressAreErrors) {
    // Binding port 0 and closing again gives a local port with nothing listening, so the
    // connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    TNetshelfConfig config;
    config.BaseAddress = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const TPublishRequest request{QStringLiteral("ann"), QStringLiteral("pw"),
                                  QStringLiteral("A.tml"), {}, {}};
    EXPECT_THROW(PublishToNetshelf(config, request), EWebError);
    // An empty base address fails with its own fixed message.
    config.BaseAddress.clear();
    try {
        PublishToNetshelf(config, request);
        FAIL() << "no error";
    } catch (const EWebError& e) {
        EXPECT_EQ(e.Message(), NoBaseAddressText());
    }
}

// The cases map '/', '\', a newline and '%' to percent escapes. '%' itself is escaped, so "a%2Fb"
// stays distinct from "a/b". Names made only of dots are escaped whole, while dots next to an
// escaped slash are kept. Accents, spaces and '&' stay as typed.
TEST(NetshelfPictures, ViewNamesStayInsideThePictureFolder) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Home"), QStringLiteral("Home.jpg")},
        {QStringLiteral("a/b"), QStringLiteral("a%2Fb.jpg")},
        {QStringLiteral("a%2Fb"), QStringLiteral("a%252Fb.jpg")},
        {QStringLiteral(".."), QStringLiteral("%2E%2E.jpg")},
        {QStringLiteral("."), QStringLiteral("%2E.jpg")},
        {QStringLiteral("../../x"), QStringLiteral("..%2F..%2Fx.jpg")},
        {QStringLiteral("a\\b\n"), QStringLiteral("a%5Cb%0A.jpg")},
        {QStringLiteral("été & co"), QStringLiteral("été & co.jpg")}};
    for (const auto& [view, file] : cases)
        EXPECT_EQ(ViewPictureFileName(view), file) << view.toStdString();
}

// A missing file gives empty addresses and the built-in admin code and support address. Keys come
// from the [Netshelf] section, and a value may itself contain '='.
TEST(NetshelfConfig, SectionKeysAndDefaults) {
    const QString folder = vztest::NewTempFolder(QStringLiteral("ini"));
    const TNetshelfConfig defaults = ReadNetshelfConfig(folder + QStringLiteral("/none.ini"));
    EXPECT_TRUE(defaults.BaseAddress.isEmpty());
    EXPECT_TRUE(defaults.FtpHost.isEmpty());
    EXPECT_EQ(defaults.AdminCode, QStringLiteral("NETSHELF"));
    EXPECT_EQ(defaults.SupportEmail, QStringLiteral("support@corvane.com"));
    ASSERT_TRUE(vztest::WriteAll(folder + QStringLiteral("/q.ini"),
                                 "[Netshelf]\r\nBaseAddress=https://shelf.example/\r\n"
                                 "FtpHost=ftps://up.example\r\nFtpUser=u\r\nFtpPassword=p=w\r\n"
                                 "SupportEmail=help@example.org\r\nAdminCode=open\r\n"));
    const TNetshelfConfig c = ReadNetshelfConfig(folder + QStringLiteral("/q.ini"));
    EXPECT_EQ(c.BaseAddress, QStringLiteral("https://shelf.example/"));
    EXPECT_EQ(c.FtpHost, QStringLiteral("ftps://up.example"));
    EXPECT_EQ(c.FtpUser, QStringLiteral("u"));
    EXPECT_EQ(c.FtpPassword, QStringLiteral("p=w"));
    EXPECT_EQ(c.SupportEmail, QStringLiteral("help@example.org"));
    EXPECT_EQ(c.AdminCode, QStringLiteral("open"));
}

// Feedback needs only the FTP part of the configuration.
class NetshelfFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_ftp.Started()) << "pyftpdlib did not start"; }
    TNetshelfConfig Config() const {
        TNetshelfConfig c;
        c.FtpHost = m_ftp.Host();
        c.FtpUser = TFtpServer::User();
        c.FtpPassword = TFtpServer::Password();
        return c;
    }
    TFtpServer m_ftp;
};

// The uploaded file is named from the given time down to the millisecond. With empty email and
// name, both contact lines are still written after a blank line.
TEST_F(NetshelfFeedbackTest, MessageOnlyUploadsEmptyContactLines) {
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    SendFeedback(Config(), FeedbackText(QStringLiteral("Works well, ça va"), {}, {}), when);
    const QString uploaded =
        m_ftp.Root() + QStringLiteral("/var/www/html/main/fbk/uploaded/2024-03-05_14-07_09-045.txt");
    EXPECT_EQ(QString::fromUtf8(vztest::ReadAll(uploaded)),
              QStringLiteral("Works well, ça va\r\n\r\nEmail: \r\nName: "));
    // The file was written in a private folder, which is gone again.
    EXPECT_TRUE(QDir(PrivateFolderBase()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A refused login and an empty host both throw, and neither leaves a file in the upload folder.
TEST_F(NetshelfFeedbackTest, RefusedLoginAndMissingHostAreErrors) {
    TNetshelfConfig c = Config();
    c.FtpPassword = QStringLiteral("wrong");
    EXPECT_THROW(SendFeedback(c, QStringLiteral("x"), QDateTime::currentDateTime()), EWebError);
    c.FtpHost.clear();
    EXPECT_THROW(SendFeedback(c, QStringLiteral("x"), QDateTime::currentDateTime()), EWebError);
    EXPECT_TRUE(QDir(m_ftp.Root() + QStringLiteral("/var/www/html/main/fbk/uploaded"))
                    .entryList(QDir::Files)
                    .isEmpty());
}
