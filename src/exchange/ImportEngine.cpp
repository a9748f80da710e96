// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportEngine.h"

#include "common/Errors.h"
#include "common/Progress.h"
#include "exchange/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"
#include "time/TimeValues.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <map>

namespace {
// Pairs the name used on the command line and in header matching with the wizard label. The label
// is only marked for extraction here and is translated later in ImportTargetLabel.
struct TTargetText {
    const char* Name;
    const char* Label;
};
// Indexed by TImportTarget, so the entries must follow the enum order: Name, Description, Start,
// End, Notes, Tags1 to Tags3, UniqueID, Group. The End target is named "Finish", and all three tag
// targets share one label.
constexpr TTargetText kTargets[kImportTargetCount] = {
    {"Name", QT_TRANSLATE_NOOP("ImportEngine", "Name:")},       {"Description", QT_TRANSLATE_NOOP("ImportEngine", "Description:")}, {"Start", QT_TRANSLATE_NOOP("ImportEngine", "Start:")},
    {"Finish", QT_TRANSLATE_NOOP("ImportEngine", "Finish:")},   {"Notes", QT_TRANSLATE_NOOP("ImportEngine", "Notes:")},             {"Tags1", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},
    {"Tags2", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},  {"Tags3", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},          {"UniqueID", QT_TRANSLATE_NOOP("ImportEngine", "Unique ID:")},
    {"Group", QT_TRANSLATE_NOOP("ImportEngine", "Group:")},
};

// Gives the column index chosen for a target, or -1 when none is chosen.
int Column(const TColumnMap& map, TImportTarget target) {
    return map[size_t(target)];
}

// The event fields the import writes, in statement order.
enum TField { fID, fName, fDescription, fNotes, fStart, fEnd, fTags, fImportedID, fGroupID, fFormatting, fLinks, fCount };
// Indexed by TField. This order is both the bit order in TRowValues::Set and the order of the SQL
// columns and their bound parameters.
const QString* const kFieldNames[fCount] = {
    &EventField::ID,      &EventField::Name,       &EventField::Description, &EventField::Notes,
    &EventField::Start,   &EventField::End,        &EventField::Tags,        &EventField::ImportedID,
    &EventField::GroupID, &EventField::Formatting, &EventField::Links};
// The maximum UTF-16 length for each field, where 0 means no cut. Name allows 256, Description
// 4000, Notes 2048, and Tags and ImportedID 255 each.
constexpr int kFieldLimits[fCount] = {0, 256, 4000, 2048, 0, 0, 255, 255, 0, 0, 0};

// `text` cut to at most `limit` UTF-16 units, never inside a surrogate pair.
QString CutAt(const QString& text, qsizetype limit) {
    // FitToFields calls this only for texts longer than the limit, so text[n - 1] exists. If the
    // last unit kept is a high surrogate, it is dropped with the rest of its pair: with a limit of
    // 256 and a pair at units 256 and 257, 255 units remain.
    qsizetype n = limit;
    if (n > 0 && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

// Holds one row's values by field, plus a bit mask of the fields put. Fields that were not put are
// left out of the statement, so an update keeps their stored values and an insert leaves them to
// the table.
struct TRowValues {
    QVariant Values[fCount];
    unsigned Set = 0;
    void Put(TField f, const QVariant& v) {
        Values[f] = v;
        // One bit per TField. fCount is 11, so bits 0 to 10 are used.
        Set |= 1u << f;
    }
    // Cuts the texts longer than their field; the number cut.
    int FitToFields() {
        // Skips fields that were not put, have no limit, or hold a null QVariant. A null end or
        // group therefore stays null instead of becoming text.
        int cut = 0;
        for (int f = 0; f < fCount; ++f) {
            if (!(Set & (1u << f)) || kFieldLimits[f] == 0 || !Values[f].isValid())
                continue;
            const QString text = Values[f].toString();
            if (text.size() > kFieldLimits[f]) {
                Values[f] = CutAt(text, kFieldLimits[f]);
                ++cut;
            }
        }
        return cut;
    }
};

// Prepared statements per set of written fields.
class TEventWriter {
public:
    // Keeps one prepared statement per combination of fields put and insert-or-update. A batch of
    // rows with the same shape reuses a single statement.
    explicit TEventWriter(TDatabase& db) : m_db(db) {}

    void Insert(const TRowValues& row) { Run(true, row, 0); }
    void Update(qint64 rowId, const TRowValues& row) { Run(false, row, rowId); }

private:
    // An update that sets no field does nothing. Bit 31 marks inserts in the cache key; it cannot
    // collide with field bits, which stop at 10.
    void Run(bool inserting, const TRowValues& row, qint64 rowId) {
        if (!inserting && row.Set == 0)
            return;
        const unsigned key = row.Set | (inserting ? 1u << 31 : 0u);
        auto it = m_statements.find(key);
        // std::map never moves its nodes, so the statement reference below stays valid while other
        // entries are added.
        if (it == m_statements.end())
            it = m_statements.emplace(key, m_db.Prepare(Sql(inserting, row.Set))).first;
        TSqlStatement& st = it->second;
        st.Reset();
        // Parameters are bound 1 to n in field order, the same order Sql numbers them. For an
        // update, the rowid takes number n + 1.
        int position = 1;
        for (int f = 0; f < fCount; ++f)
            if (row.Set & (1u << f))
                st.Bind(position++, row.Values[f]);
        if (!inserting)
            st.Bind(position, rowId);
        st.Step();
        // Reset again after the step so the statement holds nothing open between rows.
        st.Reset();
    }

    // The placeholders are numbered explicitly. For example, the fields {Name, Start} give an
    // insert with VALUES (?1, ?2), or an update with Name = ?1, Start = ?2 and rowid = ?3.
    static QString Sql(bool inserting, unsigned set) {
        QStringList columns, marks;
        int n = 0;
        for (int f = 0; f < fCount; ++f)
            if (set & (1u << f)) {
                ++n;
                const QString column = QuoteIdentifier(*kFieldNames[f]);
                columns << (inserting ? column : column + QStringLiteral(" = ?%1").arg(n));
                marks << QStringLiteral("?%1").arg(n);
            }
        if (inserting)
            return QStringLiteral("INSERT INTO Event (%1) VALUES (%2)")
                .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        return QStringLiteral("UPDATE Event SET %1 WHERE rowid = ?%2").arg(columns.join(QStringLiteral(", "))).arg(n + 1);
    }

    TDatabase& m_db;
    std::map<unsigned, TSqlStatement> m_statements;
};

// Thrown for a value of more than 10 digits.
struct TNumberTooBig {
    QString Written;
};

// The value to store for a converted cell.
double Checked(double value, bool nudge) {
    // The value is written rounded to a whole number, and a minus sign counts toward the length.
    // 12345678901 and -1234567890 both have 11 characters and stop the import; 9999999999 passes.
    const QString written = QString::number(value, 'f', 0);
    if (written.size() > kMaxImportDigits)
        throw TNumberTooBig{written};
    if (nudge && value == std::trunc(value))
        value += value < 0 ? -0.0002 : 0.0002;
    return value;
}

// Each transaction covers rows m_r to m_r + 24999. For example, the first transaction covers rows
// 1 to 25000.
constexpr qsizetype kRowsPerTransaction = 25000;
// Progress is shown, and NotifyWrite called, whenever the row number is a multiple of 500.
constexpr qsizetype kRowsPerProgress = 500;
} // namespace

QString ImportTargetName(TImportTarget target) {
    return QLatin1String(kTargets[size_t(target)].Name);
}

QString ImportTargetLabel(TImportTarget target) {
    return QCoreApplication::translate("ImportEngine", kTargets[size_t(target)].Label);
}

// Compares without regard to letter case but does not trim; ChoicesByHeaderName trims before
// calling. Returns the first target whose name matches.
std::optional<TImportTarget> ImportTargetFromName(const QString& name) {
    for (int i = 0; i < kImportTargetCount; ++i)
        if (name.compare(QLatin1String(kTargets[i].Name), Qt::CaseInsensitive) == 0)
            return TImportTarget(i);
    return std::nullopt;
}

// The sort is case-sensitive. The empty entry is added after sorting, so it always comes first.
QStringList ColumnChoiceEntries(const TImportTable& table, bool withEmptyEntry) {
    QStringList entries = table.HeaderTexts();
    entries.sort();
    if (withEmptyEntry)
        entries.prepend(QString());
    return entries;
}

TColumnMap ResolveColumns(const TImportTable& table, const TColumnChoices& choices) {
    return ResolveColumns(table.HeaderTexts(), choices);
}

// The comparison is exact. Because the loop does not break, the last equal header wins, and a
// choice that equals no header stays -1.
TColumnMap ResolveColumns(const QStringList& header, const TColumnChoices& choices) {
    TColumnMap map;
    map.fill(-1);
    for (int t = 0; t < kImportTargetCount; ++t) {
        if (choices[size_t(t)].isEmpty())
            continue;
        for (int c = 0; c < header.size(); ++c)
            if (header[c] == choices[size_t(t)])
                map[size_t(t)] = c;
    }
    return map;
}

TColumnChoices ChoicesByHeaderName(const TImportTable& table) {
    return ChoicesByHeaderName(table.HeaderTexts());
}

// Stores the header text untrimmed, because ResolveColumns later compares it exactly. When two
// headers name the same target, the later one wins.
TColumnChoices ChoicesByHeaderName(const QStringList& header) {
    static const std::pair<const char*, TImportTarget> kAliases[] = {
        {"Start Value", TImportTarget::Start}, {"End Value", TImportTarget::End}, {"End", TImportTarget::End}};
    TColumnChoices choices;
    for (const QString& text : header)
        if (const auto target = ImportTargetFromName(text.trimmed()))
            choices[size_t(*target)] = text;
    // The other names only where no header has the target's own name.
    for (const QString& text : header)
        for (const auto& [alias, target] : kAliases)
            if (choices[size_t(target)].isEmpty() && text.trimmed().compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
                choices[size_t(target)] = text;
    return choices;
}

// Overrides are applied in order, so a later override of the same target wins.
TColumnChoices ChoicesWithOverrides(const QStringList& header,
                                    const std::vector<std::pair<TImportTarget, QString>>& overrides) {
    TColumnChoices choices = ChoicesByHeaderName(header);
    for (const auto& [target, column] : overrides)
        choices[size_t(target)] = column;
    return choices;
}

// The value variable is only used for the two year-based systems. Calendar Dates return directly
// from the day-number conversion.
std::optional<double> DateInUnits(const QDateTime& dateTime, TUnitSystem units) {
    const QDate date = dateTime.date();
    if (!date.isValid())
        return std::nullopt;
    double value = 0;
    switch (units) {
    case usCalendarDates:
        if (date.year() < 1 || date.year() > 9999)
            return std::nullopt;
        return DateTimeToValue(date, dateTime.time());
    case usYearsAndMonths:
    case usYearsAndWeeks: {
        // A week index of 52 (day 365 or 366) is held at 51. For example, 31 December (day 365)
        // gives 364 / 7 = 52, which becomes 51, so the fraction is 51/52 and never a full year.
        const int minor = units == usYearsAndMonths ? date.month() - 1 : std::min(51, (date.dayOfYear() - 1) / 7);
        const double fraction = double(minor) / (units == usYearsAndMonths ? 12.0 : 52.0);
        // The fraction is subtracted for negative years. In Years and Months, March 44 BC (year
        // -44) gives -44 - 2/12 ≈ -44.167, while April 1975 gives 1975 + 3/12 = 1975.25.
        value = date.year() < 0 ? date.year() - fraction : date.year() + fraction;
        break;
    }
    default:
        return std::nullopt;
    }
    if (!IsValueInUnitRange(value, units))
        return std::nullopt;
    return value;
}

QString DateMessageText(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    // The year is negated as a 64-bit value before formatting, so year -44 is shown as "44 BC".
    const QString year = d.year() < 0 ? QStringLiteral("%1 BC").arg(-qint64(d.year())) : QString::number(d.year());
    QString text = QStringLiteral("%1-%2-%3").arg(year).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
    // The time is appended only when it is not midnight. For example, 1975-03-15 at 14:30 gives
    // "1975-03-15 14:30:00".
    if (dateTime.time() != QTime(0, 0))
        text += dateTime.time().toString(QStringLiteral(" HH:mm:ss"));
    return text;
}

// Collects what a text must contain to possibly match this format. Quoted text adds its contents,
// '' adds one quote, and an unclosed quote takes the rest of the format. Any character that is not
// a field letter adds itself. For example, "dd/MM/yyyy" gives the literals "//".
TTimeCellReader::TDateFormat TTimeCellReader::Shape(const QString& format) {
    TDateFormat shape{format, {}, false};
    const QString fields = QStringLiteral("dMyhHmszaApt");
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            shape.Literals += end < 0 ? format.mid(i + 1) : (end == i + 1 ? QStringLiteral("'") : format.mid(i + 1, end - i - 1));
            i = end < 0 ? format.size() : end;
        } else if (!fields.contains(c)) {
            shape.Literals += c;
        } else if (c == QLatin1Char('a') || c == QLatin1Char('A') || c == QLatin1Char('p') || c == QLatin1Char('t') ||
                   ((c == QLatin1Char('M') || c == QLatin1Char('d')) && format.mid(i, 3) == QString(3, c))) {
            shape.Textual = true;
        }
    }
    return shape;
}

TTimeCellReader::TTimeCellReader() {
    // Duplicate locales are skipped, so a user locale equal to English (United Kingdom) or C is
    // tried only once.
    const QLocale candidates[] = {QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale::c()};
    for (const QLocale& locale : candidates) {
        bool seen = false;
        for (const TLocaleFormats& known : m_locales)
            seen = seen || known.Locale == locale;
        if (seen)
            continue;
        const QString date = WidenShortDateYears(locale.dateFormat(QLocale::ShortFormat));
        // The long time format without its time zone: seconds are common in files, zones are not.
        QString longTime = locale.timeFormat(QLocale::LongFormat);
        // Removes the 't' field. The trimmed() below drops the space it leaves at the end.
        longTime.remove(QLatin1Char('t'));
        // Each locale's formats are tried in this order: date only, date with the long time, date
        // with the short time.
        m_locales.push_back({locale,
                             {Shape(date), Shape(date + QLatin1Char(' ') + longTime.trimmed()),
                              Shape(date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat))}});
    }
    // In these ISO formats 'T', '-', ':' and the space are literals. For example,
    // "yyyy-MM-ddTHH:mm:ss" needs the literals "--T::".
    for (const char* format : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"})
        m_iso.push_back(Shape(QLatin1String(format)));
}

// A number is returned as is. A date is returned as a calendar day number, and a date outside
// years 1 to 9999 gives nothing.
std::optional<double> TTimeCellReader::Read(const QVariant& cell) const {
    const std::optional<TCellTime> time = ReadTime(cell);
    if (!time)
        return std::nullopt;
    if (time->Date)
        return DateInUnits(*time->Date, usCalendarDates);
    return time->Number;
}

std::optional<TTimeCellReader::TCellTime> TTimeCellReader::ReadTime(const QVariant& cell) const {
    auto number = [](double v) { return std::optional<TCellTime>(TCellTime{v, std::nullopt}); };
    auto date = [](const QDateTime& dt) { return std::optional<TCellTime>(TCellTime{0, dt}); };
    // Typed cells are handled without parsing. A number counts only when finite, a bare date is
    // taken at midnight UTC, and a date-time is kept as given.
    switch (cell.typeId()) {
    case QMetaType::UnknownType:
        return std::nullopt;
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const double v = cell.toDouble();
        return std::isfinite(v) ? number(v) : std::nullopt;
    }
    case QMetaType::QDate:
        return cell.toDate().isValid() ? date(QDateTime(cell.toDate(), QTime(0, 0), Qt::UTC)) : std::nullopt;
    case QMetaType::QDateTime:
        return cell.toDateTime().isValid() ? date(cell.toDateTime()) : std::nullopt;
    default:
        break;
    }
    const QString text = CellText(cell).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QString literals;
    bool letters = false;
    // Every character that is not a digit counts as a literal, including spaces, signs and
    // letters. For example, "15/03/1975 10:00" gives "// :".
    for (const QChar c : text) {
        if (!c.isDigit())
            literals += c;
        letters = letters || c.isLetter();
    }
    // A numeric format is tried only when the text's literals equal the format's literals exactly.
    // A textual format is tried only when the text contains a letter.
    auto fits = [&](const TDateFormat& f) { return f.Textual ? letters : literals == f.Literals; };
    for (const TLocaleFormats& l : m_locales) {
        bool ok = false;
        // Within each locale, a number is tried before that locale's dates. "1975" therefore reads
        // as the number 1975, never as a year.
        const double v = l.Locale.toDouble(text, &ok);
        if (ok && std::isfinite(v))
            return number(v);
        for (const TDateFormat& format : l.DateFormats) {
            if (!fits(format))
                continue;
            const QDateTime dt = l.Locale.toDateTime(text, format.Format);
            // Locale dates before year 1 are passed over. Every date found keeps its wall-clock
            // time and is relabelled as UTC.
            if (dt.isValid() && dt.date().year() >= 1)
                return date(QDateTime(dt.date(), dt.time(), Qt::UTC));
        }
    }
    for (const TDateFormat& format : m_iso) {
        if (!fits(format))
            continue;
        const QDateTime dt = QDateTime::fromString(text, format.Format);
        if (dt.isValid())
            return date(QDateTime(dt.date(), dt.time(), Qt::UTC));
    }
    return std::nullopt;
}

QString TImportReport::Summary() const {
    return QCoreApplication::translate("ImportEngine",
                                       "%1 events added, %2 updated, %3 groups created")
        .arg(Added)
        .arg(Updated)
        .arg(GroupsCreated);
}

// Lines appear in a fixed order: shortened texts, skipped rows, cut repeats, skipped eras, then
// the reader's messages. Counts are formatted in the user's locale.
QStringList TImportReport::Details() const {
    QStringList lines;
    const QLocale locale;
    if (TextsShortened > 0)
        lines << QCoreApplication::translate("ImportEngine",
                                             "%1 texts were shortened to fit their fields.")
                     .arg(locale.toString(TextsShortened));
    if (Notes.RowsSkipped > 0) {
        QString line =
            QCoreApplication::translate("ImportEngine", "%1 rows skipped: %2")
                .arg(locale.toString(Notes.RowsSkipped), Notes.Skipped.join(QStringLiteral("; ")));
        // "..." marks that more rows were skipped than there are reasons listed.
        if (Notes.RowsSkipped > Notes.Skipped.size())
            line += QStringLiteral("; ...");
        lines << line;
    }
    if (Notes.RepeatsCut > 0)
        lines << QCoreApplication::translate(
                     "ImportEngine",
                     "%1 recurring events were cut short (at most %2 occurrences each, %3 in all).")
                     .arg(locale.toString(Notes.RepeatsCut), locale.toString(kMaxRepeatsPerEvent),
                          locale.toString(kMaxRepeatsPerFile));
    if (Notes.ErasSkipped > 0)
        lines << QCoreApplication::translate("ImportEngine",
                                             "%1 eras skipped: their times cannot be read or lie "
                                             "outside this timeline's range.")
                     .arg(locale.toString(Notes.ErasSkipped));
    for (const QString& message : Notes.Messages)
        lines << message;
    return lines;
}

QString NumberTooBigText(const QString& written) {
    return QCoreApplication::translate(
               "ImportEngine",
               "Number too big (%1). Make sure no numbers are more than %2 digits long.\r\n"
               "Alter the source file and try again.")
        .arg(written)
        .arg(kMaxImportDigits);
}

TImportReport RunImport(TdtmMain& dm, const TImportTable& table, const TColumnMap& columns,
                        const TImportOptions& options) {
    // Wraps the in-memory table as a row source and runs the streaming import.
    TTableRows rows(table);
    return RunImport(dm, rows, columns, options);
}

namespace {
// One import of rows into the event table: the batches of rows, each row's values, the match
// keys and groups met so far, and the parents named by row.
class TRowImporter {
public:
    TRowImporter(TdtmMain& dm, TImportRows& rows, const TColumnMap& columns, const TImportOptions& options,
                 TImportReport& report);
    // Imports every row, or up to the row that stops the import.
    void Run();

private:
    // The match keys: the first event in table order for each str2, found once.
    void ReadKeys();
    // The next row; a source that cannot be read further stops the import there.
    bool Next();
    void ShowProgress(qsizetype done);
    // A column of -1, or one beyond a short row, reads as a null cell.
    QVariant Cell(int column) const { return column >= 0 && column < m_row.size() ? m_row[column] : QVariant(); }
    // A Start or Finish cell as a value of the timeline. Outer nothing: skip the row (m_skipReason
    // tells why, for a date the unit system cannot hold); inner nothing: an empty or unreadable cell.
    std::optional<std::optional<double>> TimeValue(const QVariant& cell);
    // Imports rows up to the end of one transaction; whether rows remain.
    bool RunBatch();
    // Writes the current row; false when it is skipped (and noted). Throws TNumberTooBig or EVzError.
    bool ImportRow();
    // The start and end of the row; false when the row is skipped.
    bool PutTimes(TRowValues& v);
    void PutTexts(TRowValues& v);
    void PutGroup(TRowValues& v);
    void Insert(TRowValues& v, const QString& key);
    // Parents named by row: the events inserted from those rows (a skipped row gives none).
    void LinkParents();

    // m_db is dm.ffDB; the writer and every query in this import go through it.
    TdtmMain& m_dm;
    TDatabase& m_db;
    TImportRows& m_rows;
    const TImportOptions& m_options;
    TImportReport& m_report;
    // May be negative when the source cannot count its rows; progress then reports a total of 0.
    const qsizetype m_total;
    const int m_keyColumn;
    const int m_nameColumns[3];
    const int m_tagColumns[3];
    const int m_startColumn;
    const int m_endColumn;
    const int m_groupColumn;
    // Maps a match key to a rowid, not to an event ID, because the writer updates by rowid.
    QHash<QString, qint64> m_keys;
    // Groups met so far, by case-folded name.
    QHash<QString, int> m_groups;
    // Holds the ID the next inserted event gets. It is read after ReadKeys and raised once per
    // insert.
    int m_nextId;
    const TTimeCellReader m_reader;
    TEventWriter m_writer;
    // Data row number → new event ID, and the rows that name a parent row.
    QHash<qint64, int> m_idOfRow;
    std::vector<std::pair<int, qint64>> m_parentOf;
    QString m_skipReason;
    TImportRow m_row;
    // The current data row number, starting at 1. It advances with every row read, including
    // skipped ones.
    qint64 m_r = 1;
};

// Parallel to m_nameColumns: Name, Description, Notes.
constexpr TField kNameFields[3] = {fName, fDescription, fNotes};

TRowImporter::TRowImporter(TdtmMain& dm, TImportRows& rows, const TColumnMap& columns,
                           const TImportOptions& options, TImportReport& report)
    : m_dm(dm), m_db(dm.ffDB), m_rows(rows), m_options(options), m_report(report), m_total(rows.Count()),
      m_keyColumn(Column(columns, TImportTarget::UniqueID)),
      m_nameColumns{Column(columns, TImportTarget::Name), Column(columns, TImportTarget::Description),
                    Column(columns, TImportTarget::Notes)},
      m_tagColumns{Column(columns, TImportTarget::Tags1), Column(columns, TImportTarget::Tags2),
                   Column(columns, TImportTarget::Tags3)},
      m_startColumn(Column(columns, TImportTarget::Start)), m_endColumn(Column(columns, TImportTarget::End)),
      m_groupColumn(Column(columns, TImportTarget::Group)), m_nextId(0), m_writer(m_db) {
    ReadKeys();
    m_nextId = m_dm.NextEventID();
}

// Runs only when a Unique ID column is chosen. The ORDER BY puts events in table order, and only
// the first rowid for each str2 text is kept. Keys are compared case-sensitively.
void TRowImporter::ReadKeys() {
    if (m_keyColumn < 0)
        return;
    TSqlStatement st = m_db.Prepare(QStringLiteral(
        "SELECT rowid, str2 FROM Event WHERE str2 IS NOT NULL ORDER BY Start, \"End\", Name COLLATE NOCASE, rowid"));
    while (st.Step()) {
        const QString key = st.ColumnText(1);
        if (!m_keys.contains(key))
            m_keys.insert(key, st.ColumnInt64(0));
    }
}

// A read error stops the import at m_r, the row being read, and returns false as if the source had
// ended. Rows before it stay written.
bool TRowImporter::Next() {
    try {
        return m_rows.Next(m_row);
    } catch (const EVzError& e) {
        m_report.Stop = TImportStop::ReadFailed;
        m_report.StopMessage = e.Message();
        m_report.StopRow = m_r;
        return false;
    }
}

void TRowImporter::ShowProgress(qsizetype done) {
    if (m_options.OnProgress) {
        m_options.OnProgress(done, m_total < 0 ? 0 : m_total);
    } else {
        Progress().SetMeter(qint64(m_rows.Fraction() * 1000), 1000);
        Progress().ProcessEvents();
    }
}

// Returns one of three results. Outer nothing means skip the row, with m_skipReason set. An empty
// inner value means an empty or unreadable cell. Otherwise it holds the value. Numbers always go
// through Checked, but dates only do in Calendar Dates, so year-based values are never nudged.
std::optional<std::optional<double>> TRowImporter::TimeValue(const QVariant& cell) {
    const std::optional<TTimeCellReader::TCellTime> time = m_reader.ReadTime(cell);
    if (!time)
        return std::optional<double>();
    if (!time->Date)
        return std::optional<double>(Checked(time->Number, m_options.NudgeWholeNumbers));
    const std::optional<double> value = DateInUnits(*time->Date, m_options.Units);
    if (!value) {
        // Picks the message. Dated systems say the date is out of range; other systems say a date
        // cannot be measured at all.
        const bool dated = m_options.Units == usCalendarDates || m_options.Units == usYearsAndMonths ||
                           m_options.Units == usYearsAndWeeks;
        m_skipReason = (dated ? QCoreApplication::translate("ImportEngine", "%1 lies outside what a %2 timeline holds")
                              : QCoreApplication::translate("ImportEngine", "%1 is a date; this timeline measures %2"))
                           .arg(DateMessageText(*time->Date), UnitSystemListName(m_options.Units));
        return std::nullopt;
    }
    return std::optional<double>(m_options.Units == usCalendarDates ? Checked(*value, m_options.NudgeWholeNumbers)
                                                                    : *value);
}

void TRowImporter::Run() {
    // The first row is read before the loop. Each batch runs in its own transaction, which is
    // committed even after a stop, so the rows before the failing one are kept.
    bool more = Next();
    while (more && !m_report.Stopped()) {
        m_db.NotifyWrite(QString(), nullptr, true);
        TTransaction transaction(m_db);
        more = RunBatch();
        // Parents are linked only when the rows run out, which includes a read failure. A stop
        // inside a row skips the linking.
        if (!more && !m_parentOf.empty())
            LinkParents();
        transaction.Commit();
        if (!m_report.Stopped())
            ShowProgress(m_r - 1);
    }
}

bool TRowImporter::RunBatch() {
    bool more = true;
    const qint64 batchEnd = m_r + kRowsPerTransaction - 1;
    // The increment reads the next row only while more is true, so a skipped row, reached through
    // continue, still advances m_r. On a stop, the loop breaks before the increment, so m_r stays
    // on the failing row and more stays true.
    for (; more && m_r <= batchEnd; ++m_r, more = more && Next()) {
        try {
            if (!ImportRow())
                continue;
        } catch (const TNumberTooBig& e) {
            m_report.Stop = TImportStop::NumberTooBig;
            m_report.StopMessage = NumberTooBigText(e.Written);
        } catch (const EVzError& e) {
            m_report.Stop = TImportStop::WriteFailed;
            m_report.StopMessage = e.Message();
        }
        if (m_report.Stopped()) {
            m_report.StopRow = m_r;
            break;
        }
        if (m_r % kRowsPerProgress == 0) {
            ShowProgress(m_r);
            m_db.NotifyWrite(QString(), nullptr, true);
        }
    }
    return more;
}

// Times are read first, so a skipped row writes nothing.
bool TRowImporter::ImportRow() {
    TRowValues v;
    if (!PutTimes(v))
        return false;
    std::optional<qint64> target;
    QString key;
    // A null key cell gives no key. A key found in m_keys turns the row into an update. A new
    // non-empty key is stored in ImportedID.
    if (m_keyColumn >= 0 && Cell(m_keyColumn).isValid()) {
        key = CellText(Cell(m_keyColumn)).trimmed();
        if (const auto it = m_keys.constFind(key); it != m_keys.constEnd())
            target = it.value();
        else if (!key.isEmpty())
            v.Put(fImportedID, key);
    }
    PutTexts(v);
    PutGroup(v);
    m_report.TextsShortened += v.FitToFields();
    // An update puts neither ID nor Formatting, so the event keeps its ID.
    if (target) {
        m_writer.Update(*target, v);
        ++m_report.Updated;
    } else {
        Insert(v, key);
    }
    return true;
}

bool TRowImporter::PutTimes(TRowValues& v) {
    m_skipReason.clear();
    // Without a Start column the start is exactly 0 and is not nudged. An empty or unreadable
    // Start cell gives Checked(0), which is 0.0002 when nudging.
    const std::optional<std::optional<double>> start =
        m_startColumn < 0 ? std::optional<double>(0.0) : TimeValue(Cell(m_startColumn));
    std::optional<std::optional<double>> end;
    // The Finish cell is read only when the Start cell did not cause a skip.
    if (start && m_endColumn >= 0)
        end = TimeValue(Cell(m_endColumn));
    if (!m_skipReason.isEmpty()) {
        const QString name = m_nameColumns[0] >= 0 ? CellText(Cell(m_nameColumns[0])) : QString();
        // Includes up to 60 characters of the row's name when a Name column is chosen and its cell
        // has text.
        m_report.Notes.Skip(name.isEmpty()
                                ? QCoreApplication::translate("ImportEngine", "row %1 (%2)").arg(m_r).arg(m_skipReason)
                                : QCoreApplication::translate("ImportEngine", "row %1 \"%2\" (%3)").arg(m_r).arg(name.left(60), m_skipReason));
        return false;
    }
    v.Put(fStart, *start ? **start : Checked(0.0, m_options.NudgeWholeNumbers));
    // Without a Finish column the end is not put, so an update keeps its end. An empty cell clears
    // it.
    if (end)
        v.Put(fEnd, *end ? QVariant(**end) : QVariant());
    return true;
}

void TRowImporter::PutTexts(TRowValues& v) {
    for (int i = 0; i < 3; ++i) {
        // No column gives the empty text. A null cell leaves the field out, so an update keeps its
        // old text.
        if (m_nameColumns[i] < 0)
            v.Put(kNameFields[i], QString());
        else if (Cell(m_nameColumns[i]).isValid())
            v.Put(kNameFields[i], CellText(Cell(m_nameColumns[i])));
    }
    QString tags;
    // Each chosen tag cell is followed by ", ". For example, "war" and "Rome" give "war, Rome, ".
    // The tags are always put, even when empty.
    for (int column : m_tagColumns)
        if (column >= 0)
            tags += CellText(Cell(column)) + QStringLiteral(", ");
    v.Put(fTags, tags);
    if (m_options.LinksColumn >= 0 && Cell(m_options.LinksColumn).isValid())
        v.Put(fLinks, CellText(Cell(m_options.LinksColumn)));
}

void TRowImporter::PutGroup(TRowValues& v) {
    // No Group column or a null cell leaves the group untouched. An empty name clears it.
    if (m_groupColumn < 0 || !Cell(m_groupColumn).isValid())
        return;
    const QString name = CellText(Cell(m_groupColumn)).trimmed();
    if (name.isEmpty()) {
        v.Put(fGroupID, QVariant());
        return;
    }
    // Groups are cached by case-folded name, so "Rome" and "ROME" are looked up only once per
    // import.
    const QString folded = name.toCaseFolded();
    auto it = m_groups.find(folded);
    if (it == m_groups.end()) {
        // The name is cut to the Name field's limit before the lookup. A colour is applied only to
        // a group created here, matched by the exact name.
        const TGroupLookup found = LookupOrCreateGroup(m_db, name.left(kFieldLimits[fName]));
        if (found.Created) {
            ++m_report.GroupsCreated;
            const QString colour = m_options.GroupColours.value(name);
            if (!colour.isEmpty())
                m_db.Execute(QStringLiteral("UPDATE Category SET Colour = ?1 WHERE ID = ?2"), {colour, found.ID});
        }
        it = m_groups.insert(folded, found.ID);
    }
    // The cached ID is kept even when it is not positive, but only a positive ID is written and
    // that lookup is not repeated.
    if (it.value() > 0)
        v.Put(fGroupID, it.value());
}

void TRowImporter::Insert(TRowValues& v, const QString& key) {
    v.Put(fID, m_nextId);
    v.Put(fFormatting, QString());
    m_writer.Insert(v);
    if (!key.isEmpty())
        m_keys.insert(key, m_db.LastInsertRowId());
    if (m_options.ParentColumn >= 0) {
        m_idOfRow.insert(m_r, m_nextId);
        bool ok = false;
        const qint64 parentRow = Cell(m_options.ParentColumn).toLongLong(&ok);
        // Only a positive whole row number names a parent.
        if (ok && parentRow > 0)
            m_parentOf.emplace_back(m_nextId, parentRow);
    }
    ++m_nextId;
    ++m_report.Added;
}

void TRowImporter::LinkParents() {
    for (const auto& [child, parentRow] : m_parentOf)
        if (const auto it = m_idOfRow.constFind(parentRow); it != m_idOfRow.constEnd() && it.value() != child)
            m_db.Execute(QStringLiteral("UPDATE Event SET ParentID = ?1 WHERE ID = ?2"), {it.value(), child});
}
} // namespace

TImportReport RunImport(TdtmMain& dm, TImportRows& rows, const TColumnMap& columns, const TImportOptions& options) {
    TImportReport report;
    report.Notes = options.Notes;
    // Without a header nothing is read or written, and the report carries only the reader's notes.
    if (rows.Header().isEmpty())
        return report;
    if (!dm.tblEvent.Active())
        dm.tblEvent.Open();
    if (dm.tblEvent.ReadOnly())
        throw EReadOnlyError(QStringLiteral("Cannot modify a read-only dataset (%1)").arg(dm.tblEvent.Name()));
    dm.tblEvent.CheckBrowseMode();
    dm.tblCategory.CheckBrowseMode();

    // The undo scope spans the whole import. Its caption gets the count of added plus updated
    // events once the import ends.
    TUndoScope undo(dm, QCoreApplication::translate("ImportEngine", "Import"));
    TRowImporter(dm, rows, columns, options, report).Run();

    const int imported = report.Added + report.Updated;
    undo.SetCaption(QCoreApplication::translate("ImportEngine", "Import (%1 events)")
                        .arg(QLocale().toString(imported)));
    // Tables are refreshed and the timeline marked modified only when something was written.
    if (imported > 0 || report.GroupsCreated > 0) {
        dm.tblCategory.Refresh();
        dm.tblEvent.Refresh();
        dm.SetModified(true);
    }
    return report;
}
