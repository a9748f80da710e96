// SPDX-License-Identifier: GPL-3.0-or-later
// The processed table of an import: row 0 is the header, the rows after it are data rows, each
// with exactly as many cells as the header. A cell is a typed value: text (QString), number
// (double), date (QDate or QDateTime), boolean (bool), or null (an invalid QVariant).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

using TImportRow = QList<QVariant>;

struct TImportTable {
    QList<TImportRow> Rows;

    bool HasHeader() const { return !Rows.isEmpty() && !Rows.first().isEmpty(); }
    qsizetype DataRowCount() const { return Rows.isEmpty() ? 0 : Rows.size() - 1; }
    // The header cells' texts in column order.
    QStringList HeaderTexts() const;
};

// The rows of a source as the import reads them, one after the other: the header first, then
// each data row with exactly as many cells as the header.
class TImportRows {
public:
    virtual ~TImportRows() = default;
    virtual const TImportRow& Header() const = 0;
    // The next data row; false after the last.
    virtual bool Next(TImportRow& row) = 0;
    // The number of data rows when known without reading them, else -1.
    virtual qsizetype Count() const { return -1; }
    // How far the reading has come, 0 to 1.
    virtual double Fraction() const = 0;
};

// The rows of a table in memory.
class TTableRows : public TImportRows {
public:
    explicit TTableRows(const TImportTable& table) : m_table(table) {}
    const TImportRow& Header() const override;
    bool Next(TImportRow& row) override;
    qsizetype Count() const override { return m_table.DataRowCount(); }
    double Fraction() const override;

private:
    const TImportTable& m_table;
    qsizetype m_next = 1;
};

// Occurrences of one recurring calendar event read at most, and of all of a file's recurring
// events together (so a small file cannot ask for millions of rows).
inline constexpr int kMaxRepeatsPerEvent = 1000;
inline constexpr int kMaxRepeatsPerFile = 100000;

// What a reader met in a file beside its rows; the import's report tells it.
struct TSourceNotes {
    int RowsSkipped = 0;      // rows the reader left out (damaged, or a date no timeline holds)
    QStringList Skipped;      // the first few of them, named
    int ErasSkipped = 0;      // eras of the file whose times the timeline cannot hold
    int RepeatsCut = 0;       // recurring events whose occurrences were cut short
    QStringList Messages;     // the file's parser's own messages

    // Counts a skipped row; names it while fewer than kNamedSkips are named.
    void Skip(const QString& what);
    static constexpr int kNamedSkips = 5;
};

// The text of a cell as the wizard and the import read it: numbers without a needless
// fraction, dates in ISO form, booleans "True"/"False", null as the empty text.
QString CellText(const QVariant& cell);
