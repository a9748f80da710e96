// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the typed cells of every sheet of an ".xlsx" workbook (Office Open XML): shared and
// inline texts, numbers, booleans, formula results, dates recognised by the cell's number format
// (and ISO dates of "d" cells); empty cells are left out.
//
// The file is untrusted: every part is unpacked with a bound on its size (a ZIP bomb stops with a
// message), cells lie within the sheet limits, a cell text longer than kMaxCellChars and a
// shared-text index out of range stop with a message. Every failure throws EImportError.
#pragma once

#include "exchange/Workbook.h"

#include <QByteArray>

inline constexpr qint64 kMaxXlsxPartBytes = qint64(256) << 20;
inline constexpr qint64 kMaxXlsxTotalBytes = qint64(1) << 30;
inline constexpr qsizetype kMaxCellChars = 1 << 20;

TWorkbook ReadXlsxWorkbook(const QByteArray& bytes);
