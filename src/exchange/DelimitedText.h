// SPDX-License-Identifier: GPL-3.0-or-later
// Delimited text files: the four settings of the "Import settings" page and the byte-by-byte
// parser that turns a file into the processed table.
//
// The parser follows the program's long-standing rules, with their consequences: an empty field
// at the end of a line is not stored but comes back through the padding; a separator straight
// after an opening enclosure ends the (empty) field; the escape character makes the next
// character literal. Two enclosure characters inside an enclosed field are one literal enclosure
// character, as every spreadsheet program writes them (RFC 4180). Blank rows before the header
// are passed over (a source of only blank rows holds no rows); rows after the header whose cells
// are all empty are removed, and every data row is cut or padded with empty texts to the
// header's width. A header cell never keeps a line-end character at its ends. A file that is
// valid UTF-8 is read as UTF-8 (a byte-order mark skipped), any other as Windows-1252.
//
// The line end the user left at its default (CR LF) is taken from the file: its first line end
// outside an enclosed field (CR LF, LF or CR). A line end the user chose is used as chosen.
//
// Files are read row by row (ReadDelimitedRows): memory stays within a few rows whatever the
// size of the file.
#pragma once

#include "exchange/ImportTable.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

enum class TFieldTerminator { Commas, Semicolons, Spaces, Tabs, Custom };
enum class TFieldEnclosure { Quotes, Apostrophes, None, Custom };
enum class TLineTerminator { CrLf, Lf, Cr, Custom };
enum class TFieldEscape { Backslashes, Custom };

// What the user chose on the settings page; the first choice of each list is the default.
// A custom box holds one character (the line terminator's any text); an empty box means the
// list's first choice.
struct TDelimitedChoices {
    TFieldTerminator Terminator = TFieldTerminator::Commas;
    QString CustomTerminator;
    TFieldEnclosure Enclosure = TFieldEnclosure::Quotes;
    QString CustomEnclosure;
    TLineTerminator LineEnd = TLineTerminator::CrLf;
    QString CustomLineEnd;
    // False while the line end is the default the user left alone: the file's own is used.
    bool LineEndChosen = false;
    TFieldEscape Escape = TFieldEscape::Backslashes;
    QString CustomEscape;
};

// The characters the parser works with.
struct TDelimitedSettings {
    char Separator = ',';
    std::optional<char> Enclosure = '"';
    QByteArray LineEnd = "\r\n";
    // Take the line end from the file instead of LineEnd.
    bool DetectLineEnd = false;
    char Escape = '\\';

    // Throws EImportError for a custom character outside ASCII (the parser works on bytes).
    static TDelimitedSettings From(const TDelimitedChoices& choices);
};

// Largest field and file the parser accepts.
inline constexpr qsizetype kMaxFieldBytes = 1 << 20;
inline constexpr qint64 kMaxTextFileBytes = qint64(512) << 20;
inline constexpr qsizetype kMaxColumns = 16384;

// The line end of the text: the first CR LF, LF or CR outside an enclosed field; CR LF when
// there is none.
QByteArray DetectLineEnd(QByteArrayView bytes, std::optional<char> enclosure);

// Parses the bytes of a whole file. Throws EImportError for bytes that are not text (a NUL byte),
// a field over kMaxFieldBytes or a row of more than kMaxColumns fields.
TImportTable ParseDelimitedText(const QByteArray& bytes, const TDelimitedSettings& settings);

// Reads and parses a file, in blocks. Throws EImportError when it cannot be read or is too big.
TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings);
// The same, at most `maxRows` data rows.
TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings, qsizetype maxRows);

// The rows of a file, read as they are asked for. Throws EImportError when the file cannot be
// read, is too big, is not text or holds no rows; reading a row throws for the limits above.
std::unique_ptr<TImportRows> ReadDelimitedRows(const QString& path, const TDelimitedSettings& settings);
