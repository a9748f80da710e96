// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pages, tabs and notices, the progress and error windows, kiosk mode, the
// event page, the import and new-timeline wizards, and help.
#include "Scenes.h"
#include "TGallery.h"
#include "TGalleryWindow.h"

#include "app/ErrorReport.h"
#include "app/TActionRegistry.h"
#include "app/TimelineDocument.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TfrmAbout.h"
#include "app/ui/TfrmErrorDialog.h"
#include "app/ui/TfrmHelp.h"
#include "app/ui/TfrmNewTmlnWizV1.h"
#include "app/ui/TfrmNotification.h"
#include "app/ui/TfrmOptions.h"
#include "app/ui/TfrmProgress.h"
#include "app/ui/TfrmProperties.h"
#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/ui/TtlGraphWidget.h"
#include "exchange/ui/TImportDialog.h"
#include "search/TSearchRequest.h"
#include "search/SearchFormPersistence.h"
#include "search/TtlViews.h"
#include "common/Errors.h"
#include "common/ui/TModalHookScope.h"
#include "search/ui/TRangeEntryPanel.h"
#include "search/ui/TViewsListWidget.h"
#include "search/ui/TfrmAdvSearch.h"
#include "search/ui/TfrmView2.h"
#include "search/ui/TfrmViews.h"
#include "storage/IO.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineFile.h"
#include "storage/TimelineSettings.h"
#include "time/TimeEntry.h"
#include "support/TimelineFiles.h"
#include "support/WindowParts.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using enum TCommandId;

namespace {
// When the command is not offered, the failure names it by its integer value.
void Trigger(TfrmMain& w, TCommandId command) {
    Require(w.Actions().Trigger(command),
            QStringLiteral("command %1 is not offered").arg(int(command)));
}

// The welcome page, a new timeline, every ribbon tab, Undo named on the Edit tab, the progress
// window through the stages of saving a large timeline, the error window, properties and options.
void MainScreens(TGallery& g) {
    TGalleryWindow gw(g);
    // HasBeenRun is set before Open, so the welcome page is shown and no first-run wizard appears.
    QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", "1");
    TfrmMain& w = gw.Open();
    w.resize(1180, 720);
    w.show();
    g.Save(w, "welcome.png");

    Trigger(w, actNew);
    g.Save(w, "new-timeline.png");

    // The file name is queued before actOpen, so Open loads this file.
    MakeTimelineFile(gw.Folder() + "History.tml", 50);
    gw.Dialogs().QueueFileName(gw.Folder() + "History.tml");
    Trigger(w, actOpen);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::File));
    g.Save(w, "file-tab.png");
    // Each of the four tabs is saved under its integer value, for example "tab-2.png" for the tab
    // whose value is 2.
    for (TRibbonTab tab : {TRibbonTab::Setup, TRibbonTab::DisplayTab, TRibbonTab::ExportsImports, TRibbonTab::Other}) {
        w.Ribbon().setCurrentIndex(int(tab));
        g.Save(w, QStringLiteral("tab-%1.png").arg(int(tab)));
    }
    // Changing the units gives the Edit tab something to name under Undo. The Undo that follows
    // puts the units back before the large timeline is opened.
    Trigger(w, actUnitsYearsAndMonths);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::Edit));
    g.Save(w, "edit-tab-undo.png");
    Trigger(w, actUndo);

    // Each stage of the save is pictured with the progress window drawn where it stands, with a
    // title bar, as the headless platform draws no frames.
    MakeTimelineFile(gw.Folder() + "Large.tml", 100000);
    gw.Dialogs().QueueFileName(gw.Folder() + "Large.tml");
    Trigger(w, actOpen);
    w.Document().SetModified(true);
    TfrmProgress& progress = w.ProgressWindow();
    // `stages` holds each distinct stage text seen, and `shots` holds one picture taken the first
    // time each stage appears. The reference from emplace_back is used only inside the same call.
    QStringList stages;
    std::vector<QPixmap> shots;
    QTimer watcher;
    watcher.setInterval(0);
    // The frame is painted with the same geometry as in the photo import: a bar 25 pixels high and
    // 1 pixel wider on each side, with the title 8 pixels in.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!progress.isVisible() || stages.contains(progress.StageText()))
            return;
        stages << progress.StageText();
        QPixmap& shot = shots.emplace_back(w.grab());
        QPainter p(&shot);
        const QPoint at = w.mapFromGlobal(progress.pos());
        p.fillRect(QRect(at - QPoint(1, 25), QSize(progress.width() + 2, progress.height() + 26)),
                   QColor(60, 66, 76));
        p.setPen(Qt::white);
        p.drawText(QRect(at - QPoint(-8, 25), QSize(progress.width(), 25)), Qt::AlignVCenter,
                   progress.windowTitle());
        p.drawPixmap(at, progress.grab());
        p.end();
    });
    watcher.start();
    Trigger(w, actSave);
    watcher.stop();
    // Fewer than three distinct stages fails the scene, and the message lists the stages that were
    // seen.
    Require(stages.size() >= 3, QStringLiteral("the save showed the stages ") + stages.join(", "));
    // The pictures are numbered from 1 in the order the stages appeared.
    for (size_t i = 0; i < shots.size(); ++i)
        g.Save(shots[i], QStringLiteral("progress-%1.png").arg(i + 1));

    // Both error dialogs are made directly, with their texts built by the functions the program
    // uses.
    TfrmErrorDialog error(
        ProblemText("Could not write \"/media/stick/History.tml\": No space left on device"), &w);
    g.Save(error, "error.png");
    TfrmErrorDialog locked(PasswordProtectedText(), &w);
    g.Save(locked, "error-password.png");

    // Messages of the layers below the window, in message boxes as the window shows them.
    QString refusedTime;
    // StoreStartEnd is expected to throw EVzError for these values. Its message is turned into the
    // text the window would post. If nothing is thrown, refusedTime stays empty and the box shows
    // no text.
    try {
        StoreStartEnd("5", "", "1", "", usSteps);
    } catch (const EVzError& e) {
        refusedTime = PostTimeErrorText(e.Message());
    }
    const struct {
        QMessageBox::Icon Icon;
        QString Text;
        const char* Name;
    } boxes[] = {{QMessageBox::Critical, TTimelineFile::NotValidFileText(), "message-not-a-timeline.png"},
                 {QMessageBox::Warning, refusedTime, "message-refused-time.png"},
                 {QMessageBox::Information, TTimeLine::NotShownText(), "message-not-shown.png"}};
    for (const auto& b : boxes) {
        // Windows line ends are turned into '\n' before the text goes into the box.
        QMessageBox box(b.Icon, QStringLiteral("Vezizivu"), QString(b.Text).replace("\r\n", "\n"),
                        QMessageBox::Ok, &w);
        g.Save(box, b.Name);
    }

    TfrmProperties properties(w.Document(), &w);
    g.Save(properties, "properties.png");
    TfrmOptions options(w.Document().AppOptions(), *w.Document().SettingsParts().Events, &w);
    g.Save(options, "options.png");
    gw.RequireNoErrors();
}

// The Views tab with a saved view, the notices of a search, the search dialog in both kinds of
// units, the view editor's pages, the views organiser and the notification of "Update View".
void SearchAndViewScreens(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("History.tml", 40);
    TdtmMain& dm = w.Document().Data();
    // Three groups are inserted straight into the database, then the table is refreshed to read
    // them.
    dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings and Queens'), "
                    "(3, 'Science')");
    dm.tblCategory.Refresh();
    TSearchFlow& flow = w.Document().SearchFlow();
    const QString views = flow.ViewsPath();
    TSearchRequest r;
    // The request is cleared before its fields are set.
    r.Clear();
    r.Keywords = "\"Event 1\"";
    r.Notes = "The first events\r\nof the collection";
    r.Decorations.Title = "The first events";
    r.Decorations.TitleVisible = true;
    r.Decorations.TextBox = "Events whose names start with 1.";
    TtlViews(views).SaveView("First events", true, r, {{3, 99999, 2}});
    // The same request object is changed and saved again, so the second view keeps the notes and
    // decorations of the first and only its keywords differ.
    r.Keywords = "20010 - 20020";
    TtlViews(views).SaveView("A few days", false, r, {});
    // The views list is refilled after both views are saved to the file, then the first view is
    // selected and the window reloads it.
    flow.FillViewsList();
    flow.SelectView("First events");
    w.ReloadCurrentView();
    w.Ribbon().setCurrentIndex(int(TRibbonTab::Views));
    g.Save(w, "views-tab.png");

    // With a limit of 10 events and an empty search, the too-many notice is shown. The search
    // "zebra" gives the no-results notice. Then the limit goes up to 150 and the view is reloaded.
    w.Document().Timeline().Events().SetMaxEvents(10);
    flow.SetSearchText(QString());
    Trigger(w, actSearch);
    g.Save(w, "notice-too-many.png");
    flow.SetSearchText("zebra");
    Trigger(w, actSearch);
    g.Save(w, "notice-no-results.png");
    w.Document().Timeline().Events().SetMaxEvents(150);
    w.ReloadCurrentView();

    // Both search dialogs share one persistence object.
    TSearchFormPersistence persistence;
    TfrmAdvSearch dates(flow.GroupNames(), usCalendarDates, persistence, {}, &w);
    dates.edtName->setText("war");
    g.Save(dates, "search-dialog-dates.png");
    TfrmAdvSearch numbers(flow.GroupNames(), usYearsAndMonths, persistence, {}, &w);
    numbers.pnlRange->edtStart->setText("1914");
    numbers.pnlRange->edtEnd->setText("1918");
    numbers.lstGroups->item(2)->setCheckState(Qt::Unchecked);
    g.Save(numbers, "search-dialog-numbers.png");

    TViewEditorContext context;
    context.ViewName = "First events";
    context.ViewsPath = views;
    context.Units = usYearsAndMonths;
    context.GroupNames = flow.GroupNames();
    context.SqlBuilder = &flow.SqlBuilder();
    // The lambda captures the data module by reference, so it is valid only while the window's
    // document lives.
    context.EventName = [&dm](int id) { return TtlEvent::EventNameByID(id, dm.tblEvent); };
    TfrmView2 editor(context, &w);
    g.Save(editor, "view-editor-main.png");
    editor.pgcPages->setCurrentIndex(1);
    g.Save(editor, "view-editor-title.png");

    TfrmViews organiser(views, {}, &w);
    // Row 1 selects the second saved view in the list.
    organiser.lstViews->setCurrentRow(1);
    g.Save(organiser, "views-organiser.png");

    // Ok is queued before the command, so the question it meets is not answered with the default
    // No.
    gw.Dialogs().QueueAnswer(TMsgButton::Ok);
    Trigger(w, actUpdateViewFromDisplay);
    // The notification is looked up by its object name among the window's children, and its
    // absence fails the scene.
    auto* note = w.findChild<TfrmNotification*>("frmNotification");
    Require(note != nullptr, "Update View showed no notification");
    g.Save(*note, "notification.png");
    gw.RequireNoErrors();
}

// The title, the introduction box and the legend in the window.
void Decorations(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Decorated.tml", 30);
    TtlDecorations& d = w.Document().Timeline().Decorations();
    // The texts are set before the title, introduction box and legend are switched on.
    d.Title().SetText(QStringLiteral("A decorated timeline"));
    d.IntroBox().SetText(
        QStringLiteral("The introduction box: drag it, double-click it for a border."));
    Trigger(w, actViewTitle);
    Trigger(w, actAnnotation);
    Trigger(w, actViewLegend);
    w.Ribbon().setCurrentIndex(int(TRibbonTab::DisplayTab));
    g.Save(w, "decorations.png");
}

// The mark of the event that has the keyboard focus.
void KeyboardFocus(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Keys.tml", 30);
    // The headless platform leaves the activation with the hidden progress window.
    QApplication::setActiveWindow(&w);
    auto* surface = w.findChild<TtlGraphWidget*>();
    Require(surface != nullptr, "the window has no timeline surface");
    surface->setFocus(Qt::TabFocusReason);
    // Three Right arrow presses move the focus mark. An empty mark rectangle fails the scene.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(surface, Qt::Key_Right);
    Require(!surface->FocusMarkRect().isEmpty(), "no event is marked after the arrow keys");
    g.Save(w, "keyboard-focus.png");
}

// An event's page with the kiosk toolbar, then kiosk mode with a view chosen.
void Kiosk(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Three.tml", 3);
    // Each toggle queues the input "kiosk" first, so the code asked for on entering or leaving
    // kiosk mode is answered. The mode is checked against `on` afterwards.
    const auto toggle = [&](bool on) {
        gw.Dialogs().QueueInput("kiosk");
        Trigger(w, actToggleToKioskMode);
        Require(w.Document().Timeline().KioskMode() == on,
                on ? "the kiosk code was refused" : "kiosk mode did not end");
    };
    w.resize(1000, 640);
    toggle(true);
    TtlEvent* second = w.Document().Timeline().Events().EventByID(2);
    Require(second != nullptr, "event 2 is not shown");
    // Click returns the action for event 2, and the window carries it out to show the event's
    // page.
    w.SurfaceAction(second->Click({}));
    g.Save(w, "kiosk-event.png");
    // Back leaves the event's page before kiosk mode is ended.
    Trigger(w, actBack);
    toggle(false);

    w.resize(1180, 720);
    TSearchRequest first;
    first.Clear();
    first.Keywords = "\"Event 1\"";
    // The view is written to Views.ini in the timeline's working folder, then the list is refilled
    // so it contains the view.
    TtlViews(w.Document().File().WorkingFolder() + "Views.ini").SaveView("First", false, first, {});
    w.Document().SearchFlow().FillViewsList();
    Part<QComboBox>(w, "cmbViews")->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which is only sent for user choices, so the signal
    // is emitted by hand to apply the view.
    Q_EMIT Part<QComboBox>(w, "cmbViews")->activated(1);
    toggle(true);
    w.ReloadCurrentView();
    g.Save(w, "kiosk.png");
    gw.RequireNoErrors();
}

// An event's page in the window: the text layout, a picture and links.
void EventPage(TGallery& g) {
    TGalleryWindow gw(g);
    const QString path = gw.Folder() + "Space.tml";
    MakeTimelineFile(path, 4);
    {
        // The file is changed through a separate document with its own scripted dialogs before any
        // window exists. The block closes that document before the window opens the file.
        TScriptedDialogs quiet;
        TDialogsScope scope(quiet);
        quiet.SetDefaultAnswer(TMsgButton::No);
        TTimelineDocument doc;
        doc.SetDisplayOnOpen(false);
        Require(doc.OpenTimeline(path), "Space.tml does not open");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The links are separated by char(10) then char(13), the same "\n\r" ending that
        // DozenLinks uses. The picture is a 64x48 PNG.
        doc.Data().ffDB.Execute(
            "UPDATE Event SET TextStyle = 1, Description = 'Second', Backdrop = ?1, "
            "Links = 'Wiki::http://w.org' || char(10) || char(13) || 'Home::file:///tmp/a.txt' "
            "|| char(10) || char(13) WHERE ID = 2",
            {bytes});
        // Event 3 gets a 70-character name.
        doc.Data().ffDB.Execute("UPDATE Event SET Name = ?1 WHERE ID = 3",
                                {QString(70, QLatin1Char('n'))});
        Require(doc.SaveTimeline(false), "Space.tml is not saved");
        doc.CloseTimeline();
    }
    TfrmMain& w = gw.Open();
    // The file name is queued before actOpen, so Open loads the edited file.
    gw.Dialogs().QueueFileName(path);
    Trigger(w, actOpen);
    w.resize(1100, 720);
    w.show();
    TtlEvent* second = w.Document().Timeline().Events().EventByID(2);
    Require(second != nullptr, "event 2 is not shown");
    w.SurfaceAction(second->Click({}));
    g.Save(w, "window-event-page.png");
    gw.RequireNoErrors();
}

// "Import from Excel or CSV...": each page of the wizard, the data grid, and the wait page.
void ImportWizard(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("History.tml", 3);
    const QString csv = gw.Folder() + "more.csv";
    // The CSV has a header row and two data rows, separated by semicolons and ended with CRLF.
    QFile file(csv);
    Require(file.open(QIODevice::WriteOnly) &&
                file.write("Event;Year;Kind\r\nFounding;1901;Civic\r\nFlood;1927;Weather\r\n") > 0,
            "the CSV file is not written");
    file.close();
    bool shown = false;
    // qobject_cast gives null for any other dialog, which is rejected. `shown` proves that the
    // wizard itself came up.
    TModalHookScope hook([&](QDialog& d) {
        auto* wizard = qobject_cast<TImportDialog*>(&d);
        if (!wizard)
            return int(QDialog::Rejected);
        shown = true;
        wizard->edtFileName->setText(csv);
        g.Save(*wizard, "import-file.png");
        wizard->btnNext->click();
        wizard->cboTerminator->setCurrentText("Semicolons");
        g.Save(*wizard, "import-settings.png");
        wizard->btnNext->click();
        // Each target combo, indexed by its TImportTarget value, is matched to one CSV column.
        for (auto [target, text] : {std::pair{TImportTarget::Name, "Event"},
                                    {TImportTarget::Start, "Year"},
                                    {TImportTarget::Group, "Kind"}})
            wizard->cboTargets[size_t(target)]->setCurrentText(QString::fromLatin1(text));
        g.Save(*wizard, "import-match.png");
        // The data grid is pictured, then closed before Finish is clicked.
        QDialog* grid = wizard->ViewData();
        g.Save(*grid, "import-viewdata.png");
        grid->close();
        wizard->btnFinish->click();
        g.Save(*wizard, "import-wait.png");
        return wizard->result();
    });
    Trigger(w, actImportFromExcel);
    Require(shown, "the import wizard did not open");
    gw.RequireNoErrors();
}

// Every page of the new-timeline wizard for calendar dates and for kilometres, and the window
// after the wizard made a timeline of steps.
void NewTimelineWizard(TGallery& g) {
    TGalleryWindow gw(g);
    const QString backgrounds = g.NewFolder("backgrounds");
    // Three background images are copied from the program's resources into a new folder, which the
    // wizard is given.
    for (const QString name : {"blank.jpg", "Graph Paper.jpg", "Meadow.jpg"})
        Require(QFile::copy(":/backgrounds/" + name, backgrounds + name),
                name + " is not among the backgrounds");
    const auto example = [](TfrmNewTmlnWizV1& wizard) {
        Q_EMIT wizard.lnkExample->linkActivated(QStringLiteral("#"));
    };
    // One pass is made for calendar dates and one for kilometres. Each pass uses its own new
    // document and wizard.
    for (const bool km : {false, true}) {
        TTimelineDocument doc;
        Require(doc.NewTimeline(), "no new timeline");
        const QString units = km ? "km" : "dates";
        TfrmNewTmlnWizV1 wizard(doc, backgrounds);
        // The hook ignores the dialog it is passed and drives the captured wizard. Each run ends
        // with Cancel, and the result after Cancel is returned.
        TModalHookScope hook([&](QDialog&) {
            if (km) {
                wizard.rbStepDistance->click();
                wizard.rbKilometresAndMetres->click();
            }
            g.Save(wizard, "wizard-1-range-" + units + ".png");
            wizard.btnNext->click();
            g.Save(wizard, "wizard-2-events-empty-" + units + ".png");
            example(wizard);
            g.Save(wizard, "wizard-2-events-" + units + ".png");
            // The display page is never shown: its controls as they stand.
            wizard.pgcPages->setCurrentIndex(int(TfrmNewTmlnWizV1::TPage::DisplayOptions));
            g.Save(*wizard.pgcPages, "wizard-3-display-" + units + ".png");
            wizard.pgcPages->setCurrentIndex(int(TfrmNewTmlnWizV1::TPage::Events));
            wizard.btnNext->click();
            g.Save(wizard, "wizard-4-done-" + units + ".png");
            wizard.btnCancel->click();
            return wizard.result();
        });
        wizard.Execute();
        doc.CloseTimeline();
    }

    TfrmMain& w = gw.Open();
    w.resize(1180, 720);
    w.show();
    // The wizard option is written before New is triggered.
    WriteWizardOption(DefaultSettingsPath(), true);
    TModalHookScope hook([&](QDialog& d) {
        auto* wizard = qobject_cast<TfrmNewTmlnWizV1*>(&d);
        if (!wizard)
            return int(QDialog::Rejected);
        // The wizard is set to steps, fills in the example events and finishes. The check below
        // expects exactly the example's 3 events to be shown.
        wizard->rbStepDistance->click();
        wizard->btnNext->click();
        example(*wizard);
        wizard->btnNext->click();
        wizard->btnFinish->click();
        return d.result();
    });
    Trigger(w, actNew);
    Require(w.Document().Timeline().Events().Items().size() == 3,
            "the wizard's example events are not shown");
    g.Save(w, "wizard-result-steps.png");
    gw.RequireNoErrors();
}

// Help pages, a search in help, the about box and each ribbon tab alone. The names end in @Nx for
// the scale the pictures are taken at (QT_SCALE_FACTOR=2 gives @2x).
void Help(TGallery& g) {
    // The suffix comes from the rounded device pixel ratio: a ratio of 2 gives "@2x.png".
    const QString scale = QStringLiteral("@%1x.png").arg(qRound(qApp->devicePixelRatio()));
    TfrmHelp help;
    for (const char* topic : {"Edit Event", "Set Time Range", "Shift Events"}) {
        help.ShowTopic(QString::fromLatin1(topic));
        g.Save(help, QStringLiteral("help-") +
                         QString::fromLatin1(topic).toLower().replace(' ', '-') + scale);
    }
    help.Search("background picture");
    g.Save(help, "help-search" + scale);
    help.close();

    TfrmAbout about;
    g.Save(about, "about" + scale);
    about.close();

    TGalleryWindow gw(g);
    TfrmMain& w = gw.Open();
    w.resize(1180, 300);
    w.show();
    Trigger(w, actNew);
    // Each ribbon tab is pictured alone by grabbing only the top strip of the window.
    // geometry().bottom() is y + height - 1, so adding 1 makes the strip reach the ribbon's last
    // row. Settle runs by hand because this grab does not go through Save(QWidget&).
    for (int tab = 0; tab < w.Ribbon().count(); ++tab) {
        w.Ribbon().setCurrentIndex(tab);
        TGallery::Settle();
        const QRect ribbon(0, 0, w.width(), w.Ribbon().geometry().bottom() + 1);
        g.Save(w.grab(ribbon), QStringLiteral("ribbon-%1").arg(tab) + scale);
    }
}
} // namespace

// The names here are the ones chosen on the command line, and the second strings are what --list
// prints.
TScenes WindowScenes() {
    return {
        {"main", "welcome page, ribbon tabs, progress and error windows, properties, options",
         MainScreens},
        {"search", "Views tab, search notices, search dialog, view editor and organiser",
         SearchAndViewScreens},
        {"decorations", "title, introduction box and legend in the window", Decorations},
        {"keyboard", "the keyboard focus mark on an event", KeyboardFocus},
        {"kiosk", "kiosk mode and its event toolbar", Kiosk},
        {"event-page", "an event's page in the window", EventPage},
        {"import", "the pages of the spreadsheet and CSV import wizard", ImportWizard},
        {"wizard", "the pages of the new-timeline wizard and its result", NewTimelineWizard},
        {"help", "help pages, help search, about box, each ribbon tab", Help},
    };
}
