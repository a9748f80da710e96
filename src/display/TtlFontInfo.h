// SPDX-License-Identifier: GPL-3.0-or-later
// A label font as the event list keeps it, once per font: the font with its metrics, its name
// in the label text cache and the width tables that measure labels for the layout.
#pragma once

#include "common/FontDef.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <memory>

class TtlTextWidths;

struct TtlFontInfo {
    QFont Font;
    QFontMetrics Metrics;
    QString Key; // names the font in the label text cache
    std::shared_ptr<TtlTextWidths> Widths; // measures labels for the layout
    TFontDef Shape; // the font described, in black: the colour does not change the layout
};
