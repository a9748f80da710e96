// SPDX-License-Identifier: GPL-3.0-or-later
// The text browser of the help window: reads the bundled pages and answers "search:" addresses
// with a page of results, so searches take part in Back and Forward like any page.
#pragma once

#include <QTextBrowser>

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    static QUrl SearchUrl(const QString& words);

    QVariant loadResource(int type, const QUrl& name) override;
};
