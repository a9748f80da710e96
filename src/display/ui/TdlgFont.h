// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog of the program: face, style and size chosen as in the desktop's font dialog,
// with the colour from the colour list every font description carries.
#pragma once

#include "common/FontDef.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFontDialog;

class TdlgFont : public QDialog {
    Q_OBJECT
public:
    explicit TdlgFont(QWidget* parent = nullptr);

    QFontDialog* fontPanel;
    QComboBox* cmbColour;
    QDialogButtonBox* buttons;

    void SetFontDef(const TFontDef& font);
    // The chosen font; a size the panel cannot tell keeps the one set.
    TFontDef FontDef() const;

    static QString Caption() { return tr("Font"); }

private:
    // Selects `colour` in the list, adding an entry for a colour outside it.
    void SelectColour(TColor colour);

    int m_size = 10;
};
