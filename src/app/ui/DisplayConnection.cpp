/*
 * Checks that an X11 display answers before the Qt application is made. The environment first
 * decides whether windows go to X11 at all, and other platforms pass at once. For X11, a test xcb
 * connection to DISPLAY is opened and closed again and again, with pauses doubling from 20 ms up
 * to 250 ms, until one succeeds or the patience runs out. Only a failure carries a message.
 */
#include "app/ui/DisplayConnection.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <QtGlobal>

#include <xcb/xcb.h>

bool UsesX11Display() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("xcb");
    // Without QT_QPA_PLATFORM, X11 is ruled out only when WAYLAND_DISPLAY is set and the session
    // type is wayland.
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland");
}

TDisplayCheck WaitForDisplay(std::chrono::milliseconds patience) {
    if (!UsesX11Display())
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return {false, QStringLiteral("No display is set (DISPLAY is empty): the window cannot be shown.")};
    const QDeadlineTimer deadline(patience);
    for (int pause = 20;; pause = qMin(pause * 2, 250)) {
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        if (error == 0)
            return {};
        if (deadline.hasExpired())
            break;
        // Never sleeps past the deadline, but sleeps at least 1 ms. For example, with 30 ms left
        // and a pause of 80 it sleeps 30, then tries once more before the expiry check.
        QThread::msleep(qMin<qint64>(pause, qMax<qint64>(1, deadline.remainingTime())));
    }
    return {false, QStringLiteral("The display \"%1\" cannot be opened: the window cannot be shown.")
                       .arg(QString::fromLocal8Bit(display))};
}
