// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WebPage.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "display/TLegend.h"
#include "display/TLegendItem.h"
#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlBayList.h"
#include "display/TtlDecorations.h"
#include "display/TtlEras.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlEventOrder.h"
#include "display/TtlGraph.h"
#include "display/TtlIntroBox.h"
#include "display/TtlTitle.h"
#include "storage/Database.h"
#include "storage/TdtmMain.h"
#include "storage/SqlStatement.h"
#include "storage/TLinksList.h"
#include "storage/TableFields.h"
#include "time/TLocaleTexts.h"
#include "time/UnitTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <optional>

// The page's script, style and frame are resources of this library.
static void InitWebPageResources() {
    // Registers the "webpage" resource bundle before Resource reads from ":/webpage/". It runs on
    // each BuildWebPage call.
    Q_INIT_RESOURCE(webpage);
}

namespace {
const QStringList kPictureFields = {EventField::Backdrop, EventField::MiniMap, EventField::Map};
// A picture field larger than this is not read at all.
constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

// Gives "#rrggbb"; alpha is dropped.
QString Html(TColor colour) {
    return ToQColor(colour).name();
}

// Converts point sizes to CSS pixels at 96/72. A 9 pt font becomes 12 px and 10 pt gives 13.33,
// rounded to 13; the result is never below 1.
QJsonObject FontJson(const TFontDef& font) {
    return QJsonObject{{QStringLiteral("family"), font.Name},
                       {QStringLiteral("px"), std::max(1, int(std::lround(font.Size * 96.0 / 72.0)))},
                       {QStringLiteral("bold"), font.Bold},
                       {QStringLiteral("italic"), font.Italic},
                       {QStringLiteral("underline"), font.Underline},
                       {QStringLiteral("strike"), font.StrikeOut},
                       {QStringLiteral("color"), Html(font.Color)}};
}

// Gives [left, top, width, height], so the page gets the size rather than the right and bottom
// edges.
QJsonArray RectJson(const QRect& r) {
    return QJsonArray{r.left(), r.top(), r.width(), r.height()};
}

// A number rounded to what the page needs (pixels and time values to 1e-6).
double Short(double v) {
    // For example, 0.1234567 becomes 0.123457. This keeps the numbers in the JSON short.
    return std::round(v * 1e6) / 1e6;
}

// PNG keeps transparency. Opaque pictures become JPEG at quality 85 after conversion to RGB32. An
// empty string means the encoding failed, and callers treat that as no picture.
QString DataUrl(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool alpha = image.hasAlphaChannel();
    QImageWriter writer(&buffer, alpha ? "png" : "jpeg");
    if (!alpha)
        writer.setQuality(85);
    if (!writer.write(alpha ? image : image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return (alpha ? QStringLiteral("data:image/png;base64,") : QStringLiteral("data:image/jpeg;base64,")) +
           QString::fromLatin1(bytes.toBase64());
}

// The picture held by `bytes`, reduced to at most `side` pixels on its long side; empty when the
// bytes hold no picture that can be read.
QString ReducedPicture(const QByteArray& bytes, int side) {
    if (bytes.isEmpty())
        return {};
    QByteArray data = bytes;
    // A bitmap may sit behind an 8-byte prefix.
    if (data.size() > 10 && data.mid(8, 2) == "BM" && data.left(2) != "BM")
        data = data.mid(8);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // When the header gives a size, the decoder scales while reading; for example, 4000×3000 with
    // side 800 is read as 800×600. Otherwise the check after reading scales the result.
    if (size.isValid() && std::max(size.width(), size.height()) > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (std::max(image.width(), image.height()) > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return DataUrl(image);
}

// Keeps each distinct picture once; its index in the list.
class TImageList {
public:
    // The key is QImage::cacheKey, which copies of the same image share, so a picture used by
    // several events or legend items is encoded once. Separate images with equal pixels are stored
    // twice. A null or unencodable image gives -1.
    int Add(const QImage& image) {
        if (image.isNull())
            return -1;
        const qint64 key = image.cacheKey();
        if (const auto it = m_index.constFind(key); it != m_index.cend())
            return *it;
        const QString url = DataUrl(image);
        if (url.isEmpty())
            return -1;
        m_urls.append(url);
        m_index.insert(key, int(m_urls.size() - 1));
        return int(m_urls.size() - 1);
    }
    // Positions in this array are the indices that Add returned.
    const QJsonArray& Urls() const { return m_urls; }

private:
    QJsonArray m_urls;
    QHash<qint64, int> m_index;
};

// Tags of every event, and the pictures of the events asked for, read from the event table.
class TEventExtras {
public:
    // Without an open database, no tags are read and Pictures returns empty arrays. Tags for all
    // events are read once here; rows whose str1 is NULL get no entry, so Tags gives an empty
    // string for them.
    explicit TEventExtras(TTimeLine& timeline) {
        TdtmMain* dm = timeline.DataModule();
        if (!dm || !dm->ffDB.IsOpen())
            return;
        m_db = &dm->ffDB;
        TSqlStatement st = m_db->Prepare(QStringLiteral("SELECT ID, str1 FROM Event"));
        while (st.Step())
            if (!st.ColumnIsNull(1))
                m_tags.insert(int(st.ColumnInt64(0)), st.ColumnText(1));
    }

    QString Tags(int id) const { return m_tags.value(id); }

    QJsonArray Pictures(int id) {
        QJsonArray urls;
        if (!m_db)
            return urls;
        // Prepared on the first call and then reset and rebound for each event, so the query is
        // compiled once per page.
        if (!m_pictures.IsValid())
            m_pictures = m_db->Prepare(
                QStringLiteral("SELECT length(Backdrop), length(MiniMap), length(Map), Backdrop, "
                               "MiniMap, Map FROM Event WHERE ID = ?1"));
        m_pictures.Reset();
        m_pictures.Bind(1, id);
        if (!m_pictures.Step())
            return urls;
        // The query selects three lengths in columns 0–2 and three blobs in columns 3–5, so
        // WebPagePicturesPerEvent must not exceed 3. The SQL length lets a blob that is empty or
        // too large be skipped without reading it.
        for (int i = 0; i < WebPagePicturesPerEvent; ++i) {
            const qint64 length = m_pictures.ColumnInt64(i);
            if (length <= 0 || length > kMaxPictureBytes)
                continue;
            const QString url = ReducedPicture(m_pictures.ColumnBlob(3 + i), WebPagePictureSide);
            if (!url.isEmpty())
                urls.append(url);
        }
        return urls;
    }

private:
    TDatabase* m_db = nullptr;
    QHash<int, QString> m_tags;
    TSqlStatement m_pictures;
};

// Each link becomes a [name, address] pair, in the list's order.
QJsonArray LinksJson(const QString& memo) {
    TLinksList links;
    links.LoadFromText(memo);
    QJsonArray out;
    for (int i = 0; i < links.Count(); ++i)
        out.append(QJsonArray{links.Item(i)->Name, links.Item(i)->Address});
    return out;
}

// Month names fill array positions 0–11 and day names 0–6, for months 1–12 and days 1–7. The page
// thus gets the names and date formats of the current locale rather than its own.
QJsonObject AxisJson(TTimeLine& timeline) {
    const TtlAxis& axis = timeline.Axis();
    const TLocaleTexts& texts = TLocaleTexts::Current();
    QJsonArray shortMonths, longMonths, aloneMonths, aloneLongMonths, shortDays, longDays;
    for (int m = 1; m <= 12; ++m) {
        shortMonths.append(texts.MonthName(m, false));
        longMonths.append(texts.MonthName(m, true));
        aloneMonths.append(texts.StandaloneMonthName(m, false));
        aloneLongMonths.append(texts.StandaloneMonthName(m, true));
    }
    for (int d = 1; d <= 7; ++d) {
        shortDays.append(texts.DayName(d, false));
        longDays.append(texts.DayName(d, true));
    }
    const QJsonObject locale{{QStringLiteral("months"), shortMonths},
                             {QStringLiteral("monthsLong"), longMonths},
                             {QStringLiteral("monthsAlone"), aloneMonths},
                             {QStringLiteral("monthsAloneLong"), aloneLongMonths},
                             {QStringLiteral("days"), shortDays},
                             {QStringLiteral("daysLong"), longDays},
                             {QStringLiteral("decimal"), texts.DecimalPoint()},
                             {QStringLiteral("shortDate"), texts.ShortDateFormat()}};
    const TUnitSystem units = timeline.Units();
    return QJsonObject{
        {QStringLiteral("units"), int(units)},
        {QStringLiteral("minorPerMajor"), MinorPerMajor(units)},
        {QStringLiteral("minorBase"), MinorBase(units)},
        {QStringLiteral("horizontal"), axis.Horizontal()},
        {QStringLiteral("position"), int(axis.Position())},
        {QStringLiteral("style"), int(axis.Style())},
        {QStringLiteral("line"), axis.AxisLine()},
        {QStringLiteral("length"), axis.AxisLength()},
        {QStringLiteral("start"), axis.StartValue()},
        {QStringLiteral("end"), axis.EndValue()},
        {QStringLiteral("ppu"), axis.PixelsPerUnit()},
        {QStringLiteral("caption"), axis.Caption()},
        {QStringLiteral("captionFraction"), double(axis.CaptionFraction())},
        {QStringLiteral("font"), FontJson(axis.Font())},
        {QStringLiteral("labelBackground"), Html(axis.LabelBackground())},
        {QStringLiteral("opaqueLabels"), !timeline.Graph().TransparentLabels()},
        {QStringLiteral("gridlines"), axis.Settings().Gridlines},
        {QStringLiteral("shown"), axis.Painting() && axis.Position() != TAxisPosition::None &&
                                      timeline.DisplayMode() == TDisplayMode::Timeline &&
                                      !timeline.Events().SelectionFlag()},
        {QStringLiteral("locale"), locale}};
}

// Legend item icons go into the same picture list as event icons, so one picture used by both is
// stored once. Each item is [name, colour, icon index or -1].
QJsonObject DecorationsJson(TTimeLine& timeline, TImageList& icons) {
    TtlDecorations& d = timeline.Decorations();
    const TtlTitle& title = d.Title();
    const TtlIntroBox& box = d.IntroBox();
    const QRect titleRect = title.Rect();
    QJsonArray items;
    for (const auto& item : d.Legend().Items())
        items.append(QJsonArray{item->Name(), Html(item->Colour()), icons.Add(item->Picture())});
    const QRect legend = d.LegendRect();
    return QJsonObject{
        {QStringLiteral("title"),
         QJsonObject{{QStringLiteral("text"), title.Text()},
                     {QStringLiteral("visible"), title.Visible()},
                     {QStringLiteral("rect"), RectJson(titleRect)},
                     {QStringLiteral("border"), TtlTitle::Border},
                     {QStringLiteral("font"), FontJson(title.Font())},
                     {QStringLiteral("colour"), Html(title.Colour())}}},
        {QStringLiteral("intro"),
         QJsonObject{{QStringLiteral("text"), box.Text()},
                     {QStringLiteral("visible"), box.Visible()},
                     {QStringLiteral("rect"), RectJson(box.Rect())},
                     {QStringLiteral("font"), FontJson(box.Font())},
                     {QStringLiteral("colour"), Html(clWindow)},
                     {QStringLiteral("edge"), Html(clBtnShadow)}}},
        {QStringLiteral("legend"),
         QJsonObject{{QStringLiteral("visible"), d.LegendVisible()},
                     {QStringLiteral("rect"), RectJson(legend)},
                     {QStringLiteral("colour"), Html(d.Legend().Colour())},
                     {QStringLiteral("font"), FontJson(d.Legend().Font())},
                     {QStringLiteral("caption"), d.Legend().Caption()},
                     {QStringLiteral("items"), items}}}};
}

// The eras drawn: each band's stretch of the axis (its times clipped to the axis range, and its
// rectangle at zoom 1) and colour, and where its name is written, as the window draws them.
QJsonArray ErasJson(TTimeLine& timeline) {
    // Eras are matched to their name places by era index. An era with no place gets a null
    // "place".
    const TtlEras& eras = timeline.Eras();
    QJsonArray out;
    if (eras.Items().empty())
        return out;
    std::vector<std::optional<TtlEras::TNamePlace>> names(eras.Items().size());
    for (const TtlEras::TNamePlace& place : eras.NamePlaces(timeline.Graph().DrawnItemRects()))
        names[place.Era] = place;
    const TtlAxis& axis = timeline.Axis();
    // The axis may run backwards, so the range is ordered first. For an axis from 2000 to 1900, an
    // era from 1850 to 1920 is written as 1900 to 1920.
    const double low = std::min(axis.StartValue(), axis.EndValue());
    const double high = std::max(axis.StartValue(), axis.EndValue());
    for (size_t i = 0; i < eras.Items().size(); ++i) {
        const TEra& era = eras.Items()[i];
        const QRect band = eras.BandRect(era);
        // Eras with an empty band are left out, so indexes in this array can differ from era
        // indexes.
        if (band.isEmpty())
            continue;
        const QColor fill = ToQColor(era.Colour);
        QJsonValue name;
        if (names[i])
            name = QJsonObject{{QStringLiteral("rect"), RectJson(names[i]->Rect)},
                               {QStringLiteral("turned"), names[i]->Turned}};
        out.append(QJsonObject{{QStringLiteral("name"), era.Name},
                               {QStringLiteral("start"), Short(std::max(era.Range.Start, low))},
                               {QStringLiteral("end"), Short(std::min(era.Range.End, high))},
                               {QStringLiteral("band"), RectJson(band)},
                               {QStringLiteral("colour"), fill.name()},
                               {QStringLiteral("fill"), QStringLiteral("rgba(%1,%2,%3,%4)")
                                                            .arg(fill.red())
                                                            .arg(fill.green())
                                                            .arg(fill.blue())
                                                            .arg(Short(TtlEras::BandAlpha / 255.0))},
                               {QStringLiteral("nameColour"), TtlEras::NameColour(era.Colour).name()},
                               {QStringLiteral("place"), name}});
    }
    return out;
}
} // namespace

// Events are visited in list order. `done` counts every item, including hidden ones, so it stays
// aligned with `labelShown`. The meter is updated every 500 events.
QByteArray WebPageData(TTimeLine& timeline, const TWebPageOptions& options) {
    TtlEventList& list = timeline.Events();
    TtlGraph& graph = timeline.Graph();
    TImageList icons;
    TEventExtras extras(timeline);
    const bool calendar = timeline.Units() == usCalendarDates;
    const double ppu = timeline.Axis().PixelsPerUnit();
    const double axisStart = timeline.Axis().StartValue();

    std::vector<TFontDef> fontDefs; // a timeline uses a handful of label fonts
    QJsonArray fonts;
    QHash<QString, int> groupIndex;
    QJsonArray groups;
    QJsonArray events;
    QJsonArray details;
    QHash<int, int> position; // event ID → index in `events`
    const auto& items = list.Items();
    const std::vector<bool> labelShown = graph.LabelsShown();
    const qint64 total = qint64(items.size());
    qint64 done = 0;
    for (const auto& e : items) {
        // LabelsShown must hold one entry per list item. It is read before the visibility check
        // for that reason.
        const bool shownLabel = labelShown[size_t(done)];
        if (++done % 500 == 0)
            Progress().SetMeter(done, total);
        const TtlBar& bar = e->Bar();
        const TtlBarLabel& label = e->Label();
        const TtlBarIcon& icon = e->Icon();
        if (!bar.Visible() && !label.Visible() && !icon.Visible())
            continue;
        // Fonts are matched with operator== by a linear search; `font` is the index into `fonts`
        // of the first equal definition.
        int font = int(std::find(fontDefs.begin(), fontDefs.end(), label.Font()) - fontDefs.begin());
        if (font == int(fontDefs.size())) {
            fontDefs.push_back(label.Font());
            fonts.append(FontJson(label.Font()));
        }
        int group = -1;
        // Groups are matched by case-folded name, and the first spelling is kept. "Wars" and
        // "wars" share one index.
        if (!e->GroupName().isEmpty()) {
            const QString key = e->GroupName().toCaseFolded();
            group = groupIndex.value(key, -1);
            if (group < 0) {
                group = int(groups.size());
                groups.append(e->GroupName());
                groupIndex.insert(key, group);
            }
        }
        // Along the axis at zoom 1, unrounded: where the bar starts and how long it really is.
        const double start = e->Start();
        // On calendar timelines the end unit is counted too, so an event from 10 to 12 has an
        // extent of 3.
        const double extent = calendar ? e->End() - start + 1 : e->End() - start;
        const int kind = e->EventKind();
        position.insert(e->ID(), int(events.size()));
        // Each event is a positional array, so an entry's meaning comes only from its place in it.
        // The pixel start is (start − axisStart) × ppu; for start 15, axis start 10 and ppu 4 it
        // is 20. A kind 1 event on a calendar timeline is one unit wide.
        events.append(QJsonArray{
            e->ID(), e->Name(), e->DateText(), group, Short(start), Short(e->End()), kind,
            Short((start - axisStart) * ppu), Short(kind == 1 && calendar ? ppu : extent * ppu),
            RectJson(bar.Rect()), bar.Visible() ? 1 : 0, Html(bar.FillColor()),
            Html(bar.PenColor()), bar.Hatched() ? 1 : 0, bar.Circle() ? 1 : 0,
            RectJson(label.Rect()), label.Visible() ? 1 : 0, shownLabel ? 1 : 0,
            label.Text(), font, label.Transparent() ? QJsonValue() : QJsonValue(Html(label.Color())),
            label.WordWrap() ? 1 : 0, RectJson(icon.Rect()),
            icon.Visible() ? icons.Add(icon.Picture()) : -1});
        // Appended at the same time as the event, so `details[i]` belongs to `events[i]`.
        const TtlEvent::TDetails record = e->Details();
        details.append(QJsonArray{record.Description, extras.Tags(e->ID()), LinksJson(record.Links),
                                  options.Pictures ? extras.Pictures(e->ID()) : QJsonArray()});
    }

    // Keyboard order: by start, end and place in the list.
    QJsonArray order;
    // Holds indices into `events`; events skipped as invisible have no position and are left out.
    TtlEventOrder walk(list);
    for (const TtlEvent* e : walk.Events())
        if (const auto it = position.constFind(e->ID()); it != position.cend())
            order.append(*it);

    QJsonArray views;
    for (const TWebPageView& v : options.Views) {
        QJsonArray ids;
        for (int id : v.Ids)
            ids.append(id);
        views.append(QJsonObject{{QStringLiteral("name"), v.Name},
                                 {QStringLiteral("ids"), ids},
                                 {QStringLiteral("start"), v.Start},
                                 {QStringLiteral("end"), v.End},
                                 {QStringLiteral("title"), v.Title},
                                 {QStringLiteral("titleVisible"), v.TitleVisible}});
    }

    // All parts of the data hang from this one object; "icons" is read last, after events and
    // legend have added theirs.
    QJsonObject root{
        {QStringLiteral("version"), 1},
        {QStringLiteral("surface"),
         QJsonObject{{QStringLiteral("width"), graph.Width()},
                     {QStringLiteral("height"), graph.Height()},
                     {QStringLiteral("colour"), Html(clBtnShadow)}}},
        {QStringLiteral("axis"), AxisJson(timeline)},
        {QStringLiteral("bars"),
         QJsonObject{{QStringLiteral("minLength"), list.MinBarHeight()},
                     {QStringLiteral("showReal"), list.ShowRealBarHeight()},
                     {QStringLiteral("hideOverlaps"), graph.HideOverlappingLabels()},
                     {QStringLiteral("bayWidth"), timeline.Bays().BayWidth()}}},
        {QStringLiteral("decorations"), DecorationsJson(timeline, icons)},
        {QStringLiteral("eras"), ErasJson(timeline)},
        {QStringLiteral("fonts"), fonts},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("events"), events},
        {QStringLiteral("details"), details},
        {QStringLiteral("order"), order},
        {QStringLiteral("views"), views},
        {QStringLiteral("view"), options.ViewName},
        {QStringLiteral("icons"), icons.Urls()}};
    // Only when pictures are asked for. The surface bitmap is stretched to the graph size,
    // ignoring its aspect ratio.
    if (options.Pictures && !graph.SurfaceBitmap().isNull()) {
        const QImage backdrop = graph.SurfaceBitmap().scaled(graph.Size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
        root.insert(QStringLiteral("background"), DataUrl(backdrop));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray ScriptSafeJson(const QByteArray& json) {
    QByteArray out;
    out.reserve(json.size() + json.size() / 50);
    for (const char c : json) {
        switch (c) {
        case '<':
            out += "\\u003c";
            break;
        case '>':
            out += "\\u003e";
            break;
        case '&':
            out += "\\u0026";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {
// A missing resource throws EVzError that names the part, so the page is never built with a part
// left empty.
QByteArray Resource(const QString& name) {
    QFile file(QStringLiteral(":/webpage/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(
            QCoreApplication::translate("WebPage", "The web page part \"%1\" is missing.")
                .arg(name));
    return file.readAll();
}

// The hash is of the exact bytes, so the script and style must be inserted unchanged, as Fill
// does. Any change after hashing would leave them blocked by the page's policy.
QByteArray Sha256Source(const QByteArray& text) {
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

QByteArray HtmlEscaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// Only the first occurrence of the marker is replaced. A frame lacking the marker throws rather
// than giving a page without that part.
void Fill(QByteArray& page, const QByteArray& marker, const QByteArray& text) {
    const qsizetype at = page.indexOf(marker);
    if (at < 0)
        throw EVzError(
            QCoreApplication::translate("WebPage", "The web page frame has no place for %1.")
                .arg(QString::fromLatin1(marker)));
    page.replace(at, marker.size(), text);
}
} // namespace

QByteArray BuildWebPage(TTimeLine& timeline, const TWebPageOptions& options) {
    InitWebPageResources();
    SetStage(QCoreApplication::translate("WebPage", "Making the web page..."));
    const QByteArray data = ScriptSafeJson(WebPageData(timeline, options));
    Progress().SetMeter(0, 0);
    const QByteArray style = Resource(QStringLiteral("page.css"));
    const QByteArray script = Resource(QStringLiteral("page.js"));
    // Only the page's own script and style run; pictures are data the page carries; nothing is
    // fetched or sent anywhere.
    const QByteArray policy = "default-src 'none'; script-src " + Sha256Source(script) +
                              "; style-src " + Sha256Source(style) +
                              "; img-src data:; connect-src 'none'; font-src 'none'; "
                              "media-src 'none'; object-src 'none'; frame-src 'none'; "
                              "worker-src 'none'; base-uri 'none'; form-action 'none'";
    QByteArray page = Resource(QStringLiteral("page.html"));
    // The markers are filled from the last to the first, so no filled text is searched again.
    Fill(page, "<!--VZ:SCRIPT-->", script);
    Fill(page, "<!--VZ:DATA-->", data);
    Fill(page, "<!--VZ:STYLE-->", style);
    // An empty document title becomes "Timeline". The title is HTML-escaped before it goes into
    // the frame.
    Fill(page, "<!--VZ:TITLE-->", HtmlEscaped(options.DocumentTitle.isEmpty()
                                                  ? QStringLiteral("Timeline")
                                                  : options.DocumentTitle));
    Fill(page, "<!--VZ:POLICY-->", policy);
    return page;
}

// QSaveFile writes to a temporary file and replaces `path` only on commit. A failed write leaves
// any existing file unchanged and throws with the file's error text.
void WriteWebPage(TTimeLine& timeline, const TWebPageOptions& options, const QString& path) {
    const QByteArray page = BuildWebPage(timeline, options);
    SetStage(QCoreApplication::translate("WebPage", "Saving the web page..."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        throw EVzError(QCoreApplication::translate("WebPage", "Could not write \"%1\". %2")
                           .arg(path, file.errorString()));
}
