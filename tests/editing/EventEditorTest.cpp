// SPDX-License-Identifier: GPL-3.0-or-later
// The event editor on a timeline document: opening in either entry kind, OK's writing order and
// its refusals, Cancel, groups, tags, links, parents, pictures and a protected timeline.
#include "EditingFixture.h"

#include "common/Errors.h"
#include "common/Progress.h"
#include "display/TTimeLine.h"
#include "editing/EditItemForm.h"
#include "editing/ImageImport.h"
#include "editing/PictureField.h"
#include "editing/ui/TParentEventModel.h"
#include "editing/ui/TdlgEditLink.h"
#include "editing/ui/TfrmEditItem.h"
#include "editing/ui/TfrmImageImport.h"
#include "common/ui/TModalHookScope.h"
#include "time/TmLnDateUtils.h"
#include "time/ui/TDateEntry.h"
#include "time/ui/TTimeNumberBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Turns a calendar date into the time value stored in the Start and End columns.
TTimeValue Day(int y, int m, int d) {
    return DateToValue(QDate(y, m, d));
}
} // namespace

// Five events; as the later tests show, event 2 belongs to the group "Wars", 3 is a child of 2 and
// 4 a child of 3, and 5 has no group, parent or end.
class EventEditorTest : public EditingFixture {
protected:
    void SetUp() override {
        OpenTimeline(usCalendarDates);
        AddEvent(1, "Moon landing", Day(1969, 7, 20), Day(1969, 7, 20));
        AddEvent(2, "Apollo programme", Day(1961, 5, 25), Day(1972, 12, 19), 1);
        AddEvent(3, "Apollo 11 crew", Day(1969, 7, 16), {}, {}, 2);
        AddEvent(4, "Splashdown", Day(1969, 7, 24), {}, {}, 3);
        AddEvent(5, "Sputnik", Day(1957, 10, 4));
        ShowAll();
    }
};

// An end equal to the start opens as a blank end box and saves as a single point with End NULL;
// while the editor is open the row is in edit mode and SkipDateEntry is set, and a successful Save
// clears both.
TEST_F(EventEditorTest, EndEqualToStartOpensEmptyAndSavesAPoint) {
    TfrmEditItem editor(Shown(1));
    EXPECT_EQ(editor.EntryKind(), TEntryKind::Date);
    EXPECT_TRUE(doc.Data().SkipDateEntry());
    EXPECT_TRUE(doc.Data().tblEvent.Editing());
    EXPECT_EQ(editor.dtpStart->Text(), ShortDateText(Day(1969, 7, 20)));
    EXPECT_EQ(editor.dtpEnd->Text(), "");
    EXPECT_FALSE(editor.edtStartMajor->isVisibleTo(&editor));
    EXPECT_FALSE(editor.pgcEdit->isTabVisible(5)) << "the Test tab stays hidden";
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Stored(1, "Start").toDouble(), Day(1969, 7, 20));
    EXPECT_FALSE(Stored(1, "End").isValid()) << "saved as a single-point event";
    EXPECT_FALSE(doc.Data().SkipDateEntry());
    EXPECT_FALSE(doc.Data().tblEvent.Editing());
}

// Records the progress stages of a save and the help topics sent by the two help links; the link
// text passed is arbitrary.
TEST_F(EventEditorTest, SavingStagesNoEndDateAndHelpTopics) {
    TRecordingProgress progress;
    TProgress* previous = SetProgress(&progress);
    TfrmEditItem editor(Shown(2));
    QStringList topics;
    QObject::connect(&editor, &TfrmEditItem::HelpRequested, [&topics](const QString& t) { topics << t; });
    Q_EMIT editor.lnkHelp->linkActivated("#");
    Q_EMIT editor.lnkDateTips->linkActivated("#");
    EXPECT_EQ(topics, (QStringList{"Edit Event", "Edit Event_dates"}));
    // The "no end date" link blanks the end box, so the range event 2 is saved without an end.
    Q_EMIT editor.lnkNoEndDate->linkActivated("#");
    EXPECT_EQ(editor.dtpEnd->Text(), "");
    const bool saved = editor.Save();
    // The previous progress is restored before the assertion, so a failing ASSERT cannot return
    // while the local recorder is still installed.
    SetProgress(previous);
    ASSERT_TRUE(saved);
    EXPECT_EQ(progress.Stages(), (QStringList{"Saving event...", "Saving event (writing data)...",
                                              "Saving event (data entry refresh)...", "Saving event (updating timeline)..."}));
    EXPECT_FALSE(progress.Visible());
    EXPECT_FALSE(Stored(2, "End").isValid());
}

// Each refused case opens a fresh editor on event 2; Save fails, a message is shown, and the row
// stays in edit mode until CancelEdit, after which the stored start is unchanged.
TEST_F(EventEditorTest, RefusedTimesKeepTheDialogOpenWithTheRowEditing) {
    const struct {
        const char* What;
        QString Start, End;
        const char* Warning;
    } cases[] = {
        {"a lone end date", "", "20/07/1969", "Please enter a start value."},
        {"swapped dates", "20/07/1969", "10/07/1969", ""},
        {"no name", "20/07/1969", "", "Please enter a name for the event."},
    };
    for (const auto& c : cases) {
        dialogs.ClearShown();
        TfrmEditItem editor(Shown(2));
        editor.dtpStart->SetText(c.Start);
        editor.dtpEnd->SetText(c.End);
        if (QString(c.What) == "no name")
            editor.memName->setPlainText("");
        EXPECT_FALSE(editor.Save()) << c.What;
        ASSERT_FALSE(dialogs.Shown().empty()) << c.What;
        // The swapped-dates case has an empty warning, so only the fact that a message was shown
        // is checked, not its text.
        if (*c.Warning) {
            EXPECT_EQ(dialogs.Shown().back().Text, c.Warning) << c.What;
        }
        EXPECT_TRUE(doc.Data().tblEvent.Editing()) << c.What;
        editor.CancelEdit();
        EXPECT_EQ(Stored(2, "Start").toDouble(), Day(1961, 5, 25)) << c.What;
    }
}

// Calls StoreEditorTimes directly on row 5, with no dialog; a zero time value and empty text mean
// "no date". A lone end of 2 Jan 2000 is stored as the start with End NULL, and a start of 1 Mar
// with an end of 2 Jan is stored swapped, as 2 Jan to 1 Mar.
TEST_F(EventEditorTest, DateEntryStoresALoneEndAsStartAndExchangesSwappedDates) {
    TTable& row = doc.Data().tblEvent;
    const struct {
        const char* What;
        TTimeValue Start, End;
        QVariant StoredStart, StoredEnd;
    } cases[] = {
        {"lone end", 0, Day(2000, 1, 2), Day(2000, 1, 2), {}},
        {"swapped", Day(2000, 3, 1), Day(2000, 1, 2), Day(2000, 1, 2), Day(2000, 3, 1)},
        {"in order", Day(2000, 1, 2), Day(2000, 3, 1), Day(2000, 1, 2), Day(2000, 3, 1)},
        {"start only", Day(2000, 1, 2), 0, Day(2000, 1, 2), {}},
    };
    for (const auto& c : cases) {
        // Each case finds row 5 and edits it again, because Post ends the previous edit and the
        // check reads the committed values.
        ASSERT_TRUE(row.Locate("ID", 5));
        row.Edit();
        TEditorTimes t;
        t.Kind = TEntryKind::Date;
        t.StartDate = c.Start;
        t.StartDateText = c.Start ? ShortDateText(c.Start) : QString();
        t.EndDate = c.End;
        t.EndDateText = c.End ? ShortDateText(c.End) : QString();
        StoreEditorTimes(t, usCalendarDates, row);
        row.Post();
        EXPECT_EQ(Stored(5, "Start"), c.StoredStart) << c.What;
        EXPECT_EQ(Stored(5, "End"), c.StoredEnd) << c.What;
    }
}

// Event 2 opens in "Wars" with its end date. Unticking the group writes a NULL CategoryID even
// though the combo still shows a name. The tags " a, ,b@" are stored as "a, b, ": blanks trimmed,
// the empty item dropped, '@' removed and each tag followed by ", ". The text view becomes
// TextStyle 1, and the notes keep their CRLF.
TEST_F(EventEditorTest, GroupTagsTextViewAndImportedIdAreWrittenOnOk) {
    TfrmEditItem editor(Shown(2));
    EXPECT_TRUE(editor.chkInGroup->isChecked());
    EXPECT_EQ(editor.cmbGroup->currentText(), "Wars");
    EXPECT_EQ(editor.dtpEnd->Text(), ShortDateText(Day(1972, 12, 19)));
    editor.chkInGroup->setChecked(false);
    editor.edtTags->setText(" a, ,b@");
    editor.chkTextView->setChecked(true);
    editor.edtImportedID->setText("row-17");
    editor.memNotes->setPlainText("Notes\r\nhere");
    ASSERT_TRUE(editor.Save());
    EXPECT_FALSE(Stored(2, "CategoryID").isValid()) << "unticked clears the group though the list shows one";
    EXPECT_EQ(Stored(2, "str1").toString(), "a, b, ");
    EXPECT_EQ(Stored(2, "TextStyle").toInt(), 1);
    EXPECT_EQ(Stored(2, "str2").toString(), "row-17");
    EXPECT_EQ(Stored(2, "Notes").toString(), "Notes\r\nhere");

    // ShowAll runs again before the second editor is opened on event 5; choosing "Kings" stores
    // group ID 2, and tags never touched stay NULL.
    ShowAll();
    TfrmEditItem again(Shown(5));
    again.chkInGroup->setChecked(true);
    again.cmbGroup->setCurrentIndex(again.cmbGroup->findText("Kings"));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Stored(5, "CategoryID").toInt(), 2);
    EXPECT_FALSE(Stored(5, "str1").isValid()) << "tags never set stay unset";
}

TEST_F(EventEditorTest, InAGroupAsksForTheGroupAndIsNotOfferedWithoutOne) {
    // Ticked with no group chosen: OK says what is needed and the editor stays open.
    TfrmEditItem editor(Shown(5));
    ASSERT_TRUE(editor.chkInGroup->isEnabled());
    int shown = 0;
    {
        // The hook runs in place of the modal loop: the first OK, with the box ticked and no group
        // chosen (index -1), shows the notice and leaves the result at 0; the second OK accepts,
        // and the value returned becomes Run's result.
        TModalHookScope hook([&](QDialog& d) {
            ++shown;
            auto& e = dynamic_cast<TfrmEditItem&>(d);
            e.chkInGroup->setChecked(true);
            EXPECT_EQ(e.cmbGroup->currentIndex(), -1);
            e.btnOK->click();
            EXPECT_EQ(dialogs.ShownTexts(), QStringList{TfrmEditItem::ChooseGroupNotice()});
            EXPECT_TRUE(doc.Data().tblEvent.Editing()) << "nothing posted, the editor still open";
            EXPECT_EQ(e.result(), 0);
            e.cmbGroup->setCurrentIndex(e.cmbGroup->findText("Kings"));
            e.btnOK->click();
            return e.result();
        });
        EXPECT_EQ(TModalRunner::Run(editor), int(QDialog::Accepted));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Stored(5, "CategoryID").toInt(), 2);

    // A timeline without groups: nothing to tick.
    doc.Data().ffDB.Execute("UPDATE Event SET CategoryID = NULL");
    doc.Data().ffDB.Execute("DELETE FROM Category");
    doc.Data().tblCategory.Refresh();
    ShowAll();
    TfrmEditItem none(Shown(2));
    EXPECT_FALSE(none.chkInGroup->isEnabled());
    EXPECT_FALSE(none.chkInGroup->isChecked());
    EXPECT_EQ(none.chkInGroup->toolTip(), TfrmEditItem::NoGroupsHint());
    EXPECT_EQ(none.cmbGroup->placeholderText(), TfrmEditItem::NoGroupsText()) << "said where it shows";
    dialogs.ClearShown();
    ASSERT_TRUE(none.Save());
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_FALSE(Stored(2, "CategoryID").isValid());
}

// Row 5 is reset for each case to dbl1 = 0.1 + 0.2, which the box must show with every digit as
// 0.30000000000000004, so leaving it untouched saves the same double. "1,234.5" is read with its
// group separator as 1234.5, blanks around a number are trimmed, an empty box stores NULL, and
// ticking Test complete sets both boo1 and boo2 to 1. Text that is not a finite number is refused
// with its message, and the stored values stay as they were.
TEST_F(EventEditorTest, ReportFieldsOfTheTestTabAreWrittenOnOk) {
    const QVariant unset;
    const struct {
        const char* What;
        QString Mileage1, Mileage2;
        bool TestComplete;
        const char* Error; // refused with this message, nothing stored
        QVariant Dbl1, Dbl2, Boo1, Boo2;
    } cases[] = {
        {"untouched", "0.30000000000000004", "", false, "", 0.1 + 0.2, unset, unset, unset},
        {"numbers", "12.5", "1,234.5", false, "", 12.5, 1234.5, unset, unset},
        {"blanks around the number", " 7.25 ", "", false, "", 7.25, unset, unset, unset},
        {"emptied", "", "", false, "", unset, unset, unset, unset},
        {"test complete ticks the report", "0.30000000000000004", "", true, "", 0.1 + 0.2, unset, 1, 1},
        {"not a number", "12 km", "", false, "'12 km' is not a valid floating point value", 0.1 + 0.2, unset, unset, unset},
        {"infinite", "inf", "", false, "'inf' is not a valid floating point value", 0.1 + 0.2, unset, unset, unset},
    };
    for (const auto& c : cases) {
        // Labels every failure in this pass with the case name.
        SCOPED_TRACE(c.What);
        doc.Data().ffDB.Execute("UPDATE Event SET dbl1 = ?1, dbl2 = NULL, boo1 = NULL, boo2 = NULL WHERE ID = 5",
                                {0.1 + 0.2});
        ShowAll();
        dialogs.ClearShown();
        TfrmEditItem editor(Shown(5));
        EXPECT_EQ(editor.edtMileage1->text(), "0.30000000000000004") << "the stored value exactly";
        EXPECT_EQ(editor.edtMileage2->text(), "");
        EXPECT_FALSE(editor.chkIncludeInReport->isChecked());
        editor.edtMileage1->setText(c.Mileage1);
        editor.edtMileage2->setText(c.Mileage2);
        editor.chkTestComplete->setChecked(c.TestComplete);
        if (*c.Error) {
            EXPECT_FALSE(editor.Save());
            EXPECT_EQ(dialogs.ShownTexts(), QStringList{c.Error});
            EXPECT_TRUE(doc.Data().tblEvent.Editing()) << "the dialog stays open";
            editor.CancelEdit();
        } else {
            ASSERT_TRUE(editor.Save());
        }
        EXPECT_EQ(Stored(5, "dbl1"), c.Dbl1);
        EXPECT_EQ(Stored(5, "dbl2"), c.Dbl2);
        EXPECT_EQ(Stored(5, "boo1"), c.Boo1);
        EXPECT_EQ(Stored(5, "boo2"), c.Boo2);
    }
}

TEST_F(EventEditorTest, LinksAreAddedEditedRemovedAndWrittenOnOk) {
    TfrmEditItem editor(Shown(5));
    editor.btnEditLink->click();
    editor.btnRemoveLink->click(); // nothing to edit or remove yet
    editor.btnAddLink->click();
    editor.btnAddLink->click();
    ASSERT_EQ(editor.lvLinks->topLevelItemCount(), 2);
    EXPECT_EQ(editor.lvLinks->topLevelItem(0)->text(0), "New link1");
    EXPECT_EQ(editor.lvLinks->topLevelItem(1)->text(0), "New link2");

    editor.lvLinks->setCurrentItem(editor.lvLinks->topLevelItem(1));
    {
        TModalHookScope hook([](QDialog& d) {
            auto& link = dynamic_cast<TdlgEditLink&>(d);
            EXPECT_EQ(link.windowTitle(), "Edit Link");
            link.edtName->setText("  Wiki ");
            link.edtAddress->setText(" en.wikipedia.org/wiki/Sputnik_1 ");
            return int(QDialog::Accepted);
        });
        editor.btnEditLink->click();
    }
    EXPECT_EQ(editor.lvLinks->topLevelItem(1)->text(1), "http://en.wikipedia.org/wiki/Sputnik_1");
    editor.lvLinks->setCurrentItem(editor.lvLinks->topLevelItem(0));
    editor.btnRemoveLink->click();
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Stored(5, "Links").toString(), "Wiki::http://en.wikipedia.org/wiki/Sputnik_1\n\r");
}

TEST_F(EventEditorTest, BrowseGivesAFileAddress) {
    TdlgEditLink dialog({"Home", ""});
    dialogs.QueueFileName("/home/u/My notes.txt");
    dialog.btnBrowse->click();
    EXPECT_EQ(dialog.Result().Address, "file:///home/u/My notes.txt");
}

// The parent list is read lazily, in pages: nothing is read on opening, and ticking the box or
// opening the popup reads the first page. fetchMore is called until canFetchMore is false, so
// every offered row is present. For event 2, the event itself and its descendants 3 and 4 are left
// out, and the rest come by name: Moon landing (1), then Sputnik (5).
TEST_F(EventEditorTest, HasParentNeverOffersTheEventOrItsDescendants) {
    // 2 is the parent of 3, 3 the parent of 4.
    {
        TfrmEditItem editor(Shown(2));
        TParentEventModel& model = editor.ParentModel();
        EXPECT_EQ(model.RowsRead(), 0) << "nothing is read until the list needs it";
        editor.chkHasParent->setChecked(true);
        EXPECT_GT(model.RowsRead(), 0) << "ticking the box reads the list's first page";
        while (model.canFetchMore({}))
            model.fetchMore({});
        QList<int> offered;
        for (int row = 0; row < model.rowCount(); ++row)
            offered << model.IdAt(row);
        EXPECT_EQ(offered, (QList<int>{1, 5})) << "by name: Moon landing, Sputnik";
        editor.CancelEdit();
    }
    TfrmEditItem child(Shown(4));
    EXPECT_TRUE(child.chkHasParent->isChecked());
    EXPECT_EQ(child.cmbParent->currentText(), "Apollo 11 crew") << "the current parent shows at once";
    child.cmbParent->showPopup();
    QCoreApplication::processEvents();
    EXPECT_GT(child.ParentModel().RowsRead(), 0) << "opening the list reads its first page";
    child.cmbParent->hidePopup();
    child.chkHasParent->setChecked(false);
    ASSERT_TRUE(child.Save());
    EXPECT_FALSE(Stored(4, "ParentID").isValid());

    // IsSelfOrDescendant(db, a, b) holds when b is a or lies below it: 3 is under 2, and 2 counts
    // as itself, but 2 is not under 3. Making 3 the parent of its own ancestor 2 would form a
    // loop, so ApplyEventChanges throws, and the row is then cancelled.
    EXPECT_TRUE(IsSelfOrDescendant(doc.Data().ffDB, 2, 3));
    EXPECT_TRUE(IsSelfOrDescendant(doc.Data().ffDB, 2, 2));
    EXPECT_FALSE(IsSelfOrDescendant(doc.Data().ffDB, 3, 2));
    TTable& row = doc.Data().tblEvent;
    ASSERT_TRUE(row.Locate("ID", 2));
    row.Edit();
    TEventChanges loop;
    loop.ParentID = 3;
    EXPECT_THROW(ApplyEventChanges(row, loop), EVzError);
    row.Cancel();
}

// Cancel, after both a name change and an added link, leaves the stored row untouched and clears
// SkipDateEntry; reject, the path taken by Escape or closing the window, also ends the row's edit.
TEST_F(EventEditorTest, CancelAndClosingLeaveTheRowAsItWas) {
    {
        TfrmEditItem editor(Shown(5));
        editor.memName->setPlainText("Changed");
        editor.btnAddLink->click();
        editor.CancelEdit();
    }
    EXPECT_EQ(Stored(5, "Name").toString(), "Sputnik");
    EXPECT_FALSE(Stored(5, "Links").isValid());
    EXPECT_FALSE(doc.Data().SkipDateEntry());
    {
        TfrmEditItem editor(Shown(5));
        editor.reject(); // Escape or the window's close button
    }
    EXPECT_FALSE(doc.Data().tblEvent.Editing());
    EXPECT_FALSE(doc.Data().SkipDateEntry());
}

// The editor has three picture pages that wrap around: Prev from page 1 gives 3, and two Nexts
// give 1 and then 2. The small file goes to page 2 (imgPictures[1], stored as MiniMap) without the
// reduction dialog. The big file, on page 3 (Map), opens the dialog, whose rejection loads
// nothing.
TEST_F(EventEditorTest, PicturesLoadUnchangedUnderTheLimitAndOtherwiseThroughTheImport) {
    const QString folder = vztest::NewTempFolder("pictures");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray small;
    QBuffer buffer(&small);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Zero padding brings the small file to exactly 1,499 bytes and the big one, two bytes longer,
    // to 1,501, placing the two on either side of the size that brings up the reduction dialog.
    small.append(QByteArray(1499 - small.size(), '\0'));
    ASSERT_TRUE(vztest::WriteAll(folder + "/small.bmp", small));
    ASSERT_TRUE(vztest::WriteAll(folder + "/big.bmp", small + QByteArray(2, '\0')));

    TfrmEditItem editor(Shown(5));
    editor.btnPrevPicture->click();
    EXPECT_EQ(editor.PicturePage(), 3) << "before 1 comes 3";
    editor.btnNextPicture->click();
    editor.btnNextPicture->click();
    EXPECT_EQ(editor.PicturePage(), 2);
    int dialogsRun = 0;
    TModalHookScope hook([&dialogsRun](QDialog& d) {
        ++dialogsRun;
        EXPECT_EQ(d.windowTitle(), "Whoa, big image!");
        return int(QDialog::Rejected);
    });
    dialogs.QueueFileName(folder + "/small.bmp");
    editor.btnFile->click();
    EXPECT_EQ(dialogsRun, 0) << "1,499 bytes (1 K) load unchanged";
    EXPECT_FALSE(editor.imgPictures[1]->pixmap().isNull());
    dialogs.QueueFileName(folder + "/big.bmp");
    editor.btnNextPicture->click();
    editor.btnFile->click();
    EXPECT_EQ(dialogsRun, 1) << "1,501 bytes (2 K) open the reduction dialog";
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Stored(5, "MiniMap").toByteArray(), small);
    EXPECT_FALSE(Stored(5, "Map").isValid()) << "a cancelled import loads nothing";

    ShowAll();
    TfrmEditItem again(Shown(5));
    // In the second editor one Next reaches page 2, and Clear empties MiniMap.
    again.btnNextPicture->click();
    again.btnClear->click();
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(Stored(5, "MiniMap").isValid());
}

// The import hook accepts with OK. The first file dialog offers *.png and starts in an existing
// folder other than the picture's own; the second, which is cancelled on the next page, starts in
// the folder of the last picture. The stored Backdrop begins with the JPEG start marker FF D8, is
// no wider than the picture area, keeps the 3:2 shape of the 600x400 source, and shows near-white
// at (40, 40), in the formerly transparent half.
TEST_F(EventEditorTest, PngPicturesAreOfferedAndReducedOnWhite) {
    // Left half transparent, right half a busy pattern, so the file is far above the limit.
    QImage png(600, 400, QImage::Format_ARGB32);
    png.fill(Qt::transparent);
    for (int y = 0; y < png.height(); ++y)
        for (int x = png.width() / 2; x < png.width(); ++x)
            png.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x * y) & 255));
    const QString path = vztest::NewTempFolder("png") + "/photo.png";
    ASSERT_TRUE(png.save(path, "PNG"));

    TfrmEditItem editor(Shown(5));
    TModalHookScope hook([](QDialog& d) {
        auto& import = dynamic_cast<TfrmImageImport&>(d);
        import.btnOK->click();
        return import.result();
    });
    dialogs.QueueFileName(path);
    editor.btnFile->click();
    ASSERT_EQ(dialogs.FileDialogs().size(), 1u);
    EXPECT_TRUE(dialogs.FileDialogs()[0].Filter.contains("*.png"));
    EXPECT_NE(dialogs.FileDialogs()[0].InitialFolder, QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFileInfo(dialogs.FileDialogs()[0].InitialFolder).isDir()) << "a folder of the user's, not where the program was started";
    dialogs.QueueFileCancel();
    editor.btnNextPicture->click();
    editor.btnFile->click();
    ASSERT_EQ(dialogs.FileDialogs().size(), 2u);
    EXPECT_EQ(dialogs.FileDialogs()[1].InitialFolder, QFileInfo(path).absolutePath()) << "the last picture's folder";
    ASSERT_TRUE(editor.Save());
    const QByteArray stored = Stored(5, "Backdrop").toByteArray();
    ASSERT_TRUE(stored.startsWith("\xFF\xD8")) << "the reduced copy, a JPEG";
    const QImage image = ReadPictureField(stored);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), LargePictureArea.width()) << "reduced to the picture area's width";
    EXPECT_NEAR(image.height(), image.width() * 2 / 3, 1);
    const QColor clear = image.pixelColor(40, 40);
    EXPECT_GT(std::min({clear.red(), clear.green(), clear.blue()}), 240) << "transparency laid on white";
}

// LoadPictureField throws for a file one byte over PictureFileLimit and for a missing file, and in
// both cases leaves the edited row unmodified.
TEST_F(EventEditorTest, PictureFilesTooLargeOrMissingChangeNothing) {
    const QString folder = vztest::NewTempFolder("huge");
    QFile huge(folder + "/huge.jpg");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(PictureFileLimit + 1)); // sparse: no disk is used
    huge.close();
    TTable& row = doc.Data().tblEvent;
    ASSERT_TRUE(row.Locate("ID", 5));
    row.Edit();
    EXPECT_THROW(LoadPictureField(row, "Backdrop", folder + "/huge.jpg"), EVzError);
    EXPECT_THROW(LoadPictureField(row, "Backdrop", folder + "/missing.jpg"), EVzError);
    EXPECT_FALSE(row.RowModified());
    row.Cancel();
}

// On a protected timeline OK, File and Clear are disabled and the banner shows its text. Save
// returns false, and LoadPicture and ClearPicture, though called directly, ask for no file and
// change nothing, so the stored name survives.
TEST_F(EventEditorTest, AProtectedTimelineChangesNoRow) {
    doc.Data().SetEventTableReadOnly(true);
    ShowAll();
    TfrmEditItem editor(Shown(2));
    EXPECT_FALSE(editor.btnOK->isEnabled());
    EXPECT_FALSE(editor.btnFile->isEnabled());
    EXPECT_FALSE(editor.btnClear->isEnabled());
    EXPECT_TRUE(editor.pnlReadOnly->isVisibleTo(&editor));
    EXPECT_EQ(editor.pnlReadOnly->text(), "This timeline is protected, so changes cannot be made. See File | Properties.");
    editor.memName->setPlainText("Changed");
    EXPECT_FALSE(editor.Save());
    editor.LoadPicture();
    editor.ClearPicture();
    EXPECT_TRUE(dialogs.Shown().empty()) << "no file was asked for";
    editor.CancelEdit();
    EXPECT_EQ(Stored(2, "Name").toString(), "Apollo programme");
}

TEST_F(EventEditorTest, NewEventCancelledIsDeletedAndAcceptedIsKept) {
    TTimeLine& timeline = doc.Timeline();
    // "New Event..." as the window runs it: the placeholder, the editor, then the outcome.
    const auto addNew = [&](bool accept) {
        const std::unique_ptr<TtlEvent> event = timeline.InsertNewEvent(timeline.Range());
        EXPECT_TRUE(event);
        // A missing event ends this attempt as Cancelled, so the lambda always returns a
        // TNewEvent.
        if (!event)
            return TTimeLine::TNewEvent::Cancelled;
        TfrmEditItem editor(*event);
        if (accept)
            editor.memName->setPlainText("Gemini");
        // The comma operator runs CancelEdit and then yields false as the outcome.
        const bool ok = accept ? editor.Save() : (editor.CancelEdit(), false);
        return timeline.FinishNewEvent(*event, ok);
    };
    EXPECT_EQ(addNew(false), TTimeLine::TNewEvent::Cancelled);
    // Five rows remain from SetUp, so the cancelled placeholder was removed; the accepted one
    // becomes row 6, with a start inside the range.
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 5) << "Cancel deletes the placeholder";
    EXPECT_EQ(addNew(true), TTimeLine::TNewEvent::Shown);
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 6);
    EXPECT_EQ(Stored(6, "Name").toString(), "Gemini");
    const double start = Stored(6, "Start").toDouble();
    EXPECT_GE(start, timeline.Range().Start);
    EXPECT_LE(start, timeline.Range().End);
}

// An event built without a time handler makes the editor's constructor throw an EVzError with the
// message below; if it opens, the test fails.
TEST_F(EventEditorTest, AnEventWithoutATimeHandlerIsRefused) {
    TtlEvent bare(doc.Timeline().Context(), doc.Timeline().Events());
    try {
        TfrmEditItem editor(bare);
        ADD_FAILURE() << "opened";
    } catch (const EVzError& e) {
        EXPECT_EQ(e.Message(), "Passing event with unassigned data handler into TfrmEditItem");
    }
}

// A kilometres-and-metres timeline with one range event from 12.25 to 14.5, for the number boxes.
class NumberEntryTest : public EditingFixture {
protected:
    void SetUp() override {
        OpenTimeline(usKilometresAndMetres);
        AddEvent(1, "Bridge", 12.25, 14.5);
        ShowAll();
    }
};

// Number entry fills the major and minor boxes from ReadEntryTexts and hides the "no end date"
// link. An end of 3, before the start of 12.25, is refused while the row stays in edit mode;
// clearing both end boxes then saves a point with End NULL.
TEST_F(NumberEntryTest, BoxesFilledFromTheRowAndEndBeforeStartRefused) {
    TfrmEditItem editor(Shown(1));
    EXPECT_EQ(editor.EntryKind(), TEntryKind::Number);
    EXPECT_FALSE(editor.lnkNoEndDate->isVisibleTo(&editor));
    const TEntryTexts texts = ReadEntryTexts(12.25, 14.5, usKilometresAndMetres);
    EXPECT_EQ(editor.edtStartMajor->text(), texts.StartMajor);
    EXPECT_EQ(editor.edtStartMinor->text(), texts.StartMinor);
    EXPECT_EQ(editor.edtEndMajor->text(), texts.EndMajor);
    EXPECT_EQ(editor.edtEndMinor->text(), texts.EndMinor);
    EXPECT_EQ(editor.lblMajorUnit->text(), MajorUnitCaption(usKilometresAndMetres));
    EXPECT_EQ(editor.lblMinorUnit->text(), MinorUnitCaption(usKilometresAndMetres));
    editor.edtEndMajor->setText("3");
    EXPECT_FALSE(editor.Save());
    EXPECT_FALSE(dialogs.Shown().empty());
    EXPECT_TRUE(doc.Data().tblEvent.Editing());
    editor.edtEndMajor->setText("");
    editor.edtEndMinor->setText("");
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Stored(1, "Start").toDouble(), 12.25);
    EXPECT_FALSE(Stored(1, "End").isValid());
}
