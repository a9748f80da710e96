// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TUndoFilePart.h"

#include "common/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Capture calls `path` each time it runs, so the image names the file as it is at that moment.
// `restored` runs only after a Restore that got past its checks.
TUndoFilePart::TUndoFilePart(std::function<QString()> path, std::function<void()> restored)
    : m_path(std::move(path)), m_restored(std::move(restored)) {}

std::shared_ptr<const TUndoStatePart::TImage> TUndoFilePart::Capture() {
    TFileImage image;
    // With no callback or an empty path, the image holds no path and no bytes, and Restore later
    // returns at once.
    image.Path = m_path ? m_path() : QString();
    if (!image.Path.isEmpty()) {
        QFile file(image.Path);
        // A file that cannot be opened and does not exist is recorded as absent (Bytes unset). One
        // that exists but cannot be read throws.
        if (file.open(QIODevice::ReadOnly))
            image.Bytes = file.readAll();
        else if (QFileInfo::exists(image.Path))
            throw EVzError(QCoreApplication::translate("TUndoFilePart", "Could not read \"%1\".")
                               .arg(image.Path));
    }
    const qint64 bytes = image.Bytes ? image.Bytes->size() : 0;
    return std::make_shared<TImageType>(std::move(image), bytes);
}

void TUndoFilePart::Restore(const TImage& image) {
    const TFileImage& file = static_cast<const TImageType&>(image).Value;
    if (file.Path.isEmpty())
        return;
    // An absent image removes the file if it has appeared since.
    if (!file.Bytes) {
        if (QFileInfo::exists(file.Path) && !QFile::remove(file.Path))
            throw EVzError(QCoreApplication::translate("TUndoFilePart", "Could not remove \"%1\".")
                               .arg(file.Path));
    } else {
        // QSaveFile replaces the file only on commit, so a failed write leaves the old file in
        // place.
        QSaveFile out(file.Path);
        if (!out.open(QIODevice::WriteOnly) || out.write(*file.Bytes) != file.Bytes->size() ||
            !out.commit())
            throw EVzError(QCoreApplication::translate("TUndoFilePart", "Could not write \"%1\".")
                               .arg(file.Path));
    }
    if (m_restored)
        m_restored();
}
