// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TActionRegistry.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <set>

using enum TCommandId;

// Checks the command table itself. Every name appears once, every command has a caption and a
// hint, and any parent is a menu entry. `TCommandId::Count` in the `Parent` field means the
// command has no parent.
TEST(ActionRegistry, TableMatchesTheCommandSet) {
    std::set<std::string> names;
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        EXPECT_TRUE(names.insert(def.Name).second) << "twice: " << def.Name;
        EXPECT_STRNE(def.Caption, "") << def.Name;
        EXPECT_STRNE(def.Hint, "") << def.Name;
        if (def.Parent != TCommandId::Count) {
            EXPECT_TRUE(TActionRegistry::Def(def.Parent).Flags & cmd::Menu) << def.Name;
        }
    }
    const struct {
        TCommandId Id;
        const char* Caption;
    } captions[] = {{actNew, "&New"},           {actOpen, "&Open..."},         {actSaveAs, "Save As..."},
                    {FileExit1, "E&xit"},        {FilePrintSetup1, "Print Set&up..."},
                    {actNoBackground, "No &Background Image"}, {actAxisFont, "Axis &Font / Colour..."},
                    {actShowTimeline, "   Vezizivu   "}, {actBarOutlineColor, "Default Bar &Outline Colour..."},
                    {actSetAsDef, "Set Current Settings as Default"}, {actScale, "Time to Distance Convert..."}};
    for (const auto& c : captions)
        EXPECT_STREQ(TActionRegistry::Def(c.Id).Caption, c.Caption);
    EXPECT_EQ(TActionRegistry::FindByName("actPasswordProtection"), actPasswordProtection);
    // `FindByName` returns `TCommandId::Count` for a name that is not in the table.
    EXPECT_EQ(TActionRegistry::FindByName("actNothing"), TCommandId::Count);
}

// Each row gives a group number, the group's members and the member ticked on a fresh registry.
// For example, group 3 holds the three axis commands and starts with `actAxisCentre` ticked.
TEST(ActionRegistry, RadioGroupsAndInitialTicks) {
    TActionRegistry r;
    const struct {
        int Group;
        std::vector<TCommandId> Members;
        TCommandId Ticked;
    } groups[] = {{3, {actNoAxis, actAxisCentre, actAxisLeft}, actAxisCentre},
                  {34, {actSelectionMode, actBlowawayMode, actZoomInMode}, actSelectionMode},
                  {77, {actAxisTextTop, actAxisTextMiddle, actAxisTextBottom}, actAxisTextMiddle}};
    for (const auto& g : groups) {
        // This is an assertion because the next lines dereference the group.
        ASSERT_NE(r.RadioGroup(g.Group), nullptr);
        EXPECT_EQ(r.RadioGroup(g.Group)->actions().size(), qsizetype(g.Members.size()));
        EXPECT_EQ(r.RadioGroup(g.Group)->checkedAction(), r.Action(g.Ticked)) << g.Group;
    }
    EXPECT_EQ(r.RadioGroup(1000)->actions().size(), 8);
    r.SetChecked(actAxisTextBottom, true);
    // Ticking `actAxisTextBottom` must untick `actAxisTextMiddle`, which started ticked in group
    // 77.
    EXPECT_FALSE(r.IsChecked(actAxisTextMiddle)) << "ticking one unticks the others";
}

// A command runs only when it has a handler and belongs to the active ribbon set. Of the three
// handlers, only `actNew` ever runs, in the NoFile set. `Save` is refused there, and the later
// checks only look at enabled state, so `runs` ends at 1.
TEST(ActionRegistry, ACommandRespondsOnlyWithAHandlerInItsPagesSet) {
    TActionRegistry r;
    int runs = 0;
    r.EnableRibbon(TRibbonSet::NoFile);
    EXPECT_FALSE(r.Trigger(actNew)) << "no handler yet";
    r.SetHandler(actNew, [&] { ++runs; });
    r.SetHandler(actSave, [&] { ++runs; });
    r.SetHandler(actGroups, [&] { ++runs; });
    EXPECT_TRUE(r.Trigger(actNew));
    EXPECT_FALSE(r.Trigger(actSave)) << "Save is not in the welcome page's set";
    r.EnableRibbon(TRibbonSet::Timeline);
    EXPECT_TRUE(r.IsEnabled(actSave));
    EXPECT_TRUE(r.IsEnabled(actGroups));
    // A read-only copy switches off editing commands such as `actGroups` but leaves `actSave` on.
    r.SetReadOnlyCopy(true);
    EXPECT_FALSE(r.IsEnabled(actGroups)) << "editing stays off for a copy opened for viewing";
    EXPECT_TRUE(r.IsEnabled(actSave));
    r.EnableRibbon(TRibbonSet::EventDetail);
    EXPECT_TRUE(r.IsEnabled(actSave));
    EXPECT_FALSE(r.IsEnabled(actGroups));
    // `DisableRibbon` switches off even the NoFile commands.
    r.DisableRibbon();
    EXPECT_FALSE(r.IsEnabled(actNew));
    EXPECT_EQ(runs, 1);
}

// A drop-down button counts as enabled only when something behind it can run. Giving `actSetAsDef`
// a handler is enough to enable `mnuDefaults`, while `mnuAdvancedDisplay` stays off.
TEST(ActionRegistry, DropDownButtonsFollowTheirItems) {
    TActionRegistry r;
    r.EnableRibbon(TRibbonSet::Timeline);
    EXPECT_FALSE(r.IsEnabled(mnuDefaults));
    r.SetHandler(actSetAsDef, [] {});
    EXPECT_TRUE(r.IsEnabled(mnuDefaults));
    EXPECT_FALSE(r.IsEnabled(mnuAdvancedDisplay));
}

// `Trigger` swallows both exceptions. The `EVzError` reaches the error handler with its `what()`
// text, but `EAbort` reaches nobody, so exactly one report is expected.
TEST(ActionRegistry, HandlerFailuresGoToTheErrorHandlerAndAbortIsSilent) {
    TActionRegistry r;
    QStringList reported;
    r.SetErrorHandler([&](const std::exception& e) { reported << QString::fromUtf8(e.what()); });
    r.EnableRibbon(TRibbonSet::NoFile);
    r.SetHandler(actNew, [] { throw EVzError("broken"); });
    r.SetHandler(actOpen, [] { throw EAbort(); });
    EXPECT_NO_THROW(r.Trigger(actNew));
    EXPECT_NO_THROW(r.Trigger(actOpen));
    EXPECT_EQ(reported, QStringList{"broken"});
}

// `actGridLines` starts ticked. Its tick is flipped before the handler runs, so the handler sees
// it already unticked.
TEST(ActionRegistry, CheckableCommandsFlipTheirTickBeforeTheHandler) {
    TActionRegistry r;
    r.EnableRibbon(TRibbonSet::Timeline);
    bool seen = false;
    r.SetHandler(actGridLines, [&] { seen = r.IsChecked(actGridLines); });
    ASSERT_TRUE(r.IsChecked(actGridLines));
    r.Trigger(actGridLines);
    EXPECT_FALSE(seen);
}

// These commands are checked against the page sets by their enabled state alone. `actClearX`
// responds only in the Timeline set and `actBack` only in the EventDetail set, even though both
// have handlers throughout.
TEST(ActionRegistry, CommandsNoButtonOffersFollowThePageSets) {
    TActionRegistry r;
    r.SetHandler(actClearX, [] {});
    r.SetHandler(actBack, [] {});
    const struct {
        TRibbonSet Set;
        bool ClearX, Back;
    } cases[] = {{TRibbonSet::None, false, false},
                 {TRibbonSet::NoFile, false, false},
                 {TRibbonSet::Timeline, true, false},
                 {TRibbonSet::EventDetail, false, true}};
    for (const auto& c : cases) {
        r.EnableRibbon(c.Set);
        EXPECT_EQ(r.IsEnabled(actClearX), c.ClearX) << int(c.Set);
        EXPECT_EQ(r.IsEnabled(actBack), c.Back) << int(c.Set);
    }
}

// A tooltip is built from three parts. It starts with the hint. Without a handler, ". " and
// `NotAvailableText()` are appended. With a shortcut, " (key)" is appended, the key in the
// platform's native text. The status tip matches the tooltip, and clearing the shortcuts removes
// the key again.
TEST(ActionRegistry, HintsNameTheKeyAndSayWhenThereIsNoWork) {
    TActionRegistry r;
    r.EnableRibbon(TRibbonSet::NoFile);
    EXPECT_EQ(r.Action(actNew)->toolTip(), "Start a new, empty timeline. " + TActionRegistry::NotAvailableText());
    r.SetHandler(actNew, [] {});
    EXPECT_EQ(r.Action(actNew)->toolTip(), "Start a new, empty timeline");
    r.SetShortcuts(actNew, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    const QString key = QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    EXPECT_EQ(r.Action(actNew)->toolTip(), "Start a new, empty timeline (" + key + ")");
    EXPECT_EQ(r.Action(actNew)->statusTip(), r.Action(actNew)->toolTip());
    r.SetShortcuts(actNew, {});
    EXPECT_EQ(r.Action(actNew)->toolTip(), "Start a new, empty timeline");
}
