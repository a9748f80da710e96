// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TAxisOrientationDialog.h"

#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Creates a captioned radio button with an object name and adds it to the group's layout. Qt makes
// radio buttons that share a parent auto-exclusive, so the two orientation buttons and the five
// position buttons form two separate choices.
QRadioButton* Radio(QWidget* group, QVBoxLayout* layout, const QString& name, const QString& text) {
    auto* button = new QRadioButton(text, group);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}
} // namespace

// Only stores the starting values; no widgets exist until Execute builds them.
TAxisOrientationDialog::TAxisOrientationDialog(bool horizontal, TAxisPosition position,
                                               QWidget* parent)
    : Horizontal(horizontal), Position(position), m_parent(parent) {}

int TAxisOrientationDialog::Execute() {
    try {
        // The dialog lives on the stack and every widget below is parented to it, so all of them
        // are destroyed when Execute returns, whichever way it leaves.
        QDialog dialog(m_parent);
        dialog.setObjectName(QStringLiteral("frmAxisOrientation"));
        dialog.setWindowTitle(QCoreApplication::translate("TAxisOrientationDialog", "Axis"));
        auto* layout = new QVBoxLayout(&dialog);
        auto* groups = new QHBoxLayout;
        auto* orientation = new QGroupBox(QCoreApplication::translate("TAxisOrientationDialog", "Orientation"), &dialog);
        auto* orientationLayout = new QVBoxLayout(orientation);
        QRadioButton* rbVertical = Radio(orientation, orientationLayout, QStringLiteral("rbVertical"),
                                         QCoreApplication::translate("TAxisOrientationDialog", "Vertical"));
        QRadioButton* rbHorizontal = Radio(orientation, orientationLayout,
                                           QStringLiteral("rbHorizontal"), QCoreApplication::translate("TAxisOrientationDialog", "Horizontal"));
        orientationLayout->addStretch(1);
        auto* position = new QGroupBox(QCoreApplication::translate("TAxisOrientationDialog", "Position"), &dialog);
        auto* positionLayout = new QVBoxLayout(position);
        QRadioButton* rbMiddle = Radio(position, positionLayout, QStringLiteral("rbMiddle"),
                                       QCoreApplication::translate("TAxisOrientationDialog", "Middle"));
        QRadioButton* rbLeft = Radio(position, positionLayout, QStringLiteral("rbLeft"),
                                     QCoreApplication::translate("TAxisOrientationDialog", "Left"));
        QRadioButton* rbTop = Radio(position, positionLayout, QStringLiteral("rbTop"),
                                    QCoreApplication::translate("TAxisOrientationDialog", "Top"));
        QRadioButton* rbBottom = Radio(position, positionLayout, QStringLiteral("rbBottom"),
                                       QCoreApplication::translate("TAxisOrientationDialog", "Bottom"));
        QRadioButton* rbNone = Radio(position, positionLayout, QStringLiteral("rbNone"),
                                     QCoreApplication::translate("TAxisOrientationDialog", "None"));
        groups->addWidget(orientation);
        groups->addWidget(position);
        layout->addLayout(groups);
        auto* chkReposition = new QCheckBox(QCoreApplication::translate("TAxisOrientationDialog", "Reposition events"), &dialog);
        chkReposition->setObjectName(QStringLiteral("chkReposition"));
        layout->addWidget(chkReposition);
        AddButtonRow(dialog, layout, true, Help);

        // Vertical: no top or bottom; horizontal: no left. The axis goes to the middle unless
        // it is switched off.
        auto orientationRule = [=](bool horizontal) {
            // Disabling a button does not uncheck it, so a Top checked before switching to
            // vertical stays checked, though greyed, until the Middle below replaces it.
            rbTop->setEnabled(horizontal);
            rbBottom->setEnabled(horizontal);
            rbLeft->setEnabled(!horizontal);
            if (!rbNone->isChecked())
                rbMiddle->setChecked(true);
        };
        // Only the button that turns on reacts, so one change of orientation runs the rule once,
        // not once per button.
        QObject::connect(rbVertical, &QRadioButton::toggled, &dialog, [=](bool on) {
            if (on)
                orientationRule(false);
        });
        QObject::connect(rbHorizontal, &QRadioButton::toggled, &dialog, [=](bool on) {
            if (on)
                orientationRule(true);
        });

        (Horizontal ? rbHorizontal : rbVertical)->setChecked(true);
        // Checking the orientation just above already ran the rule: it enabled the matching
        // buttons and checked Middle, since nothing was checked yet, not even None. Setting the
        // stored position afterwards overrides that Middle; for example, vertical with Left first
        // checks Middle, then Left.
        QRadioButton* shown = rbNone; // also for a position the dialog does not know
        switch (Position) {
        case TAxisPosition::Left: shown = rbLeft; break;
        case TAxisPosition::Middle: shown = rbMiddle; break;
        case TAxisPosition::Top: shown = rbTop; break;
        case TAxisPosition::Bottom: shown = rbBottom; break;
        case TAxisPosition::None: break;
        }
        // A disabled button can still be checked here. Vertical with a stored Top shows Top
        // checked but greyed, and if that is accepted unchanged it reads back below as None.
        shown->setChecked(true);

        // Cancel returns before any field is touched, so the caller's values survive.
        if (TModalRunner::Run(dialog) != QDialog::Accepted)
            return 2;
        const bool horizontal = rbHorizontal->isChecked();
        // Starts from Middle or None, then lets Left count only for a vertical axis and Top or
        // Bottom only for a horizontal one; any other checked button ends as None.
        TAxisPosition chosen = rbMiddle->isChecked() ? TAxisPosition::Middle : TAxisPosition::None;
        if (!horizontal && rbLeft->isChecked())
            chosen = TAxisPosition::Left;
        if (horizontal && rbBottom->isChecked())
            chosen = TAxisPosition::Bottom;
        if (horizontal && rbTop->isChecked())
            chosen = TAxisPosition::Top;
        Horizontal = horizontal;
        Position = chosen;
        Reposition = chkReposition->isChecked();
        return 1;
    } catch (const std::exception&) {
        // Reached before the fields are written, so they keep their old values.
        return 2;
    }
}
