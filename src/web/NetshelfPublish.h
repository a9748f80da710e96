// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing a timeline's views to Netshelf once their pictures are saved: the timeline's ID,
// then each view's ID and picture upload, with the result text the user sees.
#pragma once

#include "web/TNetshelfConfig.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TPublishRequest {
    QString User;
    QString Password;
    QString TimelineKey;   // the timeline's file name without folder
    QStringList ViewNames; // in list order
    QString PictureFolder; // the private folder holding the views' pictures, trailing "/"
};

// The file name of a view's picture in the picture folder: the view's name with ".jpg". A name
// that is not a plain file name cannot reach outside the folder: "/", "\", "%" and control
// characters are written as "%XX", and "." and ".." become "%2E" and "%2E%2E", so two views
// never share a file.
QString ViewPictureFileName(const QString& viewName);

// "Publishing to the web is not set up: ..." when `config` names no base address.
QString NoBaseAddressText();

// Runs the result-text steps: the timeline's ID, then the views' IDs and uploads. `progress`
// receives the result text each time it grows. Returns the whole result text, ending "Done.".
// Throws EWebError when a transfer fails (what was uploaded stays) and when `config` names no
// base address.
QString PublishToNetshelf(const TNetshelfConfig& config, const TPublishRequest& request,
                          const std::function<void(const QString& text)>& progress = {});
