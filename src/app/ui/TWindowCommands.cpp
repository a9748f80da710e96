// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TWindowCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "storage/TdtmMain.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QSlider>
#include <QWidget>

using enum TCommandId;

namespace {
// The desktop's keys for `key`; `fallback` where its key scheme has none (Quit and Save As on
// some platforms).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    // The platform may give several bindings for one standard key; all of them are kept, the first
    // being the primary one.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}
} // namespace

// The window is the QObject parent. The document and registry are held by reference and must
// outlive this object.
TWindowCommands::TWindowCommands(TTimelineDocument& doc, TActionRegistry& actions, QWidget* window)
    : QObject(window), m_doc(doc), m_actions(actions), m_window(window) {}

void TWindowCommands::WireShortcuts() {
    // Each command's keys: the platform's standard ones where they exist, otherwise the fallback
    // given. Show All and Kiosk Mode have fixed keys.
    const struct {
        TCommandId Id;
        QList<QKeySequence> Keys;
    } keys[] = {
        {actNew, StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N))},
        {actOpen, StandardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O))},
        {actSave, StandardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S))},
        {actSaveAs, StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))},
        {actPrint, StandardKeys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P))},
        {actClose, StandardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W))},
        {FileExit1, StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q))},
        {actHelp, StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1))},
        {actAdvSearch, StandardKeys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F))},
        {actZoomIn, StandardKeys(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus))},
        {actZoomOut, StandardKeys(QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus))},
        {actShowAll, {QKeySequence(Qt::Key_F5)}},
        {actToggleToKioskMode, {KioskKey()}},
    };
    // Each listed command gets a window-wide context, its keys through the registry, and a place
    // among the window's actions.
    for (const auto& k : keys) {
        QAction* action = m_actions.Action(k.Id);
        // With WindowShortcut the key works anywhere in the main window, not only where the ribbon
        // button has focus.
        action->setShortcutContext(Qt::WindowShortcut);
        m_actions.SetShortcuts(k.Id, k.Keys);
        // The window holds the keys, so they work whichever ribbon tab is on show.
        m_window->addAction(action);
    }
    // After the keys are set, every registered command's current shortcuts are recorded, including
    // keys other code gave before this call. SetKeysOn can then take them away and give them back.
    for (const TCommandDef& def : TActionRegistry::Commands())
        if (const QList<QKeySequence> k = m_actions.Action(def.Id)->shortcuts(); !k.isEmpty())
            m_keys.emplace_back(def.Id, k);
}

// The guard makes repeated calls with the same mode cheap. The idle rules call this on every pass.
void TWindowCommands::SetKeysOn(bool on) {
    if (on == m_keysOn)
        return;
    // Turning keys off clears every recorded command's shortcuts except Kiosk Mode's; turning them
    // on gives back the recorded lists.
    m_keysOn = on;
    for (const auto& [id, keys] : m_keys)
        if (id != actToggleToKioskMode) // the way out of kiosk mode, behind its code
            m_actions.SetShortcuts(id, on ? keys : QList<QKeySequence>());
}

void TWindowCommands::WireZoom(QSlider* slider) {
    // The step is the slider's page step; setValue keeps the value inside the slider's range, so
    // zooming past either end does nothing more.
    m_actions.SetHandler(actZoomIn, [slider] { slider->setValue(slider->value() + slider->pageStep()); });
    m_actions.SetHandler(actZoomOut, [slider] { slider->setValue(slider->value() - slider->pageStep()); });
}

// The two numbers are filled in order, so TooManyEventsText(1200, 1000) reads "...to show: 1200,
// at most 1000 are shown...".
QString TWindowCommands::TooManyEventsText(int events, int maximum) {
    return tr("Too many events to show: %1, at most %2 are shown. Search for fewer, or raise "
                          "Max Events in Options.")
        .arg(events)
        .arg(maximum);
}

void TWindowCommands::WireShowAll(QLabel* messages) {
    m_actions.SetHandler(actShowAll, [this, messages] {
        TSearchFlow& flow = m_doc.SearchFlow();
        flow.ShowAll();
        // Show All asks for no notice over the timeline; an empty display still gets a word.
        if (flow.LastOutcome() == TSearchFlow::TOutcome::TooMany)
            messages->setText(TooManyEventsText(m_doc.Data().qryEvent.RecordCount(),
                                                m_doc.Timeline().Events().MaxEvents()));
        else
            messages->setText(NoMessageText());
    });
}

// aboutToBlock fires each time the loop is about to wait, so the rules run after every burst of
// events. Without a dispatcher they run only once, below.
void TWindowCommands::WireIdleRules() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TWindowCommands::EvaluateIdleRules);
    // The first evaluation runs now, so the commands are right before the loop first waits.
    EvaluateIdleRules();
}

void TWindowCommands::EvaluateIdleRules() {
    // Kiosk keys are set on every pass, before the early return below.
    SetKeysOn(!m_doc.Timeline().KioskMode());
    // "Delete..." needs an open timeline with at least one event row.
    TTable& events = m_doc.Data().tblEvent;
    // The state is 1 or 0. m_deleteRangeState starts at -1, so the first pass always reaches the
    // registry.
    const int state = !m_doc.State().FileName.isEmpty() && events.Active() && !events.IsEmpty();
    // An unchanged state does not touch the registry again, which keeps the idle passes cheap.
    if (state == m_deleteRangeState)
        return;
    m_deleteRangeState = state;
    m_actions.SetAllowed(actDeleteRange, state != 0);
}
