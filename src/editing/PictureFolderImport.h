// SPDX-License-Identifier: GPL-3.0-or-later
// "Import Pictures...": one event per JPEG or PNG file of a folder, named after the file, starting
// when the photo was taken (Exif DateTimeOriginal) or else when the file was last changed, with
// the picture, turned upright and reduced as the picture import reduces it, as its first picture.
// Calendar Dates timelines only. The pictures are decoded on worker threads while the progress
// window counts them; the user may stop, and what was added stays, as one undo step.
#pragma once

#include "time/TimeTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class TdtmMain;

struct TPictureImportOptions {
    QString Folder;
    bool Recursive = false;
    // The group of the new events (made when the timeline has none of that name); empty: none.
    QString Group;
};

// One file made ready for its event; Read is false for a file that is not a picture the
// program can take (unreadable, too large, not JPEG or PNG whatever its name says).
struct TPreparedPicture {
    bool Read = false;
    QString Name;
    TTimeValue Start = 0;
    QByteArray Picture;
};

struct TPictureImportOutcome {
    int Files = 0;
    std::vector<int> IDs;
    QStringList Skipped;
    bool Cancelled = false;
};

// The picture files of `folder` (".jpg", ".jpeg", ".png" in any letter case), sorted by path; its
// subfolders too when `recursive` (links to folders are not followed). Throws EVzError when the
// folder does not exist.
QStringList PictureFilesIn(const QString& folder, bool recursive);

// `image` turned as the Exif orientation 1 to 8 says, so that it shows upright.
QImage ApplyExifOrientation(const QImage& image, int orientation);

// Reads, decodes, turns and reduces one file. Safe to call from any thread.
TPreparedPicture PreparePicture(const QString& path);

// Throws EVzError unless pictures can become events in a timeline of `units`.
void CheckPictureImportUnits(TUnitSystem units);

// Imports the picture files of the folder as events ("Import Pictures", one undo step). The
// progress window shows the file count and may be cancelled; events added before stay. Throws
// EVzError for a timeline not in Calendar Dates, a protected one or a missing folder.
TPictureImportOutcome ImportPictures(TdtmMain& dm, TUnitSystem units, const TPictureImportOptions& options);

// The report: events added, files skipped, and whether the import was stopped.
QString PictureImportReport(const TPictureImportOutcome& outcome);
