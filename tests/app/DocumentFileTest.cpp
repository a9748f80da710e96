// SPDX-License-Identifier: GPL-3.0-or-later
// The document's file sequences as the user meets them: the questions of Close and Open, a file
// in use opened as a copy, the messages of a refused save and of a file that is not a timeline,
// and the progress of an opening.
#include "AppFixture.h"

#include "app/TimelineDocument.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "storage/Container.h"
#include "storage/PrivateFolders.h"
#include "storage/TimelineLock.h"

#include <QDir>

using vztest::ReadAll;
using vztest::WriteAll;

namespace {
// Exercises the document's open, close and save sequences without a window. Questions and file
// dialogs are answered by scripted dialogs, and the tests check the files left on disk byte for
// byte, locks and working folders included. The fixture resets the account, makes a fresh folder
// and sets No as the answer to any question nobody queued. Teardown clears queued answers before
// closing, so the final close cannot use up an answer a test left behind. The cases cover the save
// question on close and open, files held by another lock, read-only and broken files, a recovered
// intermediate and the progress stages of an opening.
QStringList PrivateFolders() {
    // Lists the subfolders of the private folder base, without . and .., so a test can compare the
    // list before and after a failed open.
    return QDir(PrivateFolderBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        folder = vztest::NewTempFolder("docfile") + "/";
        // An unplanned save question is answered No, so a close that nobody scripted never writes
        // the file.
        dialogs.SetDefaultAnswer(TMsgButton::No);
    }
    void TearDown() override {
        dialogs.ClearAnswers();
        doc.CloseTimeline();
    }
    // Edits a row directly and then marks the document by hand, so that Close and Open ask the
    // save question.
    void Modify() {
        doc.Data().ffDB.Execute("UPDATE Event SET Notes = 'edited' WHERE ID = 1");
        doc.SetModified(true);
    }

    TScriptedDialogs dialogs;
    // Declared after dialogs, so it is built after it and destroyed before it. doc comes later
    // still, so the document is destroyed while the scripted dialogs are still installed.
    TDialogsScope dialogsScope{dialogs};
    TTimelineDocument doc;
    QString folder;
};

TEST_F(DocumentFileTest, ClosingAModifiedTimelineAsksToSave) {
    const QString path = folder + "History.tml";
    MakeTimelineFile(path, 2);
    // Kept to show that No leaves the file as it was and that Yes rewrites it.
    const QByteArray saved = ReadAll(path);
    ASSERT_TRUE(doc.OpenTimeline(path));
    Modify();
    // Cancel at the save question stops the close, so the file name stays.
    dialogs.QueueAnswer(TMsgButton::Cancel);
    EXPECT_FALSE(doc.CloseTimeline());
    EXPECT_EQ(dialogs.Questions().back().Text, "Do you want to save the changes you made to History.tml?");
    EXPECT_EQ(doc.State().FileName, path);

    const QString other = folder + "Other.tml";
    MakeTimelineFile(other, 1);
    dialogs.QueueAnswer(TMsgButton::Cancel); // the save question while opening another file
    EXPECT_FALSE(doc.OpenTimeline(other));
    EXPECT_EQ(doc.State().FileName, path) << "Cancel keeps the open timeline";
    EXPECT_TRUE(doc.Data().IsDatabaseOpen());

    dialogs.QueueAnswer(TMsgButton::No);
    EXPECT_TRUE(doc.CloseTimeline());
    // No closed without writing, so the file keeps its original bytes.
    EXPECT_EQ(ReadAll(path), saved);

    ASSERT_TRUE(doc.OpenTimeline(path));
    Modify();
    dialogs.QueueAnswer(TMsgButton::Yes);
    EXPECT_TRUE(doc.CloseTimeline());
    EXPECT_NE(ReadAll(path), saved);
    // A close that saved leaves the document with no file name.
    EXPECT_TRUE(doc.State().FileName.isEmpty());
}

TEST_F(DocumentFileTest, ANewTimelineStaysOpenWhenItsNameIsNotGiven) {
    ASSERT_TRUE(doc.NewTimeline());
    // An unnamed timeline gets a numbered name, calendar units and the Home view.
    EXPECT_EQ(doc.State().FileName, "Vezizivu 1");
    EXPECT_EQ(doc.Timeline().Units(), usCalendarDates);
    EXPECT_EQ(doc.SearchFlow().SelectedView(), "Home");
    // The unnamed timeline's working folder, kept so the test can check that it is removed after
    // the save.
    const QString work = doc.File().WorkingFolder();
    doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name) VALUES (1, 'only event')");
    doc.SetModified(true);
    // Yes to the save question, then the name dialog is cancelled: the timeline stays open.
    dialogs.QueueAnswer(TMsgButton::Yes);
    // The name dialog is cancelled, so the close fails and the inserted row is still there.
    dialogs.QueueFileCancel();
    EXPECT_FALSE(doc.CloseTimeline());
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 1);

    dialogs.QueueAnswer(TMsgButton::Yes);
    // Given without an extension; the check below finds Saved.tml.
    dialogs.QueueFileName(folder + "Saved");
    EXPECT_TRUE(doc.CloseTimeline());
    EXPECT_FALSE(QFileInfo::exists(work)) << "the private folder goes with the new timeline";
    EXPECT_TRUE(IsValidTimelineFile(folder + "Saved.tml")) << "the name dialog's name gets the extension";
}

TEST_F(DocumentFileTest, AFileInUseIsOfferedAsACopy) {
    const QString a = folder + "A.tml", b = folder + "B.tml";
    MakeTimelineFile(a, 2);
    MakeTimelineFile(b, 1);
    // A second document in this process takes A's lock, as another program would.
    TTimelineDocument elsewhere; // another program holds A open
    ASSERT_TRUE(elsewhere.OpenTimeline(a));

    dialogs.ClearShown();
    ASSERT_TRUE(doc.OpenTimeline(b)) << "two timelines of one folder open freely";
    EXPECT_TRUE(dialogs.Questions().empty());
    EXPECT_FALSE(doc.ReadOnlyCopy());

    // Cancel at the in-use question leaves B open.
    dialogs.QueueAnswer(TMsgButton::Cancel);
    EXPECT_FALSE(doc.OpenTimeline(a));
    EXPECT_EQ(dialogs.Questions().back().Text, TTimelineFile::InUseQuestion());
    EXPECT_EQ(doc.State().FileName, b) << "Cancel keeps the open timeline";

    // Ok opens A as a read-only copy in a copy- folder under the private base, with A's two
    // events.
    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(doc.OpenTimeline(a));
    EXPECT_TRUE(doc.ReadOnlyCopy());
    const QString copy = doc.State().FileName;
    EXPECT_TRUE(copy.startsWith(PrivateFolderBase() + "copy-")) << copy.toStdString();
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 2);
    // Hidden is needed to list the lock files. A's lock, held by elsewhere, stays, while B's lock
    // was released when B closed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".A.tml.lock", "A.tml", "B.tml"})) << "B's lock went with B";

    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(doc.OpenTimeline(copy)) << "reopening the open file also asks";
    // Opening the copy again makes a new copy and removes the previous copy's folder.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath())) << "the previous copy went when it closed";
    const QString second = QFileInfo(doc.State().FileName).absolutePath();
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_FALSE(QFileInfo::exists(second)) << "closing a copy removes it";
}

TEST_F(DocumentFileTest, WhatCannotBeOpenedOrSavedIsSaidAndChangesNothing) {
    const QString good = folder + "Good.tml";
    MakeTimelineFile(good, 1);
    const QString notTimeline = folder + "bad/Random.tml";
    // 3000 bytes of 'r' make a file that is not a timeline, in its own bad subfolder.
    WriteAll(notTimeline, QByteArray(3000, 'r'));
    // Snapshot of the private folders, taken to show that the failed opens leave none behind.
    const QStringList privateFolders = PrivateFolders();
    dialogs.ClearShown();
    EXPECT_FALSE(doc.OpenTimeline(notTimeline));
    // This failure is shown as one error message, not thrown.
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{TTimelineFile::NotValidFileText()});
    EXPECT_EQ(dialogs.Shown().back().Kind, TMsgKind::Error);

    // A container without its event table is reported through the error handler.
    QByteArray plain = ReadAll(good);
    // The stored file is scrambled; unscrambling gives the plain zip whose members can be read.
    UnscrambleBytes(plain);
    const QString noEvents = folder + "bad/NoEvents.tml";
    {
        // Builds a container holding only the Category member, then scrambles it like a real file,
        // so Event.ff2 is the only thing missing.
        TZipWriter w(folder + "bad/build.zip");
        w.AddBytes("Category.ff2", TZipReader(plain).Read("Category.ff2"));
        w.Close();
    }
    QByteArray bytes = ReadAll(folder + "bad/build.zip");
    QFile::remove(folder + "bad/build.zip");
    ScrambleBytes(bytes);
    WriteAll(noEvents, bytes);
    // This failure is thrown as EVzError, naming the missing member, rather than shown as a
    // message.
    try {
        doc.OpenTimeline(noEvents);
        ADD_FAILURE() << "opened";
    } catch (const EVzError& e) {
        EXPECT_EQ(e.Message(), "Error opening timeline.\r\n(The member \"Event.ff2\" is missing.)");
    }
    // The build zip was removed by hand, so the listing shows that the open added no lock or
    // temporary file beside the two bad files.
    EXPECT_EQ(QDir(folder + "bad").entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"NoEvents.tml", "Random.tml"})) << "nothing is left beside them";
    EXPECT_EQ(PrivateFolders(), privateFolders) << "nor in a working folder";
    EXPECT_TRUE(doc.State().FileName.isEmpty());
    EXPECT_FALSE(doc.Data().IsDatabaseOpen());

    // A file another program has open is not written over.
    ASSERT_TRUE(doc.OpenTimeline(good));
    const QString taken = folder + "Taken.tml";
    MakeTimelineFile(taken, 1);
    const QByteArray before = ReadAll(taken);
    // A lock held by another owner; Save As onto that name must fail.
    TTimelineLock other(taken);
    ASSERT_TRUE(other.TryLock());
    dialogs.ClearShown();
    dialogs.QueueFileName(taken);
    // true makes this a Save As; the queued name is the locked file, and Good stays the open file.
    EXPECT_FALSE(doc.SaveTimeline(true));
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{TTimelineFile::InUseNotSavedText(taken)});
    EXPECT_EQ(ReadAll(taken), before);
    EXPECT_EQ(doc.State().FileName, good);
}

TEST_F(DocumentFileTest, OpeningShowsItsStagesAndHidesTheProgressAtTheEnd) {
    const QString path = folder + "Staged.tml";
    MakeTimelineFile(path, 1);
    doc.SetDisplayOnOpen(false); // the stages of the search are the search's
    TRecordingProgress recorder;
    // The previous progress is put back before the assertion, so a failed open cannot leave the
    // recorder installed.
    TProgress* previous = SetProgress(&recorder);
    const bool opened = doc.OpenTimeline(path);
    SetProgress(previous);
    ASSERT_TRUE(opened);
    // The stages in the order the opening reports them, ending with the refresh.
    const QStringList expected{"Loading...", "Closing file...", "Loading (initialising)...",
                               "Loading (reading data)...", "Loading (loading views)...",
                               "Loading (displaying)...", "Loading (showing main screen)...",
                               "Loading (refreshing)..."};
    EXPECT_EQ(recorder.Stages(), expected);
    // The opening ends with the progress hidden.
    EXPECT_FALSE(recorder.Visible());
}

// Save As onto a name whose timeline a save that did not finish left only as its complete
// intermediate: the open brings it back as the .tml and the save is refused with its message.
TEST_F(DocumentFileTest, SaveAsNeverWritesOverATimelineJustRecovered) {
    const QString path = folder + "History.tml", other = folder + "Other.tml";
    MakeTimelineFile(path, 2);
    MakeTimelineFile(other, 1);
    const QByteArray good = ReadAll(path);
    // Renaming leaves no History.tml on disk, only the intermediate an unfinished save would
    // leave.
    ASSERT_TRUE(QFile::rename(path, folder + ".History.tml.save-Zz9Yy8"));
    ASSERT_TRUE(doc.OpenTimeline(other));
    dialogs.ClearShown();
    dialogs.QueueFileName(path);
    // Save As onto History.tml brings the intermediate back as History.tml and then refuses, so
    // the file holds the original bytes.
    EXPECT_FALSE(doc.SaveTimeline(true));
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{TTimelineFile::RecoveredNotSavedText(path)});
    EXPECT_EQ(ReadAll(path), good);
    EXPECT_EQ(doc.State().FileName, other);
    // The intermediate is gone; only the open Other.tml has a lock.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".Other.tml.lock", "History.tml", "Other.tml"}));
}

// A .tml marked read-only (in a folder the user may write) opens only as a copy for viewing,
// after the read-only question, and no save writes over it.
TEST_F(DocumentFileTest, AReadOnlyFileOpensAsACopyAndIsNeverWritten) {
    const QString path = folder + "History.tml", other = folder + "Other.tml";
    MakeTimelineFile(path, 2);
    MakeTimelineFile(other, 1);
    const QByteArray before = ReadAll(path);
    // Read permission only, for owner, group and others; the folder itself stays writable.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(doc.OpenTimeline(other));

    dialogs.ClearShown();
    // Cancel at the read-only question keeps Other open and asks exactly one question.
    dialogs.QueueAnswer(TMsgButton::Cancel);
    EXPECT_FALSE(doc.OpenTimeline(path));
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions().back().Text, TTimelineFile::ReadOnlyQuestion());
    EXPECT_EQ(doc.State().FileName, other);

    dialogs.ClearShown();
    dialogs.QueueFileName(path);
    // Save As onto the read-only file is refused with its own message, and Other stays the open
    // file.
    EXPECT_FALSE(doc.SaveTimeline(true));
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{TTimelineFile::ReadOnlyNotSavedText(path)});
    EXPECT_EQ(doc.State().FileName, other);

    // Ok opens a copy holding both events.
    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_TRUE(doc.ReadOnlyCopy());
    EXPECT_TRUE(doc.State().FileName.startsWith(PrivateFolderBase() + "copy-"));
    EXPECT_EQ(doc.Data().tblEvent.RecordCount(), 2);
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_EQ(ReadAll(path), before);
    // Closing the copy leaves the original's bytes and permissions, and the listing shows no lock
    // for either file.
    EXPECT_FALSE(QFileInfo(path).permissions() & QFile::WriteOwner) << "still marked read-only";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"History.tml", "Other.tml"}));
}
