// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window of long operations: a small tool window centred on the main window with
// the stage text and a meter. While it is shown its title cycles every 200 ms through
// "Please Wait" to "Please Wait....." and back. It is not modal; showing a stage lets pending
// painting run so the program stays drawn, while clicks and keys wait until the operation ends.
//
// Stoppable work (a search that takes long) shows a Cancel button: Cancel, Esc, closing this
// window or the main window ask the work to stop. While the work polls for that, only this
// window and painting see events; clicks, keys, timers and socket notices meant for the rest
// of the program wait (or are dropped, for input), so nothing else starts inside the work.
#pragma once

#include "common/Progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TfrmProgress : public QDialog, public TProgress {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* mainWindow);
    ~TfrmProgress() override;

    void SetStage(const QString& text) override;
    void SetMeter(qint64 done, qint64 total) override;
    void HideProgress() override;
    void ProcessEvents() override;
    bool CanStop() const override { return true; }
    void BeginStoppable(const QString& stage) override;
    void EndStoppable() override;
    bool StopRequested() override;

    QString StageText() const;
    int MeterValue() const;
    // The Cancel button of stoppable work (hidden otherwise).
    QPushButton* CancelButton() const { return m_cancel; }
    // The title the next tick shows.
    static QString TitleAt(int step);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void AskStop();
    void ShowCancel(bool shown);
    bool IsMine(QObject* object) const;

    QLabel* m_stage;
    QProgressBar* m_meter;
    QPushButton* m_cancel;
    QTimer* m_timer;
    int m_step = 0;
    int m_stoppable = 0;
    QString m_stoppableStage;
    bool m_stopAsked = false;
    bool m_shownForStop = false;
};
