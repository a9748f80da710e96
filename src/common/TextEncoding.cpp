// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextEncoding.h"

#include <QStringDecoder>

#include <array>

namespace {
// 0x80 to 0x9F of Windows-1252; the five unassigned bytes keep their C1 code points.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

// Bytes below 0x80 and from 0xA0 up map to the code point of the same value. Only 0x80 to 0x9F use
// the table.
QString FromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const uchar b = uchar(byte);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QString DecodeTextFile(const QByteArray& bytes) {
    // A stateless decoder reports an error for any invalid sequence in the whole array.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return FromWindows1252(bytes);
    // A leading byte-order mark is dropped so it does not become part of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
