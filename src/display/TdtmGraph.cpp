// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TdtmGraph.h"

#include "common/Dialogs.h"
#include "common/Progress.h"
#include "display/TDisplayContext.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlPositionWriter.h"
#include "storage/DataSet.h"
#include "storage/GroupLookup.h"
#include "storage/TableFields.h"
#include "storage/TUndoScope.h"

#include <QCoreApplication>

// Builds the event popup menu and carries out its items on one event. Entries lists the items with
// captions and enabled flags, and the window passes the chosen item to Run. Run returns an edit or
// duplicate request for the window, or else deletes the event, recolours its label or aligns its
// group in place. Each change to stored data is made inside a TUndoScope on the data module and
// ends with a repaint or invalidation of the graph.
TdtmGraph::TdtmGraph(TDisplayContext& context) : m_ctx(context) {}

std::vector<TdtmGraph::TEntry> TdtmGraph::Entries(const TtlEvent&) const {
    TBusyCursor busy;
    // Copies are added to the event table, which a protected timeline keeps as it is.
    const TdtmMain* dm = m_ctx.DataModule();
    // Duplicate is disabled when there is no data module or its groups are read-only; the event
    // argument plays no part in any flag.
    const bool canAdd = dm && !GroupsReadOnly(*dm);
    return {
        {TItem::Edit, QCoreApplication::translate("TdtmGraph", "Edit..."), true},
        {TItem::Duplicate, QCoreApplication::translate("TdtmGraph", "Duplicate..."), canAdd},
        {TItem::Delete, QCoreApplication::translate("TdtmGraph", "Delete"), true},
        {TItem::Separator, {}, true},
        {TItem::LabelColour, QCoreApplication::translate("TdtmGraph", "Label Colour..."), true},
        {TItem::Separator, {}, true},
        {TItem::Separator, {}, true},
        {TItem::AlignGroup, QCoreApplication::translate("TdtmGraph", "Align Group"),
         m_ctx.DisplayMode() == TDisplayMode::Timeline},
    };
}

// Edit and Duplicate only build a request carrying the event ID. Every other item acts here and
// returns a default TSurfaceAction. Align Group checks the display mode again instead of relying
// on the enabled flag from Entries.
TSurfaceAction TdtmGraph::Run(TItem item, TtlEvent& event) {
    switch (item) {
    case TItem::Edit: {
        TSurfaceAction edit;
        edit.Kind = TSurfaceAction::TKind::EditEvent;
        edit.EventID = event.ID();
        return edit;
    }
    case TItem::Duplicate: {
        TSurfaceAction duplicate;
        duplicate.Kind = TSurfaceAction::TKind::DuplicateEvent;
        duplicate.EventID = event.ID();
        return duplicate;
    }
    case TItem::Delete:
        DeleteEvent(event);
        break;
    case TItem::LabelColour:
        LabelColour(event);
        break;
    case TItem::AlignGroup:
        if (m_ctx.DisplayMode() == TDisplayMode::Timeline)
            AlignGroup(event);
        break;
    case TItem::Separator:
        break;
    }
    return {};
}

void TdtmGraph::DeleteEvent(TtlEvent& event) {
    // The ID is read before the dialog, and the event object is not used after the table changes,
    // because the rebuild may free it.
    const int id = event.ID();
    if (Dialogs().Ask(TMsgKind::Confirmation, QCoreApplication::translate("TdtmGraph", "Delete this event?"),
                      TMsgButton::Ok | TMsgButton::Cancel,
                      QCoreApplication::translate("TdtmGraph", "Delete")) != TMsgButton::Ok)
        return;
    TDataSet* table = m_ctx.EventTableDataSource();
    // The record is found by ID. With no table, an inactive table or no match, nothing is deleted,
    // but the display is still rebuilt and repainted.
    if (table && table->Active() && table->Locate(EventField::ID, id)) {
        TUndoScope scope(m_ctx.DataModule(), QCoreApplication::translate("TdtmGraph", "Delete Event"));
        table->Delete();
    }
    m_ctx.Notify(TDisplayChange::Rebuild);
    m_ctx.Graph().Repaint();
}

void TdtmGraph::LabelColour(TtlEvent& event) {
    if (!ChooseColour)
        return;
    const auto colour = ChooseColour(event.Label().Color());
    if (!colour)
        return;
    event.Label().SetLabelColor(*colour);
    TUndoScope scope(m_ctx.DataModule(), QCoreApplication::translate("TdtmGraph", "Label Colour"));
    event.SaveFormatting();
    m_ctx.Graph().Invalidate(event.Label().Rect());
}

void TdtmGraph::AlignGroup(TtlEvent& event) {
    // Group and X are read once from the chosen event. That event is also in the list, so it is
    // rewritten with its own X.
    const QString group = event.GroupName();
    const int x = event.X();
    TUndoScope scope(m_ctx.DataModule(), QCoreApplication::translate("TdtmGraph", "Align Group"));
    // Positions are gathered for each matched event and stored together by Write after the loop,
    // while Reposition moves each event on screen at once.
    TtlPositionWriter positions(m_ctx);
    for (const auto& other : m_ctx.Events().Items()) {
        if (other->GroupName() != group)
            continue;
        other->SetX(x);
        positions.Add(other->ID(), x);
        other->Reposition(true);
    }
    positions.Write();
    m_ctx.Graph().Invalidate({});
}
