// SPDX-License-Identifier: GPL-3.0-or-later
// The processed table of an import as a read-only grid model: the header row is the first row
// of the grid, booleans read "True"/"False", null cells are empty.
#pragma once

#include "exchange/ImportTable.h"

#include <QAbstractTableModel>

class TImportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TImportTableModel(const TImportTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TImportTable& m_table; // owned by the wizard, which outlives the grid
    int m_columns = 0;
};
