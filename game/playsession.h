// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game on the play screen, without the window: the stage flow with its timers and fades, the pause,
// the burst and what waits for it, the keys and debug switches as inputs, and the hooks a recording
// listens on or answers. It never waits and runs no event loop: it moves on when one of its timers fires
// or an input comes, and tells the screen showing it what to show through a PlayView. A recording is
// checked by driving a session alone, with a view that shows nothing.

#include "playhost.h"
#include "playinput.h"
#include "playstate.h"
#include "rules.h"
#include "sheets.h"

#include "common/programvalues.h"
#include "common/screens.h"

#include "platform/media/surface.h"
#include "platform/core/timer.h"
#include "transitions/crosshatch.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace game {

// Where a game begins: the stage, and whether the stages run in reverse.
struct GameStart {
    int16_t stage = 1;
    bool reverse = false;
};


// The debug strip's read-outs a session writes.
enum class ReadOut { HeroCell, EnemiesOut, Key, Graves };

// What a session asks of the screen that shows it. Every call is only shown: nothing of the game
// depends on how (or whether) the view shows it.
class PlayView {
public:
    virtual ~PlayView() = default;
    // The message across the field; top is its place (the pause shows it at the top edge).
    virtual void showCenter(const QString& text, int top) { (void)text, (void)top; }
    virtual void hideCenter() {}
    // The load gauge over the field at this fill, or hidden (percent < 0).
    virtual void showGauge(int percent) { (void)percent; }
    virtual void showTitle(bool reverse) { (void)reverse; }
    virtual void showStage(const QString& caption) { (void)caption; }
    virtual void showScore(const QString& caption) { (void)caption; }
    virtual void showRest(int16_t rest) { (void)rest; }
    virtual void showKilled(const QString& text) { (void)text; }
    virtual void showReadOut(ReadOut which, const QString& text) { (void)which, (void)text; }
    virtual void showGod(bool on) { (void)on; }
    virtual void showSound(int16_t off) { (void)off; }
    // The debug strip uncovered or not; frame: the "Debug Mode" frame too (a new game only uncovers the
    // usual height and leaves the frame as it was).
    virtual void showDebugPanel(bool open, bool frame) { (void)open, (void)frame; }
    virtual void showPower(int value) { (void)value; }
    virtual void raiseGaugeCounter() {} // the debug strip's grave switch: the gauge shows its count
    virtual void loaded() {}            // a new game begins: the pictures beside the field anew

    // The session ends the screen: the view closes it and calls closed() on the session, at once or when
    // its window has gone. A view without a window calls it straight away.
    virtual void closeScreen() = 0;
    // A game (not a test play) is over on this stage: the program lets later games continue up to it.
    virtual void gameOverOnStage(int16_t stage) { (void)stage; }
    // Hand-overs to the next screen.
    virtual void rankingEntry(int32_t score) { (void)score; }
    virtual void showEnding() {}
    virtual void showTitleScreen() {}
};

// A view that shows nothing, for checking a recording or measuring: closing is immediate.
class BlindView : public PlayView {
public:
    class PlaySession* session = nullptr;
    void closeScreen() override;
};

class PlaySession : public PlayHost {
public:
    // Timers run on the clock current as the session is made (see platform::VirtualClock). Sheets
    // default to the game's own pictures.
    explicit PlaySession(PlayView& view);
    PlaySession(PlayView& view, Sheets sheets);
    // A session that draws nothing, for checking or moving through a recording: its surfaces and sheets
    // are empty, so every picture operation falls away. The game runs exactly the same: nothing of it
    // reads a pixel.
    struct Blind {};
    PlaySession(PlayView& view, Blind);
    bool drawing() const { return !screen.isNull(); }

private:
    PlaySession(PlayView& view, Sheets sheets, bool draw);

public:
    ~PlaySession() override;
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // A new game from start, five spare lives, score 0.
    void load(const GameStart& start);
    const GameStart& start() const { return start_; }
    // Test play from the editor: one stage in memory instead of the stage files. Nothing is ranked, the
    // continue limit stays, no file is written.
    void loadTestPlay(const screens::TestStage& stage, bool reverse);
    bool testPlay() const { return testStage_.has_value(); }
    // The view's screen has closed: whatever was running ends with it.
    void closed();
    // Asks the view to close the screen (which calls closed()).
    void requestClose() { view_.closeScreen(); }

    // Every outside input that can change the game; onInput hears each first.
    void apply(const PlayInput& in);
    void keyDown(int code, int shift) { apply({PlayInput::KeyDown, code, shift}); }
    void keyUp(int code, int shift) { apply({PlayInput::KeyUp, code, shift}); }
    std::function<void(const PlayInput&)> onInput;
    // While set, the screen's own keys, clicks and focus changes are ignored: only apply() speaks (a
    // replay being watched). The view reads it.
    bool inputsScripted = false;
    // Where stages come from and which follows a cleared one: the data folder's stage files unless set.
    std::function<StageRecords(int16_t stage)> readStage;
    std::function<int16_t(int16_t cleared)> stageAfter;
    static StageRecords readStageFromFiles(int16_t stage);
    static int16_t stageAfterInFiles(int16_t cleared);
    // Heard once per game, as it ends and before the next screen is asked for.
    std::function<void(GameEnd)> onEnd;

    // Stage flow.
    void StageStart();
    void StageStartAgain();
    void StageDie();
    void StageClear();

    // Pause: one more state of the stage flow, open only while the stage is in play. It holds the tick
    // and the pending clear where they stand, dims the field and shows "PAUSE"; resuming lets them run
    // on as if no time had passed, so a paused game plays out exactly like one never paused.
    void pauseGame();
    void resumeGame();
    bool paused() const { return paused_; }
    bool canPause() const;

    // Debug switches (a DebugClick input runs them after onInput heard it).
    void toggleGodMode();
    void toggleSound();
    void toggleDebugInfo();
    void killAllYokai();
    void clearStageAtOnce();
    void raiseGauge();
    void setDebugScore();
    void setPowerFromBar(int value);

    // PlayHost
    void killHero() override;
    void startClearTimer() override;
    bool clearTimerRunning() const override { return clearTimer.enabled(); }
    void playSound(const QString& name, bool noStop = false) override;
    void setKilledLabel(const QString& text) override;
    void setScoreLabel(const QString& text) override;

    PlayState& state() { return s_; }
    const PlayState& state() const { return s_; }
    Sheets& sheets() { return sheets_; }
    bool playing() const { return tickTimer.interval() != 0 && !paused_; }
    bool centerShown() const { return centerShown_; }
    bool debugPanelOpen() const { return debugOpen_; }

    // Surfaces, 481 x 369 (empty in a blind session).
    platform::Surface screen;      // the field on show
    platform::Surface background;  // the field without sprites, to erase from
    platform::Surface wipePattern; // the wipe's pattern for its current step
    platform::Surface wipeFrame;   // the wipe's picture put through that pattern

    // Timers. Tags name them in a recorded game; they never change meaning.
    platform::Timer stageStartTimer{1};
    platform::Timer tickTimer{0};   // the play tick; its interval is 0 while the stage is out of play
    platform::Timer wipeTimer{100}; // one step of the pattern wipe
    platform::Timer deathTimer{300};
    platform::Timer clearTimer{3000};
    platform::Timer nextStageTimer{1000};
    platform::Timer gameOverTimer{1000};
    platform::Timer blastStep{BlastStepMs};

    std::unique_ptr<transitions::CrossHatch> Fader;

private:
    void wireTimers();
    void InitFadeSystem();
    void onTick();
    void onTimerNextStage();
    void onTimerGameOver();
    void showCenter(const QString& text);
    void hideCenter();
    enum class AfterFade { Nothing, Play, Died, Cleared };
    void runFade(int16_t mode, AfterFade then);
    void fadeOver();
    void fadeInAndPlay();
    void startPlay();
    void afterDeathFade();
    void afterClearFade();
    void showStageAndScore();
    void refuseStage(const QString& reason);
    void stopAllTimers();
    void heard(const PlayInput& in) { if (onInput) onInput(in); }
    void finish(GameEnd how);
    void keyDownCode(int code, int shift);
    void keyUpCode(int code, int shift);
    // The space key in play: a launch, or a burst during which the tick and the clear wait (see burst_).
    void fireKey();
    bool burstStep();
    void burstOver();
    void clearNow();
    // Game over or a refused stage: the ranking entry runs over the play screen, which closes after it.
    void endWithRanking();

    PlayView& view_;
    PlayState s_;
    Sheets sheets_;
    Canvas canvas_;
    bool debugOpen_ = false;
    bool centerShown_ = false;
    int16_t nextStageCount_ = 0;
    int16_t gameOverCount_ = 0;
    bool paused_ = false;
    int pauseKeyHeld_ = 0; // the key that paused or resumed: its release is the pause's, not play's
    platform::Surface pausedFrame_; // the field as it was, shown again on resuming
    AfterFade afterFade_ = AfterFade::Nothing;
    unsigned generation_ = 0; // changes on every load and close; the ranking entry's boxes may outlive one
    bool ended_ = true;       // the game of this load has ended (none before the first load)
    GameStart start_;
    std::optional<screens::TestStage> testStage_;

    // A burst shows each step that changes the screen for one display frame, one step per fire of
    // blastStep. What falls due meanwhile waits for its end: the tick and the clear run once the burst
    // is over, and a space press then launches the next fire (a second burst never starts inside one).
    struct BurstHold {
        bool running = false, tickDue = false, clearDue = false, spaceDue = false;
        BurstSteps steps;
    };
    BurstHold burst_;
};

} // namespace game

namespace game {

// A session that draws nothing with the view that shows nothing, ready to be driven.
struct BlindPlay {
    BlindView view;
    PlaySession session{view, PlaySession::Blind{}};
    BlindPlay() { view.session = &session; }
};

} // namespace game
