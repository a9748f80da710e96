// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>
#include <utility>

TGallery::TGallery(QString folder, QString scratch)
    : m_folder(std::move(folder)), m_scratch(std::move(scratch)) {}

// Showing and settling let layout and paint finish before the grab.
void TGallery::Save(QWidget& w, const QString& name) {
    w.show();
    Settle();
    Save(w.grab(), name);
}

// The file format follows the extension of `name`. A null picture is refused before anything is
// written. Only files that were written go into Written, which main prints.
void TGallery::Save(const QPixmap& picture, const QString& name) {
    const QString path = QDir(m_folder).filePath(name);
    Require(!picture.isNull(), QStringLiteral("%1: nothing to picture").arg(name));
    Require(picture.save(path), QStringLiteral("%1 could not be written").arg(path));
    m_written << path;
}

// Folders are numbered by a per-gallery counter: the first call with "photo" makes "1-photo", the
// next with "photos" makes "2-photos". mkpath also makes any missing parents in the scratch path.
QString TGallery::NewFolder(const QString& hint) {
    const QString path =
        QDir(m_scratch).filePath(QStringLiteral("%1-%2").arg(++m_folders).arg(hint));
    Require(QDir().mkpath(path), QStringLiteral("%1 could not be made").arg(path));
    return path + QLatin1Char('/');
}

// Runs five passes, so events posted while earlier events are handled also get their turn.
void TGallery::Settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// main catches the std::runtime_error for each scene, counts that scene as failed and goes on with
// the next one.
void Require(bool condition, const QString& what) {
    if (!condition)
        throw std::runtime_error(what.toStdString());
}
