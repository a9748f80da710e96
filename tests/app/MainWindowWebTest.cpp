// SPDX-License-Identifier: GPL-3.0-or-later
// "Publish to Web..." in the main window against the servers of tests/web: a picture of every
// view, the window's own view shown again afterwards.
#include "AppFixture.h"

#include "../web/NetshelfServers.h"
#include "search/TSearchRequest.h"
#include "search/TtlViews.h"
#include "common/ui/TModalHookScope.h"
#include "web/NetshelfPublish.h"
#include "web/ui/TfrmFeedback.h"
#include "web/ui/TfrmNetshelf.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

using enum TCommandId;

TEST_F(AppFixture, PublishToWebUploadsAPictureOfEveryViewAndKeepsTheSelectedView) {
    // Runs a local FTP server and a fake service, the targets of the settings written below.
    TFtpServer ftp;
    ASSERT_TRUE(ftp.Started());
    TFakeNetshelf service;
    const QString path = folder + "Three.tml";
    MakeTimelineFile(path, 3);
    Open();
    dialogs.QueueFileName(path);
    ASSERT_TRUE(window->Actions().Trigger(actOpen));
    TSearchRequest tens;
    tens.Clear();
    tens.Keywords = "\"Event 1\"";
    // A second view, a/b, is saved with the keyword search, so two views are published.
    TtlViews(window->Document().File().WorkingFolder() + "Views.ini").SaveView("a/b", false, tens, {});
    window->Document().SearchFlow().FillViewsList();
    window->Document().SearchFlow().SelectView("Home");
    window->ReloadCurrentView();
    ASSERT_EQ(window->Document().SearchFlow().SelectedView(), "Home");

    // Not set up: one message, nothing else.
    ASSERT_TRUE(window->Actions().Trigger(actPublishToWeb));
    // Without settings, the command shows only the no-base-address message and does nothing else.
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{NoBaseAddressText()});
    dialogs.ClearShown();

    QDir().mkpath(QFileInfo(DefaultSettingsPath()).path());
    // Writes the Netshelf section pointing at the local servers, with CRLF line endings.
    ASSERT_TRUE(vztest::WriteAll(DefaultSettingsPath(),
                                 QString("[Netshelf]\r\nBaseAddress=%1\r\nFtpHost=%2\r\nFtpUser=%3\r\nFtpPassword=%4\r\n")
                                     .arg(service.BaseAddress(), ftp.Host(), TFtpServer::User(), TFtpServer::Password())
                                     .toUtf8()));
    // The queued input answers the text prompt the command asks during publishing.
    dialogs.QueueInput("Netshelf");
    // The hook fills the sign-in dialog and returns Accepted without pressing a button.
    TModalHookScope hook([](QDialog& d) {
        auto& signIn = dynamic_cast<TfrmNetshelf&>(d);
        signIn.edtUserName->setText("ann");
        signIn.edtPassword->setText("pw");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(window->Actions().Trigger(actPublishToWeb));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(dialogs.ShownTexts().size(), 1);
    EXPECT_TRUE(dialogs.ShownTexts()[0].endsWith("Done."));
    EXPECT_EQ(Part<QLabel>(*window, "lblMessages")->text(), "Done.");
    // The first request to the service carries the timeline's file name in its tlfn query item.
    EXPECT_EQ(service.Query(0).queryItemValue("tlfn"), "Three.tml");
    const QString uploaded = ftp.Root() + "/var/www/html/main/img/uploaded/";
    // The two views give two uploaded pictures, and each must load as a JPEG.
    EXPECT_EQ(QDir(uploaded).entryList(QDir::Files), (QStringList{"2.jpg", "3.jpg"}));
    for (const char* name : {"2.jpg", "3.jpg"})
        EXPECT_FALSE(QImage(uploaded + name, "JPG").isNull()) << name;
    // Publishing leaves Home selected and the timeline page active.
    EXPECT_EQ(window->Document().SearchFlow().SelectedView(), "Home");
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentText(), "Home");
    EXPECT_EQ(window->ActivePage(), Part(*window, "tshTimeline"));
}

TEST_F(AppFixture, FeedbackIsOfferedOnlyOnceTheMainWindowHasClosed) {
    Open();
    window->show();
    QStringList offered;
    // Records each dialog's class and whether the main window was visible when the dialog came up,
    // and rejects every dialog.
    TModalHookScope hook([&](QDialog& d) {
        offered << QStringLiteral("%1 over a %2 window")
                       .arg(QString::fromLatin1(d.metaObject()->className()),
                            window->isVisible() ? QStringLiteral("shown") : QStringLiteral("closed"));
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(offered.isEmpty()) << "closing the window offers nothing itself";

    // An unset value, "1" and an empty string all lead to the offer. Only "0" suppresses it.
    const struct {
        const char* ShowFeedback; // null: never set
        bool Offered;
    } cases[] = {{nullptr, true}, {"1", true}, {"", true}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShowFeedback ? c.ShowFeedback : "unset");
        offered.clear();
        QSettings("Corvane", "Vezizivu").remove("ShowFeedback");
        if (c.ShowFeedback)
            WriteUserValue("ShowFeedback", c.ShowFeedback);
        EXPECT_EQ(TfrmFeedback::OfferAfterClose(DefaultSettingsPath()), c.Offered);
        EXPECT_EQ(offered, c.Offered ? QStringList{"TfrmFeedback over a closed window"} : QStringList());
        // Each call leaves ShowFeedback at "0", whether the offer was made or not.
        EXPECT_EQ(ReadUserValue("ShowFeedback"), "0") << "once is enough";
    }

    // Unless the user asks to be asked again.
    QSettings("Corvane", "Vezizivu").remove("ShowFeedback");
    // Not Now leaves the offer open, so both calls offer it again.
    TModalHookScope askAgain([](QDialog& d) {
        if (auto* feedback = qobject_cast<TfrmFeedback*>(&d))
            feedback->btnNotNow->click();
        return int(QDialog::Rejected);
    });
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(TfrmFeedback::OfferAfterClose(DefaultSettingsPath())) << time;
}
