// SPDX-License-Identifier: GPL-3.0-or-later
// The display commands of the main window: the title, introduction box and legend switches,
// the flips and colour, font and text choices of the display, the settings dialogs, the
// background picture, the range zoom and the zoom slider. Each change
// is one undo step; it ends by applying the current view again or by repainting.
#pragma once

#include <QObject>

#include <functional>

class QSlider;
class QWidget;
class TActionRegistry;
class TTimelineDocument;

class TDisplayCommands : public QObject {
    Q_OBJECT
public:
    TDisplayCommands(TTimelineDocument& doc, TActionRegistry& actions, QWidget* window);

    // Sets the handlers of the commands in the registry.
    void Wire(const std::function<void()>& reloadCurrentView);
    // The zoom slider drives the surface's zoom (10 to 40).
    void WireZoom(QSlider* slider);
    // Ticks of the checkable display commands from the control.
    void SyncTicks();
    // Opens the help topic of a dialog's "Help" link.
    void SetHelp(const std::function<void(const QString& topic)>& help) { m_help = help; }

private:
    void WireSwitches();
    void WireAxis();
    void WireBarsAndLabels();
    void WireBackgroundAndModes();
    // Runs `change` as one undo step named `caption`, marks the timeline modified, then
    // re-applies the view (`reload`) or repaints.
    void Change(const QString& caption, bool reload, const std::function<void()>& change);

    TTimelineDocument& m_doc;
    TActionRegistry& m_actions;
    QWidget* m_window;
    // Runs `dialog` inside one undo step named `caption`; when it reports a change, the timeline
    // is marked modified and the view re-applied.
    void DialogChange(const QString& caption, const std::function<bool()>& dialog);

    std::function<void()> m_reload;
    std::function<void(const QString& topic)> m_help;
};
