// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window gives its command classes: the document, the command registry, the
// window that parents their dialogs, and the window's services they call back.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;
class TActionRegistry;
class TTimelineDocument;

struct TCommandContext {
    TTimelineDocument& Doc;
    TActionRegistry& Actions;
    QWidget* Window;
    // Shows an error as the window shows every error; the command is abandoned.
    std::function<void(const std::exception&)> OnError;
    // Opens a help topic (a dialog's "Help" link).
    std::function<void(const QString& topic)> Help;
    // Applies the current view again and re-ticks the display commands.
    std::function<void()> ReloadView;
};
