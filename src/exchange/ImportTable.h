// The processed table of an import: row 0 is the header, the rows after it are data rows, each
// with exactly as many cells as the header. A cell is a typed value: text (QString), number
// (double), date (QDate or QDateTime), boolean (bool), or null (an invalid QVariant).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

using TImportRow = QList<QVariant>;

struct TImportTable {
    QList<TImportRow> Rows;

    bool HasHeader() const { return !Rows.isEmpty() && !Rows.first().isEmpty(); }
    qsizetype DataRowCount() const { return Rows.isEmpty() ? 0 : Rows.size() - 1; }
    // The header cells' texts in column order.
    QStringList HeaderTexts() const;
};

// The text of a cell as the wizard and the import read it: numbers without a needless
// fraction, dates in ISO form, booleans "True"/"False", null as the empty text.
QString CellText(const QVariant& cell);
