// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ColourText.h"

#include "common/Errors.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {
// One row of the name table: the stored value and the name written for it in files.
struct TColourName {
    TColor Value;
    const char* Name;
};

// The desktop colours first, so a value shared by two names is written with the plain one.
constexpr std::array<TColourName, 52> kColourNames = {{
    {0x00000000, "clBlack"},
    {0x00000080, "clMaroon"},
    {0x00008000, "clGreen"},
    {0x00008080, "clOlive"},
    {0x00800000, "clNavy"},
    {0x00800080, "clPurple"},
    {0x00808000, "clTeal"},
    {0x00808080, "clGray"},
    {0x00C0C0C0, "clSilver"},
    {0x000000FF, "clRed"},
    {0x0000FF00, "clLime"},
    {0x0000FFFF, "clYellow"},
    {0x00FF0000, "clBlue"},
    {0x00FF00FF, "clFuchsia"},
    {0x00FFFF00, "clAqua"},
    {0x00FFFFFF, "clWhite"},
    {0x00C0DCC0, "clMoneyGreen"},
    {0x00F0CAA6, "clSkyBlue"},
    {0x00F0FBFF, "clCream"},
    {0x00A4A0A0, "clMedGray"},
    {0xFF00000A, "clActiveBorder"},
    {0xFF000002, "clActiveCaption"},
    {0xFF00000C, "clAppWorkSpace"},
    {0xFF000001, "clBackground"},
    {0xFF00000F, "clBtnFace"},
    {0xFF000014, "clBtnHighlight"},
    {0xFF000010, "clBtnShadow"},
    {0xFF000012, "clBtnText"},
    {0xFF000009, "clCaptionText"},
    {0x20000000, "clDefault"},
    {0xFF00001B, "clGradientActiveCaption"},
    {0xFF00001C, "clGradientInactiveCaption"},
    {0xFF000011, "clGrayText"},
    {0xFF00000D, "clHighlight"},
    {0xFF00000E, "clHighlightText"},
    {0xFF00001A, "clHotLight"},
    {0xFF00000B, "clInactiveBorder"},
    {0xFF000003, "clInactiveCaption"},
    {0xFF000013, "clInactiveCaptionText"},
    {0xFF000018, "clInfoBk"},
    {0xFF000017, "clInfoText"},
    {0xFF000004, "clMenu"},
    {0xFF00001E, "clMenuBar"},
    {0xFF00001D, "clMenuHighlight"},
    {0xFF000007, "clMenuText"},
    {0x1FFFFFFF, "clNone"},
    {0xFF000000, "clScrollBar"},
    {0xFF000015, "cl3DDkShadow"},
    {0xFF000016, "cl3DLight"},
    {0xFF000005, "clWindow"},
    {0xFF000006, "clWindowFrame"},
    {0xFF000008, "clWindowText"},
}};
} // namespace

// The search stops at the first row with the value, so when two rows share a value, the earlier
// name is the one written.
QString ColorToText(TColor colour) {
    for (const TColourName& entry : kColourNames)
        if (entry.Value == colour)
            return QString::fromLatin1(entry.Name);
    // Values without a name become "$" and eight zero-padded hexadecimal digits, upper-cased:
    // 0x00abcdef gives "$00ABCDEF".
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

// Surrounding blanks are trimmed and letter case is ignored; on false, `colour` is left as it was.
bool ColourFromName(const QString& name, TColor& colour) {
    const QString trimmed = name.trimmed();
    for (const TColourName& entry : kColourNames) {
        if (trimmed.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) {
            colour = entry.Value;
            return true;
        }
    }
    return false;
}

bool ReadIntegerText(const QString& text, qint64& value) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool negative = false;
    // The sign is read before the base prefix, so "-$10" gives -16 while "$-10" fails the digit
    // check below.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    // A text that held nothing but a sign or a prefix, such as "$" or "-", is refused here.
    if (t.isEmpty())
        return false;
    // Only digits, plus the letters a to f in hexadecimal, may remain, so inner blanks or a second
    // sign are refused.
    for (QChar c : t)
        if (!(c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))))
            return false;
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    // Hexadecimal texts stand for 32-bit patterns; decimal ones for signed 32-bit values.
    if (!ok || magnitude > (base == 16 ? 0xFFFFFFFFull : 0x80000000ull))
        return false;
    // Decimal texts run from -2147483648 to 2147483647, so "2147483648" fails while "-2147483648"
    // passes; hexadecimal allows up to $FFFFFFFF, with a leading "-" negating it ("-$1" gives -1).
    if (!negative && base == 10 && magnitude > 0x7FFFFFFFull)
        return false;
    value = negative ? -qint64(magnitude) : qint64(magnitude);
    return true;
}

// Names are tried before numbers, so a text that is a table name never reaches the integer reader.
TColor TextToColor(const QString& text) {
    TColor colour = 0;
    if (ColourFromName(text, colour))
        return colour;
    qint64 value = 0;
    if (!ReadIntegerText(text, value))
        throw EVzError(
            QCoreApplication::translate("ColourText", "'%1' is not a valid integer value")
                .arg(text));
    // The value is kept as its 32-bit pattern, so "-1" and "$FFFFFFFF" both give 0xFFFFFFFF.
    return TColor(quint32(value));
}

namespace {
// Classic desktop values of the system colours, by index.
constexpr std::array<TColor, 31> kSystem = {
    RgbColour(200, 200, 200), RgbColour(0, 0, 0),       RgbColour(153, 180, 209),
    RgbColour(191, 205, 219), RgbColour(240, 240, 240), RgbColour(255, 255, 255),
    RgbColour(100, 100, 100), RgbColour(0, 0, 0),       RgbColour(0, 0, 0),
    RgbColour(0, 0, 0),       RgbColour(180, 180, 180), RgbColour(244, 247, 252),
    RgbColour(171, 171, 171), RgbColour(0, 120, 215),   RgbColour(255, 255, 255),
    RgbColour(240, 240, 240), RgbColour(160, 160, 160), RgbColour(109, 109, 109),
    RgbColour(0, 0, 0),       RgbColour(0, 0, 0),       RgbColour(255, 255, 255),
    RgbColour(105, 105, 105), RgbColour(227, 227, 227), RgbColour(0, 0, 0),
    RgbColour(255, 255, 225), RgbColour(0, 0, 0),       RgbColour(0, 102, 204),
    RgbColour(185, 209, 234), RgbColour(215, 228, 242), RgbColour(0, 120, 215),
    RgbColour(240, 240, 240),
};
} // namespace

// clNone and clDefault are tested first; clNone's high byte is not 0xFF, so without its own case
// it would paint as white from its low three bytes.
QColor ToQColor(TColor colour) {
    if (colour == clNone)
        return QColor(0, 0, 0, 0);
    if (colour == clDefault)
        return QColor(0, 0, 0);
    // A system colour's low byte indexes the classic table: clBtnFace 0xFF00000F gives index 15,
    // which is RGB 240, 240, 240. An index of 31 or more paints black.
    if ((colour & 0xFF000000u) == 0xFF000000u) {
        const quint32 index = colour & 0xFFu;
        colour = index < kSystem.size() ? kSystem[index] : clBlack;
    }
    // Red is the low byte: 0x00030201 gives red 1, green 2 and blue 3.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Alpha is dropped, so ToQColor(clNone) read back this way becomes clBlack.
TColor FromQColor(const QColor& colour) {
    return RgbColour(colour.red(), colour.green(), colour.blue());
}

// System colours are resolved through ToQColor first, so the brightness is that of the classic
// desktop value.
TColor ContrastingTextColour(TColor background) {
    const QColor c = ToQColor(background);
    // Relative brightness as the eye sees it (ITU-R BT.601 weights).
    const int brightness = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    // Brightness runs from 0 to 255. Blue (0, 0, 255) gives 29 and gets white text; silver (192,
    // 192, 192) gives 192 and gets black.
    return brightness < 128 ? clWhite : clBlack;
}
