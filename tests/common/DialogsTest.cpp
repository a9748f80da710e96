// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"
#include "common/ScriptedDialogs.h"

#include <gtest/gtest.h>

// Queued answers are used first, one per question. Once the queue is empty, Ask returns the first
// affirmative button offered (Ok, or Yes out of Yes/No/Cancel) until SetDefaultAnswer sets
// another. Every question is recorded in order, including those answered from the queue.
TEST(ScriptedDialogs, AnswersInOrderThenFallsBackToFirstAffirmativeButton) {
    TScriptedDialogs d;
    d.QueueAnswer(TMsgButton::Cancel);
    EXPECT_EQ(d.Ask(TMsgKind::Confirmation, "q1", TMsgButton::Ok | TMsgButton::Cancel, {}),
              TMsgButton::Cancel);
    EXPECT_EQ(d.Ask(TMsgKind::Confirmation, "q2", TMsgButton::Ok | TMsgButton::Cancel, {}),
              TMsgButton::Ok);
    EXPECT_EQ(d.Ask(TMsgKind::Confirmation, "q3",
                    TMsgButton::Yes | TMsgButton::No | TMsgButton::Cancel, {}),
              TMsgButton::Yes);
    d.SetDefaultAnswer(TMsgButton::No);
    EXPECT_EQ(d.Ask(TMsgKind::Confirmation, "q4", TMsgButton::Yes | TMsgButton::No, {}),
              TMsgButton::No);
    ASSERT_EQ(d.Questions().size(), 4u);
    EXPECT_EQ(d.Questions()[1].Text, "q2");
}

// Each scope makes its dialogs the ones Dialogs() returns and puts the previous ones back when it
// ends. Because of that, messages after the inner scope reach the outer object again.
TEST(ScriptedDialogs, ScopeInstallsAndRestores) {
    TScriptedDialogs outer, inner;
    TDialogsScope a(outer);
    {
        TDialogsScope b(inner);
        Dialogs().Information("hello");
    }
    Dialogs().Warning("after");
    EXPECT_EQ(inner.ShownTexts(), QStringList{"hello"});
    EXPECT_EQ(outer.ShownTexts(), QStringList{"after"});
}

// Each description|pattern pair becomes one name filter whose bracket shows the listed pattern.
// "(*.tml)" is replaced by "*.TML", and a description without a bracket gets "(*.*)" appended.
TEST(FileDialogFilter, ConvertsProgramFilterToNameFilters) {
    EXPECT_EQ(FilterToNameFilters("Timelines (*.tml)|*.TML|Any file (*.*)|*.*"),
              (QStringList{"Timelines (*.TML)", "Any file (*.*)"}));
    EXPECT_EQ(FilterToNameFilters("Vezizivu file (*.tml)|*.tml|Any file|*.*"),
              (QStringList{"Vezizivu file (*.tml)", "Any file (*.*)"}));
}
