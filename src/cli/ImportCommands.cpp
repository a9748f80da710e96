// SPDX-License-Identifier: GPL-3.0-or-later
// import: events from a spreadsheet, a delimited text file or another program's timeline,
// through the same engine as the import wizard.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportError.h"
#include "app/TSearchFlow.h"
#include "exchange/ImportSource.h"

namespace {
// Reached when no keyword matched. The value must be exactly one character: "|" passes, while "||"
// or an empty text is a usage error.
QString Single(const QString& option, const QString& value) {
    if (value.size() != 1)
        throw TCliUsageError{QStringLiteral("--%1 takes a keyword or one character, not \"%2\".").arg(option, value)};
    return value;
}

TDelimitedChoices ReadChoices(const TCliArgs& args) {
    // Options that are not given keep the defaults of TDelimitedChoices. Keywords are matched in
    // lower case, so "Comma" means comma.
    TDelimitedChoices c;
    if (const auto v = args.Option(QStringLiteral("terminator"))) {
        const QString k = v->toLower();
        if (k == QLatin1String("comma")) c.Terminator = TFieldTerminator::Commas;
        else if (k == QLatin1String("semicolon")) c.Terminator = TFieldTerminator::Semicolons;
        else if (k == QLatin1String("space")) c.Terminator = TFieldTerminator::Spaces;
        else if (k == QLatin1String("tab")) c.Terminator = TFieldTerminator::Tabs;
        else {
            c.Terminator = TFieldTerminator::Custom;
            c.CustomTerminator = Single(QStringLiteral("terminator"), *v);
        }
    }
    if (const auto v = args.Option(QStringLiteral("enclosure"))) {
        const QString k = v->toLower();
        if (k == QLatin1String("quotes")) c.Enclosure = TFieldEnclosure::Quotes;
        else if (k == QLatin1String("apostrophes")) c.Enclosure = TFieldEnclosure::Apostrophes;
        else if (k == QLatin1String("none")) c.Enclosure = TFieldEnclosure::None;
        else {
            c.Enclosure = TFieldEnclosure::Custom;
            c.CustomEnclosure = Single(QStringLiteral("enclosure"), *v);
        }
    }
    // Unlike the other options, a custom line end may be any non-empty text. LineEndChosen records
    // that a line end was given at all.
    if (const auto v = args.Option(QStringLiteral("line-end"))) {
        const QString k = v->toLower();
        if (k == QLatin1String("crlf")) c.LineEnd = TLineTerminator::CrLf;
        else if (k == QLatin1String("lf")) c.LineEnd = TLineTerminator::Lf;
        else if (k == QLatin1String("cr")) c.LineEnd = TLineTerminator::Cr;
        else if (v->isEmpty()) throw TCliUsageError{QStringLiteral("--line-end needs a text.")};
        else {
            c.LineEnd = TLineTerminator::Custom;
            c.CustomLineEnd = *v;
        }
        c.LineEndChosen = true;
    }
    if (const auto v = args.Option(QStringLiteral("escape"))) {
        // Any value but "backslash" is taken as a single escape character.
        if (v->toLower() == QLatin1String("backslash")) {
            c.Escape = TFieldEscape::Backslashes;
        } else {
            c.Escape = TFieldEscape::Custom;
            c.CustomEscape = Single(QStringLiteral("escape"), *v);
        }
    }
    return c;
}

// The columns by header name, with the targets --map names taken from it.
TColumnChoices ReadMaps(const TCliArgs& args, const TImportTable& table) {
    // --map may repeat, and each value is split at its first '='. eq > 0 requires a target before
    // it, so "=Date" or "Start" without '=' is a usage error. The column text after '=' is not
    // trimmed and must equal a header text exactly. For example, Start=Date points Start at the
    // column headed Date.
    const QStringList maps = args.Options(QStringLiteral("map"));
    const QStringList header = table.HeaderTexts();
    std::vector<std::pair<TImportTarget, QString>> overrides;
    for (const QString& map : maps) {
        const qsizetype eq = map.indexOf(QLatin1Char('='));
        const auto target = eq > 0 ? ImportTargetFromName(map.left(eq).trimmed()) : std::nullopt;
        if (!target)
            throw TCliUsageError{QStringLiteral("--map takes TARGET=COLUMN with TARGET one of Name, Description, Start, "
                                                "Finish, Notes, Tags1, Tags2, Tags3, UniqueID, Group: \"%1\".")
                                     .arg(map)};
        const QString column = map.mid(eq + 1);
        if (!header.contains(column))
            throw TCliRefused{QStringLiteral("The source has no column \"%1\". Its columns are: %2")
                                  .arg(column, header.join(QStringLiteral(", ")))};
        overrides.emplace_back(*target, column);
    }
    // The overrides are laid over the choices ChoicesWithOverrides derives from the header.
    return ChoicesWithOverrides(header, overrides);
}

QString PreviewCell(const QVariant& cell) {
    QString text = CellText(cell);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // CRLF is replaced before lone CR and LF, so "a\r\nb" becomes "a b", not "a  b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Shared by ImportInto and RunImportCommand, so both forms accept the same options.
const QStringList kImportOptions = {QStringLiteral("map"),      QStringLiteral("terminator"),
                                   QStringLiteral("enclosure"), QStringLiteral("line-end"),
                                   QStringLiteral("escape"),   QStringLiteral("preview")};

// The import into an open timeline; the arguments follow the timeline file.
int ImportInto(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly(kImportOptions);
    // The timeline file is not among these arguments, so the source is the only positional
    // argument.
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the source file.")};
    const QString sourcePath = args.Positional()[0];
    const bool preview = args.Flag(QStringLiteral("preview"));
    const TDelimitedSettings settings = TDelimitedSettings::From(ReadChoices(args));
    // The source is read with the timeline's units and the delimited-text settings.
    const TImportSource source = ReadImportSource(sourcePath, settings, doc.Timeline().Units());
    // The --map checks need the source's header, so they run after the source is read.
    const TColumnChoices choices = ReadMaps(args, source.Table);
    const std::unique_ptr<TImportRows> rows = source.OpenRows();
    // Preview prints the header and every row, tab-separated, and returns before RunImport. The
    // timeline is therefore never changed.
    if (preview) {
        auto print = [](const TImportRow& row) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << PreviewCell(cell);
            CliOut(cells.join(QLatin1Char('\t')));
        };
        print(rows->Header());
        TImportRow row;
        while (rows->Next(row))
            print(row);
        return 0;
    }
    TImportOptions options = source.Options(doc.Timeline().Units());
    // An empty progress callback.
    options.OnProgress = [](qsizetype, qsizetype) {};
    const TImportReport report = RunImport(doc.Data(), *rows, ResolveColumns(source.Table, choices), options);
    // A title applied from the source marks the document modified even if no rows were added.
    if (ApplySourceTitle(doc.SearchFlow().ViewsPath(), source))
        doc.SetModified(true);
    doc.AddEras(source.Eras, QStringLiteral("Import Eras"));
    CliOut(report.Summary());
    for (const QString& line : report.Details())
        CliOut(line);
    // The rows added before the stop stay in the data. The row and message go to standard error
    // with CRLF turned into LF, and the status is 1.
    if (report.Stopped()) {
        CliErr(QStringLiteral("The import stopped at row %1 of the source:").arg(report.StopRow));
        CliErr(QString(report.StopMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return 1;
    }
    return 0;
}

// Alone, an import stopped at a row keeps what it added before that row: the timeline is saved
// and the status is 1. (In a batch the stopped line fails the batch, which then saves nothing.)
int RunImportCommand(const TCliArgs& args) {
    args.AllowOnly(kImportOptions);
    if (args.Positional().size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the source file.")};
    const bool preview = args.Flag(QStringLiteral("preview"));
    TTimelineDocument doc;
    TCliSession session(doc);
    // The third argument is false only for a preview.
    CliOpen(doc, args.Positional()[0], !preview);
    const int status = ImportInto(doc, args.WithoutFirst());
    // Saves only when not previewing and something changed. A stopped import with status 1 still
    // saves the rows it added.
    if (!preview && doc.State().Modified)
        CliSave(doc);
    return status;
}
} // namespace

void RegisterImportCommands(TCliRegistry& registry) {
    // CliDocumentCommand is given ImportInto. Run is then replaced by RunImportCommand, which
    // opens, imports and saves the timeline itself.
    TCliCommand command = CliDocumentCommand(QStringLiteral("import"),
                                             QStringLiteral("SOURCE [--map TARGET=COLUMN]... "
                                                           "[--terminator comma|semicolon|space|tab|CHAR] "
                                                           "[--enclosure quotes|apostrophes|none|CHAR] "
                                                           "[--line-end crlf|lf|cr|TEXT] [--escape backslash|CHAR] "
                                                           "[--preview]"),
                                             {QStringLiteral("preview")}, TCliAccess::Changes, ImportInto);
    command.Run = RunImportCommand;
    registry.push_back(command);
}
