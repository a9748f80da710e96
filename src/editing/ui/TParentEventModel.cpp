// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TParentEventModel.h"

TParentEventModel::TParentEventModel(TDatabase& db, int eventID, const TEventChoice& current, QObject* parent)
    : QAbstractListModel(parent), m_db(db), m_eventID(eventID) {
    // A real current parent that is not the event itself or one of its descendants is pinned as
    // row 0. m_pinned then keeps it out of later pages so it never appears twice.
    if (current.ID > 0 && !IsSelfOrDescendant(db, eventID, current.ID)) {
        m_pinned = current.ID;
        m_rows.push_back(current);
    }
}

int TParentEventModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TParentEventModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const TEventChoice& row = m_rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString(row.Name).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (role == IdRole)
        return row.ID;
    return {};
}

bool TParentEventModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void TParentEventModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd)
        return;
    // The excluded set is read once, on the first fetch, not in the constructor.
    if (!m_excludedRead) {
        m_excluded = SelfAndDescendants(m_db, m_eventID);
        m_excludedRead = true;
    }
    TEventPage read = ParentChoices(m_db, m_excluded, m_read, PageSize);
    // m_read advances by the rows read from the table, not by the rows kept. A short page ends
    // fetching: 450 readable rows give pages of 200, 200 and 50.
    m_read += read.RowsRead;
    m_atEnd = read.RowsRead < PageSize;
    std::vector<TEventChoice>& page = read.Choices;
    std::erase_if(page, [this](const TEventChoice& c) { return c.ID == m_pinned; });
    // A page emptied by the filter inserts nothing, but its rows still count in m_read.
    if (page.empty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size()) - 1);
    m_rows.insert(m_rows.end(), page.begin(), page.end());
    endInsertRows();
}

int TParentEventModel::IdAt(int row) const {
    // Out of range gives 0, the same ID as "no parent".
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].ID : 0;
}

int TParentEventModel::RowOf(int id) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].ID == id)
            return int(i);
    return -1;
}
