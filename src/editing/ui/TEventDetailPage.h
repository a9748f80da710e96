// SPDX-License-Identifier: GPL-3.0-or-later
// An event shown full-size on a page of the main window, in the standard layout (a large picture
// area beside the description) or the text layout (the description fills the page). Both show
// the title, the pictures small on the right, the row of links and "<<< Back"; picture slots
// and the links row without content are hidden.
#pragma once

#include "editing/EventDetail.h"
#include "editing/ImageImport.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class TLinkRow;

enum class TDetailLayout { Standard, Text };

class TEventDetailPage : public QWidget {
    Q_OBJECT
public:
    TEventDetailPage(TDetailLayout layout, QWidget* parent = nullptr);

    // The size of the large picture area of the standard layout.
    static QSize LargePictureSize() { return LargePictureArea; }

    TDetailLayout Layout() const { return m_layout; }
    QLabel* lblTitle;
    QLabel* lnkBack;
    QPlainTextEdit* memDescription;
    QLabel* imgSmall[3];
    QLabel* imgLarge = nullptr; // standard layout only
    QLabel* lnkHearText = nullptr; // text layout only
    QLabel* lblLinks;
    QScrollArea* sbxLinks;
    TLinkRow* pnlLinks;

    void ShowEvent(const TEventDetail& detail);
    int EventID() const { return m_detail.ID; }
    // Standard: the picture in the large area; text: opens the full-size viewer.
    void PictureClicked(int index);
    int LargePictureIndex() const { return m_large; }
    // Copy on the description: the selection, or the whole text without one.
    void CopyDescription();

Q_SIGNALS:
    void BackRequested();
    // "Hear text": the description read aloud.
    void HearTextRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLarge(int index);

    TDetailLayout m_layout;
    TEventDetail m_detail;
    QImage m_pictures[3];
    int m_large = 0;
};

// The full-size picture of one picture field, with "Close".
class TfrmPictureViewer : public QDialog {
    Q_OBJECT
public:
    TfrmPictureViewer(const QImage& picture, QWidget* parent = nullptr);
    QLabel* imgPicture;
};
