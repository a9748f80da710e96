// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmEditItem.h"

#include "common/Dialogs.h"
#include "common/PictureDecode.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "display/TDisplayContext.h"
#include "display/TtlEvent.h"
#include "editing/PictureField.h"
#include "editing/ui/TParentEventModel.h"
#include "editing/ui/TdlgEditLink.h"
#include "editing/ui/TfrmImageImport.h"
#include "storage/EventTimes.h"
#include "storage/TdtmMain.h"
#include "storage/TableFields.h"
#include "time/TimeEntry.h"
#include "time/ui/TDateEntry.h"
#include "time/ui/TTimeNumberBox.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The href is only "#", so clicking emits linkActivated for a connected slot instead of opening
// anything. The caption is HTML-escaped so it is not read as markup.
QLabel* Link(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#1f5fae;\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLabel* Grey(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #7a8290;"));
    return label;
}

// Memo text with the CR LF line breaks the timeline file uses (the box gives LF).
QString MemoText(const QPlainTextEdit* memo) {
    return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Called from the member initialiser list, so a display without a data module throws before m_dm
// is bound or any widget is built.
TdtmMain& DataModuleOf(TtlEvent& event) {
    if (!event.Context().DataModule())
        throw EVzError(QCoreApplication::translate("TfrmEditItem", "The event editor needs an open timeline."));
    return *event.Context().DataModule();
}
} // namespace

TfrmEditItem::TfrmEditItem(TtlEvent& event, QWidget* parent)
    : QDialog(parent), m_event(event), m_display(event.Context()), m_dm(DataModuleOf(event)) {
    // Only date and number times are handled below. A msDate kind gets the date entries; every
    // other assigned kind gets the number boxes.
    if (event.TimesKind() == TMultiUnit::msUnassigned)
        throw EVzError(tr("Passing event with unassigned data handler into TfrmEditItem"));
    setObjectName(QStringLiteral("frmEditItem"));
    setWindowTitle(tr("Edit Event"));
    // The default error handler shows an EVzError's own message, or else what() decoded as local
    // 8-bit text. Callers may replace it.
    OnError = [](const std::exception& e) {
        const auto* vz = dynamic_cast<const EVzError*>(&e);
        Dialogs().Error(vz ? vz->Message() : QString::fromLocal8Bit(e.what()));
    };

    auto* column = new QVBoxLayout(this);
    pgcEdit = new QTabWidget(this);
    pgcEdit->setObjectName(QStringLiteral("pgcEdit"));
    // The tabs are built here, before the opening steps below, because those steps show, hide and
    // fill the widgets these pages create. The Test page ends up at index 5.
    pgcEdit->addTab(BuildTitlePage(), tr("Title etc."));
    pgcEdit->addTab(BuildDescriptionPage(), tr("Description"));
    pgcEdit->addTab(BuildPicturesPage(), tr("Pictures"));
    pgcEdit->addTab(BuildNotesPage(), tr("Notes"));
    pgcEdit->addTab(BuildLinksPage(), tr("Links"));
    pgcEdit->addTab(BuildTestPage(), tr("Test"));
    column->addWidget(pgcEdit, 1);

    pnlReadOnly = new QLabel(ReadOnlyNotice(), this);
    pnlReadOnly->setObjectName(QStringLiteral("pnlReadOnly"));
    pnlReadOnly->setStyleSheet(QStringLiteral("background: #fff3a8; border: 1px solid #d9c460; padding: 6px;"));
    pnlReadOnly->setWordWrap(true);
    pnlReadOnly->hide();
    column->addWidget(pnlReadOnly);

    auto* bottom = new QHBoxLayout;
    lnkHelp = Link(tr("Help"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    // The help topic is the window title; the date tips use the same title with "_dates" appended.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });
    lnkDateTips = Link(tr("Important Date Tips: Fast Years scrolling, BC dates etc..."), this);
    lnkDateTips->setObjectName(QStringLiteral("lnkDateTips"));
    connect(lnkDateTips, &QLabel::linkActivated, this,
            [this] { Q_EMIT HelpRequested(windowTitle() + QStringLiteral("_dates")); });
    bottom->addWidget(lnkHelp);
    bottom->addSpacing(12);
    bottom->addWidget(lnkDateTips);
    bottom->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    column->addLayout(bottom);
    // OK goes through Save rather than straight to accept, so the dialog closes only after the row
    // has been posted.
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditItem::Save);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmEditItem::CancelEdit);

    // Opening, in order.
    m_dm.SetSkipDateEntry(true);
    // Only one of the two sets of time entries is visible, chosen by the event's times kind.
    // Times, FillFromRow and Save all read the set that matches m_kind.
    m_kind = event.TimesKind() == TMultiUnit::msDate ? TEntryKind::Date : TEntryKind::Number;
    for (QWidget* w : {static_cast<QWidget*>(dtpStart), static_cast<QWidget*>(dtpEnd), static_cast<QWidget*>(lnkNoEndDate)})
        w->setVisible(m_kind == TEntryKind::Date);
    for (QWidget* w : {static_cast<QWidget*>(edtStartMajor), static_cast<QWidget*>(edtStartMinor),
                       static_cast<QWidget*>(edtEndMajor), static_cast<QWidget*>(edtEndMinor),
                       static_cast<QWidget*>(lblMajorUnit), static_cast<QWidget*>(lblMinorUnit)})
        w->setVisible(m_kind == TEntryKind::Number);
    TTable& table = m_dm.tblEvent;
    // The read-only flag comes from the events table. Save, LoadPicture and ClearPicture return
    // early on it, besides the buttons disabled here.
    m_readOnly = table.ReadOnly();
    if (m_readOnly) {
        // The link buttons would change nothing that could be saved.
        for (QWidget* w : {static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnFile), static_cast<QWidget*>(btnClear),
                           static_cast<QWidget*>(btnAddLink), static_cast<QWidget*>(btnEditLink),
                           static_cast<QWidget*>(btnRemoveLink)})
            w->setEnabled(false);
        pnlReadOnly->show();
    }
    // Locate makes the event's row current; FillFromRow and Save then read and write that row. A
    // constructor that throws never runs the destructor, so the skip flag is reset here by hand.
    if (!table.Locate(EventField::ID, event.ID())) {
        m_dm.SetSkipDateEntry(false);
        throw EVzError(tr("The event %1 is not in the timeline.").arg(event.ID()));
    }
    // The row is opened for editing only when it can be written. A read-only row is just read.
    if (!m_readOnly)
        table.Edit();
    pgcEdit->setCurrentIndex(0);
    // m_page counts from 1, while the picture stack, imgPictures and m_pictureImages count from 0.
    m_page = 1;
    ShowPicture(1);
    FillFromRow();
    // The Test page is hidden but still filled, and Save writes its values only when they were
    // changed.
    pgcEdit->setTabVisible(5, false);
    resize(620, 520);
}

// Save and CancelEdit set m_closing after they have posted or cancelled themselves. Any other
// teardown cancels a pending edit. Exceptions are swallowed because a destructor must not throw.
TfrmEditItem::~TfrmEditItem() {
    // However the dialog goes, nothing stays half-edited.
    try {
        if (!m_closing && m_dm.tblEvent.Editing())
            m_dm.tblEvent.Cancel();
    } catch (...) {
    }
    m_dm.SetSkipDateEntry(false);
}

QWidget* TfrmEditItem::BuildTitlePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshTitle"));
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    int row = 0;
    grid->addWidget(new QLabel(tr("Name"), page), row, 0, Qt::AlignTop);
    memName = new QPlainTextEdit(page);
    memName->setObjectName(QStringLiteral("memName"));
    // Two lines of text plus 14 pixels of frame and margin.
    memName->setFixedHeight(memName->fontMetrics().lineSpacing() * 2 + 14);
    grid->addWidget(memName, row++, 1, 1, 2);

    grid->addWidget(new QLabel(tr("Start"), page), row, 1);
    grid->addWidget(new QLabel(tr("End"), page), row++, 2);
    // Date entry.
    dtpStart = new TDateEntry(page);
    dtpStart->setObjectName(QStringLiteral("dtpStart"));
    dtpEnd = new TDateEntry(page);
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    grid->addWidget(dtpStart, row, 1);
    grid->addWidget(dtpEnd, row++, 2);
    lnkNoEndDate = new QLabel(tr("<a href=\"#\" style=\"color:#0000ff;\">No End Date</a>"), page);
    lnkNoEndDate->setObjectName(QStringLiteral("lnkNoEndDate"));
    lnkNoEndDate->setCursor(Qt::PointingHandCursor);
    connect(lnkNoEndDate, &QLabel::linkActivated, this, &TfrmEditItem::NoEndDate);
    grid->addWidget(lnkNoEndDate, row++, 2);
    // Number entry: major and minor boxes for start and for end.
    lblMajorUnit = new QLabel(page);
    lblMajorUnit->setObjectName(QStringLiteral("lblMajorUnit"));
    lblMinorUnit = new QLabel(page);
    lblMinorUnit->setObjectName(QStringLiteral("lblMinorUnit"));
    auto box = [page](const char* name) {
        auto* b = new TTimeNumberBox(10, page);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    edtStartMajor = box("edtStartMajor");
    edtStartMinor = box("edtStartMinor");
    edtEndMajor = box("edtEndMajor");
    edtEndMinor = box("edtEndMinor");
    // Major and minor boxes are stretched 3 to 2, the same ratio as the caption rows, so each
    // caption sits over its box.
    auto pair = [page](TTimeNumberBox* major, TTimeNumberBox* minor) {
        auto* w = new QWidget(page);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(major, 3);
        h->addWidget(minor, 2);
        return w;
    };
    auto* units = new QWidget(page);
    auto* unitRow = new QHBoxLayout(units);
    unitRow->setContentsMargins(0, 0, 0, 0);
    unitRow->addWidget(lblMajorUnit, 3);
    unitRow->addWidget(lblMinorUnit, 2);
    grid->addWidget(units, row, 1);
    // A second caption row over the end boxes. Its labels get their text in FillFromRow through
    // m_unitCaptionCopies.
    auto* units2 = new QWidget(page);
    auto* unitRow2 = new QHBoxLayout(units2);
    unitRow2->setContentsMargins(0, 0, 0, 0);
    auto* major2 = new QLabel(page);
    auto* minor2 = new QLabel(page);
    unitRow2->addWidget(major2, 3);
    unitRow2->addWidget(minor2, 2);
    grid->addWidget(units2, row++, 2);
    grid->addWidget(pair(edtStartMajor, edtStartMinor), row, 1);
    grid->addWidget(pair(edtEndMajor, edtEndMinor), row++, 2);
    // The end boxes carry the same captions as the start boxes.
    m_unitCaptionCopies[0] = major2;
    m_unitCaptionCopies[1] = minor2;

    grid->setRowMinimumHeight(row++, 8);
    chkInGroup = new QCheckBox(tr("In a group"), page);
    chkInGroup->setObjectName(QStringLiteral("chkInGroup"));
    cmbGroup = new QComboBox(page);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    grid->addWidget(chkInGroup, row, 0);
    grid->addWidget(cmbGroup, row++, 1);
    // The group box is enabled only while the check box is ticked. The parent box below follows
    // the same rule.
    connect(chkInGroup, &QCheckBox::toggled, cmbGroup, &QWidget::setEnabled);

    chkTextView = new QCheckBox(tr("Text view"), page);
    chkTextView->setObjectName(QStringLiteral("chkTextView"));
    grid->addWidget(chkTextView, row, 0);
    grid->addWidget(Grey(tr("(For items with lots of text and less important pictures.)"), page), row++, 1, 1, 2);

    chkHasParent = new QCheckBox(tr("Has parent"), page);
    chkHasParent->setObjectName(QStringLiteral("chkHasParent"));
    cmbParent = new QComboBox(page);
    cmbParent->setObjectName(QStringLiteral("cmbParent"));
    grid->addWidget(chkHasParent, row, 0);
    grid->addWidget(cmbParent, row++, 1);
    connect(chkHasParent, &QCheckBox::toggled, cmbParent, &QWidget::setEnabled);

    grid->setRowMinimumHeight(row++, 8);
    auto readOnlyBox = [page](const char* name) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: #f0f1f3;"));
        return e;
    };
    edtID = readOnlyBox("edtID");
    edtGlobalID = readOnlyBox("edtGlobalID");
    grid->addWidget(new QLabel(tr("ID:"), page), row, 0);
    grid->addWidget(edtID, row++, 1);
    grid->addWidget(new QLabel(tr("Global ID:"), page), row, 0);
    grid->addWidget(edtGlobalID, row++, 1, 1, 2);
    edtImportedID = new QLineEdit(page);
    edtImportedID->setObjectName(QStringLiteral("edtImportedID"));
    edtImportedID->setMaxLength(255);
    grid->addWidget(new QLabel(tr("Imported unique ID"), page), row, 0);
    grid->addWidget(edtImportedID, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TfrmEditItem::BuildDescriptionPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshDescription"));
    auto* column = new QVBoxLayout(page);
    memDescription = new QPlainTextEdit(page);
    memDescription->setObjectName(QStringLiteral("memDescription"));
    column->addWidget(memDescription, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Search tags:"), page));
    edtTags = new QLineEdit(page);
    edtTags->setObjectName(QStringLiteral("edtTags"));
    edtTags->setMaxLength(255);
    row->addWidget(edtTags, 1);
    column->addLayout(row);
    return page;
}

QWidget* TfrmEditItem::BuildPicturesPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshPictures"));
    auto* column = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    btnPrevPicture = new QPushButton(QStringLiteral("<"), page);
    btnPrevPicture->setObjectName(QStringLiteral("btnPrevPicture"));
    btnPrevPicture->setFixedWidth(32);
    lblPageNumber = new QLabel(QStringLiteral("1"), page);
    lblPageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    QFont big = lblPageNumber->font();
    big.setPointSizeF(big.pointSizeF() * 2.4);
    big.setBold(true);
    lblPageNumber->setFont(big);
    lblPageNumber->setStyleSheet(QStringLiteral("color: #1f5fae;"));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    lblPageNumber->setMinimumWidth(40);
    btnNextPicture = new QPushButton(QStringLiteral(">"), page);
    btnNextPicture->setObjectName(QStringLiteral("btnNextPicture"));
    btnNextPicture->setFixedWidth(32);
    top->addWidget(btnPrevPicture);
    top->addWidget(lblPageNumber);
    top->addWidget(btnNextPicture);
    top->addStretch(1);
    btnFile = new QPushButton(tr("File..."), page);
    btnFile->setObjectName(QStringLiteral("btnFile"));
    btnClear = new QPushButton(tr("Clear"), page);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    chkFit = new QCheckBox(tr("Fit to box"), page);
    chkFit->setObjectName(QStringLiteral("chkFit"));
    top->addWidget(btnFile);
    top->addWidget(btnClear);
    top->addWidget(chkFit);
    column->addLayout(top);
    pgcPictures = new QStackedWidget(page);
    // Three pages: stack index i shows picture page i + 1, and m_pictureImages[i] holds its image.
    for (int i = 0; i < 3; ++i) {
        auto* holder = new QWidget(pgcPictures);
        auto* v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(Grey(tr("Image %1").arg(i + 1), holder));
        imgPictures[i] = new QLabel(holder);
        imgPictures[i]->setObjectName(QStringLiteral("imgPicture%1").arg(i + 1));
        imgPictures[i]->setAlignment(Qt::AlignCenter);
        imgPictures[i]->setFrameShape(QFrame::StyledPanel);
        imgPictures[i]->setMinimumSize(320, 240);
        // A large picture is clipped by the box instead of growing the dialog.
        imgPictures[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        imgPictures[i]->setStyleSheet(QStringLiteral("background: #f4f5f7;"));
        v->addWidget(imgPictures[i], 1);
        pgcPictures->addWidget(holder);
    }
    column->addWidget(pgcPictures, 1);
    // Both buttons wrap around through StepPicturePage, so there is no first or last page to stop
    // at.
    connect(btnPrevPicture, &QPushButton::clicked, this, [this] { StepPicturePage(-1); });
    connect(btnNextPicture, &QPushButton::clicked, this, [this] { StepPicturePage(1); });
    connect(btnFile, &QPushButton::clicked, this, &TfrmEditItem::LoadPicture);
    connect(btnClear, &QPushButton::clicked, this, &TfrmEditItem::ClearPicture);
    connect(chkFit, &QCheckBox::toggled, this, &TfrmEditItem::SetFitToBox);
    return page;
}

QWidget* TfrmEditItem::BuildNotesPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshNotes"));
    auto* column = new QVBoxLayout(page);
    memNotes = new QPlainTextEdit(page);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    column->addWidget(memNotes);
    return page;
}

QWidget* TfrmEditItem::BuildLinksPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshLinks"));
    auto* column = new QVBoxLayout(page);
    lvLinks = new QTreeWidget(page);
    lvLinks->setObjectName(QStringLiteral("lvLinks"));
    lvLinks->setHeaderLabels({tr("Link name"), tr("Link address")});
    lvLinks->setRootIsDecorated(false);
    lvLinks->header()->resizeSection(0, 180);
    column->addWidget(lvLinks, 1);
    auto* row = new QHBoxLayout;
    btnAddLink = new QPushButton(tr("Add New"), page);
    btnAddLink->setObjectName(QStringLiteral("btnAddLink"));
    btnEditLink = new QPushButton(tr("Edit..."), page);
    btnEditLink->setObjectName(QStringLiteral("btnEditLink"));
    btnRemoveLink = new QPushButton(tr("Remove"), page);
    btnRemoveLink->setObjectName(QStringLiteral("btnRemoveLink"));
    row->addWidget(btnAddLink);
    row->addWidget(btnEditLink);
    row->addWidget(btnRemoveLink);
    row->addStretch(1);
    column->addLayout(row);
    connect(btnAddLink, &QPushButton::clicked, this, &TfrmEditItem::AddLink);
    connect(btnEditLink, &QPushButton::clicked, this, &TfrmEditItem::EditLink);
    connect(btnRemoveLink, &QPushButton::clicked, this, &TfrmEditItem::RemoveLink);
    // A double-click edits the link just like the Edit button, and it uses the same current-item
    // lookup.
    connect(lvLinks, &QTreeWidget::itemDoubleClicked, this, &TfrmEditItem::EditLink);
    return page;
}

QWidget* TfrmEditItem::BuildTestPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshTest"));
    auto* form = new QFormLayout(page);
    chkIncludeInReport = new QCheckBox(tr("Include this event in report"), page);
    chkTestComplete = new QCheckBox(tr("Test Complete"), page);
    edtMileage1 = new QLineEdit(page);
    edtMileage2 = new QLineEdit(page);
    form->addRow(chkIncludeInReport);
    form->addRow(chkTestComplete);
    form->addRow(tr("Mileage1"), edtMileage1);
    form->addRow(tr("Mileage2"), edtMileage2);
    return page;
}

void TfrmEditItem::FillFromRow() {
    TTable& row = m_dm.tblEvent;
    const TUnitSystem units = m_display.Units();
    memName->setPlainText(row.AsString(EventField::Name));
    if (m_kind == TEntryKind::Number) {
        // ReadEntryTexts turns the stored times into the four box texts in the display's unit
        // system.
        const TEntryTexts texts = ReadEntryTexts(row, units);
        edtStartMajor->setText(texts.StartMajor);
        edtStartMinor->setText(texts.StartMinor);
        edtEndMajor->setText(texts.EndMajor);
        edtEndMinor->setText(texts.EndMinor);
    } else {
        // The end box first takes the start date and is then cleared. It gets a value only when
        // the end differs from the start, so an event that ends where it starts shows an empty end
        // box.
        dtpStart->SetDateValue(m_event.Start());
        dtpEnd->SetDateValue(m_event.Start());
        dtpEnd->Clear();
        if (m_event.End() != m_event.Start())
            dtpEnd->SetDateValue(m_event.End());
    }
    lblMajorUnit->setText(MajorUnitCaption(units));
    lblMinorUnit->setText(MinorUnitCaption(units));
    // The end captions copy the start captions and are visible only for number entry.
    m_unitCaptionCopies[0]->setText(lblMajorUnit->text());
    m_unitCaptionCopies[1]->setText(lblMinorUnit->text());
    for (QLabel* l : m_unitCaptionCopies)
        l->setVisible(m_kind == TEntryKind::Number);

    // Groups by name, each with its ID.
    cmbGroup->clear();
    // Groups are sorted by name without regard to case, with ID breaking ties. Each item's data is
    // the group ID that Save stores.
    TSqlStatement groups = m_dm.ffDB.Prepare(QStringLiteral("SELECT ID, Name FROM Category ORDER BY Name COLLATE NOCASE, ID"));
    while (groups.Step())
        cmbGroup->addItem(groups.ColumnValue(1).toString(), groups.ColumnValue(0).toInt());
    const QVariant groupID = row.Value(EventField::GroupID);
    // findData gives -1 when the stored group is not in the list, which leaves nothing selected.
    cmbGroup->setCurrentIndex(groupID.isValid() ? cmbGroup->findData(groupID.toInt()) : -1);
    // The box can be ticked because the event reports a group name even though no item is
    // selected. Save then refuses to post until a group is chosen.
    chkInGroup->setChecked(!m_event.GroupName().isEmpty() || (groupID.isValid() && cmbGroup->currentIndex() >= 0));
    cmbGroup->setEnabled(chkInGroup->isChecked());
    // Without a group there is nothing to be in.
    const bool anyGroup = cmbGroup->count() > 0;
    if (!anyGroup)
        chkInGroup->setChecked(false);
    chkInGroup->setEnabled(anyGroup);
    chkInGroup->setToolTip(anyGroup ? QString() : NoGroupsHint());
    cmbGroup->setToolTip(chkInGroup->toolTip());
    cmbGroup->setPlaceholderText(anyGroup ? tr("Choose a group") : NoGroupsText());

    // A null parent reads as 0; only a positive ID counts as a parent.
    const int parentID = row.Value(EventField::ParentID).toInt();
    TEventChoice current;
    if (parentID > 0) {
        TSqlStatement name = m_dm.ffDB.Prepare(QStringLiteral("SELECT Name FROM Event WHERE ID = ?1"));
        name.Bind(1, parentID);
        // A parent that no longer exists is not offered.
        if (name.Step())
            current = {parentID, name.ColumnValue(0).toString()};
    }
    // The model is given the event's own ID and the current parent choice, which is empty when the
    // stored parent was not found.
    m_parents = new TParentEventModel(m_dm.ffDB, m_event.ID(), current, this);
    cmbParent->setModel(m_parents);
    // An empty list would not open at all: the first page is read once the box is ticked.
    connect(chkHasParent, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked && m_parents->RowsRead() == 0 && m_parents->canFetchMore({}))
            m_parents->fetchMore({});
    });
    // RowOf maps the stored parent ID to its row in the model, and that row is selected.
    cmbParent->setCurrentIndex(m_parents->RowOf(parentID));
    chkHasParent->setChecked(parentID > 0);
    cmbParent->setEnabled(chkHasParent->isChecked());

    chkTextView->setChecked(row.AsBoolean(EventField::TextStyle));
    edtID->setText(row.AsString(EventField::ID));
    edtGlobalID->setText(row.AsString(EventField::GlobalID));
    edtImportedID->setText(row.AsString(EventField::ImportedID));
    memDescription->setPlainText(row.AsString(EventField::Description));
    edtTags->setText(row.AsString(EventField::Tags));
    memNotes->setPlainText(row.AsString(EventField::Notes));
    // The opened report flags and mileage texts are kept, so Save can write only the ones the user
    // changed.
    m_openedReport[0] = row.AsBoolean(EventField::InReport);
    m_openedReport[1] = row.AsBoolean(EventField::TestComplete);
    chkIncludeInReport->setChecked(m_openedReport[0]);
    chkTestComplete->setChecked(m_openedReport[1]);
    m_openedMileage[0] = MileageText(row.Value(EventField::Mileage1));
    m_openedMileage[1] = MileageText(row.Value(EventField::Mileage2));
    edtMileage1->setText(m_openedMileage[0]);
    edtMileage2->setText(m_openedMileage[1]);
    // Each picture field is decoded once into the image cache. The labels are drawn from that
    // cache.
    for (int page = 1; page <= 3; ++page)
        m_pictureImages[page - 1] = ReadPictureField(row.AsBytes(PictureFieldName(page)));
    // Draws the cached pictures, fitted or at full size, according to the check box.
    SetFitToBox(chkFit->isChecked());
    // The links are edited in memory, in m_links, and are written back as text only by Save.
    m_links.LoadFromText(row.AsString(EventField::Links));
    RedrawLinks();
}

// A snapshot of whichever entries match m_kind. Save takes one for checking and a second for
// storing, and both read the same widgets.
TEditorTimes TfrmEditItem::Times() const {
    TEditorTimes t;
    t.Kind = m_kind;
    if (m_kind == TEntryKind::Number) {
        t.StartMajor = edtStartMajor->text();
        t.StartMinor = edtStartMinor->text();
        t.EndMajor = edtEndMajor->text();
        t.EndMinor = edtEndMinor->text();
    } else {
        t.StartDate = dtpStart->DateValue();
        t.EndDate = dtpEnd->DateValue();
        t.StartDateText = dtpStart->Text();
        t.EndDateText = dtpEnd->Text();
    }
    return t;
}

// Returns true only after the row is posted and the dialog accepted. Both warnings and a failed
// post leave the dialog open with the row still being edited.
bool TfrmEditItem::Save() {
    if (m_readOnly)
        return false;
    TProgressHider hide;
    SetStage(tr("Saving event..."));
    const QString name = MemoText(memName);
    // The times and name are checked before anything is written, so a warning leaves the row
    // untouched.
    if (const std::optional<QString> problem = ValidateEditorTimes(Times(), name)) {
        Progress().HideProgress();
        Dialogs().Warning(*problem);
        return false;
    }
    // Ticked with nothing chosen would otherwise store group 0, which means no group.
    if (chkInGroup->isChecked() && cmbGroup->currentIndex() < 0) {
        Progress().HideProgress();
        Dialogs().Warning(ChooseGroupNotice());
        cmbGroup->setFocus();
        return false;
    }
    SetStage(tr("Saving event (writing data)..."));
    TTable& row = m_dm.tblEvent;
    try {
        EnsureEditing();
        StoreEditorTimes(Times(), m_display.Units(), row);
        TEventChanges changes;
        changes.Name = name;
        changes.Description = MemoText(memDescription);
        changes.Notes = MemoText(memNotes);
        changes.ImportedID = edtImportedID->text();
        changes.TextStyle = chkTextView->isChecked();
        // A row whose tags were never set keeps them unset.
        if (!edtTags->text().isEmpty() || !row.IsNull(EventField::Tags))
            changes.Tags = edtTags->text();
        changes.GroupID = chkInGroup->isChecked() && cmbGroup->currentIndex() >= 0 ? cmbGroup->currentData().toInt() : 0;
        // Ticked with nothing chosen keeps the stored parent.
        if (!chkHasParent->isChecked())
            changes.ParentID = 0;
        else if (cmbParent->currentIndex() >= 0)
            changes.ParentID = m_parents->IdAt(cmbParent->currentIndex());
        changes.Links = m_links.SaveToText();
        // A flag equal to its opened value stays unset in the changes, so the stored value is left
        // as it was.
        if (chkIncludeInReport->isChecked() != m_openedReport[0])
            changes.IncludeInReport = chkIncludeInReport->isChecked();
        if (chkTestComplete->isChecked() != m_openedReport[1])
            changes.TestComplete = chkTestComplete->isChecked();
        const QLineEdit* mileage[2] = {edtMileage1, edtMileage2};
        // Mileage is compared as text with the text shown on opening. An untouched box is not
        // converted back through MileageValue and rewritten.
        for (int i = 0; i < 2; ++i)
            if (mileage[i]->text() != m_openedMileage[i])
                changes.Mileage[i] = MileageValue(mileage[i]->text());
        ApplyEventChanges(row, changes);
        row.Post();
    } catch (const std::exception& e) {
        Progress().HideProgress();
        if (OnError)
            OnError(e);
        return false;
    }
    SetStage(tr("Saving event (data entry refresh)..."));
    m_dm.UpdateDateBoxes();
    m_dm.SetSkipDateEntry(false);
    // The caller shows the posted row again: the detail page on show and the current view.
    SetStage(tr("Saving event (updating timeline)..."));
    // Set before accept so that done and the destructor do not cancel the row that was just
    // posted.
    m_closing = true;
    accept();
    return true;
}

// Cancels the pending edit and sets m_closing before reject. done then finds nothing in edit and
// only resets the skip-date-entry flag.
void TfrmEditItem::CancelEdit() {
    if (m_dm.tblEvent.Editing())
        m_dm.tblEvent.Cancel();
    m_closing = true;
    reject();
}

void TfrmEditItem::done(int result) {
    // Closing in any way (Escape, the window's close button) cancels what OK did not post.
    if (result != QDialog::Accepted && m_dm.tblEvent.Editing())
        m_dm.tblEvent.Cancel();
    // Every way of closing ends the date-entry skip that the constructor started.
    m_dm.SetSkipDateEntry(false);
    QDialog::done(result);
}

// Fitted pictures are scaled again to the new box size. Full-size pictures need no redraw.
void TfrmEditItem::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (chkFit->isChecked())
        SetFitToBox(true);
}

// Only the end entry is cleared. The empty end reaches ValidateEditorTimes and StoreEditorTimes
// through Times when OK is pressed.
void TfrmEditItem::NoEndDate() {
    dtpEnd->Clear();
}

void TfrmEditItem::StepPicturePage(int step) {
    // Wraps around within 1 to 3. From page 1 a step of -1 gives (0 - 1 + 3) % 3 + 1 = 3; from
    // page 3 a step of +1 gives (2 + 1 + 3) % 3 + 1 = 1.
    m_page = (m_page - 1 + step + 3) % 3 + 1;
    ShowPicture(m_page);
}

void TfrmEditItem::ShowPicture(int page) {
    pgcPictures->setCurrentIndex(page - 1);
    lblPageNumber->setText(QString::number(page));
}

// Reopens the edit only when the row is not being edited, so picture changes and saving always
// write into an open edit of the located row.
void TfrmEditItem::EnsureEditing() {
    TTable& row = m_dm.tblEvent;
    if (!row.Editing())
        row.Edit();
}

void TfrmEditItem::LoadPicture() {
    if (m_readOnly)
        return;
    TFileDialogOptions options;
    options.Filter = PictureOpenFilter();
    options.InitialFolder = EventPictureFolder();
    const std::optional<QString> chosen = Dialogs().OpenFileName(options);
    // No file chosen, or an empty path, changes nothing.
    if (!chosen || chosen->isEmpty())
        return;
    RememberEventPictureFolder(*chosen);
    // The chosen file goes through the import dialog under PictureLimitK. An empty result means
    // the import was given up, and the field stays as it was.
    const QString path = TfrmImageImport::ImportPicture(*chosen, PictureLimitK, this);
    if (path.isEmpty())
        return;
    EnsureEditing();
    const QString field = PictureFieldName(m_page);
    try {
        // A load error is shown and returns before the cache is touched, so the old picture stays
        // on screen.
        LoadPictureField(m_dm.tblEvent, field, path);
    } catch (const EVzError& e) {
        Dialogs().Error(e.Message());
        return;
    }
    // The picture is read back from the field, so the preview shows what will be saved, not the
    // chosen file.
    const QImage image = ReadPictureField(m_dm.tblEvent.AsBytes(field));
    m_pictureImages[m_page - 1] = image;
    SetFitToBox(chkFit->isChecked());
}

void TfrmEditItem::ClearPicture() {
    if (m_readOnly)
        return;
    EnsureEditing();
    // Only the current page is cleared: its field is set to null, and its cached image and label
    // are emptied.
    m_dm.tblEvent.SetNull(PictureFieldName(m_page));
    m_pictureImages[m_page - 1] = QImage();
    imgPictures[m_page - 1]->clear();
}

void TfrmEditItem::SetFitToBox(bool fit) {
    for (int i = 0; i < 3; ++i) {
        const QImage& image = m_pictureImages[i];
        if (image.isNull()) {
            imgPictures[i]->clear();
            continue;
        }
        // Fitting scales each image to its label's contents area while keeping the aspect ratio.
        // Without fitting the full image is drawn and clipped by the box, since the label's size
        // policy ignores its contents.
        const QSize area = imgPictures[i]->contentsRect().size();
        imgPictures[i]->setPixmap(QPixmap::fromImage(fit ? image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                                         : image));
    }
}

void TfrmEditItem::RedrawLinks() {
    // The selected row is restored only if it still exists. For example, removing the last of
    // three links leaves row 2 selected, but only two rows remain, so nothing is selected
    // afterwards.
    const int selected = lvLinks->currentIndex().row();
    lvLinks->clear();
    for (const TLink& link : m_links.Links())
        lvLinks->addTopLevelItem(new QTreeWidgetItem({link.Name, link.Address}));
    if (selected >= 0 && selected < lvLinks->topLevelItemCount())
        lvLinks->setCurrentItem(lvLinks->topLevelItem(selected));
}

void TfrmEditItem::AddLink() {
    TLink& link = m_links.Add();
    // The number is the count after adding, so the third link starts as "New link3".
    link.Name = tr("New link") + QString::number(m_links.Count());
    RedrawLinks();
}

void TfrmEditItem::EditLink() {
    // With nothing selected the index is -1. The method returns whenever Item yields no link.
    const int index = lvLinks->currentItem() ? lvLinks->indexOfTopLevelItem(lvLinks->currentItem()) : -1;
    TLink* link = m_links.Item(index);
    if (!link)
        return;
    // The link is replaced only when the link dialog returns a result. The list is redrawn either
    // way.
    if (const std::optional<TLink> edited = TdlgEditLink::EditLink(*link, this))
        *link = *edited;
    RedrawLinks();
}

void TfrmEditItem::RemoveLink() {
    const int index = lvLinks->currentItem() ? lvLinks->indexOfTopLevelItem(lvLinks->currentItem()) : -1;
    if (!m_links.Item(index))
        return;
    m_links.Delete(index);
    RedrawLinks();
}
