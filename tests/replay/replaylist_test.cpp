// SPDX-License-Identifier: GPL-3.0-or-later
// The replay browser's list: every file is listed, damaged ones with their fault; newest first; and the
// rule that keeps the newest recordings leaves kept and renamed ones alone.
#include "replay/recorder.h"
#include "replay/replaylist.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace replay;

namespace {

// Builds a small replay whose stages run on from start: start 5 with 3 stages fills 5, 6 and 7 and
// ends on 7, as the first list test expects; ticks 857 matches the timer count of 857.
Replay recordedGame(const QString& recorded, int16_t start, int stages, game::GameEnd how, int32_t score)
{
    Replay r;
    r.program = QStringLiteral("1.0.0");
    r.recorded = recorded;
    r.startStage = start;
    r.randomState = 0x1234;
    // Default StageRecords are enough here, because only the number of stages and their keys
    // matter to the list.
    for (int i = 0; i < stages; ++i)
        r.stages[int16_t(start + i)] = {};
    r.events.push_back({Event::Timer, 1, 1, {}, 0});
    r.events.push_back({Event::Timer, 2, 857, {}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::KeyDown, 39, 0}, 0});
    r.events.push_back({Event::Check, 0, 1, {}, 77});
    // The fourth Ending field is the hash, here 99, which the golden test compares against a full
    // read.
    r.ending = Ending{how, score, int16_t(start + stages - 1), 99};
    r.ticks = 857;
    return r;
}

// The ASSERT in a void helper only leaves the helper, so the calling test goes on; the file is
// closed when f goes out of scope.
void write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A linear search by file name that returns a pointer into list, valid while list lives, or
// nullptr when the name is absent.
const ListedReplay* find(const std::vector<ListedReplay>& list, const QString& name)
{
    for (const ListedReplay& e : list)
        if (e.fileName == name)
            return &e;
    return nullptr;
}

} // namespace

TEST(ReplayList, aGoodRecordingIsListedWithItsOpeningAndItsEnd)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    Replay r = recordedGame(QStringLiteral("2026-12-10T08:30:00"), 5, 3, game::GameEnd::GameOver, 4200);
    r.reverse = true;
    r.practice = PracticeOrigin{QStringLiteral("20261209-100000-s05r.rep"), 300};
    // The -p name is one the recorder makes, so the entry counts as not kept.
    write(dir, QStringLiteral("20261210-084000-s05r-p.rep"), writeReplay(r));

    const std::vector<ListedReplay> list = listReplays(tmp.path());
    ASSERT_EQ(list.size(), 1u);
    const ListedReplay& e = list[0];
    EXPECT_TRUE(e.fault.isEmpty()) << e.fault.toStdString();
    // played comes from the recorded field inside the file, not from the file's own time.
    EXPECT_EQ(e.played, QDateTime(QDate(2026, 12, 10), QTime(8, 30)));
    EXPECT_EQ(e.startStage, 5);
    EXPECT_TRUE(e.reverse);
    // stagesPlayed counts the stage entries, 3 here.
    EXPECT_EQ(e.stagesPlayed, 3);
    ASSERT_TRUE(e.ending);
    EXPECT_EQ(e.ending->how, game::GameEnd::GameOver);
    EXPECT_EQ(e.ending->score, 4200);
    EXPECT_EQ(e.ending->stage, 7);
    EXPECT_EQ(e.ticks, 857);
    ASSERT_TRUE(e.practice);
    EXPECT_EQ(e.practice->tick, 300);
    EXPECT_FALSE(e.kept);
}

TEST(ReplayList, aFirstVersionRecordingIsListedWithoutALength)
{
    // The golden files have no ticks line, so ticks reads as empty while the ending is still
    // there.
    const std::vector<ListedReplay> list = listReplays(QStringLiteral(KURONEMU_GOLDEN_DIR));
    ASSERT_FALSE(list.empty());
    const ListedReplay* e = find(list, QStringLiteral("s05-deaths.rep"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->fault.isEmpty()) << e->fault.toStdString();
    EXPECT_EQ(e->startStage, 5);
    EXPECT_TRUE(e->ending);
    EXPECT_FALSE(e->ticks);
    const ReadResult whole = readReplayFile(e->path);
    ASSERT_TRUE(whole.replay);
    // The list's ending and stage count agree with a full read of the same file.
    EXPECT_EQ(e->ending->hash, whole.replay->ending->hash);
    EXPECT_EQ(e->stagesPlayed, int(whole.replay->stages.size()));
}

TEST(ReplayList, damagedFilesAreListedWithTheirFaultAndNeverHideTheGoodOnes)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QByteArray good = writeReplay(recordedGame(QStringLiteral("2026-12-01T10:00:00"), 1, 1, game::GameEnd::Closed, 0));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case is damaged in its own way: empty, a binary header, a newer format number, no
    // random line, a cut-off tail, an unknown ending word, negative ticks, one line of three
    // million bytes, and five thousand bytes with no line end.
    const Case cases[] = {
        {"empty.rep", ""},
        {"zip.rep", QByteArrayLiteral("PK\x03\x04\0\0\xff\xfe binary")},
        {"newer.rep", "KURONEMU-REPLAY 9\nstart 1 normal\n"},
        {"no-random.rep", "KURONEMU-REPLAY 1\nstart 1 normal\nt 1 1\nend closed 0 1 0000000000000000\n"},
        {"cut.rep", good.left(good.size() - 30)},
        {"bad-end.rep", QByteArray(good).replace("end closed", "end exploded")},
        {"bad-ticks.rep", QByteArray(good).replace("ticks 857", "ticks -3")},
        {"one-long-line.rep", "KURONEMU-REPLAY 1\nstart 1 normal\nrandom " + QByteArray(3'000'000, '0') + '\n'},
        {"no-line-end.rep", QByteArray(5000, 'x')},
    };
    for (const Case& c : cases)
        write(dir, QString::fromLatin1(c.name), c.bytes);
    write(dir, QStringLiteral("good.rep"), good);
    // A folder whose name matches *.rep, so the list must pass over anything that is not a file.
    QDir(tmp.path()).mkdir(QStringLiteral("folder.rep")); // not a file: not listed

    const std::vector<ListedReplay> list = listReplays(tmp.path());
    // Nine damaged files plus good.rep make ten entries; the folder is not among them.
    EXPECT_EQ(list.size(), std::size(cases) + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListedReplay* e = find(list, QString::fromLatin1(c.name));
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->fault.isEmpty());
        EXPECT_FALSE(e->ending);
        EXPECT_TRUE(e->played.isValid()); // the file's own time stands in
        // Where the whole file cannot be read, the list gives the very reason a check gives.
        const ReadResult whole = readReplayFile(e->path);
        // Compared only when the full reader refuses the file, since then both must give the same
        // reason.
        if (!whole.replay) {
            EXPECT_EQ(e->fault, whole.error);
        }
    }
    const ListedReplay* e = find(list, QStringLiteral("good.rep"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->fault.isEmpty()) << e->fault.toStdString();
}

TEST(ReplayList, oddButSoundFilesAreListedAsTheCheckReadsThem)
{
    // Comment lines of any length and a long opening are the reader's to judge, and it takes them: the
    // list must not call such a file damaged while a check plays it.
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QByteArray good = writeReplay(recordedGame(QStringLiteral("2026-12-01T10:00:00"), 3, 2, game::GameEnd::GameOver, 700));
    // Just past the first newline, so the insertions come after the format line.
    const int secondLine = good.indexOf('\n') + 1;
    QByteArray longComment = good, longOpening = good;
    // One comment line five million bytes long.
    longComment.insert(secondLine, "# " + QByteArray(5'000'000, 'c') + '\n');
    // Five hundred short comment lines stacked at the same spot, which makes the opening long.
    for (int i = 0; i < 500; ++i)
        longOpening.insert(secondLine, "# a note\n");
    write(dir, QStringLiteral("long-comment.rep"), longComment);
    write(dir, QStringLiteral("long-opening.rep"), longOpening);
    for (const QString& name : {QStringLiteral("long-comment.rep"), QStringLiteral("long-opening.rep")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(readReplayFile(dir.filePath(name)).replay);
        // listedReplay reads a single file the way listReplays does for each file in a folder.
        const ListedReplay e = listedReplay(dir.filePath(name));
        EXPECT_TRUE(e.fault.isEmpty()) << e.fault.toStdString();
        ASSERT_TRUE(e.ending);
        EXPECT_EQ(e.ending->score, 700);
        EXPECT_EQ(e.startStage, 3);
        EXPECT_EQ(e.stagesPlayed, 2);
    }
}

TEST(ReplayList, newestGameComesFirstWhateverTheFileNames)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // Name order differs from time order, and d is only one second later than a, so the sort must
    // use the full time.
    const struct {
        const char* file;
        const char* recorded;
    } files[] = {
        {"b.rep", "2026-12-03T09:00:00"},
        {"a.rep", "2026-12-05T09:00:00"},
        {"c.rep", "2026-11-30T23:59:59"},
        {"d.rep", "2026-12-05T09:00:01"},
    };
    for (const auto& f : files)
        write(dir, QString::fromLatin1(f.file),
              writeReplay(recordedGame(QString::fromLatin1(f.recorded), 1, 1, game::GameEnd::GameOver, 10)));
    const std::vector<ListedReplay> list = listReplays(tmp.path());
    ASSERT_EQ(list.size(), 4u);
    // Strictly descending, so no two entries may tie or come out of order.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_GT(list[i - 1].played, list[i].played) << i;
    EXPECT_EQ(list.front().fileName, QStringLiteral("d.rep"));
    EXPECT_EQ(list.back().fileName, QStringLiteral("c.rep"));
}

// Automatic names are a date-time, then -s with a stage number and an optional r, then an optional
// -p and an optional number; -keep, spaces, a doubled .rep or a short date are not automatic.
TEST(ReplayList, onlyTheRecordersOwnNamesCountAsNotKept)
{
    const struct {
        const char* name;
        bool automatic;
    } cases[] = {
        {"20261213-224107-s01.rep", true},
        {"20261213-224107-s25r.rep", true},
        {"20261213-224107-s100.rep", true},
        {"20261213-224107-s01-2.rep", true},
        {"20261213-224107-s01-p.rep", true},
        {"20261213-224107-s01r-p-3.rep", true},
        {"20261213-224107-s01-keep.rep", false},
        {"20261213-224107-s01 best.rep", false},
        {"best run.rep", false},
        {"20261213-224107-s01.rep.rep", false},
        {"2026121-224107-s01.rep", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAutomaticName(QString::fromUtf8(c.name)), c.automatic) << c.name;
}

TEST(ReplayList, keepingRenamesAndLettingGoRenamesBackButAHandGivenNameStays)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QByteArray bytes = writeReplay(recordedGame(QStringLiteral("2026-12-01T10:00:00"), 3, 1, game::GameEnd::GameOver, 5));
    write(dir, QStringLiteral("20261201-101500-s03.rep"), bytes);
    write(dir, QStringLiteral("my best.rep"), bytes);

    QString problem;
    // setKept returns the new path; the old name must be gone afterwards.
    const QString kept = setKept(dir.filePath(QStringLiteral("20261201-101500-s03.rep")), true, &problem);
    EXPECT_EQ(QFileInfo(kept).fileName(), QStringLiteral("20261201-101500-s03-keep.rep"));
    EXPECT_TRUE(listedReplay(kept).kept);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("20261201-101500-s03.rep"))));

    const QString back = setKept(kept, false, &problem);
    EXPECT_EQ(QFileInfo(back).fileName(), QStringLiteral("20261201-101500-s03.rep"));
    EXPECT_FALSE(listedReplay(back).kept);
    // problem stays empty through both successful renames.
    EXPECT_TRUE(problem.isEmpty());

    EXPECT_TRUE(listedReplay(dir.filePath(QStringLiteral("my best.rep"))).kept);
    // A name the recorder did not make cannot be let go: an empty path and a filled problem mean
    // refusal, and the file stays where it is.
    EXPECT_TRUE(setKept(dir.filePath(QStringLiteral("my best.rep")), false, &problem).isEmpty());
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("my best.rep"))));
}

TEST(ReplayList, pruningKeepsTheNewestAndNeverRemovesKeptOrRenamedRecordings)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QByteArray bytes = writeReplay(recordedGame(QStringLiteral("2026-12-01T10:00:00"), 1, 1, game::GameEnd::GameOver, 5));
    // Seven more automatic files than are kept, so exactly seven must be removed.
    const int automatic = KeptReplays + 7;
    // Each index adds 7 seconds to noon: i = 0 gives 120000, i = 1 gives 120007, i = 9 gives
    // 120103; fixed width keeps name order equal to time order.
    auto nameOf = [](int i) {
        return QStringLiteral("20261201-%1-s01.rep").arg(QTime(12, 0).addSecs(i * 7).toString(QStringLiteral("HHmmss")));
    };
    QStringList names;
    for (int i = 0; i < automatic; ++i) {
        names << nameOf(i);
        write(dir, names.last(), bytes);
    }
    // After sorting, index order is age order, oldest first.
    names.sort();
    // Older than every automatic file, yet these must survive, because a kept or hand-given name
    // is never pruned.
    const QStringList others = {QStringLiteral("20261001-000000-s01-keep.rep"), QStringLiteral("old favourite.rep"),
                                QStringLiteral("20261001-000000-s02-keep.rep")};
    for (const QString& n : others)
        write(dir, n, bytes);

    pruneReplays(tmp.path());
    const QStringList left = dir.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    for (const QString& n : others)
        EXPECT_TRUE(left.contains(n)) << n.toStdString();
    for (int i = 0; i < automatic; ++i)
        EXPECT_EQ(left.contains(names[i]), i >= automatic - KeptReplays) << names[i].toStdString();
    EXPECT_EQ(left.size(), KeptReplays + others.size());
}

TEST(ReplayList, theRecordingJustSavedStaysWhenTheClockWasSetBack)
{
    // Fifty recordings from a machine whose clock ran ahead: a game saved now sorts before all of them.
    TestEnv env;
    const QDir dir(replayFolder());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    const QByteArray bytes = writeReplay(recordedGame(QStringLiteral("2026-12-01T10:00:00"), 1, 1, game::GameEnd::GameOver, 5));
    // KeptReplays automatic names dated far ahead and one second apart fill the folder to the
    // limit.
    for (int i = 0; i < KeptReplays; ++i)
        write(dir, QStringLiteral("20991231-%1-s01.rep").arg(QTime(12, 0).addSecs(i).toString(QStringLiteral("HHmmss"))), bytes);

    // saveReplay writes and prunes; the new file's name sorts before all the others, yet it must
    // stay.
    const QString saved = saveReplay(recordedGame(QStringLiteral("2026-12-13T20:00:00"), 1, 1, game::GameEnd::GameOver, 5));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(saved)) << "the game just played is kept";
    const QStringList left = dir.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    // Still at the limit, so exactly one of the far-ahead files made room.
    EXPECT_EQ(left.size(), KeptReplays);
    EXPECT_FALSE(left.contains(QStringLiteral("20991231-120000-s01.rep"))) << "the oldest name made room";
}
