// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's scenes: each one sets up a screen or dialog of the program and pictures it.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class TGallery;

struct TScene {
    QString Name;  // chosen on the command line
    QString About; // one line for --list
    std::function<void(TGallery&)> Run;
};
using TScenes = std::vector<TScene>;

// The main window: its pages, ribbon tabs, notices, kiosk mode, the wizards and help.
TScenes WindowScenes();
// The dialogs the window's commands open (display settings, groups, shift, export, search, views).
TScenes DialogScenes();
// The event editor, the detail pages, picture reduction and the web dialogs.
TScenes EditingScenes();
