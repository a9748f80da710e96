// SPDX-License-Identifier: GPL-3.0-or-later
// "Miscellaneous Bar Settings": the page "Width" chooses the bar thickness with three sample
// bars, the page "Other" holds the minimum bar height and "Show Real Bar Height". The display
// settings run it on a timeline's settings; the groups dialog runs it with "Other" hidden to
// choose a group's thickness.
#pragma once

#include "common/Colour.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QSlider;
class QTabWidget;
class TBarWidthChoice;
class TTimeLine;

// The values the dialog edits.
struct TBarSettings {
    int BarWidthOrd = 1;       // 0 thin, 1 medium, 2 thick
    int MinBarHeight = 10;     // pixels, 1 to 49
    bool ShowRealBarHeight = false;
};

class TfrmBarWidth : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBarWidth(QWidget* parent = nullptr);

    QTabWidget* pgcBarWidth;
    QWidget* tshWidth;
    QWidget* tshOther;
    TBarWidthChoice* barWidth;
    QSlider* trkMinBarHeight;
    QCheckBox* chkShowRealBarHeight;
    QLabel* lnkHelp;
    QDialogButtonBox* buttons;

    void Fill(const TBarSettings& settings);
    // The settings after OK: the checked thickness (the filled one when none is checked), the
    // slider and the check box.
    TBarSettings Result() const;
    // Shows or hides the page "Other"; the dialog opens on "Width".
    void SetOtherPageVisible(bool visible);

    static QString Caption() { return tr("Miscellaneous Bar Settings"); }

Q_SIGNALS:
    void HelpRequested(const QString& topic);

private:
    TBarSettings m_filled;
};

using THelpHandler = std::function<void(const QString& topic)>;

// Runs the dialog on the timeline's settings; after OK the timeline takes the thickness, the
// minimum bar height and "Show Real Bar Height" and true is returned (the caller re-applies
// the view).
bool RunBarSettingsDialog(TTimeLine& timeline, QWidget* parent, const THelpHandler& help = {});

// Runs the dialog with the page "Other" hidden, opened on `ordinal`, the samples drawn in the
// given colours: the chosen thickness after OK, nothing after Cancel.
std::optional<int> RunBarWidthDialog(int ordinal, TColor fill, TColor outline, QWidget* parent,
                                     const THelpHandler& help = {});
