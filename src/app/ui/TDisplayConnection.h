// SPDX-License-Identifier: GPL-3.0-or-later
// The display the window opens on. Qt ends the program with SIGABRT when its X11 platform cannot
// connect, and an X server refuses connections for a moment while it starts or resets (it resets
// whenever its last client leaves). Before the application is made, the display is waited for a
// few seconds; the connection that answered is held until Qt has connected, so the server cannot
// reset in between (for want of clients). A display that never answers ends the program with a
// message instead.
#pragma once

#include <QString>

#include <chrono>

struct xcb_connection_t;

class TDisplayConnection {
public:
    // Connects to the X11 display named by DISPLAY, trying again until it answers or `patience`
    // has passed; Ok at once, holding nothing, when the windows do not go to an X11 display.
    explicit TDisplayConnection(std::chrono::milliseconds patience);
    ~TDisplayConnection();
    TDisplayConnection(const TDisplayConnection&) = delete;
    TDisplayConnection& operator=(const TDisplayConnection&) = delete;

    bool Ok() const { return m_message.isEmpty(); }
    // Why the display cannot be used, when not Ok.
    const QString& Message() const { return m_message; }

    // Whether the program's windows go to an X11 display: QT_QPA_PLATFORM names "xcb", or is
    // empty outside a Wayland session.
    static bool UsesX11Display();

private:
    xcb_connection_t* m_connection = nullptr;
    QString m_message;
};
