// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/DocumentView.h"
#include "app/ErrorReport.h"
#include "app/TNewTimelineSetup.h"
#include "app/TimelineDocument.h"
#include "common/Errors.h"
#include "display/TtlAxis.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "storage/IniFile.h"

#include <QRegularExpression>

#include <map>

using vztest::ReadAll;
using vztest::WriteAll;

// Tests the timeline document without a window: password protection, the Properties command, the
// timeline's ID, defaults read and written, error report texts, a full save and reopen, positions
// placed on open, and the layout of a new timeline's decorations. The fixture gives each test a
// fresh folder and scripted dialogs that answer No by default, and teardown closes the timeline.
// Ini reads a General key from the settings file in the working folder and returns <missing> when
// the key is absent, so a test can see what a save wrote without unpacking the file.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        folder = vztest::NewTempFolder("doc") + "/";
        dialogs.SetDefaultAnswer(TMsgButton::No);
    }
    void TearDown() override { doc.CloseTimeline(); }
    QString Ini(const QString& key) {
        return TIniFile(doc.File().WorkingFolder() + "Vezizivu.ini").ReadString("General", key, "<missing>");
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    TTimelineDocument doc;
    QString folder;
};

TEST_F(DocumentTest, PasswordSetSavedReopenedRefusedAndRemoved) {
    const QString path = folder + "Locked.tml";
    MakeTimelineFile(path, 2);
    ASSERT_TRUE(doc.OpenTimeline(path));

    // The queued input answers the password prompt; true asks to set a password.
    dialogs.QueueInput("Secret");
    EXPECT_TRUE(doc.PasswordProtectionClicked(true));
    EXPECT_EQ(dialogs.Questions().back().Text, "Please enter a password:");
    EXPECT_EQ(dialogs.Questions().back().Caption, "Password Protection");
    EXPECT_TRUE(doc.State().Modified) << "a new password is a change to save";
    ASSERT_TRUE(doc.SaveTimeline(false));
    // Read from the working folder's settings file after the save.
    EXPECT_EQ(Ini("Checksum"), "Secret") << "kept as typed";
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_FALSE(doc.HasPassword()) << "closing forgets the password";

    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_TRUE(doc.HasPassword());
    EXPECT_TRUE(doc.Data().tblEvent.ReadOnly());
    // Both Insert and Edit refuse with EReadOnlyError, and the report text for that error is the
    // password message.
    EXPECT_THROW(doc.Data().tblEvent.Insert(), EReadOnlyError);
    try {
        doc.Data().tblEvent.Edit();
        ADD_FAILURE() << "a locked table took an edit";
    } catch (const EReadOnlyError& e) {
        EXPECT_EQ(ErrorReportText(e), PasswordProtectedText());
    }

    // In these tests the return value follows whether protection remains: true after a refusal or
    // a cancel, false once the password is removed. Wrong case and an empty entry are all refused.
    for (const char* wrong : {"secret", "SECRET", ""}) {
        dialogs.QueueInput(wrong);
        EXPECT_TRUE(doc.PasswordProtectionClicked(false)) << "refused: " << wrong;
        EXPECT_EQ(dialogs.Shown().back().Text, "Incorrect.");
    }
    dialogs.QueueInputCancel();
    EXPECT_TRUE(doc.PasswordProtectionClicked(false));
    EXPECT_TRUE(doc.Data().tblEvent.ReadOnly());

    dialogs.QueueInput("Secret");
    EXPECT_FALSE(doc.PasswordProtectionClicked(false));
    EXPECT_EQ(dialogs.Questions().back().Text, "Please enter the password:");
    EXPECT_EQ(dialogs.Shown().back().Text, "Correct. Password protection removed.");
    EXPECT_FALSE(doc.Data().tblEvent.ReadOnly());
    // The edit now goes through and is cancelled, so the table is left unchanged.
    EXPECT_NO_THROW(doc.Data().tblEvent.Edit());
    doc.Data().tblEvent.Cancel();
}

TEST_F(DocumentTest, AnEmptyOrCancelledPasswordLeavesTheTimelineOpen) {
    ASSERT_TRUE(doc.NewTimeline());
    dialogs.QueueInput("");
    // Setting an empty password or cancelling the prompt both return false and leave the table
    // writable.
    EXPECT_FALSE(doc.PasswordProtectionClicked(true));
    dialogs.QueueInputCancel();
    EXPECT_FALSE(doc.PasswordProtectionClicked(true));
    EXPECT_FALSE(doc.Data().tblEvent.ReadOnly());
}

TEST_F(DocumentTest, PropertiesProtectAndChangeUnits) {
    ASSERT_TRUE(doc.NewTimeline());
    dialogs.QueueInput("pw");
    // Protects with "pw" and switches to steps, which also changes the axis style and caption.
    doc.ApplyProperties(true, usSteps);
    EXPECT_TRUE(doc.HasPassword());
    EXPECT_EQ(doc.Timeline().Units(), usSteps);
    EXPECT_EQ(doc.SettingsParts().Axis->Style, TAxisStyle::Metallic) << "leaving calendar dates sets axis style 1";
    EXPECT_EQ(doc.SettingsParts().Axis->Caption, "Steps") << "the caption follows the units";
    // "PW" differs from "pw" in case, so the unlock is refused and the password stays.
    dialogs.QueueInput("PW");
    doc.ApplyProperties(false, usSteps);
    EXPECT_TRUE(doc.HasPassword());
    EXPECT_EQ(dialogs.Shown().back().Text, "Incorrect.");
    doc.ApplyProperties(true, usCalendarDates);
    EXPECT_EQ(doc.SettingsParts().Axis->Style, TAxisStyle::DateBands) << "back to calendar dates sets axis style 3";
}

TEST_F(DocumentTest, IdIsCreatedOnTheFirstSaveAndKept) {
    ASSERT_TRUE(doc.NewTimeline());
    EXPECT_EQ(doc.SettingsParts().State->TimelineID, "");
    dialogs.QueueFileName(folder + "New.tml");
    ASSERT_TRUE(doc.SaveTimeline(false));
    const QString id = Ini("ID");
    // The ID must be digit groups of 4, 2 and 2, then an underscore and 2-2, an underscore and
    // 2-3.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d_\\d\\d-\\d{3}$").match(id).hasMatch()) << id.toStdString();
    // Marked by hand so the second save runs and can be shown to keep the ID.
    doc.SetModified(true);
    ASSERT_TRUE(doc.SaveTimeline(false));
    EXPECT_EQ(Ini("ID"), id);
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_EQ(doc.SettingsParts().State->TimelineID, "") << "the next timeline starts without an identity";
    ASSERT_TRUE(doc.OpenTimeline(folder + "New.tml"));
    EXPECT_EQ(doc.SettingsParts().State->TimelineID, id);
    dialogs.QueueFileName(folder + "Copy.tml");
    ASSERT_TRUE(doc.SaveTimeline(true));
    EXPECT_EQ(Ini("ID"), id) << "Save As keeps the identity";
}

TEST_F(DocumentTest, OnlyUnitsInTheFileKeepsTheDefaultsOfTheLastClose) {
    // A defaults file with five General keys, while the timeline file below keeps only Units=3.
    WriteAll(DefaultSettingsPath(),
             "[General]\r\nMinBarHeight=31\r\nBarColor=clRed\r\nLayout=1\r\nBarOutlineColor=clRed\r\nAxisStyle=2\r\n");
    const QString path = folder + "Hours.tml";
    MakeTimelineFile(path, 1);
    // The file keeps only Units=3.
    {
        // A second document opens the file, replaces its working settings with only Units=3,
        // closes the database and packs the folder back into the file.
        TTimelineDocument other;
        ASSERT_TRUE(other.OpenTimeline(path));
        WriteAll(other.File().WorkingFolder() + "Vezizivu.ini", "[General]\r\nUnits=3\r\n");
        other.Data().CloseDatabase();
        ASSERT_EQ(other.File().PackTimelineFolder(other.File().WorkingFolder(), path), TTimelineFile::TWriteResult::Written);
        other.CloseTimeline();
    }
    ASSERT_TRUE(doc.OpenTimeline(path));
    ASSERT_TRUE(doc.CloseTimeline()); // the close reads the defaults in timeline mode
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(doc.Timeline().Units(), usHoursAndMinutes);
    // In force: what the defaults file set at the close.
    EXPECT_EQ(doc.SettingsParts().Events->MinBarHeight, 31);
    EXPECT_EQ(doc.SettingsParts().Events->BarColor, clRed);
    EXPECT_EQ(doc.SettingsParts().Bays->Layout, 1);
    // Fixed defaults.
    EXPECT_EQ(doc.SettingsParts().Events->BarOutlineColor, clBlack);
    // The defaults file also set a red outline and AxisStyle=2, yet black and Metallic are
    // expected, so these keys do not follow the defaults.
    EXPECT_EQ(doc.SettingsParts().Axis->Style, TAxisStyle::Metallic);
}

TEST_F(DocumentTest, UnitChangeIsAChangeToSave) {
    ASSERT_TRUE(doc.NewTimeline());
    // Switching to the system already in use leaves the document unmodified.
    doc.ChangeUnitSystem(usCalendarDates);
    EXPECT_FALSE(doc.State().Modified) << "the same system changes nothing";
    doc.ChangeUnitSystem(usKilometresAndMetres);
    EXPECT_TRUE(doc.State().Modified);
    EXPECT_EQ(doc.SettingsParts().State->Units, usKilometresAndMetres);
}

TEST_F(DocumentTest, CurrentSettingsBecomeTheDefaults) {
    ASSERT_TRUE(doc.NewTimeline());
    doc.SettingsParts().Events->BarColor = clRed;
    doc.AppOptions().HintsOn = true;
    // Writes the current settings parts and app options to the defaults file, without the ID and
    // Checksum keys.
    doc.SetCurrentSettingsAsDefault();
    const TIniFile ini(DefaultSettingsPath());
    EXPECT_EQ(ini.ReadString("General", "BarColor", {}), "clRed");
    EXPECT_EQ(ini.ReadString("General", "HintsOn", {}), "1");
    EXPECT_FALSE(ini.ValueExists("General", "ID")) << "the defaults carry no identity";
    EXPECT_FALSE(ini.ValueExists("General", "Checksum"));
}

TEST(ErrorReport, Texts) {
    // A general error gets the problem text, with the message in brackets.
    const QString problem = ErrorReportText(EVzError("Disk on fire"));
    EXPECT_TRUE(problem.startsWith("There has been a problem.\r\n\r\nThe exact error was : [Disk on fire]\r\n\r\n"
                                   "Please take a screen shot by pressing the Print Screen button on your keyboard"));
    EXPECT_TRUE(problem.contains("support@corvane.example together with the task you were attempting"));
    EXPECT_TRUE(problem.endsWith("We will look into it immediately and respond within 24hrs."));
    EXPECT_EQ(ErrorReportText(EReadOnlyError("Table is read-only")),
              " This timeline cannot be edited as it is password protected.\r\n\r\n"
              "Go to File | Properties to unlock if you have the password.");
    EXPECT_TRUE(ErrorReportText(EDatabaseError("no such table")).contains("[no such table]"))
        << "other database errors get the general text";
    EXPECT_TRUE(ErrorReportText(std::runtime_error("plain")).contains("[plain]"));
    // A message holding a percent sign and a digit comes out unchanged inside the brackets.
    EXPECT_TRUE(ErrorReportText(std::runtime_error("50%2 done")).contains("[50%2 done]"))
        << "a message is not a pattern for the address";
}

TEST_F(DocumentTest, SaveCloseOpenReturnsEverythingTheTimelineHolds) {
    const QString path = folder + "Full.tml";
    ASSERT_TRUE(doc.NewTimeline());
    TdtmMain& dm = doc.Data();
    {
        TSkipDateEntryScope skip(dm);
        dm.tblCategory.Insert();
        dm.tblCategory.SetValue("ID", 1);
        dm.tblCategory.SetValue("Name", "Wars");
        dm.tblCategory.SetValue("Colour", "clRed");
        dm.tblCategory.SetValue("Icon", QByteArray("\x89PNG icon bytes", 15));
        dm.tblCategory.SetValue("Format", "Font=\"Arial\",9pt,clBlack\r\nBarWidth=2\r\n");
        dm.tblCategory.Post();
        dm.tblEvent.Insert();
        // Every text field gets its own name plus non-ASCII characters, so any loss of encoding
        // shows up after the reload.
        const QStringList texts{"Name", "Description", "Notes", "Formatting", "GlobalID", "Links",
                                "str1", "str2", "str3", "str4", "mem1", "mem2"};
        for (const QString& field : texts)
            dm.tblEvent.SetValue(field, QString(field + QString::fromUtf8(" \u00e9\u4e2d")));
        dm.tblEvent.SetValue("Start", 20000.25);
        dm.tblEvent.SetValue("End", 20010.5);
        dm.tblEvent.SetValue("CategoryID", 1);
        dm.tblEvent.SetValue("ParentID", 7);
        dm.tblEvent.SetValue("X", 245);
        dm.tblEvent.SetValue("TextStyle", true);
        for (const char* f : {"Map", "Backdrop", "MiniMap"})
            dm.tblEvent.SetValue(f, QByteArray(5000, f[0]));
        int n = 0;
        // n is raised before the test: 1.5, 3, 4.5 and 6 are not above 6 and go in as doubles to
        // dbl1 to dbl4; for n of 5 and 6 the product is 7.5 and 9, so int1 and int2 get the
        // integers 5 and 6.
        for (const char* f : {"dbl1", "dbl2", "dbl3", "dbl4", "int1", "int2"})
            dm.tblEvent.SetValue(f, ++n * 1.5 > 6 ? QVariant(n) : QVariant(n * 1.5));
        // boo2 gets false and the other three get true.
        for (const char* f : {"boo1", "boo2", "boo3", "boo4"})
            dm.tblEvent.SetValue(f, f[3] != '2');
        dm.tblEvent.Post();
    }
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    doc.SetBackground(picture);
    doc.Timeline().SetLabelFmt("%1:s\r\n%0:s");
    const QByteArray views("[Home]\r\nKeywords=peace\r\n[___ordering]\r\nHome=\r\n");
    WriteAll(doc.File().WorkingFolder() + "Views.ini", views);
    dialogs.QueueFileName(path);
    ASSERT_TRUE(doc.SaveTimeline(false));

    // Each value is rendered with its type id, so a reload that changes a type, a double read back
    // as a string for example, also fails.
    auto everyField = [&](TTable& table) {
        QStringList rows;
        for (table.First(); !table.Eof(); table.Next()) {
            QStringList values;
            for (int i = 0; i < int(table.Fields().size()); ++i)
                values << table.Value(i).toString() + "/" + QString::number(table.Value(i).typeId());
            rows << values.join("|");
        }
        return rows;
    };
    const QStringList events = everyField(dm.tblEvent), groups = everyField(dm.tblCategory);
    // The background member's bytes and the ID, taken before the close for comparison after
    // reopening.
    const QByteArray background = ReadAll(doc.File().WorkingFolder() + "Backdrop.bmp");
    const QString id = doc.EnsureTimelineID();
    ASSERT_TRUE(doc.CloseTimeline());

    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(everyField(dm.tblEvent), events);
    EXPECT_EQ(everyField(dm.tblCategory), groups);
    EXPECT_EQ(ReadAll(doc.File().WorkingFolder() + "Views.ini"), views);
    EXPECT_EQ(doc.Timeline().Background().pixel(3, 3), qRgb(1, 2, 3));
    EXPECT_EQ(doc.Timeline().LabelFmt(), "%1:s\r\n%0:s");
    EXPECT_EQ(doc.EnsureTimelineID(), id);
    // Saving again without changes writes the same members.
    ASSERT_TRUE(doc.SaveTimeline(false));
    // The background member is written again with the same bytes.
    EXPECT_EQ(ReadAll(doc.File().WorkingFolder() + "Backdrop.bmp"), background);
    EXPECT_EQ(ReadAll(doc.File().WorkingFolder() + "Views.ini"), views);
}

// The positions the display places on open are not a change of the user's: nothing is written
// while opening, the next save stores them (never over a position the user stored), and the
// timeline opens again with the same bays. A read-only use writes none.
TEST_F(DocumentTest, PositionsPlacedOnOpenGoWithTheNextSaveWithoutMarkingIt) {
    const QString path = folder + "Placed.tml";
    MakeTimelineFile(path, 4);
    const QByteArray before = vztest::ReadAll(path);
    using TPositions = std::map<int, QVariant>;
    // stored reads X from the database; shown reads the positions the display placed.
    auto stored = [this] {
        TPositions x;
        TSqlStatement st = doc.Data().ffDB.Prepare("SELECT ID, X FROM Event WHERE X IS NOT NULL");
        while (st.Step())
            x[int(st.ColumnInt64(0))] = st.ColumnInt64(1);
        return x;
    };
    auto shown = [this] {
        TPositions x;
        for (const auto& event : doc.Timeline().Events().Items())
            x[event->ID()] = qint64(event->X());
        return x;
    };
    ASSERT_TRUE(doc.OpenTimeline(path));
    const TPositions placed = shown();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(stored(), TPositions()) << "nothing written while opening";
    EXPECT_FALSE(doc.State().Modified);
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_TRUE(dialogs.Questions().empty()) << "closing untouched asks nothing";
    EXPECT_EQ(vztest::ReadAll(path), before);

    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(shown(), placed);
    doc.Data().ffDB.Execute("UPDATE Event SET Name = 'Changed' WHERE ID = 1");
    // A position set directly for event 2; the save must keep 321 rather than the placed one.
    doc.Data().ffDB.Execute("UPDATE Event SET X = 321 WHERE ID = 2");
    doc.SetModified(true);
    ASSERT_TRUE(doc.SaveTimeline(false));
    EXPECT_FALSE(doc.State().Modified);
    TPositions expected = placed;
    expected[2] = qint64(321);
    EXPECT_EQ(stored(), expected) << "the save stored the kept positions and kept the user's";
    ASSERT_TRUE(doc.CloseTimeline());
    // Opened without display, so stored() sees the file's values and not freshly placed ones.
    doc.SetDisplayOnOpen(false);
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(stored(), expected) << "saved with the user's change";
    ASSERT_TRUE(doc.CloseTimeline());
    doc.SetDisplayOnOpen(true);
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(shown(), expected) << "the same bays again";
    ASSERT_TRUE(doc.CloseTimeline());

    const QString fresh = folder + "ReadOnly.tml";
    MakeTimelineFile(fresh, 3);
    // In read-only use, neither a reload nor an explicit StoreKeptPositions stores anything.
    doc.SetReadOnlyUse(true);
    ASSERT_TRUE(doc.OpenTimeline(fresh));
    EXPECT_EQ(shown().size(), 3u);
    doc.ReloadCurrentView();
    EXPECT_EQ(doc.Timeline().StoreKeptPositions(), 0);
    EXPECT_EQ(stored(), TPositions()) << "a read-only use writes no position";
    ASSERT_TRUE(doc.CloseTimeline());
    doc.SetReadOnlyUse(false);
}

// A new timeline's Home view keeps the title, the introduction box and the legend apart and off
// the axis, for the calendar axis at the top and for another unit system the wizard chose; they
// come back so.
TEST_F(DocumentTest, ANewTimelineStartsWithTitleBoxAndLegendApart) {
    // A view whose wizard applies a prepared setup to the document and reports success, so
    // NewTimeline builds the timeline without a dialog.
    class TWizard : public TDocumentView {
    public:
        TTimelineDocument* Document = nullptr;
        TNewTimelineSetup Setup;
        bool RunNewTimelineWizard() override {
            Setup.Apply(*Document);
            return true;
        }
    };
    for (const TUnitSystem units : {usCalendarDates, usKilometresAndMetres}) {
        SCOPED_TRACE(int(units));
        TWizard wizard;
        wizard.Document = &doc;
        wizard.Setup.Units = units;
        // One row named A, starting at a calendar date for the calendar case and at 5 for
        // kilometres.
        wizard.Setup.Rows[0] = {QStringLiteral("A"), units == usCalendarDates ? QStringLiteral("01/01/1990") : "5", ""};
        doc.SetView(&wizard);
        // A fixed client size, so the layout of title, box and legend is the same on every run.
        doc.Timeline().SetClientSize(QSize(900, 560));
        ASSERT_TRUE(doc.NewTimeline());
        // Detached before the local wizard goes out of scope at the end of this pass.
        doc.SetView(nullptr);
        TtlDecorations& d = doc.Timeline().Decorations();
        auto expectApart = [&] {
            // Checks the three parts against the axis band and each pair against each other: title
            // and box, title and legend, box and legend.
            const QRect parts[] = {d.Title().Rect(), d.IntroBox().Rect(), d.LegendRect()};
            const QRect axis = doc.Timeline().Axis().Band();
            for (int i = 0; i < 3; ++i) {
                EXPECT_FALSE(parts[i].intersects(axis)) << i;
                for (int j = i + 1; j < 3; ++j)
                    EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " and " << j;
            }
        };
        expectApart();
        const QPoint title = d.Title().Pos();
        const QRect box = d.IntroBox().Rect();
        const QString path = folder + QStringLiteral("New%1.tml").arg(int(units));
        // Written, closed and reopened, so the title position and box rectangle must come back
        // unchanged.
        ASSERT_TRUE(doc.WriteTimelineFile(path));
        doc.CloseTimeline();
        ASSERT_TRUE(doc.OpenTimeline(path));
        EXPECT_EQ(d.Title().Pos(), title);
        EXPECT_EQ(d.IntroBox().Rect(), box);
        expectApart();
        doc.CloseTimeline();
    }
}
