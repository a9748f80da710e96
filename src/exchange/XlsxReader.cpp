// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/XlsxReader.h"

#include "exchange/ImportError.h"
#include "time/DateNumbers.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {
// Every damage report leaves by throwing EImportError, with the detail set into one translated
// sentence. Because it never returns, callers can continue on the next line as if the check had
// passed.
[[noreturn]] void Damaged(const QString& detail) {
    throw EImportError(
        QCoreApplication::translate("XlsxReader", "The workbook cannot be read: %1").arg(detail));
}

// The archive is opened read-only, so it is closed with zip_discard, which writes nothing back.
struct TZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// One member of the archive as a sequential device, so a large sheet is parsed as it is
// unpacked instead of being held whole. Reading past the size bound fails the read.
class TZipMemberDevice : public QIODevice {
public:
    // The device takes ownership of the zip_file_t and closes it when destroyed. It opens itself
    // read-only at once, so a QXmlStreamReader can read from it straight away. The size it is
    // given is the one CheckedSize has already bounded.
    TZipMemberDevice(zip_file_t* file, qint64 size) : m_file(file), m_size(size) { open(QIODevice::ReadOnly); }
    ~TZipMemberDevice() override { zip_fclose(m_file); }
    bool isSequential() const override { return true; }
    bool TooLong() const { return m_tooLong; }
    bool Failed() const { return m_failed; }

protected:
    // Each call reads at most what remains of the stated size. For example, with a size of 100 and
    // a request of 16384 bytes, min(16384, 100) gives 100. Once the stated size has been
    // delivered, one byte more is tried. Any result other than 0, whether a byte or an error,
    // marks the member too long and returns -1, which ends the read.
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_done >= m_size) {
            // Nothing more may come: a member longer than it says is damaged.
            char extra;
            if (zip_fread(m_file, &extra, 1) != 0)
                m_tooLong = true;
            return m_tooLong ? -1 : 0;
        }
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(std::min(maxSize, m_size - m_done)));
        if (n < 0) {
            m_failed = true;
            return -1;
        }
        // m_done counts the bytes handed out so far and never exceeds m_size.
        m_done += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    qint64 m_size;
    qint64 m_done = 0;
    bool m_tooLong = false;
    bool m_failed = false;
};

// TPackage owns both the workbook's bytes and the archive opened over them. Every Open, including
// each one made by Read, adds the member's size to m_total. This bounds the sum of everything
// unpacked during one import, even if the same member is opened twice.
class TPackage {
public:
    explicit TPackage(const QByteArray& bytes) : m_bytes(bytes) {
        zip_error_t error;
        zip_error_init(&error);
        // A freep of 0 means the source reads m_bytes in place without owning it. m_bytes is
        // declared before m_zip, so the archive is destroyed first and never outlives the bytes.
        zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
        if (!source) {
            const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
            zip_error_fini(&error);
            Damaged(text);
        }
        // ZIP_CHECKCONS asks libzip to check the archive's consistency while opening it. When the
        // open fails, the source is freed here.
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive) {
            zip_source_free(source);
            const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
            zip_error_fini(&error);
            throw EImportError(
                QCoreApplication::translate(
                    "XlsxReader",
                    "The file is not an .xlsx workbook (not a readable ZIP archive: %1).")
                    .arg(text));
        }
        zip_error_fini(&error);
        m_zip.reset(archive);
    }

    // Names are matched without regard to case, because Index passes ZIP_FL_NOCASE.
    bool Has(const QString& name) const { return Index(name) >= 0; }

    // The member as a device; nullptr when there is no such member.
    std::unique_ptr<TZipMemberDevice> Open(const QString& name) {
        const zip_int64_t index = Index(name);
        if (index < 0)
            return nullptr;
        // The size is checked before the member is opened, and it is added to m_total only after
        // the open has succeeded.
        const qint64 size = CheckedSize(name, index);
        zip_file_t* file = zip_fopen_index(m_zip.get(), zip_uint64_t(index), 0);
        if (!file)
            Damaged(
                QCoreApplication::translate("XlsxReader", "the part \"%1\" cannot be opened (%2)")
                    .arg(name, QString::fromLocal8Bit(zip_strerror(m_zip.get()))));
        m_total += size;
        return std::make_unique<TZipMemberDevice>(file, size);
    }

    // A member is rejected when libzip gives no size for it, when it is over kMaxXlsxPartBytes
    // (256 MB) on its own, or when it would take the running total over kMaxXlsxTotalBytes (1 GB).
    // For example, with 800 MB already opened, a 300 MB member fails, since 800 + 300 is over
    // 1024.
    qint64 CheckedSize(const QString& name, zip_int64_t index) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip.get(), zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            Damaged(
                QCoreApplication::translate("XlsxReader", "the part \"%1\" has no readable size")
                    .arg(name));
        if (st.size > zip_uint64_t(kMaxXlsxPartBytes) || m_total + qint64(st.size) > kMaxXlsxTotalBytes)
            throw EImportError(QCoreApplication::translate(
                                   "XlsxReader", "The workbook's part \"%1\" unpacks to more than "
                                                 "%2 MB; such a file cannot be imported.")
                                   .arg(name, QString::number(kMaxXlsxPartBytes >> 20)));
        return qint64(st.size);
    }

    // The member's bytes; false when there is no such member.
    bool Read(const QString& name, QByteArray& out) {
        const std::unique_ptr<TZipMemberDevice> device = Open(name);
        if (!device)
            return false;
        out = device->readAll();
        if (device->TooLong() || device->Failed())
            Damaged(
                QCoreApplication::translate("XlsxReader", "the part \"%1\" is damaged").arg(name));
        return true;
    }

private:
    // The name is looked up as UTF-8 without regard to case. The result is -1 when there is no
    // such member.
    zip_int64_t Index(const QString& name) const {
        return zip_name_locate(m_zip.get(), name.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    QByteArray m_bytes; // the source reads from these bytes
    std::unique_ptr<zip_t, TZipCloser> m_zip;
    // m_total is the sum of the unpacked sizes of every member opened so far.
    qint64 m_total = 0;
};

// QXmlStreamReader stops at its first error, which ends each caller's atEnd loop. This check then
// turns that error into a failure that names the part and the line.
void CheckXml(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError())
        Damaged(QCoreApplication::translate("XlsxReader",
                                            "the part \"%1\" is not well-formed XML (%2, line %3)")
                    .arg(part, xml.errorString())
                    .arg(xml.lineNumber()));
}

// Text of the current element and its descendants' <t> elements (a shared or inline string),
// leaving out phonetic runs.
QString ReadStringItem(QXmlStreamReader& xml, const QString& part) {
    QString text;
    // depth starts at 1 for the element the caller has just entered (<si> or <is>). The loop ends
    // at that element's own end tag. For example, <si><r><t>ab</t></r><r><t>c</t></r></si> gives
    // "abc".
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0) {
                // readElementText consumes everything up to the </t>, so the depth taken by <t> is
                // given back at once. The length is checked after each append, so it bounds the
                // whole joined text, not each run on its own.
                text += xml.readElementText();
                --depth;
                if (text.size() > kMaxCellChars)
                    throw EImportError(
                        QCoreApplication::translate("XlsxReader",
                                                    "The workbook holds a text of more than %1 "
                                                    "characters; such a file cannot be imported.")
                            .arg(kMaxCellChars));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    CheckXml(xml, part);
    return text;
}

QString ResolveTarget(const QString& base, const QString& target) {
    // A leading '/' makes the target relative to the package root; otherwise it is relative to
    // base. A ".." drops the last segment but never goes above the root, and "." and empty
    // segments are skipped. For example, "worksheets/../sharedStrings.xml" on "xl/" gives
    // "xl/sharedStrings.xml", and "/xl/styles.xml" gives "xl/styles.xml".
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base + target;
    QStringList parts;
    for (const QString& p : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (p != QLatin1String("."))
            parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

// For each cell style index: whether its number format shows a date or time.
std::vector<char> ReadDateStyles(TPackage& package, const QString& part) {
    std::vector<char> styles;
    QByteArray bytes;
    // Without a styles part the list is empty, so every numeric cell stays a number.
    if (!package.Read(part, bytes))
        return styles;
    QHash<int, bool> custom;
    QXmlStreamReader xml(bytes);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Custom formats are collected wherever they appear. A custom id takes the place of
            // the built-in format with the same id.
            if (xml.name() == QLatin1String("numFmt")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                custom.insert(id, IsDateFormatCode(xml.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                if (styles.size() >= 65536)
                    Damaged(QCoreApplication::translate("XlsxReader", "too many cell styles"));
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                styles.push_back(custom.contains(id) ? custom.value(id) : IsBuiltInDateFormat(id));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    CheckXml(xml, part);
    return styles;
}

// "BC12" → column 54, row 11 (both 0-based); false when it is not a cell reference.
bool ParseReference(QStringView ref, int& column, int& row) {
    qsizetype i = 0;
    qint64 c = 0;
    // Letters count in bijective base 26. For "BC12": B gives 2, then 2*26+3 gives 55, so the
    // column is 54; "12" gives row 11. Stopping as soon as the column passes kMaxSheetColumns
    // keeps c from overflowing.
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxSheetColumns)
            return false;
        ++i;
    }
    // A reference needs at least one ASCII letter followed by digits, so "$A$1" or "A" alone is
    // refused. toLongLong also refuses anything after the digits.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    if (!ok || r < 1 || r > kMaxSheetRows)
        return false;
    column = int(c - 1);
    row = int(r - 1);
    return true;
}

// The parser keeps references to the shared texts and the date styles, so both must outlive it.
// m_part and m_sheet are set again by each Parse, so one parser serves every sheet.
class TSheetParser {
public:
    TSheetParser(const QStringList& shared, const std::vector<char>& dateStyles, bool date1904)
        : m_shared(shared), m_dateStyles(dateStyles), m_date1904(date1904) {}

    void Parse(TZipMemberDevice& device, const QString& part, TSheet& sheet) {
        m_part = part;
        m_sheet = &sheet;
        QXmlStreamReader xml(&device);
        int nextRow = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("row")) {
                TSheetRow row;
                const auto r = xml.attributes().value(QLatin1String("r"));
                if (!r.isEmpty()) {
                    bool ok = false;
                    const qint64 number = r.toLongLong(&ok);
                    if (!ok || number < 1 || number > kMaxSheetRows)
                        Damaged(QCoreApplication::translate(
                                    "XlsxReader", "sheet \"%1\" has a row numbered \"%2\"")
                                    .arg(sheet.Name, r.toString()));
                    row.Row = int(number - 1);
                } else {
                    // A row without "r" follows the row before it. For example, r="5" followed by
                    // a row with no "r" gives indices 4 and 5.
                    row.Row = nextRow;
                }
                nextRow = row.Row + 1;
                ReadRow(xml, row);
                if (!row.Cells.empty()) {
                    // The stable sort orders cells by column while keeping file order among cells
                    // of the same column. Rows with no cells are dropped.
                    std::stable_sort(row.Cells.begin(), row.Cells.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
                    sheet.Rows.push_back(std::move(row));
                }
            }
        }
        // The device is checked before CheckXml, so a member that was cut off or too long is
        // reported as such rather than through the XML error the broken stream produced.
        if (device.TooLong())
            Damaged(
                QCoreApplication::translate("XlsxReader", "the part \"%1\" is longer than it says")
                    .arg(part));
        if (device.Failed())
            Damaged(
                QCoreApplication::translate("XlsxReader", "the part \"%1\" is damaged").arg(part));
        CheckXml(xml, part);
        // Rows may come in any order in the file; the stable sort keeps rows with the same index
        // in file order.
        std::stable_sort(sheet.Rows.begin(), sheet.Rows.end(),
                         [](const TSheetRow& a, const TSheetRow& b) { return a.Row < b.Row; });
    }

private:
    void ReadRow(QXmlStreamReader& xml, TSheetRow& row) {
        int nextColumn = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row"))
                return;
            if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            // A cell without "r" takes the column after the previous cell. With "r", only its
            // column is used: its row part must lie within the limits, but the cell stays in the
            // enclosing row.
            int column = nextColumn, r = row.Row;
            const auto ref = a.value(QLatin1String("r"));
            if (!ref.isEmpty() && !ParseReference(ref, column, r))
                Damaged(QCoreApplication::translate(
                            "XlsxReader", "sheet \"%1\" has a cell \"%2\" outside the sheet")
                            .arg(m_sheet->Name, ref.toString()));
            // This check matters for cells without "r", whose column grows by one each time and
            // can reach the limit.
            if (column >= kMaxSheetColumns)
                Damaged(QCoreApplication::translate("XlsxReader",
                                                    "sheet \"%1\" has more than %2 columns")
                            .arg(m_sheet->Name, QString::number(kMaxSheetColumns)));
            nextColumn = column + 1;
            const QString type = a.value(QLatin1String("t")).toString();
            // A missing "s" reads as 0, so such a cell takes the first cell style.
            const int style = a.value(QLatin1String("s")).toInt();
            QVariant value = ReadCell(xml, type, style, ref.toString());
            if (value.isValid())
                row.Cells.emplace_back(column, std::move(value));
        }
    }

    // Children are read up to </c>. <f> is skipped, so a formula cell gives only the result stored
    // in <v>.
    QVariant ReadCell(QXmlStreamReader& xml, const QString& type, int style, const QString& ref) {
        QString v;
        bool haveV = false;
        QString inlineText;
        bool haveInline = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c"))
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("v")) {
                v = xml.readElementText();
                haveV = true;
                if (v.size() > kMaxCellChars)
                    throw EImportError(
                        QCoreApplication::translate(
                            "XlsxReader",
                            "The workbook holds a text of more than %1 characters (cell %2 of "
                            "sheet \"%3\"); such a file cannot be imported.")
                            .arg(kMaxCellChars)
                            .arg(ref, m_sheet->Name));
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = ReadStringItem(xml, m_part);
                haveInline = true;
            } else if (xml.name() == QLatin1String("f")) {
                xml.skipCurrentElement();
            }
        }
        // An inline string counts only when its <is> is present; its "v" is not used.
        if (type == QLatin1String("inlineStr"))
            return haveInline ? QVariant(inlineText) : QVariant();
        // A cell whose "v" is missing, or is empty with no type, gives an invalid QVariant, which
        // ReadRow leaves out. An empty "v" of type "str" still gives an empty text.
        if (!haveV || (v.isEmpty() && type.isEmpty()))
            return {}; // no value, or a formula never calculated
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qint64 index = v.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= m_shared.size())
                Damaged(
                    QCoreApplication::translate(
                        "XlsxReader",
                        "cell %1 of sheet \"%2\" refers to shared text %3, but the workbook has %4")
                        .arg(ref, m_sheet->Name, v.trimmed())
                        .arg(m_shared.size()));
            return m_shared[qsizetype(index)];
        }
        if (type == QLatin1String("b"))
            return QVariant(v.trimmed() == QLatin1String("1") || v.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        if (type == QLatin1String("str") || type == QLatin1String("e"))
            return v;
        if (type == QLatin1String("d")) {
            const QString t = v.trimmed();
            // Only the first 10 characters are read as the ISO date, and characters 11 to 18 as
            // the time, which is taken as UTC. When either is invalid, the raw text is kept.
            const QDate date = QDate::fromString(t.left(10), Qt::ISODate);
            const QTime time = t.size() > 11 ? QTime::fromString(t.mid(11, 8), Qt::ISODate) : QTime(0, 0);
            return date.isValid() && time.isValid() ? QVariant(QDateTime(date, time, Qt::UTC)) : QVariant(v);
        }
        bool ok = false;
        double number = v.trimmed().toDouble(&ok);
        // A number cell whose text does not parse is kept as text.
        if (!ok)
            return v;
        // A negative style, or one past the end of the list, leaves the value a plain number. The
        // same happens when the serial gives no valid date.
        if (style >= 0 && size_t(style) < m_dateStyles.size() && m_dateStyles[size_t(style)]) {
            const QDateTime dt = SerialToDateTime(number, m_date1904);
            if (dt.isValid())
                return dt;
        }
        return number;
    }

    const QStringList& m_shared;
    const std::vector<char>& m_dateStyles;
    bool m_date1904;
    QString m_part;
    TSheet* m_sheet = nullptr;
};
} // namespace

TWorkbook ReadXlsxWorkbook(const QByteArray& bytes) {
    TPackage package(bytes);
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    QByteArray data;
    // Only a missing workbook part is taken to mean the file is not .xlsx at all.
    if (!package.Read(workbookPart, data))
        throw EImportError(QCoreApplication::translate(
            "XlsxReader", "The file is not an .xlsx workbook (it has no workbook part)."));

    struct TSheetRef {
        QString Name, RelId;
    };
    std::vector<TSheetRef> sheetRefs;
    bool date1904 = false;
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const auto d = xml.attributes().value(QLatin1String("date1904"));
                // Only "1" or "true" switch to the 1904 date system.
                date1904 = d == QLatin1String("1") || d == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString rel;
                // a.name() is the local name, so the relationship id is found whatever prefix it
                // carries, such as "r:id".
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        rel = a.value().toString();
                // Sheets are capped at 4096.
                if (sheetRefs.size() >= 4096)
                    Damaged(QCoreApplication::translate("XlsxReader", "too many sheets"));
                sheetRefs.push_back({xml.attributes().value(QLatin1String("name")).toString(), rel});
            }
        }
        CheckXml(xml, workbookPart);
    }

    QHash<QString, QString> targets; // relationship id → part name
    // These defaults hold when there is no relationships part or it names no such type. Types are
    // matched by their ending.
    QString sharedPart = QStringLiteral("xl/sharedStrings.xml");
    QString stylesPart = QStringLiteral("xl/styles.xml");
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    // Read overwrites data, so the workbook's bytes are no longer needed by this point.
    if (package.Read(relsPart, data)) {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const QString target = ResolveTarget(QStringLiteral("xl/"), a.value(QLatin1String("Target")).toString());
            const auto type = a.value(QLatin1String("Type"));
            if (type.endsWith(QLatin1String("/sharedStrings")))
                sharedPart = target;
            else if (type.endsWith(QLatin1String("/styles")))
                stylesPart = target;
            targets.insert(a.value(QLatin1String("Id")).toString(), target);
        }
        CheckXml(xml, relsPart);
    }

    QStringList shared;
    // The shared texts are streamed from the member. Without the part the list is empty, and any
    // "s" cell then fails the range check.
    if (const std::unique_ptr<TZipMemberDevice> device = package.Open(sharedPart)) {
        QXmlStreamReader xml(device.get());
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                shared << ReadStringItem(xml, sharedPart);
        if (device->TooLong() || device->Failed())
            Damaged(QCoreApplication::translate("XlsxReader", "the part \"%1\" is damaged")
                        .arg(sharedPart));
        CheckXml(xml, sharedPart);
    }
    const std::vector<char> dateStyles = ReadDateStyles(package, stylesPart);

    TWorkbook workbook;
    TSheetParser parser(shared, dateStyles, date1904);
    for (qsizetype i = 0; i < qsizetype(sheetRefs.size()); ++i) {
        const TSheetRef& ref = sheetRefs[size_t(i)];
        QString part = targets.value(ref.RelId);
        // A sheet whose relationship is missing falls back to "xl/worksheets/sheetN.xml", with N
        // its 1-based position in the workbook.
        if (part.isEmpty())
            part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1);
        const std::unique_ptr<TZipMemberDevice> device = package.Open(part);
        if (!device)
            Damaged(
                QCoreApplication::translate("XlsxReader", "sheet \"%1\" is missing").arg(ref.Name));
        TSheet sheet;
        sheet.Name = ref.Name;
        // Sheets are read and kept in the order the workbook lists them.
        parser.Parse(*device, part, sheet);
        workbook.Sheets.push_back(std::move(sheet));
    }
    return workbook;
}
