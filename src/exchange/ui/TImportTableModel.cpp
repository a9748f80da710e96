// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TImportTableModel.h"

#include <QFont>

// The column count is the widest row's length, so shorter rows get blank cells in the extra
// columns.
TImportTableModel::TImportTableModel(const TImportTable& table, QObject* parent)
    : QAbstractTableModel(parent), m_table(table) {
    for (const TImportRow& row : table.Rows)
        m_columns = std::max(m_columns, int(row.size()));
}

// A flat table: any valid parent has no children.
int TImportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_table.Rows.size());
}

int TImportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant TImportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_table.Rows.size())
        return {};
    const TImportRow& row = m_table.Rows[index.row()];
    // Cells past the end of a shorter row show as empty text.
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? CellText(row[index.column()]) : QString();
    // The first table row is shown bold.
    if (role == Qt::FontRole && index.row() == 0) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant TImportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 0 and columns from 1, so the first column is labelled 1 and the first
    // row 0.
    return orientation == Qt::Vertical ? QVariant(section) : QVariant(section + 1);
}
