// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog: hints, the new-timeline wizard, the most events a search may display and
// the welcome screen, and the language the program speaks from its next start.
#pragma once

#include "storage/DisplaySettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class TMaxEventsControl;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    TfrmOptions(TAppOptions& app, TEventListSettings& events, QWidget* parent = nullptr);

    // OK: the options take the dialog's values; the wizard option is written to the defaults
    // file at once, and so is the language; the welcome-screen choice goes to the per-user values.
    void Apply();

    QCheckBox* chkShowHints;
    QCheckBox* chkWizard;
    TMaxEventsControl* ctlMaxEvents;
    QSlider* trkMaxEvents; // the control's slider
    QCheckBox* chkWelcome;
    QComboBox* cboLanguage; // the data of each item is the option's value

Q_SIGNALS:
    void HelpRequested(const QString& topic);

private:
    TAppOptions& m_app;
    TEventListSettings& m_events;
};
