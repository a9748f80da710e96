// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TimelineMerge.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "common/MiscUtils.h"
#include "storage/Container.h"
#include "storage/EraSettings.h"
#include "storage/GroupLookup.h"
#include "storage/TdtmMain.h"
#include "storage/SqlStatement.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"
#include "storage/TimelineFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {
// EVzError messages are taken as they are; any other exception gives its what() text read as
// UTF-8.
QString ErrorMessage(const std::exception& e) {
    if (const auto* vz = dynamic_cast<const EVzError*>(&e))
        return vz->Message();
    return QString::fromUtf8(e.what());
}

// References to the staging table names, used both as attached schema names and as file names.
const QString& kEvent2 = TableName::EventStaging;
const QString& kCategory2 = TableName::GroupStaging;

// The live table's statement that adds the staging events under new IDs, in staging order, with
// parents inside the imported set following their new IDs and groups the groups they were met
// as. The position across the axis belongs to the other timeline's layout: the display places
// the events anew among those already here.
const char* const kInsertEvents =
    "INSERT INTO Event (ID, Name, Description, Notes, CategoryID, Map, Start, \"End\", Backdrop, MiniMap, X, "
    "Formatting, TextStyle, ParentID) "
    "SELECT m.New, COALESCE(e.Name, ''), COALESCE(e.Description, ''), COALESCE(e.Notes, ''), "
    "(SELECT g.New FROM temp.MergeGroups g WHERE g.Old = e.CategoryID), e.Map, e.Start, e.\"End\", e.Backdrop, "
    "e.MiniMap, NULL, e.Formatting, COALESCE(e.TextStyle, 0) <> 0, "
    "(SELECT p.New FROM temp.MergeIds p WHERE p.Old = e.ParentID ORDER BY p.New LIMIT 1) "
    "FROM temp.MergeIds m JOIN Event2 e ON e.rowid = m.Src ORDER BY m.New";

// The groups of the other timeline met in this one: a group whose trimmed name equals the
// name of a group here (letter case ignored, as the import meets groups) is that group; every
// other group is added under a new ID, with a colour of the palette when it has none. Fills
// temp.MergeGroups (Old, New) and returns the number of groups added.
int MergeGroups(TdtmMain& dm) {
    // The mapping table is dropped and made anew on each call, so no Old IDs from an earlier run
    // remain.
    TDatabase& db = dm.ffDB;
    db.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.MergeGroups"));
    db.Execute(QStringLiteral("CREATE TEMP TABLE MergeGroups (Old INTEGER PRIMARY KEY, New INTEGER)"));
    QHash<QString, int> byName;
    {
        // Ordered by name ignoring case, then by rowid. Among groups here with the same folded
        // name, the first in that order is the one imported groups join.
        TSqlStatement here = db.Prepare(QStringLiteral(
            "SELECT ID, Name FROM Category WHERE Name IS NOT NULL ORDER BY Name COLLATE NOCASE, rowid"));
        while (here.Step()) {
            // Blank names are never entered, so an imported group with a blank name is always
            // added.
            const QString folded = here.ColumnText(1).trimmed().toCaseFolded();
            if (!folded.isEmpty() && !byName.contains(folded))
                byName.insert(folded, int(here.ColumnInt64(0)));
        }
    }
    int added = 0;
    // New group IDs are handed out one by one from the next free ID.
    int nextId = dm.NextGroupID();
    TSqlStatement read = db.Prepare(QStringLiteral("SELECT ID, Name, Colour, Icon, Format FROM Category2 ORDER BY rowid"));
    TSqlStatement map = db.Prepare(QStringLiteral("INSERT OR IGNORE INTO temp.MergeGroups (Old, New) VALUES (?1, ?2)"));
    while (read.Step()) {
        const QString name = read.ColumnText(1);
        const QString folded = name.trimmed().toCaseFolded();
        int id = 0;
        // For example, "Travel " in the other timeline meets "travel" here and maps to its ID; a
        // name not found is added.
        if (const auto it = byName.constFind(folded); !folded.isEmpty() && it != byName.constEnd()) {
            id = it.value();
        } else {
            id = nextId++;
            // A blank colour gets a palette colour from NewGroupColour; otherwise the stored value
            // is copied as it is.
            const QVariant colour = read.ColumnText(2).trimmed().isEmpty() ? QVariant(NewGroupColour(db))
                                                                         : read.ColumnValue(2);
            db.Execute(QStringLiteral("INSERT INTO Category (ID, Name, Colour, Icon, Format) VALUES (?1, ?2, ?3, ?4, ?5)"),
                       {id, read.ColumnValue(1), colour, read.ColumnValue(3), read.ColumnValue(4)});
            ++added;
            // The new group joins the lookup, so a later group of the other timeline with the same
            // folded name maps to it instead of being added twice.
            if (!folded.isEmpty())
                byName.insert(folded, id);
        }
        // Only groups with an ID get a mapping. INSERT OR IGNORE keeps the first mapping when an
        // old ID repeats.
        if (!read.ColumnIsNull(0)) {
            map.Reset();
            map.Bind(1, read.ColumnInt64(0));
            map.Bind(2, id);
            map.Step();
        }
    }
    return added;
}
} // namespace

// The detail goes on a second line after a CR LF.
QString MergeErrorText(const QString& detail) {
    return QCoreApplication::translate("TimelineMerge",
                                       "Error importing timeline (code 4429981).\r\n(%1)")
        .arg(detail);
}

TUnpackedTimeline::TUnpackedTimeline(const QString& path, const QStringList& members) {
    // As a timeline is opened: unscrambled into the private folder where there is room for it,
    // then only the container's own members, each within its limit and the free space.
    const QString plain = m_folder.Path() + QStringLiteral(".other.zip");
    UnscrambleFileInto(path, plain);
    {
        // The inner block closes the archive before its file is removed.
        const std::unique_ptr<TZipReader> archive = TZipReader::FromFile(plain);
        // Without both table files the file is no timeline. This is reported as ENotATimeline so
        // that callers can show their own message.
        for (const QString& name : {QStringLiteral("Event.ff2"), QStringLiteral("Category.ff2")})
            if (!archive->Contains(name))
                throw ENotATimeline();
        // Listed members the archive lacks are skipped, not refused.
        for (const QString& name : members)
            if (archive->Contains(name))
                archive->ExtractTo(m_folder.Path(), name);
    }
    QFile::remove(plain);
}

// Each staging table gets a new file in the database folder, built from its known definition and
// attached to the live database.
TStagingTables::TStagingTables(TdtmMain& dm, TIndexes indexes) : m_dm(dm), m_folder(dm.DatabaseFolder()) {
    try {
        for (const QString& table : {kEvent2, kCategory2}) {
            const QString path = QDir(m_folder).filePath(table + QStringLiteral(".ff2"));
            TTableDef def = *KnownTableDef(table);
            // With TIndexes::Without, the file is created without the definition's indexes.
            if (indexes == TIndexes::Without)
                def.Indexes.clear();
            TDatabase::CreateTableFile(path, def);
            m_dm.ffDB.AttachTableFile(path);
            // A staging file is thrown away after a failure, so it needs no journal.
            m_dm.ffDB.Execute(QStringLiteral("PRAGMA %1.journal_mode=OFF").arg(QuoteIdentifier(table)));
            m_dm.ffDB.Execute(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(QuoteIdentifier(table)));
        }
    } catch (const std::exception& e) {
        // Any failure first removes whatever was attached or created so far.
        Remove();
        throw EVzError(
            QCoreApplication::translate(
                "TimelineMerge",
                "Vezizivu to import - DB error - tables could not be made active. Details: %1")
                .arg(ErrorMessage(e)));
    }
}

// The staging files never outlive the object, whether the merge succeeds or throws.
TStagingTables::~TStagingTables() {
    Remove();
}

void TStagingTables::Detach() {
    for (const QString& table : {kEvent2, kCategory2}) {
        try {
            // Errors are swallowed per table, so the second table is still detached.
            m_dm.ffDB.DetachTable(table);
        } catch (...) {
            // The file is deleted all the same.
        }
    }
}

void TStagingTables::Remove() {
    Detach();
    for (const QString& table : {kEvent2, kCategory2})
        QFile::remove(QDir(m_folder).filePath(table + QStringLiteral(".ff2")));
}

// Writes the staging tables as a timeline's own table files. Each file is copied under the staging
// name less its last character, and the table inside is renamed the same way.
void TStagingTables::SaveAs(const QString& folder) {
    // Detaching first releases the files so they can be copied.
    Detach();
    for (const QString& table : {kEvent2, kCategory2}) {
        const QString from = QDir(m_folder).filePath(table + QStringLiteral(".ff2"));
        const QString to = QDir(folder).filePath(table.chopped(1) + QStringLiteral(".ff2"));
        // Any existing target is removed first, since QFile::copy does not overwrite.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            throw EVzError(
                QCoreApplication::translate("TimelineMerge", "Could not copy \"%1\" to \"%2\".")
                    .arg(from, to));
    }
    TDatabase saved;
    saved.Open(folder);
    for (const QString& table : {kEvent2, kCategory2})
        saved.Execute(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %1")
                          .arg(QuoteIdentifier(table.chopped(1)), QuoteIdentifier(table)));
    saved.Close();
}

// Returns the number of rows copied.
int TStagingTables::CopyFrom(const QString& folder, const QString& table, const std::function<void(int)>& progress) {
    const TTableDef& def = *KnownTableDef(table + QLatin1Char('2'));
    TDatabase other;
    other.Open(folder);
    if (!other.HasTable(table))
        throw EVzError(
            QCoreApplication::translate("TimelineMerge", "The timeline has no table \"%1\".")
                .arg(table));
    TSqlStatement read = other.Prepare(QStringLiteral("SELECT * FROM %1").arg(QuoteIdentifier(table)));
    // The columns both tables have, by name.
    std::vector<int> from;
    std::vector<const TColumnDef*> to;
    // Columns are matched by name: source columns the staging table lacks are dropped, and staging
    // columns the source lacks take their defaults.
    for (int c = 0; c < read.ColumnCount(); ++c)
        if (const TColumnDef* col = def.Column(read.ColumnName(c))) {
            from.push_back(c);
            to.push_back(col);
        }
    QStringList names, marks;
    for (size_t i = 0; i < to.size(); ++i) {
        names << QuoteIdentifier(to[i]->Name);
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    // One transaction covers every row; after each row, progress gets the running count.
    TTransaction transaction(m_dm.ffDB);
    TSqlStatement write = m_dm.ffDB.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                .arg(QuoteIdentifier(def.Name), names.join(QLatin1Char(',')),
                                                     marks.join(QLatin1Char(','))));
    int rows = 0;
    while (read.Step()) {
        write.Reset();
        for (size_t i = 0; i < from.size(); ++i) {
            QVariant value = read.ColumnValue(from[i]);
            // Text is cut to the column's declared size when it has one; a column of size 100
            // keeps the first 100 characters.
            if (to[i]->Type == TFieldType::String && to[i]->Size > 0 && value.typeId() == QMetaType::QString)
                value = value.toString().left(to[i]->Size);
            write.Bind(int(i) + 1, value);
        }
        write.Step();
        ++rows;
        if (progress)
            progress(rows);
    }
    transaction.Commit();
    return rows;
}

TMergeResult MergeTimeline(TdtmMain& dm, const QString& otherPath, const TMergeOptions& options) {
    // A timeline whose groups are protected refuses the merge before anything is unpacked.
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
    TMergeResult result;
    try {
        const TUnpackedTimeline unpacked(
            otherPath, {QStringLiteral("Event.ff2"), QStringLiteral("Category.ff2"), QStringLiteral("Vezizivu.ini")});
        result.Eras = ReadErasOfFile(unpacked.Folder() + QStringLiteral("Vezizivu.ini"));
        TStagingTables staging(dm, TStagingTables::TIndexes::Without);
        // Groups are copied before events; the progress count starts again for each table.
        staging.CopyFrom(unpacked.Folder(), TableName::Group, options.Progress);
        staging.CopyFrom(unpacked.Folder(), TableName::Event, options.Progress);

        // The undo scope covers both steps, so one undo removes the groups and events added.
        TUndoScope scope(dm, QCoreApplication::translate("TimelineMerge", "Import from Vezizivu"));
        try {
            TTransaction t(dm.ffDB);
            result.Groups = MergeGroups(dm);
            t.Commit();
        } catch (const std::exception& e) {
            // After a failed group step the mapping is made anew and empty, so the events still
            // import, all without a group.
            dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.MergeGroups"));
            dm.ffDB.Execute(QStringLiteral("CREATE TEMP TABLE MergeGroups (Old INTEGER PRIMARY KEY, New INTEGER)"));
            result.Warnings << QCoreApplication::translate("TimelineMerge",
                                                           "Couldn't import groups. %1")
                                   .arg(ErrorMessage(e));
        }
        try {
            TTransaction t(dm.ffDB);
            dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.MergeIds"));
            dm.ffDB.Execute(QStringLiteral("CREATE TEMP TABLE MergeIds (New INTEGER PRIMARY KEY, Old INTEGER, Src INTEGER)"));
            // New IDs follow staging rowid order, starting at NextEventID. With NextEventID 500
            // and three staged events, they get 500, 501 and 502, and Old keeps each event's ID
            // from the other timeline.
            dm.ffDB.Execute(QStringLiteral("INSERT INTO temp.MergeIds (New, Old, Src) "
                                           "SELECT ?1 - 1 + row_number() OVER (ORDER BY rowid), ID, rowid FROM Event2"),
                            {dm.NextEventID()});
            // The index on Old serves the parent lookup of kInsertEvents. That lookup takes the
            // lowest new ID when an old ID repeats.
            dm.ffDB.Execute(QStringLiteral("CREATE INDEX temp.MergeIdsOld ON MergeIds (Old)"));
            // kInsertEvents maps each group through MergeGroups (an unmapped group gives NULL),
            // leaves X empty and stores TextStyle as 0 or 1. The count Execute returns becomes the
            // number of events reported.
            result.Events = dm.ffDB.Execute(QString::fromLatin1(kInsertEvents));
            dm.ffDB.Execute(QStringLiteral("DROP TABLE temp.MergeIds"));
            t.Commit();
        } catch (const std::exception& e) {
            dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.MergeIds"));
            // A failure here is only a warning, so groups already added stay.
            result.Warnings << QCoreApplication::translate("TimelineMerge",
                                                           "Couldn't import events. %1")
                                   .arg(ErrorMessage(e));
        }
        dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.MergeGroups"));
        if (result.Groups + result.Events > 0)
            dm.SetModified(true);
    } catch (const ENotATimeline&) {
        throw;
    } catch (const std::exception& e) {
        throw EVzError(MergeErrorText(ErrorMessage(e)));
    }
    // Open tables are refreshed so they show the added groups and events.
    for (TTable* table : {&dm.tblCategory, &dm.tblEvent})
        if (table->Active())
            table->Refresh();
    return result;
}

QString TimelinesFilter() {
    // Pairs of description and pattern, each part separated by "|".
    return QCoreApplication::translate("TimelineMerge",
                                       "Timelines (*.tml)|*.TML|Any file (*.*)|*.*");
}

std::optional<TMergeResult> ImportFromVezizivu(TdtmMain& dm, const QString& initialFolder) {
    TFileDialogOptions options;
    options.Filter = TimelinesFilter();
    options.InitialFolder = initialFolder;
    const std::optional<QString> path = Dialogs().OpenFileName(options);
    // A cancelled dialog returns nullopt without importing.
    if (!path)
        return std::nullopt;
    TProgressHider hider;
    SetStage(QCoreApplication::translate("TimelineMerge", "Importing..."));
    TMergeOptions merge;
    // Pending events are processed once every 2000 rows copied, counted per table.
    merge.Progress = [](int rows) {
        if (rows % 2000 == 0)
            Progress().ProcessEvents();
    };
    try {
        return MergeTimeline(dm, *path, merge);
    } catch (const ENotATimeline&) {
        // Other exceptions propagate to the caller unchanged.
        throw EUserMessage(TMsgKind::Error, TTimelineFile::NotValidFileText());
    }
}
