// SPDX-License-Identifier: GPL-3.0-or-later
// "Publish to Web..." and the feedback window driven through the dialogs and modal hooks,
// against the real servers of NetshelfServers.
#include "NetshelfServers.h"

#include "common/ScriptedDialogs.h"
#include "common/ui/TModalHookScope.h"
#include "storage/IO.h"
#include "support/TestSupport.h"
#include "web/NetshelfFeedback.h"
#include "web/NetshelfPublish.h"
#include "web/ui/TWebCommands.h"
#include "web/ui/TfrmFeedback.h"
#include "web/ui/TfrmNetshelf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

namespace {
// Each test gets its own FTP server and scripted dialogs; m_scope is declared after m_dialogs so
// it is built after and torn down before the dialogs it wraps.
class WebDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only FTP is set up here; each test sets BaseAddress itself, from its own fake service or
        // left empty.
        ASSERT_TRUE(m_ftp.Started()) << "pyftpdlib did not start";
        m_config.FtpHost = m_ftp.Host();
        m_config.FtpUser = TFtpServer::User();
        m_config.FtpPassword = TFtpServer::Password();
    }

    // The window's side of the command, recording what it was asked to do.
    void Wire(TWebCommands& web) {
        // Config returns m_config as it is at call time, so changes a test makes before the
        // command runs are seen.
        web.Config = [this] { return m_config; };
        // Recording save in m_steps lets the tests check it comes after the wait message and
        // before any view is shown.
        web.SaveTimeline = [this] {
            m_steps << QStringLiteral("save");
            return true;
        };
        web.TimelineKey = [] { return QStringLiteral("History.tml"); };
        web.ViewNames = [] { return QStringList{QStringLiteral("Home"), QStringLiteral("Wars")}; };
        web.ShowView = [this](const QString& view) { m_steps << QStringLiteral("show ") + view; };
        // Every view's picture is the same small solid image; only its arrival as a JPEG per view
        // is checked.
        web.TakePicture = [] {
            QImage image(64, 40, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            return image;
        };
        web.SetMessage = [this](const QString& text) { m_steps << QStringLiteral("message ") + text; };
    }

    TFtpServer m_ftp;
    TNetshelfConfig m_config;
    TScriptedDialogs m_dialogs;
    TDialogsScope m_scope{m_dialogs};
    QStringList m_steps;
};

QString Uploaded(const TFtpServer& ftp, const char* folder) {
    return ftp.Root() + QStringLiteral("/var/www/html/main/") + QLatin1String(folder) +
           QStringLiteral("/uploaded/");
}
} // namespace

TEST_F(WebDialogsTest, PublishAcceptsTheCodeInAnyLetterCase) {
    // A new fake service per code, so Query(0) is the first request of that iteration.
    for (const QString& code : {QStringLiteral("netshelf"), QStringLiteral("NetShelf")}) {
        SCOPED_TRACE(code.toStdString());
        TFakeNetshelf service;
        m_config.BaseAddress = service.BaseAddress();
        m_steps.clear();
        m_dialogs.ClearShown();
        // The queued input answers the code prompt; the sign-in dialog is handled by the modal
        // hook below.
        m_dialogs.QueueInput(code);
        TWebCommands web(nullptr);
        Wire(web);
        bool passwordMasked = false;
        // The hook stands in for the modal run of the sign-in dialog: it records whether the
        // password field is masked, fills both fields and accepts, so nothing waits for a user.
        TModalHookScope hook([&](QDialog& dialog) {
            auto& signIn = dynamic_cast<TfrmNetshelf&>(dialog);
            EXPECT_EQ(signIn.windowTitle(), QStringLiteral("Netshelf"));
            passwordMasked = signIn.edtPassword->echoMode() == QLineEdit::Password;
            signIn.edtUserName->setText(QStringLiteral("ann"));
            signIn.edtPassword->setText(QStringLiteral("pw&1"));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(web.PublishToWeb());
        EXPECT_TRUE(passwordMasked);
        // The wait message, then saving, then each view shown in ViewNames order, then the done
        // message.
        EXPECT_EQ(m_steps, QStringList({QStringLiteral("message Wait..."), QStringLiteral("save"),
                                        QStringLiteral("show Home"), QStringLiteral("show Wars"),
                                        QStringLiteral("message Done.")}));
        // The only dialog shown is the summary, with the \r\n breaks PublishToNetshelf uses.
        ASSERT_EQ(m_dialogs.Shown().size(), 1u);
        EXPECT_EQ(m_dialogs.Shown()[0].Text,
                  QStringLiteral("Identifying timeline in Netshelf, registering as new if "
                                 "necessary...\r\nUploading views...\r\nDone."));
        // pw&1 must reach the service intact, so the & was encoded in the request.
        EXPECT_EQ(service.Query(0).queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded),
                  QStringLiteral("pw&1"));
        // The pictures arrive as JPEG files under the views' IDs.
        for (const char* name : {"2.jpg", "3.jpg"})
            EXPECT_TRUE(vztest::ReadAll(Uploaded(m_ftp, "img") + QLatin1String(name))
                            .startsWith("\xFF\xD8"))
                << name;
    }
}

TEST_F(WebDialogsTest, PublishStopsBeforeAnythingHappens) {
    TFakeNetshelf service;
    struct TCase {
        const char* Name;
        bool Configured;
        std::optional<QString> Code;
        bool SignIn;
        QString Message;
    };
    // No address ends with a message and no prompts; a wrong code ends with the access-denied
    // message; cancelling the code prompt or the sign-in ends without any message.
    const std::vector<TCase> cases = {
        {"no address", false, {}, false, NoBaseAddressText()},
        {"wrong code", true, QStringLiteral("netshel"), false, TWebCommands::AccessDeniedText()},
        {"code cancelled", true, std::nullopt, false, {}},
        {"sign-in cancelled", true, QStringLiteral("NETSHELF"), true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        m_config.BaseAddress = c.Configured ? service.BaseAddress() : QString();
        m_steps.clear();
        m_dialogs.ClearShown();
        // Input is queued only when an address is set, since the unconfigured case is expected to
        // stop before asking for a code.
        if (c.Configured) {
            if (c.Code)
                m_dialogs.QueueInput(*c.Code);
            else
                m_dialogs.QueueInputCancel();
        }
        bool signInShown = false;
        // Rejected plays the user cancelling sign-in; the flag shows the dialog was reached only
        // in the case whose code got through.
        TModalHookScope hook([&](QDialog&) {
            signInShown = true;
            return int(QDialog::Rejected);
        });
        TWebCommands web(nullptr);
        Wire(web);
        EXPECT_FALSE(web.PublishToWeb());
        EXPECT_EQ(signInShown, c.SignIn);
        // An empty step list means nothing was saved, shown or messaged before the stop.
        EXPECT_TRUE(m_steps.isEmpty()) << m_steps.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(m_dialogs.ShownTexts(),
                  c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    }
    // One service serves all cases, so an empty list covers every one of them.
    EXPECT_TRUE(service.Requests().isEmpty());
}

TEST_F(WebDialogsTest, FeedbackButtons) {
    struct TCase {
        const char* Name;
        QString Message;
        bool FtpHost;
        const char* Button;
        QStringList Shown;
        QString ShowFeedback; // afterwards
        bool Uploaded;
    };
    const QString failed = FeedbackFailedText(QStringLiteral("help@example.org"));
    const std::vector<TCase> cases = {
        {"empty", QStringLiteral("  \n"), true, "btnSend", {FeedbackEmptyText()}, {}, false},
        {"sent", QStringLiteral("Nice"), true, "btnSend", {}, QStringLiteral("0"), true},
        {"upload fails", QStringLiteral("Nice"), false, "btnSend", {failed}, QStringLiteral("0"), false},
        {"not now", QStringLiteral("Nice"), true, "btnNotNow", {}, {}, false},
        {"never", QStringLiteral("Nice"), true, "btnNever", {}, QStringLiteral("0"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // ShowFeedback and the feedback folder are reset per case so the checks see only this
        // case's click.
        QSettings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu")).remove(QStringLiteral("ShowFeedback"));
        QDir(Uploaded(m_ftp, "fbk")).removeRecursively();
        QDir().mkpath(Uploaded(m_ftp, "fbk"));
        m_dialogs.ClearShown();
        TNetshelfConfig config = m_config;
        config.SupportEmail = QStringLiteral("help@example.org");
        // Without an FTP host the upload fails and the failure text names the support address set
        // above.
        if (!c.FtpHost)
            config.FtpHost.clear();
        TfrmFeedback window(config);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Feedback"));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window.show();
        window.memMessage->setPlainText(c.Message);
        window.findChild<QPushButton*>(QLatin1String(c.Button))->click();
        EXPECT_EQ(m_dialogs.ShownTexts(), c.Shown);
        // The window stays open only after the empty message, so the user can write one; every
        // other button closes it.
        EXPECT_EQ(window.isVisible(), c.Shown == QStringList{FeedbackEmptyText()});
        // Sending, a failed send and Never all store "0"; Not now and an empty message leave it
        // empty.
        EXPECT_EQ(ReadUserValue(QStringLiteral("ShowFeedback")), c.ShowFeedback);
        const QStringList files = QDir(Uploaded(m_ftp, "fbk")).entryList(QDir::Files);
        ASSERT_EQ(files.size(), c.Uploaded ? 1 : 0);
        if (c.Uploaded) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d_\\d\\d-\\d{3}\\.txt$"))
                            .match(files[0]).hasMatch()) << files[0].toStdString();
            // The upload holds the message, a blank line, then Email and Name lines, left empty
            // here.
            EXPECT_EQ(vztest::ReadAll(Uploaded(m_ftp, "fbk") + files[0]),
                      QByteArray("Nice\r\n\r\nEmail: \r\nName: "));
        }
    }
}
