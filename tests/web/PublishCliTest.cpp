// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli publish, run as a separate process against the servers of NetshelfServers.
#include "NetshelfServers.h"

#include "cli/CliRun.h"
#include "support/TestSupport.h"
#include "web/NetshelfPublish.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

TEST(PublishCli, PublishesEachViewsPictureAndRefusesAWrongCode) {
    TFtpServer ftp;
    ASSERT_TRUE(ftp.Started());
    TFakeNetshelf service;
    const QString folder = vztest::NewTempFolder(QStringLiteral("publishcli")) + QLatin1Char('/');
    const QString file = folder + QStringLiteral("My history.tml");
    // The timeline is made through the CLI itself with new and add, so publish runs against a file
    // the program wrote.
    ASSERT_EQ(Cli({QStringLiteral("new"), file, QStringLiteral("--units"), QStringLiteral("4")}).Status, 0);
    ASSERT_EQ(Cli({QStringLiteral("add"), file, QStringLiteral("--name"), QStringLiteral("War"),
                   QStringLiteral("--start"), QStringLiteral("1914"), QStringLiteral("--end"),
                   QStringLiteral("1918")})
                  .Status,
              0);
    const QString config = folder + QStringLiteral("quistor.ini");
    // The config holds the AdminCode in mixed case; the runs below pass it in other letter cases,
    // and "open" alone is refused, so only the words matter, not the case.
    ASSERT_TRUE(vztest::WriteAll(
        config, QStringLiteral("[Netshelf]\r\nBaseAddress=%1\r\nFtpHost=%2\r\nFtpUser=%3\r\n"
                               "FtpPassword=%4\r\nAdminCode=Open Sesame\r\n")
                    .arg(service.BaseAddress(), ftp.Host(), TFtpServer::User(), TFtpServer::Password())
                    .toUtf8()));
    const QString passwordFile = folder + QStringLiteral("pw.txt");
    // The password holds & and =, which would split a query string unless encoded, and ends in a
    // newline the CLI must drop, as the pwd check below shows.
    ASSERT_TRUE(vztest::WriteAll(passwordFile, "p&ss=1\n"));
    const QStringList common{file, QStringLiteral("--user"), QStringLiteral("ann"),
                             QStringLiteral("--password-file"), passwordFile,
                             QStringLiteral("--config"), config};

    const TRun wrong = Cli(QStringList{QStringLiteral("publish"), QStringLiteral("--code"),
                                       QStringLiteral("open")} + common);
    EXPECT_EQ(wrong.Status, 1);
    EXPECT_EQ(wrong.Err.trimmed(), QStringLiteral("Incorrect code. Access denied."));
    // A wrong code stops before any request reaches the service.
    EXPECT_TRUE(service.Requests().isEmpty());

    const TRun run = Cli(QStringList{QStringLiteral("publish"), QStringLiteral("--code"),
                                     QStringLiteral("OPEN sesame")} + common);
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The same summary PublishToNetshelf returns, but printed with \n line breaks and a final
    // newline.
    EXPECT_EQ(run.Out, QStringLiteral("Identifying timeline in Netshelf, registering as new if "
                                      "necessary...\nUploading views...\nDone.\n"));
    // Query(0) is the first request; full decoding restores the space in the timeline name and the
    // & and = in the password.
    EXPECT_EQ(service.Query(0).queryItemValue(QStringLiteral("tlfn"), QUrl::FullyDecoded),
              QStringLiteral("My history.tml"));
    EXPECT_EQ(service.Query(0).queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded),
              QStringLiteral("p&ss=1"));
    // The Home view's picture at a client size of 1600 x 1000, as a JPEG under the view's ID.
    const QImage picture(ftp.Root() + QStringLiteral("/var/www/html/main/img/uploaded/2.jpg"), "JPG");
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 1500);
    // Neither output stream may show the FTP password from the config file.
    EXPECT_FALSE(run.Out.contains(TFtpServer::Password()) || run.Err.contains(TFtpServer::Password()));

    // The rewritten config keeps only an unreachable FtpHost, so the run must fail with the
    // missing-base-address message.
    ASSERT_TRUE(vztest::WriteAll(config, "[Netshelf]\r\nFtpHost=ftp://127.0.0.1:1\r\n"));
    const TRun unset = Cli(QStringList{QStringLiteral("publish"), QStringLiteral("--code"),
                                       QStringLiteral("NETSHELF")} + common);
    EXPECT_EQ(unset.Status, 1);
    EXPECT_EQ(unset.Err.trimmed(), NoBaseAddressText());
}
