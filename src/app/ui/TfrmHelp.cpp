// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmHelp.h"

#include "app/HelpTopics.h"
#include "app/ui/THelpBrowser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The icon comes from the parent's style, so the parent must not be null.
QToolButton* Button(const QString& text, QStyle::StandardPixmap icon, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
} // namespace

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Vezizivu Help"));
    resize(640, 520);

    btnBack = Button(tr("Back"), QStyle::SP_ArrowBack, QStringLiteral("btnBack"), this);
    btnForward = Button(tr("Forward"), QStyle::SP_ArrowForward, QStringLiteral("btnForward"), this);
    btnIndex = Button(tr("Index"), QStyle::SP_FileDialogListView, QStringLiteral("btnIndex"), this);
    // Both start disabled and are later switched by the browser's backwardAvailable and
    // forwardAvailable signals.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    // The buttons take the platform's Back and Forward keys. The tooltips show the first of them
    // in the platform's notation; with no binding, the parentheses are empty.
    btnBack->setShortcut(QKeySequence::Back);
    btnForward->setShortcut(QKeySequence::Forward);
    btnBack->setToolTip(tr("The page shown before (%1)").arg(btnBack->shortcut().toString(QKeySequence::NativeText)));
    btnForward->setToolTip(tr("The page shown after, once you went back (%1)")
                               .arg(btnForward->shortcut().toString(QKeySequence::NativeText)));
    btnIndex->setToolTip(tr("Every help page"));
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setPlaceholderText(tr("Search help"));
    edtSearch->setClearButtonEnabled(true);
    edtSearch->setToolTip(tr("Type words and press Enter to find the pages that contain them all"));
    edtSearch->setMinimumWidth(200);

    txtPage = new THelpBrowser(this);
    txtPage->setObjectName(QStringLiteral("txtPage"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    bar->addWidget(btnBack);
    bar->addWidget(btnForward);
    bar->addWidget(btnIndex);
    bar->addStretch(1);
    bar->addWidget(edtSearch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(txtPage, 1);

    // The buttons drive the browser's own history; the help window keeps none of its own.
    connect(btnBack, &QToolButton::clicked, txtPage, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, txtPage, &QTextBrowser::forward);
    connect(btnIndex, &QToolButton::clicked, this, &TfrmHelp::ShowIndex);
    connect(txtPage, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
    connect(txtPage, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
    // The title follows every page change, including Back and Forward.
    connect(txtPage, &QTextBrowser::sourceChanged, this, &TfrmHelp::UpdateTitle);
    // Enter in the box searches for its whole text; Search() ignores blank text.
    connect(edtSearch, &QLineEdit::returnPressed, this, [this] { Search(edtSearch->text()); });
    // The shortcut's default context is the window, so Find works anywhere in the help window.
    // Selecting the old words lets typing replace them.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        edtSearch->setFocus(Qt::ShortcutFocusReason);
        edtSearch->selectAll();
    });
}

// The same page is not set again, so asking twice for the page already on show leaves it as it is.
void TfrmHelp::Open(const QUrl& page) {
    if (txtPage->source() != page)
        txtPage->setSource(page);
}

void TfrmHelp::ShowTopic(const QString& topic) {
    // The topic is remembered even when it has no page of its own and the index is shown.
    m_topic = topic;
    Open(THelpTopics::PageFor(topic));
    // Asked for from a modal dialog, the window is modal itself: otherwise the dialog would hold
    // it unusable until the dialog closes. From the main window it stays beside it.
    QWidget* modal = QApplication::activeModalWidget();
    // From inside a modal dialog the window becomes application-modal. When the active modal
    // widget is this window itself, or none is active, it is non-modal.
    const Qt::WindowModality wanted = modal != nullptr && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        // Qt applies a modality change only to a hidden window, so the window is hidden first and
        // shown again below.
        hide();
        setWindowModality(wanted);
    }
    // Show, raise and activate together bring an already open window to the front as well.
    show();
    raise();
    activateWindow();
}

void TfrmHelp::ShowIndex() {
    Open(THelpTopics::IndexPage());
}

void TfrmHelp::Search(const QString& words) {
    // Blank or whitespace-only words do nothing and leave the box as it was.
    if (words.simplified().isEmpty())
        return;
    // The box is rewritten only when the words come from elsewhere, so a search typed in the box
    // keeps its cursor and selection.
    if (edtSearch->text() != words)
        edtSearch->setText(words);
    // The search opens as a URL, so its results enter the Back and Forward history like any page.
    Open(THelpBrowser::SearchUrl(words));
}

QUrl TfrmHelp::CurrentPage() const {
    return txtPage->source();
}

QString TfrmHelp::CurrentText() const {
    return txtPage->toPlainText();
}

void TfrmHelp::UpdateTitle() {
    // A page whose own title names the help already ("Vezizivu Help - Index") is not named twice.
    const QString help = tr("Vezizivu Help");
    const QString title = txtPage->documentTitle().trimmed();
    // A page titled "Index" gives "<help title> - Index", a page whose title already starts with
    // the help title keeps it as it is, and a page without a title gives the help title alone.
    setWindowTitle(title.isEmpty() ? help : title.startsWith(help) ? title : help + QStringLiteral(" - ") + title);
}
