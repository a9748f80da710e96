// SPDX-License-Identifier: GPL-3.0-or-later
// "Import from Vezizivu...": every group and event of another timeline file added to the open
// timeline as new groups and new events, through the staging tables "Event2" and "Category2".
#pragma once

#include "storage/Era.h"
#include "storage/PrivateFolders.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TdtmMain;

struct TMergeOptions {
    // Called while rows are copied into the staging tables (rows so far); may throw to abandon.
    std::function<void(int rows)> Progress;
};

struct TMergeResult {
    int Groups = 0; // groups added
    int Events = 0;
    // "Couldn't import groups. ..." and "Couldn't import events. ...", to be shown as warnings.
    QStringList Warnings;
    // The eras of the other timeline, for the caller to add to the open one (MergedEras).
    TEraList Eras;
};

// Merges the timeline file `otherPath` into the open timeline of `dm`. A group whose trimmed
// name equals a group's here (letter case ignored) becomes that group; the others are added under
// new IDs (the largest group ID plus 1 onwards), with a colour of the palette when they have
// none. Events get new IDs from the largest event ID plus 1, parents inside the imported set
// follow their new IDs (a parent that is not among them is dropped), and no stored position:
// the display places them among the events here. The staging files and the private unpacking
// folder are removed in every outcome.
// Throws ENotATimeline for a file that is not a timeline container and EVzError
// MergeErrorText(...) for other failures.
TMergeResult MergeTimeline(TdtmMain& dm, const QString& otherPath, const TMergeOptions& options = {});

QString MergeErrorText(const QString& detail);

// "Import from Vezizivu...": asks for the file and merges it with the progress window showing
// "Importing...". The result of the merge, whose warnings the caller shows (and then all
// events); nothing when no file was chosen. A file that is not a timeline throws EUserMessage
// with the invalid-file message; other failures throw as MergeTimeline does.
std::optional<TMergeResult> ImportFromVezizivu(TdtmMain& dm, const QString& initialFolder);
QString TimelinesFilter();

// The staging tables of an exchange: "Event2.ff2" and "Category2.ff2" created empty in the
// working folder of `dm` and attached to its database; detached and deleted when the guard ends,
// however the exchange ends.
class TStagingTables {
public:
    // Tables read only in row order (an import's) are made without their indexes, which keeps
    // copying large tables fast; a table that becomes an exported timeline's keeps them.
    enum class TIndexes { Without, With };
    TStagingTables(TdtmMain& dm, TIndexes indexes);
    ~TStagingTables();
    TStagingTables(const TStagingTables&) = delete;
    TStagingTables& operator=(const TStagingTables&) = delete;

    // Copies the rows of the table `table` of the unpacked timeline in `folder` into its staging
    // table, the columns both have, texts cut to their field sizes. Returns the rows copied.
    int CopyFrom(const QString& folder, const QString& table, const std::function<void(int)>& progress);

    // Detaches the staging tables and writes them into `folder` as the tables of a timeline
    // ("Event.ff2" holding "Event", "Category.ff2" holding "Category").
    void SaveAs(const QString& folder);

    static QStringList FileNames() { return {QStringLiteral("Event2.ff2"), QStringLiteral("Category2.ff2")}; }

private:
    void Detach();
    void Remove();
    TdtmMain& m_dm;
    QString m_folder;
};

// Unpacks the timeline file `path` into a new private folder (mode 0700) by the rules of
// opening a timeline (known member names only, each within its size limit and the folder's free
// space), writing only the container members among `members`, and removes that folder with
// everything in it when the guard ends, however it ends. Throws ENotATimeline or EVzError.
class TUnpackedTimeline {
public:
    explicit TUnpackedTimeline(const QString& path, const QStringList& members);
    const QString& Folder() const { return m_folder.Path(); }

private:
    TScopedPrivateFolder m_folder;
};
