// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of photos as events: the Exif block read from bytes written here, photos turned
// upright, the date taken or the file's time, files that are no pictures, the refusal outside
// Calendar Dates, stopping part-way, and the one undo step of the whole import.
#include "EditingFixture.h"

#include "common/Errors.h"
#include "common/Progress.h"
#include "editing/ExifInfo.h"
#include "editing/PictureField.h"
#include "editing/PictureFolderImport.h"
#include "storage/GroupLookup.h"
#include "storage/TUndoHistory.h"
#include "time/DateNumbers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

namespace {
// An APP1 Exif segment: IFD0 with the orientation (when given) and a pointer to an Exif IFD
// holding DateTimeOriginal (when given), in either byte order, as cameras write it.
QByteArray ExifSegment(std::optional<quint16> orientation, const QByteArray& taken, bool bigEndian = false) {
    QByteArray tiff;
    const auto u16 = [&](quint16 v) {
        char b[2];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 2);
    };
    const auto u32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian(v, b) : qToLittleEndian(v, b);
        tiff.append(b, 4);
    };
    tiff += bigEndian ? "MM" : "II";
    u16(42);
    u32(8);
    const int entries = (orientation ? 1 : 0) + (taken.isEmpty() ? 0 : 1);
    u16(quint16(entries));
    if (orientation) {
        // The orientation tag is of type SHORT with one value. The value fills the first two bytes
        // of the 4-byte value field, and u16(0) pads the rest.
        u16(0x0112);
        u16(3);
        u32(1);
        u16(*orientation);
        u16(0);
    }
    // The Exif IFD starts just after IFD0: the 8-byte header, the 2-byte entry count, 12 bytes per
    // entry, then the 4-byte next-IFD offset. With both entries that is 8 + 2 + 24 + 4 = 38.
    const quint32 exifAt = 8 + 2 + 12 * entries + 4;
    if (!taken.isEmpty()) {
        // The Exif IFD pointer tag, of type LONG, holds the offset worked out above.
        u16(0x8769);
        u16(4);
        u32(1);
        u32(exifAt);
    }
    // A next-IFD offset of 0 ends the IFD0 chain.
    u32(0);
    if (!taken.isEmpty()) {
        // The date is ASCII with its terminating NUL. It is longer than four bytes, so its entry
        // holds an offset: past the Exif IFD's count, its single entry and its next offset, giving
        // 38 + 2 + 12 + 4 = 56 with both entries.
        const QByteArray text = taken + '\0';
        u16(1);
        u16(0x9003);
        u16(2);
        u32(quint32(text.size()));
        u32(exifAt + 2 + 12 + 4);
        u32(0);
        tiff += text;
    }
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // The JPEG segment length counts the payload and its own two bytes, but not the marker, and it
    // is written high byte first.
    const quint16 length = quint16(payload.size() + 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return segment + payload;
}

// A picture red on its left half and blue on its right, as JPEG or PNG bytes.
QByteArray Picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? qRgb(220, 0, 0) : qRgb(0, 0, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failed write is recorded by EXPECT_TRUE, and the bytes are returned anyway.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QByteArray WithExif(const QByteArray& jpeg, const QByteArray& segment) {
    // The segment goes straight after the 2-byte start-of-image marker, where an APP1 segment
    // sits.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The thresholds leave room for JPEG compression changing the exact colours.
bool IsRed(QRgb c) {
    return qRed(c) > 150 && qBlue(c) < 80;
}
bool IsBlue(QRgb c) {
    return qBlue(c) > 150 && qRed(c) < 80;
}
} // namespace

TEST(ExifInfo, DateTakenAndOrientationInBothByteOrders) {
    const QByteArray jpeg = Picture(16, 8, "JPEG");
    for (const bool bigEndian : {false, true}) {
        // The same orientation and date are read whichever byte order the TIFF block uses.
        const TExifInfo info = ReadExifInfo(WithExif(jpeg, ExifSegment(6, "2019:07:14 09:30:05", bigEndian)));
        EXPECT_EQ(info.Orientation, 6);
        EXPECT_EQ(info.Taken, QDateTime(QDate(2019, 7, 14), QTime(9, 30, 5)));
    }
    const struct {
        QByteArray Jpeg;
        int Orientation;
        bool Taken;
    } cases[] = {
        {jpeg, 1, false},
        {WithExif(jpeg, ExifSegment(9, "")), 1, false},                      // no such orientation
        {WithExif(jpeg, ExifSegment(3, "0000:00:00 00:00:00")), 3, false},  // no date set
        {WithExif(jpeg, ExifSegment(std::nullopt, "2001:02:30 10:00:00")), 1, false},
        // The segment claims more bytes than there are.
        {WithExif(jpeg, ExifSegment(6, "2019:07:14 09:30:05")).left(40), 1, false},
    };
    for (const auto& c : cases) {
        const TExifInfo info = ReadExifInfo(c.Jpeg);
        EXPECT_EQ(info.Orientation, c.Orientation);
        EXPECT_EQ(info.Taken.has_value(), c.Taken);
    }
    // The only segment here claims far more bytes than follow, and an empty segment is returned.
    EXPECT_TRUE(FindExifSegment(QByteArray("\xff\xd8\xff\xe1\xff\xff", 6)).isEmpty());
    // Trailing spaces after the time are accepted; dashes in the date are not.
    EXPECT_EQ(ReadExifDateTime("2020:01:02 03:04:05  "), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_FALSE(ReadExifDateTime("2020-01-02 03:04:05"));
}

TEST(ExifInfo, EveryOrientationTurnsThePictureUpright) {
    // A 2 × 1 picture, red then blue, stored as each orientation would store it; turned back, the
    // red pixel comes out on the left.
    QImage upright(2, 1, QImage::Format_RGB32);
    upright.setPixel(0, 0, qRgb(255, 0, 0));
    upright.setPixel(1, 0, qRgb(0, 0, 255));
    // The entries are in orientation order, 1 to 8, and each holds the upright picture as a camera
    // would store it for that orientation.
    const QImage stored[] = {
        upright,
        upright.mirrored(true, false),
        upright.transformed(QTransform().rotate(180)),
        upright.mirrored(false, true),
        upright.transformed(QTransform().rotate(90)).mirrored(true, false), // transposed
        upright.transformed(QTransform().rotate(270)),
        upright.transformed(QTransform().rotate(90)).mirrored(false, true), // transversed
        upright.transformed(QTransform().rotate(90)),
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // Every orientation must give back 2 × 1 with red at x 0, so turning both swaps the size
        // and reverses the mirroring.
        const QImage turned = ApplyExifOrientation(stored[orientation - 1], orientation);
        ASSERT_EQ(turned.size(), QSize(2, 1)) << orientation;
        EXPECT_EQ(turned.pixel(0, 0), qRgb(255, 0, 0)) << orientation;
        EXPECT_EQ(turned.pixel(1, 0), qRgb(0, 0, 255)) << orientation;
    }
}

class PictureFolderImportTest : public EditingFixture {
protected:
    void Write(const QString& name, const QByteArray& bytes) {
        // The parent folders are made first so that names like "more/inside.jpeg" can be written.
        QDir().mkpath(QFileInfo(folder + "/" + name).absolutePath());
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    int Count() {
        TSqlStatement s = doc.Data().ffDB.Prepare(QStringLiteral("SELECT count(*) FROM Event"));
        s.Step();
        return int(s.ColumnInt64(0));
    }
    QImage StoredPicture(int id) { return ReadPictureField(Stored(id, "Backdrop").toByteArray()); }
    int IdNamed(const QString& name) {
        TSqlStatement s = doc.Data().ffDB.Prepare(QStringLiteral("SELECT ID FROM Event WHERE Name = ?1"));
        s.Bind(1, name);
        // Returns 0 when no event has the name. Stored IDs here start above 0, so 0 means not
        // found.
        return s.Step() ? int(s.ColumnInt64(0)) : 0;
    }

    QString folder = vztest::NewTempFolder("pictures");
};

TEST_F(PictureFolderImportTest, PhotosBecomeEventsUprightOnTheirDatesAndNonPicturesAreSkipped) {
    OpenTimeline(usCalendarDates);
    // Event 4 exists already, so the imported events get IDs 5 and 6.
    AddEvent(4, "Already here", 40000);
    // Taken on its side (orientation 6): stored 40 × 20, shown 20 × 40 with the red half on top.
    Write("holiday.2019.jpg", WithExif(Picture(40, 20, "JPEG"), ExifSegment(6, "2019:07:14 09:30:00")));
    Write("scan.PNG", Picture(30, 10, "PNG"));
    // The PNG has no Exif data, so its start is this modification time set on the file.
    const QDateTime changed(QDate(2005, 3, 9), QTime(18, 45));
    {
        QFile png(folder + "/scan.PNG");
        ASSERT_TRUE(png.open(QIODevice::ReadWrite));
        ASSERT_TRUE(png.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    Write("letter.jpg", "Dear Sir, this is not a picture at all.");
    Write("empty.jpeg", {});
    Write("notes.txt", "ignored");
    Write("more/inside.jpeg", Picture(12, 12, "JPEG"));

    TUndoHistory& history = doc.Data().History();
    history.Clear();
    const TPictureImportOutcome outcome =
        ImportPictures(doc.Data(), usCalendarDates, {folder, false, QStringLiteral("Photos")});
    // Files counts the four .jpg, .jpeg and .PNG names at the top level; the .txt file and the
    // subfolder are not counted. Skipped lists the two unreadable files in name order.
    EXPECT_EQ(outcome.Files, 4);
    EXPECT_EQ(outcome.IDs, (std::vector<int>{5, 6}));
    EXPECT_EQ(outcome.Skipped, (QStringList{folder + "/empty.jpeg", folder + "/letter.jpg"}));
    EXPECT_FALSE(outcome.Cancelled);
    EXPECT_EQ(PictureImportReport(outcome), "2 events added; 2 files skipped (not pictures that could be read).");

    // The event name is the file name without its last extension, so "holiday.2019.jpg" gives
    // "holiday.2019".
    const int photo = IdNamed("holiday.2019");
    ASSERT_NE(photo, 0);
    // The date taken is stored as that wall-clock time read as UTC. A single photo gives a point
    // event with no End.
    EXPECT_EQ(ValueToDateTime(Stored(photo, "Start").toDouble()),
              QDateTime(QDate(2019, 7, 14), QTime(9, 30), Qt::UTC));
    EXPECT_TRUE(Stored(photo, "End").isNull());
    const QImage upright = StoredPicture(photo);
    // Orientation 6 turns the stored 40 × 20 into 20 × 40 with the red half at the top.
    ASSERT_EQ(upright.size(), QSize(20, 40));
    EXPECT_TRUE(IsRed(upright.pixel(10, 5)));
    EXPECT_TRUE(IsBlue(upright.pixel(10, 34)));

    const int scan = IdNamed("scan");
    ASSERT_NE(scan, 0);
    EXPECT_EQ(ValueToDateTime(Stored(scan, "Start").toDouble()), QDateTime(changed.date(), changed.time(), Qt::UTC));
    EXPECT_EQ(StoredPicture(scan).size(), QSize(30, 10));
    // The group named in the options is created by the import, and each imported event is put in
    // it.
    const std::optional<int> group = FindGroupByName(doc.Data(), "Photos");
    ASSERT_TRUE(group);
    EXPECT_EQ(Stored(photo, "CategoryID").toInt(), *group);

    // The whole import, the new group included, is one undo step. Undoing it leaves only the event
    // that was already there and removes the group.
    EXPECT_EQ(history.StepCount(), 1);
    EXPECT_EQ(history.UndoText(), "Undo Import Pictures");
    history.Undo();
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(FindGroupByName(doc.Data(), "Photos"));

    // With its subfolders the folder gives one picture more.
    const TPictureImportOutcome deep = ImportPictures(doc.Data(), usCalendarDates, {folder, true, {}});
    EXPECT_EQ(deep.Files, 5);
    EXPECT_EQ(deep.IDs.size(), 3u);
    EXPECT_NE(IdNamed("inside"), 0);
}

TEST_F(PictureFolderImportTest, LargePhotosAreReducedToTheEventPagesWidthOnceTurned) {
    OpenTimeline(usCalendarDates);
    // Stored 1600 × 1200 lying on its other side (orientation 8): upright it is 1200 × 1600.
    Write("tall.jpg", WithExif(Picture(1600, 1200, "JPEG"), ExifSegment(8, "2021:05:01 12:00:00")));
    Write("wide.jpg", Picture(1000, 500, "JPEG"));
    const TPictureImportOutcome outcome = ImportPictures(doc.Data(), usCalendarDates, {folder, false, {}});
    ASSERT_EQ(outcome.IDs.size(), 2u);
    const QImage tall = StoredPicture(IdNamed("tall"));
    // The turned 1200 × 1600 is reduced to a width of 480, and the height follows: 1600 × 480 /
    // 1200 = 640.
    EXPECT_EQ(tall.size(), QSize(480, 640));
    // Turned a quarter anticlockwise: the red left half is now the bottom.
    EXPECT_TRUE(IsRed(tall.pixel(240, 600)));
    EXPECT_TRUE(IsBlue(tall.pixel(240, 40)));
    // 1000 × 500 reduced to width 480 gives 480 × 240.
    EXPECT_EQ(StoredPicture(IdNamed("wide")).size(), QSize(480, 240));
}

TEST_F(PictureFolderImportTest, OtherUnitSystemsAndMissingFoldersAreRefused) {
    OpenTimeline(usYearsAndMonths);
    Write("a.jpg", Picture(8, 8, "JPEG"));
    // Any unit system other than calendar dates is refused. A missing folder is refused too.
    // Neither refusal adds events or an undo step.
    EXPECT_THROW(ImportPictures(doc.Data(), usYearsAndMonths, {folder, false, {}}), EVzError);
    doc.SetUnits(usCalendarDates);
    EXPECT_THROW(ImportPictures(doc.Data(), usCalendarDates, {folder + "/none", false, {}}), EVzError);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(doc.Data().History().CanUndo());
    // A folder with no pictures does not throw; its report says so instead.
    const TPictureImportOutcome empty = ImportPictures(doc.Data(), usCalendarDates, {vztest::NewTempFolder("empty"), false, {}});
    EXPECT_EQ(PictureImportReport(empty), "The folder holds no JPEG or PNG pictures.");
}

namespace {
// Asks to stop once `stopAfter` pictures have been stored.
class TStoppingProgress : public TRecordingProgress {
public:
    explicit TStoppingProgress(int stopAfter) : m_stopAfter(stopAfter) {}
    bool CanStop() const override { return true; }
    // A stop is asked for once more stages than `m_stopAfter` have been recorded. With 2, that is
    // the third stage, and the import ends with two events.
    bool StopRequested() override {
        return Stages().size() > m_stopAfter;
    }

private:
    qsizetype m_stopAfter;
};
} // namespace

TEST_F(PictureFolderImportTest, StoppingKeepsWhatWasAddedAsOneStep) {
    OpenTimeline(usCalendarDates);
    for (int i = 0; i < 6; ++i)
        Write(QStringLiteral("p%1.jpg").arg(i), Picture(10, 10, "JPEG"));
    TStoppingProgress progress(2);
    // The stopping progress replaces the current one for the import alone, and the previous one is
    // put back afterwards.
    TProgress* previous = SetProgress(&progress);
    doc.Data().History().Clear();
    const TPictureImportOutcome outcome = ImportPictures(doc.Data(), usCalendarDates, {folder, false, {}});
    SetProgress(previous);
    // A stopped import keeps the events already added, reports the stop in its text and still
    // leaves a single undo step.
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(outcome.IDs.size(), 2u);
    EXPECT_EQ(progress.Stages().first(), "Importing pictures: 1 of 6");
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(PictureImportReport(outcome), "2 events added; the import was stopped before the end.");
    EXPECT_EQ(doc.Data().History().StepCount(), 1);
}
