// SPDX-License-Identifier: GPL-3.0-or-later
// The title's pop-up menu and what its entries do: "Edit Text...", "Change Font..." and
// "Change Colour...". The title itself is kept and painted by the timeline control.
#pragma once

#include <QObject>

class QMenu;
class QWidget;
class TTimeLine;

class TfrmTitle : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Hint = QT_TR_NOOP("Drag to move, right-click to see options");

    TfrmTitle(TTimeLine& timeline, QWidget* parent);

    // The menu with one action per entry; `parent` owns it (nullptr: the caller does).
    QMenu* CreateMenu(QWidget* parent);

    // An input box captioned "Edit Title"; a cancelled box keeps the text.
    void EditText();
    void ChangeFont();
    // Sets the colour of the label and of the title window.
    void ChangeColour();

private:
    void Changed();

    TTimeLine& m_timeline;
    QWidget* m_parent;
};
