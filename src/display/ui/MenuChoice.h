// SPDX-License-Identifier: GPL-3.0-or-later
// A pop-up menu whose choice the caller runs: the menu is shown at `globalPos` and the chosen
// action returned (nullptr when none) without its triggered() having run, so the caller runs it
// exactly once.
#pragma once

#include <QPoint>

class QAction;
class QMenu;

QAction* ChooseFromMenu(QMenu& menu, QPoint globalPos);
