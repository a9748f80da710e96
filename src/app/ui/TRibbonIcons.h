// SPDX-License-Identifier: GPL-3.0-or-later
// The ribbon's button pictures and the program's own icon: SVG drawings bundled as resources,
// each command's picture in the colour of its ribbon tab, drawn at whatever size is asked for.
#pragma once

#include "app/CommandIds.h"

#include <QByteArray>
#include <QIcon>
#include <QString>

class TRibbonIcons {
public:
    // The picture of `id` (a null icon for commands without one). `size` is kept for callers;
    // the icon is drawn at every size it is asked for.
    static QIcon Icon(TCommandId id, int size = 32);
    // The program's icon, as installed for the desktop.
    static QIcon AppIcon();

    // The resource path of the picture of `id` (empty without one) and its drawing in the tab's colour.
    static QString PicturePath(TCommandId id);
    static QByteArray PictureSvg(TCommandId id);
};
