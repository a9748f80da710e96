// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FontText.h"

#include "common/ColourText.h"
#include "common/Errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Reads a size text through ReadIntegerText and throws EVzError with the offending text when that
// refuses it.
int ReadSize(const QString& text) {
    qint64 value = 0;
    if (!ReadIntegerText(text, value))
        throw EVzError(
            QCoreApplication::translate("FontText", "'%1' is not a valid integer value").arg(text));
    return int(value);
}

// A comma list whose items may be enclosed in double quotes (a doubled quote inside stands for
// one); blanks around unquoted items are dropped.
QStringList SplitCommaList(const QString& text) {
    // Walks the text once and collects each item in `item` until a comma outside quotes. For
    // example `"A ""b""", 8pt , Bold` gives `A "b"`, `8pt` and `Bold`.
    QStringList items;
    QString item;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside a quoted part adds one quote and skips the second
                // character, so the part stays open.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    item += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            // An item that held any quote is kept untrimmed, so blanks inside the quotes survive,
            // and so do blanks around them.
            items << (wasQuoted ? item : item.trimmed());
            item.clear();
            wasQuoted = false;
        } else {
            item += c;
        }
    }
    // The last item is always added, so a trailing comma gives a final empty item.
    items << (wasQuoted ? item : item.trimmed());
    return items;
}
} // namespace

// For Arial, 12 points, bold and italic, this gives `"Arial", 12, [Bold|Italic], [` followed by
// the colour text and `]`.
QString FontToText(const TFontDef& font) {
    QStringList styles;
    if (font.Bold)
        styles << QStringLiteral("Bold");
    if (font.Italic)
        styles << QStringLiteral("Italic");
    if (font.Underline)
        styles << QStringLiteral("Underline");
    if (font.StrikeOut)
        styles << QStringLiteral("Strikeout");
    QString face = font.Name;
    // TextToFont cuts the face at the first comma in the text, so a comma left in the name would
    // split it there.
    face.remove(QLatin1Char(','));
    return QStringLiteral("\"%1\", %2, [%3], [%4]")
        .arg(face, QString::number(font.Size), styles.join(QLatin1Char('|')), ColorToText(font.Color));
}

void TextToFont(const QString& text, TFontDef& font) {
    // The face: from the second character to the one before the first comma.
    const qsizetype firstComma = text.indexOf(QLatin1Char(','));
    // Drops the opening quote and the character before the comma. For `"Arial", 12, ...` the first
    // comma is at 7, so this takes mid(1, 5), which is Arial.
    const QString face = firstComma > 1 ? text.mid(1, firstComma - 2) : QString();
    QString rest = firstComma >= 0 ? text.mid(firstComma + 1) : QString();

    // The size: from the next blank to the next comma.
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    // With rest `" 12, [Bold], [clBlack]"`, the blank is at 0 and the comma at 3, so the size text
    // is "12". A missing blank (-1) makes the read start at 0.
    const qsizetype sizeEnd = rest.indexOf(QLatin1Char(','), blank + 1);
    const QString sizeText = sizeEnd >= 0 ? rest.mid(blank + 1, sizeEnd - blank - 1) : rest.mid(blank + 1);
    const int size = ReadSize(sizeText);
    rest = sizeEnd >= 0 ? rest.mid(sizeEnd + 1) : QString();

    // The styles: between " [" and "]", up to the next comma.
    QString styles;
    // In `" [Bold], [clBlack]"`, open is 0 and close is 5, so the styles text is "Bold". The next
    // comma after close, at 6, leaves `" [clBlack]"` for the colour.
    const qsizetype open = rest.indexOf(QLatin1String(" ["));
    const qsizetype close = open >= 0 ? rest.indexOf(QLatin1Char(']'), open) : -1;
    if (open >= 0 && close > open)
        styles = rest.mid(open + 2, close - open - 2);
    const qsizetype styleEnd = rest.indexOf(QLatin1Char(','), close >= 0 ? close : 0);
    rest = styleEnd >= 0 ? rest.mid(styleEnd + 1) : QString();

    // The colour: between " [" and the final "]".
    const qsizetype colourOpen = rest.indexOf(QLatin1String(" ["));
    const qsizetype colourClose = rest.lastIndexOf(QLatin1Char(']'));
    // Without the brackets, the trimmed remainder is taken as the colour text.
    const QString colourText = colourOpen >= 0 && colourClose > colourOpen
                                   ? rest.mid(colourOpen + 2, colourClose - colourOpen - 2)
                                   : rest.trimmed();
    const TColor colour = TextToColor(colourText);

    // The leading "|" lets every style match as "|Name", whether it comes first or later.
    // "Bold|Italic" becomes "|Bold|Italic". The names match in this exact letter case only.
    const QString flags = QLatin1Char('|') + styles;
    // The fields are assigned only after both reads that can throw, so a throw leaves `font` as it
    // was.
    font.Name = face;
    font.Size = size;
    font.Bold = flags.contains(QLatin1String("|Bold"));
    font.Italic = flags.contains(QLatin1String("|Italic"));
    font.Underline = flags.contains(QLatin1String("|Underline"));
    font.StrikeOut = flags.contains(QLatin1String("|Strikeout"));
    font.Color = colour;
}

QString GroupFontToText(const TFontDef& font) {
    QString face = font.Name;
    // Each quote is doubled, so SplitCommaList reads it back as one quote.
    face.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // One arg() call: a face holding "%2" is not a place marker.
    QString text = QStringLiteral("\"%1\",%2pt").arg(face, QString::number(font.Size));
    // For Arial, 8 points and bold, the text becomes `"Arial",8pt,Bold,` followed by the colour
    // text.
    if (font.Bold)
        text += QStringLiteral(",Bold");
    if (font.Italic)
        text += QStringLiteral(",Italic");
    if (font.Underline)
        text += QStringLiteral(",Underline");
    if (font.StrikeOut)
        text += QStringLiteral(",Strikeout");
    return text + QLatin1Char(',') + ColorToText(font.Color);
}

TFontDef GroupTextToFont(const QString& text) {
    const QStringList items = SplitCommaList(text);
    TFontDef font;
    // value() gives an empty text when the item is missing, instead of indexing out of range.
    font.Name = items.value(0);
    const QString size = items.value(1);
    // Drops the last two characters, the "pt" that GroupFontToText writes, so "8pt" is read as 8.
    font.Size = ReadSize(size.left(size.size() - 2));
    // Items from the third up to, but not including, the last are style words. The flags are ORed,
    // so repeats do no harm and unknown words are ignored.
    for (qsizetype i = 2; i + 1 < items.size(); ++i) {
        const QString& item = items[i];
        font.Bold |= item.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0;
        font.Italic |= item.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0;
        font.Underline |= item.compare(QLatin1String("Underline"), Qt::CaseInsensitive) == 0;
        font.StrikeOut |= item.compare(QLatin1String("StrikeOut"), Qt::CaseInsensitive) == 0;
    }
    // With fewer than three items there is no colour item, so an empty text is passed.
    font.Color = TextToColor(items.size() >= 3 ? items.last() : QString());
    return font;
}
