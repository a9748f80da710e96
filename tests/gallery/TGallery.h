// SPDX-License-Identifier: GPL-3.0-or-later
// The folder the gallery writes its pictures into, and the pictures it wrote.
#pragma once

#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

class TGallery {
public:
    // `folder` receives the pictures; `scratch` holds the timelines and files the scenes make.
    TGallery(QString folder, QString scratch);

    // Shows `w`, lets its pending events run and writes its picture as `name` (with its extension).
    void Save(QWidget& w, const QString& name);
    void Save(const QPixmap& picture, const QString& name);
    // A new empty folder for a scene's own files.
    QString NewFolder(const QString& hint);
    // Lets the events that showing or changing a widget posted run (layout, paint).
    static void Settle();

    const QStringList& Written() const { return m_written; }

private:
    QString m_folder;
    QString m_scratch;
    QStringList m_written;
    int m_folders = 0;
};

// Stops the scene with `what` as the reason when `condition` is false.
void Require(bool condition, const QString& what);
