// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads goes through the catalogues: with a pseudo-catalogue that marks each
// text of the German catalogue as "⟦text⟧", the main window and every dialog its commands open
// show no text without a mark, except data.
#include "AppFixture.h"

#include "app/TActionRegistry.h"
#include "app/ui/TfrmErrorDialog.h"
#include "app/ui/TfrmHelp.h"
#include "common/Errors.h"
#include "editing/ui/TEventDetailPage.h"
#include "common/ui/TModalHookScope.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/ui/TfrmLegend2.h"
#include "display/ui/TfrmTitle.h"
#include "display/ui/TtlGraphWidget.h"
#include "storage/TimelineSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <stdexcept>

using enum TCommandId;

namespace {
// Marks the texts the catalogue holds, in the context it holds them in; any other text (one
// lupdate cannot see, or one looked up in another context) stays as it is and so shows unmarked.
class TPseudoTranslator : public QTranslator {
public:
    explicit TPseudoTranslator(const QString& tsPath) {
        QFile file(tsPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m_known.insert(context + QChar(4) + SourceText(xml));
        }
    }
    // The text of a <source>, whose control characters lupdate writes as <byte value="xd"/>.
    static QString SourceText(QXmlStreamReader& xml) {
        QString text;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("source"))
                break;
        }
        return text;
    }
    bool isEmpty() const override { return m_known.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        // Qt's own texts (the standard buttons, the colour and font dialogs) come from Qt's
        // catalogues, loaded beside the program's.
        static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
        const QString inContext = QString::fromUtf8(context);
        if (!m_known.contains(inContext + QChar(4) + text) && !qtContext.match(inContext).hasMatch())
            return {};
        return QStringLiteral("\u27e6") + text + QStringLiteral("\u27e7");
    }

private:
    QSet<QString> m_known;
};

// Data, not the program's words: the names of the made timeline's events and groups and of its
// file ("Walk.tml"), the program's own names, the line ends of text files and the names of the
// languages (each written in itself).
const QStringList kData = {"Event", "Group", "Walk", "tml", "Vezizivu", "Zazurovo", "Corvane", "Netshelf", "English",
                           "Deutsch", "Fran\u00e7ais", "CRLF", "LF", "CR", "Qt", "GNU", "GPL", "ID"};

// The words of `text` outside every mark, with markup and accelerators taken out.
QStringList UnmarkedWords(QString text) {
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.replace(marked, QStringLiteral(" "));
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z\u00c0-\u00ff]{2,}"));
    QStringList words;
    for (auto it = word.globalMatch(text.remove(QLatin1Char('&'))); it.hasNext();) {
        const QString w = it.next().captured();
        if (!kData.contains(w))
            words << w;
    }
    return words;
}

bool InsideDrawing(const QWidget* w) {
    // The timeline's own surface shows the events, their labels and the title: data.
    for (; w; w = w->parentWidget())
        if (w->inherits("TtlGraphWidget"))
            return true;
    return false;
}

// Lists whose entries are data (window/list): fonts, the saved views ("Home" is a view's name
// in the files too) and the pictures that come with the program, by file name.
// frmEventShifter/cmbUnit shows the names ShiftUnitNames (editing) makes of the unit system's.
bool HoldsData(const QWidget* list) {
    static const QSet<QString> data = {"frmMain/cmbViews", "frmMain/cmbKioskViews", "frmViews/lstViews",
                                       "frmNewTmlnWizV1/cmbStandardImage", "frmEventShifter/cmbUnit"};
    return list->inherits("QFontComboBox") || data.contains(list->window()->objectName() + QLatin1Char('/') + list->objectName());
}

class TTextWalk {
public:
    void Check(const QString& where, const QString& text) {
        const QStringList words = UnmarkedWords(text);
        if (!words.isEmpty())
            Faults.insert(QStringLiteral("%1: \"%2\"").arg(where, text.left(80)));
    }
    void Actions(const QString& where, const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            Check(where + QStringLiteral(" action"), a->text());
            if (a->toolTip() != a->text() && !a->toolTip().isEmpty())
                Check(where + QStringLiteral(" action tip"), a->toolTip());
            if (a->menu())
                Actions(where + QStringLiteral(" > ") + a->text(), a->menu()->actions());
        }
    }
    void ComboBox(const QString& name, const QComboBox& box) {
        Check(name + QStringLiteral(" placeholder"), box.placeholderText());
        if (!HoldsData(&box))
            for (int i = 0; i < box.count(); ++i)
                Check(name + QStringLiteral(" item"), box.itemText(i));
    }
    // The entries of a menu shown on its own (not a child of a walked window).
    void Menu(const QString& where, const QMenu& menu) {
        Walked.insert(where);
        Actions(where, menu.actions());
    }
    void Walk(QWidget* top) {
        Walked.insert(top->objectName());
        const QString where = top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                           : top->objectName();
        // The help window's title ends in the title of the page shown, which is the English page
        // where no translated one exists.
        const QString title = top->windowTitle();
        Check(where + QStringLiteral(" title"),
              top->inherits("TfrmHelp") ? title.section(QStringLiteral(" - "), 0, 0) : title);
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            if (InsideDrawing(w))
                continue;
            const QString name = where + QStringLiteral("/") +
                                 (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                            : w->objectName());
            if (!w->toolTip().isEmpty())
                Check(name + QStringLiteral(" tip"), w->toolTip());
            if (auto* l = qobject_cast<QLabel*>(w))
                Check(name, l->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                Check(name, b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                Check(name, g->title());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                Check(name + QStringLiteral(" placeholder"), e->placeholderText());
            else if (auto* t = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < t->count(); ++i)
                    Check(name + QStringLiteral(" tab"), t->tabText(i));
            else if (auto* tree = qobject_cast<QTreeWidget*>(w))
                for (int i = 0; i < tree->headerItem()->columnCount(); ++i)
                    Check(name + QStringLiteral(" column"), tree->headerItem()->text(i));
            else if (auto* box = qobject_cast<QComboBox*>(w))
                ComboBox(name, *box);
            else if (auto* list = qobject_cast<QListWidget*>(w); list && !HoldsData(list))
                for (int i = 0; i < list->count(); ++i)
                    Check(name + QStringLiteral(" item"), list->item(i)->text());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                Check(name + QStringLiteral(" placeholder"), plain->placeholderText());
            else if (auto* rich = qobject_cast<QTextEdit*>(w))
                Check(name + QStringLiteral(" placeholder"), rich->placeholderText());
            Actions(name, w->actions());
        }
    }
    QSet<QString> Faults;
    QSet<QString> Walked;
};

class PseudoCatalogueTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_FALSE(pseudo.isEmpty()) << "the German catalogue cannot be read";
        QCoreApplication::installTranslator(&pseudo);
    }
    void TearDown() override {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&pseudo);
    }
    // Every dialog run through the modal hook is walked and cancelled.
    TModalRunner::THook WalkAndCancel() {
        return [this](QDialog& dialog) {
            walk.Walk(&dialog);
            return int(QDialog::Rejected);
        };
    }
    // The welcome page, then the window on a made timeline of three events, both walked.
    TfrmMain& OpenWalkTimeline() {
        TfrmMain& w = Open();
        w.resize(1180, 720);
        w.show();
        Settle();
        walk.Walk(&w);
        MakeTimelineFile(folder + "Walk.tml", 3);
        dialogs.QueueFileName(folder + "Walk.tml");
        EXPECT_TRUE(w.Actions().Trigger(actOpen));
        Settle();
        walk.Walk(&w);
        return w;
    }
    void WalkOtherWindows(const TfrmMain& w) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && !qobject_cast<QMenu*>(top))
                walk.Walk(top);
    }
    // The menus of an event, of the title and of the legend on the surface, and the one of the
    // tools above it.
    void WalkContextMenus(TfrmMain& w) {
        auto* surface = w.findChild<TtlGraphWidget*>();
        ASSERT_NE(surface, nullptr);
        ASSERT_FALSE(surface->EventsInTimeOrder().empty());
        surface->ExecMenu = [this](QMenu& menu, QPoint) -> QAction* {
            walk.Menu(QStringLiteral("event menu"), menu);
            return nullptr;
        };
        surface->ShowMenuOf(*surface->EventsInTimeOrder().front());
        const std::unique_ptr<QMenu> title(surface->Title()->CreateMenu(nullptr));
        walk.Menu(QStringLiteral("title menu"), *title);
        auto* legend = w.findChild<TfrmLegend2*>();
        ASSERT_NE(legend, nullptr);
        const std::unique_ptr<QMenu> legendMenu(legend->CreateMenu(nullptr));
        walk.Menu(QStringLiteral("legend menu"), *legendMenu);

        WalkPopup(*Part(w, "pnlTimelineTools"), QStringLiteral("tools menu"));
    }
    // A menu that `owner` runs in a loop of its own on a right-click: walked and closed once it
    // shows.
    void WalkPopup(QWidget& owner, const QString& where) {
        QTimer shown;
        shown.setInterval(0);
        QObject::connect(&shown, &QTimer::timeout, [this, &where] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                walk.Menu(where, *menu);
                menu->close();
            }
        });
        shown.start();
        Q_EMIT owner.customContextMenuRequested(QPoint(2, 2));
    }
    // An event's page, its tools and the menu of its text, then back to the timeline.
    void WalkEventPage(TfrmMain& w) {
        TtlEvent* event = w.Document().Timeline().Events().EventByID(1);
        ASSERT_NE(event, nullptr);
        w.SurfaceAction(event->Click({}));
        Settle();
        TEventDetailPage* page = w.ActiveDetailPage();
        ASSERT_NE(page, nullptr);
        walk.Walk(&w);
        WalkPopup(*page->memDescription, QStringLiteral("event text menu"));
        ASSERT_TRUE(w.Actions().Trigger(actBack));
    }
    // The error window of an unexpected failure and of a protected timeline, with its text.
    void WalkErrorWindow(TfrmMain& w) {
        w.SetErrorPresenter({});
        const TModalHookScope hook([this](QDialog& dialog) {
            walk.Walk(&dialog);
            if (auto* error = qobject_cast<TfrmErrorDialog*>(&dialog))
                walk.Check(QStringLiteral("error text"), error->Text());
            return int(QDialog::Rejected);
        });
        w.HandleError(std::runtime_error("0"));
        w.HandleError(EReadOnlyError(QStringLiteral("0")));
    }
    // The help window's own parts; the page it shows is the help page of the language.
    void WalkHelpWindow(TfrmMain& w) {
        ASSERT_TRUE(w.Actions().Trigger(actHelp));
        Settle();
        auto* help = w.findChild<TfrmHelp*>();
        ASSERT_NE(help, nullptr);
        walk.Walk(help);
        help->close();
    }
    // Kiosk mode after a wrong code, then on (the window walked) and off again.
    void WalkKioskMode(TfrmMain& w) {
        dialogs.QueueInput(QStringLiteral("wrong"));
        ASSERT_TRUE(w.Actions().Trigger(actToggleToKioskMode));
        dialogs.QueueInput(QStringLiteral("kiosk"));
        ASSERT_TRUE(w.Actions().Trigger(actToggleToKioskMode));
        ASSERT_TRUE(w.Document().Timeline().KioskMode());
        Settle();
        walk.Walk(&w);
        dialogs.QueueInput(QStringLiteral("kiosk"));
        ASSERT_TRUE(w.Actions().Trigger(actToggleToKioskMode));
        ASSERT_FALSE(w.Document().Timeline().KioskMode());
    }
    // The recent files' menu: its entries are file names, its only text the empty list's.
    void WalkRecentFiles(TfrmMain& w) {
        ASSERT_TRUE(w.Actions().Trigger(actOpenRecent));
        auto* menu = Part<QMenu>(w, "mnuRecentFiles");
        for (const QAction* item : menu->actions())
            walk.Check(QStringLiteral("recent files"), item->text());
        walk.Walked.insert(QStringLiteral("recent files"));
        menu->close();
    }
    // Close and Exit of a changed timeline ask, and the answer Cancel keeps the window as it is.
    void WalkCloseAndExit(TfrmMain& w) {
        w.Document().SetModified(true);
        const size_t asked = dialogs.Questions().size();
        dialogs.QueueAnswer(TMsgButton::Cancel);
        ASSERT_TRUE(w.Actions().Trigger(actClose));
        dialogs.QueueAnswer(TMsgButton::Cancel);
        ASSERT_TRUE(w.Actions().Trigger(FileExit1));
        Settle();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.Document().State().FileName.isEmpty());
        EXPECT_EQ(dialogs.Questions().size(), asked + 2) << "Close and Exit ask before the changes go";
    }
    void CheckMessages() {
        for (const TScriptedDialogs::TShown& shown : dialogs.Shown()) {
            walk.Check(QStringLiteral("message"), shown.Text);
            walk.Check(QStringLiteral("message caption"), shown.Caption);
        }
        for (const TScriptedDialogs::TShown& shown : dialogs.Questions()) {
            walk.Check(QStringLiteral("question"), shown.Text);
            walk.Check(QStringLiteral("question caption"), shown.Caption);
        }
        for (const TFileDialogOptions& options : dialogs.FileDialogs())
            walk.Check(QStringLiteral("file dialog"), options.Title);
    }
    // The messages shown are checked too; every one of `walked` was reached.
    void ExpectOnlyMarkedTexts(std::initializer_list<const char*> walked) {
        CheckMessages();
        for (const char* seen : walked)
            EXPECT_TRUE(walk.Walked.contains(QLatin1String(seen))) << seen << " was not opened";
        QStringList faults(walk.Faults.begin(), walk.Faults.end());
        faults.sort();
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts without translation:\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
    TPseudoTranslator pseudo{QStringLiteral(VZ_SOURCE_DIR "/translations/vezizivu_de.ts")};
    TTextWalk walk;
};
} // namespace

TEST_F(PseudoCatalogueTest, WindowAndEveryDialogShowOnlyMarkedTexts) {
    TfrmMain& w = OpenWalkTimeline();
    const TModalHookScope hook(WalkAndCancel());
    // Commands that end the program or leave it in a state the others cannot run from have a
    // test of their own.
    const QSet<TCommandId> skipped = {FileExit1, actClose, actToggleToKioskMode, actNew, actOpen, actOpenRecent,
                                      actPrint, FilePrintSetup1};
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        if (skipped.contains(def.Id) || !w.Actions().IsEnabled(def.Id) || !w.Actions().HasHandler(def.Id))
            continue;
        w.Actions().Trigger(def.Id);
        Settle();
        WalkOtherWindows(w);
    }
    // The new-timeline wizard, every page of it.
    WriteWizardOption(DefaultSettingsPath(), true); // New reads the options again
    w.Actions().Trigger(actNew);
    Settle();
    ExpectOnlyMarkedTexts({"frmOptions", "frmEditItem", "frmCategory", "frmAdvSearch", "frmNewTmlnWizV1"});
}

TEST_F(PseudoCatalogueTest, MenusEventPageErrorWindowAndHelpShowOnlyMarkedTexts) {
    TfrmMain& w = OpenWalkTimeline();
    WalkContextMenus(w);
    WalkEventPage(w);
    WalkErrorWindow(w);
    WalkHelpWindow(w);
    ExpectOnlyMarkedTexts(
        {"event menu", "title menu", "legend menu", "tools menu", "event text menu", "frmErrorDialog", "frmHelp"});
}

TEST_F(PseudoCatalogueTest, CommandsThatLeaveOrChangeTheWindowShowOnlyMarkedTexts) {
    TfrmMain& w = OpenWalkTimeline();
    const TModalHookScope hook([this](QDialog& dialog) {
        walk.Walk(&dialog);
        walk.Walked.insert(QString::fromLatin1(dialog.metaObject()->className()));
        return int(QDialog::Rejected);
    });
    WalkKioskMode(w);
    WalkRecentFiles(w);
    dialogs.QueueFileCancel();
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    ASSERT_TRUE(w.Actions().Trigger(actPrint));
    ASSERT_TRUE(w.Actions().Trigger(FilePrintSetup1));
    WalkCloseAndExit(w);
    ExpectOnlyMarkedTexts({"recent files", "QPrintDialog", "QPageSetupDialog"});
}
