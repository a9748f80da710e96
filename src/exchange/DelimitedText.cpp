#include "exchange/DelimitedText.h"

#include "common/TextEncoding.h"
#include "exchange/ImportError.h"

#include <QFile>
#include <cstring>

namespace {
char AsciiOf(const QString& box, char fallback, const char* what) {
    if (box.isEmpty())
        return fallback;
    const QChar c = box.front();
    if (c.unicode() == 0 || c.unicode() > 0x7F)
        throw EImportError(QStringLiteral("The custom %1 \"%2\" is not a plain (ASCII) character; choose another.")
                               .arg(QLatin1String(what), QString(c)));
    return char(c.unicode());
}

// Answers whether the bytes fed so far are valid UTF-8 and free of NUL bytes; fed in blocks.
class TTextCheck {
public:
    void Feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char b = static_cast<unsigned char>(data[i]);
            if (b == 0)
                m_binary = true;
            if (!m_valid)
                continue;
            if (m_pending > 0) {
                if (b < m_low || b > m_high) {
                    m_valid = false;
                    continue;
                }
                m_low = 0x80;
                m_high = 0xBF;
                --m_pending;
            } else if (b >= 0x80) {
                // Lead bytes with the ranges their second byte may take (no overlong forms,
                // no surrogates, nothing above U+10FFFF).
                if (b >= 0xC2 && b <= 0xDF) {
                    m_pending = 1;
                } else if (b >= 0xE0 && b <= 0xEF) {
                    m_pending = 2;
                    m_low = b == 0xE0 ? 0xA0 : 0x80;
                    m_high = b == 0xED ? 0x9F : 0xBF;
                } else if (b >= 0xF0 && b <= 0xF4) {
                    m_pending = 3;
                    m_low = b == 0xF0 ? 0x90 : 0x80;
                    m_high = b == 0xF4 ? 0x8F : 0xBF;
                } else {
                    m_valid = false;
                }
            }
        }
    }
    bool Binary() const { return m_binary; }
    bool Utf8() const { return m_valid && m_pending == 0; }

private:
    bool m_binary = false;
    bool m_valid = true;
    int m_pending = 0;
    unsigned char m_low = 0x80, m_high = 0xBF;
};

class TDelimitedParser {
public:
    TDelimitedParser(const TDelimitedSettings& settings, bool utf8) : m_s(settings), m_utf8(utf8) {}

    void Feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i)
            Byte(data[i]);
    }

    TImportTable Finish() {
        if (!m_field.isEmpty()) {
            if (m_field.endsWith(m_s.LineEnd))
                m_field.chop(m_s.LineEnd.size());
            if (!m_field.isEmpty())
                StoreField();
        }
        if (!m_row.isEmpty())
            m_table.Rows.append(std::move(m_row));
        TImportTable table = std::move(m_table);
        if (table.Rows.isEmpty())
            return table;
        const qsizetype width = table.Rows.first().size();
        QList<TImportRow> rows;
        rows.reserve(table.Rows.size());
        rows.append(table.Rows.first());
        for (qsizetype r = 1; r < table.Rows.size(); ++r) {
            TImportRow& row = table.Rows[r];
            bool allEmpty = true;
            for (const QVariant& cell : row)
                if (!cell.toString().isEmpty()) {
                    allEmpty = false;
                    break;
                }
            if (allEmpty)
                continue;
            if (row.size() > width)
                row.resize(width);
            while (row.size() < width)
                row.append(QString());
            rows.append(std::move(row));
        }
        table.Rows = std::move(rows);
        return table;
    }

private:
    void Byte(char c) {
        if (c == m_s.Separator) {
            if (m_field.isEmpty()) {
                AppendCell(QString());
            } else if (m_inQuotes || m_escaped) {
                Append(c);
                m_escaped = false;
            } else {
                StoreField();
            }
        } else if (m_s.Enclosure && c == *m_s.Enclosure) {
            if (m_escaped) {
                Append(c);
                m_escaped = false;
            } else {
                m_inQuotes = !m_inQuotes;
            }
        } else if (c == m_s.Escape) {
            if (m_escaped) {
                Append(c);
                m_escaped = false;
            } else {
                m_escaped = true;
            }
        } else {
            Append(c);
            m_escaped = false;
            if (!m_inQuotes && m_field.endsWith(m_s.LineEnd)) {
                m_field.chop(m_s.LineEnd.size());
                if (!m_field.isEmpty())
                    StoreField();
                m_table.Rows.append(std::move(m_row));
                m_row = TImportRow();
                ++m_line;
            }
        }
    }

    void Append(char c) {
        if (m_field.size() >= kMaxFieldBytes)
            throw EImportError(QStringLiteral("Line %1 holds a field of more than %2 MB; such a file cannot be imported.")
                                   .arg(m_line)
                                   .arg(kMaxFieldBytes >> 20));
        m_field.append(c);
    }

    void StoreField() {
        AppendCell(m_utf8 ? QString::fromUtf8(m_field) : FromWindows1252(m_field));
        m_field.clear();
    }

    void AppendCell(const QString& text) {
        if (m_row.size() >= kMaxColumns)
            throw EImportError(QStringLiteral("Line %1 holds more than %2 fields; such a file cannot be imported.")
                                   .arg(m_line)
                                   .arg(kMaxColumns));
        m_row.append(text);
    }

    TDelimitedSettings m_s;
    bool m_utf8;
    QByteArray m_field;
    bool m_inQuotes = false;
    bool m_escaped = false;
    TImportRow m_row;
    TImportTable m_table;
    qint64 m_line = 1;
};

QString NotTextMessage() {
    return QStringLiteral("The file is not a delimited text file (it holds binary data).");
}

constexpr qsizetype kBlock = 1024;
} // namespace

TDelimitedSettings TDelimitedSettings::From(const TDelimitedChoices& c) {
    TDelimitedSettings s;
    switch (c.Terminator) {
    case TFieldTerminator::Commas: s.Separator = ','; break;
    case TFieldTerminator::Semicolons: s.Separator = ';'; break;
    case TFieldTerminator::Spaces: s.Separator = ' '; break;
    case TFieldTerminator::Tabs: s.Separator = '\t'; break;
    case TFieldTerminator::Custom: s.Separator = AsciiOf(c.CustomTerminator, ',', "field separator"); break;
    }
    switch (c.Enclosure) {
    case TFieldEnclosure::Quotes: s.Enclosure = '"'; break;
    case TFieldEnclosure::Apostrophes: s.Enclosure = '\''; break;
    case TFieldEnclosure::None: s.Enclosure.reset(); break;
    case TFieldEnclosure::Custom: s.Enclosure = AsciiOf(c.CustomEnclosure, '"', "enclosure"); break;
    }
    switch (c.LineEnd) {
    case TLineTerminator::CrLf: s.LineEnd = "\r\n"; break;
    case TLineTerminator::Lf: s.LineEnd = "\n"; break;
    case TLineTerminator::Cr: s.LineEnd = "\r"; break;
    case TLineTerminator::Custom:
        s.LineEnd = c.CustomLineEnd.isEmpty() ? QByteArray("\r\n") : c.CustomLineEnd.toUtf8();
        break;
    }
    switch (c.Escape) {
    case TFieldEscape::Backslashes: s.Escape = '\\'; break;
    case TFieldEscape::Custom: s.Escape = AsciiOf(c.CustomEscape, '\\', "escape character"); break;
    }
    return s;
}

TImportTable ParseDelimitedText(const QByteArray& bytes, const TDelimitedSettings& settings) {
    TTextCheck check;
    check.Feed(bytes.constData(), bytes.size());
    if (check.Binary())
        throw EImportError(NotTextMessage());
    qsizetype start = 0;
    if (check.Utf8() && bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    TDelimitedParser parser(settings, check.Utf8());
    parser.Feed(bytes.constData() + start, bytes.size() - start);
    return parser.Finish();
}

TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EImportError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
    if (file.size() > kMaxTextFileBytes)
        throw EImportError(QStringLiteral("The file \"%1\" is larger than %2 MB; split it and import the parts.")
                               .arg(path)
                               .arg(kMaxTextFileBytes >> 20));
    char block[kBlock];
    auto readAll = [&](auto&& consume) {
        if (!file.seek(0))
            throw EImportError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
        for (;;) {
            const qint64 n = file.read(block, kBlock);
            if (n < 0)
                throw EImportError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
            if (n == 0)
                break;
            consume(block, qsizetype(n));
        }
    };
    // First pass: the encoding (and whether it is text at all); second pass: the rows.
    TTextCheck check;
    readAll([&](const char* data, qsizetype n) { check.Feed(data, n); });
    if (check.Binary())
        throw EImportError(NotTextMessage());
    TDelimitedParser parser(settings, check.Utf8());
    bool first = true;
    readAll([&](const char* data, qsizetype n) {
        if (first && check.Utf8() && n >= 3 && QByteArrayView(data, 3) == QByteArrayView("\xEF\xBB\xBF")) {
            data += 3;
            n -= 3;
        }
        first = false;
        parser.Feed(data, n);
    });
    return parser.Finish();
}
