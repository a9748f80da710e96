// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback window offered once the main window has closed: a message and optional contact
// details sent to Netshelf. It is offered once: only "Ask Me Next Time" has it offered again.
#pragma once

#include "web/TNetshelfConfig.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmFeedback : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFeedback(TNetshelfConfig config, QWidget* parent = nullptr);

    // Run once the main window has closed: shows the window modally while the per-user value
    // "ShowFeedback" is not "0", with the account of [Netshelf] in the INI file `settingsPath`
    // (an unreadable file skips it), and sets it to "0" unless the user asked to be asked next
    // time. Returns whether the window was shown.
    static bool OfferAfterClose(const QString& settingsPath);

    // "Send": refuses an empty message; otherwise sends it (a failure shows the message with
    // the support address), then sets "ShowFeedback" to "0" and closes.
    void Send();
    // "Do not send feedback or show this again": "ShowFeedback" "0", closed.
    void NeverAgain();
    // "Ask Me Next Time" was pressed.
    bool AskAgain() const { return m_askAgain; }

    QPlainTextEdit* memMessage;
    QLineEdit* edtEmail;
    QLineEdit* edtName;
    QPushButton* btnSend;
    QPushButton* btnNotNow;
    QPushButton* btnNever;

private:
    void StopAsking();

    TNetshelfConfig m_config;
    bool m_askAgain = false;
};
