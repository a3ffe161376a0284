// SPDX-License-Identifier: GPL-3.0-or-later
// The stage flow: death and restart, game over, clear and the next stage, the ending's hand-off, refused
// stages, and outcomes that must not run into each other.
#include <QFile>
#include "playscreen.h"

#include "platform/testing/doubles.h"

using namespace playtest;

namespace {

// Fixture for the stage-outcome tests. It records the centre messages over time and lets a test
// act on screen refreshes.
class StageFlow : public PlayScreenTest {
protected:
    // The centre messages shown from now on, looked at every 10 ms, without repeats and without the
    // empty message at the start.
    QStringList messages;
    std::unique_ptr<platform::Timer> poll;
    std::function<void()> onRefresh;
    void recordMessages()
    {
        // The timer polls every 10 ms, so a message shown for less than that may be missed.
        poll = std::make_unique<platform::Timer>(10, true);
        poll->setHandler([this] {
            const QString c = center();
            // The first entry must be non-empty, and after that only changes are added. A cleared
            // message between two texts is therefore kept as an empty string.
            if ((messages.isEmpty() && !c.isEmpty()) || (!messages.isEmpty() && messages.back() != c))
                messages << c;
        });
        w->screen.setRefreshListener([this] {
            if (onRefresh)
                onRefresh();
        });
    }
    void startPlaying(int stage, bool reverse = false)
    {
        // The old poll is dropped before the list is cleared, so that nothing from a previous
        // stage is recorded during the new opening.
        poll.reset();
        messages.clear();
        open(stage, reverse);
        runUntilPlaying();
        // Stages here have their own enemies; God mode keeps them from ending the stage on their own.
        s().GodMode = true;
        // Recording starts only once the stage is in play, so the opening's START message is not
        // in the list.
        recordMessages();
    }
    bool anyTimerRunning() const
    {
        // These are the window's seven timers. A finished outcome must leave every one of them
        // stopped.
        for (const platform::Timer* t : {&w->stageStartTimer, &w->tickTimer, &w->wipeTimer, &w->deathTimer, &w->clearTimer,
                                         &w->nextStageTimer, &w->gameOverTimer})
            if (t->running())
                return true;
        return false;
    }
};

TEST_F(StageFlow, aDeathFreezesFadesOutAndRestartsTheStageWithKillsAndScoreKept)
{
    saveStages({7});
    startPlaying(7);
    s().Score = 1234;
    s().Enemies[0].State = 80;
    s().Killed = 1;
    s().HeroDx = 1;
    // Two 70 ms ticks moving right take the hero off the start column, so that the restart can be
    // seen putting him back at 10.
    env.clock.advance(70 * 2);
    const int x = s().HeroX;

    w->killHero();
    EXPECT_EQ(s().HeroDead, 1);
    EXPECT_FALSE(w->playing());
    EXPECT_EQ(w->screen.pixel(16 * x + 15, 16 * 10 + 15) | 0xff000000u, DeadHeroColour);
    const qint64 died = env.clock.now();

    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    // From the death, 300 + 1100 + 2000 + 1100 = 4500 ms pass before play resumes.
    EXPECT_EQ(env.clock.now() - died, 300 + 1100 + 2000 + 1100);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("YOU ARE DEAD !!"), QString(), QStringLiteral("STAGE 7 RESTART !!")}));
    EXPECT_EQ(s().Rest, 4);
    EXPECT_EQ(w->livesLabel->text(), QStringLiteral("4"));
    EXPECT_EQ(s().Stage, 7);
    EXPECT_EQ(s().Score, 1234);
    EXPECT_EQ(s().Killed, 1);
    // State 80 is the dead state that resetForRestart keeps, so this enemy stays dead and its kill
    // stays counted.
    EXPECT_EQ(s().Enemies[0].State, 80);
    EXPECT_EQ(s().HeroDead, 0);
    EXPECT_EQ(s().HeroX, 10);
    EXPECT_EQ(s().HeroOldX, 10);
    // Only the stage start plays the loading sound.
    EXPECT_EQ(env.sound.played.count(QStringLiteral("load.wav")), 30);
}

TEST_F(StageFlow, restartMessageInReverseMode)
{
    saveStages({7});
    startPlaying(7, true);
    w->killHero();
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    // This is the exact reverse-mode text, with two spaces before RESTART, unlike the one space in
    // normal mode.
    EXPECT_TRUE(messages.contains(QStringLiteral("STAGE 裏-7  RESTART !!")));
}

// The restart sets the side panel's stage and score as a start does: a score changed without its label
// (the debug panel's SCORE) shows after the restart.
TEST_F(StageFlow, aRestartShowsTheStageAndTheScoreAgain)
{
    for (bool reverse : {false, true}) {
        saveStages({7});
        startPlaying(7, reverse);
        // The debug SCORE changes the score but leaves the readout at "0". The stage label is also
        // cleared, so only the restart can bring both back.
        w->setDebugScore();
        w->stageLabel->clear();
        EXPECT_EQ(w->scoreReadout->caption(), QStringLiteral("0"));
        w->killHero();
        ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
        EXPECT_EQ(s().RestartPending, 1);
        EXPECT_EQ(w->scoreReadout->caption(), QStringLiteral("1100"));
        EXPECT_EQ(w->stageLabel->text(), reverse ? QStringLiteral("裏-7") : QStringLiteral("7"));
        w->close();
    }
}

TEST_F(StageFlow, theLastDeathEndsInGameOverAndHandsTheScoreToTheRanking)
{
    struct Case {
        int continueLimit, stage, expectedLimit;
    };
    // Each case is {limit, stage, expected}. The gameOverOnStage handler raises the limit to the
    // stage when it is lower (0 → 3, 2 → 30) and keeps it when it is equal or higher (5 and 3
    // stay).
    for (const Case& c : {Case{0, 3, 3}, Case{5, 3, 5}, Case{3, 3, 3}, Case{2, 30, 30}}) {
        SCOPED_TRACE(c.stage * 100 + c.continueLimit);
        rankings.clear();
        saveStages({c.stage});
        startPlaying(c.stage);
        programValues().ContinueLimit = int16_t(c.continueLimit);
        s().Rest = 0;
        w->livesLabel->setText(QStringLiteral("0"));
        s().Score = 4321;
        w->killHero();
        // GAME OVER follows the death after 300 + 1100 ms. The ranking entry comes another 5000 ms
        // later, which the 4999 + 1 split pins to the millisecond.
        env.clock.advance(300 + 1100);
        EXPECT_EQ(center(), QStringLiteral("GAME OVER !!"));
        EXPECT_EQ(messages.first(), QStringLiteral("YOU ARE DEAD !!"));
        EXPECT_EQ(programValues().ContinueLimit, c.expectedLimit);
        EXPECT_EQ(w->livesLabel->text(), QStringLiteral("0"));
        // The entry's message and name boxes come over the play screen, which closes after them.
        bool shownDuringEntry = false, messageDuringEntry = true;
        // The handler is replaced to record whether the window is still visible, and whether the
        // centre message is hidden, at the moment the entry is asked for.
        screens::handlers().rankingEntry = [&](int32_t score) {
            shownDuringEntry = w->isVisible();
            messageDuringEntry = !w->centerMessage->isHidden();
            rankings.push_back(score);
        };
        env.clock.advance(4999);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(rankings.empty());
        env.clock.advance(1);
        EXPECT_TRUE(shownDuringEntry);
        EXPECT_FALSE(messageDuringEntry);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->centerMessage->isHidden());
        EXPECT_EQ(rankings, std::vector<int32_t>{4321});
        EXPECT_FALSE(anyTimerRunning());
    }
}

TEST_F(StageFlow, aClearFadesOutAndStartsTheNextStage)
{
    struct Case {
        int stage, next;
    };
    // The next stage follows the stage number, except that 100 is followed by 26.
    for (const Case& c : {Case{1, 2}, Case{24, 25}, Case{99, 100}, Case{100, 26}}) {
        SCOPED_TRACE(c.stage);
        saveStages({c.stage, c.next});
        startPlaying(c.stage);
        env.sound.played.clear();
        s().Score = 500;
        w->clearStageAtOnce();
        EXPECT_EQ(s().Killed, 0);
        EXPECT_TRUE(w->clearTimer.enabled());
        // The clear waits 3000 ms, and ticks keep running until then.
        env.clock.advance(2999);
        EXPECT_TRUE(w->playing()); // play goes on while the clear is pending
        env.clock.advance(1);
        EXPECT_FALSE(w->playing());
        ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
        EXPECT_EQ(s().Stage, c.next);
        EXPECT_EQ(s().Score, 500);
        EXPECT_EQ(s().Rest, 5);
        EXPECT_EQ(w->stageLabel->text(), QString::number(c.next));
        const QStringList expected = {QStringLiteral("STAGE %1  CLEAR !!").arg(c.stage), QString(),
                                      QStringLiteral("STAGE %1  START !!").arg(c.next)};
        // Only the part from the CLEAR message on is compared, so messages before it do not
        // matter.
        EXPECT_EQ(messages.mid(messages.indexOf(expected[0])), expected);
        // Loading the next stage plays the 30 loading sounds again, after the list was cleared at
        // the start of the case.
        EXPECT_EQ(env.sound.played.count(QStringLiteral("load.wav")), 30);
        w->close();
    }
}

// The ending comes over the stopped play screen, which stays behind it; the program ends from the pages
// after the ending.
TEST_F(StageFlow, clearingStage25HandsOverToTheEndingAndStops)
{
    saveStages({25});
    startPlaying(25);
    w->clearStageAtOnce();
    // The 3000 ms clear wait and the 1100 ms fade-out lead to one ending call. The 20 s after it
    // show that nothing else starts, not even the title.
    env.clock.advance(3000 + 1100);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
    env.clock.advance(20000);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(s().Stage, 25);
    EXPECT_EQ(titles, 0);
}

TEST_F(StageFlow, aDeathWhileTheClearIsPendingWinsAndTheStageIsPlayedAgain)
{
    saveStages({5, 6});
    startPlaying(5);
    w->clearStageAtOnce();
    // The death comes 1000 ms into the 3000 ms clear wait and stops the clear timer. So the same
    // stage is restarted with one life fewer, and the CLEAR message is never shown.
    env.clock.advance(1000);
    w->killHero();
    EXPECT_FALSE(w->clearTimer.enabled());
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    env.clock.advance(5000);
    EXPECT_EQ(s().Stage, 5);
    EXPECT_EQ(s().Rest, 4);
    EXPECT_FALSE(messages.contains(QStringLiteral("STAGE 5  CLEAR !!")));
}

TEST_F(StageFlow, onceAnOutcomeHasBegunNoSecondOneStarts)
{
    saveStages({5, 6});
    startPlaying(5);
    w->killHero();
    // Dying: neither a clear nor a second death, and the spirit fire stays put.
    w->clearStageAtOnce();
    w->startClearTimer();
    EXPECT_FALSE(w->clearTimer.enabled());
    w->keyDownCode(32, 0);
    EXPECT_FALSE(s().FireOn);
    const int rest = s().Rest;
    w->killHero();
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing(); }, 10000));
    EXPECT_EQ(s().Rest, rest - 1);

    // Clearing: a death during the fade-out is ignored.
    w->clearStageAtOnce();
    bool tried = false;
    onRefresh = [&] {
        // This acts once, on the first refresh of the clear's fade-out (FadeMode 2), and tries a
        // death there.
        if (!tried && s().FadeMode == 2) {
            tried = true;
            w->killHero();
        }
    };
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing() && s().Stage == 6; }, 10000));
    EXPECT_TRUE(tried);
    EXPECT_EQ(s().Stage, 6);
    // The ignored death costs no life and leaves the death timer stopped.
    EXPECT_EQ(s().Rest, rest - 1);
    EXPECT_FALSE(w->deathTimer.enabled());
}

TEST_F(StageFlow, closingThePlayScreenInTheMiddleOfAFadeStopsEverythingAndItOpensAgain)
{
    saveStages({4});
    open(4);
    // The window closes on the first fade-in refresh while it is still visible.
    w->screen.setRefreshListener([this] {
        if (s().FadeMode == 1 && w->isVisible())
            w->close();
    });
    env.clock.advance(2000);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
    EXPECT_FALSE(w->playing());

    // The listener is removed so that the reopened stage is not closed again. Rest back at 5 shows
    // a fresh start.
    w->screen.setRefreshListener({});
    open(4);
    runUntilPlaying();
    EXPECT_EQ(s().Rest, 5);
}

TEST_F(StageFlow, soundOffSilencesTheLoadingOfTheNextStage)
{
    saveStages({1, 2});
    startPlaying(1);
    w->toggleSound();
    env.sound.played.clear();
    w->clearStageAtOnce();
    ASSERT_TRUE(env.clock.runUntil([&] { return w->playing() && s().Stage == 2; }, 10000));
    EXPECT_TRUE(env.sound.played.isEmpty());
}

// --- Stages that cannot be played ---

struct BadStage {
    // This is used as the suffix of the test name.
    const char* name;
    int stage;
    // When false, the stage is never written, so only the data files already there decide.
    bool save;
    MapBuilder map;
    stagefiles::RosterRecord roster;
};

// A grave anchored at (20, 2) has grass all around it, far from the path rows 10 and 11.
MapBuilder noExitGrave()
{
    MapBuilder b = corridorStage();
    b.tile2(20, 2, 9);
    return b;
}

class RefusedStage : public StageFlow, public ::testing::WithParamInterface<BadStage> {};

TEST_P(RefusedStage, isNotPlayedButExplainedAndTheTitleReturns)
{
    const BadStage& c = GetParam();
    if (c.save)
        playtest::saveStage(c.stage, c.map.map(), c.roster);
    open(c.stage);
    // Each refusal must show exactly one dialog with no cancel choice that names the stage, then
    // bring back the title and leave every timer stopped.
    env.clock.advance(5000);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_FALSE(env.dialogs.asked[0].okCancel);
    EXPECT_TRUE(env.dialogs.asked[0].text.contains(QString::number(c.stage))) << env.dialogs.asked[0].text.toStdString();
    EXPECT_EQ(titles, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
}

// The start at column 29 leaves no room for the 2 x 2 start block in 30 columns. The start at (10,
// 3) lies on the corridor's grass. 600 + 401 gives 1001 enemies, and −2 is a negative count.
INSTANTIATE_TEST_SUITE_P(
    Stages, RefusedStage,
    ::testing::Values(BadStage{"neverSaved", 40, false, corridorStage(), roster({1})},
                      BadStage{"startOffTheField", 41, true, corridorStage().start(29, 10), roster({1})},
                      BadStage{"startOnGrass", 42, true, corridorStage().start(10, 3), roster({1})},
                      BadStage{"graveWithoutExit", 43, true, noExitGrave(), roster({1})},
                      BadStage{"tooManyEnemies", 44, true, corridorStage(), roster({600, 401})},
                      BadStage{"negativeCount", 45, true, corridorStage(), roster({3, -2})},
                      BadStage{"stageNumberZero", 0, false, corridorStage(), roster({1})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageFlow, clearingAnEditStagePassesOverSlotsNeverSaved)
{
    struct Case { std::initializer_list<int> saved; int cleared; int next; };
    // A cleared stage moves on to the next saved stage, passing over unsaved numbers and wrapping
    // from 100 to 26. When the cleared stage is the only one saved, it is played again.
    const Case cases[] = {
        {{30, 45}, 30, 45},  // 31..44 were never saved
        {{30}, 30, 30},      // the only stage made: played again
        {{26, 100}, 100, 26},
        {{27, 99}, 99, 27},  // round past 100
    };
    for (const Case& c : cases) {
        // Only the stages of this case are saved.
        QFile::remove(env.file(stagefiles::MapFileName));
        QFile::remove(env.file(stagefiles::RosterFileName));
        env.dialogs.asked.clear();
        saveStages(c.saved);
        startPlaying(c.cleared);
        w->clearStageAtOnce();
        // The clear wait, the fade and a further 2000 ms, after which the next stage must have
        // been chosen without any dialog.
        env.clock.advance(3000 + 1100 + 2000);
        EXPECT_TRUE(env.dialogs.asked.empty()) << c.cleared;
        EXPECT_EQ(w->state().Stage, c.next) << c.cleared;
        EXPECT_EQ(titles, 0);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(StageFlow, anEmptyOrCutMapFileIsCalledDamagedNotANewStage)
{
    const struct {
        qint64 size;
        int stage;
        QString why;
    } cases[] = {
        {0, 1, QStringLiteral("中身が空です")},
        {1420 * 40 + 100, 41, QStringLiteral("ステージ 41 のデータが途中で切れています")},
    };
    for (const auto& c : cases) {
        saveStages({41});
        QFile f(env.file(stagefiles::MapFileName));
        // Resizing by file name works without opening the file. It gives an empty file, or a file
        // cut partway into stage 41 as the message expects.
        ASSERT_TRUE(f.resize(c.size));
        env.dialogs.asked.clear();
        const int titlesBefore = titles;
        open(c.stage);
        env.clock.advance(100);
        ASSERT_EQ(env.dialogs.asked.size(), 1u);
        EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ステージ %1 は遊べません。\nステージファイル「全map.dat」が壊れています（%2）。")
                                                 .arg(c.stage)
                                                 .arg(c.why));
        EXPECT_EQ(titles, titlesBefore + 1);
        EXPECT_EQ(f.size(), c.size) << "the damaged file is left as it is";
    }
}

TEST_F(StageFlow, reverseModeRefusesAStartThatTheTurnPutsOnAGrave)
{
    // The start block covers the grave's bottom-right filler, painted back to path: fine in normal
    // mode, but turning the field moves the grave's code into the start block.
    playtest::MapBuilder m;
    // The grave block (10..11, 10..11) has its filler at (11, 11) painted back to path, and the
    // start block (11..12, 11..12) covers it. Turned, the grave anchor goes to (18, 11) and the
    // start to (17, 10), whose block (17..18, 10..11) holds the grave.
    m.path(0, 0, 30, 23).tile2(10, 10, 9).cell(11, 11, 0).start(11, 11);
    saveStages({33}, m);
    startPlaying(33);
    EXPECT_TRUE(env.dialogs.asked.empty());
    open(33, true);
    env.clock.advance(100);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_TRUE(env.dialogs.asked[0].text.contains(QStringLiteral("裏モード")));
    EXPECT_EQ(titles, 1);
}

TEST_F(StageFlow, aDamagedStageMidGameKeepsTheScoreForTheRankingEntry)
{
    // Stage 31 is the only next stage, and its grave has no exit. Clearing 30 therefore meets a
    // refused stage mid-game, which goes to the ranking entry with the score of 1200 instead of to
    // the title.
    QFile::remove(env.file(stagefiles::MapFileName));
    saveStages({30});
    saveStages({31}, noExitGrave());
    startPlaying(30);
    w->state().Score = 1200;
    w->clearStageAtOnce();
    env.clock.advance(3000 + 1100 + 2000);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(titles, 0);
    EXPECT_EQ(rankings, std::vector<int32_t>{1200});
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(anyTimerRunning());
}

} // namespace
