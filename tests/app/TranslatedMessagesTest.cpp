// SPDX-License-Identifier: GPL-3.0-or-later
// Messages raised below the window (editing, exchange, storage, the search's check of a view)
// reach the user in the language of the catalogue loaded, and in the English of the sources
// without one.
#include "AppFixture.h"

#include "app/AppLanguage.h"
#include "app/TSearchFlow.h"
#include "common/ui/TModalHookScope.h"
#include "editing/ui/TfrmEventShifter.h"
#include "exchange/ui/TImportDialog.h"
#include "search/TSearchRequest.h"
#include "search/TtlViews.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {
// Its destructor loads the English catalogue again, so the German one loaded by the loop does not
// outlast the test, even when a fatal assertion leaves it early.
struct TEnglishAfter {
    ~TEnglishAfter() { InstallTranslations(QStringLiteral("en")); }
};
} // namespace

class TranslatedMessagesTest : public AppFixture {
protected:
    // The text the user was shown last: the error window's, else the last message box's.
    QString LastMessage() const {
        // Errors recorded by the error window win over message boxes; an empty string comes back
        // when neither showed anything.
        if (!errors.isEmpty())
            return errors.back();
        return dialogs.Shown().empty() ? QString() : dialogs.Shown().back().Text;
    }
};

TEST_F(TranslatedMessagesTest, LogicMessagesFollowTheCatalogue) {
    const TEnglishAfter english;
    const QString junkWorkbook = folder + "junk.xlsx";
    ASSERT_TRUE(vztest::WriteAll(junkWorkbook, "not a workbook at all"));
    const QString junkTimeline = folder + "junk.tml";
    ASSERT_TRUE(vztest::WriteAll(junkTimeline, QByteArray(3000, 'r')));

    // Each case pairs one action that raises a message with the English and German texts that must
    // appear in it.
    struct TCase {
        const char* About;
        std::function<void(TfrmMain&)> Provoke;
        const char* English;
        const char* German;
    };
    const TCase cases[] = {
        {"a shift amount that is no whole number (editing, through the error window)",
         [](TfrmMain& w) {
             // The amount 2.5 is refused by the shifter, and the reject that follows closes the
             // dialog so the command returns.
             TModalHookScope hook([](QDialog& d) {
                 auto& shifter = dynamic_cast<TfrmEventShifter&>(d);
                 shifter.edtAmount->setText("2.5");
                 shifter.btnOK->click();
                 shifter.reject();
                 return shifter.result();
             });
             w.Actions().Trigger(TCommandId::actShiftEvents);
         },
         "['2.5' is not a valid integer value]", "[„2.5“ ist keine gültige ganze Zahl]"},
        {"a workbook the import refuses (exchange)",
         [&junkWorkbook](TfrmMain& w) {
             TModalHookScope hook([&junkWorkbook](QDialog& d) {
                 auto& wizard = dynamic_cast<TImportDialog&>(d);
                 // The wizard is shown, given the file that is no workbook and moved on with Next,
                 // which makes the import read that file.
                 wizard.show();
                 wizard.edtFileName->setText(junkWorkbook);
                 wizard.btnNext->click();
                 wizard.reject();
                 return wizard.result();
             });
             w.Actions().Trigger(TCommandId::actImportFromExcel);
         },
         "The file is not an .xlsx workbook (not a readable ZIP archive:",
         "Die Datei ist keine .xlsx-Arbeitsmappe (kein lesbares ZIP-Archiv:"},
        {"a view whose SQL text the database refuses (storage, through the search)",
         [](TfrmMain& w) {
             TSearchRequest r;
             r.Clear();
             r.Keywords = "event";
             // The view's SQL holds a second statement after the select, which the storage layer
             // refuses when the view is shown.
             r.SetSql("select * from Event A; DELETE FROM Event");
             TSearchFlow& flow = w.Document().SearchFlow();
             // The view is written straight into the timeline's views file, so ShowView can find
             // it by the name Crafted.
             TtlViews(flow.ViewsPath()).SaveView("Crafted", false, r, {});
             flow.ShowView("Crafted");
         },
         "it holds more than one statement", "sie enthält mehr als eine Anweisung"},
        {"a file that is no timeline (storage)",
         [this, &junkTimeline](TfrmMain& w) {
             dialogs.QueueFileName(junkTimeline);
             w.Actions().Trigger(TCommandId::actOpen);
         },
         "There was a problem opening the file, it is not a valid Vezizivu \r\nfile.",
         "Beim Öffnen der Datei ist ein Problem aufgetreten, sie ist keine gültige "
         "Vezizivu-Datei."},
    };
    // Every case runs first under English and then under German, each time on a newly opened
    // window.
    for (const char* language : {"en", "de"}) {
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(language))) << language;
        // In German the English text must also be absent, which shows the message was not left
        // untranslated.
        const bool german = QLatin1String(language) == QLatin1String("de");
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.About);
            TfrmMain& w = OpenWindowOn("History.tml", 3);
            // Earlier errors and message boxes are cleared, so LastMessage reports only what this
            // case raised.
            errors.clear();
            dialogs.ClearShown();
            c.Provoke(w);
            const QString shown = LastMessage();
            const QString expected = QString::fromUtf8(german ? c.German : c.English);
            EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
            if (german) {
                EXPECT_FALSE(shown.contains(QString::fromUtf8(c.English))) << shown.toStdString();
            }
            // The window is released before the next case opens a new one on History.tml.
            window.reset();
        }
    }
}
