// SPDX-License-Identifier: GPL-3.0-or-later
// new, list, units and info: timelines created, changed and read through the file sequences.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "display/TtlEventList.h"
#include "storage/IniFile.h"
#include "storage/EventTimes.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"
#include "time/TmLnDateUtils.h"
#include "time/UnitTable.h"

#include <QFileInfo>

namespace {
// Used in the usage text of new.
const QString kFile = QStringLiteral("FILE.tml");

// Refuses any positional value and names the first one.
void RequireNoValues(const TCliArgs& args) {
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Unexpected value: %1").arg(args.Positional().first())};
}

// Requires exactly one positional value and returns it as the timeline path.
QString RequireFile(const TCliArgs& args) {
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    return args.Positional().first();
}

// The path is made absolute and the units code is checked before any document exists. An existing
// file is refused, so it is never overwritten. A fresh document then creates the timeline,
// switches its unit system if needed and writes it to the path.
int RunNew(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("units")});
    const QString path = QFileInfo(RequireFile(args)).absoluteFilePath();
    // Without --units the code is Calendar Dates. If the new timeline is already in that system,
    // the change below is skipped.
    int units = usCalendarDates;
    if (const auto text = args.Option(QStringLiteral("units"))) {
        bool ok = false;
        units = text->toInt(&ok);
        // A non-numeric value such as "x" fails toInt. A number is still refused unless
        // IsValidUnitSystem accepts it.
        if (!ok || !IsValidUnitSystem(units))
            throw TCliUsageError{QStringLiteral("The unit system code must be 0 to 7.")};
    }
    if (QFileInfo::exists(path))
        throw TCliRefused{QStringLiteral("The file \"%1\" already exists.").arg(path)};
    TTimelineDocument doc;
    // The session's destructor closes the document on every exit, including throws.
    TCliSession session(doc);
    doc.Timeline().SetClientSize(kCliWindowSize);
    // A failed creation or write refuses the command with no message of its own.
    if (!doc.NewTimeline())
        throw TCliRefused{};
    if (TUnitSystem(units) != doc.Timeline().Units()) {
        doc.ChangeUnitSystem(TUnitSystem(units));
        // The axis of the other unit system takes other room: the Home view is placed anew.
        doc.SearchFlow().SaveHomeView();
    }
    if (!doc.WriteTimelineFile(path))
        throw TCliRefused{};
    return 0;
}

int RunList(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("search"), QStringLiteral("view")});
    RequireNoValues(args);
    const auto search = args.Option(QStringLiteral("search"));
    const auto view = args.Option(QStringLiteral("view"));
    // The two forms cannot be combined; with either one, listing goes through the search flow
    // instead of the query below.
    if (search && view)
        throw TCliUsageError{QStringLiteral("Give --search or --view, not both.")};
    if (search || view)
        return CliListSearchOrView(doc, search, view);
    // Every event of the timeline, in stored order.
    TQuery& q = doc.Data().qryEvent;
    // Setting the SQL before Open replaces whatever qryEvent held, so all events are listed.
    q.SetSQL(TdtmMain::DefaultEventSql());
    q.Open();
    // Each line is the date, a tab and the name, with both fields passed through CliField.
    for (q.First(); !q.Eof(); q.Next())
        CliOut(CliField(q.AsString(RowField::Date)) + QLatin1Char('\t') +
               CliField(q.AsString(EventField::Name)));
    return 0;
}

int RunUnits(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the unit system code.")};
    bool ok = false;
    // The code must convert as a whole number and pass IsValidUnitSystem; "9" or "abc" is a usage
    // error.
    const int code = args.Positional()[0].toInt(&ok);
    if (!ok || !IsValidUnitSystem(code))
        throw TCliUsageError{QStringLiteral("The unit system code must be 0 to 7.")};
    // Stored values are not converted: they are read in the new system from now on. The axis
    // caption and style follow as they do for the unit commands of the window.
    TUndoScope scope(doc.Data(), QStringLiteral("Change Unit System"));
    doc.ChangeUnitSystem(TUnitSystem(code));
    return 0;
}

// Prints one "Label: value" line per property from the file and settings. It then prints the count
// of damaged events, followed by one line for each.
int RunInfo(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    RequireNoValues(args);
    TdtmMain& dm = doc.Data();
    CliOut(QStringLiteral("File: ") + QFileInfo(doc.State().FileName).absoluteFilePath());
    CliOut(QStringLiteral("Events: %1").arg(dm.tblEvent.RecordCount()));
    CliOut(QStringLiteral("Groups: %1").arg(dm.tblCategory.RecordCount()));
    CliOut(QStringLiteral("Units: %1 (%2)").arg(int(doc.Timeline().Units())).arg(UnitMenuCaption(doc.Timeline().Units())));
    const TSettingsParts parts = doc.SettingsParts();
    // Empty IDs and an empty source name print "(none)"; the axis caption prints as it is, even
    // when empty.
    auto orNone = [](const QString& text) { return text.isEmpty() ? QStringLiteral("(none)") : text; };
    CliOut(QStringLiteral("ID: ") + orNone(parts.State->TimelineID));
    CliOut(QStringLiteral("Source ID: ") + orNone(parts.State->SourceID));
    CliOut(QStringLiteral("Source name: ") + orNone(parts.State->SourceName));
    CliOut(QStringLiteral("Password protected: ") + (doc.HasPassword() ? QStringLiteral("yes") : QStringLiteral("no")));
    CliOut(QStringLiteral("Axis caption: ") + parts.Axis->Caption);
    CliOut(QStringLiteral("Axis style: %1").arg(int(parts.Axis->Style)));
    // Line breaks in the label format are encoded so the value stays on one output line.
    CliOut(QStringLiteral("Label format: ") + TIniFile::EncodeLineBreaks(parts.Timeline->LabelFmt));
    CliOut(QStringLiteral("Label font: ") + FontToText(parts.Events->LabelFont));
    CliOut(QStringLiteral("Bar colour: ") + ColorToText(parts.Events->BarColor));
    CliOut(QStringLiteral("Legend shown: ") + (parts.Legend->Visible ? QStringLiteral("yes") : QStringLiteral("no")));
    // Events whose Start or End the unit system cannot hold are not displayed: listed here.
    const TUnitSystem units = doc.Timeline().Units();
    // The columns are 0 ID, 1 Name, 2 Start and 3 End; End is quoted because it is an SQL keyword.
    TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT ID, Name, Start, \"End\" FROM Event ORDER BY ID"));
    QStringList damaged;
    while (st.Step()) {
        QStringList values;
        // Only Start and End are checked. A failing double prints in shortest form, such as
        // 1e+300. Any other value is quoted and cut to 40 characters.
        for (int column : {2, 3}) {
            const QVariant value = st.ColumnValue(column);
            if (IsDisplayableTime(value, units))
                continue;
            const QString text = value.typeId() == QMetaType::Double
                                     ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                                     : QLatin1Char('"') + value.toString().left(40) + QLatin1Char('"');
            values << QStringLiteral("%1 %2").arg(st.ColumnName(column), CliField(text));
        }
        // An event is listed only when at least one time fails, e.g. `  ID 12 "Trip": Start
        // 1e+300, End "abc"`.
        if (!values.isEmpty())
            damaged << QStringLiteral("  ID %1 \"%2\": %3")
                           .arg(st.ColumnText(0), CliField(st.ColumnText(1)), values.join(QStringLiteral(", ")));
    }
    // The count is printed first, and it is 0 when no event is damaged.
    CliOut(QStringLiteral("Damaged events: %1").arg(damaged.size()));
    for (const QString& line : damaged)
        CliOut(line);
    return 0;
}
} // namespace

// CliClose is wrapped so the destructor never throws. An exception leaving a destructor during
// unwinding would call std::terminate.
TCliSession::~TCliSession() {
    try {
        CliClose(m_doc);
    } catch (...) {
    }
}

void RegisterStorageCommands(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("new"), QStringLiteral("new ") + kFile + QStringLiteral(" [--units CODE]"), {}, RunNew});
    registry.push_back(CliDocumentCommand(QStringLiteral("list"), QStringLiteral("[--search TEXT | --view NAME]"), {},
                                          TCliAccess::Reads, RunList));
    // A search or a view is shown as the window shows it.
    registry.back().TextOnly = [](const TCliArgs& args) {
        return !args.Option(QStringLiteral("search")) && !args.Option(QStringLiteral("view"));
    };
    registry.push_back(CliDocumentCommand(QStringLiteral("units"), QStringLiteral("CODE"), {}, TCliAccess::Changes,
                                          RunUnits));
    registry.push_back(CliDocumentCommand(QStringLiteral("info"), {}, {}, TCliAccess::Reads, RunInfo));
    // info reads only stored values, so it is always text-only.
    registry.back().TextOnly = CliAlwaysTextOnly;
}
