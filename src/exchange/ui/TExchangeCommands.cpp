// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TExchangeCommands.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlGraph.h"
#include "display/TtlRender.h"
#include "exchange/OfficeApps.h"
#include "exchange/PrintLayout.h"
#include "exchange/ScaleReport.h"
#include "exchange/ui/TdlgPoster.h"
#include "exchange/ui/TdlgScale.h"
#include "exchange/ui/TfrmExportAsImage.h"
#include "common/ui/TModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {
// Caption of the message boxes this file shows.
const QString kCaption = QStringLiteral("Vezizivu");
// The resolution the painting path's point sizes are made for: pages stay vector drawings.
constexpr int kPrintDpi = 96;

// The hourglass for the length of a step, on every path out.
class TWaitCursor {
public:
    // The cursor is set in the constructor and restored in the destructor, so it is restored on
    // returns and exceptions alike. Copying is deleted so each object restores exactly once.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Only the file name is searched, so a dot in a folder name is never taken. The result keeps the
// dot: "x.tar.jpg" gives ".jpg", and a name with no dot gives an empty string.
QString Suffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}
} // namespace

TExchangeCommands::TExchangeCommands(TTimeLine& timeline, QWidget* window)
    : QObject(window), m_timeline(timeline), m_window(window) {}

TExchangeCommands::~TExchangeCommands() = default;

QPrinter& TExchangeCommands::Printer() {
    // The printer is made on first use and then kept, so what PrintSetup and the print dialogs set
    // carries over to later prints.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

std::optional<TPagePicture> TExchangeCommands::TakePicture(const TPictureCut& cut) {
    // With no Source callback set, a default source is used; when it matches neither case below,
    // the user gets the error message.
    const TPictureSource source = Source ? Source() : TPictureSource{};
    if (source.Kind == TPictureSourceKind::Timeline) {
        const QRect area = TimelinePictureArea(m_timeline, cut);
        TTimeLine* timeline = &m_timeline;
        // The timeline is painted only when the picture is painted, through a captured pointer, so
        // it must outlive the picture. A panel, by contrast, is grabbed into a pixmap at once.
        return TPagePicture{area.size(), [timeline, area](QPainter& painter) {
                                PaintSurfaceArea(*timeline, painter, area);
                            }};
    }
    if (source.Kind == TPictureSourceKind::Panel && source.Panel) {
        const QRect rect = PictureRect(TBorderRule::WholeArea, source.Panel->size(), cut);
        const QPixmap pixmap = source.Panel->grab(rect);
        return TPagePicture{rect.size(),
                            [pixmap](QPainter& painter) { painter.drawPixmap(0, 0, pixmap); }};
    }
    Dialogs().ShowMessage(TMsgKind::Error, NoPictureText(), kCaption);
    return std::nullopt;
}

QImage TExchangeCommands::ToImage(const TPagePicture& picture) {
    // Format_RGB32 is not initialised, so it is filled white first. The painter is ended before
    // conversion, and RGB888 drops the unused fourth byte.
    QImage image(picture.Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void TExchangeCommands::CopyImage() {
    const TPictureSource source = Source ? Source() : TPictureSource{};
    TCopyChoice choice = TCopyChoice::AllOfArea;
    // Only the timeline asks which part to copy; cancelling the dialog copies nothing.
    if (source.Kind == TPictureSourceKind::Timeline) {
        TfrmExportAsImage dialog(m_window);
        if (TModalRunner::Run(dialog) != QDialog::Accepted)
            return;
        choice = dialog.Choice();
    }
    // The picture is drawn off screen, so the dialog just closed never shows in it.
    const TPictureCut cut = source.Kind == TPictureSourceKind::Timeline
                                ? CopyCut(m_timeline, choice)
                                : TPictureCut{};
    TWaitCursor wait;
    const auto picture = TakePicture(cut);
    if (!picture)
        return;
    QGuiApplication::clipboard()->setImage(ToImage(*picture));
}

void TExchangeCommands::SaveImage() {
    // The source is checked before asking for a path, so the user is not asked for a file name
    // that cannot be filled.
    if ((Source ? Source() : TPictureSource{}).Kind == TPictureSourceKind::None) {
        Dialogs().ShowMessage(TMsgKind::Error, NoPictureText(), kCaption);
        return;
    }
    TFileDialogOptions options;
    options.Title = tr("Save Image");
    options.Filter = SaveImageFilter();
    options.DefaultExt = QStringLiteral("jpg");
    options.OverwritePrompt = true;
    const auto path = Dialogs().SaveFileName(options);
    if (!path)
        return;
    const QString ext = Suffix(*path);
    // The extension comes from the chosen name, so a typed-in extension that is not a picture type
    // is refused before anything is drawn.
    if (!IsPictureExtension(ext)) {
        Dialogs().ShowMessage(TMsgKind::Error,
                              tr("File extension not recognised: %1").arg(ext), kCaption);
        return;
    }
    const auto picture = TakePicture();
    if (!picture)
        return;
    TWaitCursor wait;
    SavePicture(*path, picture->Size, picture->Paint);
}

void TExchangeCommands::Print() {
    const auto picture = TakePicture();
    if (!picture)
        return;
    // The page is turned the way the picture prints largest; the dialog may turn it back.
    Printer().setPageOrientation(PictureOrientation(picture->Size));
    QPrintDialog dialog(&Printer(), m_window);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    TWaitCursor wait;
    // The resolution is set after the dialog closes and just before painting.
    Printer().setResolution(kPrintDpi);
    PrintPicturePage(Printer(), picture->Size, picture->Paint);
}

void TExchangeCommands::PrintSetup() {
    // Sizes and margins in the units of the user's locale: paper is measured in inches only in
    // the United States system (British paper is A4, in millimetres).
    const QPageLayout::Unit units = QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                        ? QPageLayout::Inch
                                        : QPageLayout::Millimeter;
    QPageLayout layout = Printer().pageLayout();
    layout.setUnits(units);
    Printer().setPageLayout(layout);
    QPageSetupDialog dialog(&Printer(), m_window);
    // Every combo box of the dialog that holds the chosen unit as item data is switched to it.
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        if (const int index = box->findData(QVariant::fromValue(units)); index >= 0)
            box->setCurrentIndex(index);
    TModalRunner::Run(dialog);
}

void TExchangeCommands::PrintPoster() {
    QImage preview;
    {
        TWaitCursor wait;
        const QSize surface = m_timeline.Graph().Size();
        // The preview needs no more than a few hundred pixels; draw it at a reduced scale.
        const double scale = std::min(1.0, 1200.0 / std::max(1, std::max(surface.width(), surface.height())));
        preview = QImage(QSize(std::max(1, int(surface.width() * scale)),
                               std::max(1, int(surface.height() * scale))),
                         QImage::Format_RGB32);
        QPainter painter(&preview);
        painter.scale(scale, scale);
        PaintSurfaceArea(m_timeline, painter, QRect(QPoint(0, 0), surface));
    }
    TdlgPoster dialog(preview, m_window);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    QPrintDialog printDialog(&Printer(), m_window);
    if (TModalRunner::Run(printDialog) != QDialog::Accepted)
        return;
    TWaitCursor wait;
    Printer().setResolution(kPrintDpi);
    ::PrintPoster(Printer(), m_timeline, dialog.Poster());
}

void TExchangeCommands::Scale() {
    TdlgScale dialog(m_window);
    // OnGo runs while the dialog is open. An exception is handed to OnError, or dropped when
    // OnError is unset, so a failed report never closes the dialog. The typed title is replaced by
    // TitleText's.
    dialog.OnGo = [this](const TScaleRequest& typed) {
        try {
            TScaleRequest request = typed;
            request.Title = TitleText ? TitleText() : QString();
            TWaitCursor wait;
            OpenWithDesktop(WriteScaleReport(BuildScaleReport(m_timeline, request)));
        } catch (const std::exception& e) {
            if (OnError)
                OnError(e);
        }
    };
    TModalRunner::Run(dialog);
}

void TExchangeCommands::Office(TOfficeExport kind) {
    // Nothing is shown when there is no result. The message appears only when a file was written
    // but could not be opened.
    const std::optional<TOfficeExportResult> result = RunOfficeExport(m_timeline, kind);
    if (result && !result->Opened)
        Dialogs().ShowMessage(TMsgKind::Information, OfficeNotOpenedText(result->Path), OfficeExportCaption(kind));
}
