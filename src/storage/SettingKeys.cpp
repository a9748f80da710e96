// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SettingKeys.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "common/MiscUtils.h"

#include <cmath>

namespace {
using P = TSettingsParts;
using M = TSettingModes;

// The largest distance the legend is kept at, and the font sizes a font text may have.
constexpr double kLegendReach = 100000;
// These three limits are the Low and High of keys in the table below. The font bounds serve
// LabelFont, AxisFont and LegendFont, and SetFont checks a parsed font's Size against them. The
// legend reach bounds both LegendLeft and LegendTop, from -100000 to 100000.
constexpr double kSmallestFont = 1, kLargestFont = 1638;

// Reading the axis caption stops a unit change from replacing it with the unit's name.
void CaptionSetByHand(const P& parts) {
    // This is AxisCaption's AfterRead hook. SetSettingText runs AfterRead after a successful set
    // as well as after a file read, so a caption set by key also stops following the units.
    parts.Timeline->CaptionFollowsUnits = false;
}

// A timeline is given its identity when it is first written.
void CreateTimelineID(const P& parts) {
    // This is the ID key's BeforeWrite hook. Only an empty ID is filled in, so writing the same
    // timeline again keeps the identity it already has.
    if (parts.State->TimelineID.isEmpty())
        parts.State->TimelineID = IdentityStamp();
}

// The "Bays" dialog's slider runs from 1 to 100 percent.
QString InHundredths(const P&, const QString& text, double& number) {
    // SetNumber has already checked the limits 0.01 to 1, so the percent lies between 1 and 100.
    // The 1e-6 tolerance absorbs binary error: 0.07 * 100 is 7.000000000000001, which passes, and
    // the number becomes exactly 7 / 100.0. For 0.255, the product 25.5 rounds to 26, the gap of
    // 0.5 is refused, and the number is left unchanged.
    const long percent = std::lround(number * 100);
    if (std::abs(number * 100 - percent) > 1e-6)
        return QStringLiteral("\"%1\" is not a fraction from 0.01 to 1 in hundredths.").arg(text);
    number = percent / 100.0;
    return {};
}

// The dialog offers the layout styles 0, 1 and 3.
QString OfferedLayout(const P&, const QString& text, double& number) {
    // SetNumber has already checked the limits 0 to 3, so 2 is the only value this rule still has
    // to refuse.
    if (number == 2)
        return QStringLiteral("\"%1\" is not 0, 1 or 3.").arg(text);
    return {};
}

// The date bands are for calendar dates only.
QString DatesForCalendarDates(const P& parts, const QString&, double& number) {
    // The check uses the unit system in force at the moment the style is set. A unit change made
    // later is not checked here.
    if (TAxisStyle(int(number)) == TAxisStyle::DateBands && parts.State->Units != usCalendarDates)
        return QStringLiteral("the style 3 (\"Dates\") is for calendar dates only.");
    return {};
}

// Keys that name no Read or Write get Both. Default strings are in the form the file writes.
// LayoutStyle and Layout point at the same member, so one value is written under two keys but read
// only through Layout.
std::vector<TSettingKey> MakeKeys() {
    return {
        {.Key = "SearchText", .Member = MemberOf<&P::Timeline, &TTimelineSettings::SearchText>(),
         .Read = M::None, .Write = M::Timeline},
        {.Key = "AxisCaption", .Member = MemberOf<&P::Axis, &TAxisSettings::Caption>(),
         .Read = M::Timeline, .Write = M::Timeline, .Settable = true, .AfterRead = CaptionSetByHand},
        {.Key = "ID", .Member = MemberOf<&P::State, &TTimelineState::TimelineID>(),
         .Read = M::Timeline, .Write = M::Timeline, .Default = "", .BeforeWrite = CreateTimelineID},
        {.Key = "SourceID", .Member = MemberOf<&P::State, &TTimelineState::SourceID>(),
         .Read = M::Timeline, .Write = M::Timeline, .Default = ""},
        {.Key = "SourceName", .Member = MemberOf<&P::State, &TTimelineState::SourceName>(),
         .Read = M::Timeline, .Write = M::Timeline, .Default = ""},
        {.Key = "Checksum", .Member = MemberOf<&P::State, &TTimelineState::Password>(),
         .Read = M::Timeline, .Write = M::Timeline},
        {.Key = "HintsOn", .Member = MemberOf<&P::App, &TAppOptions::HintsOn>(),
         .Read = M::Application, .Write = M::Application},
        {.Key = "NewTimelineWizard", .Member = MemberOf<&P::App, &TAppOptions::NewTimelineWizard>(),
         .Read = M::Application, .Write = M::Application},
        {.Key = "MyTimelines", .Member = MemberOf<&P::App, &TAppOptions::MyTimelinesFolder>(),
         .Read = M::Application, .Write = M::None},
        {.Key = "Language", .Member = MemberOf<&P::App, &TAppOptions::Language>(),
         .Read = M::Application, .Write = M::Application, .Default = ""},
        {.Key = "MaxEvents", .Member = MemberOf<&P::Events, &TEventListSettings::MaxEvents>(),
         .Read = M::Application, .Write = M::Application, .Low = 1, .High = kMostMaxEvents},
        {.Key = "Units", .Member = MemberOf<&P::State, &TTimelineState::Units>(), .Default = "7"},
        {.Key = "ShowRealBarHeight",
         .Member = MemberOf<&P::Events, &TEventListSettings::ShowRealBarHeight>(), .Settable = true},
        {.Key = "MinBarHeight", .Member = MemberOf<&P::Events, &TEventListSettings::MinBarHeight>(),
         .Low = 1, .High = 49, .Settable = true},
        {.Key = "EventSnap", .Member = MemberOf<&P::Events, &TEventListSettings::EventSnap>(),
         .Low = 1, .High = 100, .Settable = true},
        // Written with the layout style for older readers; the program reads "Layout".
        {.Key = "LayoutStyle", .Member = MemberOf<&P::Bays, &TBaySettings::Layout>(), .Read = M::None},
        {.Key = "BayWidth", .Member = MemberOf<&P::Bays, &TBaySettings::BayWidth>(), .Low = 1,
         .High = 361, .Settable = true},
        {.Section = "Parenting", .Key = "Display",
         .Member = MemberOf<&P::Timeline, &TTimelineSettings::ParentChildDisplay>(), .Settable = true},
        {.Key = "BarWidthOrd", .Member = MemberOf<&P::Timeline, &TTimelineSettings::BarWidthOrd>(),
         .Low = 0, .High = 2, .Settable = true},
        {.Key = "BayOffset", .Member = MemberOf<&P::Bays, &TBaySettings::BayOffset>(), .Low = 0.01,
         .High = 1, .Settable = true, .SetRule = InHundredths},
        {.Key = "AutoWrapLabels", .Member = MemberOf<&P::Events, &TEventListSettings::AutoWrapLabels>(),
         .Settable = true},
        {.Key = "LabelFmt", .Member = MemberOf<&P::Timeline, &TTimelineSettings::LabelFmt>(),
         .Settable = true, .LabelFormat = true},
        {.Key = "LabelFont", .Member = MemberOf<&P::Events, &TEventListSettings::LabelFont>(),
         .Low = kSmallestFont, .High = kLargestFont, .Settable = true},
        {.Key = "LegendLeft", .Member = MemberOf<&P::Legend, &TLegendSettings::Left>(),
         .Low = -kLegendReach, .High = kLegendReach, .Settable = true},
        {.Key = "LegendTop", .Member = MemberOf<&P::Legend, &TLegendSettings::Top>(),
         .Low = -kLegendReach, .High = kLegendReach, .Settable = true},
        {.Key = "ShowLegend", .Member = MemberOf<&P::Legend, &TLegendSettings::Visible>(), .Settable = true},
        {.Key = "BarColor", .Member = MemberOf<&P::Events, &TEventListSettings::BarColor>(), .Settable = true},
        {.Key = "BarOutlineColor", .Member = MemberOf<&P::Events, &TEventListSettings::BarOutlineColor>(),
         .Default = "clBlack", .Settable = true},
        {.Key = "AxisFont", .Member = MemberOf<&P::Axis, &TAxisSettings::Font>(), .Low = kSmallestFont,
         .High = kLargestFont, .Settable = true},
        {.Key = "LegendFont", .Member = MemberOf<&P::Legend, &TLegendSettings::Font>(),
         .Low = kSmallestFont, .High = kLargestFont, .Settable = true},
        {.Key = "AxisLabelColor", .Member = MemberOf<&P::Axis, &TAxisSettings::LabelBackground>(),
         .Settable = true},
        {.Key = "AxisPos", .Member = MemberOf<&P::Timeline, &TTimelineSettings::AxisPos>(),
         .Low = 0, .High = double(TAxisPosition::Bottom), .Default = "1", .Settable = true},
        {.Key = "AxisStyle", .Member = MemberOf<&P::Axis, &TAxisSettings::Style>(), .Low = 0,
         .High = double(TAxisStyle::DateBands), .Default = "1", .Settable = true,
         .SetRule = DatesForCalendarDates},
        {.Key = "AxisCaptionPos", .Member = MemberOf<&P::Axis, &TAxisSettings::CaptionPos>(), .Low = 0,
         .High = 2, .Default = "1", .Settable = true},
        {.Key = "TransparentLabels",
         .Member = MemberOf<&P::Events, &TEventListSettings::TransparentLabels>(), .Settable = true},
        {.Key = "Gridlines", .Member = MemberOf<&P::Axis, &TAxisSettings::Gridlines>(), .Settable = true},
        {.Key = "LegendColor", .Member = MemberOf<&P::Legend, &TLegendSettings::Color>(), .Settable = true},
        {.Key = "Layout", .Member = MemberOf<&P::Bays, &TBaySettings::Layout>(), .Low = 0, .High = 3,
         .Settable = true, .SetRule = OfferedLayout},
        {.Key = "AxisOrientation",
         .Member = MemberOf<&P::Timeline, &TTimelineSettings::AxisOrientation>(), .Default = "0",
         .Settable = true},
        {.Key = "HideOverlappingLabels",
         .Member = MemberOf<&P::Events, &TEventListSettings::HideOverlappingLabels>(), .Settable = true},
    };
}

// The message names only the Key, not its section. For example, BayOffset gives "BayOffset: ..."
// even though its Name is "General/BayOffset".
[[noreturn]] void Refuse(const TSettingKey& key, const QString& why) {
    throw EVzError(QString::fromLatin1(key.Key) + QStringLiteral(": ") + why);
}

// For example, "50" for MinBarHeight gives: MinBarHeight: "50" is not a whole number from 1 to 49.
[[noreturn]] void Refuse(const TSettingKey& key, const QString& text, const QString& rule) {
    Refuse(key, QStringLiteral("\"%1\" is not %2.").arg(text, rule));
}

// The 'g' format with 15 significant digits drops trailing zeros. So the limits print as "0.01",
// "1" or "-100000" rather than in fixed-point form.
QString Number(double value) {
    return QString::number(value, 'g', 15);
}

// A number set by key: read, within the limits and the dialog's rule.
double SetNumber(const TSettingKey& key, const P& parts, const QString& text, bool whole) {
    bool ok = false;
    double number = whole ? double(text.trimmed().toInt(&ok)) : text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || (key.HasLimits() && (number < key.Low || number > key.High)))
        Refuse(key, text,
               (whole ? QStringLiteral("a whole number") : QStringLiteral("a fraction")) +
                   (key.HasLimits() ? QStringLiteral(" from %1 to %2").arg(Number(key.Low), Number(key.High))
                                    : QString()));
    // The dialog rule runs only once the number has read and lies within the limits. It gets the
    // original text for its message, and the number it may have rounded is what is returned.
    if (key.SetRule)
        if (const QString why = key.SetRule(parts, text, number); !why.isEmpty())
            Refuse(key, why);
    return number;
}

// font is a copy of the member's current font, so a refusal leaves the member untouched. An
// EVzError from TextToFont is replaced by a message that names the key and the expected form.
TFontDef SetFont(const TSettingKey& key, const QString& text, TFontDef font) {
    try {
        TextToFont(text, font);
    } catch (const EVzError&) {
        Refuse(key, text, QStringLiteral("a font (\"Face\", size, [styles], [colour])"));
    }
    // This uses Low and High without HasLimits. The font keys in the table all carry the limits 1
    // to 1638.
    if (font.Name.trimmed().isEmpty() || font.Size < key.Low || font.Size > key.High)
        Refuse(key, text,
               QStringLiteral("a font with a face and a size from %1 to %2").arg(Number(key.Low), Number(key.High)));
    return font;
}

// A colour name found by ColourFromName wins. Otherwise the untrimmed text must read as an integer
// from 0 to 0xFFFFFFFF, the range of an unsigned 32-bit value, before it is cast to TColor.
TColor SetColour(const TSettingKey& key, const QString& text) {
    TColor colour = 0;
    if (ColourFromName(text.trimmed(), colour))
        return colour;
    qint64 n = 0;
    if (!ReadIntegerText(text, n) || n < 0 || n > 0xFFFFFFFFLL)
        Refuse(key, text, QStringLiteral("a colour (a name such as clRed or $00BBGGRR)"));
    return TColor(n);
}
} // namespace

// For example, "General/AxisCaption" or "Parenting/Display".
QString TSettingKey::Name() const {
    return QString::fromLatin1(Section) + QLatin1Char('/') + QString::fromLatin1(Key);
}

const std::vector<TSettingKey>& SettingKeys() {
    // The table is built once, on the first call. References into it, such as those
    // ResolveSettableKey returns, stay valid for the rest of the program.
    static const std::vector<TSettingKey> keys = MakeKeys();
    return keys;
}

// The names come in table order, which is the write order, skipping every key that is not
// Settable.
QStringList SettableSettingNames() {
    QStringList names;
    for (const TSettingKey& key : SettingKeys())
        if (key.Settable)
            names << key.Name();
    return names;
}

// A full-name match, ignoring case, returns at once. A match on the Key alone is only collected.
// For example, "display" resolves to Parenting/Display as long as no other settable key is named
// Display. Two settable keys with the same Key in different sections make the short name fail,
// though the full names still work.
const TSettingKey& ResolveSettableKey(const QString& name) {
    const QString wanted = name.trimmed();
    std::vector<const TSettingKey*> found;
    for (const TSettingKey& key : SettingKeys()) {
        if (!key.Settable)
            continue;
        if (key.Name().compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
        if (QString::fromLatin1(key.Key).compare(wanted, Qt::CaseInsensitive) == 0)
            found.push_back(&key);
    }
    if (found.size() == 1)
        return *found.front();
    // The message quotes the name as given, before trimming.
    throw EVzError(QStringLiteral("\"%1\" is not a display setting that can be set.").arg(name));
}

// Each case reads and checks the text before it assigns, and Refuse throws. So a refused text
// leaves the member unchanged and AfterRead is not run.
void SetSettingText(const TSettingKey& key, const TSettingsParts& parts, const QString& text,
                    const std::function<bool(const QString&)>& labelFormatValid) {
    const TSettingMember& m = key.Member;
    switch (m.Type) {
    case TSettingType::Flag: {
        const QString v = text.trimmed();
        // Only an exact "1" or "0", after trimming, is accepted here. Values such as "2" or "true"
        // are refused.
        if (v != QLatin1String("1") && v != QLatin1String("0"))
            Refuse(key, text, QStringLiteral("1 or 0"));
        m.Of<bool>(parts) = v == QLatin1String("1");
        break;
    }
    case TSettingType::Whole:
        m.Of<int>(parts) = int(SetNumber(key, parts, text, true));
        break;
    case TSettingType::Fraction:
        // The value is checked as a double and then narrowed to float. For example, 0.07 is stored
        // as the nearest float, not exactly as 0.07.
        m.Of<float>(parts) = float(SetNumber(key, parts, text, false));
        break;
    case TSettingType::Text:
        // An empty labelFormatValid accepts any text. The text is stored untrimmed, as given.
        if (key.LabelFormat && labelFormatValid && !labelFormatValid(text))
            Refuse(key, text, QStringLiteral("a label format the labels can use"));
        m.Of<QString>(parts) = text;
        break;
    case TSettingType::Font:
        m.Of<TFontDef>(parts) = SetFont(key, text, m.Of<TFontDef>(parts));
        break;
    case TSettingType::Colour:
        m.Of<TColor>(parts) = SetColour(key, text);
        break;
    case TSettingType::UnitSystem:
        // The unit system changes through its own sequence, never by key.
        Refuse(key, QStringLiteral("the unit system is changed with the units command."));
    // The axis position and style codes are read as whole numbers and cast to their enums. The
    // limits, 0 to Bottom and 0 to DateBands, keep the code within the enum's values.
    case TSettingType::AxisPosition:
        m.Of<TAxisPosition>(parts) = TAxisPosition(SetNumber(key, parts, text, true));
        break;
    case TSettingType::AxisStyle:
        m.Of<TAxisStyle>(parts) = TAxisStyle(SetNumber(key, parts, text, true));
        break;
    }
    // This is reached only after a successful store, for every type of member, since each refusal
    // throws first.
    if (key.AfterRead)
        key.AfterRead(parts);
}
