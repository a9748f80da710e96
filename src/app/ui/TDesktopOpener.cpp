// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TDesktopOpener.h"

#include "app/TimelineDocument.h"
#include "app/ui/TfrmMain.h"
#include "storage/TimelineFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

TDesktopOpener::TDesktopOpener(TfrmMain& window) : QObject(&window), m_window(window) {
    // Each path announced by m_requests is handed to Open.
    connect(&m_requests, &TOpenRequests::OpenRequested, this, &TDesktopOpener::Open);
}

void TDesktopOpener::Open(const QString& path) {
    // Paths queue in arrival order, and the window is brought forward before any opening.
    m_waiting << path;
    m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
    OpenWaiting();
}

void TDesktopOpener::OpenWaiting() {
    if (m_waiting.isEmpty())
        return;
    // A dialog or question of the window is open: the timeline waits until it is answered.
    if (QApplication::activeModalWidget() != nullptr) {
        // Polls every 250 ms until the modal widget closes; the queued paths are kept meanwhile.
        QTimer::singleShot(250, this, &TDesktopOpener::OpenWaiting);
        return;
    }
    const QString path = m_waiting.takeFirst();
    try {
        const QString open = m_window.Document().State().FileName;
        // A file the window already shows is not opened again; QFileInfo equality compares file
        // locations rather than the text of the two paths.
        const bool already = !open.isEmpty() && QFileInfo(open) == QFileInfo(path);
        if (!already)
            m_window.OpenTimelineFile(path);
    } catch (const std::exception& e) {
        // A failed open is reported like any window error, and the remaining paths still run.
        m_window.HandleError(e);
    }
    // The next path waits for a zero timer, so the event loop runs in between and a dialog opened
    // by this file is waited for.
    if (!m_waiting.isEmpty())
        QTimer::singleShot(0, this, &TDesktopOpener::OpenWaiting);
}
