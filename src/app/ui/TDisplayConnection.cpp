// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TDisplayConnection.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <csignal>

bool TDisplayConnection::UsesX11Display() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("xcb");
    // X11 is ruled out only when WAYLAND_DISPLAY is set and XDG_SESSION_TYPE is wayland; other
    // values such as x11 keep X11.
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland");
}

TDisplayConnection::TDisplayConnection(std::chrono::milliseconds patience) {
    if (!UsesX11Display())
        return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        m_message = QCoreApplication::translate("TDisplayConnection", "No display is set (DISPLAY is empty): the window cannot be shown.");
        return;
    }
    // A server that resets closes the socket under a connection being set up, and the write
    // into it would end the program with SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    // TRestore puts the previous SIGPIPE action back on every way out of the constructor,
    // including the return after a successful connection.
    struct TRestore {
        const struct sigaction& Previous;
        ~TRestore() { sigaction(SIGPIPE, &Previous, nullptr); }
    } restore{previous};
    const QDeadlineTimer deadline(patience);
    // Pauses between tries run 20, 40, 80, 160, 250, 250… ms.
    for (int pause = 20;; pause = qMin(pause * 2, 250)) {
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(connection) == 0) {
            // The answering connection is not closed here; only the destructor closes it.
            m_connection = connection;
            return;
        }
        // xcb_connect returns a connection object even on failure, and that object must still be
        // freed with xcb_disconnect.
        xcb_disconnect(connection);
        if (deadline.hasExpired())
            break;
        // The sleep is clamped to the time left, but is at least 1 ms, so one more try follows
        // near the deadline.
        QThread::msleep(qMin<qint64>(pause, qMax<qint64>(1, deadline.remainingTime())));
    }
    // Reached only after the deadline; a non-empty m_message makes Ok() false.
    m_message = QCoreApplication::translate("TDisplayConnection", "The display \"%1\" cannot be opened: the window cannot be shown.")
                    .arg(QString::fromLocal8Bit(display));
}

TDisplayConnection::~TDisplayConnection() {
    // Only a successful X11 construction holds a connection; otherwise there is nothing to close.
    if (m_connection)
        xcb_disconnect(m_connection);
}
