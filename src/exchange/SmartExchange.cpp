// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SmartExchange.h"

#include "common/MiscUtils.h"
#include "exchange/TimelineMerge.h"
#include "storage/Container.h"
#include "storage/GroupLookup.h"
#include "storage/EraSettings.h"
#include "storage/IniFile.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <vector>

namespace {
// kSettings and kBackdrop are container members copied by SmartExport. kGeneral is the ini section
// where the export stamps ID, SourceID and SourceName and where SmartImport reads SourceID.
const QString kGeneral = QStringLiteral("General");
const QString kSettings = QStringLiteral("Vezizivu.ini");
const QString kBackdrop = QStringLiteral("Backdrop.bmp");

// EVzError carries its own message text; any other exception falls back to what(), read as UTF-8.
QString ErrorMessage(const std::exception& e) {
    if (const auto* vz = dynamic_cast<const EVzError*>(&e))
        return vz->Message();
    return QString::fromUtf8(e.what());
}

// The members a timeline container may hold. TUnpackedTimeline is given this list, and PackInto
// skips any member not present in the folder, so one list serves both unpacking and repacking.
QStringList KnownMembers() {
    return {QStringLiteral("Event.ff2"), QStringLiteral("Category.ff2"), kSettings,
            QStringLiteral("Views.ini"), kBackdrop, QStringLiteral("dummy.txt")};
}

// The event field copy. Texts: null gives the empty text; pictures and formatting as they are;
// the others only when the source has a value (an update keeps the target's otherwise).
namespace F = EventField;
// CopyInsertSql and CopyUpdateSql both walk these three lists. Adding a field to one of them
// therefore puts it into the export copy, the import insert and the import update alike. ID,
// GlobalID and TextStyle are handled separately.
const QString* const kTextFields[] = {&F::Name, &F::Description, &F::Notes};
const QString* const kAsIsFields[] = {&F::Backdrop, &F::MiniMap, &F::Map, &F::Formatting};
const QString* const kKeptFields[] = {
    &F::Start,    &F::End,          &F::X,    &F::GroupID,    &F::Links,      &F::Mileage1, &F::Mileage2,
    &F::Dbl3,     &F::Dbl4,         &F::InReport, &F::TestComplete, &F::Boo3, &F::Boo4,     &F::Tags,
    &F::ImportedID, &F::Mem1,       &F::Mem2, &F::Int1,       &F::Int2,       &F::Str3,     &F::Str4};

QString Q(const QString* name) {
    return QuoteIdentifier(*name);
}

// "INSERT INTO target (ID, GlobalID, fields) SELECT id, globalID, copied fields FROM source WHERE where".
QString CopyInsertSql(const QString& target, const QString& source, const QString& id, const QString& globalID,
                      const QString& where) {
    // The names and values lists are built pair by pair, so the nth column gets the nth
    // expression. TextStyle becomes a 0/1 flag: NULL or 0 gives 0, and 5 gives 1.
    QStringList names{Q(&F::ID), Q(&F::GlobalID), Q(&F::TextStyle)};
    QStringList values{id, globalID, QStringLiteral("COALESCE(TextStyle, 0) <> 0")};
    for (const QString* f : kTextFields) {
        names << Q(f);
        // A NULL name, description or notes becomes ''.
        values << QStringLiteral("COALESCE(%1, '')").arg(Q(f));
    }
    for (const QString* f : kAsIsFields) {
        names << Q(f);
        values << Q(f);
    }
    for (const QString* f : kKeptFields) {
        names << Q(f);
        values << Q(f);
    }
    // The id and globalID arguments are SQL expressions. The export passes the column names, so
    // live IDs are copied unchanged; the import passes parameters ?1 and ?3 for a new ID and
    // global ID.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
        .arg(target, names.join(QLatin1Char(',')), values.join(QLatin1Char(',')), source, where);
}

// Updates the live event ?1 from the staging row ?2.
QString CopyUpdateSql() {
    // Uses SQLite's UPDATE … FROM, where s is the single staging row. Kept fields use
    // COALESCE(s.X, Event.X), so a NULL Start in the copy keeps the live Start.
    QStringList sets{QStringLiteral("GlobalID = s.GlobalID"), QStringLiteral("TextStyle = COALESCE(s.TextStyle, 0) <> 0")};
    for (const QString* f : kTextFields)
        sets << QStringLiteral("%1 = COALESCE(s.%1, '')").arg(Q(f));
    for (const QString* f : kAsIsFields)
        sets << QStringLiteral("%1 = s.%1").arg(Q(f));
    for (const QString* f : kKeptFields)
        sets << QStringLiteral("%1 = COALESCE(s.%1, Event.%1)").arg(Q(f));
    return QStringLiteral("UPDATE Event SET %1 FROM (SELECT * FROM Event2 WHERE rowid = ?2) AS s WHERE Event.ID = ?1")
        .arg(sets.join(QLatin1Char(',')));
}

// canonicalFilePath is empty for a path that does not exist. The cleaned absolute path then stands
// in, so the folder comparison in SmartExport still works; it resolves '..' but not links.
QString Canonical(const QString& folder) {
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

// Packs the members of `folder` that exist into a scrambled container and puts it at `target`:
// written completely beside the target under a hidden name, then renamed over it.
void PackInto(const QString& folder, const QStringList& members, const QString& target) {
    // The folder argument must end with a separator, as it is joined directly. The inner scope
    // closes and destroys the writer before ScrambleFile works on the archive.
    const QString zipPath = folder + QStringLiteral("pack.tmp");
    {
        TZipWriter zip(zipPath);
        for (const QString& m : members)
            if (QFileInfo::exists(folder + m))
                zip.AddFile(folder, m);
        zip.Close();
    }
    ScrambleFile(zipPath);
    const QFileInfo t(target);
    // The partial copy sits in the target's own folder, hidden by a leading dot and made distinct
    // by eight random hex digits, as in ".History_Part.tml.part-0a1b2c3d". The rename therefore
    // stays within one folder, and the target is replaced only by a complete file.
    const QString partial = t.absolutePath() + QStringLiteral("/.") + t.fileName() +
                            QStringLiteral(".part-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    if (!QFile::copy(zipPath, partial))
        throw EVzError(
            QCoreApplication::translate("SmartExchange", "Could not copy \"%1\" to \"%2\".")
                .arg(zipPath, partial));
    // If the rename fails, the partial copy is removed and the error is passed on.
    try {
        RenameReplacing(partial, target);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

// A missing source is not an error; the copy is simply skipped, as for a timeline with no
// backdrop. QFile::copy does not overwrite an existing file, hence the remove first.
void CopyFileReplacing(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from))
        return;
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw EVzError(
            QCoreApplication::translate("SmartExchange", "Could not copy \"%1\" to \"%2\".")
                .arg(from, to));
}

void RefreshLive(TdtmMain& dm) {
    // Only tables that are already open are refreshed; closed ones stay closed.
    for (TTable* table : {&dm.tblCategory, &dm.tblEvent})
        if (table->Active())
            table->Refresh();
}

QString IdentityTail(const QString& timelineID, const QString& sourceID) {
    // Appended to both refusal texts so the user sees the two IDs that were compared.
    return QCoreApplication::translate(
               "SmartExchange",
               "\r\n\r\nTimeline id = `%1`, timeline to be imported came from timeline of id `%2`."
               "\r\n\r\nOperation abandoned.")
        .arg(timelineID, sourceID);
}
} // namespace

QString NewGlobalID() {
    // The statics make stamps strictly increasing within the process: a second call in the same
    // millisecond takes last + 1.
    static qint64 last = 0;
    static qint64 prefixSecond = -1;
    static QString prefix;
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now <= last)
        now = last + 1;
    last = now;
    // The formatted prefix is cached and rebuilt only when the second changes. This includes a
    // last + 1 that rolls over: with last at …45.999 and the clock still there, the result is the
    // …46 prefix plus "000".
    const qint64 second = now / 1000;
    if (second != prefixSecond) {
        prefix = QDateTime::fromMSecsSinceEpoch(second * 1000).toString(QStringLiteral("yyyyMMddHHmmss"));
        prefixSecond = second;
    }
    // Fourteen digits of local date and time plus three of milliseconds give 17 characters.
    return prefix + QStringLiteral("%1").arg(now % 1000, 3, 10, QLatin1Char('0'));
}

int AssignMissingGlobalIDs(TDatabase& db) {
    // Rowids are collected, and the reading statement is finished, before any update. The updates
    // therefore never run while that read is still stepping through Event.
    std::vector<qint64> rows;
    {
        TSqlStatement read = db.Prepare(
            QStringLiteral("SELECT rowid FROM Event WHERE GlobalID IS NULL OR GlobalID = '' ORDER BY rowid"));
        while (read.Step())
            rows.push_back(read.ColumnInt64(0));
    }
    // With nothing to assign, no transaction is opened and no write is notified.
    if (rows.empty())
        return 0;
    TTransaction transaction(db);
    db.NotifyWrite(TableName::Event, nullptr, false);
    TSqlStatement write = db.Prepare(QStringLiteral("UPDATE Event SET GlobalID = ?1 WHERE rowid = ?2"));
    for (qint64 row : rows) {
        write.Reset();
        // Each row calls NewGlobalID on its own, so rows updated in one burst still get distinct,
        // increasing stamps.
        write.Bind(1, NewGlobalID());
        write.Bind(2, row);
        write.Step();
    }
    transaction.Commit();
    return int(rows.size());
}

int AssignMissingGlobalIDsInFile(const QString& path) {
    const TUnpackedTimeline unpacked(path, KnownMembers());
    int assigned = 0;
    {
        // The database lives in its own scope so that it is closed before PackInto reads its file
        // back.
        TDatabase db;
        db.Open(unpacked.Folder());
        assigned = AssignMissingGlobalIDs(db);
    }
    // The file is rewritten only when some event was given an ID.
    if (assigned > 0)
        PackInto(unpacked.Folder(), KnownMembers(), path);
    return assigned;
}

QString SmartExportPath(const QString& timelinePath, const QString& chosenPath) {
    const QFileInfo chosen(chosenPath);
    QString base = QFileInfo(timelinePath).fileName();
    // Every occurrence of ".tml" is removed, not only the extension: "a.tmlb.tml" gives "ab".
    base.remove(QStringLiteral(".tml"));
    return chosen.absolutePath() + QLatin1Char('/') + base + QLatin1Char('_') + chosen.fileName();
}

TSmartResult SmartExport(TdtmMain& dm, const TSmartExportSource& source, const QString& chosenPath) {
    // Both sides are canonical, so different spellings of one folder, such as ones with '..',
    // still match. This refusal is thrown before the try below and so reaches the caller
    // unwrapped.
    const QString exportFolder = Canonical(QFileInfo(chosenPath).absolutePath());
    if (exportFolder == Canonical(source.WorkingFolder) ||
        exportFolder == Canonical(QFileInfo(source.TimelinePath).absolutePath()))
        throw ESmartRefused(SameFolderText());
    TSmartResult result;
    try {
        // Members are gathered in a private folder; only the packed file reaches the chosen
        // folder.
        const TScopedPrivateFolder gather;
        {
            // Groups and events are copied in separate transactions. A failure of either becomes a
            // warning and the export goes on, so the file still holds whatever part succeeded.
            TStagingTables staging(dm, TStagingTables::TIndexes::With);
            try {
                TTransaction t(dm.ffDB);
                result.Groups = dm.ffDB.Execute(QStringLiteral(
                    "INSERT INTO Category2 (ID, Name, Colour, Icon, Format) SELECT ID, Name, Colour, Icon, Format "
                    "FROM Category ORDER BY rowid"));
                t.Commit();
            } catch (const std::exception& e) {
                result.Warnings << QCoreApplication::translate("SmartExchange",
                                                               "Couldn't export groups. %1")
                                       .arg(ErrorMessage(e));
            }
            try {
                TTransaction t(dm.ffDB);
                // Column names are passed for ID and GlobalID, so exported events keep their live
                // IDs and global IDs; that is what lets SmartImport find them again. Rows are
                // inserted in the order of source.EventIDs.
                TSqlStatement copy = dm.ffDB.Prepare(CopyInsertSql(TableName::EventStaging, TableName::Event,
                                                                   Q(&F::ID), Q(&F::GlobalID),
                                                                   QStringLiteral("ID = ?1")));
                for (int id : source.EventIDs) {
                    copy.Reset();
                    copy.Bind(1, id);
                    copy.Step();
                }
                t.Commit();
            } catch (const std::exception& e) {
                result.Warnings << QCoreApplication::translate("SmartExchange",
                                                               "Couldn't export events. %1")
                                       .arg(ErrorMessage(e));
            }
            // Saved while the staging tables still exist; their scope ends before the other
            // members are copied.
            staging.SaveAs(gather.Path());
        }
        // Copied before stamping, so the stamp goes into the gathered copy and the open timeline's
        // own settings file is left untouched.
        CopyFileReplacing(WithTrailingSlash(source.WorkingFolder) + kBackdrop, gather.Path() + kBackdrop);
        CopyFileReplacing(WithTrailingSlash(source.WorkingFolder) + kSettings, gather.Path() + kSettings);
        {
            TIniFile ini(gather.Path() + kSettings);
            // ID is a fresh IdentityStamp for the exported timeline. SourceID records the open
            // timeline's ID, and SmartImport accepts the file only into a timeline with that same
            // ID.
            ini.WriteString(kGeneral, QStringLiteral("ID"), IdentityStamp());
            ini.WriteString(kGeneral, QStringLiteral("SourceID"), source.TimelineID);
            ini.WriteString(kGeneral, QStringLiteral("SourceName"), QFileInfo(source.TimelinePath).fileName());
            ini.UpdateFile();
        }
        result.Path = SmartExportPath(source.TimelinePath, chosenPath);
        PackInto(gather.Path(), KnownMembers(), result.Path);
    } catch (const ENotATimeline&) {
        throw;
    } catch (const std::exception& e) {
        throw EVzError(SmartExportErrorText(ErrorMessage(e)));
    }
    return result;
}

TSmartResult SmartImport(TdtmMain& dm, const QString& timelineID, const QString& path) {
    // Checked before anything is unpacked or changed.
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
    TSmartResult result;
    try {
        const TUnpackedTimeline unpacked(path, KnownMembers());
        // A missing settings member or SourceID key gives an empty ID, which is refused as blank.
        const QString sourceID = QFileInfo::exists(unpacked.Folder() + kSettings)
                                     ? TIniFile(unpacked.Folder() + kSettings).ReadText(kGeneral, QStringLiteral("SourceID"), {})
                                     : QString();
        if (sourceID.isEmpty() || timelineID.isEmpty())
            throw ESmartRefused(BlankIdText(timelineID, sourceID));
        // The IDs must match exactly, compared as texts.
        if (sourceID != timelineID)
            throw ESmartRefused(NotFromHereText(timelineID, sourceID));

        result.Eras = ReadErasOfFile(unpacked.Folder() + kSettings);
        // Staging tables receive the copy's groups and events. The live tables are first changed
        // only after the undo scope below is open.
        TStagingTables staging(dm, TStagingTables::TIndexes::Without);
        staging.CopyFrom(unpacked.Folder(), TableName::Group, {});
        staging.CopyFrom(unpacked.Folder(), TableName::Event, {});
        TUndoScope scope(dm,
                         QCoreApplication::translate("SmartExchange", "Import Back To Vezizivu"));
        // Live events without a global ID get one first, inside the undo scope.
        AssignMissingGlobalIDs(dm.ffDB);
        try {
            TTransaction t(dm.ffDB);
            // The groups the timeline does not have come under new IDs; the imported events follow
            // them. A group whose ID the timeline gives to a group of another name (each side added
            // one since the export) is one the timeline does not have. The list is made first, so
            // a group just added is not taken for one of the copy's.
            std::vector<std::pair<qint64, QVariant>> copied;
            {
                // A copy group counts as present when a live group has its ID and the same name,
                // compared with IS for NULLs or case-insensitively. Live 7 "wars" matches copy 7
                // "Wars"; live 7 "Kings" does not. A copy group with a NULL ID is always added.
                TSqlStatement missing = dm.ffDB.Prepare(QStringLiteral(
                    "SELECT c.rowid, c.ID FROM Category2 c "
                    "WHERE c.ID IS NULL OR NOT EXISTS (SELECT 1 FROM Category g WHERE g.ID = c.ID "
                    "AND (g.Name IS c.Name OR g.Name = c.Name COLLATE NOCASE)) ORDER BY c.rowid"));
                while (missing.Step())
                    copied.emplace_back(missing.ColumnInt64(0), missing.ColumnValue(1));
            }
            TSqlStatement insert = dm.ffDB.Prepare(QStringLiteral(
                "INSERT INTO Category (Name, Colour, Icon, Format) SELECT Name, Colour, Icon, Format FROM Category2 "
                "WHERE rowid = ?1"));
            dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.SmartGroupIds"));
            // Old is the primary key and rows go in with INSERT OR IGNORE. If the copy has two
            // added groups with one ID, events follow the first one added.
            dm.ffDB.Execute(QStringLiteral("CREATE TEMP TABLE SmartGroupIds (Old PRIMARY KEY, New INTEGER)"));
            TSqlStatement map = dm.ffDB.Prepare(QStringLiteral("INSERT OR IGNORE INTO temp.SmartGroupIds VALUES (?1, ?2)"));
            for (const auto& [row, oldID] : copied) {
                insert.Reset();
                insert.Bind(1, row);
                insert.Step();
                ++result.Groups;
                // A group without an old ID is added, but no event can point to it, so it gets no
                // mapping.
                if (oldID.isNull())
                    continue;
                map.Reset();
                map.Bind(1, oldID);
                // The new row's rowid is recorded as the group's new ID.
                map.Bind(2, dm.ffDB.LastInsertRowId());
                map.Step();
            }
            // Only events whose group was added are repointed; all other events keep their
            // CategoryID.
            dm.ffDB.Execute(QStringLiteral(
                "UPDATE Event2 SET CategoryID = (SELECT New FROM temp.SmartGroupIds WHERE Old = Event2.CategoryID) "
                "WHERE CategoryID IN (SELECT Old FROM temp.SmartGroupIds)"));
            dm.ffDB.Execute(QStringLiteral("DROP TABLE temp.SmartGroupIds"));
            t.Commit();
        } catch (const std::exception& e) {
            // On failure the transaction was not committed, so the group count is reset. The
            // temporary table is dropped if it is still there. Events are then still imported with
            // their group IDs as in the copy.
            dm.ffDB.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.SmartGroupIds"));
            result.Groups = 0;
            result.Warnings << QCoreApplication::translate("SmartExchange",
                                                           "Couldn't import groups. %1")
                                   .arg(ErrorMessage(e));
        }
        try {
            TTransaction t(dm.ffDB);
            // Maps each live global ID to its event ID. NULL and empty global IDs are left out,
            // and a duplicate global ID keeps the last event read.
            QHash<QString, int> byGlobalID;
            {
                TSqlStatement live = dm.ffDB.Prepare(QStringLiteral("SELECT ID, GlobalID FROM Event WHERE GlobalID <> ''"));
                while (live.Step())
                    byGlobalID.insert(live.ColumnText(1), int(live.ColumnInt64(0)));
            }
            // New events take consecutive IDs from NextEventID, counted locally within this
            // transaction.
            int nextID = dm.NextEventID();
            TSqlStatement update = dm.ffDB.Prepare(CopyUpdateSql());
            TSqlStatement insert = dm.ffDB.Prepare(CopyInsertSql(TableName::Event, TableName::EventStaging,
                                                                 QStringLiteral("?1"), QStringLiteral("?3"),
                                                                 QStringLiteral("rowid = ?2")));
            TSqlStatement rows = dm.ffDB.Prepare(QStringLiteral("SELECT rowid, GlobalID FROM Event2 ORDER BY rowid"));
            dm.ffDB.NotifyWrite(TableName::Event, nullptr, true);
            while (rows.Step()) {
                const qint64 row = rows.ColumnInt64(0);
                QString globalID = rows.ColumnIsNull(1) ? QString() : rows.ColumnText(1);
                const auto found = globalID.isEmpty() ? byGlobalID.cend() : byGlobalID.constFind(globalID);
                // A match updates the live event and adds nothing.
                if (found != byGlobalID.cend()) {
                    update.Reset();
                    update.Bind(1, found.value());
                    update.Bind(2, row);
                    update.Step();
                    ++result.Updated;
                    continue;
                }
                // A staging row without a global ID is added under a fresh one.
                if (globalID.isEmpty())
                    globalID = NewGlobalID();
                insert.Reset();
                insert.Bind(1, nextID);
                insert.Bind(2, row);
                insert.Bind(3, globalID);
                insert.Step();
                // The new event enters the map, so a later staging row with the same global ID
                // updates it. Two rows with an unknown global ID G give Added 1 and Updated 1.
                byGlobalID.insert(globalID, nextID++);
                ++result.Added;
            }
            t.Commit();
        } catch (const std::exception& e) {
            // The transaction was not committed, so both counts are reset to match.
            result.Added = result.Updated = 0;
            result.Warnings << QCoreApplication::translate(
                                   "SmartExchange", "Couldn't import events (code 6653460). %1")
                                   .arg(ErrorMessage(e));
        }
        // The timeline is marked modified even when both parts ended in warnings.
        dm.SetModified(true);
    } catch (const ENotATimeline&) {
        throw;
    } catch (const ESmartRefused&) {
        throw;
    } catch (const std::exception& e) {
        throw EVzError(SmartImportErrorText(ErrorMessage(e)));
    }
    RefreshLive(dm);
    return result;
}

// The %1 in each translated text receives the detail, so every translation must keep it.
QString SmartExportErrorText(const QString& detail) {
    return QCoreApplication::translate("SmartExchange",
                                       "Error exporting timeline. Code 6554428. \r\n(%1)")
        .arg(detail);
}

QString SmartImportErrorText(const QString& detail) {
    return QCoreApplication::translate("SmartExchange",
                                       "Error importing timeline (code 4522660).\r\n(%1)")
        .arg(detail);
}

QString SameFolderText() {
    return QCoreApplication::translate(
        "SmartExchange",
        "Smart-export should be to a different folder than that of the current open timeline. "
        "\r\n\r\nOperation abandoned.");
}

QString BlankIdText(const QString& timelineID, const QString& sourceID) {
    return QCoreApplication::translate("SmartExchange",
                                       "Blank ID or Source ID (code 2288998). Timelines must be "
                                       "identifiable to ensure valid "
                                       "smart-import. Only timelines that were smart-exported can "
                                       "be smart-imported back in.") +
           IdentityTail(timelineID, sourceID);
}

QString NotFromHereText(const QString& timelineID, const QString& sourceID) {
    return QCoreApplication::translate(
               "SmartExchange",
               "That timeline did not come from the current open one. Only timelines that were "
               "`smart-exported` can be `smart-imported` back in.") +
           IdentityTail(timelineID, sourceID);
}

QString GlobalIdErrorText(const QString& detail) {
    return QCoreApplication::translate("SmartExchange", "Minor error (code 84894). %1").arg(detail);
}
