// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's rules without a window: search tags, link addresses and the link row, detail
// titles, picture recognition, sizes in K and the resampling of the picture import.
#include "editing/EditItemForm.h"
#include "editing/EventDetail.h"
#include "editing/ImageImport.h"
#include "editing/LinkRules.h"
#include "editing/PictureField.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>

// Each item is trimmed and stripped of quotes, @ and %, empty items are dropped and each kept item
// ends in ", "; input with no items gives an empty string.
TEST(EditingRulesTest, SearchTagsAreNormalisedAsOkStoresThem) {
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {
        {" a, ,b@", "a, b, "},
        {"", ""},
        {" , ,", ""},
        {"'quoted', \"double\", 50%", "quoted, double, 50, "},
        {"one two,three", "one two, three, "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseSearchTags(c.Typed), c.Stored) << c.Typed;
}

TEST(EditingRulesTest, LinkAddressOnOk) {
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {
        {"  www.example.org ", "http://www.example.org"},
        {"", "http://"},
        {"http://a.b", "http://a.b"},
        {"https://a.b", "https://a.b"},
        {"HTTP://a.b", "HTTP://a.b"},
        {"ftp://files.example.org/x", "ftp://files.example.org/x"},
        {"mailto:ann@example.org", "mailto:ann@example.org"},
        {"localhost:8080/page", "http://localhost:8080/page"},
        {"file:///home/u/a.txt", "file:///home/u/a.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkAddressOnOk(c.Typed), c.Stored) << c.Typed;
    EXPECT_EQ(FileLinkAddress("/home/u/notes.txt"), "file:///home/u/notes.txt")
        << "one slash of the path is the third of file:///";
}

TEST(EditingRulesTest, LinkRowWrapsWithinTheAreaWidthLessTwenty) {
    // Widths 50, 50, 50 in an area of 140: the second label ends at 110 < 120, the third would
    // end at 170 and goes to a new row 10 pixels below.
    const std::vector<QRect> r = LayoutLinkRow({{50, 16}, {50, 16}, {50, 16}}, 140);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], QRect(0, 0, 50, 16));
    EXPECT_EQ(r[1], QRect(60, 0, 50, 16));
    EXPECT_EQ(r[2], QRect(0, 26, 50, 16));
    // The next row starts 26 down, the 16-pixel height plus the 10-pixel gap, even when the first
    // label alone is wider than the area.
    const std::vector<QRect> wide = LayoutLinkRow({{300, 16}, {10, 16}}, 100);
    EXPECT_EQ(wide[0].topLeft(), QPoint(0, 0)) << "the first label never moves down";
    EXPECT_EQ(wide[1].topLeft(), QPoint(0, 26));
}

TEST(EditingRulesTest, DetailTitleByLayout) {
    const QString seventy = QString(70, QLatin1Char('n'));
    // With the last argument false a 70-character name is cut to 57 characters plus "...", 60 in
    // all, while one of exactly 60 stays whole; with true it is never cut.
    EXPECT_EQ(DetailTitle(seventy, {}, false), QString(57, QLatin1Char('n')) + "...");
    EXPECT_EQ(DetailTitle(seventy, {}, true), seventy);
    EXPECT_EQ(DetailTitle(QString(60, QLatin1Char('x')), {}, false), QString(60, QLatin1Char('x')));
    // A CR LF line break becomes one space, and the second argument is added in brackets only when
    // it is non-empty.
    EXPECT_EQ(DetailTitle("Moon\r\nlanding", "1969", false), "Moon landing (1969)");
    EXPECT_EQ(DetailTitle("Moon\r\nlanding", "", true), "Moon landing");
}

namespace {
QByteArray Encoded(const char* format) {
    // A 4×3 red image encoded in the given format, small enough for the header bytes to dominate.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

TEST(EditingRulesTest, PictureFieldsAreRecognisedByTheirFirstBytes) {
    const QByteArray jpeg = Encoded("JPEG"); // Qt writes the JFIF header
    QByteArray exif = jpeg;
    // Only the marker byte changes, so detection must accept both JPEG headers.
    exif[3] = char(0xE1); // APP1 (Exif) instead of APP0 (JFIF)
    const QByteArray bmp = Encoded("BMP");
    const QByteArray png = Encoded("PNG");
    const struct {
        const char* What;
        QByteArray Bytes;
        TPictureKind Kind;
        int Offset;
    } cases[] = {
        {"JFIF", jpeg, TPictureKind::Jpeg, 0},
        {"Exif JPEG", exif, TPictureKind::Jpeg, 0},
        {"bitmap", bmp, TPictureKind::Bitmap, 0},
        {"bitmap behind 8 bytes", QByteArray(8, 'x') + bmp, TPictureKind::Bitmap, 8},
        {"PNG", png, TPictureKind::Png, 0},
        {"ten bytes", jpeg.left(10), TPictureKind::None, 0},
        {"text", QByteArray("just some text here"), TPictureKind::None, 0},
    };
    for (const auto& c : cases) {
        const TPictureFormat f = DetectPicture(c.Bytes);
        EXPECT_EQ(f.Kind, c.Kind) << c.What;
        EXPECT_EQ(f.Offset, c.Offset) << c.What;
        // Reading a field gives a null image exactly when detection finds no picture.
        EXPECT_EQ(ReadPictureField(c.Bytes).isNull(), c.Kind == TPictureKind::None) << c.What;
    }
    // The bitmap is decoded from its offset at its full 4×3 size.
    EXPECT_EQ(ReadPictureField(QByteArray(8, 'x') + bmp).size(), QSize(4, 3));
}

TEST(EditingRulesTest, SizesInKRoundHalfToEven) {
    // Sizes are bytes divided by 1000 with halves going to the even number: 1500 gives 2, 2500
    // also gives 2, and 499 gives 0.
    EXPECT_EQ(SizeInK(1499), 1);
    EXPECT_EQ(SizeInK(1500), 2);
    EXPECT_EQ(SizeInK(1501), 2);
    EXPECT_EQ(SizeInK(2500), 2);
    EXPECT_EQ(SizeInK(499), 0);
    const QString folder = vztest::NewTempFolder("k");
    ASSERT_TRUE(vztest::WriteAll(folder + "/small.jpg", QByteArray(1499, 'a')));
    ASSERT_TRUE(vztest::WriteAll(folder + "/big.jpg", QByteArray(1501, 'a')));
    // Files of 1499 and 1501 bytes fall either side of PictureLimitK, so only the larger needs
    // reducing.
    EXPECT_FALSE(NeedsReduction(folder + "/small.jpg", PictureLimitK));
    EXPECT_TRUE(NeedsReduction(folder + "/big.jpg", PictureLimitK));
}

TEST(EditingRulesTest, BilinearResamplingKeepsColoursAndBlendsBetweenThem) {
    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(QColor(10, 200, 30));
    // A single flat colour must come through resampling unchanged at every pixel.
    const QImage small = ResampleBilinear(flat, 7, 5);
    ASSERT_EQ(small.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(small.pixelColor(x, y), QColor(10, 200, 30)) << x << "," << y;
    QImage ramp(2, 1, QImage::Format_RGB32);
    ramp.setPixelColor(0, 0, QColor(0, 0, 0));
    ramp.setPixelColor(1, 0, QColor(200, 100, 50));
    // Stretching two pixels to three keeps the ends exact and blends the middle to half of each
    // channel, (100, 50, 25).
    const QImage mid = ResampleBilinear(ramp, 3, 1);
    EXPECT_EQ(mid.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(mid.pixelColor(1, 0), QColor(100, 50, 25));
    EXPECT_EQ(mid.pixelColor(2, 0), QColor(200, 100, 50));

    TReduceOptions options;
    options.Width = 400;
    QImage photo(1000, 750, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // Only the width is set, and the height follows the 4:3 ratio: 1000×750 becomes 400×300.
    EXPECT_EQ(ReduceImage(photo, options).size(), QSize(400, 300));
    options.LimitDimensions = false;
    // With LimitDimensions off the image keeps its size whatever the width option says.
    EXPECT_EQ(ReduceImage(photo, options).size(), QSize(1000, 750));
}

TEST(EditingRulesTest, ReducedPicturesGoToAPrivateFolder) {
    // The file keeps its base name with the extension made ".jpg", and the folder is never the
    // system temporary folder itself.
    const QString path = ReducedImagePath("/somewhere/Holiday.JPEG");
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo info(path);
    EXPECT_EQ(info.fileName(), "Holiday.jpg");
    EXPECT_NE(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath()) << "never the shared folder itself";
    // The folder must have no group or other permission bits, so other users cannot read it or
    // write to it.
    EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}
