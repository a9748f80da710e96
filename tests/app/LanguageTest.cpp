// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/AppLanguage.h"
#include "app/ui/TfrmOptions.h"
#include "storage/IniFile.h"
#include "storage/TimelineSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QCoreApplication>
#include <QMap>

namespace {
// One environment to try. About names the case in failure messages, Env holds only the variables
// the case sets, and Expected is the catalogue language the system choice should yield.
struct TEnvCase {
    const char* About;
    QMap<QString, QString> Env;
    const char* Expected;
};

// Puts the English texts back whatever a test installed.
struct TEnglishAfter {
    // Runs when the guard leaves scope, so English is installed again even when a failed ASSERT
    // ends the test early.
    ~TEnglishAfter() { InstallTranslations(QStringLiteral("en")); }
};
} // namespace

TEST(LanguageTest, SystemChoiceFollowsTheEnvironment) {
    // The table shows the order of precedence. LC_ALL comes before LANG, and so does LC_MESSAGES;
    // LANGUAGE comes before the locale. In a colon list the first offered entry wins, so
    // "es:it:de_CH:fr" gives "de". Region, encoding and modifier are ignored, case does not
    // matter, and the C locale or a language not offered gives English.
    const TEnvCase cases[] = {
        {"nothing set", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LANG with a modifier", {{"LANG", "fr_FR@euro"}}, "fr"},
        {"the C locale", {{"LANG", "C.UTF-8"}}, "en"},
        {"a language not offered", {{"LANG", "es_ES.UTF-8"}}, "en"},
        {"LC_ALL before LANG", {{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_AT"}, {"LANG", "en_GB.UTF-8"}}, "de"},
        {"LANGUAGE before the locale", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"the first offered of LANGUAGE", {{"LANGUAGE", "es:it:de_CH:fr"}, {"LANG", "en_US.UTF-8"}}, "de"},
        {"LANGUAGE with none offered", {{"LANGUAGE", "es:it"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"upper case", {{"LANG", "DE_de"}}, "de"},
    };
    for (const TEnvCase& c : cases) {
        // QMap::value returns an empty QString for a name the case did not set, and that empty
        // string stands for an unset variable.
        const auto env = [&c](const char* name) { return c.Env.value(QString::fromLatin1(name)); };
        EXPECT_EQ(CatalogueLanguage(TLanguage::System, env), QString::fromLatin1(c.Expected)) << c.About;
    }
    // Every variable reads as German here, so the two checks show that an explicit choice ignores
    // the environment.
    const auto german = [](const char*) { return QStringLiteral("de_DE.UTF-8"); };
    EXPECT_EQ(CatalogueLanguage(TLanguage::French, german), "fr") << "a choice in Options wins over the system";
    EXPECT_EQ(CatalogueLanguage(TLanguage::English, german), "en");
}

TEST(LanguageTest, OptionValuesNameTheChoices) {
    // An empty value names the system choice, and matching is case-insensitive, as "FR" shows.
    EXPECT_EQ(LanguageOfOption(""), TLanguage::System);
    EXPECT_EQ(LanguageOfOption("de"), TLanguage::German);
    EXPECT_EQ(LanguageOfOption("FR"), TLanguage::French);
    EXPECT_EQ(LanguageOfOption("en"), TLanguage::English);
    EXPECT_EQ(LanguageOfOption("klingon"), TLanguage::System) << "an unknown value in the file follows the system";
    // Round trip: the option string of each offered choice must read back as the same choice, so
    // the values written and those read stay in step.
    for (const TLanguageChoice& choice : LanguageChoices())
        EXPECT_EQ(LanguageOfOption(LanguageOption(choice.Language)), choice.Language) << choice.Name;
}

TEST(LanguageTest, CataloguesAreBuiltIntoTheProgram) {
    const TEnglishAfter english;
    for (const char* language : {"de", "fr"}) {
        // Both catalogues must install with no file placed beside the test, so they come from
        // inside the program.
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(language))) << language;
        EXPECT_EQ(CurrentLanguage(), QString::fromLatin1(language));
        EXPECT_NE(QCoreApplication::translate("TfrmOptions", "Show Welcome screen"), "Show Welcome screen")
            << language << ": the catalogue translates";
    }
    // A code with no catalogue returns false. The checks after it show that English is in force
    // and the French installed last is gone.
    EXPECT_FALSE(InstallTranslations(QStringLiteral("xx")));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(QCoreApplication::translate("TfrmOptions", "Show Welcome screen"), "Show Welcome screen")
        << "an unknown language leaves nothing of the one before";
}

class LanguageOptionTest : public AppFixture {};

TEST_F(LanguageOptionTest, OptionsWriteTheLanguageAtOnce) {
    TfrmMain& w = Open();
    TfrmOptions dialog(w.Document().AppOptions(), *w.Document().SettingsParts().Events);
    // Four entries, with the system choice first holding the empty data value; German and French
    // sit at indexes 2 and 3.
    ASSERT_EQ(dialog.cboLanguage->count(), 4);
    EXPECT_EQ(dialog.cboLanguage->currentData().toString(), "") << "the system's language at first";
    EXPECT_EQ(dialog.cboLanguage->itemText(2), "Deutsch");
    EXPECT_EQ(dialog.cboLanguage->itemText(3), QString::fromUtf8("Fran\xc3\xa7" "ais"));
    dialog.cboLanguage->setCurrentIndex(dialog.cboLanguage->findData("fr"));
    // Apply writes the language to the default settings file at once, and also into the document's
    // AppOptions.
    dialog.Apply();
    EXPECT_EQ(ReadLanguageOption(DefaultSettingsPath()), "fr");
    EXPECT_EQ(w.Document().AppOptions().Language, "fr");

    // A second dialog built from the same AppOptions shows that Apply updated the options held in
    // memory, not only the file.
    TfrmOptions again(w.Document().AppOptions(), *w.Document().SettingsParts().Events);
    EXPECT_EQ(again.cboLanguage->currentData().toString(), "fr") << "the dialog shows the choice made";
}

TEST_F(LanguageOptionTest, TheChoiceOutlivesTheDefaultsWrittenAtTheEnd) {
    // Written before the window opens, so the document finds "de" when it reads its options.
    WriteLanguageOption(DefaultSettingsPath(), QStringLiteral("de"));
    {
        TfrmMain& w = Open();
        EXPECT_EQ(w.Document().AppOptions().Language, "de");
        // FormDestroy writes the defaults at the end. The checks after the window is gone show
        // that this write keeps the language and still writes other keys such as
        // NewTimelineWizard.
        w.FormDestroy();
    }
    window.reset();
    EXPECT_EQ(ReadLanguageOption(DefaultSettingsPath()), "de");
    EXPECT_EQ(TIniFile(DefaultSettingsPath()).ReadString("General", "NewTimelineWizard", {}).isEmpty(), false);
}

// The line naming the open timeline reads its unit system as a sentence of the language does, and
// keeps a file name holding "%2" as it is.
TEST_F(LanguageOptionTest, TheOpenTimelinesLineSpeaksTheLanguage) {
    const TEnglishAfter english;
    // Every file opened in this test has three events, which matches the "3 ..." of each expected
    // line.
    TfrmMain& w = OpenWindowOn(QStringLiteral("First.tml"), 3);
    const struct {
        const char* Language;
        const char* Line;
    } cases[] = {{"en", "3 events, calendar dates"},
                 {"de", "3 Ereignisse, Kalenderdaten"},
                 {"fr", "3 \xc3\xa9v\xc3\xa9nements, dates du calendrier"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.Language)));
        // arg fills only %1, giving for example "50%2 off de.tml". The file name itself carries a
        // "%2" that the label must show unchanged.
        const QString name = QStringLiteral("50%2 off %1.tml").arg(QString::fromLatin1(c.Language));
        MakeTimelineFile(folder + name, 3);
        dialogs.QueueFileName(folder + name);
        ASSERT_TRUE(w.Actions().Trigger(TCommandId::actOpen));
        Settle();
        // The label holds HTML; turning it into plain text lets the checks match the name and the
        // line without markup or entities.
        const QString text = QTextDocumentFragment::fromHtml(Part<QLabel>(w, "lblTimelinePlaceholder")->text())
                                 .toPlainText();
        EXPECT_TRUE(text.contains(name)) << c.Language << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Line))) << c.Language << ": " << text.toStdString();
    }
}
