// SPDX-License-Identifier: GPL-3.0-or-later
// The group record's texts and the changes made to groups: the format lines, the colour option,
// the look-up by name the import and the event commands share, and the groups dialog's work on
// the group table.
#include "display/DisplayFixture.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "editing/GroupFormat.h"
#include "editing/Groups.h"
#include "editing/TGroupsEditor.h"

#include <QFile>
#include <QTemporaryDir>

// Each case runs SetFont on a stored format text and compares the whole text afterwards. The value
// is written as the quoted name, then the size with "pt", then style words, then the colour. A
// second line with the same key in another case is left alone.
TEST(GroupFormat, ChangesOnlyTheFirstMatchingLineAndKeepsTheOthers) {
    // Going by the expected texts, the fourth flag is the one written as Strikeout.
    const TFontDef strike{"Arial", 10, false, false, false, true, clRed};
    const struct {
        const char* Memo;
        const char* Expected;
    } cases[] = {
        // An unknown line and the bar width stay where they were; the name keeps its spelling.
        {"Shadow=1\r\nfont=\"Times\",8pt,clBlack\r\nBarWidth=2\r\n",
         "Shadow=1\r\nfont=\"Arial\",10pt,Strikeout,clRed\r\nBarWidth=2\r\n"},
        // Only the first of two lines of the name is replaced.
        {"Font=a\r\nFONT=b\r\n", "Font=\"Arial\",10pt,Strikeout,clRed\r\nFONT=b\r\n"},
        // No line yet: appended; LF-only lines are written back with CR LF.
        {"Shadow=1\nLine without equals", "Shadow=1\r\nLine without equals\r\nFont=\"Arial\",10pt,Strikeout,clRed\r\n"},
        {"", "Font=\"Arial\",10pt,Strikeout,clRed\r\n"},
    };
    for (const auto& c : cases) {
        TGroupFormat format(QString::fromLatin1(c.Memo));
        format.SetFont(strike);
        EXPECT_EQ(format.Text(), QString::fromLatin1(c.Expected)) << c.Memo;
        // The font read back from the changed text equals the one set, so what SetFont writes can
        // be read again by Font().
        EXPECT_EQ(format.Font(), strike);
    }
}

// Font() parses only the first Font line, and it accepts the style word spelled "StrikeOut"
// although SetFont writes "Strikeout". No Font line gives an empty optional, while a Font line
// that cannot be read throws.
TEST(GroupFormat, ReadsTheFirstFontAndOnlyTheThreeBarWidths) {
    const TGroupFormat first("Font=\"Courier\",9pt,StrikeOut,$00030201\r\nFont=\"Arial\",10pt,clRed\r\n");
    ASSERT_TRUE(first.Font());
    EXPECT_EQ(first.Font()->Name, "Courier");
    EXPECT_TRUE(first.Font()->StrikeOut);
    // The stored text $00030201 and RgbColour(1, 2, 3) give the same colour, so the last byte of
    // the text is the first argument.
    EXPECT_EQ(first.Font()->Color, RgbColour(1, 2, 3));
    EXPECT_FALSE(TGroupFormat("BarWidth=1\r\n").Font());
    EXPECT_THROW(TGroupFormat("Font=\"Arial\",bigpt,clRed").Font(), EVzError);

    // The bar width key matches in any case and its value is trimmed. Of these texts only 0 and 2
    // are read as widths; 3, a word, an empty value and a missing key all give nullopt.
    const struct {
        const char* Memo;
        std::optional<int> Width;
    } widths[] = {{"BarWidth=0", 0}, {"barwidth= 2 ", 2}, {"BarWidth=3", std::nullopt},
                  {"BarWidth=thick", std::nullopt}, {"BarWidth=", std::nullopt}, {"Font=x", std::nullopt}};
    for (const auto& w : widths)
        EXPECT_EQ(TGroupFormat(QString::fromLatin1(w.Memo)).BarWidth(), w.Width) << w.Memo;

    // Remove matches the key in any case and takes out the whole line with its CR LF.
    TGroupFormat format("Extra=1\r\nBarWidth=2\r\nFont=x\r\n");
    format.Remove("BARWIDTH");
    EXPECT_EQ(format.Text(), "Extra=1\r\nFont=x\r\n");
}

// Text starting with # is turned into the form the colour dialog stores. That is a colour name
// when one matches, otherwise $00 followed by the blue, green and red bytes, so #010203 becomes
// $00030201. Names in any case and plain integers are normalised the same way, and empty text
// stays empty.
TEST(GroupColourOption, HashColoursAreStoredAsTheColourDialogStoresThem) {
    const struct {
        const char* Typed;
        const char* Stored;
    } cases[] = {{"#FF0000", "clRed"}, {"#ff0000", "clRed"}, {"#010203", "$00030201"}, {"#A6CAF0", "clSkyBlue"},
                 {"clred", "clRed"},   {"255", "clRed"},     {"$00030201", "$00030201"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ColourOptionText(QString::fromLatin1(c.Typed)), QString::fromLatin1(c.Stored)) << c.Typed;
    // These fail for a wrong digit count (five and seven) and for a character that is not a hex
    // digit.
    for (const char* bad : {"#12345", "#GG0000", "#1234567"})
        EXPECT_THROW(ColourOptionText(QString::fromLatin1(bad)), EVzError) << bad;
    try {
        ColourOptionText("pink");
        ADD_FAILURE() << "pink accepted";
    } catch (const EVzError& e) {
        // A word that is neither a colour name nor a number is refused with the integer conversion
        // message, which quotes the text as typed.
        EXPECT_EQ(e.Message(), "'pink' is not a valid integer value");
    }
}

// A file name is data: one holding "%1" or "%2" comes back in the refusal as it is, and the
// limit still reads as a number.
TEST(GroupIconFile, ATooLargePictureIsNamedAsItIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // This name holds the placeholders the refusal message itself uses.
    const QString path = dir.filePath(QStringLiteral("50%1 off %2.png"));
    QFile file(path);
    // The file is one byte over the limit, so the size check alone is what refuses it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(MaxIconFileBytes + 1));
    file.close();
    try {
        ReadIconFile(path);
        ADD_FAILURE() << "a picture over the limit was read";
    } catch (const EVzError& e) {
        // The expected text fills the single placeholder once with the full path. If the message
        // were filled again, the "%1" inside the name would be replaced.
        EXPECT_EQ(e.Message(), QStringLiteral("The picture \"%1\" is larger than 8 MB.").arg(path));
    }
}

class GroupsTest : public DisplayFixture {
protected:
    // The stored group rows in ID order: "ID|Name|Colour|Format".
    QStringList Rows() {
        QStringList rows;
        TQuery q(dm.ffDB, "q", "select ID, Name, Colour, Format, length(Icon) from Category order by ID");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringList{q.AsString("ID"), q.AsString("Name"), q.AsString("Colour"), q.AsString("Format"),
                                q.Value(4).toString()}
                        .join('|');
        return rows;
    }
};

// Names are trimmed and compared without case. A found group returns its ID and does not mark the
// timeline modified.
TEST_F(GroupsTest, FindOrCreateMatchesNamesIgnoringCaseAndAppendsNewOnesAsTheImportDoes) {
    AddGroup("Wars");
    AddGroup("Kings", "clRed");
    dm.tblCategory.Refresh();
    // The current row is put on Kings so the end of the test can check that a created group does
    // not move it.
    dm.tblCategory.Locate("ID", 2);
    state.Modified = false;

    EXPECT_EQ(FindOrCreateGroup(dm, "  wARS "), 1);
    EXPECT_EQ(FindOrCreateGroup(dm, "KINGS"), 2);
    EXPECT_FALSE(state.Modified);
    // A new name is stored trimmed, under the largest ID plus 1, and only this creation sets
    // state.Modified.
    EXPECT_EQ(FindOrCreateGroup(dm, " Queens "), 3);
    EXPECT_EQ(FindOrCreateGroup(dm, "queens"), 3) << "later rows with the same name use the new group";
    // A name that is blank after trimming gives no group and adds no row.
    EXPECT_EQ(FindOrCreateGroup(dm, "   "), std::nullopt);
    // The new group takes the first colour of the palette; not the default bar colour.
    EXPECT_EQ(Rows(), (QStringList{"1|Wars|||", "2|Kings|clRed||", "3|Queens|$004B19E6||"}));
    EXPECT_EQ(dm.tblCategory.AsInteger("ID"), 2) << "the group table's current row is kept";
    EXPECT_TRUE(state.Modified);

    // With the event table read-only, a look-up that finds a name still answers. Creating a group
    // throws and leaves the table at three rows.
    dm.SetEventTableReadOnly(true);
    EXPECT_EQ(FindOrCreateGroup(dm, "kings"), 2) << "finding changes nothing";
    EXPECT_THROW(FindOrCreateGroup(dm, "Emperors"), EVzError);
    EXPECT_EQ(Rows().size(), 3);
}

namespace {
// A change with the fields `set` gives.
TGroupChange Change(const std::function<void(TGroupChange&)>& set) {
    TGroupChange c;
    set(c);
    return c;
}
} // namespace

TEST_F(GroupsTest, AddEditAndDeleteAsSingleChanges) {
    // AddGroup writes the font line and then the bar width line into Format, and the font text is
    // written back in normalised form, with StrikeOut becoming Strikeout.
    const int wars = ::AddGroup(dm, "Wars", Change([](TGroupChange& c) {
                                    c.Colour = "clRed";
                                    c.Font = "\"Arial\",10pt,StrikeOut,clBlue";
                                    c.BarWidth = 2;
                                }));
    EXPECT_EQ(wars, 1);
    EXPECT_EQ(Rows(), QStringList{"1|Wars|clRed|Font=\"Arial\",10pt,Strikeout,clBlue\r\nBarWidth=2\r\n|"});
    // A Shadow line is put ahead of the group's lines directly in the table, so the edits that
    // follow can be checked to keep a line they do not set.
    dm.ffDB.Execute("UPDATE Category SET Format = 'Shadow=1' || char(13,10) || Format WHERE ID = 1");

    // Only the fields this change sets are touched. The font line is replaced in place, BarWidth=2
    // and the colour stay, and the icon's four bytes are stored.
    EditGroup(dm, wars, Change([](TGroupChange& c) {
                  c.Name = "Battles";
                  c.Font = "\"Courier\",8pt,clBlack";
                  c.Icon = QByteArray("BMxx");
              }));
    EXPECT_EQ(Rows(), QStringList{"1|Battles|clRed|Shadow=1\r\nFont=\"Courier\",8pt,clBlack\r\nBarWidth=2\r\n|4"});
    // An empty colour, an empty font or an empty byte array clears that value. The Font line goes
    // and the icon's length field becomes empty.
    EditGroup(dm, wars, Change([](TGroupChange& c) {
                  c.Colour = "";
                  c.Font = "";
                  c.Icon = QByteArray();
              }));
    EXPECT_EQ(Rows(), QStringList{"1|Battles||Shadow=1\r\nBarWidth=2\r\n|"}) << "empty values unset";

    // A blank name, an unreadable colour or font, bar width 3 and a missing ID are each refused
    // with EVzError.
    const struct {
        int ID;
        TGroupChange Change;
    } refused[] = {{wars, Change([](TGroupChange& c) { c.Name = "  "; })},
                   {wars, Change([](TGroupChange& c) { c.Colour = "pink"; })},
                   {wars, Change([](TGroupChange& c) { c.Font = "\"Arial\",bigpt,clRed"; })},
                   {wars, Change([](TGroupChange& c) { c.BarWidth = 3; })},
                   {7, Change([](TGroupChange& c) { c.Name = "Seven"; })}};
    for (const auto& r : refused)
        EXPECT_THROW(EditGroup(dm, r.ID, r.Change), EVzError);
    EXPECT_THROW(::AddGroup(dm, "", {}), EVzError);
    EXPECT_THROW(DeleteGroup(dm, 7), EVzError);
    // Every refused call above leaves the single row exactly as it was.
    EXPECT_EQ(Rows(), QStringList{"1|Battles||Shadow=1\r\nBarWidth=2\r\n|"}) << "a refused change changes nothing";

    EXPECT_EQ(::AddGroup(dm, "Kings"), 2);
    DeleteGroup(dm, wars);
    EXPECT_EQ(Rows(), QStringList{"2|Kings|||"});
    // After group 1 is deleted, the largest ID is 2, so Queens gets 3 even though ID 1 is free.
    EXPECT_EQ(::AddGroup(dm, "Queens"), 3) << "the largest ID plus 1";
}

// With the event table read-only, the free functions throw for add, edit and delete, and so does
// each editor setter. Delete on the editor answers false rather than throwing.
TEST_F(GroupsTest, AProtectedTimelineRefusesEveryChange) {
    AddGroup("Wars");
    dm.tblCategory.Refresh();
    dm.SetEventTableReadOnly(true);
    const QStringList before = Rows();
    EXPECT_THROW(::AddGroup(dm, "Kings"), EVzError);
    EXPECT_THROW(EditGroup(dm, 1, Change([](TGroupChange& c) { c.Colour = "clRed"; })), EVzError);
    EXPECT_THROW(DeleteGroup(dm, 1), EVzError);

    TGroupsEditor editor(dm, tl);
    EXPECT_TRUE(editor.ReadOnly());
    ASSERT_TRUE(editor.HasCurrent());
    EXPECT_THROW(editor.New(), EVzError);
    EXPECT_FALSE(editor.Delete());
    EXPECT_THROW(editor.SetName("Battles"), EVzError);
    EXPECT_THROW(editor.SetColour(clRed), EVzError);
    EXPECT_THROW(editor.SetFont(TFontDef{}), EVzError);
    EXPECT_THROW(editor.SetBarWidth(2), EVzError);
    EXPECT_THROW(editor.SetIcon("BM"), EVzError);
    EXPECT_THROW(editor.ClearIcon(), EVzError);
    // With nothing pending, PostPending leaves the editor out of editing, and no row or change
    // count moves.
    editor.PostPending();
    EXPECT_FALSE(editor.Editing());
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(editor.ChangeCount(), 0);
}

// Where a group has no colour, font or width of its own, or one that cannot be read, the preview
// takes the timeline's event settings. The outline colour always comes from those settings.
TEST_F(GroupsTest, EditorPreviewFallsBackOnTheTimelineDefaults) {
    TEventListSettings& s = *tl.SettingsParts().Events;
    s.BarColor = clAqua;
    s.BarOutlineColor = clRed;
    s.LabelFont = TFontDef{"DejaVu Sans", 11, true, false, false, false, clBlack};
    // Bar width 0 is the default every fallback case below expects.
    tl.SetBarWidthOrd(0);
    TGroupsEditor editor(dm, tl);
    const auto check = [&](const char* what, TColor colour, const TFontDef& font, int width) {
        const TGroupPreview p = editor.Preview();
        EXPECT_EQ(p.BarColour, colour) << what;
        EXPECT_EQ(p.OutlineColour, clRed) << what;
        EXPECT_EQ(p.Font, font) << what;
        EXPECT_EQ(p.BarWidth, width) << what;
        // The pixel height is derived from the width through TtlBar::ThicknessPixels, the same as
        // on the timeline.
        EXPECT_EQ(p.BarPixels, TtlBar::ThicknessPixels(width)) << what;
    };
    // With no groups there is no current row, and the preview still gives the defaults.
    check("no groups", clAqua, s.LabelFont, 0);
    AddGroup("Plain");
    AddGroup("Styled", "$00030201", "Font=\"Courier\",9pt,Italic,clBlue\r\nBarWidth=2\r\n");
    // An unreadable colour, a font line that cannot be parsed and bar width 9 all fall back to the
    // defaults instead of failing.
    AddGroup("Broken", "pink", "Font=nonsense\r\nBarWidth=9\r\n");
    dm.tblCategory.Refresh();
    editor.Select(1);
    check("without colour and format", clAqua, s.LabelFont, 0);
    // Falling back fills only the preview; the group's own colour text is not given the default.
    EXPECT_EQ(editor.Current().Colour, "") << "the colour text stays empty until a colour is picked";
    editor.Select(2);
    check("own colour, font and width", RgbColour(1, 2, 3), (TFontDef{"Courier", 9, false, true, false, false, clBlue}), 2);
    editor.Select(3);
    check("unreadable texts", clAqua, s.LabelFont, 0);
}

// The editor keeps setter changes pending and writes them only when another group is selected or
// PostPending is called. All the pending changes of one group count as one change.
TEST_F(GroupsTest, EditorChangesArePostedWhenMovingOnAndCountAsChanges) {
    AddGroup("Wars", {}, "Shadow=1\r\n");
    AddGroup("Kings");
    dm.tblCategory.Refresh();
    state.Modified = false;
    TGroupsEditor editor(dm, tl);
    editor.Select(1);
    editor.SetColour(RgbColour(255, 0, 0));
    editor.SetBarWidth(2);
    editor.SetFont(TFontDef{"Arial", 10, false, false, false, true, clBlack});
    editor.SetName("Battles");
    EXPECT_TRUE(editor.Editing());
    // The preview already uses the pending colour before it is written.
    EXPECT_EQ(editor.Preview().BarColour, clRed) << "the preview shows the pending change";
    EXPECT_EQ(Rows().first(), "1|Wars||Shadow=1\r\n|") << "nothing is written before the group is left";
    editor.Select(2);
    // Shadow=1 is kept, and the new lines are appended after it in the order the test set them,
    // BarWidth first and then Font. A pure red pick is stored as clRed.
    EXPECT_EQ(Rows().first(), "1|Battles|clRed|Shadow=1\r\nBarWidth=2\r\nFont=\"Arial\",10pt,Strikeout,clBlack\r\n|");
    EXPECT_TRUE(state.Modified) << "a changed group is saved with the timeline";
    // Four setter calls on one group, posted together, count once.
    EXPECT_EQ(editor.ChangeCount(), 1);

    editor.SetColour(RgbColour(1, 2, 3));
    editor.PostPending();
    // RgbColour(1, 2, 3) is stored as $00030201, as the colour option stores it.
    EXPECT_EQ(Rows()[1], "2|Kings|$00030201||");

    // New writes an empty row at once and makes it current.
    EXPECT_EQ(editor.New(), 3);
    EXPECT_EQ(editor.CurrentID(), 3);
    EXPECT_EQ(Rows()[2], "3||||");
    EXPECT_TRUE(editor.Delete());
    EXPECT_EQ(Rows().size(), 2);
    // The count is 1 for Wars, 1 for Kings' colour, 1 for New and 1 for Delete, giving 4.
    EXPECT_EQ(editor.ChangeCount(), 4);
}

// Deleting a group leaves its events' CategoryID as it was. Shown events then take the bar colour,
// thickness and label font from the timeline's defaults, and the event table's Group lookup is
// empty.
TEST_F(GroupsTest, ADeletedGroupLeavesItsEventsWithoutAGroup) {
    const int wars = AddGroup("Wars", "clRed", "BarWidth=2\r\nFont=\"Courier\",20pt,clBlue\r\n");
    TEventRow somme;
    somme.Name = "Somme";
    somme.Start = 1916;
    somme.Group = wars;
    const int event = Add(somme);
    dm.tblCategory.Refresh();
    SetUnits(usYearsAndMonths);
    Show(1900, 1950);
    // Before the delete, the group's colour and bar width 2 are what the bar shows.
    EXPECT_EQ(Event(event).Bar().FillColor(), clRed);
    EXPECT_EQ(Event(event).Bar().Thickness(), 2);

    DeleteGroup(dm, wars);
    Show(1900, 1950);
    EXPECT_EQ(StoredText(event, "CategoryID"), QString::number(wars)) << "the event keeps its CategoryID";
    EXPECT_EQ(Event(event).GroupName(), "");
    EXPECT_EQ(Event(event).Bar().FillColor(), tl.SettingsParts().Events->BarColor);
    EXPECT_EQ(Event(event).Bar().Thickness(), tl.BarWidthOrd());
    EXPECT_EQ(Event(event).Label().Font(), tl.SettingsParts().Events->LabelFont);
    dm.tblEvent.Refresh();
    dm.tblEvent.Locate("ID", event);
    EXPECT_EQ(dm.tblEvent.AsString("Group"), "") << "the event table's lookup";
}
