#include "exchange/ImportSource.h"

#include "exchange/ImportError.h"
#include "exchange/TimelineFormats.h"
#include "exchange/XlsReader.h"
#include "exchange/XlsxReader.h"

#include <QFile>
#include <QFileInfo>

namespace {
QString Suffix(const QString& path) {
    return QFileInfo(path).suffix().toUpper();
}

QByteArray ReadBounded(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EImportError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    if (file.size() > limit)
        throw EImportError(QStringLiteral("The file \"%1\" is larger than %2 MB; such a file cannot be imported.")
                               .arg(path)
                               .arg(limit >> 20));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EImportError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    return bytes;
}
} // namespace

TImportSourceKind ImportSourceKind(const QString& path) {
    const QString suffix = Suffix(path);
    if (suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX"))
        return TImportSourceKind::Workbook;
    if (TimelineFormatOf(path) != TTimelineFormat::None)
        return TImportSourceKind::TimelineFile;
    return TImportSourceKind::DelimitedText;
}

TImportSource ReadImportSource(const QString& path, const TDelimitedSettings& settings, TUnitSystem units) {
    if (!QFileInfo(path).isFile())
        throw EImportError(QStringLiteral("The file \"%1\" does not exist.").arg(path));
    TImportSource source;
    source.Kind = ImportSourceKind(path);
    switch (source.Kind) {
    case TImportSourceKind::Workbook:
        source.Table = BuildWorkbookTable(Suffix(path) == QLatin1String("XLSX")
                                              ? ReadXlsxWorkbook(ReadBounded(path, kMaxXlsBytes))
                                              : ReadXlsWorkbook(path));
        break;
    case TImportSourceKind::TimelineFile: {
        TTimelineEvents events = ReadTimelineFormat(TimelineFormatOf(path), ReadBounded(path, kMaxTimelineFileBytes));
        if (units != usCalendarDates)
            throw EImportError(QStringLiteral("The events of \"%1\" are dated by the calendar; this timeline measures time in "
                                              "other units. Import them into a timeline of Calendar Dates.")
                                   .arg(QFileInfo(path).fileName()));
        source.Table = std::move(events.Table);
        source.GroupColours = std::move(events.GroupColours);
        break;
    }
    case TImportSourceKind::DelimitedText:
        source.Table = ReadDelimitedFile(path, settings);
        break;
    }
    return source;
}
