// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/TNetshelfWrapper.h"

#include "web/NetshelfPublish.h"
#include "web/TNetshelfApi.h"
#include "web/TUploader.h"

int TNetshelfWrapper::TimelineId(const QString& user, const QString& password,
                                 const QString& timelineKey) const {
    const int id = m_api.FindTimeline(user, password, timelineKey);
    // FindTimeline answers 0 or more, so any nonzero ID is one that exists. AddTimeline throws
    // rather than return 0 or less, so the result here is always positive.
    return id != 0 ? id : m_api.AddTimeline(user, password, timelineKey);
}

int TNetshelfWrapper::ViewId(const QString& user, const QString& password, const QString& viewKey,
                             int timelineId) const {
    const int id = m_api.FindView(user, password, timelineId, viewKey);
    return id != 0 ? id : m_api.AddView(user, password, timelineId, viewKey);
}

void TNetshelfWrapper::UploadViewPicture(const QString& localFile,
                                         const QString& remoteName) const {
    m_uploader.Upload(localFile, PictureFolder(), remoteName);
}

void TNetshelfWrapper::PublishViews(const QString& user, const QString& password,
                                    const QString& localFolder, int timelineId,
                                    const QStringList& viewNames) const {
    // Views go in list order, and the first failure stops the loop; earlier views keep their IDs
    // and uploaded pictures. The local file uses ViewPictureFileName, the name TWebCommands saves
    // the pictures under. The remote name is the ID, e.g. ID 17 gives "17.jpg".
    for (const QString& view : viewNames) {
        const int id = ViewId(user, password, view, timelineId);
        UploadViewPicture(localFolder + ViewPictureFileName(view),
                          QStringLiteral("%1.jpg").arg(id));
    }
}
