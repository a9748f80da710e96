// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlPositionWriter.h"

#include "display/TDisplayContext.h"
#include "storage/Database.h"
#include "storage/Table.h"
#include "storage/TableDef.h"

#include <sqlite3.h>

#include <algorithm>

int TtlPositionWriter::Write() {
    std::vector<std::pair<int, int>> pending;
    // The swap empties m_pending first, so positions are dropped even when nothing can be written,
    // such as when there is no active writable table.
    pending.swap(m_pending);
    auto* table = dynamic_cast<TTable*>(m_ctx.EventTableDataSource());
    if (pending.empty() || !table || !table->Active() || table->ReadOnly())
        return 0;
    // In key order the rows are reached page after page; a repeated ID keeps its last position.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TDatabase& db = table->Database();
    const QString name = table->TableName();
    db.NotifyWrite(name, nullptr, false);
    TTransaction transaction(db);
    // Unlike <>, "IS NOT" also matches a NULL X. So in Differing mode a record without an X takes
    // the position, and a record already holding it is neither written nor counted.
    const QString condition = m_mode == TMode::OnlyUnset ? QStringLiteral("X IS NULL") : QStringLiteral("X IS NOT ?1");
    TSqlStatement update = db.Prepare(
        QStringLiteral("UPDATE %1 SET X = ?1 WHERE ID = ?2 AND %2").arg(QuoteIdentifier(name), condition));
    int changed = 0;
    for (const auto& [id, x] : pending) {
        update.Reset();
        update.Bind(1, x);
        update.Bind(2, id);
        update.Step();
        // sqlite3_changes reports the rows changed by the last statement on the connection: 0 for
        // a gone ID or a record the condition skips, 1 otherwise.
        changed += sqlite3_changes(db.Handle());
    }
    update.Finalize();
    transaction.Commit();
    // The modified notice is sent only when some record actually changed.
    if (changed > 0)
        m_ctx.Notify(TDisplayChange::Modified);
    return changed;
}
