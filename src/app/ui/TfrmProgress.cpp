// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// The two fixed heights of the window; ShowCancel switches to the taller one so the Cancel row
// fits below the meter.
constexpr int kWidth = 360;
constexpr int kHeight = 110;
constexpr int kHeightWithCancel = 150;

// Mouse, wheel, key, shortcut, context-menu, touch, tablet and drag-and-drop events count as
// input. While StopRequested polls, eventFilter drops these for any window but this one.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return true;
    default:
        return false;
    }
}
} // namespace

// With CustomizeWindowHint, only the hints named here are shown, so the title bar has no close
// button until ShowCancel adds it. The labels, meter, button and timer are children of the dialog
// and are deleted with it, which is why the destructor can be defaulted.
TfrmProgress::TfrmProgress(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_stage(new QLabel(this)),
      m_meter(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)),
      m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress"));
    // Not modal, so the main window stays enabled. ProcessEvents holds back input instead of a
    // modal block.
    setModal(false);
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    m_stage->setObjectName(QStringLiteral("lblStage"));
    m_stage->setWordWrap(true);
    QFont f = m_stage->font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    m_stage->setFont(f);
    m_meter->setObjectName(QStringLiteral("pbMeter"));
    // The meter counts in thousandths of the work; SetMeter scales done/total onto 0..1000.
    m_meter->setRange(0, 1000);
    m_meter->setValue(0);
    m_meter->setTextVisible(false);
    layout->addWidget(m_stage);
    layout->addWidget(m_meter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // Keeps Cancel from becoming the default button that Enter would press when it has focus.
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // Cancel only records the request. The work sees it the next time it calls StopRequested.
    connect(m_cancel, &QPushButton::clicked, this, &TfrmProgress::AskStop);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &TfrmProgress::Tick);
}

TfrmProgress::~TfrmProgress() = default;

QString TfrmProgress::TitleAt(int step) {
    // Step 0 gives "Please Wait" with no dots, and step 3 gives it with three; Tick keeps the step
    // within 0..5.
    return tr("Please Wait") + QString(step % 6, QLatin1Char('.'));
}

void TfrmProgress::Tick() {
    m_step = (m_step + 1) % 6;
    setWindowTitle(TitleAt(m_step));
}

void TfrmProgress::SetStage(const QString& text) {
    m_stage->setText(text);
    // Only the first stage of a run resets the dots and the meter, centres the window and starts
    // the timer. Later stages only change the text, so a window the user moved stays where it is.
    if (!isVisible()) {
        m_step = 0;
        setWindowTitle(TitleAt(0));
        m_meter->setValue(0);
        // For example, a main window centred at (500, 400) puts this 360x110 window's top-left
        // corner at (320, 345).
        if (QWidget* main = parentWidget())
            move(main->geometry().center() - QPoint(width() / 2, height() / 2));
        show();
        raise();
        m_timer->start();
    }
    ProcessEvents();
}

void TfrmProgress::SetMeter(qint64 done, qint64 total) {
    // Stoppable work that starts telling how far it is leaves the busy meter.
    if (total > 0 && m_meter->maximum() == 0)
        m_meter->setRange(0, 1000);
    // For example, done 250 of total 1000 gives 250, and done beyond total is clamped to 1000. A
    // total of 0 or below shows 0.
    m_meter->setValue(total > 0 ? int(qBound(qint64(0), done * 1000 / total, qint64(1000))) : 0);
    ProcessEvents();
}

void TfrmProgress::HideProgress() {
    // Stopping the timer keeps the hidden window's title still; SetStage starts it again.
    m_timer->stop();
    hide();
}

void TfrmProgress::ProcessEvents() {
    // Painting and timers run; input waits, so no second command starts inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmProgress::BeginStoppable(const QString& stage) {
    // Counts nesting. Only the outermost call records the stage and clears an earlier stop
    // request.
    if (m_stoppable++ == 0) {
        m_stoppableStage = stage;
        m_stopAsked = false;
    }
}

void TfrmProgress::EndStoppable() {
    // A call without a matching Begin is ignored. Only the outermost end clears the request,
    // removes Cancel and hides the window, and it hides the window only if StopRequested was what
    // showed it.
    if (m_stoppable == 0 || --m_stoppable > 0)
        return;
    m_stopAsked = false;
    if (m_cancel->isVisible())
        ShowCancel(false);
    if (m_shownForStop) {
        m_shownForStop = false;
        HideProgress();
    }
}

void TfrmProgress::ShowCancel(bool shown) {
    // The title bar's close button asks to stop too: it is there only while that means something.
    const bool visible = isVisible();
    // Changing window flags can hide a shown window, so the visibility is read first and show()
    // restores it.
    setWindowFlag(Qt::WindowCloseButtonHint, shown);
    m_cancel->setVisible(shown);
    m_cancel->setEnabled(true);
    // Work that cannot tell how far it is shows a busy meter while it may be stopped.
    if (shown && m_meter->value() <= 0)
        m_meter->setRange(0, 0);
    else if (!shown)
        m_meter->setRange(0, 1000);
    setFixedSize(kWidth, shown ? kHeightWithCancel : kHeight);
    if (visible)
        show();
}

bool TfrmProgress::StopRequested() {
    if (m_stoppable == 0)
        return false;
    // The first poll shows Cancel. If no stage had shown the window, the poll opens it with the
    // stage given to BeginStoppable and marks that for EndStoppable.
    if (!m_cancel->isVisible()) {
        if (!isVisible()) {
            SetStage(m_stoppableStage);
            m_shownForStop = true;
        }
        ShowCancel(true);
    }
    // Unlike ProcessEvents, all events run so Cancel, Esc and close reach this window. The
    // application-wide filter, installed only for this call, holds back the rest of the program.
    qApp->installEventFilter(this);
    QApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
    return m_stopAsked;
}

void TfrmProgress::AskStop() {
    if (m_stoppable == 0)
        return;
    m_stopAsked = true;
    // The greyed button shows that the request was taken; further clicks do nothing more.
    m_cancel->setEnabled(false);
    m_stage->setText(tr("Stopping..."));
}

// Esc arrives here. Not calling QDialog::reject keeps the window open.
void TfrmProgress::reject() {
    // Esc stops stoppable work; otherwise the window stays until its work ends.
    AskStop();
}

void TfrmProgress::closeEvent(QCloseEvent* event) {
    AskStop();
    event->ignore();
}

bool TfrmProgress::IsMine(QObject* object) const {
    // Events for the dialog's own platform window, the dialog itself, or any of its child widgets
    // belong to it.
    if (object == this || object == windowHandle())
        return true;
    for (QObject* o = object; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

bool TfrmProgress::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Esc is checked before ownership, so it asks to stop even while the main window has focus.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        AskStop();
        return true;
    }
    if (IsMine(watched))
        return false;
    if (type == QEvent::Close) {
        // Closing the main window while the work runs stops the work; the window stays open.
        AskStop();
        event->ignore();
        return true;
    }
    // Timers fire again and socket notices come again once the work has ended.
    return IsInput(type) || type == QEvent::Timer || type == QEvent::SockAct;
}

QString TfrmProgress::StageText() const {
    // Reads back what the window shows; MeterValue is in thousandths.
    return m_stage->text();
}

int TfrmProgress::MeterValue() const {
    return m_meter->value();
}
