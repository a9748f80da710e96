// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportTable.h"

#include <QDate>
#include <QDateTime>

// A table without rows gives an empty list. Otherwise each cell of row 0 goes through CellText, so
// a null header cell gives the empty text.
QStringList TImportTable::HeaderTexts() const {
    QStringList texts;
    if (Rows.isEmpty())
        return texts;
    for (const QVariant& cell : Rows.first())
        texts << CellText(cell);
    return texts;
}

QString CellText(const QVariant& cell) {
    switch (cell.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return cell.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // Uses 'g' with 15 significant digits: 3.0 gives "3", 0.1 gives "0.1", and 1e20 gives
        // "1e+20".
        return QString::number(cell.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return cell.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = cell.toDateTime();
        // A time of exactly midnight is dropped, leaving the yyyy-MM-dd form alone.
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                        : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return cell.toString();
    }
}

void TSourceNotes::Skip(const QString& what) {
    ++RowsSkipped;
    // RowsSkipped counts every skip; only the first kNamedSkips names are kept.
    if (Skipped.size() < kNamedSkips)
        Skipped << what;
}

const TImportRow& TTableRows::Header() const {
    // A static empty row, so that a reference can still be returned for a table without rows.
    static const TImportRow none;
    return m_table.Rows.isEmpty() ? none : m_table.Rows.first();
}

bool TTableRows::Next(TImportRow& row) {
    // m_next starts at 1, so the header (row 0) is never handed out as data.
    if (m_next >= m_table.Rows.size())
        return false;
    row = m_table.Rows[m_next++];
    return true;
}

double TTableRows::Fraction() const {
    const qsizetype n = m_table.DataRowCount();
    // m_next - 1 is the number of rows handed out, so 3 of 10 gives 0.3. An empty table reports
    // 1.0 instead of dividing by zero.
    return n == 0 ? 1.0 : double(m_next - 1) / double(n);
}
