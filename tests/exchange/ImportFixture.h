// SPDX-License-Identifier: GPL-3.0-or-later
// An open database on a fresh working folder with empty event and group tables, and helpers
// that read back what an import wrote.
#pragma once

#include "common/ScriptedDialogs.h"
#include "exchange/ImportTable.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// A table from texts: row 0 the header; "\x01" stands for a null cell.
inline TImportTable TextTable(const std::vector<std::vector<QString>>& rows) {
    TImportTable table;
    for (const auto& row : rows) {
        TImportRow r;
        for (const QString& cell : row)
            r.append(cell == QStringLiteral("\x01") ? QVariant() : QVariant(cell));
        table.Rows.append(r);
    }
    return table;
}

// The rows of a table as texts, for comparing whole tables.
inline std::vector<std::vector<QString>> Texts(const TImportTable& table) {
    std::vector<std::vector<QString>> out;
    for (const TImportRow& row : table.Rows) {
        std::vector<QString> r;
        for (const QVariant& cell : row)
            r.push_back(cell.isValid() ? CellText(cell) : QStringLiteral("<null>"));
        out.push_back(r);
    }
    return out;
}

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = vztest::NewTempFolder(QStringLiteral("exchange"));
        TDatabase::CreateTableFile(folder + QStringLiteral("/Event.ff2"), EventTableDef());
        TDatabase::CreateTableFile(folder + QStringLiteral("/Category.ff2"), CategoryTableDef());
        dm.OpenDatabase(folder);
    }

    struct TEventRow {
        int ID = 0;
        QString Name;
        QVariant Description, Notes, Start, End, Tags, Key, Group, ParentID;
    };

    // Every event in ID order, with its group's name.
    std::vector<TEventRow> Events() {
        std::vector<TEventRow> out;
        TSqlStatement st = dm.ffDB.Prepare(QStringLiteral(
            "SELECT A.ID, A.Name, A.Description, A.Notes, A.Start, A.\"End\", A.str1, A.str2, B.Name, A.ParentID "
            "FROM Event A LEFT JOIN Category B ON A.CategoryID = B.ID ORDER BY A.ID"));
        while (st.Step())
            out.push_back({int(st.ColumnInt64(0)), st.ColumnText(1), st.ColumnValue(2), st.ColumnValue(3),
                           st.ColumnValue(4), st.ColumnValue(5), st.ColumnValue(6), st.ColumnValue(7),
                           st.ColumnValue(8), st.ColumnValue(9)});
        return out;
    }

    QStringList GroupNames() {
        QStringList names;
        TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT Name FROM Category ORDER BY ID"));
        while (st.Step())
            names << st.ColumnText(0);
        return names;
    }

    QString folder;
    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    TdtmMain dm;
};
