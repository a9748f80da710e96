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
// The colours a font dialog offers by name, with the names it shows.
struct TNamedColour {
    // The colour as text, which `TextToColor` turns into a `TColor` and `ColourCaption` matches
    // against.
    const char* Text;
    // This is only marked for translation. It is translated where it is shown, through `tr` in the
    // `TdlgFont` context.
    const char* Caption;
};
// The order of this table is the order of the colour list, before any entries that `SelectColour`
// adds.
const TNamedColour kNamed[] = {
    {"clBlack", QT_TRANSLATE_NOOP("TdlgFont", "Black")},   {"clMaroon", QT_TRANSLATE_NOOP("TdlgFont", "Maroon")},
    {"clGreen", QT_TRANSLATE_NOOP("TdlgFont", "Green")},   {"clOlive", QT_TRANSLATE_NOOP("TdlgFont", "Olive")},
    {"clNavy", QT_TRANSLATE_NOOP("TdlgFont", "Navy")},     {"clPurple", QT_TRANSLATE_NOOP("TdlgFont", "Purple")},
    {"clTeal", QT_TRANSLATE_NOOP("TdlgFont", "Teal")},     {"clGray", QT_TRANSLATE_NOOP("TdlgFont", "Gray")},
    {"clSilver", QT_TRANSLATE_NOOP("TdlgFont", "Silver")}, {"clRed", QT_TRANSLATE_NOOP("TdlgFont", "Red")},
    {"clLime", QT_TRANSLATE_NOOP("TdlgFont", "Lime")},     {"clYellow", QT_TRANSLATE_NOOP("TdlgFont", "Yellow")},
    {"clBlue", QT_TRANSLATE_NOOP("TdlgFont", "Blue")},     {"clFuchsia", QT_TRANSLATE_NOOP("TdlgFont", "Fuchsia")},
    {"clAqua", QT_TRANSLATE_NOOP("TdlgFont", "Aqua")},     {"clWhite", QT_TRANSLATE_NOOP("TdlgFont", "White")}};

// A 16×12 icon filled with the colour. The grey 1-pixel outline from (0,0) to (15,11) runs along
// the pixmap's outer pixels, so even a white or silver swatch stands out from the list's
// background.
QIcon Swatch(TColor colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(colour));
    QPainter p(&pixmap);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// "clMaroon" shown as "Maroon" in the user's language; another colour by its text ("$00C08040").
QString ColourCaption(const QString& text) {
    // Looks up the table by linear search, so only the table's colours get a translated name.
    for (const TNamedColour& named : kNamed)
        if (text == QLatin1String(named.Text))
            return TdlgFont::tr(named.Caption);
    // Outside the table, a leading "cl" is dropped, so "clFoo" is shown as "Foo". Any other text
    // is shown as it stands.
    return text.startsWith(QLatin1String("cl")) ? text.mid(2) : text;
}
} // namespace

TdlgFont::TdlgFont(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgFont"));
    setWindowTitle(Caption());
    // The stock font dialog is embedded as a plain child panel. `NoButtons` removes its own
    // OK/Cancel, because the row below supplies them. `DontUseNativeDialog` is needed because a
    // native dialog cannot live inside another widget. The `Qt::Widget` flag stops it from opening
    // as a window of its own.
    fontPanel = new QFontDialog(this);
    fontPanel->setObjectName(QStringLiteral("fontPanel"));
    fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fontPanel->setWindowFlags(Qt::Widget);
    fontPanel->setSizeGripEnabled(false);

    cmbColour = new QComboBox(this);
    cmbColour->setObjectName(QStringLiteral("cmbColour"));
    // Each item carries its `TColor` as item data. `SelectColour` finds entries by that data, and
    // `FontDef` reads the colour back from it.
    for (const TNamedColour& named : kNamed) {
        const TColor colour = TextToColor(QString::fromLatin1(named.Text));
        cmbColour->addItem(Swatch(colour), tr(named.Caption), QVariant::fromValue(colour));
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
    // Looks for the colour by its item data. A colour not yet listed is appended with a caption
    // from `ColourCaption`. A later call with the same colour finds that entry, so no duplicates
    // build up.
    int index = cmbColour->findData(QVariant::fromValue(colour));
    if (index < 0) {
        cmbColour->addItem(Swatch(colour), ColourCaption(ColorToText(colour)), QVariant::fromValue(colour));
        index = cmbColour->count() - 1;
    }
    cmbColour->setCurrentIndex(index);
}

void TdlgFont::SetFontDef(const TFontDef& font) {
    // The size is kept apart from the panel, because `FontDef` falls back on it when the panel's
    // font has no usable point size.
    m_size = font.Size;
    fontPanel->setCurrentFont(font.ToQFont());
    SelectColour(font.Color);
}

TFontDef TdlgFont::FontDef() const {
    const QFont chosen = fontPanel->currentFont();
    TFontDef font;
    font.Name = chosen.family();
    // `pointSize()` is -1 for a font sized in pixels. In that case the rounded `pointSizeF()` is
    // tried next. If that is also -1, the size is still not positive, and the size given to
    // `SetFontDef` is used instead.
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : qRound(chosen.pointSizeF());
    if (font.Size <= 0)
        font.Size = m_size;
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    // The colour comes from the data of the list's current item, not from the font panel.
    font.Color = cmbColour->currentData().value<TColor>();
    return font;
}
