// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmNotification.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// The window flags keep the frame above other windows, without a border or focus, and together
// with WA_ShowWithoutActivating below, showing it never takes the keyboard from the window the
// user is typing in.
TfrmNotification::TfrmNotification(QWidget* owner, const QString& header, const QString& text)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("frmNotification"));
    // Closing deletes the frame, so after the timer fires the pointer returned by ShowNotification
    // no longer points to a live object.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral(
        "QFrame#frmNotification { background: #fdfdfd; border: 1px solid #9aa7b8; }"));
    lblHeader = new QLabel(header, this);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    lblHeader->setFont(bold);
    lblHeader->setStyleSheet(QStringLiteral("color: #1f3b63;"));
    lblText = new QLabel(text, this);
    lblText->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblHeader);
    layout->addWidget(lblText, 1);
    // The fixed size lets ShowNotification place the window from width() and height() before it is
    // shown.
    setFixedSize(320, 100);
}

TfrmNotification* TfrmNotification::ShowNotification(QWidget* owner, const QString& header,
                                                     const QString& text, int milliseconds) {
    auto* window = new TfrmNotification(owner, header, text);
    if (owner) {
        const QRect area = owner->geometry();
        // The window sits 16 pixels in from the owner's bottom-right corner; for an owner whose
        // right is 1199 and bottom 799, x = 1199 - 320 - 16 = 863 and y = 799 - 100 - 16 = 683.
        window->move(area.right() - window->width() - 16, area.bottom() - window->height() - 16);
    }
    window->show();
    // With the window as context, the timer is dropped if the window is deleted first.
    QTimer::singleShot(milliseconds, window, &QWidget::close);
    return window;
}
