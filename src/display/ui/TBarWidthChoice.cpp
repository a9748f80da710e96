// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TBarWidthChoice.h"

#include "common/ColourText.h"
#include "display/TtlBar.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace {
// One sample bar: a horizontal bar of the thickness's pixels, centred in its row.
class TBarSample : public QWidget {
public:
    // The sample keeps the button it stands for, so a click on the picture can check it.
    TBarSample(int pixels, QRadioButton* button, QWidget* parent)
        : QWidget(parent), m_pixels(pixels), m_button(button) {
        setMinimumSize(140, 31);
        setCursor(Qt::PointingHandCursor);
    }
    TColor Fill = clAqua;
    TColor Outline = clBlack;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The bar is centred vertically: at the minimum height of 31 with a 10-pixel thickness, it
        // starts at y 10. It spans the width less 4 pixels on each side.
        const QRect bar(4, (height() - m_pixels) / 2, width() - 8, m_pixels);
        p.setPen(QPen(ToQColor(Outline), 1));
        p.setBrush(ToQColor(Fill));
        // Shrinking by one pixel keeps the 1-pixel outline inside the bar's rectangle, so the
        // drawn bar is exactly m_pixels tall.
        p.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // A click is ignored while the button is disabled, so a sample never chooses what its
        // button cannot.
        if (event->button() == Qt::LeftButton && m_button->isEnabled())
            m_button->setChecked(true);
    }

private:
    int m_pixels;
    QRadioButton* m_button;
};
} // namespace

TBarWidthChoice::TBarWidthChoice(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("barWidthChoice"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const char* names[] = {"rbnThin", "rbnMedium", "rbnThick"};
    // QT_TR_NOOP only marks the captions; tr translates them where they are used, as accessible
    // names and tooltips.
    const char* accessible[] = {QT_TR_NOOP("Thin"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Thick")};
    for (int i = 0; i < 3; ++i) {
        rbnWidth[size_t(i)] = new QRadioButton(this);
        rbnWidth[size_t(i)]->setObjectName(QString::fromLatin1(names[i]));
        rbnWidth[size_t(i)]->setAccessibleName(tr(accessible[i]));
        // The id is the ordinal, which is what checkedId returns in Checked.
        m_group->addButton(rbnWidth[size_t(i)], i);
        m_samples[size_t(i)] = new TBarSample(TtlBar::ThicknessPixels(i), rbnWidth[size_t(i)], this);
        m_samples[size_t(i)]->setToolTip(tr(accessible[i]));
        grid->addWidget(rbnWidth[size_t(i)], i, 0, Qt::AlignVCenter);
        grid->addWidget(m_samples[size_t(i)], i, 1);
    }
    grid->setColumnStretch(1, 1);
}

int TBarWidthChoice::Checked() const {
    return m_group->checkedId();
}

void TBarWidthChoice::SetChecked(int ordinal) {
    if (ordinal >= 0 && ordinal <= 2) {
        rbnWidth[size_t(ordinal)]->setChecked(true);
        return;
    }
    // An exclusive group will not let its last checked button be unchecked. Exclusivity is
    // therefore lifted while all three buttons are cleared, then restored.
    m_group->setExclusive(false);
    for (QRadioButton* b : rbnWidth)
        b->setChecked(false);
    m_group->setExclusive(true);
}

void TBarWidthChoice::SetSampleColours(TColor fill, TColor outline) {
    for (QWidget* w : m_samples) {
        // Every entry of m_samples was created as a TBarSample in the constructor, which is what
        // makes this cast hold.
        auto* sample = static_cast<TBarSample*>(w);
        sample->Fill = fill;
        sample->Outline = outline;
        sample->update();
    }
}
