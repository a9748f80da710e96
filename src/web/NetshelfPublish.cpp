// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/NetshelfPublish.h"

#include "web/EWebError.h"
#include "web/TNetshelfApi.h"
#include "web/TNetshelfWrapper.h"
#include "web/TUploader.h"

#include <QCoreApplication>

// Example: "a/b" gives "a%2Fb.jpg" and "50%" gives "50%25.jpg". Because "%" itself is escaped, a
// view literally named "%2E" becomes "%252E.jpg" and cannot collide with the "." case.
QString ViewPictureFileName(const QString& viewName) {
    if (viewName == QLatin1String("."))
        return QStringLiteral("%2E.jpg");
    if (viewName == QLatin1String(".."))
        return QStringLiteral("%2E%2E.jpg");
    QString name;
    name.reserve(viewName.size() + 4);
    for (const QChar c : viewName) {
        // Each escaped character becomes its code in two upper-case hex digits, e.g. a tab becomes
        // "%09". Every escaped character is below 0x80, so two digits always suffice.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%') ||
            c.unicode() < 0x20 || c.unicode() == 0x7F)
            name += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            name += c;
    }
    return name + QStringLiteral(".jpg");
}

QString NoBaseAddressText() {
    return QCoreApplication::translate("NetshelfPublish", "Publishing to the web is not set up on this computer: \"quistor.ini\" "
                          "gives no address of the Netshelf service (BaseAddress in section "
                          "[Netshelf]).");
}

QString PublishToNetshelf(const TNetshelfConfig& config, const TPublishRequest& request,
                          const std::function<void(const QString& text)>& progress) {
    if (config.BaseAddress.isEmpty())
        throw EWebError(NoBaseAddressText());
    // `wrapper` keeps references to `api` and `uploader`, so both are declared first and outlive
    // it.
    const TNetshelfApi api(config.BaseAddress);
    const TUploader uploader(config.FtpHost, config.FtpUser, config.FtpPassword);
    const TNetshelfWrapper wrapper(api, uploader);
    QString text;
    // `progress` gets the whole text so far each time, not just the new part. A throw from a later
    // step leaves the earlier lines already reported.
    const auto append = [&](const QString& part) {
        text += part;
        if (progress)
            progress(text);
    };
    append(QCoreApplication::translate(
        "NetshelfPublish",
        "Identifying timeline in Netshelf, registering as new if necessary...\r\n"));
    const int timelineId = wrapper.TimelineId(request.User, request.Password, request.TimelineKey);
    append(QCoreApplication::translate("NetshelfPublish", "Uploading views...\r\n"));
    wrapper.PublishViews(request.User, request.Password, request.PictureFolder, timelineId,
                         request.ViewNames);
    append(QCoreApplication::translate("NetshelfPublish", "Done."));
    return text;
}
