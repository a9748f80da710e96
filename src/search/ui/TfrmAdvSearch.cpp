// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/TfrmAdvSearch.h"

#include "search/ui/TRangeEntryPanel.h"
#include "time/ui/TDateEntry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds a label that shows `text` as a link to "#". The text is HTML-escaped first, so an
// ampersand or angle bracket in a translation shows as typed. Clicks reach the caller through
// linkActivated rather than being followed as a URL.
QLabel* Link(const QString& text, QWidget* parent) {
    auto* label = new QLabel(
        QStringLiteral("<a href=\"#\" style=\"color:#1f5fae; text-decoration:none;\">%1</a>")
            .arg(text.toHtmlEscaped()),
        parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
} // namespace

// Builds every field, clears the form, and only then loads the remembered values. Clearing first
// gives each field a default, so an empty remembered group list leaves every group checked.
TfrmAdvSearch::TfrmAdvSearch(const QStringList& groupNames, TUnitSystem units,
                             TSearchFormPersistence& persistence,
                             std::function<void(const TAdvancedSearch&)> runSearch, QWidget* parent)
    : QDialog(parent), m_persistence(persistence), m_runSearch(std::move(runSearch)) {
    setObjectName(QStringLiteral("frmAdvSearch"));
    setWindowTitle(tr("Search"));

    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    pnlRange = new TRangeEntryPanel(units, this);
    edtDesc = new QLineEdit(this);
    edtDesc->setObjectName(QStringLiteral("edtDesc"));
    lstGroups = new QListWidget(this);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    lstGroups->setMinimumHeight(90);
    lstGroups->setMaximumHeight(130);
    // Groups are checkable and start checked, which Criteria reads as no group condition.
    for (const QString& name : groupNames) {
        auto* item = new QListWidgetItem(name, lstGroups);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    edtTags = new QLineEdit(this);
    edtTags->setObjectName(QStringLiteral("edtTags"));
    edtTags->setPlaceholderText(tr("e.g. history, war"));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(tr("Name contains"), edtName);
    form->addRow(tr("Date / time range"), pnlRange);
    form->addRow(tr("Description contains"), edtDesc);
    form->addRow(tr("Groups"), lstGroups);
    form->addRow(tr("Search tags"), edtTags);

    lnkClearForm = Link(tr("Clear Form"), this);
    lnkClearForm->setObjectName(QStringLiteral("lnkClearForm"));
    lnkHelp = Link(tr("Help"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    connect(lnkClearForm, &QLabel::linkActivated, this, &TfrmAdvSearch::ClearForm);
    // Help passes the window title, the translated "Search", as the topic.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    // OK only closes the dialog as accepted; the search runs when Apply is called afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* links = new QHBoxLayout;
    links->addWidget(lnkClearForm);
    links->addSpacing(12);
    links->addWidget(lnkHelp);
    links->addStretch(1);
    links->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(links);
    // The width is 460 pixels and the height is what the layout asks for.
    resize(460, sizeHint().height());

    ClearForm();
    LoadPersisted();
}

void TfrmAdvSearch::ClearForm() {
    edtName->clear();
    edtDesc->clear();
    edtTags->clear();
    pnlRange->Clear();
    for (int i = 0; i < lstGroups->count(); ++i)
        lstGroups->item(i)->setCheckState(Qt::Checked);
}

void TfrmAdvSearch::LoadPersisted() {
    const TSearchFormPersistence::TValues v = m_persistence.Load();
    // Both the box texts and the picker dates are restored, whichever kind the panel shows.
    pnlRange->SetRemembered(v.Date1, v.Date2, v.RealDate1, v.RealDate2);
    edtName->setText(v.NameKeywords);
    edtDesc->setText(v.DescKeywords);
    edtTags->setText(v.Tags);
    // Groups are applied only when some were remembered. A listed group not among them is
    // unchecked, and a remembered name missing from the list is ignored.
    if (!v.Groups.isEmpty())
        for (int i = 0; i < lstGroups->count(); ++i) {
            QListWidgetItem* item = lstGroups->item(i);
            item->setCheckState(v.Groups.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
}

QStringList TfrmAdvSearch::CheckedGroups() const {
    QStringList checked;
    for (int i = 0; i < lstGroups->count(); ++i)
        if (lstGroups->item(i)->checkState() == Qt::Checked)
            checked << lstGroups->item(i)->text();
    return checked;
}

TAdvancedSearch TfrmAdvSearch::Criteria() const {
    TAdvancedSearch c;
    c.NameText = edtName->text();
    c.DescText = edtDesc->text();
    c.Tags = edtTags->text();
    // Calendar Dates: the range is used only when both pickers hold an entered value other than 0,
    // but Date1 and Date2 are filled either way.
    if (pnlRange->Dates()) {
        const double start = pnlRange->dtpStart->EnteredValue();
        const double end = pnlRange->dtpEnd->EnteredValue();
        c.UseRange = start != 0 && end != 0;
        c.Date1 = pnlRange->dtpStart->DateValue();
        c.Date2 = pnlRange->dtpEnd->Date().isValid() ? pnlRange->dtpEnd->DateValue() : 1000000000;
    } else {
        // Number boxes: only the start box decides whether the range is used. An empty or
        // unreadable end box still gives NoRangeValue as Date2.
        c.Date1 = TRangeEntryPanel::BoxValue(pnlRange->edtStart);
        c.UseRange = c.Date1 != NoRangeValue;
        c.Date2 = TRangeEntryPanel::BoxValue(pnlRange->edtEnd);
    }
    // Every group checked is no group condition, so events without a group are found too.
    const QStringList checked = CheckedGroups();
    // For example, with three groups all checked, Groups stays empty; with two checked, it holds
    // those two names.
    if (checked.size() < lstGroups->count())
        c.Groups = checked;
    return c;
}

// Runs the search first, then stores what the form holds for the next time the dialog opens.
void TfrmAdvSearch::Apply() {
    const TAdvancedSearch c = Criteria();
    if (m_runSearch)
        m_runSearch(c);
    TSearchFormPersistence::TValues v;
    v.DateRangeUsed = c.UseRange;
    // Both box texts and any set picker dates are stored whatever the unit system, so the panel
    // can restore both kinds. An empty picker leaves its date as a fresh TValues has it.
    v.Date1 = pnlRange->edtStart->text();
    v.Date2 = pnlRange->edtEnd->text();
    if (!pnlRange->dtpStart->IsEmpty())
        v.RealDate1 = pnlRange->dtpStart->Date();
    if (!pnlRange->dtpEnd->IsEmpty())
        v.RealDate2 = pnlRange->dtpEnd->Date();
    v.NameKeywords = c.NameText;
    v.DescKeywords = c.DescText;
    // Unlike Criteria, every checked group is stored even when all are checked, so LoadPersisted
    // restores the same checks.
    v.Groups = CheckedGroups();
    v.Tags = c.Tags;
    m_persistence.Save(v);
}
