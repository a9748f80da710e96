// Pictures of the main screens for a person to look at; taken only when VZ_SCREENSHOT_DIR names
// a folder.
#include "AppFixture.h"

#include "app/ErrorReport.h"
#include "display/TtlDecorations.h"
#include "display/ui/TdlgBays.h"
#include "display/ui/TdlgLabelStyle.h"
#include "display/ui/TtlGraphWidget.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TfrmErrorDialog.h"
#include "app/ui/TfrmOptions.h"
#include "app/ui/TfrmProgress.h"
#include "app/ui/TfrmNotification.h"
#include "app/ui/TfrmProperties.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "search/ui/TRangeEntryPanel.h"
#include "search/ui/TViewsListWidget.h"
#include "search/ui/TfrmAdvSearch.h"
#include "search/ui/TfrmView2.h"
#include "search/ui/TfrmViews.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using enum TCommandId;

// Fixture whose tests are skipped unless VZ_SCREENSHOT_DIR is set; each picture is a widget grab
// written into that folder.
class ScreenshotTest : public AppFixture {
protected:
    // The variable is read before AppFixture::SetUp, so a skipped test never builds the
    // application fixture.
    void SetUp() override {
        out = qEnvironmentVariable("VZ_SCREENSHOT_DIR");
        if (out.isEmpty())
            GTEST_SKIP() << "VZ_SCREENSHOT_DIR is not set";
        AppFixture::SetUp();
    }
    // Settle() runs before the grab. The file name's extension picks the image format, and a
    // failed write fails the test without stopping it, since EXPECT_TRUE is not fatal.
    void Save(QWidget& w, const QString& name) {
        Settle();
        EXPECT_TRUE(w.grab().save(out + "/" + name));
    }
    QString out;
};

TEST_F(ScreenshotTest, MainScreens) {
    // Written before Open, so the window that Open creates already finds the setting.
    QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", "1");
    TfrmMain& w = Open();
    // A fixed size keeps the pictures comparable from one run to the next.
    w.resize(1180, 720);
    w.show();
    Save(w, "welcome.png");

    w.Actions().Trigger(actNew);
    Save(w, "new-timeline.png");

    MakeTimelineFile(folder + "History.tml", 50);
    // The queued file name answers the open dialog that actOpen raises.
    dialogs.QueueFileName(folder + "History.tml");
    w.Actions().Trigger(actOpen);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::File));
    Save(w, "file-tab.png");
    for (TRibbonTab tab : {TRibbonTab::Setup, TRibbonTab::DisplayTab, TRibbonTab::ExportsImports, TRibbonTab::Other}) {
        w.Ribbon().setCurrentIndex(int(tab));
        // Each tab is saved under its enum value, e.g. tab-3.png for the tab whose value is 3.
        Save(w, QStringLiteral("tab-%1.png").arg(int(tab)));
    }
    // The Edit tab after a change: Undo names it.
    w.Actions().Trigger(actUnitsYearsAndMonths);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::Edit));
    Save(w, "edit-tab-undo.png");
    // Undo takes back the unit change, so later pictures start from the opened timeline.
    w.Actions().Trigger(actUndo);

    // A large timeline: the progress window while it is saved.
    MakeTimelineFile(folder + "Large.tml", 100000);
    // 100000 events make the save long enough for its progress stages to be seen.
    dialogs.QueueFileName(folder + "Large.tml");
    w.Actions().Trigger(actOpen);
    w.Document().SetModified(true);
    TfrmProgress& progress = w.ProgressWindow();
    QStringList stages;
    // A zero-interval timer fires whenever the event loop runs during the save. It saves one
    // picture per new stage text, so each stage is kept once, numbered progress-1.png,
    // progress-2.png and so on in order of appearance.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!progress.isVisible() || stages.contains(progress.StageText()))
            return;
        stages << progress.StageText();
        QPixmap shot = w.grab();
        QPainter p(&shot);
        // The progress window is its own top-level window, so grabbing `w` leaves it out. The
        // picture is composed by hand: a dark strip 25 pixels high and 2 pixels wider is painted
        // from 1 pixel left of and 25 pixels above the progress window's position, and the
        // progress grab is drawn inside it.
        const QPoint at = w.mapFromGlobal(progress.pos());
        p.fillRect(QRect(at - QPoint(1, 25), QSize(progress.width() + 2, progress.height() + 26)), QColor(60, 66, 76));
        p.setPen(Qt::white);
        // at - QPoint(-8, 25) is at + (8, -25): the title sits 8 pixels in from the left edge, in
        // the 25-pixel strip.
        p.drawText(QRect(at - QPoint(-8, 25), QSize(progress.width(), 25)), Qt::AlignVCenter, progress.windowTitle());
        p.drawPixmap(at, progress.grab());
        p.end();
        shot.save(QStringLiteral("%1/progress-%2.png").arg(out).arg(stages.size()));
    });
    watcher.start();
    // The save must run the event loop for the timer to fire, and the timer is stopped as soon as
    // the trigger returns.
    w.Actions().Trigger(actSave);
    watcher.stop();
    // At least three distinct stages must have been caught; on failure the stages that were seen
    // are printed.
    EXPECT_GE(stages.size(), 3) << stages.join(", ").toStdString();

    // The error dialogs are built straight from their message texts, so no write has to fail for
    // the pictures.
    TfrmErrorDialog error(ProblemText("Could not write \"/media/stick/History.tml\": No space left on device"), &w);
    error.show();
    Save(error, "error.png");
    TfrmErrorDialog locked(PasswordProtectedText(), &w);
    locked.show();
    Save(locked, "error-password.png");

    TfrmProperties properties(w.Document(), &w);
    properties.show();
    Save(properties, "properties.png");
    // The options dialog edits the document's application options and its events settings part.
    TfrmOptions options(w.Document().AppOptions(), *w.Document().SettingsParts().Events, &w);
    options.show();
    Save(options, "options.png");
}

TEST_F(ScreenshotTest, SearchAndViewScreens) {
    TfrmMain& w = OpenWindowOn("History.tml", 40);
    TdtmMain& dm = w.Document().Data();
    // The three groups go straight into the table, and Refresh re-reads it so that the group names
    // include them.
    dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings and Queens'), (3, 'Science')");
    dm.tblCategory.Refresh();
    TSearchFlow& flow = w.Document().SearchFlow();
    const QString views = flow.ViewsPath();
    TSearchRequest r;
    r.Clear();
    r.Keywords = "\"Event 1\"";
    r.Notes = "The first events\r\nof the collection";
    r.Title = "The first events";
    r.TitleVisible = true;
    r.TextBox = "Events whose names start with 1.";
    // Stored positions are {ID, X, state} triples, as the positions test below shows; here event 3
    // is kept at X 99999 with state 2.
    TtlViews(views).SaveView("First events", true, r, {{3, 99999, 2}});
    // The second view holds a range typed as keywords.
    r.Keywords = "20010 - 20020";
    TtlViews(views).SaveView("A few days", false, r, {});
    flow.FillViewsList();
    flow.SelectView("First events");
    w.ReloadCurrentView();
    w.Ribbon().setCurrentIndex(int(TRibbonTab::Views));
    Save(w, "views-tab.png");

    // With a maximum of 10, an empty search over 40 events raises the too-many notice, "zebra"
    // raises the no-results notice, and the maximum of 150 and the view are then restored.
    w.Document().Timeline().Events().SetMaxEvents(10);
    flow.SetSearchText(QString());
    w.Actions().Trigger(actSearch);
    Save(w, "notice-too-many.png");
    flow.SetSearchText("zebra");
    w.Actions().Trigger(actSearch);
    Save(w, "notice-no-results.png");
    w.Document().Timeline().Events().SetMaxEvents(150);
    w.ReloadCurrentView();

    TSearchFormPersistence persistence;
    // The same dialog class in two units, calendar dates and years and months, so both forms of
    // range entry are pictured.
    TfrmAdvSearch dates(flow.GroupNames(), usCalendarDates, persistence, {}, &w);
    dates.edtName->setText("war");
    dates.show();
    Save(dates, "search-dialog-dates.png");
    TfrmAdvSearch numbers(flow.GroupNames(), usYearsAndMonths, persistence, {}, &w);
    numbers.pnlRange->edtStart->setText("1914");
    numbers.pnlRange->edtEnd->setText("1918");
    // The third group in the list is left unchecked.
    numbers.lstGroups->item(2)->setCheckState(Qt::Unchecked);
    numbers.show();
    Save(numbers, "search-dialog-numbers.png");

    // The editor context is filled by hand; EventName resolves an event ID through the event
    // table.
    TViewEditorContext context;
    context.ViewName = "First events";
    context.ViewsPath = views;
    context.Units = usYearsAndMonths;
    context.GroupNames = flow.GroupNames();
    context.SqlBuilder = &flow.SqlBuilder();
    context.EventName = [&dm](int id) { return TtlEvent::EventNameByID(id, dm.tblEvent); };
    TfrmView2 editor(context, &w);
    editor.show();
    Save(editor, "view-editor-main.png");
    // Page index 1 holds the title settings pictured here.
    editor.pgcPages->setCurrentIndex(1);
    Save(editor, "view-editor-title.png");

    TfrmViews organiser(views, {}, &w);
    organiser.lstViews->setCurrentRow(1);
    organiser.show();
    Save(organiser, "views-organiser.png");

    // The queued Ok answers the question that updating the view from the display asks; the
    // notification is then found by its object name.
    dialogs.QueueAnswer(TMsgButton::Ok);
    w.Actions().Trigger(actUpdateViewFromDisplay);
    auto* note = w.findChild<TfrmNotification*>("frmNotification");
    ASSERT_NE(note, nullptr);
    Save(*note, "notification.png");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ScreenshotTest, TitleBoxAndLegendInTheWindow) {
    TfrmMain& w = OpenWindowOn("Decorated.tml", 30);
    TtlDecorations& d = w.Document().Timeline().Decorations();
    d.Title().SetText(QStringLiteral("A decorated timeline"));
    d.IntroBox().SetText(QStringLiteral("The introduction box: drag it, double-click it for a border."));
    w.Actions().Trigger(actViewTitle);
    w.Actions().Trigger(actAnnotation);
    w.Actions().Trigger(actViewLegend);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::DisplayTab));
    Save(w, "decorations.png");
}

TEST_F(ScreenshotTest, LabelStyleDialog) {
    TdlgLabelStyle dialog;
    dialog.SetLabelFmt(TdlgLabelStyle::DatesRight);
    dialog.show();
    Save(dialog, "label-style.png");
}

TEST_F(ScreenshotTest, BaysDialog) {
    TdlgBays dialog;
    // The three values are passed as they stand to fill the dialog's fields.
    dialog.Fill(120, 0.1f, 25);
    dialog.show();
    Save(dialog, "bays.png");
}

TEST_F(ScreenshotTest, KeyboardFocusMark) {
    TfrmMain& w = OpenWindowOn("Keys.tml", 30);
    // The headless platform leaves the activation with the hidden progress window.
    QApplication::setActiveWindow(&w);
    auto* surface = w.findChild<TtlGraphWidget*>();
    ASSERT_NE(surface, nullptr);
    // Focus is given as if by Tab, and three Right presses move it. The mark must have a non-empty
    // rectangle before the picture is taken.
    surface->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(surface, Qt::Key_Right);
    EXPECT_FALSE(surface->FocusMarkRect().isEmpty());
    Save(w, "keyboard-focus.png");
}
