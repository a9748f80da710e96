// SPDX-License-Identifier: GPL-3.0-or-later
// "Shift Events": moves every event whose start lies in a range, or the ticked displayed events,
// forwards or backwards by a number of minor or major units. It remembers its position, the
// amount and the range values per user.
#pragma once

#include "editing/EventShifter.h"

#include <QDialog>

#include <exception>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TTimeLine;
class TdtmMain;

class TfrmEventShifter : public QDialog {
    Q_OBJECT
public:
    // The event list is the timeline's displayed events; the unit system is the timeline's.
    TfrmEventShifter(TdtmMain& dm, const TTimeLine& timeline, QWidget* parent = nullptr);
    ~TfrmEventShifter() override;

    QLineEdit* edtAmount;
    QComboBox* cmbUnit;
    QRadioButton* rbForwards;
    QRadioButton* rbBackwards;
    QRadioButton* rbRange;
    QLineEdit* edtFrom;   // number boxes: every unit system but Calendar Dates
    QLineEdit* edtTo;
    QDateEdit* dtpFrom;   // date pickers: Calendar Dates
    QDateEdit* dtpTo;
    QRadioButton* rbSelect;
    QListWidget* lstEvents;
    QCheckBox* chkFeedback;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QLabel* lnkHelp;

    // What a failure (an amount that is not a whole number, a failed statement) is given to;
    // without one it is shown as an error message. The dialog stays open.
    std::function<void(const std::exception&)> OnError;

    // Runs the dialog through the modal runner; true when events were shifted.
    bool Execute();
    bool Shifted() const { return m_shifted; }
    // "OK": shifts as the controls say and closes, or shows why not.
    void Ok();

    static QString SettingsGroup() { return QStringLiteral("EventShifter"); }

Q_SIGNALS:
    // The help topic named by the dialog's caption.
    void HelpRequested(const QString& topic);

private:
    TShiftRequest Request() const;
    void LoadSettings();
    void SaveSettings() const;

    TdtmMain& m_dm;
    TUnitSystem m_units;
    std::vector<TShiftTarget> m_targets; // in the order of lstEvents
    bool m_shifted = false;
};
