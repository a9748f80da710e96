// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an import source, by the file's extension: ".xls" and ".xlsx" workbooks (compared in
// upper case), the timelines of other programs (".timeline", TimelineJS ".json", iCalendar
// ".ics") and, for any other name, delimited text.
#pragma once

#include "exchange/DelimitedText.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportTable.h"
#include "exchange/TimelineFormats.h"
#include "storage/Era.h"
#include "time/TimeTypes.h"

#include <QHash>

#include <memory>
#include <vector>

enum class TImportSourceKind { Workbook, DelimitedText, TimelineFile };

TImportSourceKind ImportSourceKind(const QString& path);

// Delimited text files show at most this many data rows before the import; the import itself
// reads every row from the file as it goes.
inline constexpr qsizetype kPreviewRows = 1000;

struct TImportSource {
    TImportSourceKind Kind = TImportSourceKind::DelimitedText;
    // Every row; for a delimited text file of more rows, the header and the first kPreviewRows.
    TImportTable Table;
    // Timeline files: the columns are named after the import targets ("Name", "Start",
    // "Finish", ...) and hold exact values; groups the file defines, with their colour texts;
    // its eras (in the timeline's units), title and introduction text.
    QHash<QString, QString> GroupColours;
    TEraList Eras;
    QString Title;
    QString Introduction;
    TSourceNotes Notes;
    // A delimited text file longer than the preview: where the import reads its rows from.
    QString Path;
    TDelimitedSettings Settings;

    // The rows for the import: the table, or the file read again row by row.
    std::unique_ptr<TImportRows> OpenRows() const;
    // The options the import needs for this source in a timeline of `units`.
    TImportOptions Options(TUnitSystem units) const;
};

// The eras of a timeline file as eras of a timeline in `units`: a nameless one is called "Era";
// one whose times cannot be read or held, or that ends before it starts, is left out and counted
// in `skipped`, as is every one beyond kMaxEras.
TEraList ErasInUnits(const std::vector<TImportEra>& eras, TUnitSystem units, int& skipped);

// Throws EImportError when the file is missing, unreadable, not what its name says or holds no
// rows; timeline files are refused for a timeline whose unit system holds no dates.
TImportSource ReadImportSource(const QString& path, const TDelimitedSettings& settings, TUnitSystem units);

// The source's title and introduction text (a TimelineJS title slide) become the title and
// introduction box of the timeline's Home view in the views file at `viewsPath`, each only
// where the view has none yet. True when the view changed.
bool ApplySourceTitle(const QString& viewsPath, const TImportSource& source);
