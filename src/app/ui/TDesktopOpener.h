// SPDX-License-Identifier: GPL-3.0-or-later
// Opens in the main window the timelines that later starts of the program hand over (a file
// manager opening a .tml while Vezizivu runs), and brings the window to the front.
#pragma once

#include "app/TOpenRequests.h"

#include <QObject>
#include <QStringList>

class TfrmMain;

class TDesktopOpener : public QObject {
    Q_OBJECT
public:
    explicit TDesktopOpener(TfrmMain& window);

    // Opens `path` now, or once the open dialog or question is answered.
    void Open(const QString& path);

private:
    void OpenWaiting();

    TfrmMain& m_window;
    TOpenRequests m_requests;
    QStringList m_waiting;
};
