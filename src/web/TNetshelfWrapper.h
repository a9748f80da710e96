// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of publishing on top of the query API and the uploader: find, else add, the
// timeline and each view, and upload each view's picture under the view's ID.
#pragma once

#include <QString>
#include <QStringList>

class TNetshelfApi;
class TUploader;

class TNetshelfWrapper {
public:
    TNetshelfWrapper(const TNetshelfApi& api, const TUploader& uploader)
        : m_api(api), m_uploader(uploader) {}

    // Find timeline; when it answers 0, add timeline (whose answer is used, 0 included).
    int TimelineId(const QString& user, const QString& password, const QString& timelineKey) const;
    // Find view; when it answers 0, add view.
    int ViewId(const QString& user, const QString& password, const QString& viewKey,
               int timelineId) const;
    // Uploads to the repository's picture folder.
    void UploadViewPicture(const QString& localFile, const QString& remoteName) const;
    // For each view name in order: its view ID, then the upload of the view's picture in
    // `localFolder` (ViewPictureFileName) as "<view ID>.jpg".
    void PublishViews(const QString& user, const QString& password, const QString& localFolder,
                      int timelineId, const QStringList& viewNames) const;

    static QString PictureFolder() { return QStringLiteral("/var/www/html/main/img/uploaded/"); }

private:
    const TNetshelfApi& m_api;
    const TUploader& m_uploader;
};
