// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DelimitedText.h"

#include "common/TextEncoding.h"
#include "exchange/ImportError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <deque>
#include <limits>

namespace {
// Only the box's first character is used, so "|x" gives '|'; an empty box gives the fallback, and
// NUL or any non-ASCII character throws an error that names `what`.
char AsciiOf(const QString& box, char fallback, const char* what) {
    if (box.isEmpty())
        return fallback;
    const QChar c = box.front();
    if (c.unicode() == 0 || c.unicode() > 0x7F)
        throw EImportError(
            QCoreApplication::translate(
                "DelimitedText",
                "The custom %1 \"%2\" is not a plain (ASCII) character; choose another.")
                .arg(QLatin1String(what), QString(c)));
    return char(c.unicode());
}

// Answers whether the bytes fed so far are valid UTF-8 and free of NUL bytes; fed in blocks.
class TTextCheck {
public:
    // The state is kept between calls, so a multi-byte sequence split across two blocks is still
    // checked. A NUL byte marks the input as binary even after it has turned out invalid.
    void Feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char b = static_cast<unsigned char>(data[i]);
            if (b == 0)
                m_binary = true;
            if (!m_valid)
                continue;
            if (m_pending > 0) {
                // The first continuation byte must lie in the range the lead byte set; after it,
                // the range returns to 80–BF.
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
    // Input that ends in the middle of a sequence is not UTF-8, while empty input counts as UTF-8.
    bool Utf8() const { return m_valid && m_pending == 0; }

private:
    bool m_binary = false;
    bool m_valid = true;
    int m_pending = 0;
    unsigned char m_low = 0x80, m_high = 0xBF;
};

// Turns bytes into rows. Finished rows wait in a queue until they are taken, so a caller that
// takes them as they come holds only a few rows at a time.
// Blank rows before the header are passed over for at most this many bytes.
constexpr qint64 kMaxLeadingBlankBytes = qint64(1) << 20;

QString NoRowsMessage() {
    return QCoreApplication::translate("DelimitedText", "The source holds no rows.");
}

// A byte-by-byte state machine: the first row that is not blank becomes the header, and each later
// row goes into m_ready cut or padded to the header's width.
class TDelimitedParser {
public:
    TDelimitedParser(const TDelimitedSettings& settings, bool utf8) : m_s(settings), m_utf8(utf8) {}

    void Feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i)
            Byte(data[i]);
        // m_fed is advanced after the block, so the leading-blank limit in EndRow compares against
        // the bytes fed before the current block.
        m_fed += size;
    }

    // The input has ended.
    void End() {
        // An enclosure character that was the last byte closes the enclosed field.
        if (m_closing) {
            m_closing = false;
            m_inQuotes = false;
        }
        if (!m_field.isEmpty()) {
            // The field still ends with the line end only when it was inside an unclosed
            // enclosure; the line end is dropped, and a field left empty is not stored.
            if (m_field.endsWith(m_s.LineEnd))
                m_field.chop(m_s.LineEnd.size());
            if (!m_field.isEmpty())
                StoreField();
        }
        // A last row with no line end after it is finished here.
        if (!m_row.isEmpty())
            EndRow();
    }

    bool HasHeader() const { return m_haveHeader; }
    const TImportRow& Header() const { return m_header; }

    // The next finished data row, if one is ready.
    bool Take(TImportRow& row) {
        if (m_ready.empty())
            return false;
        row = std::move(m_ready.front());
        m_ready.pop_front();
        return true;
    }

private:
    void Byte(char c) {
        // After an enclosure character inside an enclosed field, the next byte decides: a second
        // enclosure is a literal one, so "a""b" gives a"b; any other byte closes the quotes and is
        // handled normally below.
        if (m_closing) {
            // An enclosure character inside an enclosed field: doubled, it is a literal one.
            m_closing = false;
            if (c == *m_s.Enclosure) {
                Append(c);
                return;
            }
            m_inQuotes = false;
        }
        if (c == m_s.Separator) {
            // When nothing is buffered, the separator gives an empty cell straight away.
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
            } else if (m_inQuotes) {
                m_closing = true;
            } else {
                // The enclosure opens quotes wherever it appears outside them, and the enclosure
                // character itself is not kept.
                m_inQuotes = true;
            }
        } else if (c == m_s.Escape) {
            // A doubled escape gives one literal escape character. Before any other byte the flag
            // is simply cleared at 745, so the escape is dropped and \x reads as x.
            if (m_escaped) {
                Append(c);
                m_escaped = false;
            } else {
                m_escaped = true;
            }
        } else {
            Append(c);
            m_escaped = false;
            // The line end is found by testing the field's tail, so a CR LF split across two
            // blocks is still seen; inside quotes the line end stays in the field. For example,
            // "ab\r\n" stores "ab" and ends the row, and m_line counts only line ends that end a
            // row.
            if (!m_inQuotes && m_field.endsWith(m_s.LineEnd)) {
                m_field.chop(m_s.LineEnd.size());
                if (!m_field.isEmpty())
                    StoreField();
                EndRow();
                ++m_line;
            }
        }
    }

    // A row with no cells, or with only empty ones, counts as blank.
    static bool AllEmpty(const TImportRow& row) {
        for (const QVariant& cell : row)
            if (!cell.toString().isEmpty())
                return false;
        return true;
    }

    void EndRow() {
        TImportRow row = std::move(m_row);
        m_row = TImportRow();
        if (AllEmpty(row)) {
            // Blank rows are dropped; before the header, once more than 1 MB has been fed, the
            // source is taken to hold no rows.
            if (!m_haveHeader && m_fed > kMaxLeadingBlankBytes)
                throw EImportError(NoRowsMessage());
            return;
        }
        if (!m_haveHeader) {
            // Leading and trailing CR and LF are stripped from header cells, since those come from
            // line ends held inside enclosures.
            for (QVariant& cell : row) {
                QString text = cell.toString();
                while (!text.isEmpty() && (text.back() == QLatin1Char('\r') || text.back() == QLatin1Char('\n')))
                    text.chop(1);
                while (!text.isEmpty() && (text.front() == QLatin1Char('\r') || text.front() == QLatin1Char('\n')))
                    text.remove(0, 1);
                cell = text;
            }
            m_header = std::move(row);
            m_haveHeader = true;
            return;
        }
        // With a 3-cell header, the row "a" becomes a, "", "", and a 5-cell row loses its last two
        // cells.
        const qsizetype width = m_header.size();
        if (row.size() > width)
            row.resize(width);
        while (row.size() < width)
            row.append(QString());
        m_ready.push_back(std::move(row));
    }

    void Append(char c) {
        // The field limit is checked before each byte is added, and the error gives the line and
        // the limit in MB (kMaxFieldBytes >> 20).
        if (m_field.size() >= kMaxFieldBytes)
            throw EImportError(
                QCoreApplication::translate(
                    "DelimitedText",
                    "Line %1 holds a field of more than %2 MB; such a file cannot be imported.")
                    .arg(m_line)
                    .arg(kMaxFieldBytes >> 20));
        m_field.append(c);
    }

    void StoreField() {
        // A field is decoded as UTF-8 only when the whole input checked valid; otherwise it is
        // decoded as Windows-1252.
        AppendCell(m_utf8 ? QString::fromUtf8(m_field) : FromWindows1252(m_field));
        m_field.clear();
    }

    void AppendCell(const QString& text) {
        // The column limit is checked before a cell is added, so a row holds at most kMaxColumns
        // cells.
        if (m_row.size() >= kMaxColumns)
            throw EImportError(
                QCoreApplication::translate(
                    "DelimitedText",
                    "Line %1 holds more than %2 fields; such a file cannot be imported.")
                    .arg(m_line)
                    .arg(kMaxColumns));
        m_row.append(text);
    }

    TDelimitedSettings m_s;
    bool m_utf8;
    QByteArray m_field;
    bool m_inQuotes = false;
    bool m_closing = false; // an enclosure character met inside an enclosed field
    bool m_escaped = false;
    TImportRow m_row;
    bool m_haveHeader = false;
    TImportRow m_header;
    std::deque<TImportRow> m_ready;
    qint64 m_line = 1;
    qint64 m_fed = 0;
};

QString NotTextMessage() {
    return QCoreApplication::translate(
        "DelimitedText", "The file is not a delimited text file (it holds binary data).");
}

[[noreturn]] void CannotRead(const QString& path, const QFile& file) {
    throw EImportError(
        QCoreApplication::translate("DelimitedText", "The file \"%1\" cannot be read: %2")
            .arg(path, file.errorString()));
}

// Files are read, and in-memory text is fed, in blocks of 1024 bytes.
constexpr qsizetype kBlock = 1024;
// How much of a file the line end is looked for in.
constexpr qsizetype kLineEndScan = 64 * 1024;

// The settings with the file's own line end when the user left the default.
TDelimitedSettings ForFile(TDelimitedSettings settings, QByteArrayView head) {
    // The line end is detected only when DetectLineEnd is set, which From does for the CR LF
    // default that the user did not choose.
    if (settings.DetectLineEnd)
        settings.LineEnd = DetectLineEnd(head, settings.Enclosure);
    return settings;
}

// A file's rows read block by block as they are asked for.
class TDelimitedFileRows : public TImportRows {
public:
    // Opens the file and checks its size, then reads it once to the end to learn whether it is
    // binary or UTF-8 and to collect the head for line-end detection, rewinds, and reads blocks
    // until the header is found; a file without a header throws.
    TDelimitedFileRows(const QString& path, const TDelimitedSettings& settings) : m_path(path), m_file(path) {
        if (!m_file.open(QIODevice::ReadOnly))
            CannotRead(path, m_file);
        if (m_file.size() > kMaxTextFileBytes)
            throw EImportError(
                QCoreApplication::translate(
                    "DelimitedText",
                    "The file \"%1\" is larger than %2 MB; split it and import the parts.")
                    .arg(path, QString::number(kMaxTextFileBytes >> 20)));
        m_size = m_file.size();
        // First pass: the encoding (and whether it is text at all) and the line end.
        TTextCheck check;
        QByteArray head;
        for (;;) {
            const qint64 n = m_file.read(m_block, kBlock);
            if (n < 0)
                CannotRead(path, m_file);
            if (n == 0)
                break;
            check.Feed(m_block, qsizetype(n));
            // The head may overshoot kLineEndScan by up to one block, but DetectLineEnd looks only
            // at its first kLineEndScan bytes.
            if (head.size() < kLineEndScan)
                head.append(m_block, qsizetype(n));
        }
        if (check.Binary())
            throw EImportError(NotTextMessage());
        m_parser.emplace(ForFile(settings, head), check.Utf8());
        if (!m_file.seek(0))
            CannotRead(path, m_file);
        // The byte order mark is skipped only when the whole file is valid UTF-8, and only in the
        // first block read.
        m_skipMark = check.Utf8();
        // Once the header is found, some data rows from the same block may already be waiting in
        // the queue.
        while (!m_parser->HasHeader() && ReadBlock()) {
        }
        if (!m_parser->HasHeader())
            throw EImportError(NoRowsMessage());
    }

    const TImportRow& Header() const override { return m_parser->Header(); }

    // Reads blocks until a row is ready; when ReadBlock reports the end, one last Take returns
    // whatever End flushed, or false.
    bool Next(TImportRow& row) override {
        while (!m_parser->Take(row))
            if (!ReadBlock())
                return m_parser->Take(row);
        return true;
    }

    // This is the read position in the file, so rows that are queued but not yet taken already
    // count; an empty file reports 1.0.
    double Fraction() const override { return m_size == 0 ? 1.0 : double(m_file.pos()) / double(m_size); }

private:
    // Feeds the next block; false at the end of the file (the parser told so).
    bool ReadBlock() {
        // At end of file this calls End once and still returns true, so the caller takes the rows
        // End flushed; only the next call returns false.
        if (m_ended)
            return false;
        qint64 n = m_file.read(m_block, kBlock);
        if (n < 0)
            CannotRead(m_path, m_file);
        if (n == 0) {
            m_parser->End();
            m_ended = true;
            return true;
        }
        const char* data = m_block;
        // With 1024-byte blocks, a first block shorter than 3 bytes can only be a file shorter
        // than 3 bytes.
        if (m_skipMark && n >= 3 && QByteArrayView(data, 3) == QByteArrayView("\xEF\xBB\xBF")) {
            data += 3;
            n -= 3;
        }
        m_skipMark = false;
        m_parser->Feed(data, qsizetype(n));
        return true;
    }

    QString m_path;
    QFile m_file;
    qint64 m_size = 0;
    char m_block[kBlock];
    std::optional<TDelimitedParser> m_parser;
    bool m_skipMark = false;
    bool m_ended = false;
};

} // namespace

// Maps the dialog's choices to bytes; custom characters go through AsciiOf with their fallbacks,
// and only the CR LF default asks for detection.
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
    case TLineTerminator::CrLf:
        s.LineEnd = "\r\n";
        // An explicitly chosen CR LF is kept as it is; the unchosen default lets the file's own
        // line end win.
        s.DetectLineEnd = !c.LineEndChosen;
        break;
    case TLineTerminator::Lf: s.LineEnd = "\n"; break;
    case TLineTerminator::Cr: s.LineEnd = "\r"; break;
    case TLineTerminator::Custom:
        // An empty custom line end becomes CR LF; a custom one is stored as UTF-8 and may be
        // longer than one byte.
        s.LineEnd = c.CustomLineEnd.isEmpty() ? QByteArray("\r\n") : c.CustomLineEnd.toUtf8();
        break;
    }
    switch (c.Escape) {
    case TFieldEscape::Backslashes: s.Escape = '\\'; break;
    case TFieldEscape::Custom: s.Escape = AsciiOf(c.CustomEscape, '\\', "escape character"); break;
    }
    return s;
}

// Returns the first line end found outside enclosures in the first 64 KiB: LF gives "\n", CR
// followed by LF gives "\r\n", and a lone CR gives "\r". For example, a"x\ny"\nb skips the quoted
// LF and returns "\n"; with no line end found it returns CR LF.
QByteArray DetectLineEnd(QByteArrayView bytes, std::optional<char> enclosure) {
    bool inQuotes = false;
    const qsizetype n = std::min(bytes.size(), kLineEndScan);
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (enclosure && c == *enclosure)
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (c == '\n')
            return "\n";
        else if (c == '\r')
            return i + 1 < bytes.size() && bytes[i + 1] == '\n' ? QByteArray("\r\n") : QByteArray("\r");
    }
    return "\r\n";
}

// Works on bytes already in memory: the check covers them all, a byte order mark is skipped only
// for valid UTF-8, and the line end is detected after it.
TImportTable ParseDelimitedText(const QByteArray& bytes, const TDelimitedSettings& settings) {
    TTextCheck check;
    check.Feed(bytes.constData(), bytes.size());
    if (check.Binary())
        throw EImportError(NotTextMessage());
    qsizetype start = 0;
    if (check.Utf8() && bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    TDelimitedParser parser(ForFile(settings, QByteArrayView(bytes).sliced(start)), check.Utf8());
    TImportTable table;
    TImportRow row;
    // Puts the header in as row 0 as soon as it exists, then drains the finished rows; input with
    // no header yields an empty table instead of throwing.
    auto take = [&] {
        if (table.Rows.isEmpty() && parser.HasHeader())
            table.Rows.append(parser.Header());
        while (parser.Take(row))
            table.Rows.append(std::move(row));
    };
    // Fed in blocks, as a file is: rows are taken as they are finished.
    for (qsizetype i = start; i < bytes.size(); i += kBlock) {
        parser.Feed(bytes.constData() + i, std::min(kBlock, bytes.size() - i));
        take();
    }
    // End flushes a last row that has no line end after it, and the final take collects it.
    parser.End();
    take();
    return table;
}

// Stops once table.DataRowCount() reaches maxRows, so the rest of the file is never parsed,
// although the constructor's first pass has already read all of it.
TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings, qsizetype maxRows) {
    TImportTable table;
    TImportRow row;
    TDelimitedFileRows rows(path, settings);
    table.Rows.append(rows.Header());
    while (table.DataRowCount() < maxRows && rows.Next(row))
        table.Rows.append(std::move(row));
    return table;
}

TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings) {
    // Without a limit every data row is read, up to the largest qsizetype.
    return ReadDelimitedFile(path, settings, std::numeric_limits<qsizetype>::max());
}

std::unique_ptr<TImportRows> ReadDelimitedRows(const QString& path, const TDelimitedSettings& settings) {
    // The constructor reads up to the header, so an unreadable, binary or empty file throws here,
    // before any pointer is returned.
    return std::make_unique<TDelimitedFileRows>(path, settings);
}
