// Delimited text files: the four settings of the "Import settings" page and the byte-by-byte
// parser that turns a file into the processed table.
//
// The parser follows the program's long-standing rules exactly, with their consequences: two
// enclosure characters in a row do not make a literal one (only the escape character does); an
// empty field at the end of a line is not stored but comes back through the padding; a
// separator straight after an opening enclosure ends the (empty) field. Rows after the header
// whose cells are all empty are removed, and every data row is cut or padded with empty texts to
// the header's width. A file that is valid UTF-8 is read as UTF-8 (a byte-order mark skipped),
// any other as Windows-1252.
#pragma once

#include "exchange/ImportTable.h"

#include <QByteArray>
#include <QString>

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
    TFieldEscape Escape = TFieldEscape::Backslashes;
    QString CustomEscape;
};

// The characters the parser works with.
struct TDelimitedSettings {
    char Separator = ',';
    std::optional<char> Enclosure = '"';
    QByteArray LineEnd = "\r\n";
    char Escape = '\\';

    // Throws EImportError for a custom character outside ASCII (the parser works on bytes).
    static TDelimitedSettings From(const TDelimitedChoices& choices);
};

// Largest field and file the parser accepts.
inline constexpr qsizetype kMaxFieldBytes = 1 << 20;
inline constexpr qint64 kMaxTextFileBytes = qint64(512) << 20;
inline constexpr qsizetype kMaxColumns = 16384;

// Parses the bytes of a whole file. Throws EImportError for bytes that are not text (a NUL byte),
// a field over kMaxFieldBytes or a row of more than kMaxColumns fields.
TImportTable ParseDelimitedText(const QByteArray& bytes, const TDelimitedSettings& settings);

// Reads and parses a file, in blocks. Throws EImportError when it cannot be read or is too big.
TImportTable ReadDelimitedFile(const QString& path, const TDelimitedSettings& settings);
