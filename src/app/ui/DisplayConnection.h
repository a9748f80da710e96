// The display the window opens on. Qt ends the program with SIGABRT when its X11 platform cannot
// connect, and an X server refuses connections for a moment while it resets (after its last
// client left) or starts: checked before the application is made, a display that is not there
// yet is waited for a few seconds, and one that never answers ends the program with a message.
#pragma once

#include <QString>

#include <chrono>

struct TDisplayCheck {
    bool Ok = true;
    QString Message; // why the display cannot be used, when not Ok
};

// Whether the program's windows go to an X11 display: QT_QPA_PLATFORM names "xcb" or is empty
// on a desktop without Wayland.
bool UsesX11Display();

// Tries to connect to the X11 display named by DISPLAY until it answers or `patience` has
// passed; Ok at once when the windows do not go to an X11 display.
TDisplayCheck WaitForDisplay(std::chrono::milliseconds patience);
