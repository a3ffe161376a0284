// SPDX-License-Identifier: GPL-3.0-or-later
// The spirit fire in flight: launch, one step per tick with bounces, and the strike on walking enemies.
#include "rules.h"

#include "spritedraw.h"

namespace game {

// The space key in play: a fire already in flight bursts, else a new one is launched.
void launchOrBurst(PlayState& s, Canvas& c, PlayHost& host)
{
    if (s.FireOn)
        burstFire(s, c, host);
    else
        launchFire(s, host);
}

// Sets only the position, on the hero's cell; its direction is FireDx and FireDy as they stand.
void launchFire(PlayState& s, PlayHost& host)
{
    host.playSound(QStringLiteral("show.wav"));
    s.FireOn = true;
    s.FireX = s.HeroX;
    s.FireY = s.HeroY;
}

// The fire moves a cell per step, so it also strikes an enemy on the cell it just left: going
// right with FireX 10 and FireDx 1, it hits enemies at x 10 or 9 on its own row.
static bool fireTouches(const PlayState& s, const Enemy& e)
{
    if (s.FireDx != 0)
        return s.FireY == e.Y && (s.FireX == e.X || s.FireX - s.FireDx == e.X);
    if (s.FireDy != 0)
        return s.FireX == e.X && (s.FireY == e.Y || s.FireY - s.FireDy == e.Y);
    return s.FireX == e.X && s.FireY == e.Y;
}

void fireStep(PlayState& s, Canvas& c)
{
    // Passing an edge clamps to it and reverses that axis: FireX 29 with FireDx 1 gives tx 30,
    // clamped to 29, and FireDx becomes -1.
    int tx = s.FireX + s.FireDx, ty = s.FireY + s.FireDy;
    if (tx > FieldColumns - 1) {
        tx = FieldColumns - 1;
        s.FireDx = int16_t(-s.FireDx);
    }
    if (ty > FieldRows - 1) {
        ty = FieldRows - 1;
        s.FireDy = int16_t(-s.FireDy);
    }
    if (tx < 0) {
        tx = 0;
        s.FireDx = int16_t(-s.FireDx);
    }
    if (ty < 0) {
        ty = 0;
        s.FireDy = int16_t(-s.FireDy);
    }
    if (s.field.heroFits(tx, ty)) {
        s.FireX = s.FireOldX = int16_t(tx);
        s.FireY = s.FireOldY = int16_t(ty);
    } else {
        // Into a wall: stay put this tick and fly back the way it came.
        s.FireDx = int16_t(-s.FireDx);
        s.FireDy = int16_t(-s.FireDy);
    }
    s.FireFrame = int16_t(s.FireFrame + 1);
    if (s.FireFrame >= 10 || s.FireFrame < 0)
        s.FireFrame = 0;
    drawSmall(c, c.sheets.fireSheet, s.FireFrame, s.FireX, s.FireY);

    const int last = lastSlot(s);
    for (int i = 0; i <= last; ++i) {
        Enemy& e = s.Enemies[i];
        // Only walking enemies are struck; state 11 starts the struck run of the enemy tick, and
        // OnField drops once because the state leaves 10.
        if (e.State == 10 && fireTouches(s, e)) {
            e.State = 11;
            s.OnField = int16_t(s.OnField - 1);
        }
    }
}

} // namespace game
