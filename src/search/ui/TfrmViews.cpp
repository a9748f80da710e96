// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/TfrmViews.h"

#include "common/Dialogs.h"
#include "search/TtlViews.h"
#include "search/ui/TViewsListWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the list and the buttons, wires each button to its handler, and fills the list from the
// views file at `m_path` only after every widget exists.
TfrmViews::TfrmViews(const QString& viewsPath, TActions actions, QWidget* parent)
    : QDialog(parent), m_path(viewsPath), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("frmViews"));
    setWindowTitle(tr("Views"));
    lstViews = new TViewsListWidget(this);
    lstViews->setObjectName(QStringLiteral("lstViews"));
    lstViews->setToolTip(tr("Drag and drop items to reorder."));
    btnNew = new QPushButton(tr("New..."), this);
    btnEdit = new QPushButton(tr("Edit/Inspect..."), this);
    btnDelete = new QPushButton(tr("Delete"), this);
    btnClose = new QPushButton(tr("Close"), this);
    connect(btnNew, &QPushButton::clicked, this, &TfrmViews::NewView);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmViews::EditSelected);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmViews::DeleteSelected);
    connect(btnClose, &QPushButton::clicked, this, &TfrmViews::CloseOrganiser);
    connect(lstViews, &QListWidget::itemDoubleClicked, this, &TfrmViews::EditSelected);

    auto* hints = new QLabel(
        tr("Drag and drop items to reorder.\nDouble-click an item to edit/inspect it."),
        this);
    hints->setStyleSheet(QStringLiteral("color: #5a6472;"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnNew, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* row = new QHBoxLayout;
    row->addWidget(lstViews, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(hints);
    resize(380, 340);
    Refill();
}

// Reads the item texts from top to bottom, so after a drag and drop it returns the order the user
// sees rather than the stored one.
QStringList TfrmViews::Names() const {
    QStringList names;
    for (int i = 0; i < lstViews->count(); ++i)
        names << lstViews->item(i)->text();
    return names;
}

// Rebuilds the whole list from the views file, which drops the current selection; it runs after
// each change that succeeded.
void TfrmViews::Refill() {
    lstViews->clear();
    lstViews->addItems(TtlViews(m_path).ListViews());
}

// Runs a button's work and hands any std::exception to OnError. Without OnError the exception is
// dropped silently, and in both cases the dialog stays open.
void TfrmViews::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        if (m_actions.OnError)
            m_actions.OnError(e);
    }
}

void TfrmViews::NewView() {
    Guarded([this] {
        // An empty name asks the editor for a new view; the list is read again only when the
        // editor reports that it saved.
        if (m_actions.EditView && m_actions.EditView(QString()))
            Refill();
    });
}

void TfrmViews::EditSelected() {
    QListWidgetItem* item = lstViews->currentItem();
    // A current item can exist without being selected, so both are required before anything is
    // done to it.
    if (!item || !item->isSelected()) {
        Dialogs().Information(NoSelectionText());
        return;
    }
    const QString name = item->text();
    // Capturing `name` by reference holds because Guarded runs the work before it returns.
    Guarded([this, &name] {
        if (m_actions.EditView && m_actions.EditView(name))
            Refill();
    });
}

void TfrmViews::DeleteSelected() {
    QListWidgetItem* item = lstViews->currentItem();
    if (!item || !item->isSelected()) {
        Dialogs().Information(NoSelectionText());
        return;
    }
    // Deletes only after an explicit Ok; any other answer leaves the views untouched.
    if (Dialogs().Ask(TMsgKind::Confirmation, DeleteQuestion(), TMsgButton::Ok | TMsgButton::Cancel,
                      {}) != TMsgButton::Ok)
        return;
    const QString name = item->text();
    Guarded([this, &name] {
        TtlViews(m_path).DeleteView(name);
        // The change is reported before the list is read again, and neither happens when
        // DeleteView throws.
        if (m_actions.MarkModified)
            m_actions.MarkModified();
        Refill();
    });
}

void TfrmViews::CloseOrganiser() {
    Guarded([this] {
        // accept() runs only after the order is written, so a failed write leaves the organiser
        // open with the reordered list intact.
        TtlViews(m_path).WriteOrdering(Names());
        accept();
    });
}
