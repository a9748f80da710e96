// SPDX-License-Identifier: GPL-3.0-or-later
// The display settings by their "Vezizivu.ini" names, set with the limits and rules of the
// dialogs that set them (the keys marked settable in the settings table, SettingKeys.h), and
// then taken by the display. The command-line tool uses them.
#pragma once

#include <QString>
#include <QStringList>

class TTimeLine;

// "Section/Key" of every display setting that can be set.
QStringList DisplaySettingKeys();

// The "Section/Key" of `key`, which may leave the section out when the key is unique (letter
// case ignored). Throws EVzError for an unknown key.
QString ResolveDisplaySettingKey(const QString& key);

// Checks `value` for the setting `key` and sets it. Throws EVzError, changing nothing, for a
// value that cannot be read, lies outside the setting's limits or its dialog's rule refuses.
void SetDisplaySetting(TTimeLine& timeline, const QString& key, const QString& value);
