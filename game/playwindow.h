// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen. It shows the field as the player sees it (the session's `screen`), the side panel
// (title, stage, hi-score, score, lives), the centre message and load gauge, and the hidden debug panel.

#include "debugpanel.h"
#include "playsession.h"

#include "common/screens.h"

#include "platform/media/surface.h"
#include "platform/core/timer.h"

#include <QWidget>
#include <array>

class QLabel;

namespace platform {
class Gauge;
class SurfaceWidget;
} // namespace platform

namespace game {

// The play screen's window: it turns keys, clicks and the keyboard going elsewhere into inputs of its
// PlaySession and shows what the session asks for. The game itself is all in the session.
class PlayWindow : public QWidget, public PlayView {
    Q_OBJECT
public:
    explicit PlayWindow(QWidget* parent = nullptr);
    ~PlayWindow() override;

    PlaySession& session() { return session_; }

    // The load event: a new game at the program's start stage, five spare lives, score 0. Call it, then
    // show(), every time the play screen opens.
    void load();
    // Test play from the editor: load() with one stage in memory instead of the stage files. Every end of
    // that game (clear, game over, close) hands back through screens::testPlayEnded.
    void loadTestPlay(const screens::TestStage& stage);
    bool testPlay() const { return session_.testPlay(); }

    void pauseGame() { session_.pauseGame(); }
    void resumeGame() { session_.resumeGame(); }
    bool paused() const { return session_.paused(); }
    bool canPause() const { return session_.canPause(); }

    // Key handlers with classic key codes and shift state (1 Shift, 2 Ctrl, 4 Alt).
    void keyDownCode(int code, int shift) { session_.keyDown(code, shift); }
    void keyUpCode(int code, int shift) { session_.keyUp(code, shift); }
    void apply(const PlayInput& in) { session_.apply(in); }

    // The stage flow and the debug switches, as the session runs them.
    void killHero() { session_.killHero(); }
    void startClearTimer() { session_.startClearTimer(); }
    void playSound(const QString& name, bool noStop = false) { session_.playSound(name, noStop); }
    void toggleGodMode() { session_.toggleGodMode(); }
    void toggleSound() { session_.toggleSound(); }
    void toggleDebugInfo() { session_.toggleDebugInfo(); }
    void killAllYokai() { session_.killAllYokai(); }
    void clearStageAtOnce() { session_.clearStageAtOnce(); }
    void raiseGauge() { session_.raiseGauge(); }
    void setDebugScore() { session_.setDebugScore(); }

    PlayState& state() { return session_.state(); }
    const PlayState& state() const { return session_.state(); }
    Sheets& sheets() { return session_.sheets(); } // the pictures drawn from; tests paint their own
    bool playing() const { return session_.playing(); }
    int heightTwips() const { return heightTwips_; }

    // PlayView
    void showCenter(const QString& text, int top) override;
    void hideCenter() override;
    void showGauge(int percent) override;
    void showTitle(bool reverse) override;
    void showStage(const QString& caption) override;
    void showScore(const QString& caption) override;
    void showRest(int16_t rest) override;
    void showKilled(const QString& text) override;
    void showReadOut(ReadOut which, const QString& text) override;
    void showGod(bool on) override;
    void showSound(int16_t off) override;
    void showDebugPanel(bool open, bool frame) override;
    void showPower(int value) override;
    void raiseGaugeCounter() override;
    void loaded() override;
    void closeScreen() override;
    void gameOverOnStage(int16_t stage) override;
    void rankingEntry(int32_t score) override;
    void showEnding() override;
    void showTitleScreen() override;

private:
    PlaySession session_;

public:
    // The session's surfaces and timers, under the names the screen has always had.
    platform::Surface& screen;
    platform::Surface& background;
    platform::Surface heroBesideLives{31, 31}; // the hero beside the count of lives
    platform::Timer& stageStartTimer;
    platform::Timer& tickTimer;
    platform::Timer& wipeTimer;
    platform::Timer& deathTimer;
    platform::Timer& clearTimer;
    platform::Timer& nextStageTimer;
    platform::Timer& gameOverTimer;

    // Controls.
    platform::SurfaceWidget* screenView;
    platform::SurfaceWidget* heroBesideLivesView;
    QLabel* centerMessage;
    platform::Gauge* loadGauge;
    std::array<QLabel*, 5> sideCaptions{}; // "ruzo", "STAGE", "SCORE", "Hi-SCORE", "x"
    QLabel* titleLabel;                        // the game's name, turned round in reverse mode
    QLabel* stageLabel;
    QLabel* hiScoreLabel;
    ClickLabel* scoreReadout;
    QLabel* livesLabel;
    DebugPanel debug;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void buildSidePanel();
    void wireDebugPanel();
    void setHeightTwips(int twips);

    int heightTwips_ = PlayHeightTwips;
};

} // namespace game
