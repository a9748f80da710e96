// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/OfficeExport.h"

#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlBarLabel.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "exchange/OfficeApps.h"
#include "exchange/TDocxWriter.h"
#include "storage/DataSet.h"
#include "storage/IO.h"
#include "storage/TdtmMain.h"
#include "storage/TLinksList.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <xlsxwriter.h>

namespace {
// A line of 48 underscores that closes every block of the documents.
const QString kRule = QString(48, QLatin1Char('_'));
constexpr TColor kRed = 255;
constexpr TColor kBlack = 0;
// Longer texts are cut to this many characters before they are written.
constexpr int kMaxCellText = 32767; // the most a workbook cell holds

// Writes in bold at size 24 and restores the previous size afterwards, so the text that follows
// keeps the document's size.
void Title(TDocxWriter& doc, const QString& text) {
    doc.SetColor(kBlack);
    doc.SetBold(true);
    const int size = doc.Size();
    doc.SetSize(24);
    doc.TypeText(text);
    doc.SetSize(size);
    doc.SetBold(false);
    doc.SetColor(kBlack);
    doc.NewParagraph();
}

// The "not complete" line is derived as tests - completed: 5 tests with 3 completed gives 2.
void Totals(TDocxWriter& doc, double mileage, int tests, int completed) {
    doc.SetColor(kBlack);
    doc.SetBold(true);
    doc.TypeText(QStringLiteral("Total mileage: ") + ShortestNumberText(mileage));
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Total number of tests: ") + QString::number(tests));
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Number of completed tests: ") + QString::number(completed));
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Number not complete: ") + QString::number(tests - completed));
    doc.SetBold(false);
    doc.SetColor(kBlack);
    doc.NewParagraph();
    doc.TypeText(kRule);
    doc.NewParagraph();
    doc.NewParagraph();
}

// Red bold date, bold label, then the description.
void Heading(TDocxWriter& doc, const QString& date, const QString& label) {
    doc.SetColor(kRed);
    doc.SetBold(true);
    doc.TypeText(date);
    doc.SetBold(false);
    doc.SetColor(kBlack);
    doc.NewParagraph();
    doc.SetBold(true);
    doc.TypeText(label);
    doc.SetBold(false);
    doc.NewParagraph();
    doc.NewParagraph();
}

// The event mileage is the end minus the start: 1200 and 1350 give 150.
void ReportBlock(TDocxWriter& doc, const QString& date, const QString& label,
                 const QString& description, double dbl1, double dbl2, bool complete) {
    Heading(doc, date, label);
    doc.TypeText(description);
    doc.NewParagraph();
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Mileage at start: ") + ShortestNumberText(dbl1));
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Mileage at end: ") + ShortestNumberText(dbl2));
    doc.NewParagraph();
    doc.TypeText(QStringLiteral("Event mileage: ") + ShortestNumberText(dbl2 - dbl1));
    doc.NewParagraph();
    doc.TypeText(complete ? QStringLiteral("Test completed: YES")
                          : QStringLiteral("Test completed: NO"));
    doc.NewParagraph();
    doc.TypeText(kRule);
    doc.NewParagraph();
    doc.NewParagraph();
}

// Turns a libxlsxwriter error code into an EVzError carrying lxw_strerror's text.
void Check(lxw_error error, const QString& path) {
    if (error != LXW_NO_ERROR)
        throw EVzError(QCoreApplication::translate("OfficeExport", "Could not write \"%1\": %2")
                           .arg(path, QString::fromUtf8(lxw_strerror(error))));
}

// The folder of the last office export when it still exists, else the timeline's own folder,
// else the documents folder.
QString OfficeExportFolder(const TTimeLine& timeline) {
    // RunOfficeExport remembers this folder; it is used only while it is still a folder.
    const QString remembered = ReadUserValue(OfficeExportFolderKey());
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QFileInfo file(timeline.State().FileName);
    // An empty or relative file name, as an unsaved timeline has, falls through to the personal
    // folder.
    if (file.isAbsolute() && file.dir().exists())
        return file.absolutePath();
    return PersonalFolder();
}

QString DocumentName(const TTimeLine& timeline, TOfficeExport kind) {
    // completeBaseName drops only the last suffix: "trip.v2.ttl" gives "trip.v2". An empty name
    // becomes "Vezizivu".
    QString base = QFileInfo(timeline.State().FileName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Vezizivu");
    switch (kind) {
    case TOfficeExport::Excel: return base + QStringLiteral(".xlsx");
    case TOfficeExport::Word: return base + QStringLiteral(".docx");
    case TOfficeExport::ReportAllEvents: return base + QStringLiteral(" - All Events.docx");
    case TOfficeExport::ReportOnScreen: return base + QStringLiteral(" - Events on Screen.docx");
    }
    return base;
}
} // namespace

QString OfficeExportCaption(TOfficeExport kind) {
    switch (kind) {
    case TOfficeExport::Excel: return QCoreApplication::translate("OfficeExport", "Export To Excel");
    case TOfficeExport::Word: return QCoreApplication::translate("OfficeExport", "Export to Word");
    case TOfficeExport::ReportAllEvents: return QCoreApplication::translate("OfficeExport", "Report - All Events");
    case TOfficeExport::ReportOnScreen: return QCoreApplication::translate("OfficeExport", "Report - Events On Screen");
    }
    return {};
}

// Copies each event into a plain record, so the writers below read no timeline objects. An event
// whose State() is 2 is marked BlownAway, and every writer leaves it out of its blocks.
std::vector<TExportEvent> ExportEvents(const TTimeLine& timeline) {
    std::vector<TExportEvent> out;
    out.reserve(std::size_t(timeline.Events().Count()));
    TLinksList links;
    for (const auto& e : timeline.Events().Items()) {
        TExportEvent x;
        const TtlEvent::TDetails details = e->Details();
        x.Label = e->Label().Text();
        x.Description = details.Description;
        x.DateText = e->DateText();
        x.Start = e->Start();
        x.End = e->End();
        // One TLinksList is reused for every event, loaded from that event's link text.
        links.LoadFromText(details.Links);
        for (const TLink& link : links.Links())
            x.LinkAddresses << link.Address;
        x.Boo1 = details.Boo1;
        x.Boo2 = details.Boo2;
        x.Dbl1 = details.Dbl1;
        x.Dbl2 = details.Dbl2;
        x.BlownAway = e->State() == 2;
        out.push_back(std::move(x));
    }
    return out;
}

QString ExportValueText(TTimeValue value, TUnitSystem units) {
    if (units == usCalendarDates)
        return ShortDateText(value);
    // Values that are not calendar dates get two decimals with the locale's decimal point. 3.14159
    // gives "3.14", or "3,14" where the decimal point is a comma.
    QString text = QString::asprintf("%2.2f", value);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

void WriteWorkbook(const std::vector<TExportEvent>& events, TUnitSystem units,
                   const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        throw EVzError(
            QCoreApplication::translate("OfficeExport", "Could not write \"%1\".").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    if (!sheet) {
        workbook_close(book);
        throw EVzError(
            QCoreApplication::translate("OfficeExport", "Could not write \"%1\".").arg(path));
    }
    lxw_error error = LXW_NO_ERROR;
    // After the first failure nothing more is written, and the first error is kept. Empty texts
    // are skipped, leaving their cells blank.
    auto put = [&](lxw_row_t row, lxw_col_t col, const QString& text) {
        if (error != LXW_NO_ERROR || text.isEmpty())
            return;
        error = worksheet_write_string(sheet, row, col, text.left(kMaxCellText).toUtf8().constData(),
                                       nullptr);
    };
    const QStringList headers{QStringLiteral("Name"), QStringLiteral("Description"),
                              QStringLiteral("Start Value"), QStringLiteral("End Value"),
                              QStringLiteral("Links")};
    for (int c = 0; c < headers.size(); ++c)
        put(0, lxw_col_t(c), headers[c]);
    // Row 0 holds the headers. Data rows start at 1, and skipped events leave no gap because row
    // is advanced only for written events.
    lxw_row_t row = 1;
    for (const TExportEvent& e : events) {
        if (e.BlownAway)
            continue;
        QString linkText;
        for (const QString& address : e.LinkAddresses)
            linkText += address + QLatin1Char('\n');
        put(row, 0, e.Label);
        // Carriage returns are removed, so CRLF breaks become single line feeds.
        put(row, 1, QString(e.Description).remove(QLatin1Char('\r')));
        put(row, 2, ExportValueText(e.Start, units));
        put(row, 3, ExportValueText(e.End, units));
        put(row, 4, linkText);
        ++row;
    }
    // The workbook is closed even after a failed write, so the book is always released. The write
    // error is reported before the close error.
    const lxw_error closed = workbook_close(book);
    Check(error, path);
    Check(closed, path);
}

void TypeWordExport(const std::vector<TExportEvent>& events, TDocxWriter& doc, const QString& title) {
    // The title is written only when it is not blank after trimming.
    if (!title.trimmed().isEmpty())
        Title(doc, title.trimmed());
    for (const TExportEvent& e : events) {
        if (e.BlownAway)
            continue;
        Heading(doc, e.DateText, e.Label);
        doc.TypeText(e.Description);
        doc.NewParagraph();
        doc.TypeText(kRule);
        doc.NewParagraph();
        doc.NewParagraph();
    }
}

void TypeScreenReport(const std::vector<TExportEvent>& events, TDocxWriter& doc) {
    Title(doc, QStringLiteral("Events on Screen"));
    double mileage = 0;
    int tests = 0;
    int completed = 0;
    for (const TExportEvent& e : events) {
        // Only events with Boo1 set enter the totals and the blocks; the totals are written before
        // the blocks.
        if (!e.Boo1)
            continue;
        mileage += e.Dbl2 - e.Dbl1;
        ++tests;
        completed += e.Boo2 ? 1 : 0;
    }
    Totals(doc, mileage, tests, completed);
    for (const TExportEvent& e : events)
        if (e.Boo1 && !e.BlownAway)
            ReportBlock(doc, e.DateText, e.Label, e.Description, e.Dbl1, e.Dbl2, e.Boo2);
}

void TypeAllEventsReport(TDataSet& table, TDocxWriter& doc) {
    Title(doc, QStringLiteral("All Events"));
    // The table's cursor is moved through every record while controls are disabled. TRestore's
    // destructor returns to the remembered record and enables the controls again, even when an
    // exception leaves the function. It swallows any error from SetRecNo so that the destructor
    // does not throw. A record number of 0 or less is not restored.
    table.DisableControls();
    const int remembered = table.RecNo();
    struct TRestore {
        TDataSet& Table;
        int Row;
        ~TRestore() {
            try {
                if (Row > 0)
                    Table.SetRecNo(Row);
            } catch (...) {
            }
            Table.EnableControls();
        }
    } restore{table, remembered};
    namespace F = EventField;
    // A null field counts as false for flags and as 0 for numbers.
    auto flag = [&](const QString& name) {
        const QVariant v = table.Value(name);
        return v.isValid() && v.toBool();
    };
    auto number = [&](const QString& name) {
        const QVariant v = table.Value(name);
        return v.isValid() ? v.toDouble() : 0.0;
    };
    double mileage = 0;
    int tests = 0;
    int completed = 0;
    // A first pass over the table gathers the totals, because they are printed before the blocks
    // of the second pass.
    for (table.First(); !table.Eof(); table.Next()) {
        if (!flag(F::InReport))
            continue;
        ++tests;
        completed += flag(F::TestComplete) ? 1 : 0;
        mileage += number(F::Mileage2) - number(F::Mileage1);
    }
    Totals(doc, mileage, tests, completed);
    for (table.First(); !table.Eof(); table.Next()) {
        if (!flag(F::InReport))
            continue;
        ReportBlock(doc, table.AsString(RowField::Date), table.AsString(F::Name),
                    table.AsString(F::Description), number(F::Mileage1), number(F::Mileage2),
                    flag(F::TestComplete));
    }
}

QString ShownTitle(TTimeLine& timeline) {
    const TtlTitle& title = timeline.Decorations().Title();
    // The empty text when the title is hidden.
    return title.Visible() ? title.Text() : QString();
}

void WriteOfficeExport(TTimeLine& timeline, TOfficeExport kind, const QString& path) {
    // The workbook goes through libxlsxwriter; every other kind is typed into a TDocxWriter and
    // saved at the end.
    if (kind == TOfficeExport::Excel) {
        WriteWorkbook(ExportEvents(timeline), timeline.Units(), path);
        return;
    }
    TDocxWriter doc;
    switch (kind) {
    case TOfficeExport::Word: TypeWordExport(ExportEvents(timeline), doc, ShownTitle(timeline)); break;
    case TOfficeExport::ReportOnScreen: TypeScreenReport(ExportEvents(timeline), doc); break;
    case TOfficeExport::ReportAllEvents:
        // The all-events report reads the open data module's event table, so it throws before
        // anything is saved when there is none.
        if (!timeline.DataModule())
            throw EVzError(
                QCoreApplication::translate("OfficeExport", "There is no timeline open."));
        TypeAllEventsReport(timeline.DataModule()->tblEvent, doc);
        break;
    case TOfficeExport::Excel: break;
    }
    doc.Save(path);
}

std::optional<TOfficeExportResult> RunOfficeExport(TTimeLine& timeline, TOfficeExport kind) {
    const bool workbook = kind == TOfficeExport::Excel;
    TFileDialogOptions options;
    options.Title = OfficeExportCaption(kind);
    options.Filter =
        workbook ? QCoreApplication::translate("OfficeExport", "Excel Workbook (*.xlsx)|*.xlsx")
                 : QCoreApplication::translate("OfficeExport", "Word Document (*.docx)|*.docx");
    options.DefaultExt = workbook ? QStringLiteral("xlsx") : QStringLiteral("docx");
    options.InitialFolder = OfficeExportFolder(timeline);
    options.FileName = DocumentName(timeline, kind);
    options.OverwritePrompt = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(options);
    // Cancelling the dialog, or choosing a blank name, gives nullopt and writes nothing.
    if (!chosen || chosen->trimmed().isEmpty())
        return std::nullopt;
    TOfficeExportResult result;
    result.Path = *chosen;
    const QString suffix = QLatin1Char('.') + options.DefaultExt;
    // The suffix is compared without case: "plan" becomes "plan.docx", while "plan.DOCX" stays as
    // it is.
    if (!result.Path.endsWith(suffix, Qt::CaseInsensitive))
        result.Path += suffix;
    try {
        // The folder is remembered before the file is written, so it is kept even when writing
        // throws.
        WriteUserValue(OfficeExportFolderKey(), QFileInfo(result.Path).absolutePath());
    } catch (const EVzError&) {
        // Only a convenience: the next export starts in the timeline's folder.
    }
    WriteOfficeExport(timeline, kind, result.Path);
    // The file is opened only when the desktop has an application for its kind. An error while
    // writing propagates, but a failure to open only leaves Opened false.
    if (OfficeAvailable(workbook ? TOfficeDocument::Workbook : TOfficeDocument::Document)) {
        try {
            OpenWithDesktop(result.Path);
            result.Opened = true;
        } catch (const EVzError&) {
            // The file is written: the caller says where it is.
        }
    }
    return result;
}

QString OfficeNotOpenedText(const QString& path) {
    // Shows the path with native separators and the suffix in lower case.
    return QCoreApplication::translate(
               "OfficeExport", "Saved as \"%1\". No program on this computer opens %2 files.")
        .arg(QDir::toNativeSeparators(path), QLatin1Char('.') + QFileInfo(path).suffix().toLower());
}
