#include "display/TtlSettingKeys.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "display/TmLn.h"
#include "display/TtlAxis.h"
#include "display/TtlBayList.h"
#include "display/TtlDecorations.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {
struct TKey {
    const char* Name; // "Section/Key"
    std::function<void(TTimeLine&, const QString&)> Set;
};

[[noreturn]] void Refuse(const QString& key, const QString& value, const QString& rule) {
    throw EVzError(QStringLiteral("%1: \"%2\" is not %3.").arg(key, value, rule));
}

int Whole(const QString& key, const QString& value, int low, int high) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        Refuse(key, value, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
    return n;
}

bool Flag(const QString& key, const QString& value) {
    const QString v = value.trimmed();
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    Refuse(key, value, QStringLiteral("1 or 0"));
}

TColor Colour(const QString& key, const QString& value) {
    TColor colour = 0;
    if (ColourFromName(value.trimmed(), colour))
        return colour;
    qint64 n = 0;
    if (!ReadIntegerText(value, n) || n < 0 || n > 0xFFFFFFFFLL)
        Refuse(key, value, QStringLiteral("a colour (a name such as clRed or $00BBGGRR)"));
    return TColor(n);
}

TFontDef Font(const QString& key, const QString& value, TFontDef font) {
    try {
        TextToFont(value, font);
    } catch (const EVzError&) {
        Refuse(key, value, QStringLiteral("a font (\"Face\", size, [styles], [colour])"));
    }
    if (font.Name.trimmed().isEmpty() || font.Size < 1 || font.Size > 200)
        Refuse(key, value, QStringLiteral("a font with a face and a size from 1 to 200"));
    return font;
}

const std::vector<TKey>& Keys() {
    static const std::vector<TKey> keys = {
        {"General/AxisOrientation",
         [](TTimeLine& t, const QString& v) { t.SetAxisOrientation(Flag("AxisOrientation", v)); }},
        {"General/AxisPos",
         [](TTimeLine& t, const QString& v) {
             t.SetAxisPos(TAxisPosition(Whole("AxisPos", v, 0, int(TAxisPosition::Bottom))));
         }},
        {"General/AxisStyle",
         [](TTimeLine& t, const QString& v) {
             const auto style = TAxisStyle(Whole("AxisStyle", v, 0, int(TAxisStyle::DateBands)));
             if (style == TAxisStyle::DateBands && t.Units() != usCalendarDates)
                 throw EVzError(QStringLiteral(
                     "AxisStyle: the style 3 (\"Dates\") is for calendar dates only."));
             t.Axis().SetStyle(style);
         }},
        {"General/AxisCaptionPos",
         [](TTimeLine& t, const QString& v) {
             t.Axis().SetCaptionPos(Whole("AxisCaptionPos", v, 0, 2));
         }},
        {"General/AxisCaption",
         [](TTimeLine& t, const QString& v) {
             t.Axis().SetCaption(v);
             t.SetCaptionFollowsUnits(false);
         }},
        {"General/AxisFont",
         [](TTimeLine& t, const QString& v) {
             t.Axis().SetFont(Font("AxisFont", v, t.Axis().Settings().Font));
         }},
        {"General/AxisLabelColor",
         [](TTimeLine& t, const QString& v) {
             t.Axis().SetLabelBackground(Colour("AxisLabelColor", v));
         }},
        {"General/Gridlines",
         [](TTimeLine& t, const QString& v) { t.Graph().SetGridlines(Flag("Gridlines", v)); }},
        {"General/LabelFmt", [](TTimeLine& t, const QString& v) { t.SetLabelFmt(v); }},
        {"General/LabelFont",
         [](TTimeLine& t, const QString& v) {
             t.Events().SetDefaultLabelFont(Font("LabelFont", v, t.Events().DefaultLabelFont()));
         }},
        {"General/AutoWrapLabels",
         [](TTimeLine& t, const QString& v) { t.Events().SetAutoWrapLabels(Flag("AutoWrapLabels", v)); }},
        {"General/TransparentLabels",
         [](TTimeLine& t, const QString& v) {
             const bool on = Flag("TransparentLabels", v);
             t.Events().Settings().TransparentLabels = on;
             t.Graph().SetTransparentLabels(on);
         }},
        {"General/HideOverlappingLabels",
         [](TTimeLine& t, const QString& v) {
             t.Graph().SetHideOverlappingLabels(Flag("HideOverlappingLabels", v));
         }},
        {"General/ShowRealBarHeight",
         [](TTimeLine& t, const QString& v) {
             t.Events().SetShowRealBarHeight(Flag("ShowRealBarHeight", v));
         }},
        {"General/BarWidthOrd",
         [](TTimeLine& t, const QString& v) { t.SetBarWidthOrd(Whole("BarWidthOrd", v, 0, 2)); }},
        {"General/MinBarHeight",
         [](TTimeLine& t, const QString& v) {
             t.Events().SetMinBarHeight(Whole("MinBarHeight", v, 1, 49));
         }},
        {"General/BayWidth",
         [](TTimeLine& t, const QString& v) { t.Bays().SetBayWidth(Whole("BayWidth", v, 1, 361)); }},
        {"General/BayOffset",
         [](TTimeLine& t, const QString& v) {
             bool ok = false;
             const double offset = v.trimmed().toDouble(&ok);
             // The dialog's slider runs from 1 to 100 percent.
             const long percent = ok ? std::lround(offset * 100) : 0;
             if (!ok || percent < 1 || percent > 100 || std::abs(offset * 100 - percent) > 1e-6)
                 Refuse(QStringLiteral("BayOffset"), v,
                        QStringLiteral("a fraction from 0.01 to 1 in hundredths"));
             t.Bays().SetBayOffset(float(percent / 100.0));
         }},
        {"General/EventSnap",
         [](TTimeLine& t, const QString& v) { t.Events().SetEventSnap(Whole("EventSnap", v, 1, 100)); }},
        {"General/Layout",
         [](TTimeLine& t, const QString& v) {
             const int layout = Whole("Layout", v, 0, 3);
             if (layout == 2)
                 Refuse(QStringLiteral("Layout"), v, QStringLiteral("0, 1 or 3"));
             t.Bays().SetLayout(layout);
         }},
        {"General/BarColor",
         [](TTimeLine& t, const QString& v) { t.Events().SetDefaultBarColor(Colour("BarColor", v)); }},
        {"General/BarOutlineColor",
         [](TTimeLine& t, const QString& v) {
             t.Events().SetBarOutlineColor(Colour("BarOutlineColor", v));
         }},
        {"General/ShowLegend",
         [](TTimeLine& t, const QString& v) {
             t.Decorations().SetLegendVisible(Flag("ShowLegend", v));
         }},
        {"General/LegendLeft",
         [](TTimeLine& t, const QString& v) { t.LegendSettings().Left = Whole("LegendLeft", v, 0, 20000); }},
        {"General/LegendTop",
         [](TTimeLine& t, const QString& v) { t.LegendSettings().Top = Whole("LegendTop", v, 0, 20000); }},
        {"General/LegendColor",
         [](TTimeLine& t, const QString& v) {
             t.Decorations().SetLegendColour(Colour("LegendColor", v));
         }},
        {"General/LegendFont",
         [](TTimeLine& t, const QString& v) {
             t.Decorations().SetLegendFont(Font("LegendFont", v, t.LegendSettings().Font));
         }},
        {"Parenting/Display",
         [](TTimeLine& t, const QString& v) { t.SetParentChildDisplay(Flag("Display", v)); }},
    };
    return keys;
}
} // namespace

QStringList DisplaySettingKeys() {
    QStringList names;
    for (const TKey& k : Keys())
        names << QString::fromLatin1(k.Name);
    return names;
}

QString ResolveDisplaySettingKey(const QString& key) {
    const QString wanted = key.trimmed();
    QStringList found;
    for (const QString& name : DisplaySettingKeys()) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
        if (name.section(QLatin1Char('/'), 1).compare(wanted, Qt::CaseInsensitive) == 0)
            found << name;
    }
    if (found.size() == 1)
        return found.front();
    throw EVzError(QStringLiteral("\"%1\" is not a display setting that can be set.").arg(key));
}

void SetDisplaySetting(TTimeLine& timeline, const QString& key, const QString& value) {
    const QString name = ResolveDisplaySettingKey(key);
    for (const TKey& k : Keys())
        if (name == QLatin1String(k.Name)) {
            k.Set(timeline, value);
            return;
        }
}
