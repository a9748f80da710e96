// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/LinkRules.h"

#include <QRegularExpression>

QString LinkAddressOnOk(const QString& typed) {
    const QString address = typed.trimmed();
    // A scheme of its own: "https://", "ftp://", "file:///" (any letter case), or one of the
    // schemes written without slashes. "host:8080/x" has none and gets "http://".
    static const QRegularExpression scheme(
        QStringLiteral("^([a-z][a-z0-9+.-]*://|(mailto|tel|news|urn):)"), QRegularExpression::CaseInsensitiveOption);
    if (scheme.match(address).hasMatch())
        return address;
    return QStringLiteral("http://") + address;
}

QString FileLinkAddress(const QString& path) {
    // A path of this platform begins with its own "/", which the three slashes already hold.
    return QStringLiteral("file:///") + (path.startsWith(QLatin1Char('/')) ? path.mid(1) : path);
}

std::vector<QRect> LayoutLinkRow(const std::vector<QSize>& sizes, int areaWidth) {
    std::vector<QRect> rects;
    int left = 0, top = 0;
    for (const QSize& size : sizes) {
        QRect r(QPoint(left, top), size);
        if (!rects.empty() && r.x() + r.width() >= areaWidth - 20) {
            top = rects.back().bottom() + 1 + 10;
            r.moveTo(0, top);
        }
        rects.push_back(r);
        left = r.x() + r.width() + 10;
    }
    return rects;
}
