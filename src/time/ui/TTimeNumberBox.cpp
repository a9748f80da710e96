// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/ui/TTimeNumberBox.h"

#include "time/TimeEntry.h"

#include <QKeyEvent>

TTimeNumberBox::TTimeNumberBox(int maxLength, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(maxLength);
}

void TTimeNumberBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl or Meta combinations skip the filter so copy, paste and select all still work.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut) {
        for (QChar c : event->text()) {
            // Control characters other than backspace and tab are not filtered; any other
            // character that FilterTimeKey turns into no key drops the whole press.
            if (c.unicode() < 0x20 && c.unicode() != 8 && c.unicode() != 9)
                continue; // Enter, Escape and the like keep their meaning.
            QChar key = c;
            FilterTimeKey(key);
            if (key.isNull()) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}
