// SPDX-License-Identifier: GPL-3.0-or-later
// "Publish to Web..." of the main window: the administrator code, the sign-in dialog, the save,
// a JPEG of each view's picture in a private folder, the publication and its result text. The
// window supplies what only it knows through the callbacks; dialogs run through the modal
// runner and messages through the dialogs hook.
#pragma once

#include "web/TNetshelfConfig.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

class TWebCommands : public QObject {
    Q_OBJECT
public:
    explicit TWebCommands(QWidget* window);

    std::function<TNetshelfConfig()> Config;
    // Saves the open timeline; false when it was not saved.
    std::function<bool()> SaveTimeline;
    // The open timeline's file name without folder.
    std::function<QString()> TimelineKey;
    std::function<QStringList()> ViewNames;
    // Loads the view on the timeline page and lets it repaint.
    std::function<void(const QString& view)> ShowView;
    // The picture "Save Image" takes of the current page.
    std::function<QImage()> TakePicture;
    // The main window's message label.
    std::function<void(const QString& text)> SetMessage;

    // Throws (to the application's handler) when a transfer fails. True once views were
    // loaded for their pictures (the window then shows its own view again).
    bool PublishToWeb();

    static QString SecureAreaCaption() { return tr("Secure Area"); }
    static QString CodePrompt() { return tr("Code:"); }
    static QString AccessDeniedText() { return tr("Incorrect code. Access denied."); }

private:
    QWidget* m_window;
};
