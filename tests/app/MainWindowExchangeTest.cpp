// The picture, print, scale and office commands in the main window: enabled on the timeline
// page, "Export to Word" only where the desktop has an application for documents, and the
// commands reaching the clipboard, the scale report and the desktop.
#include "AppFixture.h"

#include "display/TmLn.h"
#include "exchange/OfficeApps.h"
#include "exchange/PictureRules.h"
#include "exchange/ui/TdlgScale.h"
#include "exchange/ui/TfrmExportAsImage.h"
#include "search/ui/TModalHookScope.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using enum TCommandId;

class MainWindowExchangeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        SetDesktopOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override {
        AppFixture::TearDown();
        SetDesktopOpener({});
        SetOfficeAvailabilityProbe({});
    }
    QStringList opened;
};

TEST_F(MainWindowExchangeTest, CommandsAreEnabledAndWordFollowsTheDesktop) {
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        SetOfficeAvailabilityProbe([available](const QString&) { return available; });
        TfrmMain& w = Open();
        ASSERT_TRUE(w.Actions().Trigger(actNew));
        for (TCommandId id : {actCopyTimeline, actSaveImage, actPrint, FilePrintSetup1, actPrintPoster,
                              actScale, actExportToExcel})
            EXPECT_TRUE(w.Actions().IsEnabled(id)) << TActionRegistry::Def(id).Name;
        EXPECT_EQ(w.Actions().IsEnabled(actExportToWord), available);
        window.reset();
    }
}

TEST_F(MainWindowExchangeTest, CopyImageAndTheScaleReportFromTheTimelinePage) {
    TfrmMain& w = Open();
    w.resize(1000, 700);
    ASSERT_TRUE(w.Actions().Trigger(actNew));
    Settle();
    QGuiApplication::clipboard()->clear();
    {
        TModalHookScope hook([](QDialog& d) {
            EXPECT_NE(qobject_cast<TfrmExportAsImage*>(&d), nullptr);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(w.Actions().Trigger(actCopyTimeline));
    }
    const TTimeLine& tl = w.Document().Timeline();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              TimelinePictureArea(tl, CopyCut(tl, TCopyChoice::AllOfArea)).size());
    {
        TModalHookScope hook([](QDialog& d) {
            auto* scale = qobject_cast<TdlgScale*>(&d);
            EXPECT_NE(scale, nullptr);
            if (scale) {
                scale->edtSize->setText("abc");
                scale->btnGo->click();
            }
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(w.Actions().Trigger(actScale));
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), "tmp_scale_rpt.html");
    EXPECT_TRUE(vztest::ReadAll(opened[0]).contains("Target timeline size: <b>1 cm</b>"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
