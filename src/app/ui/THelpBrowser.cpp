// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/THelpBrowser.h"

#include "app/HelpTopics.h"

#include <QUrlQuery>

namespace {
const QLatin1String kSearchScheme("search");
}

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links that point outside the help pages are passed to the desktop's own handler instead of
    // being loaded in this browser.
    setOpenExternalLinks(true);
    document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: x-large; color: #2b579a; } h2 { font-size: large; color: #2b579a; } "
        "th { background-color: #e4ebf5; } a { color: #1d5fb4; }"));
    document()->setDocumentMargin(12);
}

// The words are simplified first, so "  shift   events " becomes the query q=shift events on
// search:results, and the same words always give the same address in the history.
QUrl THelpBrowser::SearchUrl(const QString& words) {
    QUrl url;
    url.setScheme(kSearchScheme);
    url.setPath(QStringLiteral("results"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), words.simplified());
    url.setQuery(query);
    return url;
}

// Only HTML pages are answered here; pictures and other resource types go to the base class at the
// end.
QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        if (name.scheme() == kSearchScheme) {
            // FullyDecoded returns the words as typed, with encoded spaces and signs undone.
            const QString words = QUrlQuery(name).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
            return THelpTopics::SearchResultsHtml(words, THelpTopics::Search(words));
        }
        const QString html = THelpTopics::Html(name);
        if (!html.isEmpty())
            return html;
        // An address outside the bundled pages: the index rather than an empty page.
        return THelpTopics::Html(THelpTopics::IndexPage());
    }
    return QTextBrowser::loadResource(type, name);
}
