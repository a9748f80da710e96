// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PictureFolderImport.h"

#include "common/Errors.h"
#include "common/PictureDecode.h"
#include "common/Progress.h"
#include "editing/EditItemForm.h"
#include "editing/EventDuplicate.h"
#include "editing/ExifInfo.h"
#include "editing/ImageImport.h"
#include "editing/PictureField.h"
#include "storage/Database.h"
#include "storage/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/SqlStatement.h"
#include "storage/TUndoScope.h"
#include "time/DateNumbers.h"
#include "time/TimeValues.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// The longest event name taken from a file; a longer base name is cut to this length.
constexpr int kNameLength = 256;
// Pictures decoded ahead of the one being stored, at most.
constexpr int kReadAhead = 6;

// The reduction by whole powers of two the JPEG decoder can do itself, keeping the picture at
// least `width` wide once turned upright.
QSize DecoderScale(const QSize& size, bool turned, int width) {
    // Orientations 5 to 8 swap the axes, so the stored height becomes the upright width, which
    // must stay at least `width`.
    const int across = turned ? size.height() : size.width();
    int denominator = 1;
    // The size halves while the result still holds `width`, down to 1/8. Example: 4000×3000 with
    // width 480 gives 2000, 1000 and 500, all of which hold it, so the denominator is 8 and the
    // result is 500×375.
    while (denominator < 8 && across / (denominator * 2) >= width)
        denominator *= 2;
    // When no halving is possible this returns an invalid size, and the caller then decodes at
    // full size.
    if (denominator == 1)
        return {};
    return {(size.width() + denominator - 1) / denominator, (size.height() + denominator - 1) / denominator};
}

// Decodes the pictures of `files` on worker threads, in order, at most kReadAhead ahead of the
// one taken. Stops its threads when destroyed.
class TPictureDecoders {
public:
    // There is one result slot per file; the workers fill the slots and Take empties them. The
    // threads start only after every member is set.
    explicit TPictureDecoders(const QStringList& files) : m_files(files), m_done(std::size_t(files.size())) {
        const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~TPictureDecoders() {
        {
            std::lock_guard lock(m_mutex);
            // The flag is set under the lock so that no waiting worker misses it. A worker inside
            // PreparePicture finishes that file before it sees the stop.
            m_stop = true;
        }
        m_changed.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    TPictureDecoders(const TPictureDecoders&) = delete;
    TPictureDecoders& operator=(const TPictureDecoders&) = delete;

    // The picture of file `index` once decoded; nothing yet after `wait`.
    std::optional<TPreparedPicture> Take(int index, std::chrono::milliseconds wait) {
        std::unique_lock lock(m_mutex);
        auto& slot = m_done[std::size_t(index)];
        // The predicate guards against spurious wakeups. On a timeout the slot is left for a later
        // call.
        if (!m_changed.wait_for(lock, wait, [&] { return slot.has_value(); }))
            return std::nullopt;
        TPreparedPicture picture = std::move(*slot);
        slot.reset();
        // Moving the taken mark widens the read-ahead window, and the notify wakes the waiting
        // workers. After Take(0), files up to index 6 may be claimed.
        m_taken = index + 1;
        m_changed.notify_all();
        return picture;
    }

private:
    void Work() {
        for (;;) {
            int index = 0;
            {
                std::unique_lock lock(m_mutex);
                // Before anything is taken, files 0 to 5 are claimed, and a worker that reaches
                // the seventh file sleeps here.
                m_changed.wait(lock, [&] { return m_stop || m_next >= m_files.size() || m_next < m_taken + kReadAhead; });
                if (m_stop || m_next >= m_files.size())
                    return;
                index = int(m_next++);
            }
            // Each file is decoded outside the lock so the workers run side by side. Results may
            // finish out of order, but each lands in its own slot.
            TPreparedPicture picture = PreparePicture(m_files[index]);
            {
                std::lock_guard lock(m_mutex);
                m_done[std::size_t(index)] = std::move(picture);
            }
            m_changed.notify_all();
        }
    }

    const QStringList m_files;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<TPreparedPicture>> m_done;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
} // namespace

QStringList PictureFilesIn(const QString& folder, bool recursive) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw EVzError(
            QCoreApplication::translate("PictureFolderImport", "The folder \"%1\" does not exist.")
                .arg(folder));
    QStringList files;
    // Hidden files are included. No case flag is given, so the name filters ignore letter case.
    QDirIterator it(folder, {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")},
                    QDir::Files | QDir::Readable | QDir::Hidden,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        files << it.next();
    // The files are sorted by whole path without regard to case, so the event order and the IDs do
    // not follow the file system's listing order.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return files;
}

QImage ApplyExifOrientation(const QImage& image, int orientation) {
    QTransform turn;
    switch (orientation) {
    // Orientations 2 and 4 mirror; 3, 6 and 8 rotate; 5 and 7 rotate by 90 and then mirror. Any
    // other value, 1 included, leaves the image unchanged.
    case 2: return image.mirrored(true, false);
    case 3: return image.transformed(turn.rotate(180));
    case 4: return image.mirrored(false, true);
    case 5: return image.transformed(turn.rotate(90)).mirrored(true, false);
    case 6: return image.transformed(turn.rotate(90));
    case 7: return image.transformed(turn.rotate(90)).mirrored(false, true);
    case 8: return image.transformed(turn.rotate(270));
    default: return image;
    }
}

TPreparedPicture PreparePicture(const QString& path) {
    TPreparedPicture prepared;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > PictureFileLimit)
        return prepared;
    // One byte past the limit is read, so a file that grew after the size check is still refused.
    QByteArray bytes = file.read(PictureFileLimit + 1);
    if (bytes.isEmpty() || bytes.size() > PictureFileLimit)
        return prepared;
    // The kind comes from the content, so a ".jpg" file that holds something else is skipped. Exif
    // is read only from JPEG.
    const TPictureKind kind = DetectPicture(bytes).Kind;
    if (kind != TPictureKind::Jpeg && kind != TPictureKind::Png)
        return prepared;
    const TExifInfo exif = kind == TPictureKind::Jpeg ? ReadExifInfo(bytes) : TExifInfo{};

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == TPictureKind::Jpeg ? "JPEG" : "PNG");
    // Automatic turning is off so that the orientation is applied only once, by
    // ApplyExifOrientation.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // The header size is checked before decoding. The 64-bit product cannot overflow, and a
    // picture over kMaxPicturePixels is never decoded.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return prepared;
    const TReduceOptions options = DefaultReduceOptions();
    if (kind == TPictureKind::Jpeg)
        if (const QSize scaled = DecoderScale(size, exif.Orientation >= 5, options.Width); scaled.isValid())
            reader.setScaledSize(scaled);
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return prepared;

    // A file the picture import would load unchanged stays as it is, unless it must be turned.
    if (SizeInK(bytes.size()) <= PictureLimitK && exif.Orientation == 1) {
        prepared.Picture = bytes;
    } else {
        // Otherwise the picture is turned upright, put through OnWhite, reduced and encoded as
        // JPEG. A failed encoding returns with Read still false.
        prepared.Picture =
            EncodeReducedImage(ReduceImage(OnWhite(ApplyExifOrientation(decoded, exif.Orientation)), options), options);
        if (prepared.Picture.isEmpty())
            return prepared;
    }
    std::optional<TTimeValue> start;
    if (exif.Taken)
        start = DateTimeToValue(*exif.Taken);
    // A taken date outside the Calendar Dates range falls back on the time the file was last
    // changed.
    if (!start || !IsInTypedRange(*start, usCalendarDates))
        start = DateTimeToValue(QFileInfo(path).lastModified());
    if (!IsInTypedRange(*start, usCalendarDates))
        return prepared;
    prepared.Start = *start;
    // completeBaseName drops only the last suffix, so "a.b.jpg" names the event "a.b".
    prepared.Name = QFileInfo(path).completeBaseName().left(kNameLength);
    prepared.Read = true;
    return prepared;
}

void CheckPictureImportUnits(TUnitSystem units) {
    if (units != usCalendarDates)
        throw EVzError(QCoreApplication::translate("PictureFolderImport", "Pictures become events only in a timeline of Calendar Dates, where the date a "
                                      "photo was taken has a place. This timeline measures time in other units."));
}

TPictureImportOutcome ImportPictures(TdtmMain& dm, TUnitSystem units, const TPictureImportOptions& options) {
    CheckPictureImportUnits(units);
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
    TPictureImportOutcome outcome;
    const QStringList files = PictureFilesIn(options.Folder, options.Recursive);
    outcome.Files = int(files.size());
    // With no files the function returns before the undo scope and any database work.
    if (files.isEmpty())
        return outcome;

    TDatabase& db = dm.ffDB;
    TUndoScope scope(dm, QCoreApplication::translate("PictureFolderImport", "Import Pictures"));
    QVariant group;
    // A blank group name, or one for which FindOrCreateGroup gives no ID, leaves `group` an empty
    // QVariant, which is then bound for every event.
    if (!options.Group.trimmed().isEmpty())
        if (const std::optional<int> id = FindOrCreateGroup(dm, options.Group.trimmed()))
            group = *id;
    TSqlStatement maxId = db.Prepare(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM Event"));
    maxId.Step();
    // COALESCE makes an empty table start at ID 1; otherwise IDs count up from the largest
    // existing one.
    int nextId = int(maxId.ColumnInt64(0)) + 1;
    maxId.Reset();
    TSqlStatement insert = db.Prepare(QStringLiteral(
        "INSERT INTO Event (ID, Name, Description, Notes, CategoryID, Start, Backdrop, TextStyle, Formatting) "
        "VALUES (?1, ?2, '', '', ?3, ?4, ?5, 0, '')"));

    TProgressHider hider;
    TStoppableWork stoppable(
        QCoreApplication::translate("PictureFolderImport", "Importing pictures..."));
    // The decoders are declared after the progress objects and the undo scope, so they are
    // destroyed first. Their threads are stopped and joined before those objects end, also when an
    // exception leaves the loop.
    TPictureDecoders decoders(files);
    const auto stage = [&](int index) {
        Progress().SetStage(
            QCoreApplication::translate("PictureFolderImport", "Importing pictures: %1 of %2")
                .arg(index + 1)
                .arg(files.size()));
        Progress().SetMeter(index, files.size());
    };
    for (int i = 0; i < int(files.size()); ++i) {
        stage(i);
        std::optional<TPreparedPicture> picture;
        // The wait runs in 40 ms steps so that a stop request is noticed while the picture is
        // still being decoded.
        while (!outcome.Cancelled && !(picture = decoders.Take(i, std::chrono::milliseconds(40))))
            outcome.Cancelled = Progress().StopRequested();
        // Asked once per file as well: a stop asked while a picture was stored ends the import
        // before the next.
        if (outcome.Cancelled || Progress().StopRequested()) {
            outcome.Cancelled = true;
            break;
        }
        // A file that could not be prepared is listed by its path and uses no ID.
        if (!picture->Read) {
            outcome.Skipped << files[i];
            continue;
        }
        insert.Bind(1, nextId);
        insert.Bind(2, picture->Name);
        insert.Bind(3, group);
        insert.Bind(4, picture->Start);
        insert.Bind(5, picture->Picture);
        insert.Step();
        insert.Reset();
        // nextId moves only after an insert, so the new IDs have no gaps.
        outcome.IDs.push_back(nextId++);
    }
    if (dm.tblEvent.Active())
        dm.tblEvent.Refresh();
    // When nothing was added, as when the import was cancelled at once or every file was skipped,
    // the timeline is not marked modified.
    if (!outcome.IDs.empty())
        dm.SetModified(true);
    return outcome;
}

QString PictureImportReport(const TPictureImportOutcome& outcome) {
    // A folder with no picture files gets its own sentence rather than "0 events added".
    if (outcome.Files == 0)
        return QCoreApplication::translate("PictureFolderImport",
                                           "The folder holds no JPEG or PNG pictures.");
    QString text = outcome.IDs.size() == 1
                       ? QCoreApplication::translate("PictureFolderImport", "1 event added")
                       : QCoreApplication::translate("PictureFolderImport", "%1 events added")
                             .arg(outcome.IDs.size());
    // The parts are joined with "; " and the full stop comes last. Example: 3 added and 1 skipped
    // gives "3 events added; 1 file skipped (not a picture that could be read)."
    if (!outcome.Skipped.isEmpty())
        text +=
            outcome.Skipped.size() == 1
                ? QCoreApplication::translate("PictureFolderImport",
                                              "; 1 file skipped (not a picture that could be read)")
                : QCoreApplication::translate(
                      "PictureFolderImport", "; %1 files skipped (not pictures that could be read)")
                      .arg(outcome.Skipped.size());
    if (outcome.Cancelled)
        text += QCoreApplication::translate("PictureFolderImport",
                                            "; the import was stopped before the end");
    return text + QLatin1Char('.');
}
