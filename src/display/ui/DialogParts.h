// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces shared by the display settings dialogs: the slider groups, the "Help" link and the
// OK / Cancel row.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QSlider;
class QVBoxLayout;
class QWidget;

using THelpHandler = std::function<void(const QString& topic)>;

// A group box titled `title` with `text`, a horizontal slider from `low` to `high` moving by
// `step` on page moves, and the scale marks under it; added to `layout`.
QSlider* AddSliderGroup(QWidget* owner, QVBoxLayout* layout, const QString& title,
                        const QString& text, int low, int high, int step, const QStringList& scale);

// The three bay sliders ("Bay Width", "Bay Offset", "Event Snap") of the bays dialog and of the
// Bays page of Display Properties.
struct TBaySliders {
    QSlider* BayWidth;
    QSlider* BayOffset;
    QSlider* EventSnap;
};
TBaySliders AddBaySliders(QWidget* owner, QVBoxLayout* layout);

// The bottom row: a "Help" link (calling `help` with the dialog's caption, when set) when
// `withHelp`, then OK (the default button) and Cancel, wired to accept and reject.
QHBoxLayout* AddButtonRow(QDialog& dialog, QVBoxLayout* layout, bool withHelp,
                          const THelpHandler& help, QDialogButtonBox** buttons = nullptr);
