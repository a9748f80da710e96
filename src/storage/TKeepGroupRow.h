// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the group table's current row back (found again by its ID) when a look-up or a change
// that moved it ends; nothing when that group is gone.
#pragma once

#include "storage/Table.h"
#include "storage/TableFields.h"

class TKeepGroupRow {
public:
    explicit TKeepGroupRow(TTable& groups) : m_groups(groups) {
        if (groups.Active() && !groups.IsEmpty() && !groups.Eof())
            m_id = groups.Value(GroupField::ID);
    }
    ~TKeepGroupRow() {
        try {
            if (m_id.isValid() && m_groups.Active() && !m_groups.Editing())
                m_groups.Locate(GroupField::ID, m_id);
        } catch (...) {
            // The table closed: nothing to go back to.
        }
    }
    TKeepGroupRow(const TKeepGroupRow&) = delete;
    TKeepGroupRow& operator=(const TKeepGroupRow&) = delete;

private:
    TTable& m_groups;
    QVariant m_id;
};
