// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user reads goes through the catalogues: with a pseudo-catalogue that marks each
// text of the German catalogue as "⟦text⟧", the main window and every dialog its commands open
// show no text without a mark, except data.
#include "AppFixture.h"

#include "app/TActionRegistry.h"
#include "common/ui/TModalHookScope.h"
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
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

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
    TPseudoTranslator pseudo{QStringLiteral(VZ_SOURCE_DIR "/translations/vezizivu_de.ts")};
    TTextWalk walk;
};
} // namespace

TEST_F(PseudoCatalogueTest, WindowAndEveryDialogShowOnlyMarkedTexts) {
    TfrmMain& w = Open();
    w.show();
    Settle();
    walk.Walk(&w); // the welcome page and the ribbon with no timeline

    MakeTimelineFile(folder + "Walk.tml", 3);
    dialogs.QueueFileName(folder + "Walk.tml");
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    Settle();
    walk.Walk(&w);

    const TModalHookScope hook([this](QDialog& dialog) {
        walk.Walk(&dialog);
        return int(QDialog::Rejected);
    });
    // Commands that end the program or leave it in a state the others cannot run from.
    const QSet<TCommandId> skipped = {FileExit1, actClose, actToggleToKioskMode, actNew, actOpen, actOpenRecent,
                                      actPrint, FilePrintSetup1};
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        if (skipped.contains(def.Id) || !w.Actions().IsEnabled(def.Id) || !w.Actions().HasHandler(def.Id))
            continue;
        w.Actions().Trigger(def.Id);
        Settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible())
                walk.Walk(top);
    }
    // The new-timeline wizard, every page of it.
    WriteWizardOption(DefaultSettingsPath(), true); // New reads the options again
    w.Actions().Trigger(actNew);
    Settle();
    CheckMessages();
    for (const char* seen : {"frmOptions", "frmEditItem", "frmCategory", "frmAdvSearch", "frmNewTmlnWizV1"})
        EXPECT_TRUE(walk.Walked.contains(QLatin1String(seen))) << seen << " was not opened";
    QStringList faults(walk.Faults.begin(), walk.Faults.end());
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts without translation:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}
