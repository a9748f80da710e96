// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpTopics.h"

#include "app/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

// Registers the compiled "help" resource so ":/help/..." paths resolve. ReadPage and Pages call it
// before every access.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace {
// Topic holds the untranslated source text, and PageOf also compares it in translated form.
struct TTopicPage {
    const char* Topic;
    const char* Page;
};

// Topic names are the captions of the windows and dialogs (their Help links ask for the caption,
// in the language shown), the wizard's page names and the names the main window asks for.
const TTopicPage kTopics[] = {
    {QT_TRANSLATE_NOOP("THelpTopics", "Help"), "help.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Help and Tutorials"), "getting-started.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Vezizivu"), "timeline.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Text View"), "event-details.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "New"), "files.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Open"), "files.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Save"), "files.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "New Vezizivu Wizard"), "new-timeline-wizard.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Set Time Range"), "wizard-time-range.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Add Events"), "wizard-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Display Options"), "colours-formatting.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done"), "wizard-done.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done!"), "wizard-done.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done1"), "adding-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done2"), "editing-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done3"), "layout.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "All Done4"), "colours-formatting.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "New Event"), "adding-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit Event"), "editing-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit Link"), "links.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Whoa, big image!"), "big-image.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Picture"), "event-details.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Groups"), "groups.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Shift Events"), "shift-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Duplicate Event"), "duplicate-event.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Import Pictures"), "import-pictures.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Restore Events"), "restore-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Vezizivu Units"), "units.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Axis"), "axis.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Axis Style"), "axis.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit Axis Label"), "axis.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Label Style"), "label-style.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Display Properties"), "display-properties.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Miscellaneous Bar Settings"), "bar-settings.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Bar Width"), "bar-settings.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Min. Bar Height"), "bar-settings.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Bays"), "bays.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Maximum Events to Display"), "max-events.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Font"), "colours-formatting.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Title"), "title-legend.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit Title"), "title-legend.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Annotation"), "title-legend.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Legend"), "title-legend.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Eras"), "eras.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Add Era"), "eras.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit Era"), "eras.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Search"), "search.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Advanced Search"), "search.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Views"), "views.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Edit / Inspect View"), "views.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Import from Excel"), "import-excel.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Data Import"), "import-excel.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "View Data"), "import-excel.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Import from Vezizivu"), "import-timeline.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Smart Export"), "import-timeline.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Smart Import"), "import-timeline.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Export To Excel"), "export-office.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Export to Word"), "export-office.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Copy to Clipboard"), "images-printing.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Save Image"), "images-printing.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Print Poster"), "images-printing.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Scale Your Timeline"), "scale.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Publish to Web"), "publish-web.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Export as Web Page"), "web-page.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Netshelf"), "publish-web.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Secure Area"), "publish-web.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Feedback"), "feedback.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Kiosk Mode"), "kiosk.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Slide Show"), "kiosk.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Options"), "options.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Properties"), "properties.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Password Protection"), "properties.html"},
    {QT_TRANSLATE_NOOP("THelpTopics", "Oops!"), "errors.html"},
};

// A topic that ends in this suffix, ignoring case, and is longer than it, such as "Edit
// Event_dates", opens kDatesPage. "_dates" on its own does not.
const QLatin1String kDatesSuffix("_dates");
const QLatin1String kDatesPage("entering-dates.html");
const QLatin1String kIndexPage("index.html");

// For example, "timeline.html" gives "qrc:/help/timeline.html".
QUrl PageUrl(const QString& file) {
    return QUrl(QStringLiteral("qrc:/help/") + file);
}

// Only qrc addresses under "/help/" map to a resource path, for example ":/help/timeline.html".
// Anything else gives an empty path, which is why Html, Title and PlainText return empty strings
// for other addresses.
QString ResourcePath(const QUrl& page) {
    if (page.scheme() != QLatin1String("qrc") || !page.path().startsWith(QLatin1String("/help/")))
        return {};
    return QLatin1Char(':') + page.path();
}

// Returns an empty string for an address that is not bundled or for a file that does not open.
// Content is decoded as UTF-8.
QString ReadPage(const QUrl& page) {
    InitHelpResources();
    const QString path = ResourcePath(page);
    if (path.isEmpty())
        return {};
    // The page in the language shown when there is one; the English page otherwise.
    const QString translated = QStringLiteral(":/help/%1/%2").arg(CurrentLanguage(), QFileInfo(path).fileName());
    // With German shown, ":/help/de/timeline.html" is used when it exists; otherwise the English
    // ":/help/timeline.html" is read.
    QFile file(CurrentLanguage() != QLatin1String("en") && QFileInfo(translated).isFile() ? translated : path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The first pass compares the table's English names and the second pass compares their
// translations in the current catalogue. Both ignore letter case, and the first match in table
// order wins. Returns nullptr when neither pass matches, which PageFor turns into the index.
const char* PageOf(const QString& topic) {
    for (const TTopicPage& t : kTopics)
        if (topic.compare(QLatin1String(t.Topic), Qt::CaseInsensitive) == 0)
            return t.Page;
    // A caption in the language shown.
    for (const TTopicPage& t : kTopics)
        if (topic.compare(QCoreApplication::translate("THelpTopics", t.Topic), Qt::CaseInsensitive) == 0)
            return t.Page;
    return nullptr;
}
} // namespace

QString THelpTopics::Html(const QUrl& page) {
    return ReadPage(page);
}

// Gives "qrc:/help/index.html".
QUrl THelpTopics::IndexPage() {
    return PageUrl(kIndexPage);
}

// Applies the same rules as PageFor, so true means PageFor will not fall back to the index.
bool THelpTopics::HasPage(const QString& topic) {
    const QString name = topic.trimmed();
    if (name.endsWith(kDatesSuffix, Qt::CaseInsensitive) && name.size() > kDatesSuffix.size())
        return true;
    return PageOf(name) != nullptr;
}

QUrl THelpTopics::PageFor(const QString& topic) {
    // Surrounding whitespace is trimmed before matching, so " Groups " finds groups.html.
    const QString name = topic.trimmed();
    if (name.endsWith(kDatesSuffix, Qt::CaseInsensitive) && name.size() > kDatesSuffix.size())
        return PageUrl(kDatesPage);
    if (const char* page = PageOf(name))
        return PageUrl(QLatin1String(page));
    return IndexPage();
}

// Returns the English source names in table order. Several names share a page.
QStringList THelpTopics::Topics() {
    QStringList topics;
    for (const TTopicPage& t : kTopics)
        topics << QLatin1String(t.Topic);
    return topics;
}

// The index comes first, then each page it links in the order of its first link. Only lowercase
// names made of letters, digits and hyphens match the pattern. Pages the index does not link are
// added at the end. contains() keeps each page to one entry. Language subfolders such as
// ":/help/de" are directories, so the Files filter leaves them out.
QList<QUrl> THelpTopics::Pages() {
    InitHelpResources();
    QList<QUrl> pages;
    // In the order of the index, so search results read like it.
    static const QRegularExpression link(QStringLiteral("href=\"([a-z0-9-]+\\.html)\""));
    auto it = link.globalMatch(ReadPage(IndexPage()));
    pages << IndexPage();
    while (it.hasNext()) {
        const QUrl page = PageUrl(it.next().captured(1));
        if (!pages.contains(page))
            pages << page;
    }
    for (const QString& file : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QUrl page = PageUrl(file);
        if (!pages.contains(page))
            pages << page;
    }
    return pages;
}

QString THelpTopics::Title(const QUrl& page) {
    // Takes the first <title> element. A title that contains markup does not match [^<]* and gives
    // an empty result. Entities such as &amp; are decoded through fromHtml.
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch m = title.match(ReadPage(page));
    return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed() : QString();
}

QString THelpTopics::PlainText(const QUrl& page) {
    // An empty result means the page is missing or not bundled, and it is returned without
    // parsing.
    const QString html = ReadPage(page);
    return html.isEmpty() ? QString() : QTextDocumentFragment::fromHtml(html).toPlainText();
}

// Words are split on any run of whitespace: "  time   line " gives "time" and "line". No words
// means no hits. Each word is a case-insensitive substring test, so "era" also matches "generate".
// The index page is skipped. Hits keep the order of Pages.
QList<THelpTopics::THit> THelpTopics::Search(const QString& words) {
    const QStringList wanted = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<THit> hits;
    if (wanted.isEmpty())
        return hits;
    for (const QUrl& page : Pages()) {
        if (page == IndexPage())
            continue;
        const QString text = PlainText(page);
        const bool all = std::all_of(wanted.begin(), wanted.end(),
                                     [&text](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
        if (all)
            hits.push_back({page, Title(page)});
    }
    return hits;
}

// The heading and the messages are translated. The search words and hit titles are HTML-escaped,
// while the URLs are inserted as they are.
QString THelpTopics::SearchResultsHtml(const QString& words, const QList<THit>& hits) {
    QString html = tr("<html><head><title>Search</title></head><body><h1>Search: %1</h1>")
                       .arg(words.simplified().toHtmlEscaped());
    if (hits.isEmpty()) {
        html += tr("<p>No page contains all of these words. Try fewer or other words, or look "
                               "through the <a href=\"%1\">index</a>.</p>")
                    .arg(IndexPage().toString());
    } else {
        html += tr("<p>%1 found:</p><ul>")
                    .arg(hits.size() == 1 ? tr("One page") : tr("%1 pages").arg(hits.size()));
        for (const THit& hit : hits)
            html += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(hit.Page.toString(), hit.Title.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}
