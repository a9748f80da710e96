// SPDX-License-Identifier: GPL-3.0-or-later
// A main window as a new user meets it, for the gallery: a fresh account, questions answered from
// a script (No unless queued), and the errors it would show kept in a list.
#pragma once

#include "app/ui/TfrmMain.h"
#include "common/ScriptedDialogs.h"

#include <QString>
#include <QStringList>

#include <memory>

class TGallery;

class TGalleryWindow {
public:
    explicit TGalleryWindow(TGallery& gallery);
    ~TGalleryWindow();
    TGalleryWindow(const TGalleryWindow&) = delete;
    TGalleryWindow& operator=(const TGalleryWindow&) = delete;

    // The window, made with the command line `args`.
    TfrmMain& Open(const QStringList& args = {QStringLiteral("vezizivu")});
    // A window of 1180 x 720, past its first run, showing a made timeline of `events` events
    // that "Open" opened.
    TfrmMain& OpenOn(const QString& name, int events);

    TfrmMain& Window() { return *m_window; }
    TScriptedDialogs& Dialogs() { return m_dialogs; }
    // The scene's own folder for timelines and other files (ends with '/').
    const QString& Folder() const { return m_folder; }
    // Fails the scene when the window showed an error.
    void RequireNoErrors() const;

private:
    TScriptedDialogs m_dialogs;
    TDialogsScope m_scope{m_dialogs};
    QString m_folder;
    QStringList m_errors;
    std::unique_ptr<TfrmMain> m_window;
};
