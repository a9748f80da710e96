// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TAxisStyleDialog.h"

#include "common/ui/TModalRunner.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// A short stretch of axis in the given style, with two ticks.
QPixmap Sample(int style) {
    const int w = 150, h = 34;
    QPixmap picture(w, h);
    picture.fill(QColor(0xA0, 0xA0, 0xA0));
    QPainter p(&picture);
    const QRect bar(4, 10, w - 8, 10);
    QColor tick = Qt::black;
    switch (style) {
    case 0:
        p.fillRect(bar, Qt::black);
        break;
    case 1: {
        QLinearGradient metal(bar.topLeft(), bar.bottomLeft());
        metal.setColorAt(0, Qt::white);
        metal.setColorAt(0.5, QColor(0x80, 0x80, 0x80));
        metal.setColorAt(1, Qt::black);
        p.fillRect(bar, metal);
        break;
    }
    case 2:
        p.fillRect(bar, Qt::white);
        tick = Qt::white;
        break;
    default: {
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
    for (int x : {40, 110})
        p.fillRect(QRect(x - 1, bar.bottom() + 1, 3, 8), tick);
    return picture;
}
} // namespace

TAxisStyleDialog::TAxisStyleDialog(int style, TUnitSystem units, QWidget* parent)
    : Style(style), Units(units), m_parent(parent) {}

int TAxisStyleDialog::Execute() {
    try {
        QDialog dialog(m_parent);
        dialog.setObjectName(QStringLiteral("frmAxisStyle"));
        dialog.setWindowTitle(QStringLiteral("Axis Style"));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Select a style."), &dialog));
        auto* grid = new QGridLayout;
        static const char* const names[] = {"rbBlack", "rbMetallic", "rbWhite", "rbDates"};
        static const char* const captions[] = {"Black", "Metallic", "White", "Dates"};
        QRadioButton* buttons[4];
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new QRadioButton(QString::fromLatin1(captions[i]), &dialog);
            buttons[i]->setObjectName(QString::fromLatin1(names[i]));
            auto* picture = new QLabel(&dialog);
            picture->setPixmap(Sample(i));
            grid->addWidget(buttons[i], i, 0);
            grid->addWidget(picture, i, 1);
        }
        layout->addLayout(grid);
        AddButtonRow(dialog, layout, true, Help);

        const bool calendar = Units == usCalendarDates;
        buttons[3]->setEnabled(calendar);
        buttons[0]->setChecked(true);
        if (Style >= 0 && Style < 4)
            buttons[Style]->setChecked(true);

        if (TModalRunner::Run(dialog) != QDialog::Accepted)
            return 2;
        if (buttons[3]->isChecked() && calendar)
            Style = 3;
        else if (buttons[2]->isChecked())
            Style = 2;
        else if (buttons[1]->isChecked())
            Style = 1;
        else
            Style = 0;
        return 1;
    } catch (const std::exception&) {
        return 2;
    }
}
