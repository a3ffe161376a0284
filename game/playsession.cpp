// SPDX-License-Identifier: GPL-3.0-or-later
// The session's inputs: keys, the keyboard going elsewhere, the debug switches, the spirit fire's launch
// and burst, and what a new game resets.
#include "playsession.h"

#include "captions.h"
#include "hero.h"
#include "rules.h"

#include "platform/media/keys.h"
#include "platform/media/sound.h"

namespace game {

namespace {
constexpr int CenterLabelTop = 144; // the stage messages, across the middle of the field

// P and Esc have no meaning of their own in play, so they are free to pause.
constexpr int KeyP = 80;
bool isPauseKey(int code)
{
    return code == KeyP || code == platform::key::Esc;
}
} // namespace

void BlindView::closeScreen()
{
    if (session)
        session->closed();
}

PlaySession::PlaySession(PlayView& view) : PlaySession(view, Sheets::load()) {}

PlaySession::PlaySession(PlayView& view, Sheets sheets) : PlaySession(view, std::move(sheets), true) {}

PlaySession::PlaySession(PlayView& view, Blind) : PlaySession(view, Sheets{}, false) {}

PlaySession::PlaySession(PlayView& view, Sheets sheets, bool draw)
    : view_(view), sheets_(std::move(sheets)), canvas_{screen, background, sheets_}
{
    if (draw)
        for (platform::Surface* p : {&screen, &background, &wipePattern, &wipeFrame, &pausedFrame_})
            p->resize(481, 369);
    wireTimers();
}

PlaySession::~PlaySession() = default;

void PlaySession::load(const GameStart& start)
{
    start_ = start;
    ++generation_;
    stopAllTimers();
    // A new game takes nothing from the one before: every value that decides play starts as in a session
    // never played (the tick count, the hero's facing, held keys, the item, the enemy table). God mode
    // alone is kept: it is the debug strip's switch and outlives a game, and a recording notes it.
    const bool godMode = s_.GodMode;
    s_ = PlayState{};
    s_.GodMode = godMode;
    ended_ = false;
    testStage_.reset();
    s_.ReverseMode = start.reverse;
    view_.showTitle(s_.ReverseMode);
    s_.SoundOff = 0;
    view_.showSound(0);
    debugOpen_ = false;
    view_.showDebugPanel(false, false);
    s_.Rest = 5;
    view_.showRest(s_.Rest);
    s_.Stage = start.stage;
    s_.Score = 0;
    s_.TickInterval = 70;
    s_.FadeMode = 0;
    nextStageCount_ = 0;
    gameOverCount_ = 0;
    hideCenter();
    view_.showGauge(-1);
    screen.clearPicture();
    background.clearPicture();
    screen.refresh();
    view_.loaded();

    InitFadeSystem();
    tickTimer.setInterval(0);
    tickTimer.setEnabled(true);
    stageStartTimer.setEnabled(true);
}

void PlaySession::loadTestPlay(const screens::TestStage& stage, bool reverse)
{
    load(GameStart{int16_t(stage.stage), reverse});
    testStage_ = stage;
    s_.Stage = int16_t(stage.stage);
}

void PlaySession::showCenter(const QString& text)
{
    centerShown_ = true;
    view_.showCenter(text, CenterLabelTop);
}

void PlaySession::hideCenter()
{
    centerShown_ = false;
    view_.hideCenter();
}

// --- PlayHost ---

void PlaySession::playSound(const QString& name, bool noStop)
{
    if (s_.SoundOff != 1)
        platform::sound().play(name, noStop);
}

void PlaySession::setKilledLabel(const QString& text)
{
    view_.showKilled(text);
}

void PlaySession::setScoreLabel(const QString& text)
{
    view_.showScore(text);
}

// --- Inputs ---

void PlaySession::apply(const PlayInput& in)
{
    switch (in.kind) {
    case PlayInput::KeyDown: keyDownCode(in.code, in.shift); return;
    case PlayInput::KeyUp: keyUpCode(in.code, in.shift); return;
    case PlayInput::PowerBar:
        heard(in);
        setPowerFromBar(in.code);
        view_.showPower(in.code);
        return;
    case PlayInput::FocusLost:
        heard(in);
        releaseHeldKeys(s_);
        // A game left alone while the player is in another window waits for them.
        pauseGame();
        return;
    case PlayInput::DebugClick: break;
    }
    heard(in);
    switch (DebugSwitch(in.code)) {
    case DebugSwitch::God: toggleGodMode(); break;
    case DebugSwitch::Sound: toggleSound(); break;
    case DebugSwitch::Info: toggleDebugInfo(); break;
    case DebugSwitch::KillAll: killAllYokai(); break;
    case DebugSwitch::Next: clearStageAtOnce(); break;
    case DebugSwitch::GaugeCounter: raiseGauge(); break;
    case DebugSwitch::Score: setDebugScore(); break;
    }
}

void PlaySession::keyDownCode(int code, int shift)
{
    heard({PlayInput::KeyDown, code, shift});
    if (paused_) {
        // While paused only a pause key counts; releases still reach keyUpCode.
        if (isPauseKey(code)) {
            pauseKeyHeld_ = code;
            resumeGame();
        }
        return;
    }
    if (centerShown_)
        return;
    view_.showReadOut(ReadOut::Key, QString::number(code));
    if (isPauseKey(code) && canPause()) {
        pauseKeyHeld_ = code;
        pauseGame();
        return;
    }
    switch (heroKeyDown(s_, code, shift)) {
    case KeyAction::LaunchOrBurst:
        // Only a stage in play takes the spirit fire: between a death or a clear and the next start no
        // key may begin a second outcome.
        if (!playing())
            break;
        if (burst_.running)
            burst_.spaceDue = true;
        else
            fireKey();
        break;
    case KeyAction::ToggleGod: toggleGodMode(); break;
    case KeyAction::ToggleDebugInfo: toggleDebugInfo(); break;
    case KeyAction::None: break;
    }
}

void PlaySession::keyUpCode(int code, int shift)
{
    heard({PlayInput::KeyUp, code, shift});
    // The release of the key that paused or resumed would otherwise steer the hero again: a pause must
    // leave the game as it found it.
    if (code == pauseKeyHeld_) {
        pauseKeyHeld_ = 0;
        return;
    }
    heroKeyUp(s_, code, shift);
}

void PlaySession::fireKey()
{
    if (!s_.FireOn) {
        launchFire(s_, *this);
        return;
    }
    burst_ = BurstHold{};
    burst_.running = true;
    burst_.steps.begin(s_, *this);
    if (burstStep())
        blastStep.setEnabled(true);
}

// Shows the burst's next step; true while one is on the screen to be held. With none left the burst ends.
bool PlaySession::burstStep()
{
    const bool shown = burst_.steps.showNext(canvas_);
    if (!burst_.running)
        return false; // closed while the step showed: the burst stops there
    if (shown)
        return true;
    blastStep.setEnabled(false);
    burstOver();
    return false;
}

void PlaySession::burstOver()
{
    burst_.steps.finish(s_, canvas_, *this);
    const BurstHold held = burst_;
    burst_ = BurstHold{};
    // In the order the events came: the key during the burst, then the timers.
    if (held.spaceDue && playing())
        fireKey();
    if (held.tickDue && playing()) {
        onTick();
        if (playing())
            tickTimer.setInterval(s_.TickInterval); // the next tick a whole period after this one
    }
    if (held.clearDue && clearTimer.enabled())
        clearNow();
}

// --- Debug switches ---

void PlaySession::toggleGodMode()
{
    s_.GodMode = !s_.GodMode;
    view_.showGod(s_.GodMode);
}

void PlaySession::toggleSound()
{
    s_.SoundOff = int16_t(1 - s_.SoundOff);
    view_.showSound(s_.SoundOff);
}

void PlaySession::toggleDebugInfo()
{
    debugOpen_ = !debugOpen_;
    view_.showDebugPanel(debugOpen_, true);
}

void PlaySession::killAllYokai()
{
    killAllWalking(s_);
}

void PlaySession::clearStageAtOnce()
{
    if (!playing())
        return;
    s_.Killed = 0;
    startClearTimer();
}

void PlaySession::raiseGauge()
{
    view_.raiseGaugeCounter();
}

void PlaySession::setDebugScore()
{
    s_.Score = 1100;
}

void PlaySession::setPowerFromBar(int value)
{
    s_.Power = int16_t(value);
}

} // namespace game
