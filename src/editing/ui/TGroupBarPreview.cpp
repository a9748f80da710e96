// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TGroupBarPreview.h"

#include "common/ColourText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kMargin = 12;
// The bar is kBarLength tall; its width is the group's BarPixels.
constexpr int kBarLength = 56;
constexpr int kLabelGap = 5;

// The cap only limits the preview; the stored font keeps its size.
QFont PreviewFont(const TFontDef& font) {
    QFont f = font.ToQFont();
    // Very large label fonts would not fit the preview; the face and styles still show.
    if (f.pointSize() > 28)
        f.setPointSize(28);
    return f;
}
} // namespace

TGroupBarPreview::TGroupBarPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlPreview"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMinimumSize(220, kBarLength + 2 * kMargin);
}

void TGroupBarPreview::SetPreview(const TGroupPreview& preview) {
    m_preview = preview;
    update();
}

void TGroupBarPreview::SetLabelText(const QString& name) {
    // A blank or whitespace-only name shows the word "Name" instead.
    m_label = name.trimmed().isEmpty() ? tr("Name") : name;
    update();
}

QRect TGroupBarPreview::BarRect() const {
    // The bar is centred vertically. For example, a widget 80 high puts the bar's top at (80 - 56)
    // / 2 = 12.
    return {kMargin, (height() - kBarLength) / 2, m_preview.BarPixels, kBarLength};
}

QRect TGroupBarPreview::LabelRect() const {
    const QFontMetrics metrics(PreviewFont(m_preview.Font));
    const QRect bar = BarRect();
    const int h = metrics.height();
    // right() is the last pixel column, so +1 reaches the bar's edge before the gap. The label is
    // one font height tall, centred on the bar, and 2 pixels wider than its text.
    return {bar.right() + 1 + kLabelGap, bar.center().y() - h / 2, metrics.horizontalAdvance(m_label) + 2, h};
}

QSize TGroupBarPreview::sizeHint() const {
    return {260, kBarLength + 2 * kMargin};
}

void TGroupBarPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect bar = BarRect();
    p.setPen(QPen(ToQColor(m_preview.OutlineColour), 1));
    p.setBrush(ToQColor(m_preview.BarColour));
    // The rectangle is shrunk by one pixel because a one-pixel pen draws one pixel beyond the
    // rectangle's right and bottom; this keeps the outline inside BarRect.
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    p.setFont(PreviewFont(m_preview.Font));
    p.setPen(ToQColor(m_preview.Font.Color));
    p.drawText(LabelRect(), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}
