// SPDX-License-Identifier: GPL-3.0-or-later
// The pause of the play screen: the tick and a pending clear stand still, the field is dimmed and
// "PAUSE" shows over the field's top edge, where it hides neither the middle of the field nor a hero
// who starts there. Nothing of the play state changes while paused.
#include "playsession.h"

#include "captions.h"

#include <QPainter>

namespace game {

namespace {

// On the field's top border row, clear of every cell a hero or a yokai can stand on.
constexpr int PauseLabelTop = 0;

} // namespace

bool PlaySession::canPause() const
{
    // Only a stage in play: not while a message shows (start, death, clear, game over), a fade runs or
    // the hero lies dead; nor inside a burst, whose steps run on a timer of their own.
    return !paused_ && playing() && !centerShown_ && s_.HeroDead == 0 && !wipeTimer.enabled() && !burst_.running;
}

void PlaySession::pauseGame()
{
    if (!canPause())
        return;
    paused_ = true;
    tickTimer.hold();
    clearTimer.hold();
    pausedFrame_.copyFrom(screen, 0, 0, screen.width(), screen.height(), 0, 0);
    if (drawing()) {
        QPainter p(&screen.image());
        p.fillRect(screen.image().rect(), QColor(0, 0, 0, 160));
    }
    screen.refresh();
    centerShown_ = true;
    view_.showCenter(PauseMessage, PauseLabelTop);
}

void PlaySession::resumeGame()
{
    if (!paused_)
        return;
    paused_ = false;
    hideCenter();
    screen.copyFrom(pausedFrame_, 0, 0, screen.width(), screen.height(), 0, 0);
    screen.refresh();
    tickTimer.release();
    clearTimer.release();
}

} // namespace game
