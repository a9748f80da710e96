// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGalleryWindow.h"

#include "TGallery.h"
#include "app/TActionRegistry.h"
#include "storage/IO.h"
#include "support/TimelineFiles.h"

#include <QFile>
#include <QSettings>

// The constructor clears the program's stored settings and syncs them, then deletes the default
// settings file. The window therefore starts as it would for a new account. Unqueued questions are
// answered No.
TGalleryWindow::TGalleryWindow(TGallery& gallery)
    : m_folder(gallery.NewFolder(QStringLiteral("window"))) {
    QSettings("Corvane", "Vezizivu").clear();
    QSettings("Corvane", "Vezizivu").sync();
    QFile::remove(DefaultSettingsPath());
    m_dialogs.SetDefaultAnswer(TMsgButton::No);
}

TGalleryWindow::~TGalleryWindow() = default;

TfrmMain& TGalleryWindow::Open(const QStringList& args) {
    // A second call replaces and destroys the earlier window. Every error the window would present
    // is only collected for RequireNoErrors, and the presenter returns false.
    m_window = std::make_unique<TfrmMain>(args);
    m_window->SetErrorPresenter([this](const QString& text) {
        m_errors << text;
        return false;
    });
    return *m_window;
}

TfrmMain& TGalleryWindow::OpenOn(const QString& name, int events) {
    // HasBeenRun is set before the window is made, so it starts past its first run.
    QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", "1");
    TfrmMain& w = Open();
    w.resize(1180, 720);
    w.show();
    MakeTimelineFile(m_folder + name, events);
    // The file name is queued before Open is triggered, so the Open command's file question gets
    // the made timeline.
    m_dialogs.QueueFileName(m_folder + name);
    Require(w.Actions().Trigger(TCommandId::actOpen), QStringLiteral("Open is not offered"));
    RequireNoErrors();
    return w;
}

void TGalleryWindow::RequireNoErrors() const {
    // When errors were collected, all of them are listed in the failure message, one per line.
    Require(m_errors.isEmpty(),
            QStringLiteral("the window showed: ") + m_errors.join(QLatin1Char('\n')));
}
