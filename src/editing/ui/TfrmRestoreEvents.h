// SPDX-License-Identifier: GPL-3.0-or-later
// "Restore Events": the displayed events blown away from the display, each with a tick box;
// "OK" shows the ticked ones again.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TTimeLine;
class TdtmMain;

class TfrmRestoreEvents : public QDialog {
    Q_OBJECT
public:
    TfrmRestoreEvents(TdtmMain& dm, TTimeLine& timeline, QWidget* parent = nullptr);

    QListWidget* lstEvents;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QLabel* lnkHelp;

    // "OK": restores the ticked events, lays the display out again and closes.
    void Ok();
    // IDs of the ticked events, in list order.
    std::vector<int> TickedIDs() const;

Q_SIGNALS:
    // The help topic named by the dialog's caption.
    void HelpRequested(const QString& topic);

private:
    TdtmMain& m_dm;
    TTimeLine& m_timeline;
};
