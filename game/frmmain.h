// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen. It holds the field as the player sees it (`screen`, drawn over the sprite-free
// `background`, with two work surfaces for the pattern wipe), the side panel (title, stage, hi-score,
// score, lives), the centre message and load gauge, the stage flow with its timers and fades, the keys,
// and the hidden debug panel. The rules of play live in plain functions; this window wires timers,
// labels and keys to them.

#include "debugpanel.h"
#include "playhost.h"
#include "playinput.h"
#include "playstate.h"
#include "rules.h"
#include "sheets.h"

#include "common/screens.h"
#include "common/programvalues.h"

#include "platform/surface.h"
#include "platform/timer.h"
#include "transitions/crosshatch.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace platform {
class Gauge;
class SurfaceWidget;
} // namespace platform

namespace game {

class FrmMain : public QWidget, public PlayHost {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The load event: a new game at programValues().StartStage, five spare lives, score 0. Call it, then
    // show(), every time the play screen opens.
    void load();
    // Test play from the editor: load() with one stage in memory instead of the stage files. Every end of
    // that game (clear, game over, close) hands back through screens::testPlayEnded; nothing is ranked,
    // the continue limit stays, no file is written.
    void loadTestPlay(const screens::TestStage& stage);
    bool testPlay() const { return testStage_.has_value(); }

    // Stage flow.
    void InitFadeSystem();
    void StageStart();
    void StageStartAgain();
    void StageDie();
    void StageClear();

    // Pause: one more state of the stage flow, open only while the stage is in play. It holds the tick
    // and the pending clear where they stand, dims the field and shows "PAUSE"; resuming lets them run
    // on as if no time had passed, so a paused game plays out exactly like one never paused.
    void PauseGame();
    void ResumeGame();
    bool paused() const { return paused_; }
    bool canPause() const;

    // PlayHost
    void PlayerKill() override;
    void startClearTimer() override;
    bool clearTimerRunning() const override { return TimerClear.enabled(); }
    void playSound(const QString& name, bool noStop = false) override;
    void setKilledLabel(const QString& text) override;
    void setScoreLabel(const QString& text) override;

    // Key handlers with classic key codes and shift state (1 Shift, 2 Ctrl, 4 Alt).
    void keyDownCode(int code, int shift);
    void keyUpCode(int code, int shift);

    // Debug panel actions.
    void LbGod_Click();
    void LbSound_Click();
    void LbDebugInfo_Click();
    void LbKillAll_Click();
    void LbNext_Click();
    void LbHaka_Click();
    void LbScore_Click();
    void powerBar_Change(int value);

    // --- Recording and replaying a game ---
    // Every outside input that can change the game passes through apply() (the key handlers above call
    // the same path); onInput hears each first. While inputsScripted is set the window's own keys,
    // clicks and focus changes are ignored: only apply() speaks (a replay being watched).
    void apply(const PlayInput& in);
    std::function<void(const PlayInput&)> onInput;
    bool inputsScripted = false;
    // Where stages come from and which follows a cleared one: the data folder's stage files unless set.
    std::function<StageRecords(int16_t stage)> readStage;
    std::function<int16_t(int16_t cleared)> stageAfter;
    static StageRecords readStageFromFiles(int16_t stage);
    static int16_t stageAfterInFiles(int16_t cleared);
    // Heard once per game, as it ends and before the next screen is asked for.
    std::function<void(GameEnd)> onEnd;

    PlayState& state() { return s_; }
    Sheets& sheets() { return sheets_; } // the pictures drawn from; tests paint their own
    const PlayState& state() const { return s_; }
    bool playing() const { return TimerTick.interval() != 0 && !paused_; }
    int heightTwips() const { return heightTwips_; }

    // Surfaces.
    platform::Surface screen{481, 369};      // the field on show
    platform::Surface background{481, 369};  // the field without sprites, to erase from
    platform::Surface wipePattern{481, 369}; // the wipe's pattern for its current step
    platform::Surface wipeFrame{481, 369};   // the wipe's picture put through that pattern
    platform::Surface Pmychara{31, 31};      // the hero beside the count of lives

    // Timers.
    platform::Timer TimerStart{1};
    platform::Timer TimerTick{0};   // the play tick; its interval is 0 while the stage is out of play
    platform::Timer TimerWipe{100}; // one step of the pattern wipe
    platform::Timer TimerKill{300};
    platform::Timer TimerClear{3000};
    platform::Timer TimerNextStage{1000};
    platform::Timer TimerGameOver{1000};

    std::unique_ptr<transitions::CrossHatch> Fader;

    // Controls.
    platform::SurfaceWidget* screenView;
    platform::SurfaceWidget* PmycharaView;
    QLabel* LbCenter;
    platform::Gauge* SSPanel1;
    std::array<QLabel*, 5> sideCaptions{}; // "ruzo", "STAGE", "SCORE", "Hi-SCORE", "x"
    QLabel* LbTitle;                        // the game's name, turned round in reverse mode
    QLabel* lbstage;
    QLabel* LbHiScore;
    ClickLabel* LbScore;
    QLabel* LbRest;
    DebugPanel debug;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildSidePanel();
    void wireTimers();
    void wireDebugPanel();
    void onTick();
    void onTimerNextStage();
    void onTimerGameOver();
    void showCenter(const QString& text);
    void setHeightTwips(int twips);
    // The fade that Fader was armed for runs on TimerWipe; when it is over, the flow goes on with `then`.
    // Nothing waits for it: a close stops the timer, and the flow with it.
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
    // The space key in play: a launch, or a burst during which the tick and the clear wait (see burst_).
    void fireKey();
    bool burstStep();
    void burstOver();
    void clearNow();
    // Game over or a refused stage: the ranking entry runs over the play screen, which closes after it.
    void endWithRanking();

    PlayState s_;
    Sheets sheets_;
    Canvas canvas_;
    int heightTwips_ = PlayHeightTwips;
    int16_t nextStageCount_ = 0;
    int16_t gameOverCount_ = 0;
    bool paused_ = false;
    int pauseKeyHeld_ = 0; // the key that paused or resumed: its release is the pause's, not play's
    platform::Surface pausedFrame_{481, 369}; // the field as it was, shown again on resuming
    AfterFade afterFade_ = AfterFade::Nothing;
    unsigned session_ = 0; // changes on every load and close; the ranking entry's boxes may outlive one
    bool ended_ = true;    // the game of this load has ended (none before the first load)
    std::optional<screens::TestStage> testStage_;

    // A burst shows each step that changes the screen for one display frame, one step per fire of
    // blastStep_. What falls due meanwhile waits for its end: the tick and the clear run once the burst
    // is over, and a space press then launches the next fire (a second burst never starts inside one).
    struct BurstHold {
        bool running = false, tickDue = false, clearDue = false, spaceDue = false;
        BurstSteps steps;
    };
    BurstHold burst_;
    platform::Timer blastStep_{BlastStepMs};
};

} // namespace game
