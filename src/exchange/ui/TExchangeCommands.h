// SPDX-License-Identifier: GPL-3.0-or-later
// The work of the picture, print, scale and office commands of the main window: Copy Image,
// Save Image, Print, Print Set-up, Print Poster, Time to Distance Convert, Export To Excel,
// Export to Word and the two reports. Dialogs run through the modal runner and messages through
// the dialogs hook, so tests drive every step.
#pragma once

#include "exchange/OfficeExport.h"
#include "exchange/PictureFile.h"
#include "exchange/PictureRules.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;
class TTimeLine;

enum class TPictureSourceKind { None, Timeline, Panel };

// What the active page offers to take a picture of.
struct TPictureSource {
    TPictureSourceKind Kind = TPictureSourceKind::None;
    QWidget* Panel = nullptr; // the detail panel (whole client area)
};

// A picture of the active page, ready to be painted anywhere.
struct TPagePicture {
    QSize Size;
    TPicturePainter Paint;
};

class TExchangeCommands : public QObject {
    Q_OBJECT
public:
    TExchangeCommands(TTimeLine& timeline, QWidget* window);
    ~TExchangeCommands() override;

    // The active page's picture source, the timeline's title text and where errors raised
    // inside a modeless step go (the application's handler).
    std::function<TPictureSource()> Source;
    std::function<QString()> TitleText;
    std::function<void(const std::exception&)> OnError;

    static QString NoPictureText() {
        return tr("You can't take a picture of this page. Go to the timeline page.");
    }

    // The picture of the active page with `cut`; nothing (after the error box) when the page
    // has none.
    std::optional<TPagePicture> TakePicture(const TPictureCut& cut = {});
    // The picture as 24-bit pixels.
    static QImage ToImage(const TPagePicture& picture);

    void CopyImage();
    void SaveImage();
    void Print();
    void PrintSetup();
    void PrintPoster();
    void Scale();
    void Office(TOfficeExport kind);

    QPrinter& Printer();

private:
    TTimeLine& m_timeline;
    QWidget* m_window;
    std::unique_ptr<QPrinter> m_printer;
};
