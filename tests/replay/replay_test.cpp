// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded games play again exactly: a game by the bot verifies, any change to what was recorded is
// caught where it happens, and the golden recordings guard the rules of play.
#include "recordkit.h"

#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "game/playwindow.h"
#include "game/playsession.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "replay/recorder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace replaykit;

namespace {

const GoldenGame Short{QStringLiteral("short"), 2, false, false, 60 * 1000};

TEST(Replay, aGameByTheBotPlaysAgainToTheSameEnd)
{
    TestEnv env;
    const replay::Replay r = playAndRecord(Short);
    ASSERT_TRUE(r.ending);
    ASSERT_GT(r.events.size(), 10u);
    EXPECT_EQ(r.stages.count(2), 1u);
    const replay::Outcome o = verify(r);
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
    EXPECT_GT(o.ticks, 100);
    // Written and read back, it still verifies.
    const replay::ReadResult read = replay::readReplay(replay::writeReplay(r));
    ASSERT_TRUE(read.replay);
    EXPECT_TRUE(verify(*read.replay).matches);
}

TEST(Replay, aChangedInputSeedOrStageIsFoundWhereTheGamesGoApart)
{
    TestEnv env;
    const replay::Replay original = playAndRecord(Short);
    ASSERT_TRUE(original.ending);

    replay::Replay otherSeed = original;
    otherSeed.randomState ^= 1;
    const replay::Outcome a = verify(otherSeed);
    EXPECT_FALSE(a.matches);
    EXPECT_FALSE(a.problem.isEmpty());

    replay::Replay otherKey = original;
    auto key = std::find_if(otherKey.events.begin(), otherKey.events.end(), [](const replay::Event& e) {
        return e.kind == replay::Event::Input && e.input.kind == game::PlayInput::KeyDown && e.input.code != 32;
    });
    ASSERT_NE(key, otherKey.events.end());
    key->input.code = key->input.code == 37 ? 39 : 37;
    EXPECT_FALSE(verify(otherKey).matches);

    replay::Replay otherStage = original;
    otherStage.stages.begin()->second.map.setCode(15, 11, 2);
    EXPECT_FALSE(verify(otherStage).matches);

    replay::Replay cut = original;
    cut.events.resize(cut.events.size() / 2);
    const replay::Outcome c = verify(cut);
    EXPECT_FALSE(c.matches);
    EXPECT_FALSE(c.problem.isEmpty());
}

TEST(Replay, theLastFiftyRecordingsAreKept)
{
    TestEnv env;
    replay::Replay r;
    r.startStage = 3;
    const QDir folder(replay::replayFolder());
    QDir().mkpath(folder.path());
    for (int i = 0; i < 55; ++i) {
        QFile f(folder.filePath(QStringLiteral("20200101-0000%1-s01.rep").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString path = replay::saveReplay(r);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith(QStringLiteral("-s03.rep"))) << path.toStdString();
    const QStringList kept = folder.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    EXPECT_EQ(kept.size(), replay::KeptReplays);
    EXPECT_FALSE(kept.contains(QStringLiteral("20200101-000005-s01.rep"))) << "the oldest go first";
    EXPECT_TRUE(kept.contains(QFileInfo(path).fileName()));
    EXPECT_TRUE(replay::readReplayFile(path).replay);
}

TEST(Replay, everyGoldenRecordingPlaysAgainExactly)
{
    const QDir golden(QStringLiteral(KURONEMU_GOLDEN_DIR));
    const QStringList files = golden.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), int(goldenGames().size()));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        TestEnv env;
        const replay::ReadResult read = replay::readReplayFile(golden.filePath(name));
        ASSERT_TRUE(read.replay) << read.error.toStdString();
        const replay::Outcome o = verify(*read.replay);
        EXPECT_TRUE(o.matches) << o.problem.toStdString();
    }
}

// One session checks every golden recording in turn, forwards and backwards: what one game leaves in the
// session or the program never reaches the next.
TEST(Replay, theGoldenRecordingsCheckedOneAfterAnotherOnOneSessionAllPlayAgain)
{
    const QDir golden(QStringLiteral(KURONEMU_GOLDEN_DIR));
    QStringList files = golden.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), int(goldenGames().size()));
    QStringList twice = files;
    std::reverse(files.begin(), files.end());
    twice += files;
    TestEnv env;
    game::BlindPlay play;
    for (const QString& name : twice) {
        SCOPED_TRACE(name.toStdString());
        const replay::ReadResult read = replay::readReplayFile(golden.filePath(name));
        ASSERT_TRUE(read.replay) << read.error.toStdString();
        replay::Player p(play.session, env.clock, *read.replay, replay::Player::Pace::Full);
        const replay::Outcome o = p.run();
        EXPECT_TRUE(o.matches) << o.problem.toStdString();
    }
}

// Games played one after another on one play screen, with one recorder, each record a game that plays
// again exactly: no state of a game carries into the next.
TEST(Replay, gamesPlayedInARowOnOnePlayScreenEachPlayAgain)
{
    TestEnv env;
    const std::vector<GoldenGame> evening = {
        {QStringLiteral("first"), 2, false, false, 60 * 1000},
        {QStringLiteral("second"), 5, false, false, 60 * 1000},
        {QStringLiteral("third"), 1, true, true, 40 * 1000},
        {QStringLiteral("fourth"), 3, false, false, 60 * 1000},
    };
    const std::vector<replay::Replay> games = playInARow(evening);
    ASSERT_EQ(games.size(), evening.size());
    for (size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(evening[i].name.toStdString());
        ASSERT_TRUE(games[i].ending);
        EXPECT_GT(games[i].events.size(), 10u);
        const replay::Outcome o = verify(games[i]);
        EXPECT_TRUE(o.matches) << o.problem.toStdString();
    }
}

TEST(Replay, closingTheWindowStopsWatchingRatherThanFaultingTheRecording)
{
    TestEnv env;
    const replay::Replay r = playAndRecord(Short);
    ASSERT_TRUE(r.ending);
    game::PlayWindow w;
    replay::Player p(w.session(), env.clock, r, replay::Player::Pace::Full);
    int fires = 0;
    platform::Timer::setFireObserver([&](int) {
        // As the close box would: through the event loop, between two events of the recording.
        if (++fires == 200)
            QMetaObject::invokeMethod(&w, [&w] { w.close(); }, Qt::QueuedConnection);
    });
    const replay::Outcome o = p.run();
    platform::Timer::setFireObserver(nullptr);
    EXPECT_FALSE(o.matches);
    EXPECT_EQ(o.problem, QStringLiteral("再生を途中で止めました"));
    EXPECT_FALSE(o.ending) << "a stopped replay has no ending of its own";
    EXPECT_TRUE(replay::verdictLine(o).endsWith(QStringLiteral("再生を途中で止めました")));
}

// Pictures drawn only for the eye take their chance from a generator of their own: a different seed, or
// a visual change that draws more often, leaves every recorded game playing out exactly as before.
TEST(Replay, decorationDrawsLeaveEveryGoldenRecordingVerifying)
{
    struct Case {
        const char* name;
        uint32_t seed;
        int extraDrawsPerFire; // as a new picture would, on every timer fire
    };
    const Case cases[] = {{"another decoration seed", 7, 0}, {"three more decoration draws on every fire", 99, 3}};
    const QDir golden(QStringLiteral(KURONEMU_GOLDEN_DIR));
    const QStringList files = golden.entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Timer::setFireObserver([&c](int) {
            for (int i = 0; i < c.extraDrawsPerFire; ++i)
                platform::decorationRnd().next();
        });
        for (const QString& name : files) {
            SCOPED_TRACE(name.toStdString());
            TestEnv env;
            platform::decorationRnd().seed(c.seed);
            const uint64_t before = platform::decorationRnd().state();
            const replay::ReadResult read = replay::readReplayFile(golden.filePath(name));
            ASSERT_TRUE(read.replay) << read.error.toStdString();
            const replay::Outcome o = verify(*read.replay);
            EXPECT_TRUE(o.matches) << o.problem.toStdString();
            EXPECT_NE(platform::decorationRnd().state(), before) << "the game drew its cell pictures";
        }
        platform::Timer::setFireObserver(nullptr);
    }
}

} // namespace
