// SPDX-License-Identifier: GPL-3.0-or-later
// The control and its event list: building from the query, parents and children, clicks by
// mouse mode, the formatting memo, texts for copying, new events and the plain helpers.
#include "DisplayFixture.h"

#include "common/Errors.h"
#include "display/NameValueLines.h"
#include "display/TUniDirectional.h"
#include "time/DateNumbers.h"

#include <QDateTime>
#include <QRegularExpression>

// Fixture for the control's event list, run in step units unless a test changes them. ClickOn and
// Record gather into `opened` the IDs that a click asks to open, so an empty `opened` means no
// click asked for an open.
class EventListTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        SetUnits(usSteps);
    }
    // A click on an event's label; the events it asks to open are recorded.
    void ClickOn(int id) {
        // Press and release both happen at the label's centre with no move in between, so the
        // surface treats this as a click and never as the end of a drag.
        const QRect r = Event(id).Label().Rect();
        tl.Graph().MousePress(r.center(), Qt::LeftButton);
        Record(tl.Graph().MouseRelease(r.center(), Qt::LeftButton));
    }
    // Only OpenEvent actions are kept. Any other kind the release returns is dropped.
    void Record(const TSurfaceAction& action) {
        if (action.Kind == TSurfaceAction::TKind::OpenEvent)
            opened.push_back(action.EventID);
    }
    // Visibility is judged by the label alone. A blown-away event also hides its bar, but that is
    // checked separately.
    bool Shown(int id) { return Event(id).Label().Visible(); }

    std::vector<int> opened;
};

// 151 rows build no events at all, while 150 build every one. Deleting the row with ID 151 (IDs
// counted from 1 here) crosses that limit, and the 150th event, at index 149, then carries ID 150.
TEST_F(EventListTest, MoreRowsThanMaxEventsBuildNothing) {
    {
        // All 151 inserts sit in one transaction and are committed together, so the first Show
        // sees every row.
        TTransaction t(dm.ffDB);
        for (int i = 0; i < 151; ++i)
            Add(QStringLiteral("e%1").arg(i), i);
        t.Commit();
    }
    Show();
    EXPECT_EQ(tl.Events().Count(), 0);
    // A refused build must not leave the surface marked as building.
    EXPECT_FALSE(tl.Graph().Building());
    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE ID = 151"));
    Show();
    EXPECT_EQ(tl.Events().Count(), 150);
    EXPECT_EQ(tl.Events().At(149).ListIndex(), 149);
    EXPECT_EQ(tl.Events().EventByID(150), &tl.Events().At(149));
}

// The list reads each row straight from the query. This test loads a second event from the query's
// record for the same row and checks that every property and detail agrees. The rows include
// NULLs, wrong types and extreme numbers.
TEST_F(EventListTest, EventsReadByRowEqualThoseReadThroughTheRecord) {
    AddGroup(QStringLiteral("Wars"), QStringLiteral("clRed"), QStringLiteral("BarWidth=3"));
    AddGroup(QStringLiteral("Ünïcödé"), {}, {}, QByteArray("not a picture"));
    // ID, Name, Description, Start, End, X, CategoryID, ParentID, Formatting, Links, boo1, dbl1:
    // ordinary rows, NULLs, unicode, huge and negative values, and damaged rows (values not of
    // their column's type; times the unit system cannot hold, which are not shown).
    const char* rows[] = {
        "1, 'Plain', 'A description.', 10, 20, NULL, 1, NULL, '', 'https://example.org', 1, 2.5",
        "2, NULL, NULL, 15, NULL, 40, NULL, 1, 'BarColor=clBlue' || char(13, 10) || 'BlownAway=1', NULL, NULL, NULL",
        "3, 'Zoë – 東京 🎉', 'two' || char(13, 10) || 'lines', -50, -10, -30, 2, NULL, 'BarLabelColor=clYellow', '', 0, -0.0",
        "4, 42, x'00ff', '12.5', 60, 9.9e15, 1, 2147483648, 'x', 'a', 'yes', '3e2'",
        "5, 'damaged start', '', 'abc', NULL, -9e15, 99, -5, NULL, NULL, 2, 'two'",
        "6, 'beyond the units', '', 1e300, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "7, '', '', -9223372036854775808, 9223372036854775807, 1.5, 2, 2, 'BarWidth=2', NULL, -1, 1e308",
    };
    // Each row is written as literal SQL, so values of a type foreign to their column reach the
    // table as written.
    for (const char* row : rows)
        dm.ffDB.Execute(QStringLiteral("INSERT INTO Event (ID, Name, Description, Start, \"End\", X, "
                                       "CategoryID, ParentID, Formatting, Links, boo1, dbl1) VALUES (") +
                        QString::fromUtf8(row) + QLatin1Char(')'));
    Show(-100, 100);
    const auto& built = tl.Events().Items();
    ASSERT_FALSE(built.empty());
    // The same rows read through the query's record, one after the other.
    TQuery& q = dm.qryEvent;
    // The field positions are looked up once from the query and reused for every record below.
    const TtlEvent::TFields fields(q);
    size_t k = 0;
    // Rows whose Start or End cannot be shown in the current units are skipped, just as the build
    // skips them, so `k` pairs each kept row with the built event in the same position.
    for (q.First(); !q.Eof(); q.Next()) {
        if (!IsDisplayableTime(q.Value(fields.Start), tl.Units()) ||
            !IsDisplayableTime(q.Value(fields.End), tl.Units()))
            continue;
        ASSERT_LT(k, built.size());
        const TtlEvent& e = *built[k++];
        // The event is loaded with the same mouse mode, units and default bar colour the list
        // uses, so any difference comes from the reading path alone.
        TtlEvent r(tl.Context(), tl.Events());
        r.LoadFromRecord(q, fields, tl.Events().MouseMode(), tl.Units(), tl.Events().DefaultBarColor());
        SCOPED_TRACE(QStringLiteral("ID %1").arg(r.ID()).toStdString());
        EXPECT_EQ(e.ID(), r.ID());
        EXPECT_EQ(e.Name(), r.Name());
        // QString equality does not tell a null string from an empty one. Row 2 has a NULL name
        // and row 7 an empty one, so nullness is compared separately.
        EXPECT_EQ(e.Name().isNull(), r.Name().isNull());
        EXPECT_EQ(e.Start(), r.Start());
        EXPECT_EQ(e.End(), r.End());
        EXPECT_EQ(e.EventKind(), r.EventKind());
        EXPECT_EQ(e.DateText(), r.DateText());
        EXPECT_EQ(e.GroupName(), r.GroupName());
        EXPECT_EQ(e.Formatting(), r.Formatting());
        EXPECT_EQ(e.GroupFormat(), r.GroupFormat());
        EXPECT_EQ(e.ParentID(), r.ParentID());
        EXPECT_EQ(e.State(), r.State());
        EXPECT_EQ(e.HasIcon(), r.HasIcon());
        EXPECT_EQ(e.Bar().BarColor(), r.Bar().BarColor());
        EXPECT_EQ(e.Bar().FillColor(), r.Bar().FillColor());
        EXPECT_EQ(e.Bar().Thickness(), r.Bar().Thickness());
        EXPECT_EQ(e.Label().Text(), r.Label().Text());
        EXPECT_EQ(e.Label().Font(), r.Label().Font());
        EXPECT_EQ(e.Label().Color(), r.Label().Color());
        // The record's other values: from the query's row and from the event table alike.
        const TtlEvent::TDetails a = e.Details(), b = r.Details();
        EXPECT_EQ(a.Description, b.Description);
        EXPECT_EQ(a.Links, b.Links);
        EXPECT_EQ(a.Boo1, b.Boo1);
        EXPECT_EQ(a.Boo2, b.Boo2);
        EXPECT_EQ(a.Dbl1, b.Dbl1);
        EXPECT_EQ(a.Dbl2, b.Dbl2);
        EXPECT_EQ(a.TextStyle, b.TextStyle);
    }
    EXPECT_EQ(k, built.size());
    // Seven rows go in and two hold a time beyond the units, so five events are built and
    // compared.
    EXPECT_EQ(k, std::size(rows) - 2) << "rows with a Start or End beyond the units are left out";
    EXPECT_EQ(Event(3).Details().Description, QStringLiteral("two\r\nlines"));
    EXPECT_EQ(Event(1).Details().Links, QStringLiteral("https://example.org"));
    EXPECT_EQ(Event(3).Name(), QStringLiteral("Zoë – 東京 🎉"));
}

// Two overlapping events are placed on either side, at 125 and -125, and both positions are
// stored. Once the table is read-only and X is cleared, the rebuilt place lives only in memory and
// nothing marks the timeline modified.
TEST_F(EventListTest, APlacedPositionIsStoredOnceAndAProtectedTimelineKeepsItInMemory) {
    const int a = Add("a", 1, 5), b = Add("b", 2, 6);
    // Resetting the flag here means the check after Show sees only what the build itself wrote.
    state.Modified = false;
    Show();
    EXPECT_EQ(StoredX(a), 125);
    EXPECT_EQ(StoredX(b), -125);
    EXPECT_TRUE(state.Modified);
    // With X cleared, the next build must place `a` again and would normally store the result.
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
    dm.SetEventTableReadOnly(true);
    state.Modified = false;
    Show();
    EXPECT_EQ(Event(a).X(), 125);
    EXPECT_EQ(StoredX(a), std::nullopt);
    EXPECT_FALSE(state.Modified);
}

// A build writes a placed position only where the record does not hold it already: a second
// build from the same rows writes nothing and leaves the timeline unmodified. A timeline that
// does not store placement (a read-only use) writes none and keeps the places in memory, so an
// event keeps its place from build to build as a stored one does.
TEST_F(EventListTest, PlacedPositionsAreWrittenOnlyWhenChangedAndNeverInAReadOnlyUse) {
    const int a = Add("a", 1, 5), b = Add("b", 2, 6), c = Add("c", 3, 7);
    state.Modified = false;
    Show();
    // PositionsWritten counts the writes of the last build. All three fresh events are stored: 3.
    EXPECT_EQ(tl.Events().PositionsWritten(), 3);
    EXPECT_TRUE(state.Modified);
    const int xa = Event(a).X(), xb = Event(b).X(), xc = Event(c).X();
    EXPECT_EQ(StoredX(c), xc);
    // The rows read before the writing still lack the positions: placed again, the same.
    state.Modified = false;
    tl.Events().Build();
    // The records now hold values equal to the new places, so nothing is written.
    EXPECT_EQ(tl.Events().PositionsWritten(), 0);
    EXPECT_FALSE(state.Modified);
    EXPECT_EQ(Event(c).X(), xc);

    // The loop runs twice: first with the same three events, then with `a` deleted. Either way `b`
    // and `c` must keep their earlier places rather than be laid out again around the gap.
    for (const bool deleteFirst : {false, true}) {
        SCOPED_TRACE(deleteFirst ? "an event gone" : "same events");
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
        // With placement not stored, the positions kept in memory carry over from one build to the
        // next.
        tl.SetStoresPlacement(false);
        state.Modified = false;
        Show();
        EXPECT_EQ(tl.Events().PositionsWritten(), 0);
        if (deleteFirst) {
            // The ID is passed as a bound parameter to the `?1` placeholder.
            dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE ID = ?1"), {a});
            Show();
            EXPECT_EQ(tl.Events().Count(), 2);
        } else {
            EXPECT_EQ(Event(a).X(), xa);
            Show();
        }
        EXPECT_EQ(Event(b).X(), xb) << "kept, not placed anew";
        EXPECT_EQ(Event(c).X(), xc);
        EXPECT_EQ(StoredX(b), std::nullopt);
        EXPECT_EQ(StoredX(c), std::nullopt);
        EXPECT_FALSE(state.Modified);
        // Turning storing back on lets the next pass and the final Show write positions again.
        tl.SetStoresPlacement(true);
    }
    // Stored again: the places are written once more.
    Show();
    // `a` was deleted in the second pass, so only `b` and `c`, whose X was nulled, are written: 2.
    EXPECT_EQ(tl.Events().PositionsWritten(), 2);
    EXPECT_EQ(StoredX(b), Event(b).X());
    EXPECT_EQ(StoredX(c), Event(c).X());
    EXPECT_TRUE(state.Modified);
}

TEST_F(EventListTest, ChildrenStartHiddenAndAClickOnTheParentShowsThem) {
    const int parent = Add("parent", 1, 9);
    // The row's fields are name, start, end, stored X, group, parent and formatting. Changing
    // Start and adding the row again yields a second child of the same parent.
    TEventRow child{QStringLiteral("child"), 2, 3, std::nullopt, 0, parent, {}};
    const int c1 = Add(child);
    child.Start = 5;
    const int c2 = Add(child);
    TEventRow orphan{QStringLiteral("orphan"), 4, 6, std::nullopt, 0, 999, {}};
    const int o = Add(orphan);
    Show();
    ASSERT_EQ(tl.Events().ParentMap().size(), 3u);
    // Each entry is named "parent=child" from the two IDs. With parent ID 1 and child ID 2, the
    // name is "1=2".
    EXPECT_EQ(tl.Events().ParentMap()[0].Name, QStringLiteral("%1=%2").arg(parent).arg(c1));
    EXPECT_FALSE(Shown(c1));
    EXPECT_FALSE(Shown(c2));
    EXPECT_TRUE(Shown(o)); // its parent is not displayed
    // A hatched bar marks a parent whose children are hidden behind it.
    EXPECT_TRUE(Event(parent).Bar().Hatched());

    // The first click on a collapsed parent only expands it and opens nothing. The second click
    // opens it and moves the query's current row to it.
    ClickOn(parent);
    EXPECT_TRUE(Shown(c1));
    EXPECT_TRUE(Shown(c2));
    EXPECT_TRUE(Event(parent).Expanded());
    EXPECT_TRUE(opened.empty());
    ClickOn(parent);
    EXPECT_EQ(opened, std::vector<int>{parent});
    EXPECT_EQ(dm.qryEvent.AsInteger(QStringLiteral("ID")), parent);
}

TEST_F(EventListTest, WithoutParentDisplayAClickOpensTheParentAndChildrenStayHidden) {
    // With parent-child display off, a parent has no hatching and no expand step, so its very
    // first click opens it.
    tl.SetParentChildDisplay(false);
    const int parent = Add("parent", 1, 9);
    const int child = Add(TEventRow{QStringLiteral("child"), 2, 3, std::nullopt, 0, parent, {}});
    Show();
    EXPECT_FALSE(Event(parent).Bar().Hatched());
    ClickOn(parent);
    EXPECT_EQ(opened, std::vector<int>{parent});
    EXPECT_FALSE(Shown(child));
}

// In BlowAway mode a click sets state 2 and hides both bar and label. The BlownAway=1 line goes
// into the event's formatting in memory but never into the stored Formatting column, and nothing
// is opened.
TEST_F(EventListTest, BlowAwayHidesTheEventAndMarksItInMemoryOnly) {
    const int a = Add("a", 1, 5);
    Show();
    tl.SetMouseMode(TMouseMode::BlowAway);
    EXPECT_EQ(Event(a).Cursor(), TtlCursorKind::BlowAwayEvent);
    ClickOn(a);
    EXPECT_EQ(Event(a).State(), 2);
    EXPECT_FALSE(Event(a).Bar().Visible());
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(LineValue(Event(a).Formatting(), QStringLiteral("BlownAway")), QStringLiteral("1"));
    EXPECT_FALSE(StoredText(a, QStringLiteral("Formatting")).contains(QStringLiteral("BlownAway")));
    EXPECT_TRUE(opened.empty());
}

// In both mouse modes, a move of 4 pixels does not yet start a drag, but a move of 6 does. A
// release after a drag ends the move without opening or blowing away the event, so its state stays
// 0.
TEST_F(EventListTest, AClickThatEndsADragNeitherOpensNorBlowsAway) {
    const int a = Add("a", 1, 5);
    Show();
    for (const TMouseMode mode : {TMouseMode::Normal, TMouseMode::BlowAway}) {
        SCOPED_TRACE(int(mode));
        tl.SetMouseMode(mode);
        const QPoint p = Event(a).Bar().Rect().center();
        tl.Graph().MousePress(p, Qt::LeftButton);
        tl.Graph().MouseMove(p + QPoint(4, 0));
        EXPECT_FALSE(Event(a).Mover().Moving);
        tl.Graph().MouseMove(p + QPoint(6, 0));
        EXPECT_TRUE(Event(a).Mover().Moving);
        Record(tl.Graph().MouseRelease(Event(a).Bar().Rect().center(), Qt::LeftButton));
        EXPECT_FALSE(Event(a).Mover().Moving);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(Event(a).State(), 0);
    }
}

// The memo and the group formatting are merged when loading. A group's colour, bar width and font
// override the memo. Lines the loader does not know are kept. Events without a memo get BarColor
// and BarWidth lines appended.
TEST_F(EventListTest, LoadReadsTheMemoAndTheGroupFormatting) {
    const int g =
        AddGroup(QStringLiteral("Kings"), QStringLiteral("clRed"),
                 QStringLiteral("BarWidth=2\r\nFont=\"Courier New\",9pt,Italic,clBlue\r\n"));
    TEventRow r{QStringLiteral("x & y"),
                1,
                5,
                std::nullopt,
                g,
                0,
                QStringLiteral("BarColor=clLime\r\nBarLabelColor=$00112233\r\nKeep=this\r\n")};
    const int a = Add(r);
    // `r` is reused with no group and a BlownAway memo, so `b` is built already hidden with state
    // 2.
    r.Group = 0;
    r.Formatting = QStringLiteral("BlownAway=1\r\n");
    const int b = Add(r);
    const int c = Add(TEventRow{QStringLiteral("plain"), 2, 3, std::nullopt, 0, 0, {}});
    const int d = Add(TEventRow{QStringLiteral("lower"), 2, 3, std::nullopt, 0, 0,
                                QStringLiteral("barcolor=clLime\r\n")});
    Show();
    // A line is given its new value under the name as the memo spells it; new lines follow.
    EXPECT_EQ(Event(d).Formatting(), (QStringList{"barcolor=clAqua", "BarWidth=1"}));
    EXPECT_EQ(Event(c).Formatting(), (QStringList{"BarColor=clAqua", "BarWidth=1"}));
    const TtlEvent& ea = Event(a);
    EXPECT_EQ(ea.GroupName(), QStringLiteral("Kings"));
    EXPECT_EQ(ea.Bar().FillColor(), clRed); // the group colour replaces the memo's
    EXPECT_EQ(LineValue(ea.Formatting(), QStringLiteral("BarColor")), QStringLiteral("clRed"));
    EXPECT_EQ(LineValue(ea.Formatting(), QStringLiteral("Keep")), QStringLiteral("this"));
    EXPECT_EQ(ea.Label().Color(), TColor(0x00112233));
    EXPECT_EQ(ea.Bar().Thickness(), 2);
    // The group's BarWidth=2 is an index into the default widths, which are 5, 10 and 25 pixels
    // (see PlainHelpersOfTheControl). So the bar is 25 pixels wide, while Thickness keeps the
    // index 2.
    EXPECT_EQ(ea.Bar().Width(), 25);
    EXPECT_EQ(LineValue(ea.Formatting(), QStringLiteral("BarWidth")), QStringLiteral("2"));
    EXPECT_EQ(ea.Label().Font().Name, QStringLiteral("Courier New"));
    EXPECT_TRUE(ea.Label().Font().Italic);
    EXPECT_EQ(ea.Label().Font().Color, clBlue);
    // The ampersand is kept as plain text and not taken as a keyboard accelerator. The default
    // label is the name, a space, then the date text.
    EXPECT_TRUE(ea.Label().Text().startsWith(QStringLiteral("x & y "))); // no accelerator
    EXPECT_EQ(Event(b).State(), 2);
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(Event(c).Bar().FillColor(), clAqua);
    EXPECT_EQ(Event(c).Bar().Thickness(), 1);
    EXPECT_EQ(Event(c).Label().Font(), tl.Events().DefaultLabelFont());
}

// The label format takes the name as argument 0 and the date text as argument 1. Plain %s takes
// them in order, %% gives a percent sign, and width and precision apply. For example, "%-10s" pads
// the 8-letter "Hastings" with two spaces, and "%.4s" keeps the first four characters of the date.
// A format that cannot apply to text throws, and the build leaves no events and no flag set.
TEST_F(EventListTest, LabelFormatsShapeTheLabelAndABadFormatStopsTheBuild) {
    const int a = Add("Hastings", 1066);
    Add("Agincourt", 1415);
    Show();
    const QString date = Event(a).DateText();
    ASSERT_FALSE(date.isEmpty());
    struct TCase {
        const char* Format;
        QString Want;
    };
    const TCase cases[] = {
        {"%0:s", QStringLiteral("Hastings")},
        {"%0:s %1:s", QStringLiteral("Hastings ") + date},
        {"%1:s %0:s", date + QStringLiteral(" Hastings")},
        {"%0:s\r\n%1:s", QStringLiteral("Hastings\r\n") + date},
        {"[%s|%s] 100%%", QStringLiteral("[Hastings|") + date + QStringLiteral("] 100%")},
        {"%-10s|%.4s", QStringLiteral("Hastings  |") + date.left(4)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format);
        tl.SetLabelFmt(QString::fromLatin1(c.Format));
        Show();
        EXPECT_EQ(Event(a).Label().Text(), c.Want);
    }
    tl.SetLabelFmt(QStringLiteral("%0:s\r\n%1:s"));
    Show();
    const int lineHeight = QFontMetrics(tl.Events().DefaultLabelFont().ToQFont()).height();
    // A two-line format gives a label two lines of the default font high.
    EXPECT_EQ(Event(a).Label().Height(), 2 * lineHeight);

    tl.SetLabelFmt(QStringLiteral("%0:d"));
    EXPECT_THROW(Show(), EVzError);
    EXPECT_EQ(tl.Events().Count(), 0);
    EXPECT_FALSE(tl.Graph().Building());
    EXPECT_FALSE(tl.Events().Building());
    // After the failed build the query's controls must be enabled again.
    EXPECT_FALSE(dm.qryEvent.ControlsDisabled());
}

TEST_F(EventListTest, DateTextsFollowTheTimesAndUnitsOfTheLastBuild) {
    // One event edited and shown again under several unit systems: its date text (made when
    // asked for) and its label are those of the query's row each time.
    const int a = Add("Hastings", 1066);
    struct TCase {
        TUnitSystem Units;
        double Start;
        std::optional<double> End;
    };
    const TCase cases[] = {
        {usSteps, 1066, std::nullopt},  {usSteps, 1066, 1087},
        {usYearsAndMonths, -3.5, 12.25}, {usDaysAndHours, 0, std::nullopt},
        {usCalendarDates, 40000, 40000.5}, {usCalendarDates, 45000, std::nullopt},
        {usHoursAndMinutes, 90.75, 120},
    };
    // Each case must produce a date text different from the one before, so a stale text left over
    // from an earlier build would fail.
    QString previous;
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("units %1, %2").arg(int(c.Units)).arg(c.Start).toStdString());
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Start = ?1, \"End\" = ?2 WHERE ID = ?3"),
                        {c.Start, c.End ? QVariant(*c.End) : QVariant(), a});
        SetUnits(c.Units);
        Show();
        // The query's Date field for the row is the text the event should show and put into its
        // label.
        ASSERT_TRUE(dm.qryEvent.Locate(EventField::ID, a));
        const QString want = dm.qryEvent.AsString(RowField::Date);
        EXPECT_FALSE(want.isEmpty());
        EXPECT_NE(want, previous);
        EXPECT_EQ(Event(a).DateText(), want);
        EXPECT_EQ(Event(a).Label().Text(), QStringLiteral("Hastings ") + want);
        EXPECT_EQ(Event(a).Start(), c.Start);
        // A missing End makes the event a point in time, with End equal to Start.
        EXPECT_EQ(Event(a).End(), c.End.value_or(c.Start));
        EXPECT_EQ(Event(a).TimesKind(),
                  c.Units == usCalendarDates ? TMultiUnit::msDate : TMultiUnit::msValue);
        previous = want;
    }
    // An event not loaded yet has no times and no date text.
    const TtlEvent fresh(tl.Context(), tl.Events());
    EXPECT_EQ(fresh.TimesKind(), TMultiUnit::msUnassigned);
    EXPECT_TRUE(fresh.DateText().isEmpty());
}

// The group's colour cannot be read, so loading its event throws and ends the build. The event
// before it stays built, and its position stays stored; the event after it is never read.
TEST_F(EventListTest, ARecordThatCannotLoadEndsTheBuildWithTheEventsBeforeIt) {
    const int good = Add("good", 1, 5);
    const int bad = AddGroup(QStringLiteral("bad"), QStringLiteral("no colour"));
    Add(TEventRow{QStringLiteral("bad"), 2, 3, std::nullopt, bad, 0, {}});
    Add("after", 3, 4);
    EXPECT_THROW(Show(), EVzError);
    ASSERT_EQ(tl.Events().Count(), 1);
    EXPECT_EQ(tl.Events().At(0).ID(), good);
    EXPECT_FALSE(tl.Graph().Building());
    EXPECT_FALSE(dm.qryEvent.ControlsDisabled());
    // Its position was written although the build failed later.
    EXPECT_EQ(StoredX(good), 125);
}

// ListText gives one line per event: the date, a tab, then the name, ending in CR LF. An end makes
// the date "start - end", and a line break inside a name becomes a space.
TEST_F(EventListTest, ListTextAndDumpTextWalkTheQuery) {
    SetUnits(usYearsAndMonths);
    TEventRow r{QStringLiteral("A"), 1990.0002, std::nullopt, std::nullopt, 0, 0, {}};
    Add(r);
    r.Name = QStringLiteral("B\r\nsecond line");
    r.Start = 1991.0002;
    r.End = 1995.0002;
    Add(r);
    Show();
    EXPECT_EQ(tl.Events().ListText(), QStringLiteral("1990\tA\r\n1991 - 1995\tB second line\r\n"));
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Description = 'about'"));
    Show();
    // DumpText puts the prefix once at the very start. Each event then adds its line, its
    // Description and a blank line.
    EXPECT_EQ(
        tl.Events().DumpText(QStringLiteral(">")),
        QStringLiteral(">1990\tA\r\nabout\r\n\r\n1991 - 1995\tB second line\r\nabout\r\n\r\n"));
}

// Selecting an event sets its state to 1 and moves the table and query rows to it. Selecting
// another moves the state across. Selecting the selected event again clears the selection.
TEST_F(EventListTest, SelectionMovesTheStateAndTheCurrentRows) {
    const int a = Add("a", 1, 5), b = Add("b", 2, 6);
    Show();
    TtlEventList& list = tl.Events();
    list.Select(&Event(a));
    EXPECT_TRUE(list.SelectionFlag());
    EXPECT_EQ(Event(a).State(), 1);
    EXPECT_EQ(dm.tblEvent.AsInteger(QStringLiteral("ID")), a);
    list.Select(&Event(b));
    EXPECT_EQ(Event(a).State(), 0);
    EXPECT_EQ(Event(b).State(), 1);
    EXPECT_EQ(dm.qryEvent.AsInteger(QStringLiteral("ID")), b);
    list.Select(&Event(b));
    EXPECT_FALSE(list.SelectionFlag());
    EXPECT_EQ(Event(b).State(), 0);
    list.Select(&Event(a));
    // The point (5, 5) is taken to hold no event, so the click falls on the bare surface.
    tl.Graph().Click(QPoint(5, 5)); // a surface click deselects
    EXPECT_FALSE(list.SelectionFlag());
}

// Setting a new default bar colour recolours only bars that had the old default, and writes the
// colour's name into their memo. A bar coloured by its group keeps the group colour.
TEST_F(EventListTest, DefaultBarColourReachesOnlyBarsOfTheOldDefault) {
    const int g = AddGroup(QStringLiteral("G"), QStringLiteral("clRed"));
    const int plain = Add("plain", 1, 5);
    const int grouped = Add(TEventRow{QStringLiteral("g"), 2, 3, std::nullopt, g, 0, {}});
    Show();
    tl.Events().SetDefaultBarColor(RgbColour(255, 255, 0));
    EXPECT_EQ(Event(plain).Bar().FillColor(), RgbColour(255, 255, 0));
    EXPECT_EQ(LineValue(Event(plain).Formatting(), QStringLiteral("BarColor")),
              QStringLiteral("clYellow"));
    EXPECT_EQ(Event(grouped).Bar().FillColor(), clRed);
    EXPECT_EQ(tl.Events().DefaultBarColor(), RgbColour(255, 255, 0));
}

// MarkPositioned colours each event by whether its stored X is set: one set of colours for stored
// positions, another for automatic ones.
TEST_F(EventListTest, MarkPositionedColoursByStoredX) {
    TEventRow r{QStringLiteral("placed"), 1, 5, 250, 0, 0, {}};
    const int placed = Add(r);
    const int automatic = Add("auto", 2, 6);
    Show();
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL WHERE ID = %1").arg(automatic));
    // The table is refreshed so MarkPositioned sees the X just cleared in the database.
    dm.tblEvent.Refresh();
    tl.Events().MarkPositioned();
    EXPECT_EQ(Event(placed).Bar().FillColor(), RgbColour(0, 255, 255));
    EXPECT_EQ(Event(placed).Bar().PenColor(), RgbColour(0, 0, 255));
    EXPECT_EQ(Event(placed).Label().FontColor(), RgbColour(0, 0, 255));
    EXPECT_EQ(Event(automatic).Bar().FillColor(), RgbColour(192, 192, 192));
    EXPECT_EQ(Event(automatic).Label().FontColor(), RgbColour(128, 128, 128));
}

// A new event proposes the middle of the given range: (1990 + 2000) / 2 gives 1995. Under calendar
// dates an empty {0, 0} range proposes today instead.
TEST_F(EventListTest, NewEventProposesTheMiddleOfTheAxisOrToday) {
    SetUnits(usYearsAndMonths);
    Show();
    std::unique_ptr<TtlEvent> event = tl.InsertNewEvent({1990, 2000});
    ASSERT_TRUE(event);
    EXPECT_EQ(event->DateText(), QStringLiteral("1995")) << "what the editor is given";
    const int id = event->ID();
    EXPECT_FALSE(tl.Events().HasID(id)) << "not displayed before the editor's OK";
    EXPECT_EQ(tl.FinishNewEvent(*event, true), TTimeLine::TNewEvent::Shown);
    EXPECT_NE(StoredX(id), std::nullopt) << "placed by the layout and stored";
    EXPECT_EQ(StoredText(id, QStringLiteral("Name")), QStringLiteral("New Event"));
    EXPECT_TRUE(tl.Events().HasID(id));
    EXPECT_TRUE(dialogs.Shown().empty());

    SetUnits(usCalendarDates);
    event = tl.InsertNewEvent({0, 0});
    ASSERT_TRUE(event);
    EXPECT_EQ(event->DateText(), ShortDateText(QDate::currentDate()));
    tl.FinishNewEvent(*event, true);

    // Cancelled: the record goes again.
    const int before = dm.tblEvent.RecordCount();
    event = tl.InsertNewEvent({40000, 40010});
    ASSERT_TRUE(event);
    EXPECT_EQ(tl.FinishNewEvent(*event, false), TTimeLine::TNewEvent::Cancelled);
    dm.tblEvent.Refresh();
    EXPECT_EQ(dm.tblEvent.RecordCount(), before);
}

// Two new events share the date of `there`. Each must be stored at an X distinct from the other's
// and from that of `there`.
TEST_F(EventListTest, NewEventsOfOneDateAreNotDrawnOverEachOther) {
    const int there = Add("there", 10, 10);
    Show();
    std::vector<int> ids;
    for (int i = 0; i < 2; ++i) {
        const std::unique_ptr<TtlEvent> event = tl.InsertNewEvent({10, 10});
        ASSERT_TRUE(event);
        ids.push_back(event->ID());
        ASSERT_EQ(tl.FinishNewEvent(*event, true), TTimeLine::TNewEvent::Shown);
    }
    const std::optional<int> first = StoredX(ids[0]), second = StoredX(ids[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const int id : ids)
        EXPECT_NE(Event(id).X(), Event(there).X()) << id;
}

TEST_F(EventListTest, NewEventOutsideTheSearchIsToldApart) {
    Add("a", 1, 5);
    // The query now matches only the name 'a', so the new record, named "New Event", falls outside
    // the search and is reported NotShown.
    dm.qryEvent.SetSQL(TdtmMain::DefaultEventSql() + QStringLiteral(" where A.Name = 'a'"));
    dm.qryEvent.Open();
    tl.SetRange({1, 5});
    const std::unique_ptr<TtlEvent> event = tl.InsertNewEvent({1, 5});
    ASSERT_TRUE(event);
    EXPECT_EQ(tl.FinishNewEvent(*event, true), TTimeLine::TNewEvent::NotShown);
    EXPECT_TRUE(TTimeLine::NotShownText().startsWith(QStringLiteral(
        "The event will not be shown in the current View / search results.\r\n\r\n")));
}

TEST_F(EventListTest, InsertNeedsANameAndAStart) {
    Show();
    // A missing name or a missing start makes the insert return -1.
    EXPECT_EQ(tl.InsertEventRecord({}, QStringLiteral("5"), {}, {}, {}, {}, false, {}, {}, {}), -1);
    EXPECT_EQ(tl.InsertEventRecord(QStringLiteral("n"), {}, {}, {}, {}, {}, false, {}, {}, {}), -1);
    TSkipDateEntryScope skip(dm);
    const int id =
        tl.InsertEventRecord(QStringLiteral("n"), QStringLiteral("5"), QStringLiteral("7"), {}, {},
                             QStringLiteral("d"), true, {}, {}, {});
    EXPECT_GT(id, 0);
    EXPECT_EQ(StoredText(id, QStringLiteral("Description")), QStringLiteral("d"));
    EXPECT_EQ(StoredText(id, QStringLiteral("Formatting")), QString());
    // An end before the start inserts nothing and leaves no pending insert.
    EXPECT_THROW(tl.InsertEventRecord(QStringLiteral("bad"), QStringLiteral("9"),
                                      QStringLiteral("1"), {}, {}, {}, false, {}, {}, {}),
                 EVzError);
    // After the throw, the event table is not left in edit state.
    EXPECT_FALSE(dm.tblEvent.Editing());
}

// ClearPositions nulls X in every record and marks the timeline modified. A second call finds
// nothing to clear and leaves the flag alone. On a read-only table it throws and the stored values
// stay.
TEST_F(EventListTest, ClearPositionsEmptiesEveryStoredX) {
    const int a = Add(TEventRow{QStringLiteral("a"), 1, 5, 250, 0, 0, {}});
    const int b = Add("b", 2, 6);
    state.Modified = false;
    tl.ClearPositions();
    EXPECT_EQ(StoredX(a), std::nullopt);
    EXPECT_EQ(StoredX(b), std::nullopt);
    EXPECT_TRUE(state.Modified);
    state.Modified = false;
    tl.ClearPositions();
    EXPECT_FALSE(state.Modified); // nothing left to clear
    Show();
    dm.SetEventTableReadOnly(true);
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = 7"));
    dm.tblEvent.Refresh();
    EXPECT_THROW(tl.ClearPositions(), EReadOnlyError);
    EXPECT_EQ(StoredX(a), 7);
}

// After the rows are deleted, SaveX and SaveFormatting find no record and mark nothing modified.
TEST_F(EventListTest, SavingAnEventWhoseRecordIsGoneWritesNothing) {
    const int a = Add("a", 1, 5);
    Show();
    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
    dm.tblEvent.Refresh();
    state.Modified = false;
    Event(a).SaveX();
    Event(a).SaveFormatting();
    EXPECT_FALSE(state.Modified);
}

TEST_F(EventListTest, PlainHelpersOfTheControl) {
    struct TCase {
        TUnitSystem Units;
        const char* Caption;
        const char* Unit;
    };
    const TCase cases[] = {{usYearsAndMonths, "Month (1-12)", "Year"},
                           {usHoursAndMinutes, "Minute (0-59)", "Hour"},
                           {usSteps, " (1-10)", "Step"},
                           {usMetresAndCentimetres, "Centimetre (0-99)", "Metre"},
                           {usCalendarDates, "", "Calendar Date"}};
    for (const TCase& c : cases) {
        SetUnits(c.Units);
        EXPECT_EQ(tl.MinorUnitCaption(), QString::fromLatin1(c.Caption));
        EXPECT_EQ(tl.UnitName(), QString::fromLatin1(c.Unit));
    }
    // The loop ends under calendar dates and the caption has followed the units. Once following is
    // turned off, switching to steps keeps the old caption.
    EXPECT_EQ(tl.Axis().Caption(), QStringLiteral("Calendar Dates"));
    tl.SetCaptionFollowsUnits(false);
    SetUnits(usSteps);
    EXPECT_EQ(tl.Axis().Caption(), QStringLiteral("Calendar Dates"));

    const int pixels[] = {5, 10, 25};
    for (int ord : {0, 1, 2}) {
        tl.SetBarWidthOrd(ord);
        EXPECT_EQ(tl.DefaultBarPixels(), pixels[ord]);
    }
    state.FileName = QStringLiteral("Vezizivu 1");
    EXPECT_TRUE(state.FileNameHasNoFolder());
    state.FileName = QStringLiteral("/home/a/b.tml");
    EXPECT_FALSE(state.FileNameHasNoFolder());

    // ClearTimeline puts continuous range zoom back to off and caption following back to on.
    tl.SetRangeZoomContinuous(true);
    tl.SetCaptionFollowsUnits(false);
    tl.ClearTimeline();
    EXPECT_FALSE(tl.RangeZoomContinuous());
    EXPECT_TRUE(tl.CaptionFollowsUnits());
}

TEST_F(EventListTest, SettingsPartsAreTheOnesTheDisplayUses) {
    // The parts are the settings the display itself reads. Changes made through them take effect
    // at ApplySettings, including moving a horizontal bottom axis line to 50 pixels above the
    // surface's bottom.
    TSettingsParts parts = tl.SettingsParts();
    ASSERT_TRUE(parts.Timeline && parts.Axis && parts.Events && parts.Bays && parts.Legend);
    parts.Bays->BayWidth = 200;
    parts.Events->EventSnap = 10;
    parts.Axis->Style = TAxisStyle::Black;
    parts.Timeline->AxisOrientation = true;
    parts.Timeline->AxisPos = TAxisPosition::Bottom;
    parts.Timeline->LabelFmt = QStringLiteral("%0:s");
    tl.ApplySettings();
    EXPECT_EQ(tl.Bays().BayWidth(), 200);
    EXPECT_EQ(tl.Events().EventSnap(), 10);
    EXPECT_EQ(tl.Axis().Style(), TAxisStyle::Black);
    EXPECT_TRUE(tl.Axis().Horizontal());
    EXPECT_EQ(tl.Axis().Position(), TAxisPosition::Bottom);
    EXPECT_EQ(tl.Axis().AxisLine(), tl.Graph().Height() - 50);
    EXPECT_EQ(tl.LabelFmt(), QStringLiteral("%0:s"));
}

TEST_F(EventListTest, BindingsRefuseForwardOnlyDataSets) {
    // A data set that also derives from TUniDirectional counts as forward-only. Each of the three
    // binding setters refuses it with the same message and leaves the earlier binding in place.
    class TForwardOnly : public TQuery, public TUniDirectional {
    public:
        using TQuery::TQuery;
    };
    TForwardOnly forward(dm.ffDB, QStringLiteral("forward"), QStringLiteral("select * from Event"));
    for (auto set : {&TTimeLine::SetDataSource, &TTimeLine::SetEventTableDataSource,
                     &TTimeLine::SetCatTableDataSource}) {
        try {
            (tl.*set)(&forward);
            FAIL() << "accepted";
        } catch (const EVzError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Operation not allowed on a unidirectional dataset"));
        }
    }
    EXPECT_EQ(tl.DataSource(), &dm.qryEvent);
    EXPECT_EQ(tl.EventTableDataSource(), &dm.tblEvent);
    EXPECT_EQ(tl.CatTableDataSource(), &dm.tblCategory);
}

TEST_F(EventListTest, EventNameByIdKeepsTheCurrentRow) {
    const int a = Add("first", 1), b = Add("second", 2);
    dm.tblEvent.Refresh();
    ASSERT_TRUE(dm.tblEvent.Locate(QStringLiteral("ID"), a));
    // EventNameByID finds a record by ID without moving the table's current row. An unknown ID
    // gives an empty string.
    EXPECT_EQ(TtlEvent::EventNameByID(b, dm.tblEvent), QStringLiteral("second"));
    EXPECT_EQ(TtlEvent::EventNameByID(77, dm.tblEvent), QString());
    EXPECT_EQ(dm.tblEvent.AsInteger(QStringLiteral("ID")), a);
}
