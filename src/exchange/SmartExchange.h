// SPDX-License-Identifier: GPL-3.0-or-later
// Smart export and import: the events on screen written, with all groups, into a new timeline
// file that records which timeline it came from, and such a file merged back into that timeline
// by the events' global IDs.
#pragma once

#include "common/Errors.h"
#include "storage/Era.h"

#include <QString>
#include <QStringList>

#include <vector>

class TdtmMain;
class TDatabase;

// A refusal with the program's message (a smart export into the open timeline's folder, a smart
// import of a timeline that did not come from the open one); nothing has been written.
class ESmartRefused : public EVzError {
public:
    using EVzError::EVzError;
};

// A new global ID, "yyyymmddhhnnsszzz" of the local time, never the same twice in the process:
// when the clock has not moved past the last stamp, the millisecond after it is used.
QString NewGlobalID();
// Gives every event of the table "Event" of `db` whose GlobalID is empty a new global ID, in
// table order, in one transaction; returns how many were given one.
int AssignMissingGlobalIDs(TDatabase& db);
// The same for the timeline file `path`: its tables are unpacked into a private folder, given
// global IDs and packed back into `path`, which is replaced only once the new file is complete.
int AssignMissingGlobalIDsInFile(const QString& path);

// What a smart export needs of the open timeline.
struct TSmartExportSource {
    QString WorkingFolder;    // holds Vezizivu.ini and Backdrop.bmp of the open timeline
    QString TimelinePath;     // the open .tml
    QString TimelineID;       // its ID (saved before the export)
    std::vector<int> EventIDs; // the events on screen, in display order
};

struct TSmartResult {
    QString Path;        // the file written (export)
    int Added = 0;       // events added (import)
    int Updated = 0;     // events updated (import)
    int Groups = 0;
    QStringList Warnings;
    TEraList Eras;       // the eras of the imported file (import), for the caller to add
};

// The exported file's path: the chosen file's folder, the open timeline's file name with every
// ".tml" removed, "_", the chosen file name (History.tml, D/Part.tml gives D/History_Part.tml).
QString SmartExportPath(const QString& timelinePath, const QString& chosenPath);
// Steps of the export after the questions: refuses (ESmartRefused) a chosen folder that is the
// working folder or the open timeline's folder (canonical paths). The members are gathered in a
// private folder; only the exported .tml is written into the chosen folder. Other failures throw
// EVzError SmartExportErrorText(...).
TSmartResult SmartExport(TdtmMain& dm, const TSmartExportSource& source, const QString& chosenPath);

// Merges the smart-exported file `path` back into the open timeline after the identity check
// (ESmartRefused with BlankIdText or NotFromHereText). Events found by global ID are updated,
// the others added; no event is deleted. `timelineID` is the open timeline's saved ID.
// Throws ENotATimeline, or EVzError SmartImportErrorText(...).
TSmartResult SmartImport(TdtmMain& dm, const QString& timelineID, const QString& path);

QString SmartExportErrorText(const QString& detail);
QString SmartImportErrorText(const QString& detail);
QString SameFolderText();
QString BlankIdText(const QString& timelineID, const QString& sourceID);
QString NotFromHereText(const QString& timelineID, const QString& sourceID);
QString GlobalIdErrorText(const QString& detail);
