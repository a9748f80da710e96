// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the open timeline beside its tables and its display settings: its file, whether it
// has unsaved changes, its password, its identity, its unit system and its background picture.
// The document holds the one record; the data module sets Modified in it, the display reads it,
// and the settings file reads and writes the keys named below.
#pragma once

#include "time/TimeTypes.h"

#include <QByteArray>
#include <QString>

struct TTimelineState {
    // Full path of the open .tml; "Vezizivu 1" for a new timeline that has not been saved;
    // empty when none is open.
    QString FileName;
    // The open timeline has changes that are not saved.
    bool Modified = false;
    QString Password;                    // "Checksum"; empty for none
    QString TimelineID;                  // "ID"
    QString SourceID;                    // "SourceID": the timeline this one was exported from
    QString SourceName;                  // "SourceName"
    TUnitSystem Units = usCalendarDates; // "Units"
    // The background picture as the bytes of its bitmap file ("Backdrop.bmp"); empty for none.
    QByteArray Background;

    // The file name has no folder part: a new timeline that has not been saved, or none.
    bool FileNameHasNoFolder() const { return !FileName.contains(QLatin1Char('/')); }

    bool operator==(const TTimelineState&) const = default;
};
