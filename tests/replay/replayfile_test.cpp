// SPDX-License-Identifier: GPL-3.0-or-later
// The replay file: what is written reads back the same, and every damaged or hand-made file is refused
// with the line of its first fault.
#include "replay/replayfile.h"

#include <gtest/gtest.h>

using namespace replay;

namespace {

// Sets every field and uses every event kind, with edge values such as the largest int32 score and
// a practice file name with spaces, so one round trip checks them all.
Replay sample()
{
    Replay r;
    r.program = QStringLiteral("1.2.3");
    r.recorded = QStringLiteral("2026-12-13T22:00:00");
    r.startStage = 26;
    r.reverse = true;
    r.godMode = true;
    // Every hex digit differs, so a swapped or dropped digit would change the value read back.
    r.randomState = 0x0123456789abcdefULL;
    game::StageRecords rec;
    rec.map.setCode(3, 4, 9);
    rec.map.Values[0] = 12;
    rec.roster.Count[2] = 40;
    r.stages[26] = rec;
    r.nextStage[26] = 27;
    // The second timer event's count of 250 matches ticks = 250 set further down.
    r.events.push_back({Event::Timer, 1, 1, {}, 0});
    r.events.push_back({Event::Timer, 2, 250, {}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::KeyDown, 37, 0}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::KeyUp, 71, 3}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::FocusLost, 0, 0}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::DebugClick, 5, 0}, 0});
    r.events.push_back({Event::Input, 0, 1, {game::PlayInput::PowerBar, 18, 0}, 0});
    r.events.push_back({Event::Check, 0, 1, {}, 0xfedcba9876543210ULL});
    // 2147483647 is the largest int32, so the score must survive writing and reading without loss.
    r.ending = Ending{game::GameEnd::GameOver, 2147483647, 27, 42};
    r.ticks = 250;
    r.practice = PracticeOrigin{QStringLiteral("20261213-220000 my best s26r.rep"), 180};
    return r;
}

// Writing the read replay again must give identical bytes, which shows the reader keeps everything
// the writer puts out.
TEST(ReplayFile, whatIsWrittenReadsBackTheSameAndWritesTheSameBytesAgain)
{
    const QByteArray bytes = writeReplay(sample());
    const ReadResult read = readReplay(bytes);
    ASSERT_TRUE(read.replay) << read.error.toStdString();
    const Replay& r = *read.replay;
    EXPECT_EQ(r.startStage, 26);
    EXPECT_TRUE(r.reverse);
    EXPECT_TRUE(r.godMode);
    EXPECT_EQ(r.randomState, 0x0123456789abcdefULL);
    ASSERT_EQ(r.stages.count(26), 1u);
    // The whole map is compared through toSlot rather than cell by cell.
    EXPECT_EQ(r.stages.at(26).map.toSlot(), sample().stages.at(26).map.toSlot());
    EXPECT_EQ(r.stages.at(26).roster.Count[2], 40);
    EXPECT_EQ(r.nextStage.at(26), 27);
    ASSERT_EQ(r.events.size(), 8u);
    EXPECT_EQ(r.events[1].count, 250);
    EXPECT_EQ(r.events[3].input.kind, game::PlayInput::KeyUp);
    EXPECT_EQ(r.events[3].input.shift, 3);
    EXPECT_EQ(r.events[7].hash, 0xfedcba9876543210ULL);
    ASSERT_TRUE(r.ending);
    EXPECT_EQ(r.ending->score, 2147483647);
    EXPECT_EQ(r.ticks, 250);
    ASSERT_TRUE(r.practice);
    EXPECT_EQ(r.practice->from, sample().practice->from); // a name with spaces, as a player may give it
    EXPECT_EQ(r.practice->tick, 180);
    EXPECT_EQ(writeReplay(r), bytes);
}

TEST(ReplayFile, carriageReturnsCommentsAndBlankLinesAreAccepted)
{
    QByteArray bytes = writeReplay(sample());
    // Every line end becomes CRLF, and a comment and a blank line are placed before the random
    // line, all of which the reader must skip.
    bytes.replace("\n", "\r\n");
    bytes.insert(bytes.indexOf("random"), "# a note\r\n\r\n");
    EXPECT_TRUE(readReplay(bytes).replay) << readReplay(bytes).error.toStdString();
}

TEST(ReplayFile, aDamagedFileIsRefusedWithTheLineOfItsFirstFault)
{
    const QByteArray good = writeReplay(sample());
    const QByteArray head = "KURONEMU-REPLAY 1\nstart 1 normal\nrandom 0000000000000001\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* line; // the line number the message names; empty when the fault is not on one line
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"another file", "PK\x03\x04 zip", "1"},
        {"a newer format", "KURONEMU-REPLAY 3\n", "1"},
        {"no start", "KURONEMU-REPLAY 1\nrandom 0000000000000001\n", ""},
        {"no random", "KURONEMU-REPLAY 1\nstart 1 normal\n", ""},
        {"stage out of range", "KURONEMU-REPLAY 1\nstart 101 normal\n", "2"},
        {"unknown mode", "KURONEMU-REPLAY 1\nstart 1 sideways\n", "2"},
        {"short random", "KURONEMU-REPLAY 1\nstart 1 normal\nrandom 12\n", "3"},
        {"unknown line", head + "jump 3\n", "4"},
        {"timer tag 0", head + "t 0 5\n", "4"},
        {"negative count", head + "t 2 -5\n", "4"},
        {"plus sign", head + "t 2 +5\n", "4"},
        {"too many fires", head + "t 2 " + QByteArray::number(MaxTimerFires / 2) + "\nt 2 "
                               + QByteArray::number(MaxTimerFires / 2) + "\nt 3 1\n", "6"},
        {"days of ticks in one line", head + "t 2 10000000\n", "4"},
        {"a fingerprint without ticks", head + "t 2 " + QByteArray::number(CheckEveryTicks) + "\nh 0000000000000001\n"
                                            + "h 0000000000000001\nh 0000000000000001\n", "7"},
        {"key code 300", head + "k 300 0\n", "4"},
        {"shift 9", head + "u 37 9\n", "4"},
        {"extra word", head + "f 1\n", "4"},
        {"debug switch 8", head + "c 8\n", "4"},
        {"power 19", head + "p 19\n", "4"},
        {"short map", head + "stage 1 00 " + QByteArray(128, '0') + "\n", "4"},
        {"not hex", head + "stage 1 " + QByteArray(2840, 'g') + ' ' + QByteArray(128, '0') + "\n", "4"},
        {"bad hash", head + "h xyz\n", "4"},
        {"unknown end", head + "end exploded 0 1 0000000000000000\n", "4"},
        {"practice without a file", head + "practice 12\n", "4"},
        {"practice at a negative tick", head + "practice -1 a.rep\n", "4"},
        {"ticks as a word", head + "ticks many\n", "4"},
        {"line after the end", head + "end closed 0 1 0000000000000000\nt 2 1\n", "5"},
        {"cut in the middle", good.left(good.indexOf("stage ") + 40), "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = readReplay(c.bytes);
        EXPECT_FALSE(r.replay);
        EXPECT_FALSE(r.error.isEmpty());
        // An empty line string skips the line check, for faults such as a missing start that
        // belong to no single line.
        if (*c.line) {
            // The message must name the line in the reader's fixed wording around the number.
            EXPECT_TRUE(r.error.contains(QStringLiteral("の %1 行目").arg(QString::fromLatin1(c.line))))
                << r.error.toStdString();
        }
    }
}

TEST(ReplayFile, aMissingFileIsAClearError)
{
    // The error must carry the reader's fixed phrase for a file that cannot be opened.
    const ReadResult r = readReplayFile(QStringLiteral("/nonexistent/none.rep"));
    EXPECT_FALSE(r.replay);
    EXPECT_TRUE(r.error.contains(QStringLiteral("開けません")));
}

} // namespace
