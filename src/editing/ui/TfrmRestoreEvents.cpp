// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmRestoreEvents.h"

#include "common/Progress.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "editing/EventShifter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRestoreEvents::TfrmRestoreEvents(TdtmMain& dm, TTimeLine& timeline, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_timeline(timeline) {
    setObjectName(QStringLiteral("frmRestoreEvents"));
    setWindowTitle(tr("Restore Events"));
    auto* prompt = new QLabel(tr("Tick the events you wish to restore."), this);
    lstEvents = new QListWidget(this);
    {
        // The busy cursor is held only for the block that collects the blown-away events and fills
        // the list.
        TBusyCursor busy;
        for (TtlEvent* e : BlownAwayEvents(timeline)) {
            auto* item = new QListWidgetItem(ShiftListText(*e), lstEvents);
            // The list keeps each event's ID, not a pointer to it; TickedIDs reads these IDs back
            // for RestoreEvents.
            item->setData(Qt::UserRole, e->ID());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Every event starts unticked, so OK with nothing ticked passes an empty ID list.
            item->setCheckState(Qt::Unchecked);
        }
    }
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmRestoreEvents::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    lnkHelp = new QLabel(tr("<a href=\"#\">Help</a>"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    lnkHelp->setCursor(Qt::PointingHandCursor);
    // The help topic is the window title, so it follows the translated caption.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lnkHelp);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(lstEvents, 1);
    layout->addLayout(bottom);
    resize(380, 320);
}

// Walks the rows top to bottom and collects the IDs of the checked ones, so the IDs come out in
// list order.
std::vector<int> TfrmRestoreEvents::TickedIDs() const {
    std::vector<int> ids;
    for (int i = 0; i < lstEvents->count(); ++i)
        if (lstEvents->item(i)->checkState() == Qt::Checked)
            ids.push_back(lstEvents->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

// The ticked events are restored before the dialog closes; Cancel only rejects and restores
// nothing.
void TfrmRestoreEvents::Ok() {
    RestoreEvents(m_dm, m_timeline, TickedIDs());
    accept();
}
