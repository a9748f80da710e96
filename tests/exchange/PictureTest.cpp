// SPDX-License-Identifier: GPL-3.0-or-later
// The copied rectangle of an area by rule, offset and cut; the timeline page's rule and across
// direction; the used part of the display; picture files by extension; the printed page.
#include "ExchangeFixture.h"

#include "exchange/PictureFile.h"
#include "exchange/PictureRules.h"
#include "exchange/PrintLayout.h"

#include "common/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

// Every case uses offset 30 and cut 100 on an 800 by 600 client. Across the width, WholeArea
// starts at x 30 and is 800 - 100 = 700 wide. Border moves in 2 pixels on each side, giving 32, 2,
// 696 by 596. ScrollBar also takes 17 from the width and the height: 696 - 17 = 679 and 596 - 17 =
// 579. The height cases are the same with x and y swapped.
TEST(PictureRectTest, TheThreeRulesCutAlongEitherDirection) {
    const QSize client(800, 600);
    const struct {
        TBorderRule Rule;
        TCutDirection Direction;
        QRect Expected;
    } cases[] = {
        {TBorderRule::WholeArea, TCutDirection::Width, QRect(30, 0, 700, 600)},
        {TBorderRule::Border, TCutDirection::Width, QRect(32, 2, 696, 596)},
        {TBorderRule::ScrollBar, TCutDirection::Width, QRect(32, 2, 679, 579)},
        {TBorderRule::WholeArea, TCutDirection::Height, QRect(0, 30, 800, 500)},
        {TBorderRule::Border, TCutDirection::Height, QRect(2, 32, 796, 496)},
        {TBorderRule::ScrollBar, TCutDirection::Height, QRect(2, 32, 779, 479)},
    };
    for (const auto& c : cases) {
        // Tags each case with one number built from its rule and its direction, so a failure
        // points to its row.
        SCOPED_TRACE(int(c.Rule) * 10 + int(c.Direction));
        // The braces give the offset, the cut and the direction in that order: 30, 100 and the
        // case's direction.
        EXPECT_EQ(PictureRect(c.Rule, client, {30, 100, c.Direction}), c.Expected);
    }
    // Save Image and Print: offset 0 and cut 0.
    EXPECT_EQ(PictureRect(TBorderRule::Border, client), QRect(2, 2, 796, 596));
    // A cut of 50 across a 10-pixel client asks for more than there is, and the rectangle comes
    // back 0 by 0 rather than with a negative size.
    EXPECT_EQ(PictureRect(TBorderRule::ScrollBar, QSize(10, 10), {0, 50, TCutDirection::Width}).size(),
              QSize(0, 0));
}

// An empty subclass, so these tests use ExchangeFixture's timeline tl and its helpers under their
// own suite name.
class TimelinePictureTest : public ExchangeFixture {};

TEST_F(TimelinePictureTest, RuleAndAcrossDirectionFollowZoomOrientationAndDisplayMode) {
    Add("A", 1900, 1950);
    // With this orientation at the starting zoom, the rule is Border and the picture is cut across
    // its height.
    tl.SetAxisOrientation(true);
    Show();
    EXPECT_EQ(TimelineBorderRule(tl), TBorderRule::Border);
    EXPECT_EQ(AcrossDirection(tl), TCutDirection::Height);
    // At zoom 20 the rule becomes ScrollBar, so a scroll bar's width is taken off as well.
    tl.ApplyZoom(20);
    EXPECT_EQ(TimelineBorderRule(tl), TBorderRule::ScrollBar);
    // Zoom goes back to 10 before the axis is turned, so the next check tests the orientation
    // change alone.
    tl.ApplyZoom(10);
    tl.SetAxisOrientation(false);
    Show();
    EXPECT_EQ(AcrossDirection(tl), TCutDirection::Width);
    tl.SetAxisOrientation(true);
    tl.SetDisplayMode(TDisplayMode::List);
    Show();
    EXPECT_EQ(AcrossDirection(tl), TCutDirection::Width) << "the list display stacks across";
    // The list display's rule follows the host's own answer on whether the list needs a scroll
    // bar, so the check holds either way.
    EXPECT_EQ(TimelineBorderRule(tl), tl.ListNeedsScrollBar() ? TBorderRule::ScrollBar : TBorderRule::Border);
}

TEST_F(TimelinePictureTest, WholeAreaPictureIsTheSurfaceLessTheBorderRule) {
    Add("A", 1900, 1950);
    Show();
    // The control is the client area plus a 2-pixel border: the border rule takes the surface.
    const QRect area = TimelinePictureArea(tl);
    EXPECT_EQ(area, QRect(QPoint(0, 0), tl.Graph().Size()));
    const TPictureCut all = CopyCut(tl, TCopyChoice::AllOfArea);
    EXPECT_EQ(all.Offset, 0);
    // The 4 is the two 2-pixel borders, one on each side of the surface.
    EXPECT_EQ(all.Cut, 4) << "the area across less the surface across";
}

TEST_F(TimelinePictureTest, UsedPartOfTwoBaysIsMuchSmallerAndHoldsTheAxisLine) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Bottom); // axis at the bottom, events stacked above it
    // A tall 1000 by 900 surface holds only two short events, so the used band is far smaller than
    // the whole area.
    Surface(1000, 900);
    Add("One", 1900, 1950);
    Add("Two", 1920, 1970);
    Show();
    const TPictureCut used = CopyCut(tl, TCopyChoice::UsedPart);
    ASSERT_EQ(used.Direction, TCutDirection::Height);
    const auto [low, high] = tl.Events().ContentExtent();
    // The picture begins 10 pixels before the content's low edge and stops at 0. Content from 5
    // gives offset 0; content from 300 gives 290.
    EXPECT_EQ(used.Offset, std::max(low - 10, 0));
    // The control's height less the cut equals the content's extent, high - low. With a 904-high
    // control and content at 300..500, the cut is 704.
    EXPECT_EQ(used.Cut, tl.Host().ControlSize().height() + low - high);
    const QRect usedArea = TimelinePictureArea(tl, used);
    const QRect allArea = TimelinePictureArea(tl, CopyCut(tl, TCopyChoice::AllOfArea));
    EXPECT_EQ(usedArea.width(), allArea.width());
    // The widths are equal because only the across direction, here the height, is cut.
    EXPECT_LT(usedArea.height(), allArea.height() / 2);
    const int axis = tl.Axis().AxisLine();
    // The axis sits at the bottom with the events stacked above it, so a used band that left the
    // axis out would fail here.
    EXPECT_TRUE(usedArea.top() <= axis && axis < usedArea.bottom())
        << usedArea.top() << ".." << usedArea.bottom() << " axis " << axis;
}

TEST_F(TimelinePictureTest, NoDisplayedEventsStillGiveTheAxisAndTheBandAfterIt) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top); // axis at the top
    // Shown over 1900 to 2000 with no events added, so the axis is the only content.
    Show(1900, 2000);
    ASSERT_EQ(tl.Events().Count(), 0);
    const int axis = tl.Axis().AxisLine();
    // With no events, the content is a band from 50 pixels before the axis line (stopping at 0) to
    // 100 pixels after it.
    EXPECT_EQ(tl.Events().ContentExtent(), std::make_pair(std::max(axis - 50, 0), axis + 100));
    const QRect area = TimelinePictureArea(tl, CopyCut(tl, TCopyChoice::UsedPart));
    EXPECT_LE(area.top(), axis);
    // The picture starts up to 10 pixels before the band and is 4 pixels (the border) shorter.
    const int low = std::max(axis - 50, 0);
    EXPECT_EQ(area.top(), std::max(low - 10, 0));
    // For an axis line at 60, low is 10, the picture starts at 0, and it is 160 - 10 - 4 = 146
    // pixels tall.
    EXPECT_EQ(area.height(), axis + 100 - low - 4);
    // The axis line is in the picture.
    const QImage image = RenderSurfaceArea(tl, area);
    int darkest = 0;
    // Checks the rows up to 4 pixels either side of the axis. Each surface row becomes an image
    // row by taking away the picture's top.
    for (int row = axis - area.top() - 4; row <= axis - area.top() + 4; ++row) {
        int dark = 0;
        // For each row, counts the pixels with a gray value below 60, dark enough to be part of a
        // drawn line.
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, row)) < 60;
        darkest = std::max(darkest, dark);
    }
    // At least one row must be dark over more than half the image width, which a line drawn across
    // the picture gives.
    EXPECT_GT(darkest, image.width() / 2);
}

TEST_F(TimelinePictureTest, PictureFilesByExactExtension) {
    Add("A", 1900, 1950);
    Show();
    const QRect area = TimelinePictureArea(tl);
    const auto paint = [&](QPainter& p) { PaintSurfaceArea(tl, p, area); };
    // Each of these is refused: extensions that differ only in letter case, the long form jpeg,
    // and a name with no extension.
    for (const QString& name : {QStringLiteral("p.JPG"), QStringLiteral("p.Bmp"), QStringLiteral("p.jpeg"),
                               QStringLiteral("p")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder + QStringLiteral("/") + name;
        try {
            SavePicture(path, area.size(), paint);
            // Reaching this line means SavePicture wrote a file instead of throwing.
            ADD_FAILURE() << "written";
        } catch (const EVzError& e) {
            // The message names the extension from the first dot, as written: ".JPG" for "p.JPG",
            // and nothing for "p".
            const QString ext = name.contains(QLatin1Char('.')) ? name.mid(name.indexOf(QLatin1Char('.'))) : QString();
            EXPECT_EQ(e.Message(), QStringLiteral("File extension not recognised: ") + ext);
        }
        // The refusal comes before any file is made.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    for (const char* name : {"p.bmp", "p.jpg", "p.png"}) {
        SCOPED_TRACE(name);
        const QString path = folder + "/" + name;
        SavePicture(path, area.size(), paint);
        EXPECT_EQ(QImage(path).size(), area.size());
    }
    // Byte 28 of a BMP file is the bits-per-pixel field of its info header.
    EXPECT_EQ(quint8(vztest::ReadAll(folder + "/p.bmp")[28]), 24) << "24 bits a pixel";
    SavePicture(folder + "/p.pdf", area.size(), paint);
    // A PDF file begins with the text %PDF.
    EXPECT_TRUE(vztest::ReadAll(folder + "/p.pdf").startsWith("%PDF"));
    SavePicture(folder + "/p.svg", area.size(), paint);
    const QByteArray svg = vztest::ReadAll(folder + "/p.svg");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    // The SVG's viewBox starts at 0 0 and has the picture's size in pixels.
    EXPECT_TRUE(svg.contains(QByteArray("viewBox=\"0 0 " + QByteArray::number(area.width()) + " " +
                                        QByteArray::number(area.height()))));
}

// The printed page as pixels: the picture's gray surface is as large as the printable area
// allows, keeps its proportions, lies at the top and is centred across the page.
TEST_F(TimelinePictureTest, PrintedPageFitsThePictureToThePrintableArea) {
    // pdftoppm turns the printed PDF into a PNG whose pixels the test measures. Without it there
    // is nothing to measure.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/pdftoppm")))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const struct {
        const char* What;
        QSize Surface;
        QPageLayout::Orientation Orientation;
        bool FullWidth; // else full height
    } cases[] = {
        {"wide picture, turned page", {800, 500}, QPageLayout::Landscape, true},
        {"wide picture, upright page", {800, 500}, QPageLayout::Portrait, true},
        {"tall picture, upright page", {500, 800}, QPageLayout::Portrait, false},
    };
    // A picture wider than it is tall goes on a landscape page; a taller one goes on a portrait
    // page.
    EXPECT_EQ(PictureOrientation(QSize(800, 500)), QPageLayout::Landscape);
    EXPECT_EQ(PictureOrientation(QSize(500, 800)), QPageLayout::Portrait);
    Add("A", 1900, 1950);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case sets its own surface size, so the picture's proportions come from the case.
        Surface(c.Surface.width(), c.Surface.height());
        Show();
        const QString pdf = folder + "/print.pdf";
        const QMarginsF margins(10, 10, 10, 10);
        {
            // The writer lives inside this block so that it is destroyed before pdftoppm reads the
            // file.
            QPdfWriter writer(pdf);
            // The same 96 dots an inch is used here, in pdftoppm's -r 96 and in
            // paintRectPixels(96). This puts the page pixels and the printable rectangle on one
            // scale.
            writer.setResolution(96);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), c.Orientation, margins, QPageLayout::Millimeter));
            const QRect area = TimelinePictureArea(tl);
            PrintPicturePage(writer, area.size(), [&](QPainter& p) { PaintSurfaceArea(tl, p, area); });
        }
        QProcess p;
        // With -singlefile, pdftoppm writes the one page as print.png, with no page number in the
        // name.
        p.start(QStringLiteral("/usr/bin/pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/print")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QImage page(folder + "/print.png");
        ASSERT_FALSE(page.isNull());
        // The bounding box of everything that is not white paper.
        QRect box;
        // Any pixel with a gray value under 245 counts as ink, and the box grows to hold every
        // such pixel.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 245)
                    box |= QRect(x, y, 1, 1);
        const QRect printable =
            QPageLayout(QPageSize(QPageSize::A4), c.Orientation, margins, QPageLayout::Millimeter).paintRectPixels(96);
        const QSize picture = TimelinePictureArea(tl).size();
        // The inked box must keep the picture's height-to-width ratio to within 0.01.
        EXPECT_NEAR(double(box.height()) / box.width(), double(picture.height()) / picture.width(), 0.01);
        EXPECT_NEAR(box.top(), printable.top(), 2);
        EXPECT_NEAR(box.center().x(), printable.center().x(), 2) << "centred across the page";
        // A wide picture is limited by the printable width on both page orientations. The tall
        // picture on an upright page is limited by the printable height.
        if (c.FullWidth)
            EXPECT_NEAR(box.width(), printable.width(), 3);
        else
            EXPECT_NEAR(box.height(), printable.height(), 3);
    }
}

// Four columns by three rows on a 1200 by 600 surface give 12 tiles, stored row by row. So
// tiles[1] is the first tile's right neighbour and tiles[4] is the tile below it. Without overlap
// each tile would be 300 by 200.
TEST(PosterTilesTest, TilesCoverTheSurfaceAndOverlapTheirNeighbours) {
    const auto tiles = PosterTiles(QSize(1200, 600), {4, 3});
    ASSERT_EQ(tiles.size(), 12u);
    QRect all;
    for (const QRect& t : tiles)
        all |= t;
    // Together the tiles cover exactly the surface and nothing outside it.
    EXPECT_EQ(all, QRect(0, 0, 1200, 600));
    EXPECT_GT(tiles[0].right(), tiles[1].left()) << "neighbours overlap";
    EXPECT_GT(tiles[0].bottom(), tiles[4].top());
    EXPECT_EQ(tiles[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(tiles[11].bottomRight(), QPoint(1199, 599));
}

// A poster of a vertical axis: every label shown lies whole on some page, and a page whose part
// of the surface does not hold the axis line shows the axis band beside that part, never over it.
TEST_F(TimelinePictureTest, PosterPagesShowEveryLabelWholeAndTheAxisBandBesideTheirPart) {
    tl.SetAxisOrientation(false);
    tl.SetAxisPos(TAxisPosition::Middle);
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    Surface(1200, 900);
    // Thirty events, three years apart and lasting 1 to 7 years, crowd the labels so that some
    // fall across tile seams.
    for (int i = 0; i < 30; ++i)
        Add(QStringLiteral("Event %1 of the family").arg(i), 1900 + 3 * i, 1900 + 3 * i + 1 + i % 7);
    Show();
    // The paper is 700 by 1000, in the same units as the targets.
    const QSizeF paper(700, 1000);
    const std::vector<TPosterPage> pages = PosterPages(tl, {4, 3}, paper);
    ASSERT_EQ(pages.size(), 12u);
    QRect all;
    bool banded = false;
    // The first page's ratio of target width to tile width is the scale that every page must
    // share.
    const double scale = pages[0].TileTarget.width() / pages[0].Tile.width();
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const TPosterPage& p = pages[i];
        all |= p.Tile;
        EXPECT_NEAR(p.TileTarget.width() / p.Tile.width(), scale, 1e-9) << "one scale for every page";
        // The 0.01 margin allows for rounding in the floating-point targets.
        EXPECT_TRUE(QRectF(QPointF(0, 0), paper).adjusted(-0.01, -0.01, 0.01, 0.01).contains(p.TileTarget));
        if (p.AxisBand.isEmpty())
            continue;
        banded = true;
        // On each page, the axis band and the tile are placed apart on the paper.
        EXPECT_FALSE(p.BandTarget.intersects(p.TileTarget)) << "the band hides the page's own part";
        EXPECT_TRUE(QRectF(QPointF(0, 0), paper).adjusted(-0.01, -0.01, 0.01, 0.01).contains(p.BandTarget));
    }
    // The tiles together cover the whole graph surface.
    EXPECT_EQ(all, QRect(QPoint(0, 0), tl.Graph().Size()));
    EXPECT_TRUE(banded) << "the columns away from the axis repeat its band";
    const std::vector<bool> shown = tl.Graph().LabelsShown();
    const auto& events = tl.Events().Items();
    bool crossing = false;
    for (size_t e = 0; e < events.size(); ++e) {
        if (!shown[e])
            continue;
        const QRect label = events[e]->Label().Rect();
        // Counts the pages whose tile holds this shown label whole; at least one page must.
        const auto whole = std::count_if(pages.begin(), pages.end(),
                                         [&](const TPosterPage& p) { return p.Tile.contains(label); });
        EXPECT_GE(whole, 1) << events[e]->Name().toStdString() << " is cut on every page";
        // Records whether some label is cut by a seam. Without such a label, the whole-label check
        // above could not fail.
        crossing = crossing || std::any_of(pages.begin(), pages.end(), [&](const TPosterPage& p) {
                       return p.Tile.intersects(label) && !p.Tile.contains(label);
                   });
    }
    EXPECT_TRUE(crossing) << "some label lies across a seam, so the fixture shows the fault";
}
