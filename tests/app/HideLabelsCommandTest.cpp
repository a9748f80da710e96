// SPDX-License-Identifier: GPL-3.0-or-later
// The Display tab's "Hide overlapping labels": its tick follows the opened file's setting, a
// click flips the setting as one undo step, and undo puts the tick back.
#include "AppFixture.h"

#include "display/TtlGraph.h"

using enum TCommandId;

class HideLabelsCommandTest : public AppFixture {};

TEST_F(HideLabelsCommandTest, TheTickFollowsTheFileAndAClickIsOneUndoStep) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        const QString file = folder + QStringLiteral("Hide%1.tml").arg(int(stored));
        MakeTimelineFile(file, 3, [stored](const TSettingsParts& parts) {
            parts.Events->HideOverlappingLabels = stored;
        });
        TfrmMain& w = Open({"vezizivu", file});
        w.show();
        Settle();
        TActionRegistry& a = w.Actions();
        TTimeLine& tl = w.Document().Timeline();
        EXPECT_EQ(a.IsChecked(actHideOverlappingLabels), stored);
        ASSERT_TRUE(a.Trigger(actHideOverlappingLabels));
        EXPECT_EQ(tl.Graph().HideOverlappingLabels(), !stored);
        EXPECT_EQ(a.IsChecked(actHideOverlappingLabels), !stored);
        EXPECT_EQ(a.Action(actUndo)->text(), "Undo Hide overlapping labels");
        ASSERT_TRUE(a.Trigger(actUndo));
        EXPECT_EQ(tl.Graph().HideOverlappingLabels(), stored);
        EXPECT_EQ(a.IsChecked(actHideOverlappingLabels), stored);
        window.reset();
    }
}
