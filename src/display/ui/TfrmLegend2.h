// The legend's pop-up menu and what its entries do: "Edit Groups...", "Colour..." and
// "Font...". The legend itself is kept and painted by the timeline control.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;
class TTimeLine;

class TfrmLegend2 : public QObject {
    Q_OBJECT
public:
    TfrmLegend2(TTimeLine& timeline, QWidget* parent);

    QMenu* CreateMenu(QWidget* parent);

    // The groups dialog of the main window; the display is rebuilt afterwards.
    std::function<void()> EditGroups;

    void ChangeColour();
    // The legend is rebuilt in the new font.
    void ChangeFont();

private:
    TTimeLine& m_timeline;
    QWidget* m_parent;
};
