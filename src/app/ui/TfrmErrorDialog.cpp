// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmErrorDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The flags keep the box above other windows and give it only a title and a close button. The
// check box, button and text box are created in the initialiser list with this dialog as parent,
// so it owns them.
TfrmErrorDialog::TfrmErrorDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      chkCloseProgram(new QCheckBox(tr("Attempt to close program on Close"), this)),
      btnClose(new QPushButton(tr("Close"), this)),
      m_memo(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmErrorDialog"));
    setWindowTitle(tr("Oops!"));
    resize(520, 360);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    icon->setAlignment(Qt::AlignTop);
    m_memo->setReadOnly(true);
    // A copy of the text is changed, not the caller's. CRLF becomes LF, so Text() returns the
    // normalised text, not the text as given.
    m_memo->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_memo, 1);

    auto* help = new QLabel(tr("<a href=\"help\">Help</a>"), this);
    help->setObjectName(QStringLiteral("lnkHelp"));
    // The link's target is ignored; activating it only re-emits HelpRequested, and the owner
    // decides which page to open.
    connect(help, &QLabel::linkActivated, this, &TfrmErrorDialog::HelpRequested);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addSpacing(12);
    bottom->addWidget(chkCloseProgram);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    // As the default button, Close also answers Enter.
    btnClose->setDefault(true);
    // Close only accepts; the check box is read afterwards through CloseProgram(), so its state
    // survives the dialog's end.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 lets the text box take all the height the dialog gains when resized.
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

bool TfrmErrorDialog::CloseProgram() const {
    return chkCloseProgram->isChecked();
}

QString TfrmErrorDialog::Text() const {
    return m_memo->toPlainText();
}
