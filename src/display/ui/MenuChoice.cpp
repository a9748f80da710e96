// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/MenuChoice.h"

#include <QAction>
#include <QMenu>

#include <vector>

QAction* ChooseFromMenu(QMenu& menu, QPoint globalPos) {
    // QMenu::exec triggers the chosen action itself; the caller triggers it once more.
    std::vector<QAction*> quiet;
    for (QAction* action : menu.actions())
        if (!action->signalsBlocked()) {
            action->blockSignals(true);
            quiet.push_back(action);
        }
    QAction* chosen = menu.exec(globalPos);
    for (QAction* action : quiet)
        action->blockSignals(false);
    return chosen;
}
