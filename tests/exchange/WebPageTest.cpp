// SPDX-License-Identifier: GPL-3.0-or-later
// The web page export: the data it carries for the built display, its pictures, the escaping of
// texts into the page, its script policy, and the command that writes it.
#include "ExchangeFixture.h"
#include "cli/CliRun.h"
#include "common/ColourText.h"
#include "display/TtlEras.h"
#include "exchange/WebPage.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
// The JSON of the page's data element and the texts of its style and script.
struct TPageParts {
    // Data is empty when the data element is missing or its text is not a JSON object; Style,
    // Script and Policy are empty when their markers are not found.
    QJsonObject Data;
    QByteArray Style, Script, Policy;
};

// Returns the bytes after the first `open` up to the next `close`, or an empty array when `open`
// is absent.
QByteArray Between(const QByteArray& page, const QByteArray& open, const QByteArray& close) {
    const qsizetype from = page.indexOf(open);
    if (from < 0)
        return {};
    const qsizetype start = from + open.size();
    // If `close` is missing, indexOf gives -1, the length goes negative, and mid returns
    // everything up to the end.
    return page.mid(start, page.indexOf(close, start) - start);
}

// Cuts a built page into its data JSON, its style, its page script and its Content-Security-Policy
// text.
TPageParts Parts(const QByteArray& page) {
    TPageParts p;
    p.Data = QJsonDocument::fromJson(
                 Between(page, "<script type=\"application/json\" id=\"vz-data\">", "</script>"))
                 .object();
    p.Style = Between(page, "<style>", "</style>");
    // The script is searched for only after the data element, so the first "</script>\n<script>"
    // found is the data element's end followed by the page script's start.
    const qsizetype data = page.indexOf("id=\"vz-data\"");
    p.Script = Between(page.mid(data), "</script>\n<script>", "</script>");
    // The policy is the content attribute of the meta tag, up to its closing quote.
    p.Policy = Between(page, "http-equiv=\"Content-Security-Policy\" content=\"", "\"");
    return p;
}

// Base64 of the SHA-256 digest, which is the form a CSP 'sha256-...' source takes.
QByteArray Sha256(const QByteArray& text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64();
}

// Encodes a plain red picture of the given size in the given format, giving real picture bytes for
// the picture fields.
QByteArray PictureFile(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Decodes the base64 after the first comma of a data URL; without a comma, indexOf gives -1 and
// the whole text is decoded.
QImage FromDataUrl(const QString& url) {
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    return QImage::fromData(QByteArray::fromBase64(url.mid(comma + 1).toLatin1()));
}
} // namespace

class WebPageTest : public ExchangeFixture {};

// The units are steps, so 10, 30 and so on are plain axis values.
TEST_F(WebPageTest, DataCarriesTheLayoutOfTheDisplayedEvents) {
    SetUnits(usSteps);
    const int war = AddGroup(QStringLiteral("War"), QStringLiteral("clRed"));
    TEventRow row;
    row.Name = QStringLiteral("Siege");
    row.Start = 10;
    row.End = 30;
    row.Group = war;
    const int siege = Add(row);
    const int truce = Add(QStringLiteral("Truce"), 40);
    const int blown = Add(QStringLiteral("Gone"), 50);
    Show();
    // State 2 together with UpdateVisibility hides "Gone", so only two events should be exported.
    Event(blown).SetState(2);
    Event(blown).UpdateVisibility();

    // Each event is a positional array: 0 ID, 1 name, 2 date text, 7 axis position, 9 bar rect, 11
    // fill colour, 15 label rect and 18 label text.
    const QJsonObject data = QJsonDocument::fromJson(WebPageData(tl, {})).object();
    const QJsonArray events = data[QStringLiteral("events")].toArray();
    ASSERT_EQ(events.size(), 2) << "a blown-away event is not shown";
    for (const QJsonValue& value : events) {
        const QJsonArray e = value.toArray();
        const TtlEvent& shown = Event(e[0].toInt());
        SCOPED_TRACE(shown.Name().toStdString());
        EXPECT_EQ(e[1].toString(), shown.Name());
        EXPECT_EQ(e[2].toString(), shown.DateText());
        // Rects are written as x, y, width and height, and must equal the drawn bar and label
        // rects.
        const QJsonArray bar = e[9].toArray();
        EXPECT_EQ(QRect(bar[0].toInt(), bar[1].toInt(), bar[2].toInt(), bar[3].toInt()),
                  shown.Bar().Rect());
        EXPECT_EQ(e[11].toString(), ToQColor(shown.Bar().FillColor()).name());
        const QJsonArray label = e[15].toArray();
        EXPECT_EQ(QRect(label[0].toInt(), label[1].toInt(), label[2].toInt(), label[3].toInt()),
                  shown.Label().Rect());
        EXPECT_EQ(e[18].toString(), shown.Label().Text());
        // Along the axis at zoom 1: the start's pixel less the axis's 20-pixel margin.
        EXPECT_NEAR(e[7].toDouble() + 20, tl.Axis().ValueToPixel(shown.Start()), 0.5);
    }
    // The events come in the order Siege, then Truce.
    EXPECT_EQ(events[0].toArray()[0].toInt(), siege);
    EXPECT_EQ(events[1].toArray()[0].toInt(), truce);
    EXPECT_EQ(data[QStringLiteral("groups")].toArray(), QJsonArray{QStringLiteral("War")});
    const QJsonObject axis = data[QStringLiteral("axis")].toObject();
    EXPECT_EQ(axis[QStringLiteral("start")].toDouble(), tl.Axis().StartValue());
    EXPECT_EQ(axis[QStringLiteral("end")].toDouble(), tl.Axis().EndValue());
    EXPECT_EQ(axis[QStringLiteral("units")].toInt(), int(usSteps));
    // "order" holds the indexes into the events array, here 0 and 1.
    EXPECT_EQ(data[QStringLiteral("order")].toArray(), (QJsonArray{0, 1}));
}

TEST_F(WebPageTest, PicturesAreReducedAndLeftOutOnRequest) {
    const int id = Add(QStringLiteral("Photo"), 1990);
    // Backdrop is 3000 by 1500, larger than the limit; MiniMap is 300 by 900, within it; Map holds
    // bytes that are not a picture.
    SetFields(id, {{QStringLiteral("Backdrop"), PictureFile(QSize(3000, 1500), "JPEG")},
                   {QStringLiteral("MiniMap"), PictureFile(QSize(300, 900), "PNG")},
                   {QStringLiteral("Map"), QByteArray("not a picture at all")}});
    Show();
    TWebPageOptions options;
    // Under details, the first event's entry holds its list of picture data URLs at index 3.
    const QJsonArray pictures = QJsonDocument::fromJson(WebPageData(tl, options))
                                    .object()[QStringLiteral("details")]
                                    .toArray()[0]
                                    .toArray()[3]
                                    .toArray();
    ASSERT_EQ(pictures.size(), 2) << "bytes that hold no picture are left out";
    // The longer side is cut to 1200 while keeping 2:1, so 3000 by 1500 becomes 1200 by 600.
    EXPECT_EQ(FromDataUrl(pictures[0].toString()).size(), QSize(1200, 600));
    EXPECT_EQ(FromDataUrl(pictures[1].toString()).size(), QSize(300, 900)) << "small ones as they are";

    // With Pictures off, the same list is empty.
    options.Pictures = false;
    EXPECT_TRUE(QJsonDocument::fromJson(WebPageData(tl, options))
                    .object()[QStringLiteral("details")]
                    .toArray()[0]
                    .toArray()[3]
                    .toArray()
                    .isEmpty());
}

TEST_F(WebPageTest, TextsCannotLeaveTheDataElement) {
    // The name holds a script end tag, a comment opener, an ampersand, quotes and U+2028, each of
    // which could end or break the data element if written raw.
    const QString hostile = QStringLiteral("</script><script>alert(1)</script><!-- & \"x\" \u2028");
    Add(hostile, 1990);
    Show();
    TWebPageOptions options;
    options.DocumentTitle = QStringLiteral("<b>T</b> & co");
    const QByteArray page = BuildWebPage(tl, options);
    // The name's own "</script>" must not appear in the page, which leaves the two end tags
    // written by the page itself.
    EXPECT_EQ(page.count("</script>"), 2) << "the data element's and the script's own ends only";
    EXPECT_EQ(page.count("<!--"), 0);
    // The title goes into HTML, so it is escaped as HTML rather than as JSON.
    EXPECT_TRUE(page.contains("<title>&lt;b&gt;T&lt;/b&gt; &amp; co</title>"));
    const TPageParts parts = Parts(page);
    EXPECT_EQ(parts.Data[QStringLiteral("events")].toArray()[0].toArray()[1].toString(), hostile)
        << "the text itself comes back from the data";

    // For each of these inputs the JSON must contain no <, > or &, so no tag or entity can appear
    // inside a script element.
    for (const QByteArray& text : {QByteArray("<"), QByteArray(">"), QByteArray("&"),
                                   QByteArray("\"</script>\"")}) {
        const QByteArray safe = ScriptSafeJson(text);
        EXPECT_FALSE(safe.contains('<') || safe.contains('>') || safe.contains('&')) << safe.data();
    }
}

TEST_F(WebPageTest, ErasCarryTheBandsAndNamesTheWindowDraws) {
    SetUnits(usSteps);
    Add(QStringLiteral("Early"), 10, 20);
    Add(QStringLiteral("Late"), 80, 90);
    const QString hostile = QStringLiteral("</script><img src=x onerror=window.__pwned=1>");
    // Runs once with a horizontal axis and once with a vertical one, since bands and name places
    // depend on the orientation.
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        tl.SetAxisOrientation(horizontal);
        // Wars starts before the axis, the second era has the markup name, the third has its last
        // flag false and no name place, and the fourth lies wholly outside 0 to 100.
        tl.Eras().Items() = {{QStringLiteral("Wars"), {-20, 30}, clRed, true},
                             {hostile, {25, 60}, clBlue, true},
                             {QStringLiteral("Unnamed on the axis"), {70, 75}, RgbColour(0, 128, 0), false},
                             {QStringLiteral("Beyond the axis"), {500, 600}, clRed, true}};
        Show(0, 100);
        const QJsonArray eras = QJsonDocument::fromJson(WebPageData(tl, {})).object()[QStringLiteral("eras")].toArray();
        // With the fourth era dropped, the first three exported eras line up with the first three
        // items by index.
        ASSERT_EQ(eras.size(), 3) << "an era beyond the axis range is not drawn";
        // The name places are computed against the drawn item rects, and the export must match
        // them era by era.
        const auto places = tl.Eras().NamePlaces(tl.Graph().DrawnItemRects());
        for (int i = 0; i < 3; ++i) {
            const TEra& era = tl.Eras().Items()[size_t(i)];
            const QJsonObject e = eras[i].toObject();
            SCOPED_TRACE(era.Name.toStdString());
            EXPECT_EQ(e[QStringLiteral("name")].toString(), era.Name);
            const QJsonArray band = e[QStringLiteral("band")].toArray();
            EXPECT_EQ(QRect(band[0].toInt(), band[1].toInt(), band[2].toInt(), band[3].toInt()),
                      tl.Eras().BandRect(era));
            EXPECT_EQ(e[QStringLiteral("colour")].toString(), ToQColor(era.Colour).name());
            const auto place = std::find_if(places.begin(), places.end(),
                                            [i](const TtlEras::TNamePlace& p) { return p.Era == size_t(i); });
            const QJsonValue name = e[QStringLiteral("place")];
            // An era has a "place" object exactly when NamePlaces gave it one.
            ASSERT_EQ(name.isObject(), place != places.end());
            if (!name.isObject())
                continue;
            const QJsonArray r = name[QStringLiteral("rect")].toArray();
            EXPECT_EQ(QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()), place->Rect);
            EXPECT_EQ(name[QStringLiteral("turned")].toBool(), place->Turned);
        }
        // Wars starts at -20 while the axis starts higher, so its exported start must be the
        // axis's lower value.
        const double low = std::min(tl.Axis().StartValue(), tl.Axis().EndValue());
        ASSERT_GT(low, -20);
        EXPECT_NEAR(eras[0].toObject()[QStringLiteral("start")].toDouble(), low, 1e-6) << "clipped to the axis range";
        EXPECT_EQ(eras[0].toObject()[QStringLiteral("end")].toDouble(), 30);
        // The third era is "Unnamed on the axis", which gets a null place.
        EXPECT_TRUE(eras[2].toObject()[QStringLiteral("place")].isNull());
    }

    // Built after the vertical pass, the page still holds the markup era name.
    const QByteArray page = BuildWebPage(tl, {});
    EXPECT_EQ(page.count("</script>"), 2) << "an era's name cannot end the data element";
    EXPECT_FALSE(page.contains("<img src=x"));
    EXPECT_EQ(Parts(page).Data[QStringLiteral("eras")].toArray()[1].toObject()[QStringLiteral("name")].toString(),
              hostile);
}

// The policy must forbid everything by default and allow only the page's exact script and style
// through their hashes.
TEST_F(WebPageTest, OnlyThePagesOwnScriptAndStyleMayRun) {
    Add(QStringLiteral("One"), 1990);
    Show();
    const TPageParts parts = Parts(BuildWebPage(tl, {}));
    ASSERT_FALSE(parts.Script.isEmpty());
    ASSERT_FALSE(parts.Style.isEmpty());
    EXPECT_TRUE(parts.Policy.contains("default-src 'none'"));
    EXPECT_TRUE(parts.Policy.contains("connect-src 'none'"));
    // The hashes are taken over the exact bytes between the tags, so any change to the script or
    // the style text breaks the match.
    EXPECT_TRUE(parts.Policy.contains(QByteArray("script-src 'sha256-" + Sha256(parts.Script) + "'")));
    EXPECT_TRUE(parts.Policy.contains(QByteArray("style-src 'sha256-" + Sha256(parts.Style) + "'")));
    // No 'unsafe-inline' or 'unsafe-eval' source may appear.
    EXPECT_FALSE(parts.Policy.contains("unsafe"));
}

TEST(WebPageCommandTest, ExportWritesThePageAndRefusesWrongRequests) {
    const QString folder = vztest::NewTempFolder(QStringLiteral("webpagecli"));
    const QString file = folder + QStringLiteral("/T.tml");
    // Units 0 is passed as the timeline's units for the export that follows.
    ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "War", "--start", "1914", "--end", "1918"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "Peace", "--start", "1919"}).Status, 0);
    // Saves a view named Wars with the keyword "war", which matches only the War event.
    ASSERT_EQ(Cli({"view", file, "Wars", "--keywords", "war"}).Status, 0);
    const QByteArray before = vztest::ReadAll(file);

    // Exporting with --view shows only the view's events, and the data also lists every view with
    // its event IDs.
    const TRun run = Cli({"export", file, folder + "/t.html", "--view", "Wars"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const TPageParts parts = Parts(vztest::ReadAll(folder + "/t.html"));
    EXPECT_EQ(parts.Data[QStringLiteral("events")].toArray().size(), 1);
    EXPECT_EQ(parts.Data[QStringLiteral("view")].toString(), QStringLiteral("Wars"));
    const QJsonArray views = parts.Data[QStringLiteral("views")].toArray();
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(views[0].toObject()[QStringLiteral("ids")].toArray().size(), 2) << "Home: both";
    EXPECT_EQ(views[1].toObject()[QStringLiteral("ids")].toArray().size(), 1) << "Wars: one";
    // Comparing the file's bytes shows that the export changed nothing in the timeline.
    EXPECT_EQ(vztest::ReadAll(file), before) << "the timeline is only read";

    struct TCase {
        QStringList Args;
        int Status;
    };
    // An upper-case .HTML name is accepted, an unknown view and a folder that does not exist give
    // status 1, and --view with --search and --size 3 give status 2.
    const TCase cases[] = {
        {{"export", file, folder + "/u.HTML", "--no-pictures"}, 0},
        {{"export", file, folder + "/v.html", "--view", "Nowhere"}, 1},
        {{"export", file, folder + "/w.html", "--view", "Wars", "--search", "x"}, 2},
        {{"export", file, folder + "/x.html", "--size", "3"}, 2},
        {{"export", file, folder + "/missing/y.html"}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const TRun r = Cli(c.Args);
        EXPECT_EQ(r.Status, c.Status) << r.Err.toStdString();
        // A page file must exist after success and only then, so no failed request leaves a file
        // behind.
        EXPECT_EQ(QFileInfo::exists(c.Args[2]), c.Status == 0);
    }
}
