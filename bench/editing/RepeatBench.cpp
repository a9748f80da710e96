// SPDX-License-Identifier: GPL-3.0-or-later
// Duplicate with 1,000 copies of an event, the display shown again with them (target: 1 s), and a
// folder of 500 photos of 4000 × 3000 imported as events (target: 60 s). The photos are written
// once: one grainy JPEG of a photo's size with an Exif date, linked under 500 names.
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEventList.h"
#include "editing/EventDuplicate.h"
#include "editing/PictureFolderImport.h"
#include "storage/TUndoHistory.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {
// Each instance is a fresh document. The display limit of 5000 is above the 1,000 copies and the
// 500 photos, so the shown count is not cut at 1,000.
struct TRepeatDocument {
    TRepeatDocument() {
        dialogs.SetDefaultAnswer(TMsgButton::No);
        doc.NewTimeline();
        doc.Timeline().Events().SetMaxEvents(5000);
    }
    // The timeline is closed before the document member is destroyed.
    ~TRepeatDocument() { doc.CloseTimeline(); }
    TScriptedDialogs dialogs;
    TDialogsScope scope{dialogs};
    TTimelineDocument doc;
};

void BM_DuplicateThousandAndShow(benchmark::State& state) {
    // The document is local, so each run of this benchmark starts from a new table holding the one
    // event inserted below.
    TRepeatDocument b;
    TdtmMain& dm = b.doc.Data();
    dm.ffDB.Execute(QStringLiteral("INSERT INTO Event (ID, Name, Description, Start, \"End\", Formatting) "
                                   "VALUES (1, 'Weekly meeting', 'Room 4', 45000.375, 45000.4375, '')"));
    dm.tblEvent.Refresh();
    b.doc.SearchFlow().ShowAll();
    // The request asks for 1,000 copies, one week apart, moving forwards from the source event
    // with ID 1.
    const TDuplicateRequest request{1000, 1, TRepeatUnit::Week, TShiftDirection::Forwards};
    for (auto _ : state) {
        const TDuplicateOutcome outcome = DuplicateEvent(dm, usCalendarDates, 1, request);
        b.doc.SearchFlow().ShowAll();
        benchmark::DoNotOptimize(outcome.IDs.size());
        state.PauseTiming();
        // The shown count is read with timing paused, so reading it adds nothing to the figure.
        state.counters["shown"] = b.doc.Timeline().Events().Count();
        // The undo also runs off the clock, so only the duplicate and the following ShowAll() are
        // measured.
        dm.History().Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DuplicateThousandAndShow)->Unit(benchmark::kMillisecond);

// An APP1 Exif segment holding only DateTimeOriginal (little-endian TIFF).
QByteArray DateTakenSegment(const QByteArray& taken) {
    // u16 and u32 append their value low byte first, as little-endian TIFF needs. For example,
    // u16(0x1234) appends 0x34 and then 0x12.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto u16 = [&](quint16 v) { tiff += char(v & 0xFF); tiff += char(v >> 8); };
    const auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) tiff += char((v >> (8 * i)) & 0xFF); };
    u16(1);
    u16(0x8769); u16(4); u32(1); u32(26);
    u32(0);
    u16(1);
    u16(0x9003); u16(2); u32(20); u32(44);
    u32(0);
    // The date text is stored with its terminating NUL.
    tiff += taken + '\0';
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // The JPEG segment length counts its own two bytes plus the payload and is written high byte
    // first. A payload of 100 bytes gives 102, written as 0x00 0x66.
    const int length = int(payload.size()) + 2;
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
}

void BM_ImportFiveHundredPhotos(benchmark::State& state) {
    QTemporaryDir folder;
    // The photo, its encoding and the 500 file names are all prepared before the loop, so none of
    // this is timed.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    {
        QPainter p(&photo);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(250, 170, 60));
        gradient.setColorAt(1, QColor(40, 60, 140));
        p.fillRect(photo.rect(), gradient);
        for (int i = 0; i < 400; ++i)
            p.fillRect(QRect((i * 97) % 3900, (i * 61) % 2900, 100, 100), QColor::fromHsv((i * 13) % 360, 200, 200));
    }
    // Grain as a camera's sensor leaves it, so the file is as large as a real photo's (a few MB).
    QRandomGenerator grain(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Each pixel's three channels all move by the same d, from −12 to +12, clamped to
            // 0..255. A channel at 250 with d = +12 becomes 255.
            const int d = int(grain.bounded(25)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(90);
    writer.write(photo);
    // The first two bytes are the JPEG start-of-image marker. Splicing the segment in after them
    // makes the Exif segment the first one in the file.
    jpeg = jpeg.left(2) + DateTakenSegment("2016:08:20 16:45:00") + jpeg.mid(2);
    const QString first = folder.filePath(QStringLiteral("photo-000.jpg"));
    {
        QFile file(first);
        file.open(QIODevice::WriteOnly);
        file.write(jpeg);
    }
    // The 499 other names, photo-001.jpg to photo-499.jpg, are hard links to the same data, so the
    // folder holds only one file's worth of bytes.
    for (int i = 1; i < 500; ++i)
        std::filesystem::create_hard_link(first.toStdString(),
                                          folder.filePath(QStringLiteral("photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'))).toStdString());
    state.counters["photo_bytes"] = double(jpeg.size());
    for (auto _ : state) {
        state.PauseTiming();
        // A new document is built off the clock on each iteration, so every import starts from an
        // empty timeline.
        auto b = std::make_unique<TRepeatDocument>();
        state.ResumeTiming();
        const TPictureImportOutcome outcome = ImportPictures(b->doc.Data(), usCalendarDates, {folder.path(), false, {}});
        b->doc.SearchFlow().ShowAll();
        state.PauseTiming();
        state.counters["added"] = double(outcome.IDs.size());
        b.reset();
        state.ResumeTiming();
    }
}
// A single iteration is run, since one import of 500 photos already takes tens of seconds.
BENCHMARK(BM_ImportFiveHundredPhotos)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
