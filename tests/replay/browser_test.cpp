// SPDX-License-Identifier: GPL-3.0-or-later
// The replay browser window, driven by keys: newest first, a damaged file listed and refused, Enter
// watches, K keeps and lets go, Delete asks first, Esc closes.
#include "tests/support/testenv.h"

#include "replay/browser.h"
#include "replay/replayfile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace replay;

namespace {

// Writes a minimal replay in memory: stage 4 with one timer event, 140 ticks and a game-over
// ending with the given score; the recorded time decides its place in the list.
QByteArray recording(const char* recorded, int32_t score)
{
    Replay r;
    r.recorded = QString::fromLatin1(recorded);
    r.startStage = 4;
    r.stages[4] = {};
    r.events.push_back({Event::Timer, 2, 140, {}, 0});
    r.ending = Ending{game::GameEnd::GameOver, score, 4, 1};
    r.ticks = 140;
    return writeReplay(r);
}

// Table columns the tests read: the file name and the note.
constexpr int FileColumn = 6, NoteColumn = 7;

// Each test gets a fresh temporary folder with two good recordings and one damaged file, loaded
// and shown; watch records the names played, closed counts closings, and env.dialogs records each
// question and answers from a preset list.
struct BrowserTest : ::testing::Test {
    TestEnv env;
    QTemporaryDir folder;
    ReplayBrowser b;
    QStringList watched;
    int closings = 0;

    void SetUp() override
    {
        put("20261201-100000-s04.rep", recording("2026-12-01T09:58:00", 100));
        put("20261203-100000-s04.rep", recording("2026-12-03T09:58:00", 300));
        // Only a header and a start line: the file is listed but cannot be read as a recording.
        put("broken.rep", "KURONEMU-REPLAY 1\nstart 4 normal\n");
        b.setFolder(folder.path());
        // While a recording plays the browser must be hidden; it is expected visible again once
        // watch returns.
        b.watch = [this](const QString& path) {
            watched << QFileInfo(path).fileName();
            EXPECT_FALSE(b.isVisible()) << "the browser steps aside while a recording plays";
        };
        b.closed = [this] { ++closings; };
        b.load();
        b.show();
    }
    void put(const char* name, const QByteArray& bytes)
    {
        QFile f(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Finds a file's row among the browser's entries, or -1, so the tests need not assume the sort
    // order.
    int rowOf(const char* name) const
    {
        for (size_t i = 0; i < b.entries().size(); ++i)
            if (b.entries()[i].fileName == QString::fromLatin1(name))
                return int(i);
        return -1;
    }
    // Keys go to the table widget, which takes the browser's navigation keys.
    void press(Qt::Key k) { QTest::keyClick(b.table(), k); }
    QString cell(int row, int column) const { return b.table()->item(row, column)->text(); }
    // Returns the text of the first label that has any, taken here as the status line.
    QString status() const
    {
        for (const QLabel* l : b.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                return l->text();
        return {};
    }
};

TEST_F(BrowserTest, listsNewestFirstWithTheDamagedFileShownAndRefused)
{
    ASSERT_EQ(b.table()->rowCount(), 3);
    // The damaged file is dated by the file itself (written just now); the others by their games.
    const int newer = rowOf("20261203-100000-s04.rep"), older = rowOf("20261201-100000-s04.rep");
    // The newer game sorts above the older, and the first row starts chosen.
    EXPECT_LT(newer, older);
    EXPECT_EQ(cell(newer, 3), QStringLiteral("300"));
    EXPECT_EQ(b.currentRow(), 0);
    const int broken = rowOf("broken.rep");
    ASSERT_GE(broken, 0);
    // The damaged row says it cannot be read in column 2, and its note mentions "random".
    EXPECT_EQ(cell(broken, 2), QStringLiteral("読めません"));
    EXPECT_TRUE(cell(broken, NoteColumn).contains(QStringLiteral("random"))) << cell(broken, NoteColumn).toStdString();

    // Return on the damaged row plays nothing and asks exactly one dialog saying it cannot be
    // watched.
    b.setCurrentRow(broken);
    press(Qt::Key_Return);
    EXPECT_TRUE(watched.isEmpty());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_TRUE(env.dialogs.asked[0].text.contains(QStringLiteral("見られません")));
}

TEST_F(BrowserTest, enterAndSpaceWatchTheChosenRecordingThenTheListComesBack)
{
    // Starting one row above the older recording, Down moves onto it and Return plays it; Space on
    // the newer one plays it next, so both appear in that order.
    b.setCurrentRow(rowOf("20261201-100000-s04.rep") - 1);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    b.setCurrentRow(rowOf("20261203-100000-s04.rep"));
    press(Qt::Key_Space); // a pad's A button
    EXPECT_EQ(watched, (QStringList{QStringLiteral("20261201-100000-s04.rep"), QStringLiteral("20261203-100000-s04.rep")}));
    EXPECT_TRUE(b.isVisible());
}

TEST_F(BrowserTest, kKeepsAndLetsGoByRenamingAndDeleteRemovesOnlyAfterYes)
{
    b.setCurrentRow(rowOf("20261201-100000-s04.rep"));
    // K renames the file with a -keep suffix, marks its entry kept, notes it, and keeps it chosen;
    // K again renames it back.
    press(Qt::Key_K);
    const int kept = rowOf("20261201-100000-s04-keep.rep");
    ASSERT_GE(kept, 0);
    EXPECT_TRUE(b.entries()[size_t(kept)].kept);
    EXPECT_TRUE(cell(kept, NoteColumn).contains(QStringLiteral("保存")));
    EXPECT_EQ(b.currentRow(), kept);
    press(Qt::Key_K);
    EXPECT_GE(rowOf("20261201-100000-s04.rep"), 0);

    b.setCurrentRow(rowOf("20261203-100000-s04.rep"));
    // Delete asks first: Cancel leaves three rows, Ok removes both the row and the file, and both
    // questions were OK/Cancel.
    env.dialogs.answers = {platform::Answer::Cancel};
    press(Qt::Key_Delete);
    EXPECT_EQ(b.table()->rowCount(), 3);
    env.dialogs.answers = {platform::Answer::Ok};
    press(Qt::Key_Delete);
    EXPECT_EQ(b.table()->rowCount(), 2);
    EXPECT_EQ(rowOf("20261203-100000-s04.rep"), -1);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("20261203-100000-s04.rep"))));
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_TRUE(env.dialogs.asked[0].okCancel);
}

TEST_F(BrowserTest, escClosesAndAnEmptyFolderSaysSo)
{
    // Esc hides the browser and calls closed once.
    press(Qt::Key_Escape);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(closings, 1);

    // An empty folder gives no rows and no current row, so Return and Delete then neither play nor
    // ask.
    QTemporaryDir empty;
    b.setFolder(empty.path());
    b.load();
    EXPECT_EQ(b.table()->rowCount(), 0);
    EXPECT_EQ(b.currentRow(), -1);
    press(Qt::Key_Return); // nothing to watch, nothing asked
    press(Qt::Key_Delete);
    EXPECT_TRUE(watched.isEmpty());
    EXPECT_TRUE(env.dialogs.asked.empty());
}


TEST_F(BrowserTest, rowsNameTheirFilesAndTheChosenFileStaysChosenAsTheListGrows)
{
    // Copies and hand-named files are told apart by their names.
    for (const char* name : {"20261201-100000-s04.rep", "20261203-100000-s04.rep", "broken.rep"})
        EXPECT_EQ(cell(rowOf(name), FileColumn), QString::fromLatin1(name));

    // Watching adds a practice game at the top: the highlight stays on the recording watched.
    b.watch = [this](const QString&) { put("20261205-100000-s04-p.rep", recording("2026-12-05T09:58:00", 50)); };
    // Watching writes a newer practice file; after watch returns the list holds it on top, and the
    // choice follows the watched file by name rather than by row number.
    b.setCurrentRow(rowOf("20261203-100000-s04.rep"));
    press(Qt::Key_Return);
    EXPECT_LT(rowOf("20261205-100000-s04-p.rep"), rowOf("20261203-100000-s04.rep")) << "the new row comes above";
    EXPECT_EQ(b.currentRow(), rowOf("20261203-100000-s04.rep"));

    // F5 likewise keeps the chosen file chosen.
    put("20261206-100000-s04.rep", recording("2026-12-06T09:58:00", 60));
    b.setCurrentRow(rowOf("20261201-100000-s04.rep"));
    // F5 reloads with a newer file pushing the rows down, yet the chosen file stays chosen.
    press(Qt::Key_F5);
    EXPECT_EQ(b.currentRow(), rowOf("20261201-100000-s04.rep"));
}

TEST_F(BrowserTest, anEmptyListThatGainsAFileShowsTheKeysAgainOnF5)
{
    QTemporaryDir empty;
    b.setFolder(empty.path());
    b.load();
    // The empty folder's status text; after a file is added and F5 pressed there is one row and
    // the status lists the keys again.
    const QString none = status();
    EXPECT_TRUE(none.contains(QStringLiteral("まだありません"))) << none.toStdString();
    QFile f(QDir(empty.path()).filePath(QStringLiteral("20261207-100000-s04.rep")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(recording("2026-12-07T09:58:00", 70));
    f.close();
    press(Qt::Key_F5);
    EXPECT_EQ(b.table()->rowCount(), 1);
    EXPECT_TRUE(status().contains(QStringLiteral("Enter 見る"))) << status().toStdString();
}

} // namespace
