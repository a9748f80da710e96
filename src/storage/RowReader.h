// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the rows of an open query in order, each value in its own type, without a QVariant for
// it. The rows are fetched as the reader reaches them, under the query's budget, and the query
// keeps them, so it can be walked again afterwards; the query's current row does not move.
//
// A value reads as the query's field gives it (TDataSet::Value, converted to the field's type),
// then as QVariant's toInt, toDouble, toBool or toString would give it; NULL reads as 0, false
// or a null string. Only the query's data fields are read: a calculated or lookup field reads
// as NULL.
#pragma once

#include <QString>
#include <QVariant>

class TQuery;

class TRowReader {
public:
    explicit TRowReader(TQuery& query);

    // Moves to the next row; false after the last one.
    bool Next();
    // Moves to row `row` (from 0), reading the rows up to it; false when there is no such row.
    bool Seek(int row);
    // The number of the current row, from 0.
    int Row() const { return m_row; }

    // Whether `field` is one of the query's data fields (the fields a reader reads).
    bool IsDataField(int field) const;
    bool IsNull(int field) const;
    int Int(int field) const;
    double Double(int field, bool* ok = nullptr) const;
    bool Bool(int field) const;
    QString Text(int field) const;
    // The value as TDataSet::Value gives it; pictures kept out of the rows are read now.
    QVariant Value(int field) const;

private:
    TQuery& m_query;
    int m_row = -1;
};
