#include "app/ui/TWindowCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "display/TmLn.h"
#include "display/TtlEventList.h"
#include "storage/MainDataMod.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QSlider>
#include <QWidget>

using enum TCommandId;

TWindowCommands::TWindowCommands(TTimelineDocument& doc, TActionRegistry& actions, QWidget* window)
    : QObject(window), m_doc(doc), m_actions(actions), m_window(window) {}

void TWindowCommands::WireShortcuts() {
    const struct {
        TCommandId Id;
        QList<QKeySequence> Keys;
    } keys[] = {
        {actNew, QKeySequence::keyBindings(QKeySequence::New)},
        {actOpen, QKeySequence::keyBindings(QKeySequence::Open)},
        {actSave, QKeySequence::keyBindings(QKeySequence::Save)},
        {actSaveAs, QKeySequence::keyBindings(QKeySequence::SaveAs)},
        {actPrint, QKeySequence::keyBindings(QKeySequence::Print)},
        {actClose, QKeySequence::keyBindings(QKeySequence::Close)},
        {FileExit1, QKeySequence::keyBindings(QKeySequence::Quit)},
        {actHelp, QKeySequence::keyBindings(QKeySequence::HelpContents)},
        {actAdvSearch, QKeySequence::keyBindings(QKeySequence::Find)},
        {actZoomIn, QKeySequence::keyBindings(QKeySequence::ZoomIn)},
        {actZoomOut, QKeySequence::keyBindings(QKeySequence::ZoomOut)},
        {actShowAll, {QKeySequence(Qt::Key_F5)}},
    };
    for (const auto& k : keys) {
        QAction* action = m_actions.Action(k.Id);
        action->setShortcutContext(Qt::WindowShortcut);
        m_actions.SetShortcuts(k.Id, k.Keys);
        // The window holds the keys, so they work whichever ribbon tab is on show.
        m_window->addAction(action);
    }
    for (const TCommandDef& def : TActionRegistry::Commands())
        if (const QList<QKeySequence> k = m_actions.Action(def.Id)->shortcuts(); !k.isEmpty())
            m_keys.emplace_back(def.Id, k);
}

void TWindowCommands::SetKeysOn(bool on) {
    if (on == m_keysOn)
        return;
    m_keysOn = on;
    for (const auto& [id, keys] : m_keys)
        m_actions.SetShortcuts(id, on ? keys : QList<QKeySequence>());
}

void TWindowCommands::WireZoom(QSlider* slider) {
    m_actions.SetHandler(actZoomIn, [slider] { slider->setValue(slider->value() + slider->pageStep()); });
    m_actions.SetHandler(actZoomOut, [slider] { slider->setValue(slider->value() - slider->pageStep()); });
}

QString TWindowCommands::TooManyEventsText(int events, int maximum) {
    return QStringLiteral("Too many events to show: %1, at most %2 are shown. Search for fewer, or raise "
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

void TWindowCommands::WireIdleRules() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TWindowCommands::EvaluateIdleRules);
    EvaluateIdleRules();
}

void TWindowCommands::EvaluateIdleRules() {
    SetKeysOn(!m_doc.Timeline().KioskMode());
    // "Delete..." needs an open timeline with at least one event row.
    TTable& events = m_doc.Data().tblEvent;
    const int state = !m_doc.Timeline().FileName().isEmpty() && events.Active() && !events.IsEmpty();
    if (state == m_deleteRangeState)
        return;
    m_deleteRangeState = state;
    m_actions.SetAllowed(actDeleteRange, state != 0);
}
