// SPDX-License-Identifier: GPL-3.0-or-later
// The four box texts of an event's start and end: major and minor of each.
#pragma once

#include <QString>

struct TEntryTexts {
    QString StartMajor;
    QString StartMinor;
    QString EndMajor;
    QString EndMinor;
    bool operator==(const TEntryTexts&) const = default;
};
