// SPDX-License-Identifier: GPL-3.0-or-later
// "Time to Distance Convert...": an HTML table that scales every displayed event to a length,
// for drawing the timeline on a wall. Names, title and unit are HTML-escaped and the page is
// UTF-8 with that character set declared, so any text shows as text in any script.
#pragma once

#include "time/TTimeRange.h"

#include <QString>

class TTimeLine;

struct TScaleRequest {
    QString Size = QStringLiteral("10"); // a text that is not a whole number counts as 1
    QString Unit = QStringLiteral("cm");
    QString Title;                       // the timeline's title text
};

// The whole number the size text stands for (1 when it is not one).
int ScaleSize(const QString& sizeText);
// The scaled-value cell of a time span: "start - end unit", or "start unit" when both texts
// are the same, each number "%100.2f" with the locale's decimal separator. A value lies
// (value − axisStart) / axisSpan × size from the axis' start.
QString ScaledValueText(const TTimeRange& span, double axisStart, double axisSpan, int size,
                        const QString& unit);
// The filled page for the displayed events of `timeline` in list order.
QString BuildScaleReport(const TTimeLine& timeline, const TScaleRequest& request);
// Writes the page as "tmp_scale_rpt.html" into the program's private temporary folder and
// returns its path. Throws EVzError when it cannot be written.
QString WriteScaleReport(const QString& html);
