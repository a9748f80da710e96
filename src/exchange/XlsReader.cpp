#include "exchange/XlsReader.h"

#include "exchange/ImportError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace {
class TXlsHandle {
public:
    ~TXlsHandle() {
        if (m_handle)
            freexl_close(m_handle);
    }
    const void** Out() { return &m_handle; }
    const void* Get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

[[noreturn]] void Unreadable(const QString& what, int code) {
    throw EImportError(QStringLiteral("The file is not a readable .xls workbook (%1, FreeXL error %2).").arg(what).arg(code));
}
} // namespace

TWorkbook ReadXlsWorkbook(const QString& path) {
    const QFileInfo info(path);
    if (info.size() > kMaxXlsBytes)
        throw EImportError(QStringLiteral("The workbook is larger than %1 MB; such a file cannot be imported.").arg(kMaxXlsBytes >> 20));
    TXlsHandle xls;
    int rc = freexl_open(QFile::encodeName(path).constData(), xls.Out());
    if (rc != FREEXL_OK)
        Unreadable(QStringLiteral("it cannot be opened"), rc);
    unsigned int value = 0;
    if (freexl_get_info(xls.Get(), FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value != FREEXL_BIFF_PLAIN)
        throw EImportError(QStringLiteral("The workbook is protected with a password; save it without one and import it again."));
    unsigned int sheets = 0;
    rc = freexl_get_info(xls.Get(), FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc != FREEXL_OK)
        Unreadable(QStringLiteral("its sheets cannot be counted"), rc);
    TWorkbook workbook;
    for (unsigned int s = 0; s < sheets && s < 65536; ++s) {
        TSheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.Get(), (unsigned short)s, &name) == FREEXL_OK && name)
            sheet.Name = QString::fromUtf8(name);
        rc = freexl_select_active_worksheet(xls.Get(), (unsigned short)s);
        if (rc != FREEXL_OK)
            Unreadable(QStringLiteral("sheet %1 cannot be selected").arg(s + 1), rc);
        unsigned int rows = 0;
        unsigned short columns = 0;
        rc = freexl_worksheet_dimensions(xls.Get(), &rows, &columns);
        if (rc != FREEXL_OK)
            Unreadable(QStringLiteral("sheet \"%1\" has no dimensions").arg(sheet.Name), rc);
        if (rows > unsigned(kMaxSheetRows) || columns > kMaxSheetColumns)
            throw EImportError(QStringLiteral("The workbook's sheet \"%1\" is larger than a sheet can be.").arg(sheet.Name));
        for (unsigned int r = 0; r < rows; ++r) {
            TSheetRow row;
            row.Row = int(r);
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue cell;
                rc = freexl_get_cell_value(xls.Get(), r, c, &cell);
                if (rc != FREEXL_OK)
                    Unreadable(QStringLiteral("cell %1,%2 of sheet \"%3\" cannot be read").arg(r + 1).arg(c + 1).arg(sheet.Name), rc);
                QVariant v;
                switch (cell.type) {
                case FREEXL_CELL_INT: v = double(cell.value.int_value); break;
                case FREEXL_CELL_DOUBLE: v = cell.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    v = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
                    break;
                case FREEXL_CELL_DATE:
                    if (cell.value.text_value)
                        v = QDateTime(QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate), QTime(0, 0), Qt::UTC);
                    break;
                case FREEXL_CELL_DATETIME:
                    if (cell.value.text_value)
                        {
                        const QString t = QString::fromLatin1(cell.value.text_value);
                        v = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime::fromString(t.mid(11), Qt::ISODate), Qt::UTC);
                    }
                    break;
                case FREEXL_CELL_TIME:
                    if (cell.value.text_value)
                        v = QString::fromLatin1(cell.value.text_value);
                    break;
                default: break;
                }
                if (v.isValid())
                    row.Cells.emplace_back(int(c), std::move(v));
            }
            if (!row.Cells.empty())
                sheet.Rows.push_back(std::move(row));
        }
        workbook.Sheets.push_back(std::move(sheet));
    }
    return workbook;
}
