// SPDX-License-Identifier: GPL-3.0-or-later
// Timelines handed to the running program through the session's request folder: what a later
// start leaves there, and what the running program takes from it.
#include "app/TOpenRequests.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
// ASSERT fails the calling test if the file cannot be opened; the QFile closes at scope end, so
// the bytes are on disk when Write returns.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class OpenRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = vztest::NewTempFolder("open") + "/";
        TOpenRequests::Take(); // nothing left from another test
    }
    QString folder;
};
} // namespace

// Take returns every pending request in the order sent and empties the queue, so a second Take
// gets nothing; the upper-case extension of B.TML is accepted too.
TEST_F(OpenRequestsTest, RequestsAreTakenOnceInTheOrderMade) {
    Write(folder + "A.tml", "x");
    Write(folder + "B.TML", "x");
    ASSERT_TRUE(TOpenRequests::Send(folder + "A.tml"));
    ASSERT_TRUE(TOpenRequests::Send(folder + "B.TML"));
    EXPECT_EQ(TOpenRequests::Take(), (QStringList{folder + "A.tml", folder + "B.TML"}));
    EXPECT_EQ(TOpenRequests::Take(), QStringList{});
    EXPECT_EQ(QFile::permissions(TOpenRequests::Folder()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions{})
        << "nobody else reads what this user opens";
}

TEST_F(OpenRequestsTest, OnlyExistingTimelinesAreSent) {
    Write(folder + "notes.txt", "x");
    QDir().mkpath(folder + "folder.tml");
    // A missing file, another extension, a folder with a timeline name and an empty path are each
    // refused and leave nothing to take.
    for (const QString& path : QStringList{folder + "missing.tml", folder + "notes.txt", folder + "folder.tml", QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(TOpenRequests::Send(path));
    }
    EXPECT_EQ(TOpenRequests::Take(), QStringList{});
}

TEST_F(OpenRequestsTest, UnfitRequestsAreDroppedAndRemoved) {
    Write(folder + "Good.tml", "x");
    QDir().mkpath(TOpenRequests::Folder());
    const QString requests = TOpenRequests::Folder() + "/";
    struct TCase {
        const char* Name;
        QByteArray Text;
    };
    // Each request file holds one path; only the absolute path to an existing timeline is
    // returned.
    const TCase cases[] = {
        {"open-1-too-long", QByteArray(9000, 'a')},
        {"open-2-relative", "Good.tml"},
        {"open-3-not-a-timeline", (folder + "notes.txt").toUtf8()},
        {"open-4-empty", ""},
        {"open-5-good", (folder + "Good.tml").toUtf8()},
    };
    for (const TCase& c : cases)
        Write(requests + c.Name, c.Text);
    Write(requests + "open-6-still-writing.Ab12Cd", (folder + "Good.tml").toUtf8());
    // A link as a request is dropped even though it points to a good timeline; System in the
    // listing makes a link left behind show up.
    ASSERT_TRUE(QFile::link(folder + "Good.tml", requests + "open-7-link"));

    EXPECT_EQ(TOpenRequests::Take(), QStringList{folder + "Good.tml"});
    EXPECT_EQ(QDir(requests).entryList(QDir::Files | QDir::System), QStringList{"open-6-still-writing.Ab12Cd"})
        << "every request read is removed; one being written is left to its writer";
}
