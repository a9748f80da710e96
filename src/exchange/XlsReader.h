// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the typed cells of every sheet of an ".xls" workbook (BIFF8, as Excel 97 to 2003 and
// LibreOffice write it) with the program's own reader: the "Workbook" stream of the compound
// file, its shared texts, number formats and the sheets' cell records. Formula cells give the
// result the file stores with them (number, text, boolean); a number whose format shows a date
// is a date, counted on continuously from 30 December 1899 (or 1904), so dates before 1900 as
// LibreOffice stores them come in right. Error cells and empty cells are left out.
//
// The file is untrusted: every record is read within its bounds and the stream's, texts within
// their records, cells within the sheet limits and at most kMaxXlsCells of them. Every failure
// throws EImportError.
#pragma once

#include "exchange/Workbook.h"

#include <QByteArray>

inline constexpr qint64 kMaxXlsBytes = qint64(256) << 20;
// Values a workbook may hold (each takes memory until the import has read it).
inline constexpr qint64 kMaxXlsCells = 4000000;

TWorkbook ReadXlsWorkbook(const QByteArray& bytes);
