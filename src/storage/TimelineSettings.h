// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file of a timeline ("Vezizivu.ini") and the defaults file ("quistor.ini"): one
// reader and one writer for both, in two modes, driven by the table of keys (SettingKeys.h).
//
// Timeline mode reads and writes the timeline's identity, password and axis caption; application
// mode the application options. Both read and write every display setting. Reading a missing
// key keeps the value in force, except for the keys with a fixed default (Units 7, AxisCaptionPos
// 1, AxisOrientation 0, AxisPos 1, AxisStyle 1, the outline colour black, the identity fields
// empty). Timeline mode also reads and writes the eras (EraSettings.h). Writing loads the
// existing file and keeps every section and key it does not write.
#pragma once

#include "storage/DisplaySettings.h"

#include <QString>

#include <functional>
#include <vector>

// The visible part of the timeline and the legend's size: the legend is kept inside the visible
// part when its position is read.
struct TLegendBounds {
    bool Known = false;
    int VisibleWidth = 0;
    int VisibleHeight = 0;
    int LegendWidth = 0;
    int LegendHeight = 0;
};

struct TSettingsContext {
    // The documents folder with a trailing "/": MyTimelines falls back to it + "My Timelines".
    QString PersonalFolder;
    TLegendBounds Legend;
};

// A value of a settings file that could not be used as it was.
struct TBadSetting {
    QString Key;
    QString Value;
};

// Reads `path` into `parts` (every part must be set). A missing file reads as a file without
// keys. A value that cannot be used (a font or colour text that cannot be read, a font size
// outside the limits, a label format the labels cannot use, a number that is not one) keeps
// the value in force, or the key's fixed default; a number outside the key's limits is brought
// inside them. Each such value is returned, in the order read; reading goes on. Then the
// My Timelines folder falls back to the documents folder's, and the legend is kept inside the
// surface.
// `labelFormatValid` tells whether the labels can use a label format (nothing: any text).
std::vector<TBadSetting> ReadTimelineSettings(
    const QString& path, bool timelineMode, const TSettingsParts& parts,
    const TSettingsContext& context,
    const std::function<bool(const QString&)>& labelFormatValid = {});

// The one message about the values of `bad` read from the file `path`.
QString BadSettingsText(const QString& path, const std::vector<TBadSetting>& bad);

// Writes `parts` into `path`; in timeline mode an empty ID is created first. Throws EVzError
// when the file cannot be written.
void WriteTimelineSettings(const QString& path, bool timelineMode, const TSettingsParts& parts);

// Writes the one key "NewTimelineWizard" of the application options into `path`.
void WriteWizardOption(const QString& path, bool newTimelineWizard);
// Writes the one key "Language" of the application options into `path`.
void WriteLanguageOption(const QString& path, const QString& language);
// The key "Language" of the application options in `path`; empty when the file or the key is
// missing.
QString ReadLanguageOption(const QString& path);

// The legend position read from the file, kept inside the visible part: a position beyond it
// moves the legend against that edge, and never before 0.
void ClampLegend(TLegendSettings& legend, const TLegendBounds& bounds);
