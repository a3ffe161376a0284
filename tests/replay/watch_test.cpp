// SPDX-License-Identifier: GPL-3.0-or-later
// Watching a recording: speed, pause, single ticks, moving to stage starts and deaths and restarting are
// presentation only (the game ends exactly as recorded); taking over goes on from the very state reached,
// and the practice game's recording plays again like any other. Real time here is the test's own: a
// sleep passes at once.
#include "recordkit.h"

#include "tests/support/testenv.h"

#include "common/programvalues.h"
#include "game/playwindow.h"
#include "replay/eventlist.h"
#include "replay/player.h"
#include "replay/runsurvey.h"
#include "replay/statehash.h"
#include "platform/core/random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <map>
#include <gtest/gtest.h>

using namespace replay;

namespace {

Replay golden(const char* name)
{
    const ReadResult read = readReplayFile(QDir(QStringLiteral(KURONEMU_GOLDEN_DIR)).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(read.replay) << read.error.toStdString();
    return read.replay.value_or(Replay{});
}

// A watcher with a stopwatch of its own: actions at given play ticks (in order, each once), and actions
// for the moments the player waits on the watcher (paused).
struct Watcher {
    struct At {
        int tick;
        std::function<void(Player&)> act;
    };
    std::deque<At> atTicks;
    std::deque<std::function<void(Player&)>> whilePaused;
    std::vector<int> pausedTicks; // the tick at each wait on the watcher
    qint64 now = 0;
    bool stuck = false;
    qint64 liveFor = 0; // after a take-over, the window is closed when this much time has passed
    qint64 tookOverAt = -1;

    Outcome watch(const Replay& r, int speed = 0, std::function<void(Player&, game::PlayWindow&)> more = {})
    {
        game::PlayWindow w;
        Player p(w.session(), *platform::VirtualClock::current(), r, Player::Pace::Real);
        p.onPassBegun = [&w] { w.show(); };
        p.setRealTime({[this] { return now; },
                       [this, &p, &w](qint64 ms) {
                           if (p.tookOver()) {
                               if (tookOverAt < 0)
                                   tookOverAt = now;
                               QCoreApplication::processEvents();
                               if (now - tookOverAt > liveFor && w.isVisible())
                                   w.close();
                           }
                           if (ms >= 0) {
                               now += std::max<qint64>(ms, 1);
                               return;
                           }
                           if (p.tookOver()) {
                               now += 10;
                               return;
                           }
                           pausedTicks.push_back(p.view().tick);
                           if (whilePaused.empty()) {
                               stuck = true; // a watcher who never comes back: end it
                               p.stop();
                               return;
                           }
                           auto act = whilePaused.front();
                           whilePaused.pop_front();
                           act(p);
                       }});
        p.setSpeed(speed);
        p.onView = [this, &p] {
            if (!atTicks.empty() && p.view().tick >= atTicks.front().tick && !p.tookOver()) {
                auto act = atTicks.front().act;
                atTicks.pop_front();
                act(p);
            }
        };
        if (more)
            more(p, w);
        return p.run();
    }
};

TEST(Watching, speedPauseStepsAndForwardMovesLeaveTheGameAsRecorded)
{
    TestEnv env;
    const Replay r = golden("s05-deaths.rep");
    ASSERT_TRUE(r.ending);
    Watcher w;
    w.atTicks = {
        {30, [](Player& p) { p.setSpeed(3); }},
        {60, [](Player& p) { p.setPaused(true); }},
        {90, [](Player& p) { p.seek(+1); }},
        {95, [](Player& p) { p.seek(+1); }},
        {100, [](Player& p) { p.setSpeed(-2); }},
        {140, [](Player& p) { p.seekToTick(p.view().tick + 300); }},
        {150, [](Player& p) { p.setSpeed(3); }},
    };
    w.whilePaused = {[](Player& p) { p.stepTick(); }, [](Player& p) { p.stepTick(); },
                     [](Player& p) { p.stepTick(); }, [](Player& p) { p.setPaused(false); }};
    const Outcome o = w.watch(r);
    EXPECT_FALSE(w.stuck);
    EXPECT_TRUE(w.atTicks.empty());
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
    ASSERT_TRUE(o.ending);
    EXPECT_EQ(o.ending->hash, r.ending->hash);
    // Each step while paused is exactly one play tick.
    ASSERT_EQ(w.pausedTicks.size(), 4u);
    for (size_t i = 1; i < w.pausedTicks.size(); ++i)
        EXPECT_EQ(w.pausedTicks[i], w.pausedTicks[0] + int(i));
}

TEST(Watching, eachSpeedTakesItsShareOfTheTimeAndPlaysTheSameGame)
{
    const Replay r = golden("s01-clear.rep");
    ASSERT_TRUE(r.ending);
    qint64 atNormal = 0;
    for (int speed : {0, -2, -1, 1, 2, 3}) {
        SCOPED_TRACE(speed);
        TestEnv env;
        Watcher w;
        const Outcome o = w.watch(r, speed);
        EXPECT_TRUE(o.matches) << o.problem.toStdString();
        if (speed == 0) {
            atNormal = w.now;
            ASSERT_GT(atNormal, 10'000);
            EXPECT_FALSE(env.sound.played.isEmpty()) << "at ×1 the game is heard";
        } else {
            const double share = std::ldexp(1.0, -speed);
            EXPECT_NEAR(double(w.now) / double(atNormal), share, share * 0.1);
            EXPECT_TRUE(env.sound.played.isEmpty()) << "only ×1 is heard";
        }
    }
}

TEST(Watching, marksAreStageStartsAndALittleBeforeEachDeath)
{
    Replay r;
    auto t = [&](int tag, int count) { r.events.push_back({Event::Timer, tag, count, {}, 0}); };
    // stage start, 100 ticks, a death, 20 ticks, another death, the start again after it (two fires of
    // the next-stage timer), 10 ticks, a clear, the next stage's start (its two fires apart), 50 ticks, a
    // death
    t(1, 1), t(2, 100), t(4, 5), t(2, 20), t(4, 2), t(6, 2), t(2, 10), t(5, 1), t(6, 1), t(3, 4), t(6, 1),
        t(2, 50), t(4, 1);
    const std::vector<int64_t> expected = {0, 100 - TicksBeforeDeath, 120 - TicksBeforeDeath, 120, 130,
                                           180 - TicksBeforeDeath};
    EXPECT_EQ(seekMarks(r), expected);
    EXPECT_EQ(seekMarks(Replay{}), std::vector<int64_t>{0});
}

TEST(Watching, movingForwardLandsOnEachMarkInTurn)
{
    TestEnv env;
    const Replay r = golden("s05-deaths.rep");
    const std::vector<int64_t> marks = seekMarks(r);
    ASSERT_GE(marks.size(), 3u) << "the recording holds deaths";
    std::vector<int64_t> landed;
    enum { Start, Forward, Done } phase = Start;
    Watcher w;
    const Outcome o = w.watch(r, 3, [&](Player& p, game::PlayWindow&) {
        p.onView = [&] {
            const int64_t tick = p.view().tick;
            if (phase == Forward)
                landed.push_back(tick);
            if ((phase == Start || phase == Forward) && landed.size() + 1 < marks.size()) {
                phase = Forward;
                p.seek(+1);
            } else if (phase == Forward) {
                phase = Done;
            }
        };
    });
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
    EXPECT_EQ(landed, std::vector<int64_t>(marks.begin() + 1, marks.end()));
}

TEST(Watching, movingBackAndRestartingLandOnTheStatesPlayedAndEndAsAPlainCheck)
{
    TestEnv env;
    const Replay r = golden("s05-deaths.rep");
    const Outcome plain = replaykit::verify(r);
    ASSERT_TRUE(plain.matches) << plain.problem.toStdString();
    ASSERT_TRUE(plain.ending);
    const std::vector<int64_t> marks = seekMarks(r);
    ASSERT_GE(marks.size(), 3u) << "the recording holds deaths";

    const int64_t between = marks[1] / 2;
    // The state after every play tick, watched straight through, and the picture at the ticks moved to.
    std::map<int64_t, uint64_t> straight;
    std::map<int64_t, QImage> seen;
    {
        Watcher w;
        platform::decorationRnd().seed(77); // both watches draw from the same decoration
        w.watch(r, 3, [&](Player& p, game::PlayWindow& screen) {
            p.onView = [&] {
                const int64_t tick = p.view().tick;
                straight[tick] = stateHash(screen.state(), platform::rnd().state());
                if (tick == marks[1] || tick == between || tick == 1 || tick == marks[2])
                    seen[tick] = screen.screen.image().copy();
            };
        });
    }

    // Each move is made at the first view at or after its tick; where it lands is the next view.
    struct Move {
        int64_t at;
        std::function<void(Player&)> act;
        int64_t lands;
    };
    std::deque<Move> moves = {
        {marks[2] + 5, [](Player& p) { p.seek(-1); }, marks[1]}, // just past a mark: the one before it
        {marks[1], [between](Player& p) { p.seekToTick(between); }, between},
        {between, [](Player& p) { p.seekToTick(0); }, 1}, // Home: from the start, at the watcher's pace
        {marks[1] + 3, [](Player& p) { p.seek(+1); }, marks[2]},
    };
    struct Landing {
        int64_t tick;
        uint64_t hash;
        bool shown;
        QImage picture;
    };
    std::vector<Landing> landings;
    bool moved = false;
    Watcher w;
    platform::decorationRnd().seed(77);
    const Outcome o = w.watch(r, 3, [&](Player& p, game::PlayWindow& screen) {
        p.onView = [&] {
            const int64_t tick = p.view().tick;
            if (moved) {
                moved = false;
                landings.push_back({tick, stateHash(screen.state(), platform::rnd().state()), screen.isVisible(),
                                    screen.screen.image().copy()});
            }
            if (!moves.empty() && tick >= moves.front().at) {
                moved = true;
                moves.front().act(p);
                moves.pop_front();
            }
        };
    });
    EXPECT_TRUE(moves.empty());
    ASSERT_EQ(landings.size(), 4u);
    const int64_t expected[] = {marks[1], between, 1, marks[2]};
    for (size_t i = 0; i < landings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(landings[i].tick, expected[i]);
        EXPECT_EQ(landings[i].hash, straight[landings[i].tick]) << "the same state as played straight through";
        EXPECT_TRUE(landings[i].picture == seen[landings[i].tick]) << "the same ground and graves on the screen";
        EXPECT_TRUE(landings[i].shown) << "on the same play screen, still open";
    }
    EXPECT_TRUE(o.matches) << o.problem.toStdString();
    ASSERT_TRUE(o.ending);
    EXPECT_EQ(o.ending->hash, plain.ending->hash);
    EXPECT_EQ(o.ticks, plain.ticks);
}

TEST(Watching, takingOverGoesOnFromTheStateReachedAndThePracticeGameVerifies)
{
    TestEnv env;
    const Replay r = golden("s05-deaths.rep");
    const std::vector<int64_t> marks = seekMarks(r);
    ASSERT_GE(marks.size(), 2u);
    const bool scoresBefore = QFileInfo::exists(env.file(QStringLiteral("SCORE.DAT")));
    const int16_t continueLimit = programValues().ContinueLimit;

    // Watched without a take-over: the state at each tick from shortly before the first death, and the
    // first such tick at which the recording holds no key (so the take-over lets none go).
    int at = -1;
    uint64_t watchedHash = 0;
    {
        Watcher w;
        w.watch(r, 3, [&](Player& p, game::PlayWindow& screen) {
            p.onView = [&] {
                const ViewState v = p.view();
                if (at < 0 && v.tick >= marks[1] && std::none_of(v.held.begin(), v.held.end(), [](bool b) { return b; })) {
                    at = v.tick;
                    watchedHash = stateHash(screen.state(), platform::rnd().state());
                }
            };
        });
    }
    ASSERT_GE(at, 0);

    std::optional<Replay> practice;
    uint64_t liveHash = 0;
    Watcher w;
    w.liveFor = 8000;
    const Outcome o = w.watch(r, 3, [&](Player& p, game::PlayWindow& screen) {
        p.onPracticeFinished = [&](const Replay& done) { practice = done; };
        p.onView = [&] {
            if (!p.tookOver() && p.view().tick == at) {
                p.takeOver(QStringLiteral("s05-deaths.rep"));
            } else if (p.tookOver() && liveHash == 0) {
                liveHash = stateHash(screen.state(), platform::rnd().state());
                // The player walks a little, then closes the window.
                QTimer::singleShot(0, &screen, [&screen] {
                    QTest::keyPress(&screen, Qt::Key_Left);
                });
            }
        };
    });
    EXPECT_TRUE(o.tookOver);
    EXPECT_EQ(liveHash, watchedHash) << "the game goes on from the very state watched";
    ASSERT_TRUE(practice);
    ASSERT_TRUE(practice->practice);
    EXPECT_EQ(practice->practice->from, QStringLiteral("s05-deaths.rep"));
    EXPECT_EQ(practice->practice->tick, at);
    ASSERT_TRUE(practice->ticks);
    EXPECT_GT(*practice->ticks, at + 50) << "the game went on in the player's hands";
    EXPECT_TRUE(std::any_of(practice->events.begin(), practice->events.end(), [](const Event& e) {
        return e.kind == Event::Input && e.input.kind == game::PlayInput::KeyDown && e.input.code == 37;
    }));

    // Written and read back, the practice game plays again exactly, its beginning taken from the recording.
    const ReadResult read = readReplay(writeReplay(*practice));
    ASSERT_TRUE(read.replay) << read.error.toStdString();
    const Outcome again = replaykit::verify(*read.replay);
    EXPECT_TRUE(again.matches) << again.problem.toStdString();

    EXPECT_EQ(programValues().ContinueLimit, continueLimit);
    EXPECT_EQ(QFileInfo::exists(env.file(QStringLiteral("SCORE.DAT"))), scoresBefore);
}

// A practice taken over on the first stage of a recording of five names the one stage it was played on;
// started again with F5, the new practice begins from the very same state, and both verify.
TEST(Watching, aPracticeNamesItsOwnStagesAndStartsAgainFromTheSameMoment)
{
    TestEnv env;
    const Replay r = golden("s01-clear.rep");
    ASSERT_GT(r.stages.size(), 1u);
    std::vector<Replay> practices;
    std::vector<uint64_t> startHashes;
    Watcher w;
    w.liveFor = 4000;
    const Outcome o = w.watch(r, 0, [&](Player& p, game::PlayWindow& screen) {
        p.onPracticeFinished = [&](const Replay& done) { practices.push_back(done); };
        p.onView = [&] {
            if (!p.tookOver() && p.view().tick == 40 && practices.empty() && startHashes.empty()) {
                p.takeOver(QStringLiteral("s01-clear.rep"));
            } else if (p.tookOver() && startHashes.size() == practices.size()) {
                startHashes.push_back(stateHash(screen.state(), platform::rnd().state()));
                if (practices.empty())
                    QTimer::singleShot(0, &screen, [&p] { p.restartPractice(); });
            }
        };
    });
    EXPECT_TRUE(o.tookOver);
    ASSERT_EQ(practices.size(), 2u);
    ASSERT_EQ(startHashes.size(), 2u);
    EXPECT_EQ(startHashes[0], startHashes[1]) << "started again from the very same state";
    for (const Replay& practice : practices) {
        ASSERT_TRUE(practice.practice);
        EXPECT_EQ(practice.practice->tick, 40);
        EXPECT_EQ(practice.stages.size(), 1u) << "only the stage played";
        EXPECT_EQ(practice.stages.count(1), 1u);
        const Outcome again = replaykit::verify(practice);
        EXPECT_TRUE(again.matches) << again.problem.toStdString();
    }
}

// The survey a watcher studies a run with: every stage start and clear, every death, the items and the
// chains of kills, in the order they happened, with the hero's cell at every tick; the list jumps to them.
TEST(Watching, theRunsEventsAreFoundInOrderAndTheListJumpsToThem)
{
    TestEnv env;
    struct Case {
        const char* name;
        int clears, deaths, chains; // at least
    };
    const Case cases[] = {{"s01-clear.rep", 1, 0, 0}, {"s05-deaths.rep", 0, 2, 0}, {"s16-clear.rep", 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Replay r = golden(c.name);
        const RunSurvey survey = surveyRun(r, env.clock);
        int64_t total = 0;
        for (const Event& e : r.events)
            if (e.kind == Event::Timer && e.tag == 2)
                total += e.count;
        EXPECT_EQ(int64_t(survey.heroCells.size()), total) << "a cell for every play tick";
        std::vector<int64_t> starts;
        int clears = 0, deaths = 0, chains = 0;
        for (size_t i = 0; i < survey.events.size(); ++i) {
            const RunEvent& e = survey.events[i];
            if (i > 0) {
                EXPECT_GE(e.tick, survey.events[i - 1].tick) << "in the order they happened";
            }
            starts.push_back(e.kind == RunEvent::StageStart ? e.tick : -1);
            clears += e.kind == RunEvent::Clear;
            deaths += e.kind == RunEvent::Death;
            if (e.kind == RunEvent::Chain) {
                ++chains;
                EXPECT_GE(e.kills, 2);
            }
            EXPECT_FALSE(runEventText(e).isEmpty());
        }
        starts.erase(std::remove(starts.begin(), starts.end(), -1), starts.end());
        // Every stage start is a mark PgDn lands on.
        const std::vector<int64_t> marks = seekMarks(r);
        for (int64_t t : starts)
            EXPECT_TRUE(std::find(marks.begin(), marks.end(), t) != marks.end()) << t;
        EXPECT_GE(starts.size(), size_t(clears)) << "each cleared stage was started";
        EXPECT_GE(clears, c.clears);
        EXPECT_GE(deaths, c.deaths);
        EXPECT_GE(chains, c.chains);
    }

    // The list: opened at a tick it chooses the last event before it; Down and Enter jump to the next.
    const RunSurvey survey = surveyRun(golden("s05-deaths.rep"), env.clock);
    ASSERT_GE(survey.events.size(), 2u);
    game::PlayWindow screen;
    screen.show();
    EventList list(&screen);
    list.setEvents(survey.events);
    std::vector<int64_t> jumps;
    list.onJump = [&](int64_t tick) { jumps.push_back(tick); };
    list.open(survey.events[0].tick);
    EXPECT_TRUE(list.isVisible()) << "over the play screen";
    EXPECT_EQ(list.list()->currentRow(), 0);
    // The watcher hands the list its keys; the player's key for down (here the pad's D-pad) moves too.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier), enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(list.handleKey(&down));
    EXPECT_TRUE(list.handleKey(&enter));
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], survey.events[1].tick);
    EXPECT_FALSE(list.isVisible());
}

} // namespace
