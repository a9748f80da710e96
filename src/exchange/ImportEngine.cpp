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
struct TTargetText {
    const char* Name;
    const char* Label;
};
constexpr TTargetText kTargets[kImportTargetCount] = {
    {"Name", QT_TRANSLATE_NOOP("ImportEngine", "Name:")},       {"Description", QT_TRANSLATE_NOOP("ImportEngine", "Description:")}, {"Start", QT_TRANSLATE_NOOP("ImportEngine", "Start:")},
    {"Finish", QT_TRANSLATE_NOOP("ImportEngine", "Finish:")},   {"Notes", QT_TRANSLATE_NOOP("ImportEngine", "Notes:")},             {"Tags1", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},
    {"Tags2", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},  {"Tags3", QT_TRANSLATE_NOOP("ImportEngine", "Metatags:")},          {"UniqueID", QT_TRANSLATE_NOOP("ImportEngine", "Unique ID:")},
    {"Group", QT_TRANSLATE_NOOP("ImportEngine", "Group:")},
};

int Column(const TColumnMap& map, TImportTarget target) {
    return map[size_t(target)];
}

// The event fields the import writes, in statement order.
enum TField { fID, fName, fDescription, fNotes, fStart, fEnd, fTags, fImportedID, fGroupID, fFormatting, fLinks, fCount };
const QString* const kFieldNames[fCount] = {
    &EventField::ID,      &EventField::Name,       &EventField::Description, &EventField::Notes,
    &EventField::Start,   &EventField::End,        &EventField::Tags,        &EventField::ImportedID,
    &EventField::GroupID, &EventField::Formatting, &EventField::Links};
constexpr int kFieldLimits[fCount] = {0, 256, 4000, 2048, 0, 0, 255, 255, 0, 0, 0};

// `text` cut to at most `limit` UTF-16 units, never inside a surrogate pair.
QString CutAt(const QString& text, qsizetype limit) {
    qsizetype n = limit;
    if (n > 0 && text[n - 1].isHighSurrogate())
        --n;
    return text.left(n);
}

struct TRowValues {
    QVariant Values[fCount];
    unsigned Set = 0;
    void Put(TField f, const QVariant& v) {
        Values[f] = v;
        Set |= 1u << f;
    }
    // Cuts the texts longer than their field; the number cut.
    int FitToFields() {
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
    explicit TEventWriter(TDatabase& db) : m_db(db) {}

    void Insert(const TRowValues& row) { Run(true, row, 0); }
    void Update(qint64 rowId, const TRowValues& row) { Run(false, row, rowId); }

private:
    void Run(bool inserting, const TRowValues& row, qint64 rowId) {
        if (!inserting && row.Set == 0)
            return;
        const unsigned key = row.Set | (inserting ? 1u << 31 : 0u);
        auto it = m_statements.find(key);
        if (it == m_statements.end())
            it = m_statements.emplace(key, m_db.Prepare(Sql(inserting, row.Set))).first;
        TSqlStatement& st = it->second;
        st.Reset();
        int position = 1;
        for (int f = 0; f < fCount; ++f)
            if (row.Set & (1u << f))
                st.Bind(position++, row.Values[f]);
        if (!inserting)
            st.Bind(position, rowId);
        st.Step();
        st.Reset();
    }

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
    const QString written = QString::number(value, 'f', 0);
    if (written.size() > kMaxImportDigits)
        throw TNumberTooBig{written};
    if (nudge && value == std::trunc(value))
        value += value < 0 ? -0.0002 : 0.0002;
    return value;
}

constexpr qsizetype kRowsPerTransaction = 25000;
constexpr qsizetype kRowsPerProgress = 500;
} // namespace

QString ImportTargetName(TImportTarget target) {
    return QLatin1String(kTargets[size_t(target)].Name);
}

QString ImportTargetLabel(TImportTarget target) {
    return QCoreApplication::translate("ImportEngine", kTargets[size_t(target)].Label);
}

std::optional<TImportTarget> ImportTargetFromName(const QString& name) {
    for (int i = 0; i < kImportTargetCount; ++i)
        if (name.compare(QLatin1String(kTargets[i].Name), Qt::CaseInsensitive) == 0)
            return TImportTarget(i);
    return std::nullopt;
}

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

TColumnChoices ChoicesWithOverrides(const QStringList& header,
                                    const std::vector<std::pair<TImportTarget, QString>>& overrides) {
    TColumnChoices choices = ChoicesByHeaderName(header);
    for (const auto& [target, column] : overrides)
        choices[size_t(target)] = column;
    return choices;
}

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
        const int minor = units == usYearsAndMonths ? date.month() - 1 : std::min(51, (date.dayOfYear() - 1) / 7);
        const double fraction = double(minor) / (units == usYearsAndMonths ? 12.0 : 52.0);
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
    const QString year = d.year() < 0 ? QStringLiteral("%1 BC").arg(-qint64(d.year())) : QString::number(d.year());
    QString text = QStringLiteral("%1-%2-%3").arg(year).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
    if (dateTime.time() != QTime(0, 0))
        text += dateTime.time().toString(QStringLiteral(" HH:mm:ss"));
    return text;
}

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
        longTime.remove(QLatin1Char('t'));
        m_locales.push_back({locale,
                             {Shape(date), Shape(date + QLatin1Char(' ') + longTime.trimmed()),
                              Shape(date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat))}});
    }
    for (const char* format : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"})
        m_iso.push_back(Shape(QLatin1String(format)));
}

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
    for (const QChar c : text) {
        if (!c.isDigit())
            literals += c;
        letters = letters || c.isLetter();
    }
    auto fits = [&](const TDateFormat& f) { return f.Textual ? letters : literals == f.Literals; };
    for (const TLocaleFormats& l : m_locales) {
        bool ok = false;
        const double v = l.Locale.toDouble(text, &ok);
        if (ok && std::isfinite(v))
            return number(v);
        for (const TDateFormat& format : l.DateFormats) {
            if (!fits(format))
                continue;
            const QDateTime dt = l.Locale.toDateTime(text, format.Format);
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
    TTableRows rows(table);
    return RunImport(dm, rows, columns, options);
}

TImportReport RunImport(TdtmMain& dm, TImportRows& rows, const TColumnMap& columns, const TImportOptions& options) {
    TImportReport report;
    report.Notes = options.Notes;
    if (rows.Header().isEmpty())
        return report;
    if (!dm.tblEvent.Active())
        dm.tblEvent.Open();
    if (dm.tblEvent.ReadOnly())
        throw EReadOnlyError(QStringLiteral("Cannot modify a read-only dataset (%1)").arg(dm.tblEvent.Name()));
    dm.tblEvent.CheckBrowseMode();
    dm.tblCategory.CheckBrowseMode();

    TUndoScope undo(dm, QCoreApplication::translate("ImportEngine", "Import"));
    TDatabase& db = dm.ffDB;
    const qsizetype total = rows.Count();
    auto progress = [&](qsizetype done) {
        if (options.OnProgress) {
            options.OnProgress(done, total < 0 ? 0 : total);
        } else {
            Progress().SetMeter(qint64(rows.Fraction() * 1000), 1000);
            Progress().ProcessEvents();
        }
    };

    // The match keys: the first event in table order for each str2, found once.
    const int keyColumn = Column(columns, TImportTarget::UniqueID);
    QHash<QString, qint64> keys;
    if (keyColumn >= 0) {
        TSqlStatement st = db.Prepare(QStringLiteral(
            "SELECT rowid, str2 FROM Event WHERE str2 IS NOT NULL ORDER BY Start, \"End\", Name COLLATE NOCASE, rowid"));
        while (st.Step()) {
            const QString key = st.ColumnText(1);
            if (!keys.contains(key))
                keys.insert(key, st.ColumnInt64(0));
        }
    }
    // Groups met so far, by case-folded name.
    QHash<QString, int> groups;
    int nextId = dm.NextEventID();
    const TTimeCellReader reader;
    TEventWriter writer(db);
    // Data row number → new event ID, and the rows that name a parent row.
    QHash<qint64, int> idOfRow;
    std::vector<std::pair<int, qint64>> parentOf;

    const int nameColumns[3] = {Column(columns, TImportTarget::Name), Column(columns, TImportTarget::Description),
                                Column(columns, TImportTarget::Notes)};
    const TField nameFields[3] = {fName, fDescription, fNotes};
    const int tagColumns[3] = {Column(columns, TImportTarget::Tags1), Column(columns, TImportTarget::Tags2),
                               Column(columns, TImportTarget::Tags3)};
    const int startColumn = Column(columns, TImportTarget::Start);
    const int endColumn = Column(columns, TImportTarget::End);
    const int groupColumn = Column(columns, TImportTarget::Group);

    // A Start or Finish cell as a value of the timeline; nothing for a date the unit system
    // cannot hold (the reason is set).
    QString skipReason;
    // Outer nothing: skip the row (skipReason tells why); inner nothing: an empty or unreadable cell.
    auto timeValue = [&](const QVariant& cell) -> std::optional<std::optional<double>> {
        const std::optional<TTimeCellReader::TCellTime> time = reader.ReadTime(cell);
        if (!time)
            return std::optional<double>();
        if (!time->Date)
            return std::optional<double>(Checked(time->Number, options.NudgeWholeNumbers));
        const std::optional<double> value = DateInUnits(*time->Date, options.Units);
        if (!value) {
            const bool dated = options.Units == usCalendarDates || options.Units == usYearsAndMonths ||
                               options.Units == usYearsAndWeeks;
            skipReason = (dated ? QCoreApplication::translate(
                                      "ImportEngine", "%1 lies outside what a %2 timeline holds")
                                : QCoreApplication::translate(
                                      "ImportEngine", "%1 is a date; this timeline measures %2"))
                             .arg(DateMessageText(*time->Date), UnitSystemListName(options.Units));
            return std::nullopt;
        }
        return std::optional<double>(options.Units == usCalendarDates ? Checked(*value, options.NudgeWholeNumbers) : *value);
    };
    // The next row; a source that cannot be read further stops the import there.
    TImportRow row;
    qint64 r = 1;
    auto next = [&] {
        try {
            return rows.Next(row);
        } catch (const EVzError& e) {
            report.Stop = TImportStop::ReadFailed;
            report.StopMessage = e.Message();
            report.StopRow = r;
            return false;
        }
    };

    bool more = next();
    while (more && !report.Stopped()) {
        db.NotifyWrite(QString(), nullptr, true);
        TTransaction transaction(db);
        const qint64 batchEnd = r + kRowsPerTransaction - 1;
        for (; more && r <= batchEnd; ++r, more = more && next()) {
            auto cell = [&](int column) { return column >= 0 && column < row.size() ? row[column] : QVariant(); };
            try {
                TRowValues v;
                skipReason.clear();
                const std::optional<std::optional<double>> start =
                    startColumn < 0 ? std::optional<double>(0.0) : timeValue(cell(startColumn));
                std::optional<std::optional<double>> end;
                if (start && endColumn >= 0)
                    end = timeValue(cell(endColumn));
                if (!skipReason.isEmpty()) {
                    const QString name = nameColumns[0] >= 0 ? CellText(cell(nameColumns[0])) : QString();
                    report.Notes.Skip(
                        name.isEmpty()
                            ? QCoreApplication::translate("ImportEngine", "row %1 (%2)")
                                  .arg(r)
                                  .arg(skipReason)
                            : QCoreApplication::translate("ImportEngine", "row %1 \"%2\" (%3)")
                                  .arg(r)
                                  .arg(name.left(60), skipReason));
                    continue;
                }
                v.Put(fStart, *start ? **start : Checked(0.0, options.NudgeWholeNumbers));
                if (end)
                    v.Put(fEnd, *end ? QVariant(**end) : QVariant());
                std::optional<qint64> target;
                QString key;
                if (keyColumn >= 0 && cell(keyColumn).isValid()) {
                    key = CellText(cell(keyColumn)).trimmed();
                    if (const auto it = keys.constFind(key); it != keys.constEnd())
                        target = it.value();
                    else if (!key.isEmpty())
                        v.Put(fImportedID, key);
                }
                for (int i = 0; i < 3; ++i) {
                    if (nameColumns[i] < 0)
                        v.Put(nameFields[i], QString());
                    else if (cell(nameColumns[i]).isValid())
                        v.Put(nameFields[i], CellText(cell(nameColumns[i])));
                }
                QString tags;
                for (int column : tagColumns)
                    if (column >= 0)
                        tags += CellText(cell(column)) + QStringLiteral(", ");
                v.Put(fTags, tags);
                if (options.LinksColumn >= 0 && cell(options.LinksColumn).isValid())
                    v.Put(fLinks, CellText(cell(options.LinksColumn)));
                if (groupColumn >= 0 && cell(groupColumn).isValid()) {
                    const QString name = CellText(cell(groupColumn)).trimmed();
                    if (name.isEmpty()) {
                        v.Put(fGroupID, QVariant());
                    } else {
                        const QString folded = name.toCaseFolded();
                        auto it = groups.find(folded);
                        if (it == groups.end()) {
                            const TGroupLookup found = LookupOrCreateGroup(db, name.left(kFieldLimits[fName]));
                            if (found.Created) {
                                ++report.GroupsCreated;
                                const QString colour = options.GroupColours.value(name);
                                if (!colour.isEmpty())
                                    db.Execute(QStringLiteral("UPDATE Category SET Colour = ?1 WHERE ID = ?2"),
                                               {colour, found.ID});
                            }
                            it = groups.insert(folded, found.ID);
                        }
                        if (it.value() > 0)
                            v.Put(fGroupID, it.value());
                    }
                }
                report.TextsShortened += v.FitToFields();
                if (target) {
                    writer.Update(*target, v);
                    ++report.Updated;
                } else {
                    v.Put(fID, nextId);
                    v.Put(fFormatting, QString());
                    writer.Insert(v);
                    if (!key.isEmpty())
                        keys.insert(key, db.LastInsertRowId());
                    if (options.ParentColumn >= 0) {
                        idOfRow.insert(r, nextId);
                        bool ok = false;
                        const qint64 parentRow = cell(options.ParentColumn).toLongLong(&ok);
                        if (ok && parentRow > 0)
                            parentOf.emplace_back(nextId, parentRow);
                    }
                    ++nextId;
                    ++report.Added;
                }
            } catch (const TNumberTooBig& e) {
                report.Stop = TImportStop::NumberTooBig;
                report.StopMessage = NumberTooBigText(e.Written);
            } catch (const EVzError& e) {
                report.Stop = TImportStop::WriteFailed;
                report.StopMessage = e.Message();
            }
            if (report.Stopped()) {
                report.StopRow = r;
                break;
            }
            if (r % kRowsPerProgress == 0) {
                progress(r);
                db.NotifyWrite(QString(), nullptr, true);
            }
        }
        if (!more && !parentOf.empty()) {
            // Parents named by row: the events inserted from those rows (a skipped row gives none).
            for (const auto& [child, parentRow] : parentOf)
                if (const auto it = idOfRow.constFind(parentRow); it != idOfRow.constEnd() && it.value() != child)
                    db.Execute(QStringLiteral("UPDATE Event SET ParentID = ?1 WHERE ID = ?2"), {it.value(), child});
        }
        transaction.Commit();
        if (!report.Stopped())
            progress(r - 1);
    }

    const int imported = report.Added + report.Updated;
    undo.SetCaption(QCoreApplication::translate("ImportEngine", "Import (%1 events)")
                        .arg(QLocale().toString(imported)));
    if (imported > 0 || report.GroupsCreated > 0) {
        dm.tblCategory.Refresh();
        dm.tblEvent.Refresh();
        dm.SetModified(true);
    }
    return report;
}
