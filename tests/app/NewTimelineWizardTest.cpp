// SPDX-License-Identifier: GPL-3.0-or-later
// The new-timeline wizard driven through its controls on a fresh timeline, with the modal
// runner answered by a hook; and once through "New" in the main window.
#include "AppFixture.h"

#include "app/TNewTimelineSetup.h"
#include "app/ui/TfrmNewTmlnWizV1.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "common/ui/TModalHookScope.h"
#include "storage/SqlStatement.h"
#include "storage/TimelineSettings.h"
#include "time/DateNumbers.h"
#include "time/ui/TDateEntry.h"
#include "time/ui/TTimeNumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>

#include <optional>

using enum TCommandId;
using TPage = TfrmNewTmlnWizV1::TPage;

namespace {
struct TStored {
    QString Name;
    std::optional<double> Start;
    std::optional<double> End;
};

// Emits linkActivated directly, so the wizard's link slots run without the label being shown or
// clicked; every link gets "#", so any reaction must come from which label sent it, as the help
// test's distinct topic per label shows.
void ClickLink(QLabel* link) {
    Q_EMIT link->linkActivated(QStringLiteral("#"));
}

// Writes a solid-colour picture and returns whether QImage saved it as JPEG; the size parameter
// lets a test tell later which file became the background, as with the 80x50 picture.
bool WriteJpeg(const QString& path, QColor colour, QSize size = {64, 40}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPEG");
}
} // namespace

// Each test starts on a freshly made timeline, with scripted dialogs answering No and a temporary
// pictures folder for the wizard; TearDown closes the timeline again.
class NewTimelineWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        // Any question a test has not scripted is declined, so it cannot change what the wizard
        // applies.
        dialogs.SetDefaultAnswer(TMsgButton::No);
        backgrounds = vztest::NewTempFolder("backgrounds") + "/";
        // NewTimeline is asserted here, so a test body never runs against a document without a
        // timeline.
        ASSERT_TRUE(doc.NewTimeline());
    }
    void TearDown() override { doc.CloseTimeline(); }

    // Reads the events straight from the database in ID order, so rows[0] is the event with the
    // lowest ID; a NULL Start or End stays nullopt instead of reading as 0, which lets tests tell
    // a single-point event from one ending at zero.
    std::vector<TStored> Stored() {
        std::vector<TStored> rows;
        // End is quoted because it is an SQL keyword.
        TSqlStatement st = doc.Data().ffDB.Prepare("SELECT Name, Start, \"End\" FROM Event ORDER BY ID");
        while (st.Step()) {
            TStored row{st.ColumnText(0), {}, {}};
            if (!st.ColumnValue(1).isNull())
                row.Start = st.ColumnValue(1).toDouble();
            if (!st.ColumnValue(2).isNull())
                row.End = st.ColumnValue(2).toDouble();
            rows.push_back(row);
        }
        return rows;
    }

    // Runs the wizard; `drive` works its controls while it is open and returns the result.
    bool Run(const std::function<void(TfrmNewTmlnWizV1&)>& drive) {
        // The wizard lives only for this call, so each Run starts with its default choices and
        // gets the document and the pictures folder.
        TfrmNewTmlnWizV1 wizard(doc, backgrounds);
        // Errors the wizard reports are collected here instead of being shown, so a test can check
        // that none occurred or exactly which one did.
        wizard.OnError = [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
        // When Execute opens the dialog modally the hook runs this lambda instead of waiting for a
        // user: the test works the controls synchronously, and the dialog's own result, set by
        // Finish, Cancel or reject, is returned as the modal result.
        TModalHookScope hook([&](QDialog& d) {
            // This is checked before drive runs, so it reads the state Execute set on opening, not
            // anything the controls changed.
            EXPECT_TRUE(doc.Data().SkipDateEntry()) << "set while the wizard is open";
            drive(wizard);
            return d.result();
        });
        // True only when the wizard was finished; Cancel and reject both give false, as the cancel
        // test checks.
        const bool finished = wizard.Execute();
        EXPECT_FALSE(doc.Data().SkipDateEntry()) << "cleared however the wizard closes";
        return finished;
    }

    TScriptedDialogs dialogs;
    // Declared after dialogs, so it is built after the scripted dialogs exist and destroyed before
    // they go.
    TDialogsScope dialogsScope{dialogs};
    // Members are destroyed in reverse order, so the document closes while the scripted dialogs
    // are still installed.
    TTimelineDocument doc;
    QString backgrounds;
    QStringList errors;
};

// Each case picks a main choice and, for some, a sub-choice, loads the example on the events page
// and finishes; the unit system and the first example event are then checked against the table.
TEST_F(NewTimelineWizardTest, EachChoiceGivesItsUnitSystemAndItsExampleEvents) {
    // One row per choice; FirstEnd is nullopt where the first example event is a single point, as
    // for the Historical row starting at 1899.0002.
    const struct {
        const char* Choice;
        const char* Sub;
        TUnitSystem Units;
        const char* FirstName;
        double FirstStart;
        std::optional<double> FirstEnd;
    } cases[] = {
        {"Historical", nullptr, usYearsAndMonths, "Second Boer War", 1899.0002, std::nullopt},
        {"Ancient History", nullptr, usYearsAndMonths, "Western Roman Empire", -44.0002, 476.0002},
        {"Day / Hour / Minute", nullptr, usDaysAndHours, "Monday", 1.0002, 2.0002},
        {"Day / Hour / Minute", "Hours and Minutes", usHoursAndMinutes, "Breakfast", 7.0002, 9.0002},
        {"Step / Distance", nullptr, usSteps, "Customer consolation", 1.0002, 2.0002},
        {"Step / Distance", "Kilometres and Metres", usKilometresAndMetres, "London (UK) to Rome (Italy) ", 0.0002,
         1431.0002},
        {"Step / Distance", "Metres and Centimetres", usMetresAndCentimetres, "Height of Ben Nevis (Scotland)",
         0.0002, 1344.0002},
    };
    // A new timeline per case keeps one case's three example events from adding to the next case's
    // rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Choice) + " / " + (c.Sub ? c.Sub : "-"));
        ASSERT_TRUE(doc.NewTimeline());
        const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
            // Radio buttons are matched by their text; with a null Sub only the main choice can
            // match.
            for (QAbstractButton* b : w.findChildren<QRadioButton*>())
                if (b->text() == QLatin1String(c.Choice) || (c.Sub && b->text() == QLatin1String(c.Sub)))
                    b->click();
            w.btnNext->click();
            EXPECT_EQ(w.CurrentPage(), TPage::Events);
            // None of these choices is Calendar Dates, so the events page shows the typed start
            // boxes and hides the date pickers.
            EXPECT_TRUE(w.edtStart[0]->isVisibleTo(&w));
            EXPECT_FALSE(w.dtpStart[0]->isVisibleTo(&w));
            ClickLink(w.lnkExample);
            w.btnNext->click();
            EXPECT_EQ(w.CurrentPage(), TPage::Done);
            w.btnFinish->click();
        });
        EXPECT_TRUE(finished);
        EXPECT_EQ(doc.Timeline().Units(), c.Units);
        EXPECT_EQ(doc.Timeline().Axis().Style(), TAxisStyle::Metallic) << "leaving Calendar Dates selects the plain axis";
        const std::vector<TStored> rows = Stored();
        // Each example in the table gives exactly three events, one per row of the events page.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].Name, c.FirstName);
        ASSERT_TRUE(rows[0].Start);
        EXPECT_DOUBLE_EQ(*rows[0].Start, c.FirstStart);
        // Whether End exists is compared first and the value only when both have one, so a missing
        // End fails once instead of dereferencing an empty optional.
        EXPECT_EQ(rows[0].End.has_value(), c.FirstEnd.has_value());
        if (c.FirstEnd && rows[0].End) {
            EXPECT_DOUBLE_EQ(*rows[0].End, *c.FirstEnd);
        }
        // Every Ancient History example lies before year 0, e.g. the first starts at -44.0002;
        // value_or(0) makes a missing start fail the less-than check too.
        if (QLatin1String(c.Choice) == QLatin1String("Ancient History")) {
            for (const TStored& row : rows)
                EXPECT_LT(row.Start.value_or(0), 0) << row.Name.toStdString() << " starts BC";
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// The timeline starts with the axis orientation off and a Metallic axis, so finishing on Calendar
// Dates must switch the orientation on, put the axis on top and pick DateBands.
TEST_F(NewTimelineWizardTest, CalendarDatesTakeThePickersAndPutTheAxisOnTopWithBands) {
    doc.Timeline().SetAxisOrientation(false);
    doc.Timeline().Axis().SetStyle(TAxisStyle::Metallic);
    const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
        // Calendar Dates is the default main choice, so Next needs no radio click before it.
        EXPECT_TRUE(w.rbCentury->isChecked());
        w.btnNext->click();
        EXPECT_TRUE(w.dtpStart[0]->isVisibleTo(&w));
        EXPECT_FALSE(w.edtStart[0]->isVisibleTo(&w));
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(w.dtpStart[size_t(i)]->IsEmpty()) << "the pickers read as empty";
            EXPECT_TRUE(w.dtpEnd[size_t(i)]->IsEmpty());
            EXPECT_TRUE(w.dtpStart[size_t(i)]->Editor()->isReadOnly()) << "dates are picked, not typed";
        }
        // An end picked before the example stays: the example sets names and starts only.
        w.dtpEnd[1]->SetDate(QDate(1960, 1, 1));
        ClickLink(w.lnkExample);
        // The example sets the first picker to a date, and Finish stores that date as
        // DateToValue(14 Dec 1903), as checked below.
        EXPECT_EQ(w.dtpStart[0]->Date(), QDate(1903, 12, 14));
        w.btnNext->click();
        w.btnFinish->click();
    });
    ASSERT_TRUE(finished);
    TTimeLine& tl = doc.Timeline();
    EXPECT_EQ(tl.Units(), usCalendarDates);
    EXPECT_TRUE(tl.AxisOrientation());
    EXPECT_EQ(tl.AxisPos(), TAxisPosition::Top);
    EXPECT_EQ(tl.Axis().Style(), TAxisStyle::DateBands);
    const std::vector<TStored> rows = Stored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, "First Powered flight");
    EXPECT_EQ(rows[0].Start, DateToValue(QDate(1903, 12, 14)));
    // Rows 0 and 2 keep their empty end; row 1 keeps the 1960 end picked before the example was
    // loaded.
    EXPECT_FALSE(rows[0].End);
    EXPECT_EQ(rows[1].Start, DateToValue(QDate(1954, 5, 6)));
    EXPECT_EQ(rows[1].End, DateToValue(QDate(1960, 1, 1)));
    EXPECT_EQ(rows[2].Start, DateToValue(QDate(1989, 11, 9)));
}

// Only row 0 is filled, and rows without a name are skipped, so exactly one event is stored.
TEST_F(NewTimelineWizardTest, OnlyTheFilledRowBecomesAnEvent) {
    const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
        w.rbHistorical->click();
        w.btnNext->click();
        w.edtName[0]->setText("Trafalgar");
        w.edtStart[0]->setText("1805");
        w.btnNext->click();
        w.btnFinish->click();
    });
    ASSERT_TRUE(finished);
    const std::vector<TStored> rows = Stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "Trafalgar");
    // The typed year 1805 is stored as 1805.0002, the same form as the example starts in the first
    // test.
    EXPECT_EQ(rows[0].Start, 1805.0002);
    EXPECT_FALSE(rows[0].End);
}

// Both ways out of the Done page are tried: the Cancel button, and reject() as used when the
// window is closed.
TEST_F(NewTimelineWizardTest, CancelAfterFillingRowsLeavesTheNewTimelineAsItWas) {
    // The style is captured first, since cancelling must leave it exactly as NewTimeline made it,
    // whatever that is.
    const TAxisStyle style = doc.Timeline().Axis().Style();
    for (bool closeWindow : {false, true}) {
        const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
            w.rbStepDistance->click();
            w.rbKilometresAndMetres->click();
            w.btnNext->click();
            ClickLink(w.lnkExample);
            w.btnNext->click();
            EXPECT_EQ(w.CurrentPage(), TPage::Done);
            closeWindow ? w.reject() : w.btnCancel->click();
        });
        EXPECT_FALSE(finished);
        // Units, events, axis style and background are all unchanged: nothing gathered on the
        // pages reaches the document unless the wizard is finished.
        EXPECT_FALSE(doc.State().Modified);
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(doc.Timeline().Units(), usCalendarDates);
        EXPECT_EQ(doc.Timeline().Axis().Style(), style);
        EXPECT_TRUE(doc.Timeline().Background().isNull());
    }
}

// Next must show exactly one message, the first failing row's fault, and stay on the events page;
// e.g. 31/12/1899 is one day before the 1900 limit, and an end equal to its start fails as not
// greater.
TEST_F(NewTimelineWizardTest, NextChecksEveryRowAndStaysOnTheFirstThatFails) {
    const struct {
        bool Calendar;
        // Three rows of name, start and end texts; an empty Rows leaves every row blank, which
        // fails as a missing name.
        TNewTimelineSetup::TRows Rows;
        const char* Message;
    } cases[] = {
        {false, {}, "Please enter a name for the event."},
        {false, {{{"A", "1990", ""}, {"B", "", ""}, {}}}, "Please enter a start value."},
        {false, {{{"A", "1990", ""}, {}, {"C", "1990", "1980"}}},
         "Please make sure the end value is greater than the start. Just enter a Start value if you want a "
         "single-point event."},
        {false, {{{"A", "12-5", ""}, {}, {}}}, "Please only enter numbers."},
        {true, {{{"A", "31/12/1899", ""}, {}, {}}}, "Please make sure dates are 1900 or later."},
        {true, {{{"A", "", "01/01/1950"}, {}, {}}}, "Please enter a start value."},
        {true, {{{"A", "01/01/1950", "01/01/1950"}, {}, {}}},
         "Please make sure the end value is greater than the start. Just enter a Start value if you want a "
         "single-point event."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        // Cleared per case so ShownTexts holds only the message this case raised.
        dialogs.ClearShown();
        Run([&](TfrmNewTmlnWizV1& w) {
            // Without the Historical click the default Calendar Dates stays chosen, so the date
            // pickers are the ones read.
            if (!c.Calendar)
                w.rbHistorical->click();
            w.btnNext->click();
            for (size_t i = 0; i < 3; ++i) {
                w.edtName[i]->setText(c.Rows[i].Name);
                w.edtStart[i]->setText(c.Rows[i].Start);
                w.edtEnd[i]->setText(c.Rows[i].End);
                // Both the text boxes and the pickers get the same strings; only the set the
                // chosen unit system shows is checked, which is why "12-5" gives the numbers
                // message and "31/12/1899" the date one.
                w.dtpStart[i]->SetText(c.Rows[i].Start);
                w.dtpEnd[i]->SetText(c.Rows[i].End);
            }
            w.btnNext->click();
            EXPECT_EQ(w.CurrentPage(), TPage::Events);
            EXPECT_EQ(dialogs.ShownTexts(), QStringList{c.Message});
            // Cancel ends each case, so no row reaches the database, as the check after the loop
            // confirms.
            w.btnCancel->click();
        });
    }
    EXPECT_TRUE(Stored().empty());
}

// The display page is disabled and passed over by Next, yet its initial choices, black and the
// standard-image tab, still apply on Finish.
TEST_F(NewTimelineWizardTest, TheDisplayPageIsPassedOverAndItsFirstChoicesApply) {
    // The label colour is set to red first, so finding black afterwards proves the wizard's black
    // choice was applied.
    TFontDef label = doc.Timeline().Events().DefaultLabelFont();
    label.Color = clRed;
    doc.Timeline().Events().SetDefaultLabelFont(label);
    // The axis text starts white and ends black, the Calendar Dates case of the axis colour rule
    // tested next.
    EXPECT_EQ(doc.Timeline().Axis().Font().Color, clWhite);
    const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
        EXPECT_FALSE(w.btnBack->isEnabled());
        EXPECT_FALSE(w.btnFinish->isVisible());
        EXPECT_FALSE(w.pgcPages->widget(int(TPage::DisplayOptions))->isEnabled());
        EXPECT_TRUE(w.rbBlack->isChecked());
        EXPECT_EQ(w.pgcImage->currentIndex(), 0) << "\"Use standard image\" is the active tab";
        w.btnNext->click();
        w.edtName[0]->setText("Only");
        w.dtpStart[0]->SetDate(QDate(2000, 1, 1));
        w.btnNext->click();
        EXPECT_EQ(w.CurrentPage(), TPage::Done);
        EXPECT_TRUE(w.btnFinish->isVisibleTo(&w));
        EXPECT_FALSE(w.btnNext->isVisibleTo(&w));
        EXPECT_FALSE(w.btnHelp->isVisibleTo(&w));
        w.btnBack->click();
        EXPECT_EQ(w.CurrentPage(), TPage::Events);
        w.btnNext->click();
        w.btnFinish->click();
    });
    ASSERT_TRUE(finished);
    EXPECT_TRUE(doc.State().Modified);
    EXPECT_EQ(doc.Timeline().Axis().Font().Color, clBlack);
    EXPECT_EQ(doc.Timeline().Events().DefaultLabelFont().Color, clBlack);
}

// The colour chosen on the display page is the event labels'; the axis text always reads on
// what it is drawn on: the black axis label background of the other unit systems, the picture
// behind the date bands of Calendar Dates.
TEST_F(NewTimelineWizardTest, TheAxisTextReadsOnTheAxisAndTheChosenColourIsTheLabels) {
    using TColour = TNewTimelineSetup::TAxisColour;
    // Every unit system but Calendar Dates keeps white axis text whatever colour is chosen, e.g.
    // Steps with Black still gives clWhite; Calendar Dates follows the choice.
    const struct {
        TUnitSystem Units;
        TColour Chosen;
        TColor Axis;
    } cases[] = {
        {usYearsAndMonths, TColour::Black, clWhite}, {usSteps, TColour::Black, clWhite},
        {usKilometresAndMetres, TColour::White, clWhite}, {usHoursAndMinutes, TColour::Black, clWhite},
        {usCalendarDates, TColour::Black, clBlack}, {usCalendarDates, TColour::White, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Units));
        SCOPED_TRACE(c.Chosen == TColour::Black ? "black" : "white");
        doc.CloseTimeline();
        ASSERT_TRUE(doc.NewTimeline());
        // The setup is applied directly without the wizard, so each unit system is tried without
        // clicking through pages.
        TNewTimelineSetup setup;
        setup.Units = c.Units;
        setup.AxisColour = c.Chosen;
        // One named row is enough; its start is a date in the current short date format for
        // Calendar Dates and a plain number otherwise.
        setup.Rows[0] = {QStringLiteral("A"), c.Units == usCalendarDates ? ShortDateText(QDate(1990, 1, 1)) : "1", ""};
        setup.Apply(doc);
        const TtlAxis& axis = doc.Timeline().Axis();
        EXPECT_EQ(axis.Font().Color, c.Axis);
        // DateBands draws the text over the picture, so only the other styles have a label
        // background to compare against.
        if (axis.Style() != TAxisStyle::DateBands) {
            EXPECT_NE(axis.Font().Color, axis.Settings().LabelBackground) << "the tick labels can be read";
        }
        EXPECT_EQ(doc.Timeline().Events().DefaultLabelFont().Color, c.Chosen == TColour::Black ? clBlack : clWhite);
    }
}

// Letter case is ignored in the ordering: Autumn, dusk, Sky puts dusk.jpg second, whereas plain
// character order would put Sky second; Album.jpg is a folder and notes.txt not a JPEG, so the
// list has three.
TEST_F(NewTimelineWizardTest, TheSecondStandardPictureIsChosenShownAndBecomesTheBackground) {
    // Name order; directories and other files are not pictures of the list.
    ASSERT_TRUE(WriteJpeg(backgrounds + "Sky.jpg", Qt::blue));
    ASSERT_TRUE(WriteJpeg(backgrounds + "dusk.jpg", Qt::darkRed, {80, 50}));
    ASSERT_TRUE(WriteJpeg(backgrounds + "Autumn.jpg", Qt::yellow));
    ASSERT_TRUE(QDir().mkpath(backgrounds + "Album.jpg"));
    ASSERT_TRUE(vztest::WriteAll(backgrounds + "notes.txt", "text"));
    const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
        EXPECT_EQ(w.cmbStandardImage->count(), 3);
        EXPECT_EQ(w.cmbStandardImage->currentText(), "dusk.jpg");
        EXPECT_FALSE(w.imgPreview->pixmap().isNull());
        w.btnNext->click();
        w.btnNext->click();
        w.btnFinish->click();
    });
    ASSERT_TRUE(finished);
    // 80x50 is dusk.jpg's size, so the background is the second picture, not one of the 64x40
    // ones.
    EXPECT_EQ(doc.Timeline().Background().size(), QSize(80, 50));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// With a single picture there is no second one, so nothing is selected, no preview is loaded and
// nothing is reported.
TEST_F(NewTimelineWizardTest, PicturesThatCannotServeLeaveTheBackgroundAlone) {
    // One picture: none is chosen, which is no error.
    ASSERT_TRUE(WriteJpeg(backgrounds + "Only.jpg", Qt::blue));
    Run([&](TfrmNewTmlnWizV1& w) {
        EXPECT_EQ(w.cmbStandardImage->count(), 1);
        EXPECT_EQ(w.cmbStandardImage->currentIndex(), -1);
        EXPECT_TRUE(w.imgPreview->pixmap().isNull());
        w.btnNext->click();
        w.dtpStart[0]->SetDate(QDate(2000, 1, 1));
        w.edtName[0]->setText("One");
        w.btnNext->click();
        w.btnFinish->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(dialogs.ShownTexts().isEmpty());
    EXPECT_TRUE(doc.Timeline().Background().isNull());
    EXPECT_EQ(Stored().size(), 1u);

    // The chosen picture does not read: the preview reports it on opening, the wizard goes on,
    // and Finish reports it again and keeps the background.
    ASSERT_TRUE(vztest::WriteAll(backgrounds + "Zebra.jpg", "not a picture"));
    // Adding Zebra.jpg makes it the second name after Only.jpg, so it is the chosen picture.
    const bool finished = Run([&](TfrmNewTmlnWizV1& w) {
        EXPECT_EQ(w.cmbStandardImage->currentText(), "Zebra.jpg");
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("Zebra.jpg"));
        w.btnNext->click();
        w.edtName[0]->setText("Two");
        w.dtpStart[0]->SetDate(QDate(2001, 1, 1));
        w.btnNext->click();
        w.btnFinish->click();
    });
    EXPECT_TRUE(finished);
    // Finish's report is shown as a dialog message, while the preview's went through OnError.
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{"JPEG image is not valid"});
    EXPECT_TRUE(doc.Timeline().Background().isNull());
    EXPECT_EQ(Stored().size(), 2u) << "the events are added all the same";
}

// Turning off exclusivity lets the default choice be unchecked, leaving no main choice at all:
// Next reports the lookup error and stays put, and ChosenUnits throws.
TEST_F(NewTimelineWizardTest, WithoutAMainChoiceTheLookupFailsWithItsCode) {
    Run([&](TfrmNewTmlnWizV1& w) {
        w.grpRange->setExclusive(false);
        w.rbCentury->setChecked(false);
        w.btnNext->click();
        EXPECT_EQ(w.CurrentPage(), TPage::TimeRange);
        EXPECT_EQ(errors, QStringList{"Error g897sh45."});
        EXPECT_THROW(w.ChosenUnits(), EVzError);
        w.btnCancel->click();
    });
}

// Each help button and link raises HelpRequested with its own topic; the Done page's four
// learn-more links give numbered topics in list order, then its help link the plain one.
TEST_F(NewTimelineWizardTest, HelpLinksNameTheirTopics) {
    QStringList topics;
    Run([&](TfrmNewTmlnWizV1& w) {
        QObject::connect(&w, &TfrmNewTmlnWizV1::HelpRequested, [&](const QString& t) { topics << t; });
        w.btnHelp->click();
        w.btnNext->click();
        w.btnHelp->click();
        ClickLink(w.lnkDateTips);
        // A name and a date let Next pass validation and reach the Done page, where the learn-more
        // links are.
        w.edtName[0]->setText("A");
        w.dtpStart[0]->SetDate(QDate(2000, 1, 1));
        w.btnNext->click();
        for (QLabel* link : w.lnkLearnMore)
            ClickLink(link);
        ClickLink(w.lnkDoneHelp);
        w.btnCancel->click();
    });
    EXPECT_EQ(topics, QStringList({"Set Time Range", "Add Events", "New Vezizivu Wizard_dates", "All Done1",
                                   "All Done2", "All Done3", "All Done4", "All Done"}));
}

// A row with only an end takes it as its start, a reversed pair is swapped, and a row with no name
// is dropped even though it has a date.
TEST_F(NewTimelineWizardTest, TheSetupSwapsALoneOrReversedPairOfDates) {
    TNewTimelineSetup setup;
    setup.Rows = {{{"Lone end", "", "01/01/1950"}, {"Reversed", "01/01/1980", "01/01/1970"}, {"", "01/01/1990", ""}}};
    setup.Apply(doc);
    const std::vector<TStored> rows = Stored();
    ASSERT_EQ(rows.size(), 2u) << "a row without a name is no event";
    EXPECT_EQ(rows[0].Start, DateToValue(QDate(1950, 1, 1)));
    EXPECT_FALSE(rows[0].End);
    EXPECT_EQ(rows[1].Start, DateToValue(QDate(1970, 1, 1)));
    EXPECT_EQ(rows[1].End, DateToValue(QDate(1980, 1, 1)));
}

// AppFixture supplies the main window, its scripted dialogs and the errors list used below.
class NewTimelineWizardWindowTest : public AppFixture {};

TEST_F(NewTimelineWizardWindowTest, NewRunsTheWizardWhenTheOptionIsOnAndShowsItsEvents) {
    TfrmMain& w = Open();
    int runs = 0;
    // Every modal dialog during the test comes here; anything other than the wizard fails the
    // check and is rejected.
    TModalHookScope hook([&](QDialog& d) {
        auto* wizard = qobject_cast<TfrmNewTmlnWizV1*>(&d);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return int(QDialog::Rejected);
        ++runs;
        wizard->rbStepDistance->click();
        wizard->btnNext->click();
        ClickLink(wizard->lnkExample);
        wizard->btnNext->click();
        wizard->btnFinish->click();
        return d.result();
    });
    // With the option off, New makes the timeline without the wizard, so runs stays 0.
    w.Document().AppOptions().NewTimelineWizard = false;
    w.Actions().Trigger(actNew);
    EXPECT_EQ(runs, 0);

    // The option is read from the defaults file when a timeline is made.
    WriteWizardOption(DefaultSettingsPath(), true);
    // New now reads the option as on and runs the wizard once, which picks Step / Distance and
    // loads its three examples.
    w.Actions().Trigger(actNew);
    EXPECT_EQ(runs, 1);
    TTimelineDocument& doc = w.Document();
    EXPECT_EQ(doc.Timeline().Units(), usSteps);
    EXPECT_EQ(doc.Timeline().Events().Items().size(), 3u) << "every event is shown";
    EXPECT_FALSE(doc.Data().SkipDateEntry());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The wizard's work is one step of the new timeline's history.
    w.Actions().Trigger(actUndo);
    EXPECT_EQ(doc.Timeline().Units(), usCalendarDates);
    // One undo takes back the units and all three events together, both in the table and on
    // screen.
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 0);
    EXPECT_TRUE(doc.Timeline().Events().Items().empty());
}
