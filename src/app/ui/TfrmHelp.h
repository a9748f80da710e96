// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: bundled help pages opened by topic name, with Back, Forward, the index and a
// search over every page. One window is reused; it is not modal.
#pragma once

#include <QDialog>
#include <QUrl>

class QLineEdit;
class QToolButton;
class THelpBrowser;

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    // Shows the page of `topic` (the index for a topic without a page) and brings the window up.
    void ShowTopic(const QString& topic);
    // Shows the pages that contain every word of `words`.
    void Search(const QString& words);
    void ShowIndex();

    QString CurrentTopic() const { return m_topic; }
    QUrl CurrentPage() const;
    QString CurrentText() const;

    THelpBrowser* txtPage;
    QToolButton* btnBack;
    QToolButton* btnForward;
    QToolButton* btnIndex;
    QLineEdit* edtSearch;

private:
    void Open(const QUrl& page);
    void UpdateTitle();

    QString m_topic;
};
