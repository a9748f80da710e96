// SPDX-License-Identifier: GPL-3.0-or-later
// "Import from Excel or CSV..." from the ribbon: the wizard runs through the modal runner's hook,
// then the window shows every event.
#include "AppFixture.h"

#include "display/TtlEventList.h"
#include "exchange/ui/TImportDialog.h"
#include "common/ui/TModalHookScope.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using enum TCommandId;

// The timeline comes in through the Open command with a queued file name, so the import command is
// checked on a document opened as a user opens one, not from the command line.
TEST_F(AppFixture, ImportFromExcelRunsTheWizardAndShowsAllEvents) {
    const QString path = folder + "History.tml";
    MakeTimelineFile(path, 3);
    TfrmMain& w = Open();
    dialogs.QueueFileName(path);
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    EXPECT_TRUE(w.Actions().Action(actImportFromExcel)->isEnabled());
    const QString csv = folder + "more.csv";
    // A header row and two data rows split by semicolons; with the three events MakeTimelineFile
    // wrote, the count expected after the import is 3 + 2 = 5.
    ASSERT_TRUE(vztest::WriteAll(csv, "Event;Year;Kind\r\nFounding;1901;Civic\r\nFlood;1927;Weather\r\n"));
    {
        // While this scope lives, the hook takes the place of the wizard's modal run. It clicks
        // through the pages and returns the dialog's result as the modal call would.
        TModalHookScope hook([&](QDialog& d) {
            auto& wizard = dynamic_cast<TImportDialog&>(d);
            wizard.show();
            wizard.edtFileName->setText(csv);
            wizard.btnNext->click();
            wizard.cboTerminator->setCurrentText("Semicolons");
            wizard.btnNext->click();
            // Each import target is given the CSV header column that feeds it; the Kind column
            // becomes the event's group.
            for (auto [target, text] : {std::pair{TImportTarget::Name, "Event"}, {TImportTarget::Start, "Year"},
                                        {TImportTarget::Group, "Kind"}})
                wizard.cboTargets[size_t(target)]->setCurrentText(QString::fromLatin1(text));
            wizard.btnFinish->click();
            return wizard.result();
        });
        ASSERT_TRUE(w.Actions().Trigger(actImportFromExcel));
    }
    EXPECT_EQ(w.Document().Timeline().Events().Count(), 5);
    EXPECT_TRUE(w.Document().State().Modified);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
