// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportSource.h"

#include "exchange/ImportError.h"
#include "exchange/XlsReader.h"
#include "exchange/XlsxReader.h"
#include "common/ColourText.h"
#include "common/Errors.h"
#include "storage/EraSettings.h"
#include "search/ViewDecorations.h"
#include "search/TtlViews.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
QString Suffix(const QString& path) {
    return QFileInfo(path).suffix().toUpper();
}

// Reads the whole file into memory only after checking its size against `limit`. Each failure
// throws EImportError: the file cannot be opened, it is too large, or reading it fails.
QByteArray ReadBounded(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EImportError(
            QCoreApplication::translate("ImportSource", "The file \"%1\" cannot be read: %2")
                .arg(path, file.errorString()));
    // The size is checked before reading, so an oversized file is never loaded. The message gives
    // the limit in whole megabytes by shifting right 20 bits: a limit of 50 << 20 shows as "50".
    if (file.size() > limit)
        throw EImportError(
            QCoreApplication::translate(
                "ImportSource",
                "The file \"%1\" is larger than %2 MB; such a file cannot be imported.")
                .arg(path, QString::number(limit >> 20)));
    QByteArray bytes = file.readAll();
    // readAll returns whatever it managed to read, so the device error is checked to keep a
    // partial read from passing as the whole file.
    if (file.error() != QFileDevice::NoError)
        throw EImportError(
            QCoreApplication::translate("ImportSource", "The file \"%1\" cannot be read: %2")
                .arg(path, file.errorString()));
    return bytes;
}

// These are the unit systems that can place calendar-dated events. ReadImportSource refuses a
// timeline file for any other.
bool HoldsDates(TUnitSystem units) {
    return units == usCalendarDates || units == usYearsAndMonths || units == usYearsAndWeeks;
}
} // namespace

// The workbook test comes first, so ".xls" and ".xlsx" names never reach TimelineFormatOf. Any
// other unrecognised name falls through to delimited text instead of being refused.
TImportSourceKind ImportSourceKind(const QString& path) {
    const QString suffix = Suffix(path);
    if (suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX"))
        return TImportSourceKind::Workbook;
    if (TimelineFormatOf(path) != TTimelineFormat::None)
        return TImportSourceKind::TimelineFile;
    return TImportSourceKind::DelimitedText;
}

// Path is set only when ReadImportSource found more rows than the preview holds; the file is then
// read again in full with the same settings. Otherwise the rows come from Table. TTableRows keeps
// a reference to Table, so the returned object must not outlive this source.
std::unique_ptr<TImportRows> TImportSource::OpenRows() const {
    if (!Path.isEmpty())
        return ReadDelimitedRows(Path, Settings);
    return std::make_unique<TTableRows>(Table);
}

TImportOptions TImportSource::Options(TUnitSystem units) const {
    TImportOptions options;
    // Whole-number nudging is turned off only for timeline files, whose columns hold exact values.
    options.NudgeWholeNumbers = Kind != TImportSourceKind::TimelineFile;
    options.GroupColours = GroupColours;
    options.Units = units;
    options.Notes = Notes;
    // Timeline files also bring their links and parent columns under fixed names.
    if (Kind == TImportSourceKind::TimelineFile) {
        options.LinksColumn = kTimelineLinksColumn;
        options.ParentColumn = kTimelineParentColumn;
    }
    return options;
}

TEraList ErasInUnits(const std::vector<TImportEra>& eras, TUnitSystem units, int& skipped) {
    TEraList result;
    // The count is reset first, so it covers this call only.
    skipped = 0;
    for (const TImportEra& e : eras) {
        TEra era;
        // simplified() trims the name and collapses runs of whitespace before the length cut. A
        // name made only of spaces therefore ends up empty and becomes "Era".
        era.Name = e.Name.simplified().left(kMaxEraNameLength);
        if (era.Name.isEmpty())
            era.Name = QStringLiteral("Era");
        // A colour text that TextToColor rejects is ignored. The era keeps its default colour
        // rather than being skipped.
        if (!e.Colour.isEmpty()) {
            try {
                era.Colour = TextToColor(e.Colour);
            } catch (const EVzError&) {
            }
        }
        const std::optional<double> start = e.Start.isValid() ? DateInUnits(e.Start, units) : std::nullopt;
        const std::optional<double> end = e.End.isValid() ? DateInUnits(e.End, units) : std::nullopt;
        // Once kMaxEras eras are accepted, every later era is counted as skipped, even a valid
        // one. For example, kMaxEras + 3 valid eras give 3 skipped.
        if (!start || !end || int(result.size()) >= kMaxEras) {
            ++skipped;
            continue;
        }
        era.Range = {*start, *end};
        // EraProblem judges the finished era in the timeline's units; any problem it reports makes
        // the era skipped.
        if (EraProblem(era, units)) {
            ++skipped;
            continue;
        }
        result.push_back(std::move(era));
    }
    return result;
}

TImportSource ReadImportSource(const QString& path, const TDelimitedSettings& settings, TUnitSystem units) {
    // isFile() is also false for a folder, so a folder path gets the "does not exist" message too.
    if (!QFileInfo(path).isFile())
        throw EImportError(
            QCoreApplication::translate("ImportSource", "The file \"%1\" does not exist.")
                .arg(path));
    TImportSource source;
    source.Kind = ImportSourceKind(path);
    switch (source.Kind) {
    case TImportSourceKind::Workbook:
        // Both workbook formats share the kMaxXlsBytes limit. The conditional operator reads the
        // file only in the branch it takes.
        source.Table = BuildWorkbookTable(Suffix(path) == QLatin1String("XLSX")
                                              ? ReadXlsxWorkbook(ReadBounded(path, kMaxXlsBytes))
                                              : ReadXlsWorkbook(ReadBounded(path, kMaxXlsBytes)));
        break;
    case TImportSourceKind::TimelineFile: {
        // The units are checked before anything is read, so a timeline file for the wrong units is
        // refused unread.
        if (!HoldsDates(units))
            throw EImportError(
                QCoreApplication::translate(
                    "ImportSource",
                    "The events of \"%1\" are dated by the calendar; this timeline measures %2. "
                    "Import them into a timeline of Calendar Dates or Years and Months.")
                    .arg(QFileInfo(path).fileName(), UnitSystemListName(units)));
        TTimelineEvents events = ReadTimelineFormat(TimelineFormatOf(path), ReadBounded(path, kMaxTimelineFileBytes));
        source.Table = std::move(events.Table);
        source.GroupColours = std::move(events.GroupColours);
        // ErasInUnits writes its count into source.Notes.ErasSkipped, but source.Notes is then
        // replaced by the reader's notes. The count is copied into events.Notes first so that it
        // survives the move.
        source.Eras = ErasInUnits(events.Eras, units, source.Notes.ErasSkipped);
        source.Title = std::move(events.Title);
        source.Introduction = std::move(events.Introduction);
        events.Notes.ErasSkipped = source.Notes.ErasSkipped;
        source.Notes = std::move(events.Notes);
        break;
    }
    case TImportSourceKind::DelimitedText:
        // A file of no more rows than the preview is read once; a longer one again by the import.
        source.Table = ReadDelimitedFile(path, settings, kPreviewRows + 1);
        // The one extra row requested shows whether the file is longer than the preview. If it is,
        // that row is dropped to leave kPreviewRows, and Path is set so OpenRows reads the whole
        // file again. With exactly kPreviewRows data rows, Path stays empty and the table is
        // complete.
        if (source.Table.DataRowCount() > kPreviewRows) {
            source.Table.Rows.removeLast();
            source.Path = path;
            source.Settings = settings;
        }
        break;
    }
    return source;
}

bool ApplySourceTitle(const QString& viewsPath, const TImportSource& source) {
    // Returns false without opening the views file when there is nothing to apply.
    if (source.Title.isEmpty() && source.Introduction.isEmpty())
        return false;
    TtlViews views(viewsPath);
    TSearchRequest r;
    r.Clear();
    // The request is cleared beforehand, so it holds only what LoadView puts into it. The callback
    // gives the empty text for every number it is asked about.
    views.LoadView(TtlViews::HomeView(), r, [](int) { return QString(); });
    TViewDecorations& d = r.Decorations;
    bool changed = false;
    // An existing title is never replaced. Only the first line of the source title is used, cut to
    // 256 characters: "Trip\nDay one" becomes "Trip".
    if (d.Title.isEmpty() && !source.Title.isEmpty()) {
        d.Title = source.Title.section(QLatin1Char('\n'), 0, 0).left(256);
        d.TitleVisible = true;
        changed = true;
    }
    if (d.TextBox.isEmpty() && !source.Introduction.isEmpty()) {
        // Line breaks become CRLF before the 4000-character cut, so each break counts as two
        // characters.
        d.TextBox = QString(source.Introduction).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).left(4000);
        d.TextBoxVisible = true;
        // Placed where it leaves the title free unless the view has a place for it.
        if (d.TextBoxWidth <= 0 || d.TextBoxHeight <= 0 || (d.TextBoxLeft == 0 && d.TextBoxTop == 0)) {
            d.TextBoxLeft = TViewDecorations::DefaultTextBoxLeft;
            d.TextBoxTop = TViewDecorations::DefaultTextBoxTop;
            d.TextBoxWidth = TViewDecorations::DefaultTextBoxWidth;
            d.TextBoxHeight = TViewDecorations::DefaultTextBoxHeight;
        }
        changed = true;
    }
    // The view is saved only when something changed, so a view that already has a title and a text
    // box is not rewritten.
    if (changed)
        views.SaveView(TtlViews::HomeView(), false, r, {});
    return changed;
}
