// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmImageImport.h"

#include "editing/ui/TEventDetailPage.h"
#include "common/ui/TModalRunner.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

// The reduced copy goes to a path derived from the source, so the source file itself is never
// written.
TfrmImageImport::TfrmImageImport(const QString& sourcePath, QWidget* parent)
    : QDialog(parent), m_source(sourcePath), m_output(ReducedImagePath(sourcePath)) {
    setObjectName(QStringLiteral("frmImageImport"));
    setWindowTitle(tr("Whoa, big image!"));
    auto* column = new QVBoxLayout(this);
    lblFile = new QLabel(tr("File: ") + QFileInfo(sourcePath).fileName(), this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    QFont bold = lblFile->font();
    bold.setBold(true);
    lblFile->setFont(bold);
    column->addWidget(lblFile);
    auto* note = new QLabel(tr("Big images will slow down your timeline's performance. It's good practice "
                                           "to keep images as small as possible. We'll help you reduce it a bit..."),
                            this);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* untouched = new QLabel(tr("(the original will not be affected)"), this);
    untouched->setStyleSheet(QStringLiteral("color: #5a6472;"));
    column->addWidget(untouched);

    auto* body = new QHBoxLayout;
    imgPreview = new QLabel(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setFrameShape(QFrame::StyledPanel);
    // The preview box has a fixed size, and the width box below defaults to its inner width. By
    // default the reduced picture is therefore just as wide as the preview area.
    imgPreview->setFixedSize(TEventDetailPage::LargePictureSize());
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setStyleSheet(QStringLiteral("background: #f4f5f7;"));
    body->addWidget(imgPreview);

    auto* settings = new QGridLayout;
    chkLimitDimensions = new QCheckBox(tr("Limit Image Dimensions"), this);
    chkLimitDimensions->setChecked(true);
    settings->addWidget(chkLimitDimensions, 0, 0, 1, 2);
    settings->addWidget(new QLabel(tr("Width:"), this), 1, 0);
    edtWidth = new QSpinBox(this);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    edtWidth->setRange(0, 20000);
    edtWidth->setSingleStep(10);
    edtWidth->setValue(imgPreview->contentsRect().width());
    settings->addWidget(edtWidth, 1, 1);
    chkReduceQuality = new QCheckBox(tr("Reduce Image Quality"), this);
    chkReduceQuality->setChecked(true);
    settings->addWidget(chkReduceQuality, 2, 0, 1, 2);
    trkQuality = new QSlider(Qt::Horizontal, this);
    trkQuality->setObjectName(QStringLiteral("trkQuality"));
    trkQuality->setRange(0, 100);
    trkQuality->setValue(60);
    trkQuality->setMinimumWidth(130);
    auto* quality = new QLabel(this);
    quality->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settings->addWidget(trkQuality, 3, 0);
    settings->addWidget(quality, 3, 1);
    // The label only changes when the slider moves, so it is also set once by hand further down.
    connect(trkQuality, &QSlider::valueChanged, quality, [quality](int value) { quality->setText(QString::number(value)); });
    settings->addWidget(new QLabel(tr("Original size"), this), 4, 0);
    const QString size = QString::number(SizeInK(QFileInfo(sourcePath).size())) + QLatin1Char('K');
    lblOriginalSize = new QLabel(size, this);
    lblOriginalSize->setObjectName(QStringLiteral("lblOriginalSize"));
    settings->addWidget(lblOriginalSize, 4, 1);
    settings->addWidget(new QLabel(tr("Size now"), this), 5, 0);
    lblSizeNow = new QLabel(size, this);
    lblSizeNow->setObjectName(QStringLiteral("lblSizeNow"));
    lblSizeNow->setFont(bold);
    settings->addWidget(lblSizeNow, 5, 1);
    btnUpdate = new QPushButton(tr("Update"), this);
    settings->addWidget(btnUpdate, 6, 0, 1, 2);
    settings->setRowStretch(7, 1);
    body->addLayout(settings);
    column->addLayout(body);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);

    // The source is loaded once, and every Recompute reduces from this same image.
    m_image = LoadImportSource(sourcePath);
    // Changed starts the single-shot timer only when it is idle, so a burst of changes gives one
    // Recompute 500 ms after the first change. For example, changes at 0 ms and 300 ms recompute
    // once, at 500 ms. The width box is not connected, so its value is used at the next Update or
    // timed recompute.
    PreviewTimer.setSingleShot(true);
    PreviewTimer.setInterval(500);
    connect(&PreviewTimer, &QTimer::timeout, this, &TfrmImageImport::Recompute);
    connect(chkLimitDimensions, &QCheckBox::toggled, this, &TfrmImageImport::Changed);
    connect(chkReduceQuality, &QCheckBox::toggled, this, &TfrmImageImport::Changed);
    connect(trkQuality, &QSlider::valueChanged, this, &TfrmImageImport::Changed);
    quality->setText(QString::number(trkQuality->value()));
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmImageImport::UpdateClicked);
    // Recomputes when no preview exists yet or a change is still pending, so the file handed back
    // matches the controls.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // OK before the first preview: the reduced picture is made now.
        if (!m_computed || PreviewTimer.isActive())
            Recompute();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Showing the dialog schedules the first preview through the timer.
void TfrmImageImport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Changed();
}

void TfrmImageImport::Changed() {
    if (!PreviewTimer.isActive())
        PreviewTimer.start();
}

// Width values of 9 or less are ignored by Update.
void TfrmImageImport::UpdateClicked() {
    if (!edtWidth->text().isEmpty() && edtWidth->value() > 9)
        Recompute();
}

// Stopping the timer drops any pending preview of the same settings. m_computed is set even if the
// write fails, so OK does not retry it.
void TfrmImageImport::Recompute() {
    TReduceOptions options;
    options.LimitDimensions = chkLimitDimensions->isChecked();
    options.Width = edtWidth->value();
    options.ReduceQuality = chkReduceQuality->isChecked();
    options.Quality = trkQuality->value();
    const QImage reduced = ReduceImage(m_image, options);
    PreviewTimer.stop();
    m_computed = true;
    const qint64 bytes = WriteReducedImage(reduced, options, m_output);
    m_written = bytes >= 0;
    // A negative byte count means the write failed. The preview is then cleared, and ResultPath
    // falls back to the source.
    if (!m_written) {
        imgPreview->clear();
        return;
    }
    QImage shown;
    // The preview is read back from the written JPEG, so it shows the effect of the chosen
    // quality, not the in-memory image.
    shown.load(m_output, "JPEG");
    const QSize area = imgPreview->contentsRect().size();
    // Only a picture larger than the area is scaled down, keeping its aspect ratio: 800×600 in a
    // 400×300 area becomes 400×300. Smaller pictures are shown at their own size.
    imgPreview->setPixmap(QPixmap::fromImage(
        shown.width() > area.width() || shown.height() > area.height()
            ? shown.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : shown));
    lblSizeNow->setText(QString::number(SizeInK(bytes)) + QLatin1Char('K'));
}

QString TfrmImageImport::ResultPath() const {
    return m_written ? m_output : m_source;
}

// Returns the path unchanged when no reduction is needed, an empty string when the dialog is
// cancelled, and otherwise ResultPath: the reduced copy, or the source if writing failed.
QString TfrmImageImport::ImportPicture(const QString& path, int limitK, QWidget* parent) {
    if (!NeedsReduction(path, limitK))
        return path;
    TfrmImageImport dialog(path, parent);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return {};
    return dialog.ResultPath();
}
