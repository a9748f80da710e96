// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TDocxWriter.h"

#include "common/Errors.h"
#include "storage/Container.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Escapes the four characters with special meaning in element text and drops every character below
// U+0020 except tab; "a<b" followed by U+0001 gives "a&lt;b". TypeText splits on line feeds before
// calling it, so only other control characters, such as a carriage return, are dropped here.
QString XmlText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default:
            // XML 1.0 has no place for other control characters.
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
                out += c;
        }
    }
    return out;
}

// The minimal package: the content types cover .rels and .xml parts and mark word/document.xml as
// the main document, which the single relationship in kRels points to.
const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

const char* const kRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "</Relationships>";
} // namespace

void TDocxWriter::TypeText(const QString& text) {
    if (text.isEmpty())
        return;
    // Run properties are gathered first; the rPr element is written only when at least one of them
    // applies.
    QString props;
    if (m_bold)
        props += QLatin1String("<w:b/>");
    if (m_colour != 0) {
        // m_colour keeps red in its lowest byte, so the bytes are emitted from low to high to get
        // RRGGBB: 0x0000FF gives "FF0000". A colour of 0 writes no colour element.
        const uint rgb = uint(m_colour) & 0xFFFFFFu;
        const QString hex = QStringLiteral("%1%2%3")
                                .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                                .toUpper();
        props += QLatin1String("<w:color w:val=\"") + hex + QLatin1String("\"/>");
    }
    // w:sz is in half-points, so size 12 is written as 24; the default size writes nothing.
    if (m_size != DefaultSize)
        props += QStringLiteral("<w:sz w:val=\"%1\"/>").arg(m_size * 2);
    m_paragraph += QLatin1String("<w:r>");
    if (!props.isEmpty())
        m_paragraph += QLatin1String("<w:rPr>") + props + QLatin1String("</w:rPr>");
    // Each line feed becomes a w:br inside the same run. Empty lines get no w:t but still get
    // their break, so "a\n\nb" gives text, break, break, text.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            m_paragraph += QLatin1String("<w:br/>");
        // xml:space="preserve" keeps leading and trailing spaces.
        if (!lines[i].isEmpty())
            m_paragraph += QLatin1String("<w:t xml:space=\"preserve\">") + XmlText(lines[i]) +
                           QLatin1String("</w:t>");
    }
    m_paragraph += QLatin1String("</w:r>");
}

// Closes the current paragraph into the body; calling it with nothing typed adds an empty
// paragraph.
void TDocxWriter::NewParagraph() {
    m_body += QLatin1String("<w:p>") + m_paragraph + QLatin1String("</w:p>");
    m_paragraph.clear();
}

QByteArray TDocxWriter::DocumentXml() const {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body>");
    xml += m_body;
    // The open paragraph is closed here without changing the writer, so the body always has at
    // least one paragraph and Save can be called repeatedly.
    xml += QLatin1String("<w:p>") + m_paragraph + QLatin1String("</w:p>");
    xml += QLatin1String("</w:body></w:document>");
    return xml.toUtf8();
}

void TDocxWriter::Save(const QString& path) const {
    TZipWriter zip(path);
    zip.AddBytes(QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes));
    zip.AddBytes(QStringLiteral("_rels/.rels"), QByteArray(kRels));
    zip.AddBytes(QStringLiteral("word/document.xml"), DocumentXml());
    zip.Close();
}

QString ShortestNumberText(double value) {
    char buffer[64];
    // Tries 1 to 15 significant digits and keeps the first that reads back exactly. A value that
    // needs more digits stays in its 15-digit form.
    for (int digits = 1; digits <= 15; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    QString text = QString::fromLatin1(buffer);
    // Plain decimal text rather than an exponent where that stays short.
    if (text.contains(QLatin1Char('e'))) {
        const double back = std::strtod(buffer, nullptr);
        if (std::abs(back) >= 1e-4 && std::abs(back) < 1e15) {
            QString plain = QString::number(back, 'f', 15);
            // The loop stops once the point itself is removed, so the zeros of the whole part, as
            // in 1000, stay.
            while (plain.contains(QLatin1Char('.')) && (plain.endsWith(QLatin1Char('0')) || plain.endsWith(QLatin1Char('.'))))
                plain.chop(1);
            text = plain;
        }
    }
    return text;
}
