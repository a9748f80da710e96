// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmOptions.h"

#include "app/AppLanguage.h"
#include "display/ui/TMaxEventsControl.h"
#include "storage/IO.h"
#include "storage/TimelineSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// trkMaxEvents is read from ctlMaxEvents in the initializer list, which works only while
// ctlMaxEvents is declared before trkMaxEvents in the class.
TfrmOptions::TfrmOptions(TAppOptions& app, TEventListSettings& events, QWidget* parent)
    : QDialog(parent),
      chkShowHints(new QCheckBox(tr("Show Hints"), this)),
      chkWizard(new QCheckBox(tr("Launch wizard when new timeline created."), this)),
      ctlMaxEvents(new TMaxEventsControl(this)),
      trkMaxEvents(ctlMaxEvents->Slider()),
      chkWelcome(new QCheckBox(tr("Show Welcome screen"), this)),
      cboLanguage(new QComboBox(this)),
      m_app(app),
      m_events(events) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("View and set general options, not specific to any one timeline."), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    layout->addSpacing(6);

    layout->addWidget(chkShowHints);
    auto* note = new QLabel(tr("[help text you see as you move your mouse over things]"), this);
    note->setContentsMargins(24, 0, 0, 4);
    note->setStyleSheet(QStringLiteral("color: #666;"));
    layout->addWidget(note);
    layout->addWidget(chkWizard);

    auto* group = new QGroupBox(tr("Maximum Events to Display"), this);
    auto* g = new QHBoxLayout(group);
    g->addWidget(ctlMaxEvents);
    layout->addWidget(group);
    layout->addWidget(chkWelcome);

    auto* language = new QGroupBox(tr("Language"), this);
    auto* l = new QVBoxLayout(language);
    for (const TLanguageChoice& choice : LanguageChoices())
        cboLanguage->addItem(LanguageChoiceName(choice), QString::fromLatin1(choice.Code));
    l->addWidget(cboLanguage);
    auto* restart = new QLabel(tr("The language changes at the next start."), language);
    restart->setWordWrap(true);
    l->addWidget(restart);
    layout->addWidget(language);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* help = new QLabel(tr("<a href=\"help\">Help</a>"), this);
    // The help topic is the window title, so it follows the translated title.
    connect(help, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    // Accepting only closes the dialog; nothing reaches the options until Apply is called.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The controls start from the current options, so OK without changes writes back the same
    // values.
    chkShowHints->setChecked(m_app.HintsOn);
    chkWizard->setChecked(m_app.NewTimelineWizard);
    ctlMaxEvents->SetValue(m_events.MaxEvents);
    // The box is checked for any stored value except "0", and Apply writes only "1" or "0".
    chkWelcome->setChecked(ReadUserValue(QStringLiteral("ShowTutorialScreen")) != QLatin1String("0"));
    // findData gives -1 when the current language has no item; std::max turns that into the first
    // item.
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(LanguageOption(LanguageOfOption(m_app.Language)))));
}

void TfrmOptions::Apply() {
    m_app.HintsOn = chkShowHints->isChecked();
    m_app.NewTimelineWizard = chkWizard->isChecked();
    // The wizard option is written to the defaults file at once, as well as set in memory.
    WriteWizardOption(DefaultSettingsPath(), m_app.NewTimelineWizard);
    m_app.Language = cboLanguage->currentData().toString();
    WriteLanguageOption(DefaultSettingsPath(), m_app.Language);
    m_events.MaxEvents = ctlMaxEvents->Value();
    // The welcome-screen choice goes to the per-user values rather than to the options object.
    WriteUserValue(QStringLiteral("ShowTutorialScreen"), chkWelcome->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
