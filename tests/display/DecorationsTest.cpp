// SPDX-License-Identifier: GPL-3.0-or-later
// The legend, the title and the introduction box: what the legend lists, how it is laid out,
// what clearing and the visibility memory do, and where the one painting path draws them.
#include "DisplayFixture.h"

#include "common/ColourText.h"
#include "display/TtlDecorations.h"

namespace {
class DecorationsTest : public DisplayFixture {
protected:
    // Shorthands for the decorations object and its legend.
    TtlDecorations& Deco() { return tl.Decorations(); }
    TLegend& Legend() { return tl.Decorations().Legend(); }
    // One line per legend item, the name and then the colour as text; with no items the caption is
    // returned instead, so "No groups used" can be compared the same way.
    QStringList Lines() {
        QStringList lines;
        for (const auto& item : Legend().Items())
            lines << item->Name() + QLatin1Char(' ') + ColorToText(item->Colour());
        return lines.isEmpty() ? QStringList{Legend().Caption()} : lines;
    }
    // Adds a point event, one without an end, in the given group, which may be 0 for none.
    int AddIn(const char* name, double start, int group) {
        TEventRow row;
        row.Name = QString::fromLatin1(name);
        row.Start = start;
        row.Group = group;
        return Add(row);
    }
};
} // namespace

TEST_F(DecorationsTest, TheLegendListsTheGroupsOfEveryRecordInTheOrderTheyFirstOccur) {
    struct TCase {
        const char* What;
        std::function<void()> Fill;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"no record", [] {}, {QStringLiteral("No groups used")}},
        {"records without a group",
         [&] { AddIn("a", 1, 0), AddIn("b", 2, 0); },
         {QStringLiteral("No groups used")}},
        {"one item per name, letter case ignored, the first one's colour",
         [&] {
             AddIn("a", 1, AddGroup(QStringLiteral("Rome"), QStringLiteral("clRed")));
             AddIn("b", 2, AddGroup(QStringLiteral("rome"), QStringLiteral("clBlue")));
         },
         {QStringLiteral("Rome clRed")}},
        {"a group without colour takes the default bar colour; order of first occurrence",
         [&] {
             // A colour given as text comes back in the legend exactly as it was stored.
             const int greece = AddGroup(QStringLiteral("Greece"), QStringLiteral("$00123456"));
             const int egypt = AddGroup(QStringLiteral("Egypt"));
             AddIn("a", 10, greece);
             AddIn("b", 20, egypt);
             AddIn("c", 30, greece);
         },
         {QStringLiteral("Greece $00123456"), QStringLiteral("Egypt clAqua")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        // Empties both the event and the group tables, so each case sees only the records its Fill
        // adds.
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Category"));
        c.Fill();
        Show(0, 100);
        EXPECT_EQ(Lines(), c.Expected);
    }
}

TEST_F(DecorationsTest, TheLegendCountsEventsThatAreNotDrawn) {
    AddIn("a", 1, AddGroup(QStringLiteral("Shown")));
    AddIn("b", 2, AddGroup(QStringLiteral("Beyond the maximum")));
    // With two records over a maximum of one, no event is drawn at all, yet the legend still lists
    // both groups.
    tl.Events().Settings().MaxEvents = 1;
    Show(0, 100);
    EXPECT_TRUE(tl.Events().Items().empty());
    EXPECT_EQ(Legend().Items().size(), 2u);
}

TEST_F(DecorationsTest, ItemsAreLaidOutInRowsWithAnIconColumnOnlyWhenAGroupHasAnIcon) {
    QImage star(32, 32, QImage::Format_ARGB32);
    star.fill(Qt::yellow);
    const QByteArray icon = PictureBytes(star, "PNG");
    const int text = QFontMetrics(Legend().Font().ToQFont()).height();
    // A row without an icon is as high as the larger of the 16-pixel swatch and a line of text,
    // plus 6.
    const int plain = std::max(16, text) + 6;
    struct TCase {
        const char* What;
        QByteArray SecondIcon;
        int RowHeight;
        QRect FirstImage;
        int SwatchLeft;
    };
    // The swatch left is the image column's left 6 plus its width plus 3: 6 + 0 + 3 = 9 without
    // icons, 6 + 32 + 3 = 41 with one, where the rows are 32 + 6 = 38 high.
    const TCase cases[] = {
        {"no group has an icon: no column, rows as high as swatch and name", {}, plain, QRect(6, 6, 0, plain - 6), 9},
        {"one group has an icon: every row keeps its column", icon, 38, QRect(6, 6, 32, 32), 41},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Category"));
        AddIn("a", 1, AddGroup(QStringLiteral("A")));
        // The second group is the one that may carry an icon, so the first item shows whether the
        // column is kept for every row.
        AddIn("b", 2, AddGroup(QStringLiteral("A much longer group name"), {}, {}, c.SecondIcon));
        Show(0, 100);
        ASSERT_EQ(Legend().Items().size(), 2u);
        const TLegendItem& first = *Legend().Items()[0];
        const TLegendItem& second = *Legend().Items()[1];
        // Items start 3 pixels inside the panel.
        EXPECT_EQ(first.Rect().topLeft(), QPoint(3, 3));
        EXPECT_EQ(first.Rect().height(), c.RowHeight);
        EXPECT_EQ(second.Rect().top(), 3 + c.RowHeight);
        EXPECT_EQ(first.ImageRect(), c.FirstImage);
        const QRect swatch = first.SwatchRect();
        EXPECT_EQ(swatch, QRect(c.SwatchLeft, swatch.top(), 16, 16));
        EXPECT_LE(std::abs(swatch.center().y() - first.ImageRect().center().y()), 1) << "centred on the row";
        EXPECT_EQ(second.SwatchRect().left(), swatch.left()) << "the swatches line up";
        // The name starts 3 pixels after the swatch ends.
        EXPECT_EQ(first.LabelRect().left(), swatch.right() + 1 + 3);
        const QRect panel = Legend().PanelRect();
        EXPECT_EQ(panel.height(), second.Rect().bottom() + 1 + 3);
        // The panel is 3 pixels beyond the last row and at least 100 wide, or the widest row plus
        // 6.
        EXPECT_EQ(panel.width(), std::max(100, second.Rect().width() + 6));
    }
}

TEST_F(DecorationsTest, ClearingHidesTheLegendAndResetsTitleAndBox) {
    AddIn("a", 1, AddGroup(QStringLiteral("A")));
    Show(0, 100);
    tl.LegendSettings().Visible = true;
    Deco().Title().SetText(QStringLiteral("Empires"));
    Deco().Title().SetVisible(true);
    Deco().IntroBox().SetText(QStringLiteral("Intro"));
    Deco().IntroBox().SetRect(QRect(1, 2, 3, 4));
    Deco().IntroBox().SetVisible(true);
    // Resets the legend, the title and the introduction box to the values checked below.
    tl.ClearTimeline();
    EXPECT_FALSE(tl.LegendSettings().Visible);
    EXPECT_EQ(Legend().Caption(), QStringLiteral("No groups used"));
    EXPECT_EQ(Deco().Title().Text(), QStringLiteral("Title"));
    EXPECT_FALSE(Deco().Title().Visible());
    EXPECT_EQ(Deco().Title().Pos(), QPoint(20, 20));
    EXPECT_TRUE(Deco().IntroBox().Text().isEmpty());
    EXPECT_EQ(Deco().IntroBox().Rect(), QRect(50, 50, 230, 140));
    EXPECT_FALSE(Deco().IntroBox().Visible());
}

TEST_F(DecorationsTest, TheVisibilityMemoryBringsBackWhatWasShown) {
    // Runs once with the legend shown before and once with it hidden.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        tl.LegendSettings().Visible = before;
        Deco().HideLegend(); // the event page is shown
        EXPECT_FALSE(Deco().LegendVisible());
        // The second hide must not overwrite the remembered state with the hidden one, or the
        // restore below would always hide the legend.
        Deco().HideLegend(); // and the event opened by its click hides it again
        EXPECT_FALSE(Deco().LegendVisible());
        Deco().RestoreLegend(); // back on the timeline page
        EXPECT_EQ(Deco().LegendVisible(), before);
    }
}

TEST_F(DecorationsTest, RenderedPicturesShowTheSwatchAndTheTitleWhereTheyAreLaidOut) {
    const int g = AddGroup(QStringLiteral("Navy"), QStringLiteral("$00800000"));
    AddIn("a", 1, g);
    // Without gridlines the pixels just outside the swatch and the title are not grid colour by
    // chance.
    tl.Axis().Settings().Gridlines = false;
    tl.LegendSettings().Visible = true;
    tl.LegendSettings().Left = 700;
    tl.LegendSettings().Top = 400;
    Deco().Title().SetText(QStringLiteral("Empires"));
    Deco().Title().SetPos(QPoint(300, 40));
    Deco().Title().SetColour(RgbColour(255, 255, 0));
    Deco().Title().SetVisible(true);
    Show(0, 100);
    const QImage image = Render();

    // Swatch rectangles are relative to the panel, and the panel to the legend's place at 700,
    // 400.
    const QRect swatch = Legend().Items()[0]->SwatchRect().translated(
        QPoint(700, 400) + Legend().PanelRect().topLeft());
    EXPECT_EQ(image.pixel(swatch.center()), qRgb(0, 0, 128));
    EXPECT_EQ(image.pixel(swatch.topLeft()), qRgb(0, 0, 128));
    EXPECT_NE(image.pixel(swatch.topLeft() - QPoint(1, 1)), qRgb(0, 0, 128));
    EXPECT_EQ(image.pixel(700, 400), qRgb(0, 0, 0)); // the legend's black edge

    const QRect title = Deco().Title().Rect();
    EXPECT_EQ(title.topLeft(), QPoint(300, 40));
    // The title's rectangle is filled with its colour right to its corners, and the dark text lies
    // inside it.
    EXPECT_EQ(image.pixel(title.topLeft()), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(title.bottomRight()), qRgb(255, 255, 0));
    EXPECT_NE(image.pixel(title.topLeft() - QPoint(1, 1)), qRgb(255, 255, 0));
    int dark = 0;
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20); // the text is there

    // With both hidden, the same render shows neither the swatch colour nor the title colour.
    Deco().Title().SetVisible(false);
    tl.LegendSettings().Visible = false;
    const QImage plain = Render();
    EXPECT_NE(plain.pixel(swatch.center()), qRgb(0, 0, 128));
    EXPECT_NE(plain.pixel(title.topLeft()), qRgb(255, 255, 0));
}

// The legend lies in the visible part of the control: a position saved in a larger window,
// or a drag past the edge, keeps the whole legend in sight (its top-left corner when it is
// larger than the visible part).
TEST_F(DecorationsTest, TheLegendStaysInsideTheVisiblePart) {
    AddIn("a", 1, AddGroup(QStringLiteral("A group with a long name")));
    Show(0, 100);
    tl.LegendSettings().Visible = true;
    // Taken once; each case below expects the legend at this size.
    const QSize legend = Legend().Size();
    struct TCase {
        QSize Client;
        QPoint Stored, Shown;
    };
    const TCase cases[] = {
        {{1000, 600}, {900, 700}, {1000 - legend.width(), 600 - legend.height()}},
        {{400, 300}, {350, 20}, {400 - legend.width(), 20}},
        {{400, 300}, {-40, -5}, {0, 0}},
        {{400, 300}, {30, 40}, {30, 40}},
        {{40, 20}, {30, 10}, {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored.x());
        Surface(c.Client.width(), c.Client.height());
        tl.LegendSettings().Left = c.Stored.x();
        tl.LegendSettings().Top = c.Stored.y();
        EXPECT_EQ(Deco().LegendPlace(), c.Shown);
        EXPECT_EQ(Deco().LegendRect(), QRect(c.Shown, legend));
    }
    // Zoomed, the surface grows beyond the visible part; the legend stays in sight.
    Surface(400, 300);
    tl.LegendSettings().Left = 390;
    // Enlarged, the surface outgrows the visible part; the legend is still held so its right edge
    // is at 399.
    tl.ApplyZoom(40);
    EXPECT_EQ(Deco().LegendRect().right(), 399);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(Deco().LegendRect().topLeft()), qRgb(0, 0, 0)) << "the legend's black edge";
    tl.ApplyZoom(10);
    // A drag past the edge stops there, and a drag back moves at once.
    tl.LegendSettings().Left = 100;
    tl.LegendSettings().Top = 100;
    // A move by a delta is held at the edge, 400 − width, and that held place is what is kept.
    Deco().MoveLegend(QPoint(1000, 0));
    EXPECT_EQ(Deco().LegendPlace().x(), 400 - legend.width());
    Deco().MoveLegend(QPoint(-10, 0));
    // So the move back by 10 starts from the held place, not from 100 + 1000.
    EXPECT_EQ(Deco().LegendPlace().x(), 390 - legend.width());
}

// Placed apart, the title, the introduction box and the legend cover neither each other nor the
// axis, whichever side of the surface the axis is on.
TEST_F(DecorationsTest, PlacedApartTheyCoverNeitherEachOtherNorTheAxis) {
    AddIn("a", 10, AddGroup(QStringLiteral("Rome")));
    AddIn("b", 60, AddGroup(QStringLiteral("Carthage")));
    struct TCase {
        bool Horizontal;
        int Pos;
        int Style;
        QSize Client;
    };
    // Orientation, the axis position and the axis style as their enum numbers, and the client
    // size, including two small clients.
    const TCase cases[] = {
        {true, 3, 3, {1000, 600}}, {true, 3, 1, {1000, 600}}, {true, 1, 1, {1000, 600}}, {true, 4, 0, {1000, 600}},
        {false, 0, 1, {1000, 600}}, {false, 1, 1, {1000, 600}}, {true, 3, 3, {520, 400}}, {false, 1, 1, {640, 420}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("horizontal %1, position %2, %3 x %4")
                         .arg(c.Horizontal).arg(c.Pos).arg(c.Client.width()).arg(c.Client.height()).toStdString());
        tl.SetAxisOrientation(c.Horizontal);
        tl.SetAxisPos(TAxisPosition(c.Pos));
        tl.Axis().SetStyle(TAxisStyle(c.Style));
        Surface(c.Client.width(), c.Client.height());
        Show(0, 100);
        // The three are placed apart first and then made visible; the checks read their rectangles
        // afterwards.
        Deco().PlaceApart();
        Deco().Title().SetVisible(true);
        Deco().IntroBox().SetVisible(true);
        tl.LegendSettings().Visible = true;
        const QRect visible(QPoint(0, 0), c.Client);
        const QRect axis = tl.Axis().Band();
        // An empty band would pass every intersection check below, so the test stops here instead.
        ASSERT_FALSE(axis.isEmpty());
        const QRect parts[] = {Deco().Title().Rect(), Deco().IntroBox().Rect(), Deco().LegendRect()};
        const char* names[] = {"title", "box", "legend"};
        // Each part must lie inside the visible part, keep off the axis band and overlap neither
        // of the other two.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(visible.contains(parts[i])) << names[i];
            EXPECT_FALSE(parts[i].intersects(axis)) << names[i] << " covers the axis";
            for (int j = i + 1; j < 3; ++j)
                EXPECT_FALSE(parts[i].intersects(parts[j])) << names[i] << " covers the " << names[j];
        }
    }
}
