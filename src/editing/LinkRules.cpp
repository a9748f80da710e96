#include "editing/LinkRules.h"

QString LinkAddressOnOk(const QString& typed) {
    const QString address = typed.trimmed();
    if (address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("file:///")))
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
