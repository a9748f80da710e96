// Reads the typed cells of every sheet of an ".xls" workbook (BIFF) through FreeXL.
#pragma once

#include "exchange/Workbook.h"

inline constexpr qint64 kMaxXlsBytes = qint64(256) << 20;

// Throws EImportError when the file cannot be read as a workbook.
TWorkbook ReadXlsWorkbook(const QString& path);
