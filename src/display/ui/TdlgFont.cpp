// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TdlgFont.h"

#include "common/ColourText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The colours a font dialog offers by name.
const char* const kNamed[] = {"clBlack", "clMaroon", "clGreen",  "clOlive", "clNavy", "clPurple",
                              "clTeal",  "clGray",   "clSilver", "clRed",   "clLime", "clYellow",
                              "clBlue",  "clFuchsia", "clAqua",  "clWhite"};

QIcon Swatch(TColor colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(colour));
    QPainter p(&pixmap);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// "clMaroon" shown as "Maroon".
QString ColourCaption(const QString& text) {
    return text.startsWith(QLatin1String("cl")) ? text.mid(2) : text;
}
} // namespace

TdlgFont::TdlgFont(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgFont"));
    setWindowTitle(Caption());
    fontPanel = new QFontDialog(this);
    fontPanel->setObjectName(QStringLiteral("fontPanel"));
    fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fontPanel->setWindowFlags(Qt::Widget);
    fontPanel->setSizeGripEnabled(false);

    cmbColour = new QComboBox(this);
    cmbColour->setObjectName(QStringLiteral("cmbColour"));
    for (const char* name : kNamed) {
        const TColor colour = TextToColor(QString::fromLatin1(name));
        cmbColour->addItem(Swatch(colour), ColourCaption(QString::fromLatin1(name)), QVariant::fromValue(colour));
    }
    auto* colourLabel = new QLabel(tr("Colour:"), this);
    colourLabel->setBuddy(cmbColour);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourLabel);
    bottom->addWidget(cmbColour);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontPanel, 1);
    layout->addLayout(bottom);
}

void TdlgFont::SelectColour(TColor colour) {
    int index = cmbColour->findData(QVariant::fromValue(colour));
    if (index < 0) {
        cmbColour->addItem(Swatch(colour), ColourCaption(ColorToText(colour)), QVariant::fromValue(colour));
        index = cmbColour->count() - 1;
    }
    cmbColour->setCurrentIndex(index);
}

void TdlgFont::SetFontDef(const TFontDef& font) {
    m_size = font.Size;
    fontPanel->setCurrentFont(font.ToQFont());
    SelectColour(font.Color);
}

TFontDef TdlgFont::FontDef() const {
    const QFont chosen = fontPanel->currentFont();
    TFontDef font;
    font.Name = chosen.family();
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : qRound(chosen.pointSizeF());
    if (font.Size <= 0)
        font.Size = m_size;
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    font.Color = cmbColour->currentData().value<TColor>();
    return font;
}
