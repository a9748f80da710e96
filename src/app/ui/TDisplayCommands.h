// The display commands of the main window: the title, introduction box and legend switches,
// the flips and colour, font and text choices of the display, and the zoom slider. Each change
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

private:
    // Runs `change` as one undo step named `caption`, marks the timeline modified, then
    // re-applies the view (`reload`) or repaints.
    void Change(const QString& caption, bool reload, const std::function<void()>& change);

    TTimelineDocument& m_doc;
    TActionRegistry& m_actions;
    QWidget* m_window;
    std::function<void()> m_reload;
};
