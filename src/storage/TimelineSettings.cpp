#include "storage/TimelineSettings.h"

#include "common/ColourText.h"
#include "common/FontText.h"
#include "common/MiscUtils.h"
#include "common/Errors.h"
#include "storage/IniFile.h"
#include "storage/TimelineState.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {
const QString G = QStringLiteral("General");
const QString P = QStringLiteral("Parenting");

// Reads keys and notes every value that cannot be used as it is.
class TSettingsReader {
public:
    TSettingsReader(const TIniFile& ini, std::vector<TBadSetting>& bad) : m_ini(ini), m_bad(bad) {}

    // `fallback` when missing or not a number; brought into lo..hi.
    int Integer(const QString& section, const QString& key, int fallback, int lo = INT_MIN,
                int hi = INT_MAX) {
        const QString text = m_ini.ReadString(section, key, {}).trimmed();
        if (text.isEmpty())
            return fallback;
        qint64 value = 0;
        if (!ReadIntegerText(text, value)) {
            Bad(key, text);
            return fallback;
        }
        if (value < lo || value > hi) {
            Bad(key, text);
            return int(std::clamp<qint64>(value, lo, hi));
        }
        return int(value);
    }
    int Integer(const QString& key, int fallback, int lo = INT_MIN, int hi = INT_MAX) {
        return Integer(G, key, fallback, lo, hi);
    }
    bool Bool(const QString& section, const QString& key, bool fallback) {
        return Integer(section, key, fallback ? 1 : 0) != 0;
    }
    bool Bool(const QString& key, bool fallback) { return Bool(G, key, fallback); }
    double Float(const QString& key, double fallback, double lo, double hi) {
        const QString text = m_ini.ReadString(G, key, {}).trimmed();
        if (text.isEmpty())
            return fallback;
        const double value = m_ini.ReadFloat(G, key, std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(value)) {
            Bad(key, text);
            return fallback;
        }
        if (value < lo || value > hi) {
            Bad(key, text);
            return std::clamp(value, lo, hi);
        }
        return value;
    }
    // A font key: unchanged when empty or unreadable.
    void Font(const QString& key, TFontDef& font) {
        const QString text = m_ini.ReadString(G, key, {});
        if (text.isEmpty())
            return;
        TFontDef read = font;
        try {
            TextToFont(text, read);
        } catch (const EVzError&) {
            Bad(key, text);
            return;
        }
        if (read.Size < TSettingLimits::MinFontSize || read.Size > TSettingLimits::MaxFontSize) {
            Bad(key, text);
            return;
        }
        font = read;
    }
    // A colour key: `whenEmpty` (or unchanged) when empty; unchanged when unreadable.
    void Colour(const QString& key, TColor& colour, std::optional<TColor> whenEmpty = std::nullopt) {
        const QString text = m_ini.ReadString(G, key, {}).trimmed();
        if (text.isEmpty()) {
            if (whenEmpty)
                colour = *whenEmpty;
            return;
        }
        try {
            colour = TextToColor(text);
        } catch (const EVzError&) {
            Bad(key, text);
        }
    }
    void Bad(const QString& key, const QString& value) { m_bad.push_back({key, value}); }

private:
    const TIniFile& m_ini;
    std::vector<TBadSetting>& m_bad;
};
} // namespace

QString BadSettingsText(const QString& path, const std::vector<TBadSetting>& bad) {
    QStringList items;
    for (const TBadSetting& b : bad)
        items << QStringLiteral("%1=%2").arg(b.Key, b.Value.left(200));
    return QStringLiteral("Some settings in \"%1\" could not be used and were replaced by their "
                          "defaults or limits: %2")
        .arg(QFileInfo(path).fileName(), items.join(QStringLiteral(", ")));
}

void ClampLegend(TLegendSettings& legend, const TLegendBounds& bounds) {
    if (!bounds.Known)
        return;
    if (bounds.VisibleWidth < legend.Left)
        legend.Left = bounds.VisibleWidth - bounds.LegendWidth;
    if (legend.Left < 0)
        legend.Left = 0;
    if (bounds.VisibleHeight < legend.Top)
        legend.Top = bounds.VisibleHeight - bounds.LegendHeight;
    // A legend taller than the surface keeps its top edge visible.
    if (legend.Top < 0)
        legend.Top = 0;
}

std::vector<TBadSetting> ReadTimelineSettings(const QString& path, bool timelineMode,
                                              const TSettingsParts& parts,
                                              const TSettingsContext& context,
                                              const std::function<bool(const QString&)>& labelFormatValid) {
    using L = TSettingLimits;
    const TIniFile ini(path);
    std::vector<TBadSetting> bad;
    TSettingsReader r(ini, bad);
    TTimelineState& state = *parts.State;
    TTimelineSettings& tl = *parts.Timeline;
    TAxisSettings& axis = *parts.Axis;
    TEventListSettings& events = *parts.Events;
    TBaySettings& bays = *parts.Bays;
    TLegendSettings& legend = *parts.Legend;

    if (timelineMode) {
        state.Password = ini.ReadText(G, QStringLiteral("Checksum"), state.Password);
        if (ini.ValueExists(G, QStringLiteral("AxisCaption"))) {
            axis.Caption = ini.ReadText(G, QStringLiteral("AxisCaption"), axis.Caption);
            tl.CaptionFollowsUnits = false;
        }
        state.TimelineID = ini.ReadText(G, QStringLiteral("ID"), {});
        state.SourceID = ini.ReadText(G, QStringLiteral("SourceID"), {});
        state.SourceName = ini.ReadText(G, QStringLiteral("SourceName"), {});
    } else {
        TAppOptions& app = *parts.App;
        app.HintsOn = r.Bool(QStringLiteral("HintsOn"), app.HintsOn);
        app.NewTimelineWizard = r.Bool(QStringLiteral("NewTimelineWizard"), app.NewTimelineWizard);
        app.MyTimelinesFolder = ini.ReadText(G, QStringLiteral("MyTimelines"), app.MyTimelinesFolder);
        if (app.MyTimelinesFolder.isEmpty())
            app.MyTimelinesFolder = context.PersonalFolder + QStringLiteral("My Timelines");
        events.MaxEvents =
            r.Integer(QStringLiteral("MaxEvents"), events.MaxEvents, L::MinMaxEvents, L::MaxMaxEvents);
    }

    const int units = r.Integer(QStringLiteral("Units"), usCalendarDates);
    if (!IsValidUnitSystem(units))
        r.Bad(QStringLiteral("Units"), ini.ReadString(G, QStringLiteral("Units"), {}));
    state.Units = IsValidUnitSystem(units) ? TUnitSystem(units) : usCalendarDates;

    events.ShowRealBarHeight = r.Bool(QStringLiteral("ShowRealBarHeight"), events.ShowRealBarHeight);
    events.MinBarHeight = r.Integer(QStringLiteral("MinBarHeight"), events.MinBarHeight,
                                    L::MinMinBarHeight, L::MaxMinBarHeight);
    events.EventSnap =
        r.Integer(QStringLiteral("EventSnap"), events.EventSnap, L::MinEventSnap, L::MaxEventSnap);
    bays.BayWidth = r.Integer(QStringLiteral("BayWidth"), bays.BayWidth, L::MinBayWidth, L::MaxBayWidth);
    tl.ParentChildDisplay = r.Bool(P, QStringLiteral("Display"), tl.ParentChildDisplay);
    bays.BayOffset = float(r.Float(QStringLiteral("BayOffset"), double(bays.BayOffset),
                                   L::MinBayOffset, L::MaxBayOffset));
    events.AutoWrapLabels = r.Bool(QStringLiteral("AutoWrapLabels"), events.AutoWrapLabels);
    tl.BarWidthOrd = r.Integer(QStringLiteral("BarWidthOrd"), tl.BarWidthOrd, 0, L::MaxBarWidthOrd);

    const QString labelFmt = ini.ReadText(G, QStringLiteral("LabelFmt"), tl.LabelFmt);
    if (!labelFormatValid || labelFormatValid(labelFmt))
        tl.LabelFmt = labelFmt;
    else
        r.Bad(QStringLiteral("LabelFmt"), ini.ReadString(G, QStringLiteral("LabelFmt"), {}));
    r.Font(QStringLiteral("LabelFont"), events.LabelFont);

    legend.Left = r.Integer(QStringLiteral("LegendLeft"), legend.Left, -L::MaxLegendPosition,
                            L::MaxLegendPosition);
    legend.Top = r.Integer(QStringLiteral("LegendTop"), legend.Top, -L::MaxLegendPosition,
                           L::MaxLegendPosition);
    ClampLegend(legend, context.Legend);
    legend.Visible = r.Bool(QStringLiteral("ShowLegend"), legend.Visible);

    r.Colour(QStringLiteral("BarColor"), events.BarColor);
    r.Colour(QStringLiteral("BarOutlineColor"), events.BarOutlineColor, clBlack);
    r.Font(QStringLiteral("AxisFont"), axis.Font);
    r.Font(QStringLiteral("LegendFont"), legend.Font);
    r.Colour(QStringLiteral("AxisLabelColor"), axis.LabelBackground);

    axis.CaptionPos = r.Integer(QStringLiteral("AxisCaptionPos"), 1, 0, L::MaxCaptionPos);
    tl.AxisOrientation = r.Integer(QStringLiteral("AxisOrientation"), 0) != 0;
    tl.AxisPos = r.Integer(QStringLiteral("AxisPos"), 1, 0, L::MaxAxisPos);

    axis.Style = r.Integer(QStringLiteral("AxisStyle"), 1, 0, L::MaxAxisStyle);
    events.TransparentLabels = r.Bool(QStringLiteral("TransparentLabels"), events.TransparentLabels);
    events.HideOverlappingLabels =
        r.Bool(QStringLiteral("HideOverlappingLabels"), events.HideOverlappingLabels);
    axis.Gridlines = r.Bool(QStringLiteral("Gridlines"), axis.Gridlines);
    r.Colour(QStringLiteral("LegendColor"), legend.Color);
    bays.Layout = r.Integer(QStringLiteral("Layout"), bays.Layout, 0, L::MaxLayout);
    return bad;
}

void WriteTimelineSettings(const QString& path, bool timelineMode, const TSettingsParts& parts) {
    TIniFile ini(path);
    TTimelineState& state = *parts.State;
    const TTimelineSettings& tl = *parts.Timeline;
    const TAxisSettings& axis = *parts.Axis;
    const TEventListSettings& events = *parts.Events;
    const TBaySettings& bays = *parts.Bays;
    const TLegendSettings& legend = *parts.Legend;

    if (timelineMode) {
        ini.WriteString(G, QStringLiteral("SearchText"), tl.SearchText);
        ini.WriteString(G, QStringLiteral("AxisCaption"), axis.Caption);
        if (state.TimelineID.isEmpty())
            state.TimelineID = IdentityStamp();
        ini.WriteString(G, QStringLiteral("ID"), state.TimelineID);
        ini.WriteString(G, QStringLiteral("SourceID"), state.SourceID);
        ini.WriteString(G, QStringLiteral("SourceName"), state.SourceName);
        ini.WriteString(G, QStringLiteral("Checksum"), state.Password);
    } else {
        const TAppOptions& app = *parts.App;
        ini.WriteBool(G, QStringLiteral("HintsOn"), app.HintsOn);
        ini.WriteBool(G, QStringLiteral("NewTimelineWizard"), app.NewTimelineWizard);
        ini.WriteInteger(G, QStringLiteral("MaxEvents"), events.MaxEvents);
    }
    ini.WriteInteger(G, QStringLiteral("Units"), int(state.Units));
    ini.WriteBool(G, QStringLiteral("ShowRealBarHeight"), events.ShowRealBarHeight);
    ini.WriteInteger(G, QStringLiteral("MinBarHeight"), events.MinBarHeight);
    ini.WriteInteger(G, QStringLiteral("EventSnap"), events.EventSnap);
    ini.WriteInteger(G, QStringLiteral("LayoutStyle"), bays.Layout);
    ini.WriteInteger(G, QStringLiteral("BayWidth"), bays.BayWidth);
    ini.WriteBool(P, QStringLiteral("Display"), tl.ParentChildDisplay);
    ini.WriteInteger(G, QStringLiteral("BarWidthOrd"), tl.BarWidthOrd);
    ini.WriteFloat(G, QStringLiteral("BayOffset"), double(bays.BayOffset));
    ini.WriteBool(G, QStringLiteral("AutoWrapLabels"), events.AutoWrapLabels);
    ini.WriteString(G, QStringLiteral("LabelFmt"), tl.LabelFmt);
    ini.WriteString(G, QStringLiteral("LabelFont"), FontToText(events.LabelFont));
    ini.WriteInteger(G, QStringLiteral("LegendLeft"), legend.Left);
    ini.WriteInteger(G, QStringLiteral("LegendTop"), legend.Top);
    ini.WriteBool(G, QStringLiteral("ShowLegend"), legend.Visible);
    ini.WriteString(G, QStringLiteral("BarColor"), ColorToText(events.BarColor));
    ini.WriteString(G, QStringLiteral("BarOutlineColor"), ColorToText(events.BarOutlineColor));
    ini.WriteString(G, QStringLiteral("AxisFont"), FontToText(axis.Font));
    ini.WriteString(G, QStringLiteral("LegendFont"), FontToText(legend.Font));
    ini.WriteString(G, QStringLiteral("AxisLabelColor"), ColorToText(axis.LabelBackground));
    ini.WriteInteger(G, QStringLiteral("AxisPos"), tl.AxisPos);
    ini.WriteInteger(G, QStringLiteral("AxisStyle"), axis.Style);
    ini.WriteInteger(G, QStringLiteral("AxisCaptionPos"), axis.CaptionPos);
    ini.WriteBool(G, QStringLiteral("TransparentLabels"), events.TransparentLabels);
    ini.WriteBool(G, QStringLiteral("Gridlines"), axis.Gridlines);
    ini.WriteString(G, QStringLiteral("LegendColor"), ColorToText(legend.Color));
    ini.WriteInteger(G, QStringLiteral("Layout"), bays.Layout);
    ini.WriteInteger(G, QStringLiteral("AxisOrientation"), int(tl.AxisOrientation) & 0x7F);
    ini.WriteBool(G, QStringLiteral("HideOverlappingLabels"), events.HideOverlappingLabels);
    ini.UpdateFile();
}

void WriteWizardOption(const QString& path, bool newTimelineWizard) {
    TIniFile ini(path);
    ini.WriteBool(G, QStringLiteral("NewTimelineWizard"), newTimelineWizard);
    ini.UpdateFile();
}
