// SPDX-License-Identifier: GPL-3.0-or-later
// The group command of the main window: the groups window (made on first use), after which the
// event rows, bars, legend and group lists follow the groups as they are now.
#pragma once

#include "app/ui/TCommandContext.h"

#include <QObject>

class TfrmCategory;

class TGroupCommands : public QObject {
    Q_OBJECT
public:
    explicit TGroupCommands(TCommandContext context);

    // Where the groups' icons are chosen from.
    std::function<QString()> IconsFolder;

    // Sets the handler of "Groups..." in the registry.
    void Wire();
    void EditGroups();
    // A group row was inserted (the groups window on show takes it into its name box) or changed.
    void GroupInserted();
    void GroupRowChanged();

private:
    TCommandContext m_c;
    TfrmCategory* m_groups = nullptr; // made on first use, a child of the window
};
