#include "exchange/ImportTable.h"

#include <QDate>
#include <QDateTime>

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
        return QString::number(cell.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return cell.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = cell.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                        : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return cell.toString();
    }
}
