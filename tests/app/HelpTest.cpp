// SPDX-License-Identifier: GPL-3.0-or-later
// The help: every topic the program asks for has a page, the pages hang together, and the help
// window's Back, Forward, Index and search; the About box; the ribbon's pictures.
#include "AppFixture.h"

#include "app/AppInfo.h"
#include "app/AppLanguage.h"
#include "app/HelpTopics.h"
#include "app/TActionRegistry.h"
#include "app/ui/THelpBrowser.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TRibbonIcons.h"
#include "app/ui/TSvgIconEngine.h"
#include "app/ui/TfrmAbout.h"
#include "app/ui/TfrmHelp.h"
#include "common/ui/TModalHookScope.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

using enum TCommandId;

namespace {
// The topic names the sources ask the help for: names handed to OpenHelpTopic or HelpRequested,
// and the captions of windows, whose Help links ask for their caption (a text to translate).
QStringList TopicsInSources() {
    // Captures X in OpenHelpTopic(QStringLiteral("X")) or HelpRequested(QStringLiteral("X")). Only
    // literal names are matched.
    static const QRegularExpression asked(
        QStringLiteral(R"re((?:OpenHelpTopic|HelpRequested)\(QStringLiteral\("([^"]+)"\)\))re"));
    // Captures a window caption given as a literal, a tr() or a translate("Ctx", ...) call, either
    // passed to setWindowTitle or returned by Caption(). For example, setWindowTitle(tr("Groups"))
    // gives "Groups".
    static const QRegularExpression caption(
        QStringLiteral(R"re((?:setWindowTitle\(|QString Caption\(\) \{ return )(?:QStringLiteral\(|tr\(|QCoreApplication::translate\("\w+", )"([^"]+)"\))re"));
    QStringList topics;
    // Every .cpp and .h file under src is scanned, in every subfolder. Files that cannot be opened
    // are skipped.
    QDirIterator it(QStringLiteral(VZ_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* re : {&asked, &caption}) {
            auto m = re->globalMatch(text);
            while (m.hasNext())
                topics << m.next().captured(1);
        }
    }
    // Many windows can ask for the same topic, so each name is checked once.
    topics.removeDuplicates();
    return topics;
}

// The last part of the page URL: for example, a URL ending in /groups.html gives "groups.html".
QString PageFile(const QUrl& page) {
    return page.fileName();
}
} // namespace

TEST(HelpTopicsTest, EveryTopicOfTheProgramHasAPageOfItsOwn) {
    // Windows that are not dialogs a user asks help about: the help window itself, the About box
    // and the progress window.
    const QSet<QString> noHelp = {"Vezizivu Help", "About Vezizivu", "Progress"};
    QStringList topics = TopicsInSources();
    // This guards against a wrong source folder, which would give an empty list and let the test
    // pass without checking anything.
    ASSERT_TRUE(topics.contains("Help and Tutorials")) << "the source scan found nothing";
    // Topics of the wizard's pages and of dialogs that open the help by caption.
    topics << "Help" << "Set Time Range" << "Add Events" << "All Done" << "All Done1" << "All Done2" << "All Done3"
           << "All Done4" << "New Vezizivu Wizard" << "Edit Event" << "Groups" << "Shift Events" << "Restore Events"
           << "Netshelf" << "Axis" << "Axis Style" << "Label Style" << "Bar Width" << "Bays" << "Min. Bar Height"
           << "Maximum Events to Display" << "Miscellaneous Bar Settings" << "Display Properties"
           << "Import from Excel" << "Data Import" << "Search" << "Advanced Search" << "Edit / Inspect View"
           << "Views" << "Options" << "Oops!" << "Edit Link" << "Whoa, big image!" << "Copy to Clipboard"
           << "Scale Your Timeline" << "Feedback" << "Properties" << "Password Protection";
    // Topics listed in noHelp are skipped. Each of the others needs a page of its own, with a
    // title and more than 300 characters of text.
    for (const QString& topic : topics) {
        if (noHelp.contains(topic))
            continue;
        SCOPED_TRACE(topic.toStdString());
        EXPECT_TRUE(THelpTopics::HasPage(topic));
        const QUrl page = THelpTopics::PageFor(topic);
        // PageFor falls back to the index for names it does not know, as the next test shows. A
        // page other than the index therefore proves the topic is really matched.
        EXPECT_NE(page, THelpTopics::IndexPage());
        EXPECT_FALSE(THelpTopics::Title(page).isEmpty());
        EXPECT_GT(THelpTopics::PlainText(page).size(), 300) << "a page of a few words helps nobody";
    }
}

// Lookup ignores letter case and surrounding blanks. A "_dates" suffix is handled only after a
// known name. Anything unmatched, including "", gives the index.
TEST(HelpTopicsTest, TopicNamesAreFoundAsDialogsAskForThem) {
    struct TCase {
        const char* Topic;
        const char* Page;
    };
    const TCase cases[] = {
        {"Edit Event_dates", "entering-dates.html"},       // the date tips of the event editor
        {"New Vezizivu Wizard_dates", "entering-dates.html"}, // and of the wizard
        {"edit event", "editing-events.html"},            // letter case ignored
        {"  Groups ", "groups.html"},                     // blanks around ignored
        {"All Done3", "layout.html"},
        {"_dates", "index.html"},                         // a suffix alone names nothing
        {"No Such Dialog", "index.html"},
        {"", "index.html"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Topic);
        EXPECT_EQ(PageFile(THelpTopics::PageFor(QString::fromUtf8(c.Topic))), QString::fromUtf8(c.Page));
    }
}

TEST(HelpTopicsTest, EveryPageIsInTheIndexAndEveryLinkLeadsToAPage) {
    // Each href is resolved against its own page. A relative "bays.html" in groups.html, for
    // example, names the page beside it.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    const QList<QUrl> pages = THelpTopics::Pages();
    const QString index = THelpTopics::Html(THelpTopics::IndexPage());
    ASSERT_GT(pages.size(), 1);
    for (const QUrl& page : pages) {
        SCOPED_TRACE(page.toString().toStdString());
        const QString html = THelpTopics::Html(page);
        ASSERT_FALSE(html.isEmpty());
        // Every page except the index must be linked from the index by its bare file name.
        if (page != THelpTopics::IndexPage()) {
            EXPECT_TRUE(index.contains("href=\"" + page.fileName() + "\"")) << "not reachable from the index";
        }
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            const QUrl target = page.resolved(QUrl(it.next().captured(1)));
            EXPECT_FALSE(THelpTopics::Html(target).isEmpty()) << "broken link " << target.toString().toStdString();
        }
    }
}

// A page is a hit only if it holds every word typed, ignoring letter case. The index does not
// count as a hit, and blanks alone find nothing.
TEST(HelpTopicsTest, SearchFindsPagesWithEveryWord) {
    auto files = [](const QString& words) {
        QStringList names;
        for (const THelpTopics::THit& hit : THelpTopics::Search(words))
            names << hit.Page.fileName();
        return names;
    };
    EXPECT_TRUE(files("blowaway").contains("restore-events.html"));
    EXPECT_TRUE(files("BLOWAWAY restore").contains("restore-events.html")); // case ignored
    EXPECT_FALSE(files("blowaway").contains("index.html"));                 // the index lists, it does not explain
    EXPECT_TRUE(files("blowaway netshelf").isEmpty());                       // every word, not any
    EXPECT_TRUE(files("   ").isEmpty());
    // With no hits the page repeats the typed words. They must come out escaped, so "<b>" is shown
    // and not applied.
    const QString none = THelpTopics::SearchResultsHtml("<b>x</b>", {});
    EXPECT_TRUE(none.contains("&lt;b&gt;x&lt;/b&gt;")) << "typed words are shown as text, not markup";
}

class HelpWindowTest : public AppFixture {};

TEST_F(HelpWindowTest, UnknownTopicOpensTheIndex) {
    TfrmHelp help;
    // A topic no page matches opens the index, and a known one opens its page.
    help.ShowTopic("Something Nobody Wrote");
    EXPECT_EQ(help.CurrentPage(), THelpTopics::IndexPage());
    EXPECT_TRUE(help.CurrentText().contains("Index"));
    help.ShowTopic("Groups");
    EXPECT_TRUE(help.CurrentText().contains("Bar Colour..."));
}

TEST_F(HelpWindowTest, BackForwardIndexAndSearchMoveThroughThePages) {
    TfrmHelp help;
    help.ShowTopic("Groups");
    // With only one page seen, Back must be off. After a second page, Back is on and Forward off
    // until Back is used.
    EXPECT_FALSE(help.btnBack->isEnabled());
    help.ShowTopic("Bays");
    ASSERT_TRUE(help.btnBack->isEnabled());
    EXPECT_FALSE(help.btnForward->isEnabled());

    QTest::mouseClick(help.btnBack, Qt::LeftButton);
    EXPECT_EQ(PageFile(help.CurrentPage()), "groups.html");
    ASSERT_TRUE(help.btnForward->isEnabled());
    QTest::mouseClick(help.btnForward, Qt::LeftButton);
    EXPECT_EQ(PageFile(help.CurrentPage()), "bays.html");

    QTest::mouseClick(help.btnIndex, Qt::LeftButton);
    EXPECT_EQ(help.CurrentPage(), THelpTopics::IndexPage());
    EXPECT_EQ(help.btnBack->shortcut(), QKeySequence(QKeySequence::Back)); // Alt+Left, as in a web browser
    EXPECT_EQ(help.btnForward->shortcut(), QKeySequence(QKeySequence::Forward));

    // A search typed into the box is a page of its own: its links lead on and Back returns to it.
    help.edtSearch->setFocus();
    // The search results become a page with the "search" scheme, and they go into the Back history
    // like any other page.
    QTest::keyClicks(help.edtSearch, "kiosk code");
    QTest::keyClick(help.edtSearch, Qt::Key_Return);
    EXPECT_EQ(help.CurrentPage().scheme(), "search");
    EXPECT_TRUE(help.CurrentText().contains("Kiosk mode and slide show"));
    // Setting the source stands in for following a link on the results page.
    help.txtPage->setSource(THelpTopics::PageFor("Kiosk Mode"));
    EXPECT_EQ(PageFile(help.CurrentPage()), "kiosk.html");
    QTest::mouseClick(help.btnBack, Qt::LeftButton);
    EXPECT_TRUE(help.CurrentText().contains("Kiosk mode and slide show"));
    QTest::mouseClick(help.btnBack, Qt::LeftButton);
    EXPECT_EQ(help.CurrentPage(), THelpTopics::IndexPage());

    help.Search("zzqqxx");
    EXPECT_TRUE(help.CurrentText().contains("No page contains"));

    // The window's title names the help once, then the page.
    const struct {
        const char* Topic;
        const char* Title;
    } titles[] = {{"Help", "Vezizivu Help"}, {"Kiosk Mode", "Vezizivu Help - Kiosk mode and slide show"}};
    // The title is "Vezizivu Help" alone for the help's own page and adds " - " and the page title
    // for the others.
    for (const auto& t : titles) {
        help.ShowTopic(t.Topic);
        EXPECT_EQ(help.windowTitle(), t.Title);
    }
}

// The help window is application modal while a modal dialog is active, and non-modal otherwise.
TEST_F(HelpWindowTest, HelpAskedForFromAModalDialogCanBeUsed) {
    TfrmHelp help;
    QDialog dialog;
    dialog.open(); // modal, as a dialog with a Help link runs
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    help.ShowTopic("Edit Event");
    // The help window takes the modality of the place it was asked from: the dialog opened above
    // is modal.
    EXPECT_EQ(help.windowModality(), Qt::ApplicationModal) << "a modal dialog would hold the help window";
    help.close();
    dialog.close();
    help.ShowTopic("Help");
    EXPECT_EQ(help.windowModality(), Qt::NonModal) << "from the main window it stays beside it";
    EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpWindowTest, AboutBoxTellsVersionLicenceAndQtAndLeadsToTheHelp) {
    TfrmMain& w = Open();
    bool shown = false;
    // Emitting linkActivated stands in for clicking the Help link. The hook then returns the
    // dialog's result, and the help window must be open as a child of the main window.
    TModalHookScope hook([&shown](QDialog& dialog) {
        auto* about = qobject_cast<TfrmAbout*>(&dialog);
        if (about == nullptr)
            return int(QDialog::Rejected);
        shown = true;
        EXPECT_TRUE(about->lblName->text().contains("Vezizivu"));
        EXPECT_TRUE(about->lblVersion->text().contains(AppInfo::Version()));
        EXPECT_TRUE(about->lblLicence->text().contains(AppInfo::Licence()));
        EXPECT_TRUE(about->lblLicence->text().contains("GPL-3.0-or-later"));
        EXPECT_TRUE(about->lblQt->text().contains(QString::fromLatin1(qVersion())));
        Q_EMIT about->lnkHelp->linkActivated("#");
        return dialog.result();
    });
    w.Actions().Trigger(actAbout);
    ASSERT_TRUE(shown);
    auto* help = w.findChild<TfrmHelp*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(PageFile(help->CurrentPage()), "help.html");
}

TEST(RibbonPicturesTest, EveryPictureIsADrawingInItsTabsColourAndStaysSharp) {
    int pictures = 0;
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        const QString path = TRibbonIcons::PicturePath(def.Id);
        // Commands without a picture path are skipped. `pictures` makes sure at least one is
        // checked.
        if (path.isEmpty())
            continue;
        ++pictures;
        SCOPED_TRACE(path.toStdString());
        const QByteArray svg = TRibbonIcons::PictureSvg(def.Id);
        ASSERT_TRUE(QSvgRenderer(svg).isValid());
        // The colour string "#2b579a" is allowed only in pictures of the File tab.
        EXPECT_FALSE(svg.contains("#2b579a") && def.Tab != TRibbonTab::File) << "not drawn in its tab's colour";

        const QIcon icon = TRibbonIcons::Icon(def.Id);
        // Asked for 32x32 at ratio 2, the icon must give 64x64 device pixels with ratio 2, so it
        // is drawn at that size.
        const QPixmap twice = icon.pixmap(QSize(32, 32), 2.0);
        EXPECT_EQ(twice.size(), QSize(64, 64)) << "drawn for the screen's pixels, not blown up";
        EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    }
    EXPECT_GT(pictures, 0);
}

TEST(RibbonPicturesTest, DisabledPictureIsGrey) {
    TSvgIconEngine engine(TRibbonIcons::PictureSvg(actOpen)); // blue, as the File tab
    // The enabled picture is converted to ARGB32 so that pixel() gives its alpha for the opacity
    // check.
    const QImage normal = engine.Render(QSize(32, 32), QIcon::Normal).convertToFormat(QImage::Format_ARGB32);
    const QImage grey = engine.Render(QSize(32, 32), QIcon::Disabled);
    bool colour = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb n = normal.pixel(x, y);
            // The enabled picture must have at least one opaque pixel whose blue exceeds its red
            // by more than 40.
            colour |= qAlpha(n) == 255 && qBlue(n) - qRed(n) > 40;
            const QRgb g = grey.pixel(x, y);
            if (qAlpha(g) > 0) {
                // Every visible disabled pixel must have red and green within 1 of each other.
                // Blue is not checked.
                EXPECT_LE(std::abs(qRed(g) - qGreen(g)), 1);
            }
        }
    EXPECT_TRUE(colour) << "the enabled picture is in colour";
}

// The built program is run with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed. --version
// and --help must still print their text, exit with 0 and write nothing to standard error.
TEST(ProgramInfoTest, VersionAndHelpAnswerWithoutADisplay) {
    struct TCase {
        const char* Argument;
        const char* Expected;
        const char* Contains;
    };
    const TCase cases[] = {{"--version", "Vezizivu " VZ_VERSION "\n", "GNU GPL version 3 or later"},
                           {"--help", "Usage: vezizivu [FILE.tml]", "--version"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Argument);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess program;
        program.setProcessEnvironment(env);
        // The program gets 30 seconds to finish before the ASSERT fails.
        program.start(VZ_APP_PATH, {QString::fromLatin1(c.Argument)});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(QString::fromLatin1(c.Expected))) << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromLatin1(c.Contains))) << out.toStdString();
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
    }
    // "--" ends the options: what follows is a file name.
    const char* args[] = {"vezizivu", "--", "--help"};
    // The "--help" after "--" is a file name, so no early request is made.
    EXPECT_EQ(AppInfo::EarlyRequest(3, args), AppInfo::TEarlyRequest::None);
}

// The pages of the most used topics exist in German and French; every other page, and every page
// in English, is the English one. A caption in the language shown finds its page too.
TEST(HelpTopicsTest, TranslatedPagesAndTheEnglishOnesBehindThem) {
    // The destructor puts English back even if an ASSERT leaves the test early, so later tests see
    // English pages.
    struct TEnglishAfter {
        ~TEnglishAfter() { InstallTranslations(QStringLiteral("en")); }
    } english;
    const QUrl options = THelpTopics::PageFor(QStringLiteral("Options"));
    const QUrl eras = THelpTopics::PageFor(QStringLiteral("Eras"));
    ASSERT_EQ(PageFile(options), "options.html");
    // The English title and the Eras HTML are kept to compare against after each language is
    // installed.
    const QString englishOptions = THelpTopics::Title(options);
    const QString englishEras = THelpTopics::Html(eras);
    EXPECT_EQ(englishOptions, "Options");

    const struct {
        const char* Language;
        const char* OptionsTitle;
        const char* SearchTitle;
        const char* CaptionOfGroups;
    } cases[] = {
        {"de", "Optionen", "Suche", "Gruppen"},
        {"fr", "Options", "Recherche", "Groupes"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.Language))) << c.Language;
        EXPECT_EQ(THelpTopics::Title(options), QString::fromUtf8(c.OptionsTitle)) << c.Language;
        EXPECT_TRUE(THelpTopics::Html(options).contains(QStringLiteral("Deutsch"))) << c.Language;
        EXPECT_EQ(THelpTopics::Title(THelpTopics::PageFor(QStringLiteral("Search"))), QString::fromUtf8(c.SearchTitle))
            << c.Language;
        // The Eras page is not translated, so its HTML must be exactly the English one.
        EXPECT_EQ(THelpTopics::Html(eras), englishEras) << c.Language << ": a page not translated falls back to English";
        EXPECT_EQ(PageFile(THelpTopics::PageFor(QString::fromUtf8(c.CaptionOfGroups))), "groups.html")
            << c.Language << ": the Groups window asks for help by its translated caption";
        // Every page must still have HTML in each language, either translated or the English
        // fallback.
        for (const QUrl& page : THelpTopics::Pages())
            EXPECT_FALSE(THelpTopics::Html(page).isEmpty()) << c.Language << " " << PageFile(page).toStdString();
    }
    // English is reinstalled here as well so that the last check can see it. The guard above only
    // covers an early exit.
    InstallTranslations(QStringLiteral("en"));
    EXPECT_EQ(THelpTopics::Title(options), englishOptions) << "English shows the English pages again";
}
