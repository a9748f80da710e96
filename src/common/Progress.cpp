// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Progress.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// The installed progress; it is not owned here, and the installer must uninstall it before
// destroying it.
TProgress* g_progress = nullptr;

TProgress& DefaultProgress() {
    // Created on first use and kept for the program's life, so Progress() always has an object to
    // return.
    static TRecordingProgress progress;
    return progress;
}
} // namespace

void TRecordingProgress::SetStage(const QString& text) {
    m_stages << text;
    m_visible = true;
}

void TRecordingProgress::SetMeter(qint64, qint64) {}

void TRecordingProgress::HideProgress() {
    m_visible = false;
    ++m_hides;
}

void TRecordingProgress::Clear() {
    m_stages.clear();
    m_visible = false;
    m_hides = 0;
}

TProgress& Progress() {
    return g_progress ? *g_progress : DefaultProgress();
}

// Returns the previous progress so the caller can restore it; passing nullptr returns to the
// recording one.
TProgress* SetProgress(TProgress* progress) {
    TProgress* previous = g_progress;
    g_progress = progress;
    return previous;
}

void SetStage(const QString& text) {
    Progress().SetStage(text);
}

TBusyCursor::TBusyCursor() {
    // Only a GUI application has a cursor to change. m_set makes the destructor restore only an
    // override this guard set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_set = true;
    }
}

TBusyCursor::~TBusyCursor() {
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
}
