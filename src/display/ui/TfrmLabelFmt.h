// SPDX-License-Identifier: GPL-3.0-or-later
// "Display Properties": the label style and format code, the bays and parent / child display of
// the current timeline. The page "Advanced" with the format code as free text is shown only
// after "View Advanced" on the dialog's context menu; the layout style group is never shown.
#pragma once

#include "display/ui/DialogParts.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class TTimeLine;

// The values the dialog edits.
struct TDisplayProperties {
    QString LabelFmt;
    bool AutoWrapLabels = false;
    bool HideOverlappingLabels = true;
    bool ParentChildDisplay = false;
    int BayWidth = 120;
    float BayOffset = 0.1f;
    int Layout = 3;
    int EventSnap = 25;
};

class TfrmLabelFmt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLabelFmt(QWidget* parent = nullptr, const THelpHandler& help = {});

    void Fill(const TDisplayProperties& values);
    // The values after OK: the format code as the user left it, the check boxes, the sliders
    // (the offset / 100) and the layout of the checked button (the filled one when none is).
    TDisplayProperties Result() const;

    QTabWidget* pgcDisplay;
    QWidget* tshLabels;
    QWidget* tshAdvanced;
    QWidget* tshBays;
    QWidget* tshOther;
    QCheckBox* chkAutoWrap;
    QCheckBox* chkHideOverlapping;
    // "%0:s", "%0:s %1:s", "%1:s %0:s", "%0:s\r\n%1:s".
    std::array<QRadioButton*, 4> rbStyle{};
    QPlainTextEdit* memFormat;
    QSlider* tbrBayWidth;
    QSlider* tbrBayOffset;
    QSlider* tbrEventSnap;
    QGroupBox* grpLayout;
    // "In groups" (1), "Tight around axis" (0), "Hybrid" (3).
    std::array<QRadioButton*, 3> rbLayout{};
    QCheckBox* chkParentChild;
    QAction* actViewAdvanced;
    QDialogButtonBox* buttons;

    static const std::array<QString, 4>& StyleFormats();

private:
    void SetFormatCode(const QString& format);
    QString FormatCode() const;

    TDisplayProperties m_filled;
    QString m_shownCode;
};

// Runs the dialog on the timeline's settings; after OK the timeline takes the values in the
// dialog's order and true is returned (the caller re-applies the view).
bool RunDisplayPropertiesDialog(TTimeLine& timeline, QWidget* parent,
                                const THelpHandler& help = {});
