// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ui/TfrmFeedback.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ui/TModalRunner.h"
#include "storage/IO.h"
#include "web/NetshelfFeedback.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Sets the busy cursor for as long as an instance lives and restores it in the destructor. Qt
// keeps override cursors on a stack, so each set must be matched by exactly one restore. Copying
// is deleted because a copy would restore a second time and pop a cursor it never pushed.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Returns a word-wrapping label owned by `parent`, so long sentences wrap to the dialog's width
// instead of widening it.
QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

// Builds the whole window in a fixed order: the heading, the message box, the contact group, then
// the button row. The configuration is moved into `m_config` and kept for `Send`. The window stays
// on top so it is not lost behind other windows once the main window has closed.
TfrmFeedback::TfrmFeedback(TNetshelfConfig config, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_config(std::move(config)) {
    setObjectName(QStringLiteral("frmFeedback"));
    setWindowTitle(tr("Feedback"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("How was your experience using Corvane software?"), this);
    QFont big = heading->font();
    big.setBold(true);
    // The heading is bold and 1.2 times the label's usual size; a 10 pt font, for example, becomes
    // 12 pt.
    big.setPointSizeF(big.pointSizeF() * 1.2);
    heading->setFont(big);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(tr("(please give any comments including any issues)"), this));
    memMessage = new QPlainTextEdit(this);
    memMessage->setObjectName(QStringLiteral("memMessage"));
    memMessage->setMinimumSize(440, 140);
    layout->addWidget(memMessage);
    layout->addWidget(new QLabel(tr("Thank you for your time."), this));
    layout->addWidget(WrappedLabel(
        tr("Need a little help or have a comment? We'd love to hear from you!"), this));

    auto* contact = new QGroupBox(tr("Contact Details"), this);
    auto* contactLayout = new QVBoxLayout(contact);
    contactLayout->addWidget(WrappedLabel(
        tr("Optional and confidential. For if you would like a response, help or would "
                       "not mind being contacted."),
        contact));
    auto* form = new QFormLayout;
    edtEmail = new QLineEdit(contact);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtName = new QLineEdit(contact);
    edtName->setObjectName(QStringLiteral("edtName"));
    form->addRow(tr("Email"), edtEmail);
    form->addRow(tr("Name"), edtName);
    contactLayout->addLayout(form);
    layout->addWidget(contact);

    auto* buttons = new QHBoxLayout;
    btnNever = new QPushButton(tr("Do not send feedback or show this again"), this);
    btnNever->setObjectName(QStringLiteral("btnNever"));
    btnNotNow = new QPushButton(tr("Ask Me Next Time"), this);
    btnNotNow->setObjectName(QStringLiteral("btnNotNow"));
    btnSend = new QPushButton(tr("Send"), this);
    btnSend->setObjectName(QStringLiteral("btnSend"));
    // Send is the dialog's default button for the Enter key.
    btnSend->setDefault(true);
    buttons->addWidget(btnNever);
    // The stretch holds "never" at the left and pushes "Ask Me Next Time" and "Send" to the right
    // edge.
    buttons->addStretch();
    buttons->addWidget(btnNotNow);
    buttons->addWidget(btnSend);
    layout->addLayout(buttons);

    connect(btnSend, &QPushButton::clicked, this, &TfrmFeedback::Send);
    // The flag is set before `reject()` so that `OfferAfterClose` can read it after the modal run
    // returns. It is the only way the window closes without the asking being stopped.
    connect(btnNotNow, &QPushButton::clicked, this, [this] {
        m_askAgain = true;
        reject();
    });
    connect(btnNever, &QPushButton::clicked, this, &TfrmFeedback::NeverAgain);
}

// The message is checked after trimming, so a message of only spaces or newlines is refused as
// well. The warning leaves the window open so the user can type something.
void TfrmFeedback::Send() {
    const QString message = memMessage->toPlainText();
    if (message.trimmed().isEmpty()) {
        Dialogs().ShowMessage(TMsgKind::Warning, FeedbackEmptyText(), windowTitle());
        return;
    }
    try {
        // The wait cursor lives only inside the `try` block. If `SendFeedback` throws, unwinding
        // restores the cursor before the error box appears.
        TWaitCursor wait;
        SendFeedback(m_config, FeedbackText(message, edtEmail->text(), edtName->text()),
                     QDateTime::currentDateTime());
    } catch (const EVzError&) {
        // The failure text names the configured support address so the user can still send the
        // message another way. The code then falls through and stops asking just as a successful
        // send would.
        Dialogs().ShowMessage(TMsgKind::Error, FeedbackFailedText(m_config.SupportEmail),
                              windowTitle());
    }
    StopAsking();
    accept();
}

void TfrmFeedback::NeverAgain() {
    StopAsking();
    accept();
}

// Writes the per-user value "0" that `OfferAfterClose` checks. A failed write is shown to the user
// but not rethrown, so `Send` and `NeverAgain` still go on to close the window.
void TfrmFeedback::StopAsking() {
    try {
        WriteUserValue(QStringLiteral("ShowFeedback"), QStringLiteral("0"));
    } catch (const EVzError& e) {
        Dialogs().ShowMessage(TMsgKind::Error, e.Message(), windowTitle());
    }
}

bool TfrmFeedback::OfferAfterClose(const QString& settingsPath) {
    // Any stored value other than "0", including none at all, lets the window be offered.
    if (ReadUserValue(QStringLiteral("ShowFeedback")) == QLatin1String("0"))
        return false;
    TNetshelfConfig config;
    try {
        // An unreadable or invalid settings file skips the offer entirely: nothing is shown and
        // the "ShowFeedback" value is left as it was.
        config = ReadNetshelfConfig(settingsPath);
    } catch (const EVzError&) {
        return false;
    }
    // The window has no parent because the main window has already closed.
    TfrmFeedback window(std::move(config));
    // Offered once: closing the window any way but "Ask Me Next Time" stops the asking.
    if (TModalRunner::Run(window) != QDialog::Accepted && !window.AskAgain())
        window.StopAsking();
    // Reports that the window was shown, whatever the user then chose.
    return true;
}
