// SPDX-License-Identifier: GPL-3.0-or-later
// The events the "Has parent" list offers, read a page at a time as the list is scrolled, so an
// editor on a timeline of 100,000 events opens without reading them all. The event itself and
// its descendants are never offered; the current parent is the first row until its page comes.
#pragma once

#include "editing/EditItemForm.h"

#include <QAbstractListModel>

#include <vector>

class TDatabase;

class TParentEventModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;
    static constexpr int IdRole = Qt::UserRole;

    // `current`: the event's parent now (ID 0 for none).
    TParentEventModel(TDatabase& db, int eventID, const TEventChoice& current, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int IdAt(int row) const;
    // The row of `id` among the rows read so far; −1 when not read.
    int RowOf(int id) const;
    // How many events have been read from the table.
    int RowsRead() const { return m_read; }

private:
    TDatabase& m_db;
    int m_eventID;
    int m_pinned = 0;
    bool m_excludedRead = false;
    QSet<int> m_excluded;
    std::vector<TEventChoice> m_rows;
    int m_read = 0;
    bool m_atEnd = false;
};
