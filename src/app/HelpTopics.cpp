// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpTopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace {
struct TTopicPage {
    const char* Topic;
    const char* Page;
};

// Topic names are the captions of the windows and dialogs (their Help links ask for the caption),
// the wizard's page names and the names the main window asks for.
const TTopicPage kTopics[] = {
    {"Help", "help.html"},
    {"Help and Tutorials", "getting-started.html"},
    {"Vezizivu", "timeline.html"},
    {"Text View", "event-details.html"},
    {"New", "files.html"},
    {"Open", "files.html"},
    {"Save", "files.html"},
    {"New Vezizivu Wizard", "new-timeline-wizard.html"},
    {"Set Time Range", "wizard-time-range.html"},
    {"Add Events", "wizard-events.html"},
    {"Display Options", "colours-formatting.html"},
    {"All Done", "wizard-done.html"},
    {"All Done!", "wizard-done.html"},
    {"All Done1", "adding-events.html"},
    {"All Done2", "editing-events.html"},
    {"All Done3", "layout.html"},
    {"All Done4", "colours-formatting.html"},
    {"New Event", "adding-events.html"},
    {"Edit Event", "editing-events.html"},
    {"Edit Link", "links.html"},
    {"Whoa, big image!", "big-image.html"},
    {"Picture", "event-details.html"},
    {"Groups", "groups.html"},
    {"Shift Events", "shift-events.html"},
    {"Duplicate Event", "duplicate-event.html"},
    {"Import Pictures", "import-pictures.html"},
    {"Restore Events", "restore-events.html"},
    {"Vezizivu Units", "units.html"},
    {"Axis", "axis.html"},
    {"Axis Style", "axis.html"},
    {"Edit Axis Label", "axis.html"},
    {"Label Style", "label-style.html"},
    {"Display Properties", "display-properties.html"},
    {"Miscellaneous Bar Settings", "bar-settings.html"},
    {"Bar Width", "bar-settings.html"},
    {"Min. Bar Height", "bar-settings.html"},
    {"Bays", "bays.html"},
    {"Maximum Events to Display", "max-events.html"},
    {"Font", "colours-formatting.html"},
    {"Title", "title-legend.html"},
    {"Edit Title", "title-legend.html"},
    {"Annotation", "title-legend.html"},
    {"Legend", "title-legend.html"},
    {"Eras", "eras.html"},
    {"Add Era", "eras.html"},
    {"Edit Era", "eras.html"},
    {"Search", "search.html"},
    {"Advanced Search", "search.html"},
    {"Views", "views.html"},
    {"Edit / Inspect View", "views.html"},
    {"Import from Excel", "import-excel.html"},
    {"Data Import", "import-excel.html"},
    {"View Data", "import-excel.html"},
    {"Import from Vezizivu", "import-timeline.html"},
    {"Smart Export", "import-timeline.html"},
    {"Smart Import", "import-timeline.html"},
    {"Export To Excel", "export-office.html"},
    {"Export to Word", "export-office.html"},
    {"Copy to Clipboard", "images-printing.html"},
    {"Save Image", "images-printing.html"},
    {"Print Poster", "images-printing.html"},
    {"Scale Your Timeline", "scale.html"},
    {"Publish to Web", "publish-web.html"},
    {"Export as Web Page", "web-page.html"},
    {"Netshelf", "publish-web.html"},
    {"Secure Area", "publish-web.html"},
    {"Feedback", "feedback.html"},
    {"Kiosk Mode", "kiosk.html"},
    {"Slide Show", "kiosk.html"},
    {"Options", "options.html"},
    {"Properties", "properties.html"},
    {"Password Protection", "properties.html"},
    {"Oops!", "errors.html"},
};

const QLatin1String kDatesSuffix("_dates");
const QLatin1String kDatesPage("entering-dates.html");
const QLatin1String kIndexPage("index.html");

QUrl PageUrl(const QString& file) {
    return QUrl(QStringLiteral("qrc:/help/") + file);
}

QString ResourcePath(const QUrl& page) {
    if (page.scheme() != QLatin1String("qrc") || !page.path().startsWith(QLatin1String("/help/")))
        return {};
    return QLatin1Char(':') + page.path();
}

QString ReadPage(const QUrl& page) {
    InitHelpResources();
    const QString path = ResourcePath(page);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const char* PageOf(const QString& topic) {
    for (const TTopicPage& t : kTopics)
        if (topic.compare(QLatin1String(t.Topic), Qt::CaseInsensitive) == 0)
            return t.Page;
    return nullptr;
}
} // namespace

QString THelpTopics::Html(const QUrl& page) {
    return ReadPage(page);
}

QUrl THelpTopics::IndexPage() {
    return PageUrl(kIndexPage);
}

bool THelpTopics::HasPage(const QString& topic) {
    const QString name = topic.trimmed();
    if (name.endsWith(kDatesSuffix, Qt::CaseInsensitive) && name.size() > kDatesSuffix.size())
        return true;
    return PageOf(name) != nullptr;
}

QUrl THelpTopics::PageFor(const QString& topic) {
    const QString name = topic.trimmed();
    if (name.endsWith(kDatesSuffix, Qt::CaseInsensitive) && name.size() > kDatesSuffix.size())
        return PageUrl(kDatesPage);
    if (const char* page = PageOf(name))
        return PageUrl(QLatin1String(page));
    return IndexPage();
}

QStringList THelpTopics::Topics() {
    QStringList topics;
    for (const TTopicPage& t : kTopics)
        topics << QLatin1String(t.Topic);
    return topics;
}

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
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch m = title.match(ReadPage(page));
    return m.hasMatch() ? QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().trimmed() : QString();
}

QString THelpTopics::PlainText(const QUrl& page) {
    const QString html = ReadPage(page);
    return html.isEmpty() ? QString() : QTextDocumentFragment::fromHtml(html).toPlainText();
}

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

QString THelpTopics::SearchResultsHtml(const QString& words, const QList<THit>& hits) {
    QString html = QStringLiteral("<html><head><title>Search</title></head><body><h1>Search: %1</h1>")
                       .arg(words.simplified().toHtmlEscaped());
    if (hits.isEmpty()) {
        html += QStringLiteral("<p>No page contains all of these words. Try fewer or other words, or look "
                               "through the <a href=\"%1\">index</a>.</p>")
                    .arg(IndexPage().toString());
    } else {
        html += QStringLiteral("<p>%1 found:</p><ul>")
                    .arg(hits.size() == 1 ? QStringLiteral("One page") : QStringLiteral("%1 pages").arg(hits.size()));
        for (const THit& hit : hits)
            html += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(hit.Page.toString(), hit.Title.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}
