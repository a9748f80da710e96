// SPDX-License-Identifier: GPL-3.0-or-later
// Timelines handed to the running Vezizivu: a second start with a .tml (a file manager opening a
// timeline) leaves its path in a private request folder of the user's session and ends; the
// running program watches that folder and opens the timeline.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

class TOpenRequests : public QObject {
    Q_OBJECT
public:
    // Watches the request folder of the session (made, mode 0700, when missing).
    explicit TOpenRequests(QObject* parent = nullptr);

    // Leaves a request to open `path` for the running program; false when it could not be written.
    static bool Send(const QString& path);
    // The request folder: beside the single-instance lock.
    static QString Folder();
    // Reads and removes every waiting request, oldest first; returns the timelines that exist.
    // Requests that are too long, not a .tml or not a file are dropped.
    static QStringList Take();

Q_SIGNALS:
    void OpenRequested(const QString& path);

private:
    void Deliver();

    QFileSystemWatcher m_watcher;
};
