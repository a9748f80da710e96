// SPDX-License-Identifier: GPL-3.0-or-later
// The import wizard, driven as a user drives it: pages, buttons, messages and the data grid.
#include "ImportFixture.h"

#include "exchange/ui/TImportDialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

using TPage = TImportDialog::TPage;

class ImportDialogTest : public ImportFixture {
protected:
    // Each call writes into a new temporary folder.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = vztest::NewTempFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(vztest::WriteAll(path, bytes));
        return path;
    }
    // Returns the box's item texts in order, including the empty first entry.
    QStringList Entries(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
    // findText gives -1 for a missing text, which clears the box, and the ASSERT then fails.
    void Pick(TImportDialog& w, TImportTarget target, const QString& text) {
        QComboBox* box = w.cboTargets[size_t(target)];
        box->setCurrentIndex(box->findText(text));
        ASSERT_EQ(box->currentText(), text);
    }
    // Each test starts as a user who never imported.
    static bool ForgetLastImport() {
        QSettings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu")).remove(TImportDialog::ChoicesKey());
        return true;
    }
    // Declared before wizard, so the saved choices are removed before the wizard is constructed
    // and reads them.
    bool forgotten = ForgetLastImport();
    TImportDialog wizard{dm, usCalendarDates};
};

TEST_F(ImportDialogTest, FilePageNeedsANameAndAMissingFileAsksOkOrCancel) {
    EXPECT_EQ(wizard.windowTitle(), "Import from Excel");
    EXPECT_EQ(wizard.Page(), TPage::SelectFile);
    // Next stays off until a file name is entered, and Back is off on the first page.
    EXPECT_FALSE(wizard.btnNext->isEnabled());
    EXPECT_FALSE(wizard.btnBack->isEnabled());
    wizard.edtFileName->setText(vztest::NewTempFolder() + "/missing.csv");
    ASSERT_TRUE(wizard.btnNext->isEnabled());
    // The answer is queued before the click so the "file not found" question can take it.
    dialogs.QueueAnswer(TMsgButton::Ok);
    wizard.btnNext->click();
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions()[0].Text, "File not found\r\nClick OK to choose another file,\r\nclick Cancel to exit");
    EXPECT_EQ(wizard.Page(), TPage::SelectFile);
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    // Made visible so the test can see Cancel close it.
    wizard.setVisible(true);
    dialogs.QueueAnswer(TMsgButton::Cancel);
    wizard.btnNext->click();
    EXPECT_FALSE(wizard.isVisible()) << "Cancel closes the wizard";

    // Browse takes the queued name as it is; the file doesn't have to exist.
    dialogs.QueueFileName("/some/where/events.xlsx");
    wizard.btnBrowse->click();
    EXPECT_EQ(wizard.edtFileName->text(), "/some/where/events.xlsx");
}

TEST_F(ImportDialogTest, TextFileGoesThroughSettingsToTheMatchAndImports) {
    // The '|' separator needs the custom terminator. There are two "Name" columns, and "a" differs
    // only in case from "A".
    wizard.edtFileName->setText(Write("e.txt", "Name|When|Kind|Name\nfirst|1975|A|last wins\nsecond|1975.5|a|x\n"));
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Settings);
    EXPECT_FALSE(wizard.edtTerminator->isVisibleTo(&wizard));
    wizard.cboTerminator->setCurrentText("Custom...");
    EXPECT_TRUE(wizard.edtTerminator->isVisibleTo(&wizard)) << "the custom box shows with Custom...";
    wizard.edtTerminator->setText("|");
    wizard.cboLineEnd->setCurrentText("LF");
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Match);
    // The header texts are listed after an empty entry in sorted order, duplicates kept: the file
    // order Name, When, Kind, Name becomes Kind, Name, Name, When.
    EXPECT_EQ(Entries(wizard.cboTargets[0]), (QStringList{"", "Kind", "Name", "Name", "When"}));
    EXPECT_EQ(wizard.cboTargets[0]->currentText(), "Name") << "a header named like a target feeds it";
    // No header is named Start, so nothing is selected.
    EXPECT_EQ(wizard.cboTargets[size_t(TImportTarget::Start)]->currentIndex(), -1);
    Pick(wizard, TImportTarget::Name, "Name");
    Pick(wizard, TImportTarget::Start, "When");
    Pick(wizard, TImportTarget::Group, "Kind");

    QDialog* grid = wizard.ViewData();
    EXPECT_TRUE(grid->windowFlags() & Qt::WindowStaysOnTopHint);
    QAbstractItemModel* model = grid->findChild<QTableView*>("grdData")->model();
    // Three rows: the header row plus two data rows. Cell (1, 3) is the first data row's second
    // "Name" column.
    EXPECT_EQ(model->rowCount(), 3) << "the header row is in the grid";
    EXPECT_EQ(model->index(1, 3).data().toString(), "last wins");
    grid->close();

    wizard.btnBack->click();
    EXPECT_EQ(wizard.Page(), TPage::Settings);
    wizard.btnNext->click();
    // The matches are picked again after coming back to the Match page.
    Pick(wizard, TImportTarget::Name, "Name");
    Pick(wizard, TImportTarget::Start, "When");
    Pick(wizard, TImportTarget::Group, "Kind");
    wizard.btnFinish->click();
    EXPECT_TRUE(wizard.Imported());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.Report().Added, 2);
    EXPECT_EQ(wizard.lblProgress->text(), "2 of 2 rows");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "last wins") << "the last of equal headers counts";
    // The whole number 1975 is stored nudged to 1975.0002.
    EXPECT_NEAR(events[0].Start.toDouble(), 1975.0002, 1e-9);
    // The second row's "a" lands in the group "A" that the first row created.
    EXPECT_EQ(events[1].Group, "A");
}

TEST_F(ImportDialogTest, WorkbooksGoStraightToTheMatchAndTooBigNumbersSayOops) {
    // A workbook in name only: reading it fails with the wizard's error text, and the page stays.
    wizard.edtFileName->setText(Write("broken.XLSX", "not a zip"));
    wizard.btnNext->click();
    EXPECT_EQ(wizard.Page(), TPage::SelectFile);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_TRUE(dialogs.Shown().back().Text.startsWith(
        "Error encountered during import, please cancel and try again. The exact error was: The file is not an .xlsx"));

    // A .timeline file skips the Settings page.
    wizard.edtFileName->setText(vztest::TestDataFolder() + "/exchange/events_100.timeline");
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Match) << "no settings page";
    EXPECT_EQ(wizard.cboTargets[size_t(TImportTarget::Start)]->currentText(), "Start") << "named columns are matched";
    wizard.btnBack->click();
    EXPECT_EQ(wizard.Page(), TPage::SelectFile);

    wizard.edtFileName->setText(Write("n.csv", "Name,Start\r\na,1\r\nb,99999999999\r\n"));
    wizard.btnNext->click();
    // Two clicks are needed to pass the Settings page and reach Match.
    wizard.btnNext->click();
    Pick(wizard, TImportTarget::Name, "Name");
    Pick(wizard, TImportTarget::Start, "Start");
    // Cleared so that only the messages from Finish are counted.
    dialogs.ClearShown();
    wizard.btnFinish->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Caption, "Oops!");
    EXPECT_EQ(dialogs.Shown()[0].Kind, TMsgKind::Warning);
    // The 11-digit number in the second row stops the import and the first row is kept.
    EXPECT_TRUE(dialogs.Shown()[0].Text.startsWith("Number too big (99999999999)."));
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(ImportDialogTest, WhatWasLeftOutIsShownAndTheFilesLineEndIsUsedUnlessOneIsPicked) {
    // An LF file with the line end left at its default: the file's own is used.
    const QString csv = Write("lf.csv", "Name,Description\nlong," + QByteArray(4100, 'd') + "\nshort,x\n");
    wizard.edtFileName->setText(csv);
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Settings);
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Match);
    EXPECT_EQ(Entries(wizard.cboTargets[size_t(TImportTarget::Name)]), (QStringList{"", "Description", "Name"}));
    Pick(wizard, TImportTarget::Name, "Name");
    Pick(wizard, TImportTarget::Description, "Description");
    dialogs.ClearShown();
    wizard.btnFinish->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, TMsgKind::Information);
    // The Information message joins the counts and the shortening note with a blank line.
    EXPECT_EQ(dialogs.Shown()[0].Text, "2 events added, 0 updated, 0 groups created.\n\n1 texts were shortened to fit their fields.");
    EXPECT_EQ(Events().size(), 2u);

    // A line end the user picks is used as picked, even the default one.
    TImportDialog again(dm, usCalendarDates);
    again.edtFileName->setText(csv);
    again.btnNext->click();
    // Emitting activated(0) counts as a user's choice even though the index does not change, so
    // LineEndChosen is set.
    again.cboLineEnd->activated(0);
    EXPECT_TRUE(again.Choices().LineEndChosen);
    again.btnNext->click();
    ASSERT_EQ(again.Page(), TPage::Match);
    // The LF file read with CR LF line ends has no line breaks, so it comes in as one row.
    EXPECT_EQ(again.Source().Table.Rows.size(), 1) << "CR LF picked: the LF file is one line";
}

TEST_F(ImportDialogTest, HeadersNamedLikeTargetsAreMatchedAndTheNextImportOffersTheLastChoices) {
    wizard.edtFileName->setText(Write("first.txt", "Title|When|Group\nfirst|1975|A\n"));
    wizard.btnNext->click();
    wizard.cboTerminator->setCurrentText("Custom...");
    wizard.edtTerminator->setText("|");
    wizard.cboLineEnd->setCurrentText("LF");
    wizard.btnNext->click();
    ASSERT_EQ(wizard.Page(), TPage::Match);
    // Group is matched because a header is named Group.
    EXPECT_EQ(wizard.cboTargets[size_t(TImportTarget::Group)]->currentText(), "Group");
    Pick(wizard, TImportTarget::Name, "Title");
    Pick(wizard, TImportTarget::Start, "When");
    wizard.btnFinish->click();
    ASSERT_TRUE(wizard.Imported());

    // The next import of the same kind of file: the settings and the matches come back; a
    // column the new file lacks is left unmatched, and its named headers still feed targets.
    TImportDialog again(dm, usCalendarDates);
    again.edtFileName->setText(Write("second.txt", "Title|Finish|When\nsecond|1990|1980\n"));
    again.btnNext->click();
    ASSERT_EQ(again.Page(), TPage::Settings);
    EXPECT_EQ(again.cboTerminator->currentText(), "Custom...");
    EXPECT_EQ(again.edtTerminator->text(), "|");
    EXPECT_EQ(again.cboLineEnd->currentText(), "LF");
    EXPECT_TRUE(again.Choices().LineEndChosen);
    again.btnNext->click();
    ASSERT_EQ(again.Page(), TPage::Match);
    const struct {
        TImportTarget Target;
        const char* Column;
    } expected[] = {{TImportTarget::Name, "Title"}, {TImportTarget::Start, "When"},
                    {TImportTarget::End, "Finish"}, {TImportTarget::Group, ""}};
    for (const auto& e : expected)
        EXPECT_EQ(again.cboTargets[size_t(e.Target)]->currentText(), e.Column) << ImportTargetName(e.Target).toStdString();
    again.btnFinish->click();
    ASSERT_EQ(Events().size(), 2u);
    // "second" starts in 1980, after "first" in 1975, so it is the second event.
    EXPECT_EQ(Events()[1].Name, "second");
}
