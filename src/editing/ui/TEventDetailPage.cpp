// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TEventDetailPage.h"

#include "editing/PictureField.h"
#include "editing/ui/TLinkRow.h"
#include "common/ui/TModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr QSize kSmall(120, 90);

// Fitted returns a null pixmap for a null image. An image that already fits both sides is shown at
// its own size and never enlarged; a larger one shrinks, keeping its aspect. For example, 400×100
// into 120×90 gives 120×30.
QPixmap Fitted(const QImage& image, QSize area) {
    if (image.isNull())
        return {};
    if (image.width() <= area.width() && image.height() <= area.height())
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* PictureBox(QSize size, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setFixedSize(size);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::StyledPanel);
    box->setStyleSheet(QStringLiteral("QLabel { background: #f4f5f7; }"));
    return box;
}
} // namespace

TEventDetailPage::TEventDetailPage(TDetailLayout layout, QWidget* parent) : QWidget(parent), m_layout(layout) {
    setObjectName(layout == TDetailLayout::Standard ? QStringLiteral("pgeStandard") : QStringLiteral("pgeText"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 10);
    auto* top = new QHBoxLayout;
    // The href is only a placeholder. Activating the link emits BackRequested, and the text is
    // never opened as an address.
    lnkBack = new QLabel(tr("<a href=\"#\" style=\"color:#1f5fae; text-decoration:none;\">&lt;&lt;&lt; Back</a>"), this);
    lnkBack->setObjectName(QStringLiteral("lnkBack"));
    lnkBack->setCursor(Qt::PointingHandCursor);
    connect(lnkBack, &QLabel::linkActivated, this, &TEventDetailPage::BackRequested);
    top->addWidget(lnkBack);
    top->addSpacing(16);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: #1f3b63;"));
    lblTitle->setWordWrap(true);
    // Plain text, so a title that contains markup characters shows them literally.
    lblTitle->setTextFormat(Qt::PlainText);
    top->addWidget(lblTitle, 1);
    // lnkHearText exists only in the text layout and imgLarge only in the standard one. Each stays
    // null in the other layout, which is why later code tests imgLarge before using it.
    if (layout == TDetailLayout::Text) {
        lnkHearText = new QLabel(tr("<a href=\"#\" style=\"color:#1f5fae; text-decoration:none;\">Hear text</a>"), this);
        lnkHearText->setObjectName(QStringLiteral("lnkHearText"));
        lnkHearText->setCursor(Qt::PointingHandCursor);
        connect(lnkHearText, &QLabel::linkActivated, this, &TEventDetailPage::HearTextRequested);
        top->addWidget(lnkHearText);
    }
    column->addLayout(top);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    if (layout == TDetailLayout::Standard) {
        imgLarge = PictureBox(LargePictureSize(), this);
        imgLarge->setObjectName(QStringLiteral("imgLarge"));
        imgLarge->setCursor(Qt::PointingHandCursor);
        imgLarge->setToolTip(tr("Back"));
        // Clicks on the large picture reach eventFilter, which turns a left-button release into
        // BackRequested.
        imgLarge->installEventFilter(this);
        auto* left = new QVBoxLayout;
        left->addWidget(imgLarge);
        left->addStretch(1);
        body->addLayout(left);
    }
    memDescription = new QPlainTextEdit(this);
    memDescription->setObjectName(QStringLiteral("memDescription"));
    memDescription->setReadOnly(true);
    memDescription->setFrameShape(QFrame::NoFrame);
    memDescription->setMinimumWidth(240);
    QFont textFont = memDescription->font();
    // The description text is enlarged by 1.25 in the text layout and by 1.1 in the standard one.
    textFont.setPointSizeF(textFont.pointSizeF() * (layout == TDetailLayout::Text ? 1.25 : 1.1));
    memDescription->setFont(textFont);
    // A custom menu replaces the default one and offers only Copy, which goes through
    // CopyDescription.
    memDescription->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memDescription, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        QAction* copy = menu.addAction(tr("Copy"));
        if (menu.exec(memDescription->mapToGlobal(at)) == copy)
            CopyDescription();
    });
    body->addWidget(memDescription, 1);
    auto* smalls = new QVBoxLayout;
    // There are three slots; index i here matches m_pictures[i] and detail.Pictures[i].
    for (int i = 0; i < 3; ++i) {
        imgSmall[i] = PictureBox(kSmall, this);
        imgSmall[i]->setObjectName(QStringLiteral("imgSmall%1").arg(i + 1));
        imgSmall[i]->installEventFilter(this);
        smalls->addWidget(imgSmall[i]);
    }
    smalls->addStretch(1);
    body->addLayout(smalls);
    column->addLayout(body, 1);

    lblLinks = new QLabel(tr("Links"), this);
    lblLinks->setObjectName(QStringLiteral("lblLinks"));
    lblLinks->setStyleSheet(QStringLiteral("color: #5a6472;"));
    column->addWidget(lblLinks);
    sbxLinks = new QScrollArea(this);
    sbxLinks->setObjectName(QStringLiteral("sbxLinks"));
    sbxLinks->setFrameShape(QFrame::NoFrame);
    // The resizable widget follows the area's width, so TLinkRow::resizeEvent rewraps the links
    // when the page is resized; the fixed 64-pixel height scrolls vertically past that.
    sbxLinks->setWidgetResizable(true);
    sbxLinks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbxLinks->setFixedHeight(64);
    pnlLinks = new TLinkRow(sbxLinks);
    sbxLinks->setWidget(pnlLinks);
    column->addWidget(sbxLinks);
}

void TEventDetailPage::ShowEvent(const TEventDetail& detail) {
    // The copy is kept so that EventID can still answer after the call.
    m_detail = detail;
    lblTitle->setText(detail.Title);
    memDescription->setPlainText(detail.Description);
    // Only the slots that hold something show: an event without pictures or links has no
    // empty boxes.
    int first = -1;
    for (int i = 0; i < 3; ++i) {
        m_pictures[i] = ReadPictureField(detail.Pictures[i]);
        // A null image gives a null pixmap and a hidden, arrow-cursor slot, so an empty field
        // leaves no empty box.
        imgSmall[i]->setPixmap(Fitted(m_pictures[i], imgSmall[i]->contentsRect().size()));
        imgSmall[i]->setCursor(m_pictures[i].isNull() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        imgSmall[i]->setVisible(!m_pictures[i].isNull());
        if (first < 0 && !m_pictures[i].isNull())
            first = i;
    }
    if (imgLarge)
        imgLarge->setVisible(first >= 0);
    // The large area shows the first filled slot; with no pictures, slot 0's null image clears it.
    // For example, pictures only in slots 1 and 2 give first = 1.
    ShowLarge(std::max(first, 0));
    // SetLinks is called even for blank text so that the previous event's labels are freed; only
    // the label and the scroll area are hidden.
    pnlLinks->SetLinks(detail.Links);
    const bool links = !detail.Links.trimmed().isEmpty();
    lblLinks->setVisible(links);
    sbxLinks->setVisible(links);
}

void TEventDetailPage::ShowLarge(int index) {
    // The index is recorded in both layouts, so LargePictureIndex answers even where there is no
    // large box.
    m_large = index;
    if (imgLarge)
        imgLarge->setPixmap(Fitted(m_pictures[index], imgLarge->contentsRect().size()));
}

// An index outside 0..2 is ignored.
void TEventDetailPage::PictureClicked(int index) {
    if (index < 0 || index > 2)
        return;
    // In the standard layout the picture becomes the large one; in the text layout a non-null
    // picture opens in a modal viewer that lives on the stack until the run returns.
    if (m_layout == TDetailLayout::Standard) {
        ShowLarge(index);
        return;
    }
    if (m_pictures[index].isNull())
        return;
    TfrmPictureViewer viewer(m_pictures[index], this);
    TModalRunner::Run(viewer);
}

void TEventDetailPage::CopyDescription() {
    // selectedText marks line breaks with the Unicode paragraph separator. These are turned into
    // newlines so the pasted text keeps its lines; with no selection the whole text is copied.
    QString selected = memDescription->textCursor().selectedText();
    QGuiApplication::clipboard()->setText(selected.isEmpty() ? memDescription->toPlainText()
                                                             : selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

// The event is consumed only for a left-button release on one of the picture boxes; everything
// else goes to the base filter.
bool TEventDetailPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgLarge) {
            Q_EMIT BackRequested();
            return true;
        }
        for (int i = 0; i < 3; ++i) {
            if (watched == imgSmall[i]) {
                PictureClicked(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

TfrmPictureViewer::TfrmPictureViewer(const QImage& picture, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPictureViewer"));
    setWindowTitle(tr("Picture"));
    auto* column = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    imgPicture = new QLabel(area);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    // The picture is shown unscaled inside a scroll area, so a large picture scrolls instead of
    // shrinking.
    imgPicture->setPixmap(QPixmap::fromImage(picture));
    area->setWidget(imgPicture);
    area->setAlignment(Qt::AlignCenter);
    column->addWidget(area, 1);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    column->addLayout(row);
    // The window size is the picture plus room for margins and the Close row, capped at 90% of the
    // primary screen's available size and kept at least 240 by 160. For example, a 3000×2000
    // picture on a 1920×1040 screen gives 3040×2080, bounded to 1728×936.
    QSize wanted = picture.size() + QSize(40, 80);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize() * 0.9);
    resize(wanted.expandedTo(QSize(240, 160)));
}
