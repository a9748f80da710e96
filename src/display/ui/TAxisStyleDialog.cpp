// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TAxisStyleDialog.h"

#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <vector>

namespace {
// A short stretch of axis in the given style, with two ticks.
QPixmap Sample(TAxisStyle style) {
    // A 150 by 34 picture on a grey ground. The bar is the strip from y 10 to 19, with a 4-pixel
    // margin on each side.
    const int w = 150, h = 34;
    QPixmap picture(w, h);
    picture.fill(QColor(0xA0, 0xA0, 0xA0));
    QPainter p(&picture);
    const QRect bar(4, 10, w - 8, 10);
    QColor tick = Qt::black;
    switch (style) {
    case TAxisStyle::Black:
        p.fillRect(bar, Qt::black);
        break;
    case TAxisStyle::Metallic: {
        // The gradient runs from the top of the bar to its bottom: white at the top edge, mid grey
        // in the middle and black at the bottom.
        QLinearGradient metal(bar.topLeft(), bar.bottomLeft());
        metal.setColorAt(0, Qt::white);
        metal.setColorAt(0.5, QColor(0x80, 0x80, 0x80));
        metal.setColorAt(1, Qt::black);
        p.fillRect(bar, metal);
        break;
    }
    case TAxisStyle::White:
        p.fillRect(bar, Qt::white);
        // The ticks are drawn below the bar on the grey ground, so white ticks stay visible next
        // to the white bar.
        tick = Qt::white;
        break;
    // Returns early: the date bands are two labelled boxes side by side, 70 pixels wide each, and
    // get no ticks.
    case TAxisStyle::DateBands: {
        p.setPen(Qt::black);
        QFont font = p.font();
        font.setPixelSize(10);
        p.setFont(font);
        const QRect first(4, 6, 70, 20), second(74, 6, 70, 20);
        p.fillRect(first, QColor(0x60, 0x60, 0x60));
        p.fillRect(second, QColor(0x60, 0x60, 0x60));
        p.drawRect(first);
        p.drawRect(second);
        p.setPen(Qt::white);
        p.drawText(first, Qt::AlignCenter, QStringLiteral("1940s"));
        p.drawText(second, Qt::AlignCenter, QStringLiteral("1950s"));
        return picture;
    }
    }
    // Two ticks 3 pixels wide, centred on x 40 and x 110, running 8 pixels down from just under
    // the bar (y 20).
    for (int x : {40, 110})
        p.fillRect(QRect(x - 1, bar.bottom() + 1, 3, 8), tick);
    return picture;
}
} // namespace

TAxisStyleDialog::TAxisStyleDialog(TAxisStyle style, TUnitSystem units, QWidget* parent)
    : Style(style), Units(units), m_parent(parent) {}

int TAxisStyleDialog::Execute() {
    try {
        QDialog dialog(m_parent);
        dialog.setObjectName(QStringLiteral("frmAxisStyle"));
        dialog.setWindowTitle(QCoreApplication::translate("TAxisStyleDialog", "Axis Style"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QCoreApplication::translate("TAxisStyleDialog", "Select a style."), &dialog));
        auto* grid = new QGridLayout;
        struct TChoice {
            TAxisStyle Style;
            const char* Name;
            const char* Caption;
        };
        // The order of this table is both the row order and the index used after OK: buttons[i]
        // belongs to choices[i].
        static const TChoice choices[] = {{TAxisStyle::Black, "rbBlack", QT_TRANSLATE_NOOP("TAxisStyleDialog", "Black")},
                                          {TAxisStyle::Metallic, "rbMetallic", QT_TRANSLATE_NOOP("TAxisStyleDialog", "Metallic")},
                                          {TAxisStyle::White, "rbWhite", QT_TRANSLATE_NOOP("TAxisStyleDialog", "White")},
                                          {TAxisStyle::DateBands, "rbDates", QT_TRANSLATE_NOOP("TAxisStyleDialog", "Dates")}};
        const bool calendar = Units == usCalendarDates;
        std::vector<QRadioButton*> buttons;
        for (const TChoice& choice : choices) {
            // The captions are only marked with QT_TRANSLATE_NOOP in the table; they are
            // translated here, in the same context.
            auto* button = new QRadioButton(QCoreApplication::translate("TAxisStyleDialog", choice.Caption), &dialog);
            button->setObjectName(QString::fromLatin1(choice.Name));
            // The date bands are for calendar dates only.
            button->setEnabled(calendar || choice.Style != TAxisStyle::DateBands);
            // All the buttons share the dialog as parent, so they are auto-exclusive and at most
            // one ends up checked.
            button->setChecked(choice.Style == Style);
            auto* picture = new QLabel(&dialog);
            picture->setPixmap(Sample(choice.Style));
            // The row is the number of buttons placed so far, which keeps the table's order on
            // screen.
            const int row = int(buttons.size());
            grid->addWidget(button, row, 0);
            grid->addWidget(picture, row, 1);
            buttons.push_back(button);
        }
        layout->addLayout(grid);
        AddButtonRow(dialog, layout, true, Help);

        // A style the dialog does not know shows as black.
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](const QRadioButton* b) { return b->isChecked(); }))
            buttons.front()->setChecked(true);

        if (TModalRunner::Run(dialog) != QDialog::Accepted)
            return 2;
        // Black is the fallback, and a checked button counts only if it is enabled. For example,
        // Style DateBands with units other than calendar dates shows Dates checked but greyed, and
        // OK without another choice gives Black.
        Style = TAxisStyle::Black;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked() && buttons[i]->isEnabled())
                Style = choices[i].Style;
        return 1;
    } catch (const std::exception&) {
        return 2;
    }
}
