// SPDX-License-Identifier: GPL-3.0-or-later
// add, edit, delete, show and dump: single events changed with the event editor's rules, an
// event's page as text, and the stored rows of a table for scripts.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "cli/CliDates.h"
#include "common/Errors.h"
#include "editing/EditItemForm.h"
#include "editing/EventDetail.h"
#include "editing/PictureField.h"
#include "storage/GroupLookup.h"
#include "editing/LinkRules.h"
#include "storage/EventTimes.h"
#include "storage/TLinksList.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"
#include "time/TmLnDateUtils.h"

#include <QFileInfo>

#include <optional>

namespace {
// Usage text shared by add and edit; edit's registration appends its four no- flags to it.
const QString kEventOptions = QStringLiteral(
    "[--name TEXT] [--start TEXT] [--start-minor TEXT] [--end TEXT] [--end-minor TEXT] [--description TEXT]"
    " [--notes TEXT] [--tags TEXT] [--group NAME] [--parent ID] [--link NAME::ADDRESS]... [--picture FILE]..."
    " [--text-view]");

// The options add accepts; RunEdit adds no-end, no-group, no-parent and no-text-view to this list.
QStringList EventOptionNames() {
    return {QStringLiteral("name"),  QStringLiteral("start"),  QStringLiteral("start-minor"), QStringLiteral("end"),
            QStringLiteral("end-minor"), QStringLiteral("description"), QStringLiteral("notes"), QStringLiteral("tags"),
            QStringLiteral("group"), QStringLiteral("parent"), QStringLiteral("link"),  QStringLiteral("picture"),
            QStringLiteral("text-view")};
}

// Blanks around the number are ignored; "0", "-3" or "12a" are usage errors naming `what`, e.g.
// "--parent must be a whole number above 0: 12a".
int ReadID(const QString& text, const QString& what) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok || id <= 0)
        throw TCliUsageError{QStringLiteral("%1 must be a whole number above 0: %2").arg(what, text)};
    return id;
}

// A date typed for Calendar Dates; empty for none.
std::pair<TTimeValue, QString> ReadTypedDate(const QString& option, const QString& text) {
    const QString t = text.trimmed();
    // No date is stored as value 0 with empty text, not refused, so --end "" leaves an event
    // without an end.
    if (t.isEmpty())
        return {0, {}};
    const QDate date = ReadCliDate(t);
    if (!date.isValid())
        throw TCliRefused{QStringLiteral("The value of --%1 is not a date: %2 (type it as %3)")
                              .arg(option, text, CliDateSpellings())};
    // Both the value and its short-date text are returned, so the times carry what the editor's
    // date field would show.
    return {DateToValue(date), ShortDateText(date)};
}

// The times an add or edit stores: the row's own (edit) with the typed ones over them.
TEditorTimes TypedTimes(const TCliArgs& args, TUnitSystem units, const TEntryTexts& current,
                        std::optional<TTimeValue> start, std::optional<TTimeValue> end) {
    // The typed option, or the fallback when it is absent, trimmed in either case.
    auto option = [&](const char* name, const QString& fallback) {
        return args.Option(QString::fromLatin1(name)).value_or(fallback).trimmed();
    };
    // --no-end empties both end fields whatever --end or --end-minor say.
    const bool noEnd = args.Flag(QStringLiteral("no-end"));
    TEditorTimes t;
    t.Kind = EntryKindFor(units);
    // Number units keep the texts as typed; whether they are numbers is left to
    // ValidateEditorTimes.
    if (t.Kind == TEntryKind::Number) {
        t.StartMajor = option("start", current.StartMajor);
        t.StartMinor = option("start-minor", current.StartMinor);
        t.EndMajor = noEnd ? QString() : option("end", current.EndMajor);
        t.EndMinor = noEnd ? QString() : option("end-minor", current.EndMinor);
        return t;
    }
    // Refused before any date is read, since a calendar time has no minor part.
    if (args.Option(QStringLiteral("start-minor")) || args.Option(QStringLiteral("end-minor")))
        throw TCliUsageError{QStringLiteral("Calendar Dates take no minor values.")};
    // As the editor opens: an end equal to the start is no end.
    const QString startText = start ? ShortDateText(*start) : QString();
    // E.g. a stored event starting and ending on the same day gets empty end text here, so an edit
    // without --end keeps it with no end.
    const QString endText = end && (!start || *end != *start) ? ShortDateText(*end) : QString();
    // A typed date that cannot be read throws TCliRefused here, before the caller opens an undo
    // scope.
    std::tie(t.StartDate, t.StartDateText) = ReadTypedDate(QStringLiteral("start"), option("start", startText));
    std::tie(t.EndDate, t.EndDateText) =
        noEnd ? std::pair<TTimeValue, QString>{0, {}} : ReadTypedDate(QStringLiteral("end"), option("end", endText));
    return t;
}

// The options other than the times, as the editor's OK writes them.
TEventChanges TypedChanges(const TCliArgs& args, TdtmMain& dm) {
    // Fields left unset mean "not given"; only the set ones are passed on to ApplyEventChanges.
    TEventChanges c;
    auto copy = [&](const char* name, std::optional<QString>& target) {
        if (const auto value = args.Option(QString::fromLatin1(name)))
            target = *value;
    };
    copy("name", c.Name);
    copy("description", c.Description);
    copy("notes", c.Notes);
    copy("tags", c.Tags);
    if (args.Flag(QStringLiteral("text-view")))
        c.TextStyle = true;
    // Checked after --text-view, so when both flags are given the event ends up without the text
    // view.
    if (args.Flag(QStringLiteral("no-text-view")))
        c.TextStyle = false;
    // --no-group wins over --group; when FindOrCreateGroup gives no ID, the group stored is 0.
    if (args.Flag(QStringLiteral("no-group")))
        c.GroupID = 0;
    else if (const auto group = args.Option(QStringLiteral("group")))
        c.GroupID = FindOrCreateGroup(dm, *group).value_or(0);
    if (args.Flag(QStringLiteral("no-parent"))) {
        c.ParentID = 0;
    } else if (const auto parent = args.Option(QStringLiteral("parent"))) {
        // The parent must already exist; it is checked with a query before any change is written.
        const int id = ReadID(*parent, QStringLiteral("--parent"));
        TSqlStatement exists = dm.ffDB.Prepare(QStringLiteral("SELECT 1 FROM Event WHERE ID = ?1"));
        exists.Bind(1, id);
        if (!exists.Step())
            throw TCliRefused{QStringLiteral("There is no event with ID %1.").arg(id)};
        c.ParentID = id;
    }
    const QStringList links = args.Options(QStringLiteral("link"));
    if (!links.isEmpty()) {
        TLinksList list;
        for (const QString& text : links) {
            // Split at the first "::", so "Home::a::b" gives the name "Home" and the address from
            // "a::b".
            const qsizetype at = text.indexOf(QStringLiteral("::"));
            if (at < 0)
                throw TCliUsageError{QStringLiteral("A link is written NAME::ADDRESS: %1").arg(text)};
            TLink& link = list.Add();
            link.Name = text.left(at).trimmed();
            link.Address = LinkAddressOnOk(text.mid(at + 2));
        }
        // The list holds only the typed links; none of the row's existing links are read into it.
        c.Links = list.SaveToText();
    }
    const QStringList pictures = args.Options(QStringLiteral("picture"));
    // Checked before any file is read; the i-th --picture fills picture slot i.
    if (pictures.size() > 3)
        throw TCliUsageError{QStringLiteral("An event holds at most three pictures.")};
    for (int i = 0; i < int(pictures.size()); ++i) {
        if (!QFileInfo(pictures[i]).isFile())
            throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(pictures[i])};
        // A picture the event's page could never show is not stored.
        const QByteArray bytes = ReadPictureFile(pictures[i]);
        // Each picture must exist, be non-empty and decode; the first that fails refuses the whole
        // command.
        if (bytes.isEmpty())
            throw TCliRefused{QStringLiteral("The picture \"%1\" is empty; nothing was stored.").arg(pictures[i])};
        if (ReadPictureField(bytes).isNull())
            throw TCliRefused{QStringLiteral("The file \"%1\" holds no picture the program can show (JPEG, BMP or "
                                             "PNG); nothing was stored.")
                                  .arg(pictures[i])};
        // The path is kept, not the bytes; the bytes were read only for these checks.
        c.Pictures[i] = pictures[i];
    }
    return c;
}

int EventIDArgument(const TCliArgs& args) {
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the event ID.")};
    // Exactly one positional argument must be left after the file: the ID.
    return ReadID(args.Positional()[0], QStringLiteral("The event ID"));
}

void LocateEvent(TdtmMain& dm, int id) {
    // On success tblEvent stands on the event, which Edit and Delete then act on.
    if (!dm.tblEvent.Locate(EventField::ID, id))
        throw TCliRefused{QStringLiteral("There is no event with ID %1.").arg(id)};
}

// Writes times and changes into the row being edited or inserted and posts it.
void SaveRow(TdtmMain& dm, const TEditorTimes& times, const TEventChanges& changes, TUnitSystem units) {
    TTable& row = dm.tblEvent;
    // Any throw from storing, applying or posting cancels the insert or edit still open, so the
    // table is not left mid-edit, then the error goes on to the caller.
    try {
        StoreEditorTimes(times, units, row);
        ApplyEventChanges(row, changes);
        row.Post();
    } catch (...) {
        if (row.Editing())
            row.Cancel();
        throw;
    }
}

// The name and start are required, and the times are validated before the undo scope opens, so a
// bad time prints the problem and returns 1 with nothing changed.
int RunAdd(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly(EventOptionNames());
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    const auto name = args.Option(QStringLiteral("name"));
    if (!name || !args.Option(QStringLiteral("start")))
        throw TCliUsageError{QStringLiteral("--name and --start are required.")};
    TdtmMain& dm = doc.Data();
    const TUnitSystem units = doc.Timeline().Units();
    const TEditorTimes times = TypedTimes(args, units, {}, std::nullopt, std::nullopt);
    if (const std::optional<QString> problem = ValidateEditorTimes(times, *name)) {
        // The problem text's CRLF breaks become plain newlines for the terminal.
        CliErr(QString(*problem).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return 1;
    }
    int id = 0;
    {
        TUndoScope scope(dm, QStringLiteral("Add Event"));
        TSkipDateEntryScope skip(dm);
        // Run inside the undo scope, so a group added for --group belongs to the same step; a
        // refused parent or picture throws before Insert.
        const TEventChanges changes = TypedChanges(args, dm);
        dm.tblEvent.Insert();
        dm.tblEvent.SetValue(EventField::Formatting, QString());
        SaveRow(dm, times, changes, units);
        // The ID is read from the row after Post, then printed once the undo scope has closed.
        id = dm.tblEvent.AsInteger(EventField::ID);
    }
    CliOut(QString::number(id));
    return 0;
}

int RunEdit(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly(EventOptionNames() + QStringList{QStringLiteral("no-end"), QStringLiteral("no-group"),
                                                    QStringLiteral("no-parent"), QStringLiteral("no-text-view")});
    const int id = EventIDArgument(args);
    TdtmMain& dm = doc.Data();
    const TUnitSystem units = doc.Timeline().Units();
    LocateEvent(dm, id);
    TTable& row = dm.tblEvent;
    // Each field not typed falls back to the row's stored texts and times, so an edit changes only
    // what it names.
    const TEditorTimes times = TypedTimes(args, units, ReadEntryTexts(row, units), OptionalTime(row, EventField::Start),
                                          OptionalTime(row, EventField::End));
    // Validation uses the typed name, or the stored one when --name is absent.
    const QString name = args.Option(QStringLiteral("name")).value_or(row.AsString(EventField::Name));
    if (const std::optional<QString> problem = ValidateEditorTimes(times, name)) {
        CliErr(QString(*problem).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return 1;
    }
    {
        TUndoScope scope(dm, QStringLiteral("Edit Event"));
        TSkipDateEntryScope skip(dm);
        const TEventChanges changes = TypedChanges(args, dm);
        // Located again because TypedChanges ran after the first Locate; Edit then acts on event
        // `id` whatever the calls in between did with the table's position.
        LocateEvent(dm, id);
        row.Edit();
        SaveRow(dm, times, changes, units);
    }
    return 0;
}

int RunDelete(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    const int id = EventIDArgument(args);
    TdtmMain& dm = doc.Data();
    // A missing ID is refused before the undo scope opens.
    LocateEvent(dm, id);
    {
        TUndoScope scope(dm, QStringLiteral("Delete Event"));
        dm.tblEvent.Delete();
    }
    return 0;
}

int RunShow(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    const int id = EventIDArgument(args);
    // An event that cannot be read is refused with the same message as a missing ID elsewhere.
    const std::optional<TEventDetail> detail = ReadEventDetail(doc.Data().tblEvent, id);
    if (!detail)
        throw TCliRefused{QStringLiteral("There is no event with ID %1.").arg(id)};
    CliOut(EventDetailText(*detail));
    return 0;
}

// Control characters and backslash are escaped, so each row stays on one line with tabs only
// between cells; e.g. a tab inside text becomes \t, and a typed backslash becomes \\, so the two
// cannot be confused.
QString DumpText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        default: out += c;
        }
    }
    return out;
}

int RunDump(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("table"), QStringLiteral("fields")});
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    // Without --table the Event table is dumped; the other accepted name reads tblCategory.
    const QString tableName = args.Option(QStringLiteral("table")).value_or(TableName::Event);
    if (tableName != TableName::Event && tableName != TableName::Group)
        throw TCliUsageError{QStringLiteral("--table is Event or Category.")};
    TdtmMain& dm = doc.Data();
    TTable& table = tableName == TableName::Event ? dm.tblEvent : dm.tblCategory;
    // The stored columns only; names given are matched against them, never put into SQL as typed.
    std::vector<TFieldDef> columns;
    // Only fields of kind Data are listed, so a dump shows no columns that are not stored.
    for (const TFieldDef& f : table.Fields())
        if (f.Kind == TFieldKind::Data)
            columns.push_back(f);
    if (const auto fields = args.Option(QStringLiteral("fields"))) {
        std::vector<TFieldDef> chosen;
        // Names match case-insensitively and keep the typed order; the header then uses each
        // field's own spelling, and a name given twice is dumped twice.
        for (const QString& raw : fields->split(QLatin1Char(','))) {
            const QString wanted = raw.trimmed();
            const auto it = std::find_if(columns.begin(), columns.end(), [&](const TFieldDef& f) {
                return f.Name.compare(wanted, Qt::CaseInsensitive) == 0;
            });
            if (it == columns.end())
                throw TCliUsageError{QStringLiteral("The table %1 has no field \"%2\".").arg(tableName, wanted)};
            chosen.push_back(*it);
        }
        columns = chosen;
    }
    QStringList header, select;
    for (const TFieldDef& f : columns) {
        header << f.Name;
        const QString quoted = QLatin1Char('"') + f.Name + QLatin1Char('"');
        // Picture columns select their length, so a cell holds the number of bytes instead of the
        // picture itself.
        select << (f.Type == TFieldType::Graphic ? QStringLiteral("length(%1)").arg(quoted) : quoted);
    }
    CliOut(header.join(QLatin1Char('\t')));
    // The SQL holds only the table name checked above and field names taken from the table's own
    // definitions.
    TSqlStatement rows = dm.ffDB.Prepare(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY \"ID\"").arg(select.join(QStringLiteral(", ")), tableName));
    while (rows.Step()) {
        QStringList cells;
        for (int i = 0; i < int(columns.size()); ++i) {
            if (rows.ColumnIsNull(i)) {
                // NULL is written \N, so it differs from an empty text, which gives an empty cell.
                cells << QStringLiteral("\\N");
                continue;
            }
            const QVariant v = rows.ColumnValue(i);
            switch (columns[std::size_t(i)].Type) {
            case TFieldType::Float:
                // Seventeen significant digits give back the same double when read, e.g. 0.1
                // prints as 0.10000000000000001.
                cells << QString::asprintf("%.17g", v.toDouble());
                break;
            case TFieldType::Boolean:
                cells << (v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case TFieldType::Integer:
            case TFieldType::AutoInc:
            case TFieldType::LargeInt:
            case TFieldType::Graphic:
                // For a picture column this is the byte count from length().
                cells << QString::number(v.toLongLong());
                break;
            default:
                // Every other type is written as text through DumpText.
                cells << DumpText(v.toString());
            }
        }
        CliOut(cells.join(QLatin1Char('\t')));
    }
    return 0;
}
} // namespace

void RegisterEditingCommands(TCliRegistry& registry) {
    // The options that take no value; add gets the same list, but its AllowOnly list leaves the
    // no- flags out.
    const QStringList flags = {QStringLiteral("text-view"), QStringLiteral("no-text-view"), QStringLiteral("no-end"),
                               QStringLiteral("no-group"), QStringLiteral("no-parent")};
    registry.push_back(CliDocumentCommand(QStringLiteral("add"), QStringLiteral("--name TEXT --start TEXT ") + kEventOptions,
                                          flags, TCliAccess::Changes, RunAdd));
    registry.push_back(CliDocumentCommand(QStringLiteral("edit"),
                                          QStringLiteral("ID ") + kEventOptions +
                                              QStringLiteral(" [--no-text-view] [--no-end] [--no-group] [--no-parent]"),
                                          flags, TCliAccess::Changes, RunEdit));
    registry.push_back(CliDocumentCommand(QStringLiteral("delete"), QStringLiteral("ID"), {}, TCliAccess::Changes, RunDelete));
    registry.push_back(CliDocumentCommand(QStringLiteral("show"), QStringLiteral("ID"), {}, TCliAccess::Reads, RunShow));
    // show and dump only read, and both are marked CliAlwaysTextOnly.
    registry.back().TextOnly = CliAlwaysTextOnly;
    registry.push_back(CliDocumentCommand(QStringLiteral("dump"), QStringLiteral("[--table Event|Category] [--fields NAME,...]"),
                                          {}, TCliAccess::Reads, RunDump));
    registry.back().TextOnly = CliAlwaysTextOnly;
}
