// SPDX-License-Identifier: GPL-3.0-or-later
// "Export as Web Page..." in the main window: the page of what the window shows, written where the
// file dialog says, with the progress window gone afterwards and the display as it was.
#include "AppFixture.h"

#include "app/ui/TfrmProgress.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "storage/TdtmMain.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using enum TCommandId;

class MainWindowWebPageTest : public AppFixture {};

TEST_F(MainWindowWebPageTest, ExportsWhatTheWindowShowsAndLeavesTheDisplayAsItWas) {
    TfrmMain& w = OpenWindowOn("T.tml", 40);
    Settle();
    ASSERT_TRUE(w.Actions().IsEnabled(actExportWebPage));
    TTimeLine& tl = w.Document().Timeline();
    // The IDs of the displayed events, in order, are the baseline for the exported page and for
    // the display afterwards.
    std::vector<int> shown;
    for (const auto& e : tl.Events().Items())
        shown.push_back(e->ID());
    ASSERT_FALSE(shown.empty());

    // With the file dialog cancelled, the action still runs but writes no file.
    dialogs.QueueFileCancel();
    ASSERT_TRUE(w.Actions().Trigger(actExportWebPage));
    EXPECT_FALSE(QFileInfo::exists(folder + "T.html"));

    dialogs.QueueFileName(folder + "T.html");
    ASSERT_TRUE(w.Actions().Trigger(actExportWebPage));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_FALSE(w.ProgressWindow().isVisible());

    const QByteArray page = vztest::ReadAll(folder + "T.html");
    // 13 is the length of id="vz-data">. The JSON runs from there to the next </script>.
    const qsizetype from = page.indexOf("id=\"vz-data\">") + 13;
    const QJsonObject data =
        QJsonDocument::fromJson(page.mid(from, page.indexOf("</script>", from) - from)).object();
    EXPECT_EQ(data["events"].toArray().size(), qsizetype(shown.size()));
    EXPECT_EQ(data["view"].toString(), "Home");
    EXPECT_EQ(data["views"].toArray().size(), 1);

    std::vector<int> after;
    for (const auto& e : tl.Events().Items())
        after.push_back(e->ID());
    EXPECT_EQ(after, shown) << "the display is not rebuilt";
    // After the export, the event query's record count matches the displayed events again.
    EXPECT_EQ(w.Document().Data().qryEvent.RecordCount(), int(shown.size()))
        << "the event query holds the displayed result again";
}
