// SPDX-License-Identifier: GPL-3.0-or-later
// The event detail page shows only the picture slots and the links row that have something in
// them.
#include "editing/ui/TEventDetailPage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QScrollArea>

namespace {
// Encodes a solid 40×30 image as PNG bytes in memory, so each picture slot holds real image data
// without touching the file system.
QByteArray Png(QColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

TEST(DetailPageTest, OnlyPictureSlotsAndLinksWithContentShow) {
    // Pictures says which of the three slots get data and Links is the raw link text; Large is the
    // slot the large area should show, which is the first filled one, so "first and third" expects
    // 0.
    const struct {
        const char* Name;
        bool Pictures[3];
        const char* Links;
        int Large; // the picture in the large area; -1: the area is hidden
    } cases[] = {
        {"nothing", {false, false, false}, "", -1},
        {"second only", {false, true, false}, "", 1},
        {"first and third, a link", {true, false, true}, "Site::http://example.org/\n\r", 0},
    };
    // One page per layout is reused for every case, so each ShowEvent must also hide slots and
    // links that the case before it filled, such as slot 1 from "second only".
    for (const TDetailLayout layout : {TDetailLayout::Standard, TDetailLayout::Text}) {
        TEventDetailPage page(layout);
        page.resize(900, 600);
        // isVisible is only true once the window is shown, so the page is shown before any
        // visibility is compared.
        page.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            TEventDetail detail;
            detail.ID = 1;
            detail.Title = QStringLiteral("Ann marries Tom Smith");
            detail.Links = QString::fromLatin1(c.Links);
            // The red part of the colour is 0, 60 or 120 by slot, so the three pictures differ.
            for (int i = 0; i < 3; ++i)
                if (c.Pictures[i])
                    detail.Pictures[i] = Png(QColor(60 * i, 90, 200));
            page.ShowEvent(detail);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(page.imgSmall[i]->isVisible(), c.Pictures[i]) << i;
            // The large area is checked only in a layout whose page has one.
            if (page.imgLarge) {
                EXPECT_EQ(page.imgLarge->isVisible(), c.Large >= 0);
                if (c.Large >= 0) {
                    EXPECT_EQ(page.LargePictureIndex(), c.Large) << "the first picture there is";
                }
            }
            // The links row and its label should show exactly when the link text is non-empty; the
            // third case's text ends in "\n\r" and still counts.
            EXPECT_EQ(page.sbxLinks->isVisible(), c.Links[0] != '\0');
            EXPECT_EQ(page.lblLinks->isVisible(), c.Links[0] != '\0');
        }
    }
}
