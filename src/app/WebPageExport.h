// SPDX-License-Identifier: GPL-3.0-or-later
// "Export as Web Page...": what the document shows, with every saved view the page can switch
// to, written as one self-contained page (exchange/WebPage.h). The window and vezizivu-cli both
// export through here.
#pragma once

#include "exchange/WebPage.h"

#include <QString>

class TTimelineDocument;

// The page options for the document's display, which shows the view `shownView` (empty when it
// shows a search): each saved view's events, range and title (found without rebuilding the
// display), and the file's name as the page's title.
TWebPageOptions WebPageOptionsFor(TTimelineDocument& doc, const QString& shownView, bool pictures);

// Writes the page to `path`, with progress stages. Throws EVzError when it cannot be written.
void ExportWebPage(TTimelineDocument& doc, const QString& path, const QString& shownView,
                   bool pictures);
