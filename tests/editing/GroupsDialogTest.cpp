// SPDX-License-Identifier: GPL-3.0-or-later
// The groups dialog driven through its controls, with the colour, font, bar width and file
// dialogs answered through the modal hook and the scripted dialogs.
#include "display/DisplayFixture.h"

#include "common/ColourText.h"
#include "common/PictureDecode.h"
#include "display/ui/TBarWidthChoice.h"
#include "display/ui/TdlgFont.h"
#include "display/ui/TfrmBarWidth.h"
#include "editing/ui/TGroupBarPreview.h"
#include "editing/ui/TfrmCategory.h"
#include "common/ui/TModalHookScope.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Scripted dialogs that also remember the options of the file dialogs.
class TRecordingDialogs : public TScriptedDialogs {
public:
    // Records each file dialog's options before giving the scripted answer, so tests can check the
    // starting folder and filter.
    std::optional<QString> OpenFileName(const TFileDialogOptions& options) override {
        Opened.push_back(options);
        return TScriptedDialogs::OpenFileName(options);
    }
    std::vector<TFileDialogOptions> Opened;
};
} // namespace

// Two groups: "Wars" (ID 1, no colour, Format "Shadow=1\r\n") and "Kings" (ID 2, clBlue). Modified
// is cleared afterwards, so a test sees only the changes made through the dialog.
class GroupsDialogTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        AddGroup("Wars", {}, "Shadow=1\r\n");
        AddGroup("Kings", "clBlue");
        dm.tblCategory.Refresh();
        state.Modified = false;
    }

    // Runs the dialog: `drive` works its controls, then "Close" is clicked. Nested dialogs are
    // answered from the members below.
    bool Run(const std::function<void(TfrmCategory&)>& drive) {
        // Dispatches by dialog type. The groups dialog is driven and then closed. The colour, font
        // and bar width dialogs record what they started with, then reject if their answer is
        // empty or apply it and accept. Any other dialog fails the test.
        TModalHookScope hook([&](QDialog& d) -> int {
            if (auto* groups = qobject_cast<TfrmCategory*>(&d)) {
                drive(*groups);
                groups->btnClose->click();
                return groups->result();
            }
            if (auto* colour = qobject_cast<QColorDialog*>(&d)) {
                colourStart = colour->currentColor();
                if (!colourAnswer)
                    return QDialog::Rejected;
                colour->setCurrentColor(*colourAnswer);
                return QDialog::Accepted;
            }
            if (auto* font = qobject_cast<TdlgFont*>(&d)) {
                fontStart = font->FontDef();
                if (!fontAnswer)
                    return QDialog::Rejected;
                font->SetFontDef(*fontAnswer);
                return QDialog::Accepted;
            }
            if (auto* width = qobject_cast<TfrmBarWidth*>(&d)) {
                // Records whether the bar width dialog shows its tshOther page.
                otherPageShown = width->pgcBarWidth->isTabVisible(width->pgcBarWidth->indexOf(width->tshOther));
                widthStart = width->barWidth->Checked();
                if (!widthAnswer)
                    return QDialog::Rejected;
                // The answer is an index into the radio buttons, and clicking one selects that
                // width.
                width->barWidth->rbnWidth[size_t(*widthAnswer)]->click();
                return QDialog::Accepted;
            }
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return QDialog::Rejected;
        });
        return dialog.Execute();
    }
    // Selects the single list entry named exactly `name`; the ASSERT returns only from this
    // helper, and the test carries on.
    static void Pick(TfrmCategory& g, const QString& name) {
        const auto items = g.lstGroups->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        g.lstGroups->setCurrentItem(items.first());
    }
    static QStringList ListNames(TfrmCategory& g) {
        QStringList names;
        for (int i = 0; i < g.lstGroups->count(); ++i)
            names << g.lstGroups->item(i)->text();
        return names;
    }
    // The field is placed into the SQL as text, so an expression such as "hex(Icon)" works too;
    // the first column is returned as a string, empty for NULL.
    QString Stored(int id, const char* field) {
        TQuery q(dm.ffDB, "q", QStringLiteral("select %1 from Category where ID = %2").arg(field).arg(id));
        q.Open();
        return q.Value(0).toString();
    }
    // One "ID|Name|Colour|Format|hex(Icon)" string per group in ID order, with NULLs empty, so
    // "Kings" reads "2|Kings|clBlue||".
    QStringList Rows() {
        QStringList rows;
        TQuery q(dm.ffDB, "q", "select ID, Name, Colour, Format, hex(Icon) from Category order by ID");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringList{q.AsString("ID"), q.AsString("Name"), q.AsString("Colour"), q.AsString("Format"),
                                q.Value(4).toString()}
                        .join('|');
        return rows;
    }

    // The icons folder is declared before the dialog, so it is initialised first and ready to be
    // handed to the dialog's constructor; the trailing slash is part of the value the first
    // picture dialog is checked against.
    QString icons = vztest::NewTempFolder("icons") + "/";
    TfrmCategory dialog{dm, tl, icons};
    std::optional<QColor> colourAnswer;
    std::optional<TFontDef> fontAnswer;
    std::optional<int> widthAnswer;
    QColor colourStart;
    TFontDef fontStart;
    // otherPageShown starts true and widthStart at -1, so the checks can tell that the bar width
    // dialog ran and hid its page.
    bool otherPageShown = true;
    int widthStart = -1;
};

// The list is sorted by name. Typing renames the list entry and the preview at once, but the store
// is written only when another group is picked, and the list then re-sorts. The Close click posts
// the last pending change and marks the timeline modified.
TEST_F(GroupsDialogTest, ListsGroupsByNameAndMovingPostsAPendingName) {
    EXPECT_TRUE(Run([&](TfrmCategory& g) {
        EXPECT_EQ(g.windowTitle(), "Groups");
        EXPECT_EQ(ListNames(g), (QStringList{"Kings", "Wars"}));
        Pick(g, "Wars");
        EXPECT_EQ(g.edtName->text(), "Wars");
        EXPECT_EQ(g.pnlPreview->LabelText(), "Wars") << "the preview shows the group's name";
        EXPECT_EQ(g.edtName->toolTip(), "Name of group.");
        g.edtName->selectAll();
        QTest::keyClicks(g.edtName, "Battles");
        EXPECT_EQ(g.lstGroups->currentItem()->text(), "Battles") << "the list follows the typing";
        EXPECT_EQ(g.pnlPreview->LabelText(), "Battles") << "and so does the preview";
        EXPECT_EQ(Stored(1, "Name"), "Wars") << "posted only when the group is left";
        Pick(g, "Kings");
        EXPECT_EQ(Stored(1, "Name"), "Battles");
        EXPECT_EQ(ListNames(g), (QStringList{"Battles", "Kings"}));
        EXPECT_EQ(g.lstGroups->currentItem()->text(), "Kings");
        QTest::keyClicks(g.edtName, "hip");
    }));
    EXPECT_EQ(Stored(2, "Name"), "Kingship") << "Close posts the pending change";
    EXPECT_TRUE(state.Modified);
}

// A picked colour is stored as its colour name when it has one, otherwise as $00 plus blue, green
// and red in hex, so (1, 2, 3) gives $00030201. A cancelled pick leaves clBlue, and the dialog
// starts at the preview's blue.
TEST_F(GroupsDialogTest, BarColourStoresTheColourTextOfThePickedColour) {
    const struct {
        QColor Picked;
        const char* Stored;
    } cases[] = {{QColor(255, 0, 0), "clRed"}, {QColor(1, 2, 3), "$00030201"}, {QColor(166, 202, 240), "clSkyBlue"}};
    for (const auto& c : cases) {
        colourAnswer = c.Picked;
        Run([&](TfrmCategory& g) {
            Pick(g, "Wars");
            g.btnBarColour->click();
            EXPECT_EQ(g.pnlPreview->Preview().BarColour, FromQColor(c.Picked));
        });
        EXPECT_EQ(Stored(1, "Colour"), c.Stored);
    }
    colourAnswer.reset();
    Run([&](TfrmCategory& g) {
        Pick(g, "Kings");
        g.btnBarColour->click();
    });
    EXPECT_EQ(colourStart, QColor(0, 0, 255)) << "the colour dialog starts at the preview's colour";
    EXPECT_EQ(Stored(2, "Colour"), "clBlue") << "cancelled: unchanged";
}

// With no font of its own, the group's font dialog starts from the timeline's label font. The
// chosen font is written as a Font line after the existing "Shadow=1" line, listing name, size,
// style items and colour: (128, 0, 0) is written as clMaroon. The next run starts from that font,
// and a cancel leaves Format as it was.
TEST_F(GroupsDialogTest, FontIsWrittenIntoFormatKeepingItsOtherLines) {
    const TFontDef labels{"Liberation Sans", 12, true, false, false, false, clRed};
    tl.SettingsParts().Events->LabelFont = labels;
    fontAnswer = TFontDef{"Liberation Serif", 14, false, false, false, true, RgbColour(128, 0, 0)};
    Run([&](TfrmCategory& g) {
        Pick(g, "Wars");
        g.btnFont->click();
        EXPECT_EQ(g.pnlPreview->Preview().Font, *fontAnswer);
    });
    EXPECT_EQ(fontStart, labels) << "the font dialog starts with the default label font";
    EXPECT_EQ(Stored(1, "Format"), "Shadow=1\r\nFont=\"Liberation Serif\",14pt,Strikeout,clMaroon\r\n")
        << "the unknown line stays";

    fontAnswer = TFontDef{"Liberation Sans", 9, false, false, false, false, RgbColour(1, 2, 3)};
    Run([&](TfrmCategory& g) {
        Pick(g, "Wars");
        g.btnFont->click();
    });
    EXPECT_EQ(fontStart, (TFontDef{"Liberation Serif", 14, false, false, false, true, RgbColour(128, 0, 0)}))
        << "then with the group's font";
    EXPECT_EQ(Stored(1, "Format"), "Shadow=1\r\nFont=\"Liberation Sans\",9pt,$00030201\r\n")
        << "no style items; a colour outside the list";

    fontAnswer.reset();
    Run([&](TfrmCategory& g) {
        Pick(g, "Wars");
        g.btnFont->click();
    });
    EXPECT_EQ(Stored(1, "Format"), "Shadow=1\r\nFont=\"Liberation Sans\",9pt,$00030201\r\n") << "cancelled";
}

// With the timeline's width at 0 the bar is 5 pixels, and answer 2 makes it 25, with the label 5
// pixels past the bar. The dialog hides its other page and starts on the timeline's width, then on
// the group's own width once "BarWidth=2" is stored.
TEST_F(GroupsDialogTest, BarWidthRunsTheBarSettingsWithoutItsOtherPage) {
    tl.SetBarWidthOrd(0);
    widthAnswer = 2;
    Run([&](TfrmCategory& g) {
        Pick(g, "Wars");
        EXPECT_EQ(g.pnlPreview->Preview().BarPixels, 5);
        g.btnBarWidth->click();
        EXPECT_EQ(g.pnlPreview->Preview().BarPixels, 25);
        EXPECT_EQ(g.pnlPreview->LabelRect().left(), g.pnlPreview->BarRect().right() + 1 + 5)
            << "the label 5 pixels right of the bar";
    });
    EXPECT_FALSE(otherPageShown);
    EXPECT_EQ(widthStart, 0) << "the timeline's default width is checked";
    EXPECT_EQ(Stored(1, "Format"), "Shadow=1\r\nBarWidth=2\r\n");

    widthAnswer.reset();
    Run([&](TfrmCategory& g) {
        Pick(g, "Wars");
        g.btnBarWidth->click();
    });
    EXPECT_EQ(widthStart, 2) << "the group's width is checked";
    EXPECT_EQ(Stored(1, "Format"), "Shadow=1\r\nBarWidth=2\r\n") << "cancelled: unchanged";
}

// The first picture dialog starts in the icons folder with the standard picture filter, and the
// BMP is stored byte for byte. The second file, not a picture, is refused with a message and
// leaves the icon loaded; its dialog starts where the last picture came from. No Picture empties
// the Icon column.
TEST_F(GroupsDialogTest, PictureLoadsTheFileUnchangedAndNoPictureClearsIt) {
    TRecordingDialogs files;
    TDialogsScope scope(files);
    const QByteArray bmp = PictureBytes(QImage(32, 32, QImage::Format_RGB32), "BMP");
    ASSERT_TRUE(vztest::WriteAll(folder + "/flag.bmp", bmp));
    ASSERT_TRUE(vztest::WriteAll(folder + "/notes.jpg", "not a picture"));
    files.QueueFileName(folder + "/flag.bmp");
    files.QueueFileName(folder + "/notes.jpg");
    Run([&](TfrmCategory& g) {
        Pick(g, "Kings");
        EXPECT_FALSE(g.btnNoPicture->isEnabled()) << "nothing to clear";
        EXPECT_EQ(g.imgIcon->toolTip(), TfrmCategory::IconHint());
        g.btnPicture->click();
        EXPECT_FALSE(g.imgIcon->pixmap().isNull());
        EXPECT_TRUE(g.btnNoPicture->isEnabled());
        g.btnPicture->click();
    });
    ASSERT_EQ(files.Opened.size(), 2u);
    EXPECT_EQ(files.Opened[0].InitialFolder, icons);
    EXPECT_EQ(files.Opened[0].Filter, PictureOpenFilter());
    EXPECT_EQ(files.Opened[1].InitialFolder, folder + "/") << "then where the last picture came from";
    EXPECT_EQ(files.ShownTexts(), QStringList{QStringLiteral("\"%1/notes.jpg\" is not a picture file.").arg(folder)});
    EXPECT_EQ(Stored(2, "hex(Icon)"), QString::fromLatin1(bmp.toHex().toUpper())) << "the bytes as loaded";

    Run([&](TfrmCategory& g) {
        Pick(g, "Kings");
        g.btnNoPicture->click();
        EXPECT_TRUE(g.imgIcon->pixmap().isNull());
    });
    EXPECT_EQ(Stored(2, "hex(Icon)"), "");
}

// New takes the largest ID plus 1 (3) and lists "(no name)" until it is named. Picking "Wars"
// posts "Queens", and Delete then removes "Wars" from both the list and the table.
TEST_F(GroupsDialogTest, NewAndDelete) {
    Run([&](TfrmCategory& g) {
        g.btnNew->click();
        EXPECT_EQ(g.Editor().CurrentID(), 3) << "the largest ID plus 1";
        EXPECT_EQ(g.lstGroups->currentItem()->text(), "(no name)");
        EXPECT_EQ(g.edtName->text(), "");
        QTest::keyClicks(g.edtName, "Queens");
        Pick(g, "Wars");
        g.btnDelete->click();
        EXPECT_EQ(ListNames(g), (QStringList{"Kings", "Queens"}));
    });
    EXPECT_EQ(Rows(), (QStringList{"2|Kings|clBlue||", "3|Queens|||"}));
    EXPECT_TRUE(state.Modified);
}

// With no groups, only New is enabled and the preview shows the timeline's default bar colour;
// Execute returns false, as it does when nothing changes in the protected test.
TEST_F(GroupsDialogTest, WithoutGroupsOnlyNewIsOffered) {
    dm.ffDB.Execute("DELETE FROM Category");
    dm.tblCategory.Refresh();
    EXPECT_FALSE(Run([&](TfrmCategory& g) {
        EXPECT_EQ(g.lstGroups->count(), 0);
        EXPECT_TRUE(g.btnNew->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{g.btnDelete, g.btnBarColour, g.btnFont, g.btnPicture,
                                                         g.btnNoPicture, g.btnBarWidth, g.edtName})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(g.pnlPreview->Preview().BarColour, tl.SettingsParts().Events->BarColor) << "the defaults";
    }));
}

// The Icon is set so No Picture would have something to clear, and every nested dialog has an
// answer ready, so any change that slipped through would show in the rows. The buttons are
// disabled and the slots are also called directly; the rows, the file dialog log and Modified must
// all stay as before.
TEST_F(GroupsDialogTest, AProtectedTimelineChangesNoRowThroughTheDialog) {
    TRecordingDialogs files;
    TDialogsScope scope(files);
    ASSERT_TRUE(vztest::WriteAll(folder + "/flag.bmp", PictureBytes(QImage(8, 8, QImage::Format_RGB32), "BMP")));
    files.QueueFileName(folder + "/flag.bmp");
    dm.ffDB.Execute("UPDATE Category SET Icon = x'424D' WHERE ID = 1");
    dm.SetEventTableReadOnly(true);
    const QStringList before = Rows();
    colourAnswer = QColor(255, 0, 0);
    fontAnswer = TFontDef{"Liberation Serif", 20, false, false, false, false, clBlack};
    widthAnswer = 2;
    EXPECT_FALSE(Run([&](TfrmCategory& g) {
        EXPECT_TRUE(g.lblProtected->isVisibleTo(&g));
        EXPECT_EQ(g.lblProtected->text(), "This timeline is protected, so changes cannot be made. See File | Properties.");
        for (const QString& name : {QStringLiteral("Wars"), QStringLiteral("Kings")}) {
            Pick(g, name);
            EXPECT_TRUE(g.edtName->isReadOnly());
            QTest::keyClicks(g.edtName, "x");
            for (QPushButton* b : {g.btnNew, g.btnDelete, g.btnBarColour, g.btnFont, g.btnPicture, g.btnNoPicture,
                                   g.btnBarWidth}) {
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
                b->click();
            }
            g.NewGroup();
            g.DeleteGroup();
            g.ChooseColour();
            g.ChooseFont();
            g.ChoosePicture();
            g.NoPicture();
            g.ChooseBarWidth();
        }
    }));
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(files.Opened.empty());
    EXPECT_FALSE(state.Modified);
}
