// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TimelineSettings.h"

#include "common/ColourText.h"
#include "common/FontText.h"
#include "common/MiscUtils.h"
#include "common/Errors.h"
#include "storage/EraSettings.h"
#include "storage/IniFile.h"
#include "storage/SettingKeys.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {
// Reads the keys of the table and notes every value that cannot be used as it is.
class TSettingsReader {
public:
    // Holds references to the ini file and the caller's list of bad settings, so it must not
    // outlive either.
    TSettingsReader(const TIniFile& ini, std::vector<TBadSetting>& bad) : m_ini(ini), m_bad(bad) {}

    // A missing key (a blank one for a number, a font or a colour) gives the key's default or
    // keeps the value in force; so does a value that cannot be read, which is noted. A number
    // outside the key's limits is brought inside them and noted.
    void Read(const TSettingKey& key, const TSettingsParts& parts,
              const std::function<bool(const QString&)>& labelFormatValid) {
        const QString section = QString::fromLatin1(key.Section);
        const QString name = QString::fromLatin1(key.Key);
        const TSettingMember& m = key.Member;
        const QString raw = m_ini.ReadString(section, name, {});
        const QString text = raw.trimmed();
        // Text is blank only when its key is absent, so "Title=" gives an empty title. A font is
        // blank when its untrimmed text is empty. Other types are blank when the trimmed text is
        // empty, so "Size=   " takes the default.
        const bool blank = m.Type == TSettingType::Text ? !m_ini.ValueExists(section, name)
                           : m.Type == TSettingType::Font ? raw.isEmpty()
                                                          : text.isEmpty();
        if (blank) {
            TakeDefault(key, parts);
            return;
        }
        switch (m.Type) {
        case TSettingType::Flag:
        case TSettingType::Whole:
        case TSettingType::UnitSystem:
        case TSettingType::AxisPosition:
        case TSettingType::AxisStyle: {
            qint64 value = 0;
            if (!ReadIntegerText(text, value))
                return Refused(key, parts, text);
            // Without limits, values are bounded to the int range, so the int conversion below
            // stays in range. Example: with limits 1 to 10, "25" is noted and 10 is stored.
            const qint64 low = key.HasLimits() ? qint64(key.Low) : INT_MIN;
            const qint64 high = key.HasLimits() ? qint64(key.High) : INT_MAX;
            if (value < low || value > high) {
                Bad(name, text);
                value = std::clamp(value, low, high);
            }
            // The unit system is checked after clamping; an invalid one is refused and takes the
            // default.
            if (m.Type == TSettingType::UnitSystem && !IsValidUnitSystem(int(value)))
                return Refused(key, parts, text);
            StoreWhole(m, parts, int(value));
            break;
        }
        case TSettingType::Fraction: {
            // NaN as the fallback makes unreadable text fail the finiteness check, and infinities
            // are refused as well.
            double value = m_ini.ReadFloat(section, name, std::numeric_limits<double>::quiet_NaN());
            if (!std::isfinite(value))
                return Refused(key, parts, text);
            if (key.HasLimits() && (value < key.Low || value > key.High)) {
                Bad(name, text);
                value = std::clamp(value, key.Low, key.High);
            }
            m.Of<float>(parts) = float(value);
            break;
        }
        case TSettingType::Text: {
            const QString value = m_ini.ReadText(section, name, {});
            // The label format check runs only when the key asks for it and a validator was given.
            // The refused value is reported untrimmed.
            if (key.LabelFormat && labelFormatValid && !labelFormatValid(value))
                return Refused(key, parts, raw);
            m.Of<QString>(parts) = value;
            break;
        }
        case TSettingType::Font: {
            // Parsing works on a copy, so a failed parse or an out-of-range size leaves the member
            // as it was before the default is taken.
            TFontDef font = m.Of<TFontDef>(parts);
            try {
                TextToFont(raw, font);
            } catch (const EVzError&) {
                return Refused(key, parts, raw);
            }
            // A font size outside the key's limits is refused, not clamped as numbers are.
            if (font.Size < key.Low || font.Size > key.High)
                return Refused(key, parts, raw);
            m.Of<TFontDef>(parts) = font;
            break;
        }
        case TSettingType::Colour:
            try {
                m.Of<TColor>(parts) = TextToColor(text);
            } catch (const EVzError&) {
                return Refused(key, parts, text);
            }
            break;
        }
        // Runs only when a value was stored from the file, clamped or not. Blank keys and refused
        // values return before it.
        if (key.AfterRead)
            key.AfterRead(parts);
    }

private:
    // Types that are not integer-backed are ignored here.
    static void StoreWhole(const TSettingMember& m, const TSettingsParts& parts, int value) {
        switch (m.Type) {
        case TSettingType::Flag: m.Of<bool>(parts) = value != 0; break;
        case TSettingType::Whole: m.Of<int>(parts) = value; break;
        case TSettingType::UnitSystem: m.Of<TUnitSystem>(parts) = TUnitSystem(value); break;
        case TSettingType::AxisPosition: m.Of<TAxisPosition>(parts) = TAxisPosition(value); break;
        case TSettingType::AxisStyle: m.Of<TAxisStyle>(parts) = TAxisStyle(value); break;
        default: break;
        }
    }
    // The key's default, read like a value of the file; without one the value in force stays.
    void TakeDefault(const TSettingKey& key, const TSettingsParts& parts) {
        if (!key.Default)
            return;
        const QString text = QString::fromLatin1(key.Default);
        switch (key.Member.Type) {
        case TSettingType::Text: key.Member.Of<QString>(parts) = text; break;
        case TSettingType::Colour: key.Member.Of<TColor>(parts) = TextToColor(text); break;
        // Numeric defaults go through toInt, so text that is not a number gives 0. Font and
        // fraction defaults fall through to StoreWhole, which stores nothing for them, so the
        // value in force stays.
        default: StoreWhole(key.Member, parts, text.toInt()); break;
        }
    }
    // The key is noted with the value as read, then takes its default.
    void Refused(const TSettingKey& key, const TSettingsParts& parts, const QString& value) {
        Bad(QString::fromLatin1(key.Key), value);
        TakeDefault(key, parts);
    }
    void Bad(const QString& key, const QString& value) { m_bad.push_back({key, value}); }

    const TIniFile& m_ini;
    std::vector<TBadSetting>& m_bad;
};

void WriteKey(TIniFile& ini, const TSettingKey& key, const TSettingsParts& parts) {
    const QString section = QString::fromLatin1(key.Section);
    const QString name = QString::fromLatin1(key.Key);
    const TSettingMember& m = key.Member;
    switch (m.Type) {
    case TSettingType::Flag: ini.WriteBool(section, name, m.Of<bool>(parts)); break;
    case TSettingType::Whole: ini.WriteInteger(section, name, m.Of<int>(parts)); break;
    // The float is widened to double for writing.
    case TSettingType::Fraction: ini.WriteFloat(section, name, double(m.Of<float>(parts))); break;
    case TSettingType::Text: ini.WriteString(section, name, m.Of<QString>(parts)); break;
    case TSettingType::Font: ini.WriteString(section, name, FontToText(m.Of<TFontDef>(parts))); break;
    case TSettingType::Colour: ini.WriteString(section, name, ColorToText(m.Of<TColor>(parts))); break;
    case TSettingType::UnitSystem: ini.WriteInteger(section, name, int(m.Of<TUnitSystem>(parts))); break;
    case TSettingType::AxisPosition: ini.WriteInteger(section, name, int(m.Of<TAxisPosition>(parts))); break;
    case TSettingType::AxisStyle: ini.WriteInteger(section, name, int(m.Of<TAxisStyle>(parts))); break;
    }
}
} // namespace

// Each bad value is cut to 200 characters, and only the file name of the path is shown.
QString BadSettingsText(const QString& path, const std::vector<TBadSetting>& bad) {
    QStringList items;
    for (const TBadSetting& b : bad)
        items << QStringLiteral("%1=%2").arg(b.Key, b.Value.left(200));
    return QCoreApplication::translate(
               "TimelineSettings",
               "Some settings in \"%1\" could not be used and were replaced by their "
               "defaults or limits: %2")
        .arg(QFileInfo(path).fileName(), items.join(QStringLiteral(", ")));
}

// Nothing is changed when the surface size is unknown.
void ClampLegend(TLegendSettings& legend, const TLegendBounds& bounds) {
    if (!bounds.Known)
        return;
    // Only a legend starting beyond the visible edge is moved back. Example: width 800, legend
    // 200, Left 900 becomes 600. Left 700 stays, even though part of the legend is hidden.
    if (bounds.VisibleWidth < legend.Left)
        legend.Left = bounds.VisibleWidth - bounds.LegendWidth;
    // A legend wider than the surface gives a negative left (800 - 1000 = -200), which becomes 0.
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
    const TIniFile ini(path);
    std::vector<TBadSetting> bad;
    TSettingsReader reader(ini, bad);
    // Only keys marked for reading in the current mode are read.
    for (const TSettingKey& key : SettingKeys())
        if (InModes(key.Read, timelineMode))
            reader.Read(key, parts, labelFormatValid);
    if (timelineMode && parts.Eras)
        ReadEras(ini, parts.State ? parts.State->Units : usCalendarDates, *parts.Eras, bad);
    // In application mode, an empty timelines folder gets a default under the personal folder.
    if (!timelineMode && parts.App->MyTimelinesFolder.isEmpty())
        parts.App->MyTimelinesFolder = context.PersonalFolder + QStringLiteral("My Timelines");
    // The legend is clamped in both modes, so parts.Legend must be set.
    ClampLegend(*parts.Legend, context.Legend);
    return bad;
}

void WriteTimelineSettings(const QString& path, bool timelineMode, const TSettingsParts& parts) {
    TIniFile ini(path);
    for (const TSettingKey& key : SettingKeys()) {
        if (!InModes(key.Write, timelineMode))
            continue;
        // BeforeWrite can prepare the parts just before its key is written.
        if (key.BeforeWrite)
            key.BeforeWrite(parts);
        WriteKey(ini, key, parts);
    }
    if (timelineMode && parts.Eras)
        WriteEras(ini, *parts.Eras);
    // The file is written out once, after every key.
    ini.UpdateFile();
}

void WriteWizardOption(const QString& path, bool newTimelineWizard) {
    TIniFile ini(path);
    ini.WriteBool(QStringLiteral("General"), QStringLiteral("NewTimelineWizard"), newTimelineWizard);
    ini.UpdateFile();
}

void WriteLanguageOption(const QString& path, const QString& language) {
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("General"), QStringLiteral("Language"), language);
    ini.UpdateFile();
}

// Returns an empty string when the key is absent.
QString ReadLanguageOption(const QString& path) {
    const TIniFile ini(path);
    return ini.ReadString(QStringLiteral("General"), QStringLiteral("Language"), QString());
}
