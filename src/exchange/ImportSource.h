// Reading an import source into the processed table, by the file's extension: ".xls" and
// ".xlsx" workbooks (compared in upper case), the timelines of other programs (".timeline",
// TimelineJS ".json", iCalendar ".ics") and, for any other name, delimited text.
#pragma once

#include "exchange/DelimitedText.h"
#include "exchange/ImportTable.h"
#include "time/TimeTypes.h"

#include <QHash>

enum class TImportSourceKind { Workbook, DelimitedText, TimelineFile };

TImportSourceKind ImportSourceKind(const QString& path);

struct TImportSource {
    TImportSourceKind Kind = TImportSourceKind::DelimitedText;
    TImportTable Table;
    // Timeline files: the columns are named after the import targets ("Name", "Start",
    // "Finish", ...) and hold exact values; groups the file defines, with their colour texts.
    QHash<QString, QString> GroupColours;
};

// Throws EImportError when the file is missing, unreadable or not what its name says; timeline
// files whose times are calendar dates are refused for a timeline of another unit system.
TImportSource ReadImportSource(const QString& path, const TDelimitedSettings& settings, TUnitSystem units);
