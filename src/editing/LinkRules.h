// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the link dialog and the layout of the row of links on an event page.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The address the link dialog stores on OK: trimmed, with "http://" put in front unless it
// begins with a scheme ("https://", "ftp://", "file:///", "mailto:", ...; any letter case).
QString LinkAddressOnOk(const QString& typed);
// The address of a file chosen with "Browse...".
QString FileLinkAddress(const QString& path);

// Places labels of the given sizes left to right from the top left, 10 pixels apart; a label
// whose right edge would not stay left of areaWidth − 20 starts a new row 10 pixels below the
// previous label's bottom (the first label never moves down).
std::vector<QRect> LayoutLinkRow(const std::vector<QSize>& sizes, int areaWidth);
