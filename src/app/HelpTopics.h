// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages bundled with the program and the topic names that open them. Dialogs ask for
// help by their caption; a caption followed by "_dates" asks for the page on entering dates.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class THelpTopics {
    Q_DECLARE_TR_FUNCTIONS(THelpTopics)

public:
    // The page of `topic` (letter case ignored); the index for a topic without a page.
    static QUrl PageFor(const QString& topic);
    static bool HasPage(const QString& topic);
    static QUrl IndexPage();
    // Every topic name the table knows.
    static QStringList Topics();
    // Every bundled page.
    static QList<QUrl> Pages();

    // The HTML of a bundled page; empty for any other address.
    static QString Html(const QUrl& page);
    // A page's title (its <title>) and its text without markup; empty when it is not bundled.
    static QString Title(const QUrl& page);
    static QString PlainText(const QUrl& page);

    struct THit {
        QUrl Page;
        QString Title;
    };
    // The pages that contain every word of `words` (letter case ignored), in index order.
    static QList<THit> Search(const QString& words);
    // A page listing `hits` as links, for the viewer.
    static QString SearchResultsHtml(const QString& words, const QList<THit>& hits);
};
