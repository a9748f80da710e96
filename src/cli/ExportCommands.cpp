// SPDX-License-Identifier: GPL-3.0-or-later
// image, print, scale, export and report: pictures, printed pages, the scale report and office
// documents of what the timeline page shows, written to the given file without a window. The
// display is the view named by --view (or --search for export), else the Home view. "export" to
// the formats of other programs writes every event, or those of the view or search given.
#include "app/TExportFlow.h"
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlRender.h"
#include "exchange/ExportFormats.h"
#include "exchange/OfficeExport.h"
#include "exchange/PictureFile.h"
#include "exchange/PictureRules.h"
#include "exchange/PrintLayout.h"
#include "exchange/ScaleReport.h"
#include "app/TSearchFlow.h"
#include "app/WebPageExport.h"
#include "search/TtlViews.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {
void NeedTwoFiles(const TCliArgs& args) {
    if (args.Positional().size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the output file.")};
}

// What a command does when the view (or search) holds more events than MaxEvents.
enum class TTooMany {
    Refuse, // the notice, exit status 1, nothing written: the page shows no events
    Go,     // the notice's title; the command goes on
};

// Opens the timeline for reading and shows the view (or search) the command asks for, on a
// control of `client` size. The display is built once, for the view at that size, as `render`
// builds it, so bays are placed for the size shown. A search that shows no events prints its
// notice to standard error and what the page then shows (the empty axis) is still written.
void Show(TTimelineDocument& doc, const TCliArgs& args, const QSize& client, TTooMany tooMany) {
    CliOpen(doc, args.Positional()[0], false, false);
    doc.SetDisplayOnOpen(true);
    doc.Timeline().SetClientSize(client);
    TSearchFlow& flow = doc.SearchFlow();
    if (const auto search = args.Option(QStringLiteral("search"))) {
        flow.SetSearchText(*search);
        flow.Search();
    } else {
        const auto view = args.Option(QStringLiteral("view"));
        flow.ShowView(view ? CliViewName(doc, *view) : TtlViews::HomeView());
    }
    switch (flow.LastOutcome()) {
    case TSearchFlow::TOutcome::Stopped:
        throw TCliRefused{};
    case TSearchFlow::TOutcome::TooMany:
        CliErr(TSearchFlow::TooManyResultsTitle());
        if (tooMany == TTooMany::Refuse) {
            CliErr(TSearchFlow::TooManyResultsText());
            throw TCliRefused{};
        }
        break;
    case TSearchFlow::TOutcome::NoResults:
        CliErr(TSearchFlow::NoResultsText());
        break;
    default:
        break;
    }
}

QString Output(const TCliArgs& args) {
    return QFileInfo(args.Positional()[1]).absoluteFilePath();
}

int RunImage(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("width"), QStringLiteral("height"),
                    QStringLiteral("used-part")});
    NeedTwoFiles(args);
    const QString out = Output(args);
    const QString ext = QStringLiteral(".") + QFileInfo(out).suffix();
    if (!IsPictureExtension(ext))
        throw TCliRefused{QStringLiteral("File extension not recognised: %1").arg(ext)};
    const QSize client(args.WholeOption(QStringLiteral("width"), 1600, {30, 20000}),
                       args.WholeOption(QStringLiteral("height"), 1000, {30, 20000}));
    TTimelineDocument doc;
    TCliSession session(doc);
    Show(doc, args, client, TTooMany::Refuse);
    TTimeLine& timeline = doc.Timeline();
    const TCopyChoice choice = args.Flag(QStringLiteral("used-part")) ? TCopyChoice::UsedPart
                                                                      : TCopyChoice::AllOfArea;
    const QRect area = TimelinePictureArea(timeline, CopyCut(timeline, choice));
    SavePicture(out, area.size(),
                [&](QPainter& painter) { PaintSurfaceArea(timeline, painter, area); });
    CliOut(QStringLiteral("%1 x %2").arg(area.width()).arg(area.height()));
    return 0;
}

int RunPrint(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("poster"), QStringLiteral("paper")});
    NeedTwoFiles(args);
    const QString out = Output(args);
    if (QFileInfo(out).suffix() != QLatin1String("pdf"))
        throw TCliUsageError{QStringLiteral("The output file must end in .pdf.")};
    QPageSize::PageSizeId paper = QPageSize::A4;
    if (const auto p = args.Option(QStringLiteral("paper"))) {
        if (p->compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0)
            paper = QPageSize::A3;
        else if (p->compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
            paper = QPageSize::Letter;
        else if (p->compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0)
            throw TCliUsageError{QStringLiteral("--paper is A4, A3 or Letter.")};
    }
    std::optional<TPosterSize> poster;
    if (const auto p = args.Option(QStringLiteral("poster"))) {
        const auto m = QRegularExpression(QStringLiteral("^(\\d{1,2})x(\\d{1,2})$"))
                           .match(p->trimmed().toLower());
        if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(2).toInt() < 1)
            throw TCliUsageError{QStringLiteral("--poster is COLUMNSxROWS, e.g. 4x3.")};
        poster = TPosterSize{m.captured(1).toInt(), m.captured(2).toInt()};
    }
    TTimelineDocument doc;
    TCliSession session(doc);
    Show(doc, args, QSize(1600, 1000), TTooMany::Refuse);
    TTimeLine& timeline = doc.Timeline();
    const QRect area = TimelinePictureArea(timeline);
    QPdfWriter writer(out);
    writer.setCreator(QStringLiteral("Vezizivu"));
    // The painting path's points are for 96 dots per inch: the pages stay vector drawings.
    writer.setResolution(96);
    // A page is turned the way the picture is printed largest.
    writer.setPageLayout(QPageLayout(QPageSize(paper),
                                     poster ? QPageLayout::Landscape : PictureOrientation(area.size()),
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    if (poster) {
        PrintPoster(writer, timeline, *poster);
    } else {
        PrintPicturePage(writer, area.size(),
                         [&](QPainter& painter) { PaintSurfaceArea(timeline, painter, area); });
    }
    return 0;
}

int RunScale(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("size"), QStringLiteral("unit")});
    NeedTwoFiles(args);
    TTimelineDocument doc;
    TCliSession session(doc);
    Show(doc, args, QSize(1600, 1000), TTooMany::Refuse);
    TScaleRequest request;
    request.Size = args.Option(QStringLiteral("size")).value_or(request.Size);
    request.Unit = args.Option(QStringLiteral("unit")).value_or(request.Unit);
    request.Title = doc.SearchFlow().DisplayedDecorations().Title;
    QFile file(Output(args));
    const QByteArray bytes = BuildScaleReport(doc.Timeline(), request).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw TCliRefused{QStringLiteral("Could not write \"%1\".").arg(Output(args))};
    return 0;
}

// The page of the view (or search) with its saved views; pictures unless --no-pictures.
int RunWebPageExport(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("search"), QStringLiteral("no-pictures"),
                    QStringLiteral("width"), QStringLiteral("height")});
    if (args.Option(QStringLiteral("view")) && args.Option(QStringLiteral("search")))
        throw TCliUsageError{QStringLiteral("Give --view or --search, not both.")};
    const QSize client(args.WholeOption(QStringLiteral("width"), 1600, {200, 20000}),
                       args.WholeOption(QStringLiteral("height"), 1000, {200, 20000}));
    TTimelineDocument doc;
    TCliSession session(doc);
    // Each view of the page is shown as its search allows; the page is written all the same.
    Show(doc, args, client, TTooMany::Go);
    QString view;
    if (!args.Option(QStringLiteral("search")))
        view = args.Option(QStringLiteral("view")) ? CliViewName(doc, *args.Option(QStringLiteral("view")))
                                                   : TtlViews::HomeView();
    ExportWebPage(doc, Output(args), view, !args.Flag(QStringLiteral("no-pictures")));
    return 0;
}

// .csv, .timeline, .json, .ics: the events as a list prints "N events exported." and a line for
// each kind of event the format could not hold.
int ExportForOtherPrograms(const TCliArgs& args, const QString& out) {
    TTimelineDocument doc;
    TCliSession session(doc);
    std::optional<std::vector<int>> ids;
    if (args.Option(QStringLiteral("view")) || args.Option(QStringLiteral("search"))) {
        Show(doc, args, QSize(1600, 1000), TTooMany::Refuse);
        ids.emplace();
        for (const auto& e : doc.Timeline().Events().Items())
            if (e->State() != 2) // blown away: hidden by the view
                ids->push_back(e->ID());
    } else {
        CliOpen(doc, args.Positional()[0], false);
    }
    try {
        const TExportResult result = TExportFlow(doc).Export(out, ids);
        CliOut(result.WrittenText());
        for (const QString& note : result.Notes())
            CliErr(note);
    } catch (const EExportRefused& e) {
        throw TCliRefused{e.Message()};
    }
    return 0;
}

int RunExport(const TCliArgs& args) {
    if (args.Positional().size() == 2 &&
        QFileInfo(args.Positional()[1]).suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        return RunWebPageExport(args);
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("search")});
    NeedTwoFiles(args);
    if (args.Option(QStringLiteral("view")) && args.Option(QStringLiteral("search")))
        throw TCliUsageError{QStringLiteral("Give --view or --search, not both.")};
    const QString out = Output(args);
    const QString ext = QFileInfo(out).suffix();
    if (ExportFormatOf(out))
        return ExportForOtherPrograms(args, out);
    if (ext != QLatin1String("xlsx") && ext != QLatin1String("docx"))
        throw TCliUsageError{QStringLiteral("The output file must end in .xlsx, .docx, .html, %1.")
                                 .arg(TExportFlow::ExtensionsText())};
    TTimelineDocument doc;
    TCliSession session(doc);
    Show(doc, args, QSize(1600, 1000), TTooMany::Refuse);
    WriteOfficeExport(doc.Timeline(),
                      ext == QLatin1String("xlsx") ? TOfficeExport::Excel : TOfficeExport::Word,
                      out);
    return 0;
}

int RunReport(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view"), QStringLiteral("all"), QStringLiteral("screen")});
    NeedTwoFiles(args);
    const bool all = args.Flag(QStringLiteral("all"));
    if (all == args.Flag(QStringLiteral("screen")))
        throw TCliUsageError{QStringLiteral("Give --all or --screen.")};
    const QString out = Output(args);
    if (QFileInfo(out).suffix() != QLatin1String("docx"))
        throw TCliUsageError{QStringLiteral("The output file must end in .docx.")};
    TTimelineDocument doc;
    TCliSession session(doc);
    // The report of all events reads the event table, whatever the view shows.
    Show(doc, args, QSize(1600, 1000), all ? TTooMany::Go : TTooMany::Refuse);
    WriteOfficeExport(doc.Timeline(),
                      all ? TOfficeExport::ReportAllEvents : TOfficeExport::ReportOnScreen, out);
    return 0;
}
} // namespace

void RegisterExportCommands(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("image"),
                        QStringLiteral("image FILE.tml OUT.png|.jpg|.bmp|.pdf|.svg [--used-part] "
                                       "[--view NAME] [--width W --height H]"),
                        {QStringLiteral("used-part")},
                        RunImage});
    registry.push_back({QStringLiteral("print"),
                        QStringLiteral("print FILE.tml OUT.pdf [--view NAME] [--poster COLSxROWS] "
                                       "[--paper A4|A3|Letter]"),
                        {},
                        RunPrint});
    registry.push_back(
        {QStringLiteral("scale"),
         QStringLiteral("scale FILE.tml OUT.html [--size N] [--unit TEXT] [--view NAME]"),
         {},
         RunScale});
    registry.push_back(
        {QStringLiteral("export"),
         QStringLiteral("export FILE.tml OUT.xlsx|.docx|.html|.csv|.timeline|.json|.ics "
                        "[--view NAME | --search TEXT] [--no-pictures] [--width W --height H]"),
         {QStringLiteral("no-pictures")},
         RunExport});
    registry.push_back({QStringLiteral("report"),
                        QStringLiteral("report FILE.tml OUT.docx --all|--screen [--view NAME]"),
                        {QStringLiteral("all"), QStringLiteral("screen")},
                        RunReport});
}
