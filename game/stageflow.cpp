// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's life cycle: stage start and restart with their fade-in, the death and the clear with
// their fade-out, the next stage, the game over and the ending's hand-off.
#include "playsession.h"
#include "stageorder.h"

#include "captions.h"
#include "setup.h"
#include "tick.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/core/paths.h"
#include "stagefiles/stagecheck.h"

#include <utility>
#include <QCoreApplication>

namespace game {

void PlaySession::wireTimers()
{
    stageStartTimer.setHandler([this] {
        stageStartTimer.setEnabled(false);
        StageStart();
    });
    tickTimer.setHandler([this] {
        if (burst_.running)
            burst_.tickDue = true;
        else
            onTick();
    });
    wipeTimer.setHandler([this] {
        if (s_.FadeMode == 1)
            Fader->intick();
        else if (s_.FadeMode == 2)
            Fader->outtick();
        screen.refresh();
        if (!wipeTimer.enabled())
            fadeOver();
    });
    deathTimer.setHandler([this] {
        deathTimer.setEnabled(false);
        StageDie();
    });
    clearTimer.setHandler([this] {
        if (burst_.running)
            burst_.clearDue = true;
        else
            clearNow();
    });
    blastStep.setHandler([this] { burstStep(); });
    nextStageTimer.setHandler([this] { onTimerNextStage(); });
    gameOverTimer.setHandler([this] { onTimerGameOver(); });

    // Tags name the timers in a recorded game; they never change meaning.
    int tag = 0;
    for (platform::Timer* t : {&stageStartTimer, &tickTimer, &wipeTimer, &deathTimer, &clearTimer, &nextStageTimer, &gameOverTimer,
                               &blastStep})
        t->setTag(++tag);
}

StageRecords PlaySession::readStageFromFiles(int16_t stage)
{
    const QString mapPath = platform::dataFile(stagefiles::MapFileName);
    const QString rosterPath = platform::dataFile(stagefiles::RosterFileName);
    // A damaged file is named before anything is read, so it is never taken for a stage not made yet
    // (and a missing file is not made by the read).
    const stagefiles::StageVerdict files = stagefiles::checkStageFiles(mapPath, rosterPath, stage);
    if (!files.playable)
        return {{}, {}, files.reason};
    return {stagefiles::readMap(mapPath, stage), stagefiles::readRoster(rosterPath, stage), {}};
}

int16_t PlaySession::stageAfterInFiles(int16_t cleared)
{
    return nextStage(cleared, platform::dataFile(stagefiles::MapFileName));
}

void PlaySession::finish(GameEnd how)
{
    if (ended_)
        return;
    ended_ = true;
    if (onEnd)
        onEnd(how);
}

void PlaySession::clearNow()
{
    clearTimer.setEnabled(false);
    tickTimer.setInterval(0);
    StageClear();
}

void PlaySession::stopAllTimers()
{
    for (platform::Timer* t :
         {&stageStartTimer, &wipeTimer, &deathTimer, &clearTimer, &nextStageTimer, &gameOverTimer, &blastStep})
        t->setEnabled(false);
    tickTimer.setInterval(0);
    paused_ = false;
    pauseKeyHeld_ = 0;
    burst_ = BurstHold{};
    if (afterFade_ != AfterFade::Nothing) {
        afterFade_ = AfterFade::Nothing;
        s_.FadeMode = 0; // a fade cut short by the close
    }
}

void PlaySession::closed()
{
    // Whatever was running ends with the screen; a fade being waited for stops at once.
    finish(GameEnd::Closed);
    ++generation_;
    stopAllTimers();
    hideCenter();
}

void PlaySession::InitFadeSystem()
{
    Fader = std::make_unique<transitions::CrossHatch>();
    Fader->sourcePage = &screen;
    Fader->patternPage = &background;
    Fader->maskPage = &wipePattern;
    Fader->blendPage = &wipeFrame;
    Fader->setBlowup(0);
    Fader->timer = &wipeTimer;
    Fader->BuildScrns(1);
}

void PlaySession::runFade(int16_t mode, AfterFade then)
{
    s_.FadeMode = mode;
    wipePattern.setKeepImage(true);
    wipeFrame.setKeepImage(true);
    afterFade_ = then;
    if (!wipeTimer.enabled())
        fadeOver(); // a wipe with nothing to show is over at once
}

void PlaySession::fadeOver()
{
    s_.FadeMode = 0;
    switch (std::exchange(afterFade_, AfterFade::Nothing)) {
    case AfterFade::Play: startPlay(); break;
    case AfterFade::Died: afterDeathFade(); break;
    case AfterFade::Cleared: afterClearFade(); break;
    case AfterFade::Nothing: break;
    }
}

// A start block painted over part of a 2 x 2 tile is path in the file, but the anchor shift of the turned
// field can move the tile's code into it.
static bool startClearWhenTurned(const stagefiles::MapRecord& map)
{
    Field turned;
    turned.load(map, true);
    return turned.heroFits(turned.StartX, turned.StartY);
}

void PlaySession::refuseStage(const QString& reason)
{
    platform::dialogs().message(QCoreApplication::translate("Play", "ステージ %1 は遊べません。\n%2").arg(s_.Stage).arg(reason),
                                QString(), false);
    finish(GameEnd::Refused);
    if (testStage_) {
        requestClose();
        return;
    }
    // Points already won in this game are not thrown away: they go to the ranking entry, which shows
    // the title when they do not rank.
    if (s_.Score > 0) {
        endWithRanking();
        return;
    }
    requestClose();
    view_.showTitleScreen();
}

void PlaySession::endWithRanking()
{
    // The play screen stays behind the entry's message and name boxes and closes once the next screen
    // shows, unless something opened it again meanwhile.
    const unsigned generation = generation_;
    view_.rankingEntry(s_.Score);
    if (generation == generation_)
        requestClose();
}

void PlaySession::StageStart()
{
    if (s_.Stage < 1 || s_.Stage > stagefiles::StageCount) {
        refuseStage(QCoreApplication::translate("Play", "ステージ番号は１から１００までです。"));
        return;
    }
    const StageRecords records = testStage_ ? StageRecords{testStage_->map, testStage_->roster, {}}
                                 : readStage  ? readStage(s_.Stage)
                                              : readStageFromFiles(s_.Stage);
    const stagefiles::MapRecord& map = records.map;
    const stagefiles::RosterRecord& roster = records.roster;
    const stagefiles::StageVerdict verdict =
        records.fault.isEmpty() ? stagefiles::checkStage(map, roster) : stagefiles::StageVerdict{false, records.fault};
    if (!verdict.playable) {
        refuseStage(verdict.reason);
        return;
    }
    if (s_.ReverseMode && !startClearWhenTurned(map)) {
        refuseStage(QCoreApplication::translate("Play", "裏モードでは、クロネムのスタート位置が墓などに重なってしまいます。"));
        return;
    }

    InitData(s_, roster);
    showStageAndScore();
    Fader->BuildScrns(int16_t(s_.Stage % 2 + 1));
    showCenter(startMessage(s_.Stage, s_.ReverseMode));
    view_.showGauge(0);
    screen.refresh();

    MapInit(s_, canvas_, map, [this](int x) {
        playSound(QStringLiteral("load.wav"));
        view_.showGauge(gaugePercent(x));
    });
    view_.showReadOut(ReadOut::Graves, graveCaption(s_.field.GraveCount));
    view_.showGauge(-1);

    drawHeroAtStart(s_, canvas_);
    fadeInAndPlay();
}

// The last step of both set-ups: the side panel's stage and score.
void PlaySession::showStageAndScore()
{
    view_.showStage(stageCaption(s_.Stage, s_.ReverseMode));
    view_.showScore(QString::number(s_.Score));
}

void PlaySession::StageStartAgain()
{
    showCenter(restartMessage(s_.Stage, s_.ReverseMode));
    resetForRestart(s_);
    showStageAndScore();
    Fader->BuildScrns(int16_t(s_.Stage % 2 + 1));
    fadeInAndPlay();
}

// The last steps of every start: the hero on the start cell, the fade-in, then the tick.
void PlaySession::fadeInAndPlay()
{
    placeAtStart(s_);
    Fader->fadein();
    runFade(1, AfterFade::Play);
}

void PlaySession::startPlay()
{
    hideCenter();
    redrawUnderFigures(s_, canvas_);
    tickTimer.setInterval(s_.TickInterval);
}

void PlaySession::onTick()
{
    const TickEnd end = gameTick(s_, canvas_, *this);
    view_.showReadOut(ReadOut::HeroCell, heroCellCaption(s_));
    if (end == TickEnd::Complete)
        view_.showReadOut(ReadOut::EnemiesOut, enemiesOutCaption(s_));
}

void PlaySession::killHero()
{
    // Once a death or a clear has begun the stage is out of play; a second outcome never starts.
    if (!playing() || s_.HeroDead == 1)
        return;
    s_.HeroDead = 1;
    // A death outranks a clear still pending: the kills stay, so the restarted stage clears on the next
    // burst of the spirit fire.
    clearTimer.setEnabled(false);
    deathTimer.setEnabled(true);
    screen.copyFrom(sheets_.heroAtRest, 0, 33, 31, 31, 16 * s_.HeroX, 16 * s_.HeroY);
    screen.refresh();
    tickTimer.setInterval(0);
}

void PlaySession::startClearTimer()
{
    if (!playing() || s_.HeroDead == 1)
        return;
    clearTimer.setEnabled(true);
}

void PlaySession::StageDie()
{
    Fader->BuildScrns(int16_t(s_.Stage % 2 + 1));
    showCenter(DeadMessage);
    background.takePicture(screen);
    Fader->fadeout();
    runFade(2, AfterFade::Died);
}

void PlaySession::afterDeathFade()
{
    redrawUnderFigures(s_, canvas_);
    drawHeroAtStart(s_, canvas_);
    s_.RestartPending = 1;
    if (s_.Rest > 0) {
        --s_.Rest;
        view_.showRest(s_.Rest);
        nextStageTimer.setEnabled(true);
        return;
    }
    showCenter(GameOverMessage);
    if (!testStage_)
        view_.gameOverOnStage(s_.Stage);
    gameOverTimer.setEnabled(true);
}

void PlaySession::StageClear()
{
    Fader->BuildScrns(int16_t(s_.Stage % 2 + 1));
    showCenter(clearMessage(s_.Stage, s_.ReverseMode));
    background.takePicture(screen);
    Fader->fadeout();
    runFade(2, AfterFade::Cleared);
}

void PlaySession::afterClearFade()
{
    background.clearPicture();
    // A test play is one stage: its clear, shown and faded out, ends it.
    if (testStage_) {
        requestClose();
        return;
    }
    if (s_.Stage == 25) {
        // The ending comes over the stopped play screen, which stays behind it until the program ends
        // after the sequel notice.
        finish(GameEnd::Ending);
        view_.showEnding();
        return;
    }
    s_.Stage = stageAfter ? stageAfter(s_.Stage) : stageAfterInFiles(s_.Stage);
    s_.RestartPending = 0;
    nextStageTimer.setEnabled(true);
}

void PlaySession::onTimerNextStage()
{
    ++nextStageCount_;
    if (nextStageCount_ == 1) {
        hideCenter();
        return;
    }
    nextStageTimer.setEnabled(false);
    nextStageCount_ = 0;
    if (s_.RestartPending == 1)
        StageStartAgain();
    else
        StageStart();
}

void PlaySession::onTimerGameOver()
{
    if (++gameOverCount_ < 5)
        return;
    gameOverTimer.setEnabled(false);
    gameOverCount_ = 0;
    hideCenter();
    finish(GameEnd::GameOver);
    if (testStage_)
        requestClose(); // a test play enters no ranking
    else
        endWithRanking();
}

} // namespace game
