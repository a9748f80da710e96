// SPDX-License-Identifier: GPL-3.0-or-later
// The event commands of the main window: the editor on an event, "New Event...", "Duplicate...",
// "Shift Events...", "Import Pictures..." and "Restore Events...". Each change is one undo step and
// ends by showing the events again.
#pragma once

#include "app/ui/TCommandContext.h"

#include <QObject>

class TtlEvent;

class TEventCommands : public QObject {
    Q_OBJECT
public:
    explicit TEventCommands(TCommandContext context);

    // The event "Duplicate..." copies (0 for none: the command is then disabled).
    std::function<int()> CurrentEvent;
    // Called after OK in the editor (a detail page on show follows its event's row).
    std::function<void()> EventEdited;
    // Called with the folder the user chose pictures from.
    std::function<void(const QString& folder)> FolderChosen;

    // Sets the handlers of the commands in the registry, and the rule that enables "Duplicate...".
    void Wire();

    // The editor on a displayed event; true for OK.
    bool RunEventEditor(TtlEvent& event);
    // The editor on a displayed event; after OK the current view is applied again.
    void EditEvent(int id);
    void AddEvent();
    // The repeat dialog for event `id`, its copies, and the events shown again.
    void DuplicateEvent(int id);
    void ShiftEvents();
    void ImportPictures();
    void RestoreEvents();
    // Runs the current search or view again (after events moved or changed).
    void RerunDisplay();

private:
    TCommandContext m_c;
    bool m_duplicateAllowed = false;
};
