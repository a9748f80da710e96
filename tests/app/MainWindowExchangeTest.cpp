// The picture, print, scale and office commands in the main window: enabled on the timeline
// page, "Export to Word" only where the desktop has an application for documents, and the
// commands reaching the clipboard, the scale report and the desktop.
#include "AppFixture.h"

#include "display/TmLn.h"
#include "display/TtlRender.h"
#include "display/ui/TTimeLineView.h"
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
#include <QScrollBar>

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

// The picture of the timeline page is what the window shows in the picture's rectangle, zoomed
// and scrolled or not.
TEST_F(MainWindowExchangeTest, TimelinePictureMatchesTheWindow) {
    const QString path = folder + "Shown.tml";
    MakeTimelineFile(path, 30);
    TfrmMain& w = Open();
    w.resize(1100, 750);
    w.show();
    dialogs.QueueFileName(path);
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    Settle();
    auto* view = w.TimelineHost()->findChild<TTimeLineView*>();
    ASSERT_NE(view, nullptr);
    TTimeLine& tl = w.Document().Timeline();
    for (const int zoom : {10, 20}) {
        SCOPED_TRACE(zoom);
        tl.ApplyZoom(zoom);
        Settle();
        if (zoom > 10)
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
        Settle();
        EXPECT_EQ(TimelineBorderRule(tl), zoom > 10 ? TBorderRule::ScrollBar : TBorderRule::Border);
        EXPECT_EQ(tl.Host().ScrollOffset().x() > 0, zoom > 10);
        const TPictureCut none;
        const QRect inControl = PictureRect(TimelineBorderRule(tl), view->size(), none);
        const QImage picture = RenderSurfaceArea(tl, TimelinePictureArea(tl, none));
        ASSERT_EQ(picture.size(), inControl.size());
        // The window's own drawing of the part of that rectangle its viewport shows.
        const QRect shown = inControl.intersected(QRect(QPoint(2, 2), view->viewport()->size()));
        const QImage drawn = view->viewport()->grab(shown.translated(-2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage same = picture.copy(QRect(shown.topLeft() - inControl.topLeft(), shown.size()));
        ASSERT_EQ(drawn.size(), same.size());
        int differing = 0;
        for (int y = 0; y < same.height(); ++y)
            for (int x = 0; x < same.width(); ++x)
                differing += drawn.pixel(x, y) != same.pixel(x, y);
        EXPECT_LT(differing, same.width() * same.height() / 1000) << "pixels differing";
    }
}
