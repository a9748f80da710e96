// SPDX-License-Identifier: GPL-3.0-or-later
// "Export as Web Page...": the displayed timeline as one self-contained HTML file that anyone
// can open offline. The page carries the display engine's own layout (bars, labels, icons, bays,
// axis, title, introduction box, legend) as data, with the page's script and style from the
// program's resources; it draws, pans, zooms, searches and shows event details by itself and
// makes no request to any address (its Content-Security-Policy forbids them).
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class TTimeLine;

// A saved view as the page offers it: the events its search selects and the range it shows.
struct TWebPageView {
    QString Name;
    std::vector<int> Ids;
    double Start = 0;
    double End = 0;
    QString Title;
    bool TitleVisible = false;
};

struct TWebPageOptions {
    // Up to three pictures of each event, reduced to at most PictureSide pixels on the long side.
    bool Pictures = true;
    // The view the layout comes from (shown as the selected view), and the saved views.
    QString ViewName;
    std::vector<TWebPageView> Views;
    // The page's title in the browser (the timeline's file name, for instance).
    QString DocumentTitle;
};

// The longest side of an embedded picture, in pixels.
constexpr int WebPagePictureSide = 1200;
// The pictures embedded for one event.
constexpr int WebPagePicturesPerEvent = 3;

// The page's data: the built display of `timeline` as compact JSON.
QByteArray WebPageData(TTimeLine& timeline, const TWebPageOptions& options);

// JSON made safe to stand inside a <script> element: "<", ">" and "&" become \u escapes, so no
// text of the timeline can end the element or open a comment.
QByteArray ScriptSafeJson(const QByteArray& json);

// The complete page for the built display of `timeline`. Progress stages and the meter move
// while it is made.
QByteArray BuildWebPage(TTimeLine& timeline, const TWebPageOptions& options);

// Writes BuildWebPage to `path` (replaced as a whole). Throws EVzError when it cannot be written.
void WriteWebPage(TTimeLine& timeline, const TWebPageOptions& options, const QString& path);
