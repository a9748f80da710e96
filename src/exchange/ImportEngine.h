// The import engine: writes the data rows of a processed table into the event table of an open
// timeline, one event per row, with the column choices of the ten import targets.
//
// Rules per row: a "Unique ID:" cell that is not null gives a match key (its text trimmed); the
// first event in table order whose str2 equals it exactly is updated (it keeps its ID, so
// references to it stay), otherwise a new event with the next ID is inserted. Name, Description
// and Notes become the empty text without a chosen column and keep their value for a null cell.
// Start is 0 without a column; Start and Finish cells are converted (ReadTimeCell), a value of more
// than 10 digits stops the import, and a whole number moves 0.0002 away from zero. An empty or
// unreadable Finish gives no end. The search tags are the chosen "Metatags:" cells, each followed
// by ", ". A group cell names a group, found without regard to letter case or created; an empty
// one gives no group.
//
// Rows are written in transactions of many rows; a row that fails ends the import with the rows
// before it kept. The whole import is one undo step "Import (N events)".
#pragma once

#include "exchange/ImportTable.h"

#include <QHash>
#include <QLocale>

#include <array>
#include <functional>
#include <optional>

class TdtmMain;

enum class TImportTarget { Name, Description, Start, End, Notes, Tags1, Tags2, Tags3, UniqueID, Group };
inline constexpr int kImportTargetCount = 10;

// The target's name on the command line and in header matching ("Name", "Finish", "UniqueID").
QString ImportTargetName(TImportTarget target);
// The wizard's label ("Name:", "Finish:", "Metatags:", "Unique ID:").
QString ImportTargetLabel(TImportTarget target);
std::optional<TImportTarget> ImportTargetFromName(const QString& name);

// The chosen header text per target; an empty text chooses no column.
using TColumnChoices = std::array<QString, kImportTargetCount>;
// The column index per target; -1 for none.
using TColumnMap = std::array<int, kImportTargetCount>;

// The header texts sorted, the empty entry first for text files: the entries of a combo box.
QStringList ColumnChoiceEntries(const TImportTable& table, bool withEmptyEntry);
// Each choice compared with every header cell; when several are equal the last one counts.
TColumnMap ResolveColumns(const TImportTable& table, const TColumnChoices& choices);
// A header that equals a target's name, ignoring letter case, feeds that target.
TColumnChoices ChoicesByHeaderName(const TImportTable& table);

// The value of a Start or Finish cell. A number or date cell gives its value (a date its day
// number counted from 30 December 1899, the time as the fraction). A text is read as a number,
// then as a short date (with or without a time), in these locales in turn: the user's locale,
// English (United Kingdom), the C locale; then as an ISO 8601 date. Nothing for an empty or
// unreadable cell.
class TTimeCellReader {
public:
    TTimeCellReader();
    std::optional<double> Read(const QVariant& cell) const;

private:
    // A date format with what a text must look like to be worth trying (QLocale's reading is
    // slow): the literal characters between numeric fields, or letters for month names.
    struct TDateFormat {
        QString Format;
        QString Literals;
        bool Textual = false;
    };
    struct TLocaleFormats {
        QLocale Locale;
        std::vector<TDateFormat> DateFormats;
    };
    static TDateFormat Shape(const QString& format);
    std::vector<TLocaleFormats> m_locales;
    std::vector<TDateFormat> m_iso;
};

enum class TImportStop { None, NumberTooBig, WriteFailed };

struct TImportReport {
    int Added = 0;
    int Updated = 0;
    int GroupsCreated = 0;
    TImportStop Stop = TImportStop::None;
    qsizetype StopRow = 0; // the table row (1 = first data row) where the import stopped
    QString StopMessage;

    bool Stopped() const { return Stop != TImportStop::None; }
    // "N events added, M updated, K groups created"
    QString Summary() const;
};

struct TImportOptions {
    // Whole Start and Finish values move 0.0002 away from zero (spreadsheets' year numbers).
    bool NudgeWholeNumbers = true;
    // Colours (colour text) of groups the source defines, by name; used for groups it creates.
    QHash<QString, QString> GroupColours;
    // Called every few hundred rows and at the end with the rows done and the total; the
    // default moves the progress window's meter and lets pending events run.
    std::function<void(qsizetype done, qsizetype total)> OnProgress;
};

// "Number too big (%s). Make sure no numbers are more than %d digits long.\r\nAlter the source
// file and try again." with the written value and 10; its caption is "Oops!".
QString NumberTooBigText(const QString& written);
inline constexpr int kMaxImportDigits = 10;

// Writes the rows. Nothing is written without a header of at least one cell and a data row.
// Throws when the event table cannot be opened or is read-only; a failing row ends the import
// (reported, not thrown).
TImportReport RunImport(TdtmMain& dm, const TImportTable& table, const TColumnMap& columns,
                        const TImportOptions& options = {});
