// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ranking.h"
#include "scores/scorefile.h"
#include "platform/core/files.h"
#include "tests/frontend/screenrecorder.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <functional>
#include <utility>
#include "platform/core/filelock.h"
#include "platform/core/dialogs.h"
#include "common/programvalues.h"
#include <gtest/gtest.h>

using namespace scores;

TEST(Ranking, strictComparisonFindsTheRank)
{
    const ScoreTable t = defaultScoreTable(); // 50000 40000 30000 20000 15000 10000 8000 5000 2000 1000
    struct Case {
        int32_t score;
        int16_t rank;
    } cases[] = {
        {1000, 0},  {1001, 10}, {999, 0},   {0, 0},         {-7, 0},
        {50000, 2}, {50001, 1}, {40000, 3}, {15001, 5},     {2147483647, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findRank(t, c.score), c.rank) << c.score;
}

TEST(Ranking, insertShiftsLowerRanksAndDropsTheTenth)
{
    for (int16_t rank : {1, 2, 5, 10}) {
        ScoreTable t = defaultScoreTable();
        const ScoreTable before = t;
        insertEntry(t, rank, 123, QStringLiteral("NEW"), QStringLiteral("26/12/13"));
        for (int r = 1; r <= 10; ++r) {
            const int from = r < rank ? r : r - 1;
            if (r == rank) {
                EXPECT_EQ(t.RankScore[r], 123);
                EXPECT_EQ(t.RankName[r], QStringLiteral("NEW       "));
                EXPECT_EQ(t.RankDate[r], QStringLiteral("26/12/13"));
            } else {
                EXPECT_EQ(t.RankScore[r], before.RankScore[from]) << rank << " " << r;
                EXPECT_EQ(t.RankName[r], before.RankName[from]) << rank << " " << r;
            }
        }
    }
}

TEST(Ranking, playerNamesAreCutToEightStorableCharacters)
{
    struct Case {
        QString typed, kept;
    } cases[] = {
        {QStringLiteral("KURONEMU"), QStringLiteral("KURONEMU")},
        {QStringLiteral("KURONEMU9"), QStringLiteral("KURONEMU")},
        {QStringLiteral("くろねむくろねむくろ"), QStringLiteral("くろねむくろねむ")},
        {QStringLiteral("A😀B"), QStringLiteral("AB")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanPlayerName(c.typed), c.kept) << c.typed.toStdString();
}

namespace {

class RankingEntryTest : public ::testing::Test {
protected:
    RankingEntryTest() { EXPECT_TRUE(writeScoreTable(path, defaultScoreTable())); }
    ScoreTable onFile() const { return readScoreTable(path); }

    TestEnv env;
    ScreenRecorder rec;
    QString path = env.file(ScoreFileName);
};

} // namespace

TEST_F(RankingEntryTest, scoreEqualToTheTenthGoesBackToTheTitle)
{
    rankingEntry(1000);
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("showTitle")});
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(RankingEntryTest, aRankedScoreAsksForANameWritesTheFileAndShowsTheHallOfFame)
{
    env.dialogs.inputs.push_back(QStringLiteral("KURONEMU9"));
    rankingEntry(50001);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("スコアがランキング入りしました！！"));
    EXPECT_EQ(env.dialogs.asked[0].title, QStringLiteral("Rank in!"));
    EXPECT_EQ(env.dialogs.asked[1].kind, platform::testing::AskedDialog::Input);
    EXPECT_EQ(env.dialogs.asked[1].text, QStringLiteral("名前を入力して下さい。"));
    EXPECT_EQ(env.dialogs.asked[1].defaultText, QString()); // the first entry offers no name
    const ScoreTable t = onFile();
    EXPECT_EQ(t.RankScore[1], 50001);
    EXPECT_EQ(t.RankName[1], QStringLiteral("KURONEMU  "));
    EXPECT_EQ(t.RankDate[1], QStringLiteral("26/12/13"));
    EXPECT_EQ(t.RankName[2], QStringLiteral("REMEMBER  "));
    EXPECT_EQ(t.RankName[10], QStringLiteral("FM-new7   ")); // SARAKURO is pushed out
    EXPECT_EQ(rec.hallOfFameRank, 1);
    EXPECT_EQ(programValues().LastPlayerName, QStringLiteral("KURONEMU"));
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("showHallOfFame")});

    // The next entry offers the last name; equal to the first enters at rank 2.
    env.dialogs.asked.clear();
    rankingEntry(50001);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[1].defaultText, QStringLiteral("KURONEMU"));
    EXPECT_EQ(rec.hallOfFameRank, 2);
    EXPECT_EQ(onFile().RankName[2], QStringLiteral("KURONEMU  "));
}

TEST_F(RankingEntryTest, namesAreStoredWithinTheirTenBytes)
{
    struct Case {
        QString typed;
        QByteArray field;
    } cases[] = {
        {QStringLiteral("Aあいうえお"), QByteArray::fromHex("4182a082a282a482a620")}, // お would straddle byte 10
        {QStringLiteral("あいうえおかきく"), QByteArray::fromHex("82a082a282a482a682a8")},
        {QString(), "          "}, // Cancel stores an empty name
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeScoreTable(path, defaultScoreTable()));
        env.dialogs.inputs.push_back(c.typed);
        rankingEntry(3000);
        EXPECT_EQ(rec.hallOfFameRank, 9);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().mid(40 + 10 * 8, 10), c.field) << c.typed.toStdString();
    }
}

// A letter code page 932 cannot hold is refused and the box asks again, offering what can be kept; the
// name then stored is the one typed the second time.
TEST_F(RankingEntryTest, aNameWithLettersTheFileCannotHoldIsAskedForAgain)
{
    env.dialogs.inputs.push_back(QStringLiteral("A😀B😀Ω"));
    env.dialogs.inputs.push_back(QStringLiteral("ABC"));
    rankingEntry(50001);
    ASSERT_EQ(env.dialogs.asked.size(), 4u);
    EXPECT_EQ(env.dialogs.asked[2].kind, platform::testing::AskedDialog::Message);
    EXPECT_TRUE(env.dialogs.asked[2].text.contains(QStringLiteral("😀")));
    EXPECT_EQ(env.dialogs.asked[2].text.count(QStringLiteral("😀")), 1);
    EXPECT_FALSE(env.dialogs.asked[2].text.contains(QStringLiteral("Ω"))); // code page 932 has Greek
    EXPECT_EQ(env.dialogs.asked[3].kind, platform::testing::AskedDialog::Input);
    EXPECT_EQ(env.dialogs.asked[3].defaultText, QStringLiteral("ABΩ"));
    EXPECT_EQ(onFile().RankName[1], QStringLiteral("ABC       "));
    EXPECT_EQ(unstorableLetters(QStringLiteral("ネム9")), QString());
}

// Names and dates written by other programs may hold bytes that code page 932 cannot read back: the rows
// that the entry only moves keep every byte, and so does the unused tail of the record.
TEST_F(RankingEntryTest, rowsThatOnlyMoveKeepTheirBytesExactly)
{
    QByteArray old = encodeScoreTable(defaultScoreTable());
    for (int r = 1; r <= 10; ++r) {
        // Lone lead bytes, bytes no character uses, a control byte; each row its own last byte.
        old.replace(NamesOffset + NameBytes * (r - 1), NameBytes, QByteArray::fromHex("8041ff80a0fd82a07f") + char(r));
        old.replace(DatesOffset + DateBytes * (r - 1), DateBytes, QByteArray::fromHex("393781fffe2f30") + char(0x80 + r));
    }
    for (int i = ScoreDataLength; i < ScoreRecordLength; ++i)
        old[i] = char(i % 251);
    ASSERT_EQ(old.size(), ScoreRecordLength);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
    }
    const struct {
        int from, width;
    } fields[] = {{0, 4}, {NamesOffset, NameBytes}, {DatesOffset, DateBytes}};
    auto rowField = [](const QByteArray& rec, int offset, int width, int rank) {
        return rec.mid(offset + width * (rank - 1), width);
    };

    env.dialogs.inputs.push_back(QStringLiteral("ネム"));
    rankingEntry(35000); // rank 3
    ASSERT_EQ(rec.hallOfFameRank, 3);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    ASSERT_EQ(now.size(), ScoreRecordLength);
    for (const auto& field : fields) {
        for (int r = 1; r <= 10; ++r) {
            if (r == 3)
                continue;
            const int from = r < 3 ? r : r - 1;
            EXPECT_EQ(rowField(now, field.from, field.width, r).toHex(), rowField(old, field.from, field.width, from).toHex())
                << "field at " << field.from << ", rank " << r;
        }
    }
    EXPECT_EQ(rowField(now, 0, 4, 3), QByteArray::fromHex("b8880000"));
    EXPECT_EQ(rowField(now, NamesOffset, NameBytes, 3), platform::toCp932(QStringLiteral("ネム")) + QByteArray(6, ' '));
    EXPECT_EQ(rowField(now, DatesOffset, DateBytes, 3), QByteArray("26/12/13"));
    EXPECT_EQ(now.mid(ScoreDataLength), old.mid(ScoreDataLength));
    // The table in memory is the file's.
    EXPECT_EQ(programValues().Scores.RankName[4], fieldText(rowField(old, NamesOffset, NameBytes, 3)));
}

TEST_F(RankingEntryTest, aMissingFileRanksAgainstTheDefaultTableAndIsWritten)
{
    QFile::remove(path);
    rankingEntry(1001);
    EXPECT_EQ(rec.hallOfFameRank, 10);
    EXPECT_EQ(onFile().RankScore[9], 2000);
    EXPECT_EQ(onFile().RankScore[10], 1001);
}

TEST_F(RankingEntryTest, aScoreFileThatCannotBeReplacedIsToldAndTheGameGoesOnAtTheTitle)
{
    // A folder standing where the file should be: the table cannot be written, whoever runs the game.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    rankingEntry(60000);
    ASSERT_EQ(env.dialogs.asked.size(), 3u);
    EXPECT_EQ(env.dialogs.asked[2].text,
              scoreWriteFailedText(QStringLiteral("「SCORE.DAT」という名前のフォルダがあって、ファイルを置けません。")));
    EXPECT_EQ(rec.calls, QStringList{QStringLiteral("showTitle")});
    EXPECT_TRUE(QFileInfo(path).isDir());
}

namespace {

// Two copies of the game share the score file. While this copy's name box waits for the player, the other
// copy runs its whole entry; the dialogs stand in for both players.
class OtherCopyDialogs final : public platform::Dialogs {
public:
    std::function<void()> whileNameIsTyped; // runs once, during the first name box
    platform::Answer message(const QString&, const QString&, bool) override { return platform::Answer::Ok; }
    QString input(const QString&, const QString&, const QString&) override
    {
        if (auto other = std::exchange(whileNameIsTyped, nullptr)) {
            other();
            return QStringLiteral("FIRST");
        }
        return QStringLiteral("SECOND");
    }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

struct Interleaving {
    int32_t first, second; // the first copy's score (its box waits), the other copy's (entered meanwhile)
};

class RankingEntriesOfTwoCopies : public RankingEntryTest, public ::testing::WithParamInterface<Interleaving> {};

TEST_P(RankingEntriesOfTwoCopies, keepBothRowsInScoreOrder)
{
    const auto [first, second] = GetParam();
    OtherCopyDialogs dialogs;
    dialogs.whileNameIsTyped = [&, second = second] {
        const ProgramValues mine = programValues(); // the other copy has a state of its own
        rankingEntry(second);
        programValues() = mine;
    };
    platform::setDialogs(&dialogs);
    rankingEntry(first);
    platform::setDialogs(&env.dialogs);

    // What the file must hold: the default table with both entries, each put in by score.
    ScoreTable expected = defaultScoreTable();
    insertEntry(expected, findRank(expected, second), second, QStringLiteral("SECOND"), QStringLiteral("26/12/13"));
    const int16_t firstRank = findRank(expected, first);
    insertEntry(expected, firstRank, first, QStringLiteral("FIRST"), QStringLiteral("26/12/13"));
    const ScoreTable t = onFile();
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(t.RankScore[r], expected.RankScore[r]) << "rank " << r;
        EXPECT_EQ(t.RankName[r], expected.RankName[r]) << "rank " << r;
    }
    EXPECT_EQ(rec.hallOfFameRank, firstRank); // the rank the row really has, not the one first seen
    EXPECT_EQ(programValues().Scores.RankScore[10], t.RankScore[10]);
}

INSTANTIATE_TEST_SUITE_P(Table, RankingEntriesOfTwoCopies,
                         ::testing::Values(Interleaving{35000, 45000},  // the other copy's row moves ours down
                                           Interleaving{45000, 35000},  // the other copy's row goes below ours
                                           Interleaving{60000, 60000},  // equal: the row written first stays above
                                           Interleaving{1001, 1500},    // ours is pushed out of the ten
                                           Interleaving{20001, 20001}));

} // namespace

// A lock left by a copy that was killed is taken over, and a lock held by a live copy is not.
TEST(FileLock, takesOverALockOfAKilledCopyButNotOfALiveOne)
{
    TestEnv env;
    const QString path = env.file(ScoreFileName);
    {
        // A killed copy's lock file names a process that no longer runs.
        QProcess gone;
        gone.start(QStringLiteral("true"));
        ASSERT_TRUE(gone.waitForStarted());
        const qint64 pid = gone.processId();
        ASSERT_TRUE(gone.waitForFinished());
        QFile f(platform::FileLock::lockPathOf(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(pid) + "\nkuronemu\n"
                + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    platform::FileLock mine(path);
    EXPECT_TRUE(mine.lock());
    platform::FileLock other(path);
    QLockFile probe(platform::FileLock::lockPathOf(path));
    EXPECT_FALSE(probe.tryLock(0)); // held: another copy would wait
    mine.unlock();
    EXPECT_TRUE(other.lock());
}
