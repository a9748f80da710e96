// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a settings file ("Vezizivu.ini" of a timeline, "quistor.ini" of the program), in
// the order they are written: each with its section, the member of the settings parts (the
// timeline's state record or a display settings part) that holds it (and so the type of its value), the modes that read and write it, the limits of a
// number, and what a missing key gives. ReadTimelineSettings, WriteTimelineSettings and the
// display settings set by their keys (vezizivu-cli settings) all work from this one table.
#pragma once

#include "storage/DisplaySettings.h"
#include "storage/TimelineState.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

// The kind of value a key holds, from the type of its member.
enum class TSettingType {
    Flag,         // bool: "1" or "0"; read as a whole number, any other than 0 is true
    Whole,        // int: decimal ("$" hexadecimal read as well)
    Fraction,     // float: decimal, 15 significant digits
    Text,         // QString: line breaks written as "!!!CR!!!"
    Font,         // TFontDef: the font text
    Colour,       // TColor: a colour name or "$" and eight hexadecimal digits
    UnitSystem,   // TUnitSystem: its code 0 to 7
    AxisPosition, // TAxisPosition: its code
    AxisStyle,    // TAxisStyle: its code
};

// Which mode of the settings file reads or writes a key.
enum class TSettingModes { None, Timeline, Application, Both };

constexpr bool InModes(TSettingModes modes, bool timelineMode) {
    return modes == TSettingModes::Both ||
           modes == (timelineMode ? TSettingModes::Timeline : TSettingModes::Application);
}

// Where a key's value lives: one member of one of the settings parts.
struct TSettingMember {
    TSettingType Type = TSettingType::Text;
    void* (*Address)(const TSettingsParts& parts) = nullptr;

    template <class T>
    T& Of(const TSettingsParts& parts) const {
        return *static_cast<T*>(Address(parts));
    }
};

template <class T>
constexpr TSettingType SettingTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return TSettingType::Flag;
    else if constexpr (std::is_same_v<T, int>)
        return TSettingType::Whole;
    else if constexpr (std::is_same_v<T, float>)
        return TSettingType::Fraction;
    else if constexpr (std::is_same_v<T, QString>)
        return TSettingType::Text;
    else if constexpr (std::is_same_v<T, TFontDef>)
        return TSettingType::Font;
    else if constexpr (std::is_same_v<T, TColor>)
        return TSettingType::Colour;
    else if constexpr (std::is_same_v<T, TUnitSystem>)
        return TSettingType::UnitSystem;
    else if constexpr (std::is_same_v<T, TAxisPosition>)
        return TSettingType::AxisPosition;
    else {
        static_assert(std::is_same_v<T, TAxisStyle>, "a settings member of an unknown type");
        return TSettingType::AxisStyle;
    }
}

// The member `Member` of the part `Part` points at, e.g.
// MemberOf<&TSettingsParts::Axis, &TAxisSettings::Caption>().
template <auto Part, auto Member>
constexpr TSettingMember MemberOf() {
    using TPart = std::remove_pointer_t<std::remove_cvref_t<decltype(TSettingsParts{}.*Part)>>;
    using TValue = std::remove_cvref_t<decltype(std::declval<TPart&>().*Member)>;
    return {SettingTypeOf<TValue>(),
            [](const TSettingsParts& parts) -> void* { return &((parts.*Part)->*Member); }};
}

struct TSettingKey {
    const char* Section = "General";
    const char* Key = "";
    TSettingMember Member;
    TSettingModes Read = TSettingModes::Both;
    TSettingModes Write = TSettingModes::Both;
    // A number (or a font's size) read outside these is brought inside; set outside them, it
    // is refused. Both 0: no limits.
    double Low = 0, High = 0;
    // The value, as the file writes it, that a missing key gives (a missing or empty one for a
    // font or a colour); nullptr keeps the value in force.
    const char* Default = nullptr;
    // A display setting that can be set by its key.
    bool Settable = false;
    // A label format: only a text the labels can use is taken.
    bool LabelFormat = false;
    // After a value was taken from a file, or set.
    void (*AfterRead)(const TSettingsParts& parts) = nullptr;
    // Before the key is written.
    void (*BeforeWrite)(const TSettingsParts& parts) = nullptr;
    // The rule of the dialog that sets a number, beyond the limits: why `number` (the text
    // `text`) cannot be set, or nothing; it may round `number` to what the dialog offers.
    QString (*SetRule)(const TSettingsParts& parts, const QString& text, double& number) = nullptr;

    bool HasLimits() const { return Low != 0 || High != 0; }
    // "Section/Key".
    QString Name() const;
};

// Every key, in the order the writer writes them.
const std::vector<TSettingKey>& SettingKeys();

// The keys that can be set by their names, as "Section/Key".
QStringList SettableSettingNames();
// The settable key named `name`: "Section/Key", or the key alone when no other settable key has
// that name (letter case ignored). Throws EVzError for any other name.
const TSettingKey& ResolveSettableKey(const QString& name);
// Reads `text` as the key's value, checks it against its limits and its dialog's rule, and
// stores it in `parts` (then runs AfterRead). Throws EVzError, changing nothing, when the text
// cannot be read, lies outside the limits or the rule refuses it. `labelFormatValid` tells
// whether the labels can use a label format (nothing: any text).
void SetSettingText(const TSettingKey& key, const TSettingsParts& parts, const QString& text,
                    const std::function<bool(const QString&)>& labelFormatValid = {});
