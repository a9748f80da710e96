// SPDX-License-Identifier: GPL-3.0-or-later
// A timeline document with a few events shown, for driving the event editor without a main
// window; the dialogs answer from a script and modal dialogs go to a hook.
#pragma once

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// Tests call OpenTimeline first, then add events by SQL and call ShowAll before anything that
// needs events on screen.
class EditingFixture : public ::testing::Test {
protected:
    // Unscripted questions get No by default, and two categories are inserted and the category
    // table refreshed so the events can refer to IDs 1 and 2.
    void OpenTimeline(TUnitSystem units) {
        dialogs.SetDefaultAnswer(TMsgButton::No);
        ASSERT_TRUE(doc.NewTimeline());
        doc.SetUnits(units);
        TdtmMain& dm = doc.Data();
        dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings')");
        dm.tblCategory.Refresh();
    }
    // Writes the row straight into the database; a default null QVariant leaves End, CategoryID or
    // ParentID null.
    void AddEvent(int id, const QString& name, double start, const QVariant& end = {}, const QVariant& group = {},
                  const QVariant& parent = {}) {
        doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Start, \"End\", CategoryID, ParentID) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                {id, name, start, end, group, parent});
    }
    void ShowAll() {
        // Rows added by SQL reach the table only after this refresh, which must come before
        // showing them.
        doc.Data().tblEvent.Refresh();
        doc.SearchFlow().ShowAll();
    }
    TtlEvent& Shown(int id) {
        // A missing event throws, so the test fails with a message instead of dereferencing null.
        TtlEvent* event = doc.Timeline().Events().EventByID(id);
        if (!event)
            throw std::runtime_error("event not shown");
        return *event;
    }
    QVariant Stored(int id, const QString& field) {
        // The field name is put into the SQL text in quotes, so it must be a column name; only the
        // ID is bound.
        TSqlStatement s = doc.Data().ffDB.Prepare(QStringLiteral("SELECT \"%1\" FROM Event WHERE ID = ?1").arg(field));
        s.Bind(1, id);
        // A missing row gives the text "<no row>" so it never compares equal to a real null value.
        return s.Step() ? s.ColumnValue(0) : QVariant(QStringLiteral("<no row>"));
    }
    void TearDown() override {
        // No is set again before closing so any save question left over from a test is declined.
        dialogs.SetDefaultAnswer(TMsgButton::No);
        doc.CloseTimeline();
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    // Members are destroyed in reverse order, so the document closes and goes before the dialog
    // scope and the script it uses.
    TTimelineDocument doc;
};
