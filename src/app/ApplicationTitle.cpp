// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationTitle.h"

#include <QFileInfo>

namespace {
QString& Title() {
    // Initialised on first use from StartTitle, so it reads "Vezizivu" until SetApplicationTitle
    // replaces it.
    static QString title = StartTitle();
    return title;
}
} // namespace

QString ApplicationTitle() {
    return Title();
}

void SetApplicationTitle(const QString& title) {
    Title() = title;
}

QString WindowCaption(const QString& title, const QString& fileName) {
    if (fileName.isEmpty())
        return title;
    // Only the name part of the path is kept: "/home/u/Plan.tml" gives "Zazurovo 3 - Plan.tml".
    return title + QStringLiteral(" - ") + QFileInfo(fileName).fileName();
}
