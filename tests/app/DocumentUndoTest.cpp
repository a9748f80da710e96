// Steps of the document's own changes: the stored rows, the settings file the timeline would
// save and the views file, compared byte for byte after each change, undo, redo and undo.
#include "AppFixture.h"

#include "app/TimelineDocument.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "search/Views.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineSettings.h"

#include <QImage>

using vztest::ReadAll;

class DocumentUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        dialogs.SetDefaultAnswer(TMsgButton::No);
        ASSERT_TRUE(doc.File().NewTimeline());
        // Not displayed: the display's own bay placement would write positions of its own.
        doc.SetDisplayOnOpen(false);
        TdtmMain& dm = doc.Data();
        dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (1, 'first', 20000)");
        dm.tblEvent.Refresh();
        TtlViews(ViewsPath()).SaveView("Home", false, TSearchRequest{}, {});
        doc.SettingsParts().Timeline->TimelineID = "fixed"; // written with the settings
        dm.History().Clear();
        doc.Timeline().SetModified(false);
    }
    void TearDown() override { doc.File().CloseTimeline(); }

    QString ViewsPath() { return doc.File().WorkingFolder() + "Views.ini"; }

    // What a save would write: every stored row, "Vezizivu.ini" and "Views.ini".
    QByteArray State() {
        QByteArray out;
        TSqlStatement st = doc.Data().ffDB.Prepare("SELECT quote(rowid), quote(ID), quote(Name), quote(Start), "
                                                   "quote(X) FROM Event ORDER BY rowid");
        while (st.Step())
            for (int i = 0; i < 5; ++i)
                out += st.ColumnText(i).toUtf8() + (i == 4 ? "\n" : "|");
        const QString settings = vztest::NewTempFolder("settings") + "/Vezizivu.ini";
        WriteTimelineSettings(settings, true, doc.SettingsParts());
        out += ReadAll(settings) + "\n--views--\n" + ReadAll(ViewsPath());
        const QString picture = vztest::NewTempFolder("bg") + "/Backdrop.bmp";
        doc.Timeline().WriteBackground(picture);
        out += "\n--background--\n" + ReadAll(picture);
        return out;
    }

    void CheckRoundTrip(const QString& caption, const std::function<void()>& change) {
        SCOPED_TRACE(caption.toStdString());
        TUndoHistory& history = doc.Data().History();
        const QByteArray before = State();
        change();
        const QByteArray after = State();
        ASSERT_NE(before, after);
        EXPECT_EQ(history.UndoText(), "Undo " + caption);
        EXPECT_TRUE(doc.Timeline().Modified());
        history.Undo();
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(doc.Timeline().Modified());
        history.Redo();
        EXPECT_EQ(State(), after);
        EXPECT_TRUE(doc.Timeline().Modified());
        history.Undo();
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(doc.Timeline().Modified());
        EXPECT_EQ(history.RedoText(), "Redo " + caption);
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    TTimelineDocument doc;
};

TEST_F(DocumentUndoTest, SettingsViewsBackgroundAndUnitsAreSteps) {
    CheckRoundTrip("Change Unit System", [&] { doc.ChangeUnitSystem(usSteps); });
    CheckRoundTrip("Password Protection", [&] { doc.SetPassword("secret"); });
    CheckRoundTrip("Axis Style", [&] {
        TUndoScope scope(doc.Data(), "Axis Style");
        doc.SettingsParts().Axis->Style = 3;
        doc.SettingsParts().Events->BarColor = 0x123456;
    });
    CheckRoundTrip("Save View", [&] {
        TUndoScope scope(doc.Data(), "Save View");
        TSearchRequest request;
        request.Keywords = "first";
        TtlViews(ViewsPath()).SaveView("Mine", false, request, {});
    });
    CheckRoundTrip("Delete View", [&] {
        TUndoScope scope(doc.Data(), "Delete View");
        TtlViews(ViewsPath()).DeleteView("Home");
    });
    CheckRoundTrip("Background Image", [&] {
        TUndoScope scope(doc.Data(), "Background Image");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        doc.Timeline().SetBackground(picture);
    });
    doc.Data().ffDB.Execute("UPDATE Event SET X = 5");
    doc.Data().History().Clear();
    doc.Timeline().SetModified(false);
    CheckRoundTrip("Clear Positions", [&] { doc.Timeline().ClearPositions(); });
}

TEST_F(DocumentUndoTest, ASaveKeepsTheHistoryAndClosingClearsIt) {
    const QString path = vztest::NewTempFolder("save") + "/U.tml";
    doc.ChangeUnitSystem(usSteps);
    ASSERT_TRUE(doc.File().WriteTimelineFile(path));
    EXPECT_FALSE(doc.Timeline().Modified());
    ASSERT_TRUE(doc.Data().History().CanUndo());
    doc.Data().History().Undo();
    EXPECT_EQ(doc.Timeline().Units(), usCalendarDates);
    EXPECT_TRUE(doc.Timeline().Modified());
    doc.Data().History().Redo();
    EXPECT_FALSE(doc.Timeline().Modified());
    ASSERT_TRUE(doc.File().CloseTimeline());
    EXPECT_FALSE(doc.Data().History().CanUndo());
    EXPECT_FALSE(doc.Data().History().CanRedo());
}

TEST(DocumentUndoDisplayTest, BlowingAnEventAwayIsAStepTheReloadedDisplayKeeps) {
    ResetAccount();
    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    dialogs.SetDefaultAnswer(TMsgButton::No);
    TTimelineDocument doc;
    ASSERT_TRUE(doc.File().NewTimeline());
    for (int id = 1; id <= 3; ++id)
        doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Start, Formatting) VALUES (?1, ?2, ?3, '')",
                                {id, QStringLiteral("event %1").arg(id), 20000 + id});
    doc.Data().tblEvent.Refresh();
    doc.SearchFlow().ShowAll();
    doc.Data().History().Clear();
    auto blownAway = [&] {
        QList<int> ids;
        for (const auto& event : doc.Timeline().Events().Items())
            if (event->State() == 2)
                ids << event->ID();
        return ids;
    };
    ASSERT_EQ(doc.Timeline().Events().Count(), 3);
    doc.Timeline().SetMouseMode(1);
    for (const auto& event : doc.Timeline().Events().Items())
        if (event->ID() == 2) {
            event->Click(QPoint());
            break;
        }
    EXPECT_EQ(blownAway(), QList<int>{2});
    TUndoHistory& history = doc.Data().History();
    EXPECT_EQ(history.UndoText(), "Undo Blow Away Event");
    history.Undo();
    EXPECT_EQ(blownAway(), QList<int>{});
    history.Redo();
    EXPECT_EQ(blownAway(), QList<int>{2});
    history.Undo();
    EXPECT_EQ(blownAway(), QList<int>{});
    doc.File().CloseTimeline();
}
