// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TdtmMain.h"

#include "common/Errors.h"
#include "common/Progress.h"
#include "storage/EventTimes.h"
#include "storage/TableFields.h"
#include "storage/TimelineState.h"
#include "time/ReadableText.h"

#include <QCoreApplication>
#include <utility>

// Every table and query is built on ffDB, which the class declares before them, so the database
// exists before any data set that uses it.
TdtmMain::TdtmMain()
    : tblEvent(ffDB, QStringLiteral("tblEvent"), TableName::Event),
      tblCategory(ffDB, QStringLiteral("tblCategory"), TableName::Group),
      qryEvent(ffDB, QStringLiteral("qryEvent"), DefaultEventSql()),
      tblEventLookup(ffDB, QStringLiteral("tblEventLookup"), TableName::Event),
      qryMaxID(ffDB, QStringLiteral("qryMaxID"), QStringLiteral("Select Max(ID) from Event")),
      qryMaxGrpID(ffDB, QStringLiteral("qryMaxGrpID"), QStringLiteral("Select Max(ID) from Category")),
      tblEvent2(ffDB, QStringLiteral("tblEvent2"), TableName::EventStaging),
      tblCategory2(ffDB, QStringLiteral("tblCategory2"), TableName::GroupStaging) {
    // The table and the query each get their own Date lambda, so each keeps its own cached field
    // positions.
    AddDerivedFields(tblEvent);
    AddDerivedFields(qryEvent);
    // The display builds from the event query's rows; the long texts are read for one event at
    // a time (its details, a copied list), so large results do not keep them for every row.
    qryEvent.SetDeferredColumns({EventField::Description, EventField::Notes, EventField::Links, EventField::Mem1,
                                 EventField::Mem2});
    // Both lookup fields follow CategoryID to the Category row with that ID and show its Name.
    // They differ only in name and size, 256 and 255.
    for (const auto& [name, size] : {std::pair{RowField::Category, 256}, std::pair{RowField::Group, 255}})
        tblEvent.AddLookupField(name, TFieldType::String, size, EventField::GroupID,
                                TableName::Group, GroupField::ID, GroupField::Name);

    // A failed step abandons the post with the "Oops!" warning; the row stays in editing.
    tblEvent.Hooks.BeforePost = [this](TDataSet& ds) {
        try {
            // An ID given by the caller is kept. Otherwise an empty table gets 1, and any other
            // table gets the largest stored ID plus one.
            if (ds.IsNull(EventField::ID))
                ds.SetValue(EventField::ID, ds.RecordCount() > 0 ? NextEventID() : 1);
            // The edit flag is cleared only after WriteStartEnd succeeds. If the write throws, the
            // flag stays set and the next post tries the box values again.
            if (!m_skipDateEntry && m_entryEdited) {
                WriteStartEnd(ds, EntrySet().PrePostValues(Units()));
                m_entryEdited = false;
            }
        } catch (const EAbort&) {
            throw;
        } catch (const EVzError& e) {
            throw EUserMessage(TMsgKind::Warning, PostTimeErrorText(e.Message()));
        } catch (const std::exception& e) {
            throw EUserMessage(TMsgKind::Warning, PostTimeErrorText(QString::fromLocal8Bit(e.what())));
        }
    };
    // A post the engine refuses: "That record already exists.", then the engine's error.
    tblEvent.Hooks.OnPostError = [](TDataSet&, const EDatabaseError& e) {
        throw EPostRefused(e.Message(), RecordExistsText());
    };
    // Edits, posts and deletes mark the timeline modified. An insert only tells the observer, so
    // an insert that is cancelled leaves the modified state as it was.
    auto setModified = [this](TDataSet&) { SetModified(true); };
    tblEvent.Hooks.AfterEdit = setModified;
    tblEvent.Hooks.AfterPost = setModified;
    tblEvent.Hooks.AfterDelete = setModified;
    tblEvent.Hooks.AfterInsert = [this](TDataSet&) { Notify(TDocumentChange::EventInserted); };
    tblEvent.Hooks.AfterScroll = [this](TDataSet& ds) {
        // A scroll during editing or typing in a box leaves the boxes alone. Otherwise the set is
        // only marked stale and is refilled on the next EntrySet() call.
        if (ds.Editing() || m_boxRefreshGuard)
            return;
        m_entryEdited = false;
        m_entryStale = true;
        NotifyEntrySet();
    };
    tblEvent.Hooks.AfterOpen = [this](TDataSet&) { Notify(TDocumentChange::EventCount); };
    qryEvent.Hooks.AfterOpen = [this](TDataSet&) { Notify(TDocumentChange::EventCount); };

    tblCategory.Hooks.AfterInsert = [this](TDataSet&) { Notify(TDocumentChange::GroupInserted); };
    tblCategory.Hooks.AfterDelete = setModified;
    tblCategory.Hooks.AfterScroll = [this](TDataSet&) { Notify(TDocumentChange::GroupRow); };
}

// Closing the database on destruction; OpenDatabase's failure path uses the same call.
TdtmMain::~TdtmMain() {
    CloseDatabase();
}

QString TdtmMain::DefaultEventSql() {
    // The lines are joined with "\r\n". Both tables are selected with "*", so the query's columns
    // follow the join.
    return QStringLiteral("select * from Event A\r\nleft join Category B on A.CategoryID = B.ID");
}

void TdtmMain::AddDerivedFields(TDataSet& events) {
    events.AddCalculatedField(RowField::Date, TFieldType::String, 100,
                              [this, start = -1, end = -1](TDataSet& ds) mutable -> QVariant {
                                  const QString& startName = EventField::Start;
                                  const QString& endName = EventField::End;
                                  // Positions found once, and again only when the fields change.
                                  const auto find = [&ds](int& index, const QString& name) {
                                      const std::vector<TFieldDef>& fields = ds.Fields();
                                      // The cached position is looked up again when it is out of
                                      // range or now names a different field. This keeps it
                                      // correct after the field list changes.
                                      if (index < 0 || index >= int(fields.size()) ||
                                          fields[size_t(index)].Name != name)
                                          index = ds.FieldIndex(name);
                                  };
                                  find(start, startName);
                                  find(end, endName);
                                  // A data set without Start or End gets an empty Date.
                                  if (start < 0 || end < 0)
                                      return QString();
                                  const QVariant& s = ds.ValueRef(start);
                                  const QVariant& e = ds.ValueRef(end);
                                  // An invalid (null) value is passed as a flag with 0.0 in its
                                  // place, so RangeText can tell a missing time from time zero.
                                  return RangeText(!s.isValid(), !e.isValid(), Units(),
                                                   s.isValid() ? s.toDouble() : 0.0,
                                                   e.isValid() ? e.toDouble() : 0.0);
                              });
    // Declared for the data-entry grid and never filled.
    for (const char* name : {"StartFriendly", "EndFriendly"})
        events.AddCalculatedField(QString::fromLatin1(name), TFieldType::String, 100,
                                  [](TDataSet&) { return QVariant(QString()); });
}

void TdtmMain::SetState(TTimelineState* state) {
    m_state = state;
    // A new state always starts with date entry from the boxes turned back on.
    m_skipDateEntry = false;
}

TUnitSystem TdtmMain::Units() const {
    return m_state ? m_state->Units : usCalendarDates;
}

void TdtmMain::SetModified(bool modified) {
    // Without a state nothing is recorded. The observer is told only when the flag really changes,
    // so setting true twice gives one notification.
    if (!m_state || m_state->Modified == modified)
        return;
    m_state->Modified = modified;
    Notify(TDocumentChange::Modified);
}

void TdtmMain::OpenDatabase(const QString& folder) {
    // The busy cursor lasts for the whole open, including the failure path.
    TBusyCursor busy;
    try {
        ffDB.Open(folder);
        tblCategory.Open();
        tblEvent.Open();
        qryEvent.Open();
        tblEventLookup.Open();
    } catch (...) {
        // Any failure, from the database or from any one of the data sets, closes everything that
        // was opened before the error is rethrown.
        CloseDatabase();
        throw;
    }
}

void TdtmMain::CloseDatabase() {
    ffDB.Close();
}

void TdtmMain::ReopenDatabase(const QString& folder) {
    CloseDatabase();
    OpenDatabase(folder);
}

int TdtmMain::MaxPlusOne(TQuery& query) {
    // Closing and reopening runs the query again, so the maximum reflects the rows as they are
    // now. For example, a maximum of 41 gives 42. An empty table yields an invalid value from MAX
    // and gives 1.
    query.Close();
    query.Open();
    const QVariant max = query.Value(0);
    query.Close();
    return max.isValid() ? int(max.toLongLong() + 1) : 1;
}

int TdtmMain::NextEventID() {
    return MaxPlusOne(qryMaxID);
}

int TdtmMain::NextGroupID() {
    return MaxPlusOne(qryMaxGrpID);
}

void TdtmMain::SetEventTableReadOnly(bool readOnly) {
    const bool wasOpen = tblEvent.Active();
    // The table is closed before the read-only change and reopened only if it was open before.
    tblEvent.Close();
    tblEvent.SetReadOnly(readOnly);
    if (wasOpen)
        tblEvent.Open();
}

void TdtmMain::ApplyPasswordLock() {
    // A missing state or an empty password leaves the event table writable.
    SetEventTableReadOnly(m_state && !m_state->Password.isEmpty());
}

QString TdtmMain::EventCountText() {
    const int shown = qryEvent.Active() ? qryEvent.RecordCount() : 0;
    const int all = tblEvent.Active() ? tblEvent.RecordCount() : 0;
    return QCoreApplication::translate("MainDataMod", "%1/%2 events").arg(shown).arg(all);
}

TTimeEntrySet& TdtmMain::EntrySet() {
    // The fill happens here, on first read after a scroll, not on the scroll itself.
    if (m_entryStale)
        FillEntrySet();
    return m_entrySet;
}

void TdtmMain::UpdateDateBoxes() {
    if (m_boxRefreshGuard)
        return;
    // Unlike a scroll, this discards any box edits and fills the set at once.
    m_entryEdited = false;
    FillEntrySet();
    NotifyEntrySet();
}

void TdtmMain::NotifyEntrySet() {
    // While the observer shows the set, a change of a box's text is no edit of the row.
    const bool was = m_scrolling;
    // The earlier value is restored rather than cleared, so a nested call leaves an outer fill
    // still marked as scrolling. It is restored on an exception as well.
    m_scrolling = true;
    try {
        Notify(TDocumentChange::EntrySet);
    } catch (...) {
        m_scrolling = was;
        throw;
    }
    m_scrolling = was;
}

void TdtmMain::FillEntrySet() {
    // The stale flag is cleared before filling, so a fill that throws is not retried by the next
    // EntrySet() call.
    m_entryStale = false;
    const TUnitSystem units = Units();
    const bool was = m_scrolling;
    m_scrolling = true;
    try {
        // A closed or empty event table gives both boxes no time, which shows empty texts.
        if (tblEvent.Active() && !tblEvent.IsEmpty())
            m_entrySet.UpdateDateBoxes(OptionalTime(tblEvent, EventField::Start),
                                       OptionalTime(tblEvent, EventField::End), units);
        else
            m_entrySet.UpdateDateBoxes(std::nullopt, std::nullopt, units);
    } catch (const EAssertionFailed&) {
        // A calendar value no date can show (a timeline switched from another unit system):
        // the boxes stay empty, and since they were not edited the row keeps its values.
        m_entrySet = TTimeEntrySet{};
    } catch (...) {
        m_scrolling = was;
        throw;
    }
    m_scrolling = was;
}
