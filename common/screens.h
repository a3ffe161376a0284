// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one screen hands over to another. Windows never reach into each other: they call these, and the
// application wires each to the window that answers it (tests wire them to recorders).

#include "stagefiles/stagefiles.h"

#include <cstdint>
#include <functional>
#include <utility>

class QWidget;

namespace screens {

// A stage played from the editor as it stands, unsaved.
struct TestStage {
    int stage = 0; // the stage number it is shown under
    stagefiles::MapRecord map;
    stagefiles::RosterRecord roster;
};

struct Handlers {
    std::function<void()> showTitle;          // load the title (its start-up runs) and show it
    std::function<QWidget*()> titleForPlacing; // the title window, loaded hidden when it is not open
    std::function<void()> showPlay;           // open the play screen at StartStage
    // Open the hall of fame; newRank is the row of the entry just made (it pulses), 0 from the title's menu.
    std::function<void(int16_t newRank)> showHallOfFame;
    std::function<void()> showEditor;         // open the stage editor
    std::function<void()> showEnding;         // the ending after stage 25
    // Game over: compare the score with the score file, ask for a name when it ranks, then show the hall
    // of fame or the title. The play screen has closed itself before this runs.
    std::function<void(int32_t score)> rankingEntry;
    // A game (not a test play) is over on this stage: later games may continue up to it.
    std::function<void(int16_t stage)> gameOverOnStage;
    std::function<void()> quit;               // end the program at once
    // Test play: the play screen plays the stage given instead of a stored one, and every end of that
    // game (clear, game over, close) calls testPlayEnded instead of the next screen.
    std::function<void(const TestStage&)> showTestPlay;
    std::function<void()> testPlayEnded; // the editor again, as it was left
    std::function<void()> showReplays;   // the list of recorded games; closing it brings the title back
    std::function<void()> showOnline;    // the online screen; closing it brings the title back
    // The settings window over opener (the title or a paused game), which gets the keyboard back after.
    std::function<void(QWidget* opener)> showSettings;
    std::function<bool()> isFullScreen;
    std::function<void(bool on)> setFullScreen;
};

Handlers& handlers();

inline void showTitle() { if (handlers().showTitle) handlers().showTitle(); }
inline QWidget* titleForPlacing() { return handlers().titleForPlacing ? handlers().titleForPlacing() : nullptr; }
inline void showPlay() { if (handlers().showPlay) handlers().showPlay(); }
inline void showHallOfFame(int16_t newRank = 0) { if (handlers().showHallOfFame) handlers().showHallOfFame(newRank); }
inline void showEditor() { if (handlers().showEditor) handlers().showEditor(); }
inline void showEnding() { if (handlers().showEnding) handlers().showEnding(); }
inline void rankingEntry(int32_t score) { if (handlers().rankingEntry) handlers().rankingEntry(score); }
inline void gameOverOnStage(int16_t stage) { if (handlers().gameOverOnStage) handlers().gameOverOnStage(stage); }
inline void quit() { if (handlers().quit) handlers().quit(); }
inline void showTestPlay(const TestStage& t) { if (handlers().showTestPlay) handlers().showTestPlay(t); }
inline void showReplays() { if (handlers().showReplays) handlers().showReplays(); }
inline void showOnline() { if (handlers().showOnline) handlers().showOnline(); }
inline void testPlayEnded() { if (handlers().testPlayEnded) handlers().testPlayEnded(); }
inline void showSettings(QWidget* opener) { if (handlers().showSettings) handlers().showSettings(opener); }
// While one lives, no screen hands over (a game played for a check leads nowhere); the hand-overs wired
// before come back when it ends.
class Unwired {
public:
    Unwired() : saved_(std::exchange(handlers(), Handlers{})) {}
    ~Unwired() { handlers() = std::move(saved_); }
    Unwired(const Unwired&) = delete;
    Unwired& operator=(const Unwired&) = delete;

private:
    Handlers saved_;
};

inline bool isFullScreen() { return handlers().isFullScreen && handlers().isFullScreen(); }
inline void setFullScreen(bool on) { if (handlers().setFullScreen) handlers().setFullScreen(on); }

} // namespace screens
