// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys and the commands that live in the window itself: the standard shortcuts
// of the desktop on the commands users expect them on, Zoom In and Zoom Out on the zoom slider,
// "Show All" with its word in the tool panel when there are more events than can be shown, and
// the rules re-evaluated whenever the window is idle.
#pragma once

#include "app/CommandIds.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <utility>
#include <vector>

class QLabel;
class QSlider;
class QWidget;
class TActionRegistry;
class TTimelineDocument;

class TWindowCommands : public QObject {
    Q_OBJECT
public:
    TWindowCommands(TTimelineDocument& doc, TActionRegistry& actions, QWidget* window);

    // Gives the commands their keys; the window takes the keys while any of its pages shows.
    // In kiosk mode no key runs a command (visitors only browse) but Kiosk Mode's own, which
    // asks for the code before it leaves.
    void WireShortcuts();
    static QKeySequence KioskKey() { return QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K); }
    // Zoom In / Zoom Out move `slider` by a page.
    void WireZoom(QSlider* slider);
    // "Show All"; `messages` is the tool panel's label that says when nothing could be shown.
    void WireShowAll(QLabel* messages);
    // The idle rules ("Delete..." needs event rows; no keys in kiosk mode): evaluated now and
    // each time the event loop is about to wait.
    void WireIdleRules();
    void EvaluateIdleRules();

    // The tool panel's word after Show All found more events than the maximum.
    static QString TooManyEventsText(int events, int maximum);
    static bool IsTooManyEventsText(const QString& text) { return text.startsWith(TooManyEventsText(0, 0).left(22)); }
    static QString NoMessageText() { return tr("Messages"); }

private:
    TTimelineDocument& m_doc;
    TActionRegistry& m_actions;
    QWidget* m_window;
    void SetKeysOn(bool on);

    int m_deleteRangeState = -1; // the last state given to the registry (-1: none yet)
    bool m_keysOn = true;
    std::vector<std::pair<TCommandId, QList<QKeySequence>>> m_keys; // every command's keys
};
