// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TAppEventFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

TAppEventFilter::TAppEventFilter(std::function<bool()> hintsAllowed, QObject* parent)
    : QObject(parent), m_hintsAllowed(std::move(hintsAllowed)) {}

bool TAppEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // With no hints callback, tooltips pass through; otherwise they are swallowed while the
        // callback reports hints off.
        return m_hintsAllowed && !m_hintsAllowed();
    case QEvent::Wheel:
        return WheelToArrowKeys(watched, event);
    default:
        return false;
    }
}

bool TAppEventFilter::WheelToArrowKeys(QObject* watched, QEvent* event) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    if (delta == 0 && wheel->angleDelta().x() != 0)
        return false; // a sideways wheel is no up-or-down turn
    // Keys go to the focused widget, else to the object that received the wheel event, when that
    // is a widget.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = qobject_cast<QWidget*>(watched);
    if (!target)
        return false;
    // Fine-grained wheels send parts of a notch: one arrow key per whole notch.
    int keys = std::max(1, std::abs(delta) / 120);
    // A whole-notch delta such as -240 sends two Down keys at once, and an all-zero delta sends
    // one Down. Partial deltas add up, with up and down cancelling: three turns of +40 reach 120
    // and send one Up.
    if (delta != 0 && std::abs(delta) < 120) {
        m_wheelRemainder += delta;
        keys = std::abs(m_wheelRemainder) / 120;
        // The partial turn is swallowed, so it neither scrolls nor reaches the widget.
        if (keys == 0)
            return true;
        // The remainder keeps its sign: -130 leaves -10.
        m_wheelRemainder %= 120;
    }
    const int key = WheelKey(delta);
    for (int i = 0; i < keys; ++i) {
        // Each key is a press and release pair carrying the wheel's modifiers.
        QKeyEvent press(QEvent::KeyPress, key, wheel->modifiers());
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, wheel->modifiers());
        QApplication::sendEvent(target, &release);
    }
    return true;
}
