// SPDX-License-Identifier: GPL-3.0-or-later
// A main window as the user meets it, with scripted answers, a recorded error window and the
// per-user values and defaults file of a fresh account.
#pragma once

#include "app/ui/TfrmMain.h"
#include "common/ScriptedDialogs.h"
#include "storage/IO.h"
#include "support/TestSupport.h"
#include "support/TimelineFiles.h"
#include "support/WindowParts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

// Forgets the account's per-user values, defaults file and folders.
inline void ResetAccount() {
    QSettings("Corvane", "Vezizivu").clear();
    QSettings("Corvane", "Vezizivu").sync();
    QFile::remove(DefaultSettingsPath());
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        dialogs.SetDefaultAnswer(TMsgButton::No);
        folder = vztest::NewTempFolder("app") + "/";
    }
    void TearDown() override { window.reset(); }

    TfrmMain& Open(const QStringList& args = {"vezizivu"}) {
        window = std::make_unique<TfrmMain>(args);
        window->SetErrorPresenter([this](const QString& text) {
            errors << text;
            return closeOnError;
        });
        return *window;
    }
    // A window of 1180 x 720, past its first run, showing a made timeline of `events` events
    // that "Open" opened.
    TfrmMain& OpenWindowOn(const QString& name, int events) {
        QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", "1");
        TfrmMain& w = Open();
        w.resize(1180, 720);
        w.show();
        MakeTimelineFile(folder + name, events);
        dialogs.QueueFileName(folder + name);
        w.Actions().Trigger(TCommandId::actOpen);
        return w;
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    QString folder;
    QStringList errors;
    bool closeOnError = false;
    std::unique_ptr<TfrmMain> window;
};
