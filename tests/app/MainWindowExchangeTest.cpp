// SPDX-License-Identifier: GPL-3.0-or-later
// The picture, print, scale, office and export commands in the main window: enabled on the
// timeline page (the office exports whether or not the desktop has an office program), the
// commands reaching the clipboard, the scale report and the desktop, and "Export for Other
// Programs..." with its Save dialog.
#include "AppFixture.h"

#include "app/ui/TQtDialogs.h"
#include "common/Progress.h"
#include "display/TTimeLine.h"
#include "display/TtlRender.h"
#include "display/ui/TTimeLineView.h"
#include "exchange/ExportFormats.h"
#include "exchange/OfficeApps.h"
#include "exchange/PictureRules.h"
#include "exchange/ui/TdlgScale.h"
#include "exchange/ui/TfrmExportAsImage.h"
#include "common/ui/TModalHookScope.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using enum TCommandId;

// The desktop opener is replaced with one that records each path and reports success, so reports
// are checked by path without starting another program.
class MainWindowExchangeTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        SetDesktopOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    // The base TearDown runs first, then the opener and the office probe are reset to empty
    // functions so later tests do not inherit the stubs.
    void TearDown() override {
        AppFixture::TearDown();
        SetDesktopOpener({});
        SetOfficeAvailabilityProbe({});
    }
    QStringList opened;
};

TEST_F(MainWindowExchangeTest, CommandsAreEnabledWithOrWithoutAnOfficeProgram) {
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        // The probe gives the same answer for every name. The loop checks that both answers leave
        // the same commands enabled.
        SetOfficeAvailabilityProbe([available](const QString&) { return available; });
        TfrmMain& w = Open();
        // A new timeline puts the window on the timeline page, where these commands apply.
        ASSERT_TRUE(w.Actions().Trigger(actNew));
        for (TCommandId id : {actCopyTimeline, actSaveImage, actPrint, FilePrintSetup1, actPrintPoster,
                              actScale, actExportToExcel, actExportToWord})
            EXPECT_TRUE(w.Actions().IsEnabled(id)) << TActionRegistry::Def(id).Name;
        // Dropping the window lets the next pass open a fresh one under the other probe answer.
        window.reset();
    }
}

TEST_F(MainWindowExchangeTest, CopyImageAndTheScaleReportFromTheTimelinePage) {
    TfrmMain& w = Open();
    w.resize(1000, 700);
    ASSERT_TRUE(w.Actions().Trigger(actNew));
    Settle();
    // The clipboard is cleared first, so the image read afterwards can only have come from this
    // command.
    QGuiApplication::clipboard()->clear();
    {
        TModalHookScope hook([](QDialog& d) {
            EXPECT_NE(qobject_cast<TfrmExportAsImage*>(&d), nullptr);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(w.Actions().Trigger(actCopyTimeline));
    }
    const TTimeLine& tl = w.Document().Timeline();
    // The copied image has the size of the area that the AllOfArea choice cuts from the timeline.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              TimelinePictureArea(tl, CopyCut(tl, TCopyChoice::AllOfArea)).size());
    {
        TModalHookScope hook([](QDialog& d) {
            auto* scale = qobject_cast<TdlgScale*>(&d);
            EXPECT_NE(scale, nullptr);
            if (scale) {
                // "abc" is no number; the report is still written and shows a target size of 1 cm.
                scale->edtSize->setText("abc");
                scale->btnGo->click();
            }
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(w.Actions().Trigger(actScale));
    }
    // Exactly one path was opened: the scale report, written as tmp_scale_rpt.html.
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
    // The timeline is drawn at zoom 10 and then at zoom 20.
    for (const int zoom : {10, 20}) {
        SCOPED_TRACE(zoom);
        tl.ApplyZoom(zoom);
        Settle();
        // The view is scrolled halfway only when zoomed, so at zoom 20 the picture must follow a
        // nonzero scroll offset, which the ScrollOffset check confirms.
        if (zoom > 10)
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
        Settle();
        // At zoom 10 the picture takes the Border rule and at zoom 20 the ScrollBar rule; the
        // rectangle below depends on which one applies.
        EXPECT_EQ(TimelineBorderRule(tl), zoom > 10 ? TBorderRule::ScrollBar : TBorderRule::Border);
        EXPECT_EQ(tl.Host().ScrollOffset().x() > 0, zoom > 10);
        const TPictureCut none;
        const QRect inControl = PictureRect(TimelineBorderRule(tl), view->size(), none);
        const QImage picture = RenderSurfaceArea(tl, TimelinePictureArea(tl, none));
        ASSERT_EQ(picture.size(), inControl.size());
        // The window's own drawing of the part of that rectangle its viewport shows.
        const QRect shown = inControl.intersected(QRect(QPoint(2, 2), view->viewport()->size()));
        const QImage drawn = view->viewport()->grab(shown.translated(-2, -2)).toImage().convertToFormat(QImage::Format_RGB32);
        // The same area is cut from the rendered picture, measured from the picture rectangle's
        // origin.
        const QImage same = picture.copy(QRect(shown.topLeft() - inControl.topLeft(), shown.size()));
        ASSERT_EQ(drawn.size(), same.size());
        int differing = 0;
        for (int y = 0; y < same.height(); ++y)
            for (int x = 0; x < same.width(); ++x)
                differing += drawn.pixel(x, y) != same.pixel(x, y);
        // Less than one pixel in a thousand may differ; for a 1000 by 600 area that allows up to
        // 599.
        EXPECT_LT(differing, same.width() * same.height() / 1000) << "pixels differing";
    }
}

namespace {
// Scripted answers that also keep what each Save dialog was asked to show.
class TSaveDialogs : public TScriptedDialogs {
public:
    // Records the options each Save dialog was given, then answers from the script as usual.
    std::optional<QString> SaveFileName(const TFileDialogOptions& options) override {
        Asked.push_back(options);
        return TScriptedDialogs::SaveFileName(options);
    }
    std::vector<TFileDialogOptions> Asked;
};
} // namespace

// "Export for Other Programs...": the chosen name's extension picks the format, the next export
// starts where and as the last one ended, refusals and unknown extensions are shown and write
// nothing, and a large timeline shows the progress window.
TEST_F(MainWindowExchangeTest, ExportForProgramsWritesTheChosenFormatAndRemembersWhereAndWhich) {
    TSaveDialogs save;
    TDialogsScope scope(save);
    const QString path = folder + "History.tml";
    // 2500 events, enough for the progress window to show during the export.
    MakeTimelineFile(path, 2500);
    QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", "1");
    TfrmMain& w = Open({"vezizivu", path});
    w.show();
    Settle();
    ASSERT_TRUE(w.Actions().IsEnabled(actExportForPrograms));
    const QString out = vztest::NewTempFolder("exports");

    TRecordingProgress progress;
    // SetProgress returns the progress in force, which is put back once the export is done.
    TProgress* windowProgress = SetProgress(&progress);
    save.QueueFileName(out + "/History.json");
    ASSERT_TRUE(w.Actions().Trigger(actExportForPrograms));
    SetProgress(windowProgress);
    // One stage was reported, and the progress window is hidden again at the end.
    EXPECT_EQ(progress.Stages(), QStringList{"Exporting..."});
    EXPECT_FALSE(progress.Visible());
    const QJsonObject json = QJsonDocument::fromJson(vztest::ReadAll(out + "/History.json")).object();
    EXPECT_EQ(json["events"].toArray().size(), 2500);
    EXPECT_EQ(json["title"]["text"]["headline"].toString(), "History");
    ASSERT_EQ(save.Asked.size(), 1u);
    // The first dialog proposes History.csv with CSV offered first; the .json name chosen is what
    // made the file JSON.
    EXPECT_EQ(save.Asked[0].FileName, "History.csv");
    EXPECT_TRUE(save.Asked[0].Filter.startsWith("CSV for spreadsheets (*.csv)|*.csv|"));
    EXPECT_TRUE(save.Asked[0].OverwritePrompt);
    EXPECT_TRUE(save.ShownTexts().isEmpty()) << save.ShownTexts().join("\n").toStdString();

    save.QueueFileCancel();
    // Even a cancelled dialog shows what was remembered: the folder, the name and the filter of
    // the last export.
    ASSERT_TRUE(w.Actions().Trigger(actExportForPrograms));
    ASSERT_EQ(save.Asked.size(), 2u);
    EXPECT_EQ(save.Asked[1].InitialFolder, out);
    EXPECT_EQ(save.Asked[1].FileName, "History.json");
    EXPECT_TRUE(save.Asked[1].Filter.startsWith("TimelineJS (*.json)|*.json|"));

    // A timeline in steps: only CSV is offered, and a name typed for another format is refused.
    w.Document().ChangeUnitSystem(usSteps);
    save.QueueFileCancel();
    ASSERT_TRUE(w.Actions().Trigger(actExportForPrograms));
    ASSERT_EQ(save.Asked.size(), 3u);
    EXPECT_EQ(save.Asked[2].Filter, "CSV for spreadsheets (*.csv)|*.csv");
    EXPECT_EQ(save.Asked[2].FileName, "History.csv");
    // Both names are refused with a warning and no file is written. After the loop, Shown() holds
    // only the .txt warning, whose text lists the extensions known.
    for (const char* name : {"/History.ics", "/History.txt"}) {
        SCOPED_TRACE(name);
        save.ClearShown();
        save.QueueFileName(out + name);
        ASSERT_TRUE(w.Actions().Trigger(actExportForPrograms));
        ASSERT_EQ(save.Shown().size(), 1u);
        EXPECT_EQ(save.Shown()[0].Kind, TMsgKind::Warning);
        EXPECT_EQ(save.Shown()[0].Caption, "Export for Other Programs");
        EXPECT_FALSE(QFileInfo::exists(out + name));
    }
    EXPECT_TRUE(save.Shown()[0].Text.contains("does not end in .csv, .timeline, .json or .ics"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// In the Save dialog, a name typed without extension takes that of the file type chosen.
TEST_F(MainWindowExchangeTest, TheSaveDialogGivesATypedNameTheChosenTypesExtension) {
    const QString out = vztest::NewTempFolder("typed");
    // The real Qt dialog is used here, with no parent.
    TQtDialogs qt(nullptr);
    TFileDialogOptions options;
    options.Filter = ExportFilter();
    options.DefaultExt = "csv";
    options.InitialFolder = out;
    // Type -1 keeps the default filter and expects .csv from DefaultExt; type 2 picks the third
    // filter entry and expects .json.
    for (const auto& [type, expected] : {std::pair{-1, "History.csv"}, std::pair{2, "History.json"}}) {
        // The zero-delay timer fires once the modal dialog's event loop runs. It finds that
        // dialog, sets the type and the name, and accepts.
        QTimer::singleShot(0, [type] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            if (types && type >= 0) {
                // As a click on the list does.
                types->setCurrentIndex(type);
                // setCurrentIndex alone sends neither signal, so both are sent as a click would
                // send them.
                Q_EMIT types->activated(type);
                Q_EMIT types->textActivated(types->itemText(type));
            }
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText("History");
            // accept is called by name through the meta-object system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QString> chosen = qt.SaveFileName(options);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->toStdString(), QString(out + "/" + QString::fromLatin1(expected)).toStdString());
    }
}
