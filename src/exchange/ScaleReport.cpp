// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ScaleReport.h"

#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "exchange/OfficeApps.h"

#include <QLocale>

namespace {
// The template is plain ASCII, so the fromLatin1 in BuildScaleReport reads it exactly. Each of
// <#TITLE>, <#SIZE> and <#ROWS> occurs once and is filled by QString::replace. The meta tag
// declares the UTF-8 that WriteScaleReport's caller gets from toUtf8.
const char* const kTemplate =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<html>\n"
    "<head>\n"
    "<title>Scaled Vezizivu</title>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
    "<style type=\"text/css\">\n"
    "body, td { font-family: Arial, Helvetica, sans-serif; font-size: 12px; }\n"
    "h1 { color: red; font-size: 16px; }\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<h1>Vezizivu - <#TITLE></h1>\n"
    "<p>Target timeline size: <b><#SIZE></b></p>\n"
    "<table width=\"100%\" border=\"0\" cellspacing=\"2\" cellpadding=\"3\">\n"
    "<tr bgcolor=\"#000066\">\n"
    "<td><font color=\"#FFFFFF\"><b>Event</b></font></td>\n"
    "<td width=\"25%\"><font color=\"#FFFFFF\"><b>&nbsp;&nbsp;Original Value</b></font></td>\n"
    "<td width=\"25%\"><font color=\"#FFFFFF\"><b>Scaled Value</b></font></td>\n"
    "</tr>\n"
    "<#ROWS>"
    "</table>\n"
    "</body>\n"
    "</html>\n";

// Formats with two decimals in a field 100 characters wide, so the text is padded on the left with
// spaces. The printf-style call always writes '.', which is then swapped for the default locale's
// separator; under a German locale, 5 ends in "5,00".
QString Number(double value) {
    QString text = QString::asprintf("%100.2f", value);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}
} // namespace

// Trimming lets " 12 " give 12. "abc" and the empty text fail toInt and give 1, while "0" and "-3"
// parse and are returned unchanged.
int ScaleSize(const QString& sizeText) {
    bool ok = false;
    const int size = sizeText.trimmed().toInt(&ok);
    return ok ? size : 1;
}

QString ScaledValueText(const TTimeRange& span, double axisStart, double axisSpan, int size,
                        const QString& unit) {
    // Example: an axis starting at 1900 with span 100 and size 10 maps 1950 to (1950 − 1900) / 100
    // × 10 = 5. A zero span maps every value to 0, so the cell shows one number.
    auto scaled = [&](double v) { return axisSpan != 0 ? (v - axisStart) / axisSpan * size : 0.0; };
    const QString a = Number(scaled(span.Start));
    const QString b = Number(scaled(span.End));
    // The texts are compared after rounding, so a point event, or a span shorter than 0.005 scaled
    // units, shows a single value.
    if (a == b)
        return a + QLatin1Char(' ') + unit;
    return a + QStringLiteral(" - ") + b + QLatin1Char(' ') + unit;
}

QString BuildScaleReport(const TTimeLine& timeline, const TScaleRequest& request) {
    const int size = ScaleSize(request.Size);
    // Escaped once here: ScaledValueText appends the unit exactly as given, so it relies on
    // receiving text that is already escaped.
    const QString unit = request.Unit.toHtmlEscaped();
    const TtlAxis& axis = timeline.Axis();
    QString rows;
    int i = 0;
    for (const auto& event : timeline.Events().Items()) {
        // Rows alternate shades, and the first event gets #EEEEEE.
        rows += (i % 2 ? QStringLiteral("<tr bgcolor=\"#DDDDDD\">\n")
                       : QStringLiteral("<tr bgcolor=\"#EEEEEE\">\n"));
        rows += QStringLiteral("<td>\n") + event->Label().Text().toHtmlEscaped() +
                QStringLiteral("\n</td>\n");
        rows += QStringLiteral("<td>\n") + event->DateText().toHtmlEscaped() +
                QStringLiteral("\n</td>\n");
        rows += QStringLiteral("<td>\n") +
                ScaledValueText({event->Start(), event->End()}, axis.StartValue(), axis.Span(),
                                size, unit) +
                QStringLiteral("\n</td>\n");
        rows += QStringLiteral("</tr>\n");
        ++i;
    }
    QString page = QString::fromLatin1(kTemplate);
    page.replace(QStringLiteral("<#TITLE>"), request.Title.toHtmlEscaped());
    page.replace(QStringLiteral("<#SIZE>"), QString::number(size) + QLatin1Char(' ') + unit);
    page.replace(QStringLiteral("<#ROWS>"), rows);
    return page;
}

QString WriteScaleReport(const QString& html) {
    // ExportFolder() is joined without a separator, so it must end with one. The fixed name means
    // every report is written to the same path.
    const QString path = ExportFolder() + QStringLiteral("tmp_scale_rpt.html");
    WritePrivateFile(path, html.toUtf8());
    return path;
}
