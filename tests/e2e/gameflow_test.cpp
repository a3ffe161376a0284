// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the play screen: every main stage cleared in turn up to the ending, the edit stages'
// wrap from 100 to 26, deaths with the kills kept up to the game over, and damaged stage files refused.
#include "gamefixture.h"

#include "tests/game/playtestkit.h"

#include "game/rules.h"

#include "common/programvalues.h"
#include "platform/core/paths.h"
#include "stagefiles/stagefiles.h"

#include <QLabel>
#include <functional>

using namespace e2e;

namespace {

QString startOf(int stage)
{
    return QStringLiteral("STAGE %1  START !!").arg(stage);
}

QString clearOf(int stage)
{
    return QStringLiteral("STAGE %1  CLEAR !!").arg(stage);
}

// Clears the stage in play with the debug panel's CLEAR and runs on until the next one plays or the
// play screen hands over.
class ClearEveryStage : public GameTest {
protected:
    bool clearAndGoOn()
    {
        const int stage = s().Stage;
        w->clearStageAtOnce();
        return env.clock.runUntil([&] { return (s().Stage != stage && w->playing()) || endings > 0; }, 30000);
    }
};

TEST_F(ClearEveryStage, theMainGameRunsFromStageOneThroughTwentyFiveToTheEnding)
{
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    godModeOn();
    QStringList expected;
    for (int stage = 1; stage <= 25; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(w->playing());
        ASSERT_EQ(s().Stage, stage);
        EXPECT_EQ(w->stageLabel->text(), QString::number(stage));
        EXPECT_EQ(s().Rest, 5);
        EXPECT_GT(s().KillTarget, 0) << "a shipped stage has enemies to beat";
        expected << startOf(stage);
        EXPECT_EQ(messages(), expected);
        ASSERT_TRUE(clearAndGoOn());
        expected << clearOf(stage);
    }
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(messages(), expected);
    EXPECT_TRUE(w->isVisible()) << "the stopped play screen stays behind the ending";
    EXPECT_FALSE(anyTimerRunning());
    // Nothing more happens on the play screen once the ending has it.
    const qint64 at = env.clock.now();
    env.clock.advance(20000);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(titles, 0);
    EXPECT_TRUE(rankings.empty());
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(env.clock.now(), at + 20000);
    EXPECT_EQ(env.sound.played.count(QStringLiteral("load.wav")), 25 * 30) << "each stage loads its 30 columns";
}

TEST_F(ClearEveryStage, afterEditStageHundredComesStageTwentySix)
{
    const auto map = stagefiles::readMap(platform::dataFile(stagefiles::MapFileName), 1);
    const auto roster = stagefiles::readRoster(platform::dataFile(stagefiles::RosterFileName), 1);
    for (int stage : {100, 26})
        ASSERT_TRUE(stagefiles::saveStage(platform::dataFile(stagefiles::MapFileName),
                                          platform::dataFile(stagefiles::RosterFileName), stage, map, roster));
    open(100);
    ASSERT_TRUE(runUntilPlaying());
    godModeOn();
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("100"));
    s().Score = 4321;
    ASSERT_TRUE(clearAndGoOn());
    EXPECT_EQ(s().Stage, 26);
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("26"));
    EXPECT_EQ(messages(), (QStringList{startOf(100), clearOf(100), startOf(26)}));
    EXPECT_EQ(s().Score, 4321);
    EXPECT_EQ(endings, 0);
}

// Deaths on the first shipped stage, with kills kept over each restart, until the game is over.
TEST_F(GameTest, deathsRestartWithTheKillsKeptAndTheSixthEndsInTheRankingEntry)
{
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    godModeOn();
    {
        // A burst that kills and scores, then the debug panel's KILL for whoever else walks.
        Bot bot(*w);
        ASSERT_TRUE(env.clock.runUntil([&] { return s().Score > 0; }, 120000));
    }
    ASSERT_TRUE(env.clock.runUntil([&] { return !walkingTargets().empty(); }, 60000));
    const std::vector<int> walkers = walkingTargets();
    const int16_t before = s().Killed;
    w->killAllYokai();
    EXPECT_EQ(s().Killed, before + int(walkers.size()));
    EXPECT_TRUE(walkingTargets().empty());
    ASSERT_LT(s().Killed, s().KillTarget) << "the stage must not be won here";
    // The beaten enemies sink away before the hero dies: only an enemy that is gone for good stays dead.
    std::vector<int> dead;
    ASSERT_TRUE(env.clock.runUntil(
        [&] {
            dead.clear();
            for (int i = 0; i <= game::lastSlot(s()); ++i) {
                const int st = s().Enemies[i].State;
                if (st >= 20 && st < 80)
                    return false;
                if (st == 80)
                    dead.push_back(i);
            }
            return true;
        },
        30000));
    ASSERT_FALSE(dead.empty());
    const int32_t score = s().Score;
    ASSERT_GT(score, 0);
    EXPECT_EQ(w->scoreReadout->text(), QString::number(score));

    QStringList expected = messages();
    for (int death = 1; death <= 6; ++death) {
        SCOPED_TRACE(death);
        w->killHero();
        EXPECT_FALSE(w->playing());
        expected << QStringLiteral("YOU ARE DEAD !!");
        if (death == 6)
            break;
        ASSERT_TRUE(runUntilPlaying());
        expected << QStringLiteral("STAGE 1 RESTART !!");
        EXPECT_EQ(messages(), expected);
        EXPECT_EQ(s().Rest, 5 - death);
        EXPECT_EQ(w->livesLabel->text(), QString::number(5 - death));
        EXPECT_EQ(s().Stage, 1);
        EXPECT_EQ(s().Score, score);
        EXPECT_EQ(s().Killed, int(dead.size())) << "the kills are recounted from the dead";
        for (int i : dead)
            EXPECT_EQ(s().Enemies[i].State, 80) << "slot " << i;
        EXPECT_EQ(s().HeroX, s().field.StartX);
        EXPECT_EQ(s().HeroY, s().field.StartY);
        EXPECT_EQ(s().HeroDead, 0);
        EXPECT_TRUE(s().GodMode);
        env.clock.advance(700);
    }
    ASSERT_TRUE(env.clock.runUntil([&] { return !rankings.empty(); }, 30000));
    expected << QStringLiteral("GAME OVER !!");
    EXPECT_EQ(messages(), expected);
    EXPECT_EQ(rankings, std::vector<int32_t>{score});
    EXPECT_EQ(s().Rest, 0);
    EXPECT_EQ(w->livesLabel->text(), QStringLiteral("0"));
    EXPECT_GE(programValues().ContinueLimit, 1);
    ASSERT_FALSE(shown.empty());
    const Shown& gameOver = shown.back().text.isEmpty() ? shown[shown.size() - 2] : shown.back();
    ASSERT_EQ(gameOver.text, QStringLiteral("GAME OVER !!"));
    EXPECT_NEAR(double(rankedAt - gameOver.at), 5000.0, 10.0) << "the message stands five seconds";
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
    env.clock.advance(10000);
    EXPECT_EQ(rankings.size(), 1u);
    EXPECT_EQ(titles + endings, 0);

    // A new game in the same window starts afresh: lives, score and the enemy table.
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_EQ(messages(), QStringList{startOf(1)});
    EXPECT_EQ(s().Rest, 5);
    EXPECT_EQ(w->livesLabel->text(), QStringLiteral("5"));
    EXPECT_EQ(s().Score, 0);
    EXPECT_EQ(w->scoreReadout->text(), QStringLiteral("0"));
    EXPECT_EQ(s().Killed, 0);
    for (int i : dead)
        EXPECT_NE(s().Enemies[i].State, 80) << "slot " << i << " is back for the new game";
}

// Stage files that players pass around may hold anything: the play screen refuses such a stage in Japanese
// and goes back to the title, and is fit to play a good stage next.
struct DamagedStage {
    const char* name;
    int stage;
    stagefiles::MapRecord map;
    stagefiles::RosterRecord roster;
    bool save;
    QString reason;
};

std::vector<DamagedStage> damagedStages()
{
    using playtest::MapBuilder;
    using playtest::roster;
    const auto good = roster({2, 0, 0, 0, 0, 0, 1});
    std::vector<DamagedStage> cases;
    cases.push_back({"graveWalledIn", 30, MapBuilder(playtest::corridorStage()).tile2(20, 3, 9).map(), good, true,
                     QStringLiteral("出口のない墓があります（20,3）。")});
    cases.push_back({"startOutOfRange", 31, MapBuilder(playtest::corridorStage()).start(40, 10).map(), good, true,
                     QStringLiteral("クロネムのスタート位置がマップの外にあります。")});
    cases.push_back({"startInGrass", 32, MapBuilder(playtest::corridorStage()).start(10, 2).map(), good, true,
                     QStringLiteral("クロネムのスタート位置が路の上にありません。")});
    cases.push_back({"negativeEnemyCount", 33, playtest::corridorStage().map(), roster({2, -5, 0, 0, 0, 0, 0}), true,
                     QStringLiteral("妖怪の数が負の値になっています。")});
    cases.push_back({"emptySlot", 40, {}, {}, false, QStringLiteral("このステージはまだ作られていません。")});
    return cases;
}

TEST_F(GameTest, damagedStagesAreRefusedWithAJapaneseMessageAndTheTitleReturns)
{
    for (const DamagedStage& c : damagedStages()) {
        SCOPED_TRACE(c.name);
        if (c.save)
            playtest::saveStage(c.stage, c.map, c.roster);
        const int titlesBefore = titles;
        env.dialogs.asked.clear();
        open(c.stage);
        ASSERT_TRUE(env.clock.runUntil([&] { return titles > titlesBefore; }, 5000));
        ASSERT_EQ(env.dialogs.asked.size(), 1u);
        EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ステージ %1 は遊べません。\n").arg(c.stage) + c.reason);
        EXPECT_FALSE(env.dialogs.asked[0].okCancel);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(anyTimerRunning());
        EXPECT_FALSE(w->playing());
        env.clock.advance(5000);
        EXPECT_EQ(titles, titlesBefore + 1);
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    }
    // The same window then plays a good stage.
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_EQ(s().Stage, 1);
    EXPECT_EQ(messages(), QStringList{startOf(1)});
}

} // namespace

namespace {

// The close box at any moment of a game: the play screen stops where it is, hands over to nothing, and a
// new game in the same window starts clean.
struct CloseMoment {
    const char* name;
    std::function<void(game::PlayWindow&)> provoke; // run once, when the stage first plays
    std::function<bool(const game::PlayWindow&)> reached;
};

std::vector<CloseMoment> closeMoments()
{
    auto none = [](game::PlayWindow&) {};
    auto die = [](game::PlayWindow& w) { w.killHero(); };
    auto lastLife = [](game::PlayWindow& w) {
        w.state().Rest = 0;
        w.killHero();
    };
    auto clear = [](game::PlayWindow& w) { w.clearStageAtOnce(); };
    auto fading = [](const game::PlayWindow& w, int mode) { return w.wipeTimer.enabled() && w.state().FadeMode == mode; };
    return {
        {"startFade", none, [=](const game::PlayWindow& w) { return fading(w, 1); }},
        {"playing", none, [](const game::PlayWindow& w) { return w.playing() && w.state().TickCount > 20; }},
        {"dying", die, [](const game::PlayWindow& w) { return w.deathTimer.enabled(); }},
        {"deathFade", die, [=](const game::PlayWindow& w) { return fading(w, 2); }},
        {"waitingToRestart", die, [](const game::PlayWindow& w) { return w.nextStageTimer.enabled(); }},
        {"restartFade", die, [=](const game::PlayWindow& w) { return fading(w, 1) && w.state().RestartPending == 1; }},
        {"clearPending", clear, [](const game::PlayWindow& w) { return w.clearTimer.enabled(); }},
        {"clearFade", clear, [=](const game::PlayWindow& w) { return fading(w, 2); }},
        {"waitingForStageTwo", clear, [](const game::PlayWindow& w) { return w.nextStageTimer.enabled(); }},
        {"gameOver", lastLife, [](const game::PlayWindow& w) { return w.gameOverTimer.enabled(); }},
    };
}

TEST_F(GameTest, closingThePlayScreenAtAnyMomentStopsItAndANewGameStartsClean)
{
    for (const CloseMoment& m : closeMoments()) {
        SCOPED_TRACE(m.name);
        bool provoked = false, closed = false;
        open(1);
        // Looks every 10 ms, so it also acts inside the screen's waits for a fade.
        platform::Timer closer(10, true);
        closer.setHandler([&] {
            if (!provoked && w->playing()) {
                provoked = true;
                s().GodMode = true;
                m.provoke(*w);
            }
            if (!closed && m.reached(*w)) {
                closed = true;
                w->close();
            }
        });
        ASSERT_TRUE(env.clock.runUntil([&] { return closed; }, 30000));
        closer.setEnabled(false);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(anyTimerRunning());
        env.clock.advance(15000);
        EXPECT_EQ(titles + endings + int(rankings.size()), 0) << "the close box hands over to nothing";
        EXPECT_FALSE(anyTimerRunning());

        open(1);
        ASSERT_TRUE(runUntilPlaying());
        EXPECT_EQ(messages(), QStringList{startOf(1)});
        EXPECT_EQ(s().Stage, 1);
        EXPECT_EQ(s().Rest, 5);
        EXPECT_EQ(w->livesLabel->text(), QStringLiteral("5"));
        EXPECT_EQ(s().Score, 0);
        EXPECT_EQ(s().HeroDead, 0);
        EXPECT_EQ(s().FadeMode, 0);
        env.clock.advance(5000);
        EXPECT_TRUE(w->playing()) << "nothing left over from the closed game ends the new one";
        EXPECT_FALSE(w->deathTimer.enabled() || w->clearTimer.enabled() || w->nextStageTimer.enabled()
                     || w->gameOverTimer.enabled());
        EXPECT_EQ(messages(), QStringList{startOf(1)});
        w->close();
    }
}

} // namespace
