// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTables.h"

#include "storage/Database.h"
#include "storage/TableDef.h"

// Both table files are made empty in the private folder; Folder() ends in "/", so the names append
// directly.
TBenchTables::TBenchTables() {
    TDatabase::CreateTableFile(Folder() + QStringLiteral("Event.ff2"), EventTableDef());
    TDatabase::CreateTableFile(Folder() + QStringLiteral("Category.ff2"), CategoryTableDef());
}
