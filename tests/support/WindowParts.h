// SPDX-License-Identifier: GPL-3.0-or-later
// A named part of a window (a page, panel, box or slider), found by its object name: the main
// window keeps its widgets to itself.
#pragma once

#include <QObject>
#include <QWidget>

#include <stdexcept>
#include <string>

template <class T = QWidget>
T* Part(const QObject& window, const char* name) {
    T* part = window.findChild<T*>(QString::fromLatin1(name));
    if (!part)
        throw std::logic_error(std::string("The window has no part named ") + name);
    return part;
}
