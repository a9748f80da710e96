// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/XlsReader.h"

#include "exchange/CompoundFile.h"
#include "exchange/ImportError.h"

#include <QCoreApplication>
#include <QHash>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <map>

namespace {
// These are the record types of the BIFF8 stream that the reader acts on; the switch statements
// below pass over every other type.
enum TRecord : quint16 {
    rFormula = 0x0006,
    rEof = 0x000A,
    rFilePass = 0x002F,
    rDateMode = 0x0022,
    rContinue = 0x003C,
    rBoundSheet = 0x0085,
    rMulRk = 0x00BD,
    rXf = 0x00E0,
    rSst = 0x00FC,
    rLabelSst = 0x00FD,
    rNumber = 0x0203,
    rLabel = 0x0204,
    rBoolErr = 0x0205,
    rString = 0x0207,
    rRk = 0x027E,
    rFormat = 0x041E,
    rBof = 0x0809,
};

// Every structural failure ends the import with one EImportError whose message names what was
// wrong.
[[noreturn]] void Damaged(const QString& what) {
    throw EImportError(
        QCoreApplication::translate("XlsReader", "The file is not a readable .xls workbook (%1).")
            .arg(what));
}

// One record is its type and a view into the workbook stream, valid only while that stream lives.
// Each accessor checks its offset against the record's size and treats a short record as a damaged
// file rather than reading past it.
struct TRecordView {
    quint16 Type = 0;
    QByteArrayView Data;
    quint16 U16(qsizetype at) const {
        if (at + 2 > Data.size())
            Damaged(QCoreApplication::translate("XlsReader", "a record is cut short"));
        return qFromLittleEndian<quint16>(Data.data() + at);
    }
    quint32 U32(qsizetype at) const {
        if (at + 4 > Data.size())
            Damaged(QCoreApplication::translate("XlsReader", "a record is cut short"));
        return qFromLittleEndian<quint32>(Data.data() + at);
    }
    double F64(qsizetype at) const {
        if (at + 8 > Data.size())
            Damaged(QCoreApplication::translate("XlsReader", "a record is cut short"));
        quint64 bits = qFromLittleEndian<quint64>(Data.data() + at);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
};

// The records of a stream from an offset; a record never reaches past the stream.
class TRecordReader {
public:
    // Holds a reference to the stream, which must outlive the reader and every view it hands out.
    // Each record is a two-byte type, a two-byte size and that many bytes of data.
    TRecordReader(const QByteArray& stream, qsizetype from) : m_stream(stream), m_at(from) {}
    // Returns false when fewer than four bytes remain, which ends the caller's loop as if at the
    // end; a size that overruns the stream throws instead.
    bool Next(TRecordView& record) {
        if (m_at + 4 > m_stream.size())
            return false;
        record.Type = qFromLittleEndian<quint16>(m_stream.constData() + m_at);
        const quint16 size = qFromLittleEndian<quint16>(m_stream.constData() + m_at + 2);
        if (m_at + 4 + size > m_stream.size())
            Damaged(QCoreApplication::translate("XlsReader",
                                                "a record reaches past the end of the workbook"));
        record.Data = QByteArrayView(m_stream.constData() + m_at + 4, size);
        m_at += 4 + size;
        return true;
    }
    // The type of the next record, 0 at the end.
    quint16 PeekType() const {
        return m_at + 4 <= m_stream.size() ? qFromLittleEndian<quint16>(m_stream.constData() + m_at) : 0;
    }

private:
    const QByteArray& m_stream;
    qsizetype m_at;
};

// Characters of a BIFF8 text, which may go on in CONTINUE records (each starting with a new
// flags byte that says whether its characters are one byte or two).
class TTextPieces {
public:
    explicit TTextPieces(std::vector<QByteArrayView> pieces) : m_pieces(std::move(pieces)) {}

    // True only when no unread byte remains in the current piece or any later one, so empty pieces
    // do not count.
    bool AtEnd() const {
        for (size_t p = m_piece; p < m_pieces.size(); ++p)
            if ((p == m_piece ? m_pieces[p].size() - m_at : m_pieces[p].size()) > 0)
                return false;
        return true;
    }
    quint8 U8() {
        Need(1);
        return quint8(m_pieces[m_piece][m_at++]);
    }
    // Numbers are assembled byte by byte, little-endian, so one can straddle two pieces.
    quint16 U16() {
        const quint8 a = U8();
        return quint16(a | U8() << 8);
    }
    quint32 U32() {
        const quint16 a = U16();
        return quint32(a) | quint32(U16()) << 16;
    }
    void Skip(quint32 n) {
        while (n > 0) {
            Need(1);
            const qsizetype take = std::min<qsizetype>(n, m_pieces[m_piece].size() - m_at);
            m_at += take;
            n -= quint32(take);
        }
    }
    // `count` characters, one byte each (Latin-1) or two (UTF-16) as the flags say; at the start
    // of each further piece a flags byte says it again.
    QString Characters(quint32 count, bool wide) {
        QString out;
        // The reservation is capped so that a huge count in damaged data does not reserve memory
        // before the bytes prove it.
        out.reserve(qsizetype(std::min<quint32>(count, 32768)));
        // Copies as many whole characters as the current piece holds, then moves to the next piece
        // and rereads the width from its flags byte. A piece ending on half a wide character gives
        // fits 0 and is treated as damage.
        while (count > 0) {
            if (m_at >= m_pieces[m_piece].size()) {
                NextPiece();
                wide = (U8() & 1) != 0;
            }
            const QByteArrayView piece = m_pieces[m_piece];
            const qsizetype width = wide ? 2 : 1;
            const qsizetype fits = std::min<qsizetype>(count, (piece.size() - m_at) / width);
            if (fits == 0)
                Damaged(QCoreApplication::translate("XlsReader", "a text is cut short"));
            if (wide)
                out.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(piece.data() + m_at), fits));
            else
                out.append(QString::fromLatin1(piece.data() + m_at, fits));
            m_at += fits * width;
            count -= quint32(fits);
        }
        return out;
    }
    // An XLUnicodeRichExtendedString (the shared texts) or, with a one- or two-byte count, the
    // plainer forms.
    QString RichString() {
        // Read in file order: count, flags (bit 0 wide, bit 2 extended, bit 3 rich), the run
        // count, the extended size, the characters, and last the four-byte formatting runs and the
        // extended bytes, which are skipped.
        const quint16 count = U16();
        const quint8 flags = U8();
        const bool rich = flags & 0x08, extended = flags & 0x04;
        const quint16 runs = rich ? U16() : 0;
        const quint32 extra = extended ? U32() : 0;
        QString text = Characters(count, flags & 0x01);
        Skip(quint32(runs) * 4);
        Skip(extra);
        return text;
    }

private:
    // A byte to read: numbers and the parts after the characters go on in the next piece
    // without a flags byte.
    void Need(qsizetype) {
        // Moves past every exhausted piece without reading a flags byte, since numbers continue
        // plainly; no piece left means the text was cut short.
        while (m_piece < m_pieces.size() && m_at >= m_pieces[m_piece].size()) {
            ++m_piece;
            m_at = 0;
        }
        if (m_piece >= m_pieces.size())
            Damaged(QCoreApplication::translate("XlsReader", "a text is cut short"));
    }
    void NextPiece() {
        ++m_piece;
        m_at = 0;
        if (m_piece >= m_pieces.size())
            Damaged(QCoreApplication::translate("XlsReader", "a text is cut short"));
    }
    std::vector<QByteArrayView> m_pieces;
    size_t m_piece = 0;
    qsizetype m_at = 0;
};

// A text with a two-byte count inside one record (LABEL, STRING, FORMAT).
QString ShortString(const TRecordView& r, qsizetype at) {
    // Slicing at no more than the record's size gives an empty piece for an offset past the end,
    // so the count read next fails as damage.
    TTextPieces text({r.Data.sliced(std::min(at, r.Data.size()))});
    const quint16 count = text.U16();
    const quint8 flags = text.U8();
    return text.Characters(count, flags & 0x01);
}

// Bit 1 marks a 30-bit signed integer in the upper bits; otherwise those bits are the high half of
// a double whose low half is zero. Bit 0 then divides by 100: 403 has both bits set, giving 100
// and then 1.0.
double RkNumber(quint32 rk) {
    double d;
    if (rk & 0x02) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return rk & 0x01 ? d / 100.0 : d;
}

class TBiffReader {
public:
    explicit TBiffReader(const QByteArray& stream) : m_stream(stream) {}

    // The globals substream is read first because the cells need what it holds: the date mode, the
    // formats, the cell styles and the shared texts. Sheets are read afterwards from the offsets
    // their BOUNDSHEET records give.
    TWorkbook Read() {
        struct TSheetStart {
            quint32 Offset;
            QString Name;
        };
        std::vector<TSheetStart> sheets;
        TRecordReader globals(m_stream, 0);
        TRecordView r;
        if (!globals.Next(r) || r.Type != rBof || r.U16(0) != 0x0600)
            Damaged(QCoreApplication::translate("XlsReader",
                                                "it is not an Excel 97 or later workbook"));
        while (globals.Next(r)) {
            switch (r.Type) {
            // The goto leaves both the switch and the loop at the EOF record of the globals.
            case rEof: goto done;
            case rFilePass:
                throw EImportError(QCoreApplication::translate(
                    "XlsReader", "The workbook is protected with a password; save it without one "
                                 "and import it again."));
            case rDateMode: m_date1904 = r.U16(0) == 1; break;
            case rFormat: m_customFormats.insert(r.U16(0), IsDateFormatCode(ShortString(r, 2))); break;
            // XF records come in index order, so a cell's style number is its position in this
            // vector.
            case rXf: m_xfFormats.push_back(r.U16(2)); break;
            case rBoundSheet: {
                // The name follows a four-byte offset and a two-byte option word and starts with a
                // one-byte count; the high byte of the option word is the sheet kind.
                TTextPieces name({r.Data.sliced(std::min<qsizetype>(6, r.Data.size()))});
                const quint8 count = name.U8();
                const quint8 flags = name.U8();
                const quint8 kind = quint8(r.U16(4) >> 8);
                if (kind == 0) // a worksheet (not a chart or macro sheet)
                    sheets.push_back({r.U32(0), name.Characters(count, flags & 0x01)});
                break;
            }
            case rSst: {
                // The shared texts run on in the CONTINUE records right after SST, and each
                // becomes one piece so that texts can span them.
                std::vector<QByteArrayView> pieces{r.Data};
                while (globals.PeekType() == rContinue && globals.Next(r))
                    pieces.push_back(r.Data);
                ReadSharedTexts(std::move(pieces));
                break;
            }
            default: break;
            }
        }
    done:
        TWorkbook workbook;
        for (const TSheetStart& s : sheets) {
            // Only an offset past the stream's end is refused here; one inside it must still start
            // with BOF.
            if (s.Offset >= quint32(m_stream.size()))
                Damaged(QCoreApplication::translate("XlsReader",
                                                    "sheet \"%1\" lies outside the workbook")
                            .arg(s.Name));
            workbook.Sheets.push_back(ReadSheet(s.Offset, s.Name));
        }
        return workbook;
    }

private:
    void ReadSharedTexts(std::vector<QByteArrayView> pieces) {
        TTextPieces text(std::move(pieces));
        text.U32(); // references in the workbook
        const quint32 unique = text.U32();
        // Each text takes at least three bytes: the count bounds the list by the record's size.
        for (quint32 i = 0; i < unique && !text.AtEnd(); ++i)
            m_shared.append(text.RichString());
    }

    // A FORMAT record with the same number overrides the built-in table, and a style index past
    // the XF list is never a date.
    bool IsDate(quint16 xf) const {
        if (xf >= m_xfFormats.size())
            return false;
        const quint16 format = m_xfFormats[xf];
        const auto custom = m_customFormats.constFind(format);
        return custom != m_customFormats.constEnd() ? custom.value() : IsBuiltInDateFormat(format);
    }

    // A non-finite value returns an invalid variant, which put then drops; a date style whose
    // serial gives no valid date keeps the plain number.
    QVariant Number(double value, quint16 xf) const {
        if (!std::isfinite(value))
            return {};
        if (IsDate(xf)) {
            const QDateTime dt = SerialToDateTime(value, m_date1904);
            if (dt.isValid())
                return dt;
        }
        return value;
    }

    TSheet ReadSheet(quint32 offset, const QString& name) {
        TSheet sheet;
        sheet.Name = name;
        // Ordered maps sort rows and columns ascending, as TSheetRow requires; a second record for
        // the same cell replaces the first, though both count toward the cell limit.
        std::map<int, std::map<int, QVariant>> cells;
        // Every cell record holds its row at offset 0, and the column is checked before an empty
        // value is dropped. The count in m_cells runs on across sheets, so the limit bounds the
        // whole workbook.
        auto put = [&](const TRecordView& r, quint16 column, QVariant value) {
            const quint16 row = r.U16(0);
            if (column >= kMaxSheetColumns)
                Damaged(QCoreApplication::translate("XlsReader",
                                                    "a cell of sheet \"%1\" lies outside the sheet")
                            .arg(name));
            if (!value.isValid())
                return;
            if (++m_cells > kMaxXlsCells)
                throw EImportError(QCoreApplication::translate(
                                       "XlsReader", "The workbook holds more than %1 cells; such a "
                                                    "workbook cannot be imported.")
                                       .arg(kMaxXlsCells));
            cells[row][column] = std::move(value);
        };
        TRecordReader records(m_stream, offset);
        TRecordView r;
        if (!records.Next(r) || r.Type != rBof)
            Damaged(QCoreApplication::translate(
                        "XlsReader", "sheet \"%1\" does not start where the workbook says")
                        .arg(name));
        while (records.Next(r) && r.Type != rEof) {
            switch (r.Type) {
            // In the cell records the column is at offset 2 and the style index at offset 4, ahead
            // of the value.
            case rNumber: put(r, r.U16(2), Number(r.F64(6), r.U16(4))); break;
            case rRk: put(r, r.U16(2), Number(RkNumber(r.U32(6)), r.U16(4))); break;
            case rMulRk: {
                const quint16 first = r.U16(2);
                // After the row and first column come six-byte entries of style and RK value, and
                // a two-byte last column closes the record: 18 bytes give (18 - 6) / 6 = 2 cells.
                const qsizetype count = (r.Data.size() - 6) / 6;
                for (qsizetype i = 0; i < count; ++i)
                    put(r, quint16(first + i), Number(RkNumber(r.U32(4 + 6 * i + 2)), r.U16(4 + 6 * i)));
                break;
            }
            case rLabelSst: {
                const quint32 index = r.U32(6);
                if (index >= quint32(m_shared.size()))
                    Damaged(QCoreApplication::translate(
                                "XlsReader",
                                "a cell of sheet \"%1\" names a text the workbook does not have")
                                .arg(name));
                put(r, r.U16(2), m_shared[index]);
                break;
            }
            case rLabel: put(r, r.U16(2), ShortString(r, 6)); break;
            case rBoolErr:
                // Byte 7 tells a boolean from an error code, and errors are left out.
                if (r.Data.size() >= 8 && r.Data[7] == 0) // a boolean, not an error
                    put(r, r.U16(2), r.Data[6] != 0);
                break;
            case rFormula: {
                // The result the file stores: a number, or a marker for a text (in the STRING
                // record that follows), a boolean, an error or an empty text.
                if (r.Data.size() < 14)
                    Damaged(QCoreApplication::translate("XlsReader", "a record is cut short"));
                // When the two top bytes of the stored result are both 0xFF, the result is not a
                // number and byte 6 says which kind it is.
                const bool special = quint8(r.Data[12]) == 0xFF && quint8(r.Data[13]) == 0xFF;
                if (!special) {
                    put(r, r.U16(2), Number(r.F64(6), r.U16(4)));
                } else if (r.Data[6] == 0) {
                    // The copy keeps the formula's row and column, while the records skipped on
                    // the way to STRING are read into `next`.
                    const TRecordView formula = r;
                    TRecordView next;
                    while (records.PeekType() != 0 && records.PeekType() != rString && records.PeekType() != rEof &&
                           records.PeekType() != rFormula && records.Next(next)) {
                        // Shared or array formula records come between the two.
                    }
                    // If another FORMULA, EOF or the end comes first, the text result is dropped.
                    if (records.PeekType() == rString && records.Next(next))
                        put(formula, formula.U16(2), ShortString(next, 0));
                } else if (r.Data[6] == 1) {
                    // Kind 1 is a boolean with its value at byte 8; the other kinds store no cell.
                    put(r, r.U16(2), r.Data[8] != 0);
                }
                break;
            }
            default: break;
            }
        }
        for (auto& [row, columns] : cells) {
            TSheetRow out;
            out.Row = row;
            for (auto& [column, value] : columns)
                out.Cells.emplace_back(column, std::move(value));
            sheet.Rows.push_back(std::move(out));
        }
        return sheet;
    }

    const QByteArray& m_stream;
    qint64 m_cells = 0;
    bool m_date1904 = false;
    QHash<quint16, bool> m_customFormats; // format number → shows a date
    std::vector<quint16> m_xfFormats;     // cell style → format number
    QStringList m_shared;
};
} // namespace

TWorkbook ReadXlsWorkbook(const QByteArray& bytes) {
    if (bytes.size() > kMaxXlsBytes)
        throw EImportError(
            QCoreApplication::translate(
                "XlsReader", "The workbook is larger than %1 MB; such a file cannot be imported.")
                .arg(kMaxXlsBytes >> 20));
    std::optional<QByteArray> stream = ReadCompoundStream(bytes, QStringLiteral("Workbook"));
    if (!stream) {
        // A file holding only a Book stream is told apart from a damaged one, so the message can
        // ask for a newer format.
        if (ReadCompoundStream(bytes, QStringLiteral("Book")))
            throw EImportError(QCoreApplication::translate(
                "XlsReader", "The workbook is in the format of Excel 95 or older; save it as a "
                             "newer workbook and import it again."));
        throw EImportError(QCoreApplication::translate(
            "XlsReader", "The file is not a readable .xls workbook (it holds no workbook)."));
    }
    // The reader borrows the stream, which lives in `stream` until Read returns the workbook.
    return TBiffReader(*stream).Read();
}
