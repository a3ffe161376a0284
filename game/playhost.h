// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules of play (fire, blast, items, enemies) need from the play screen around them: the
// surfaces they draw on, the sheets they draw from, and the few hooks into the stage flow.

#include "playstate.h"
#include "sheets.h"

#include "platform/media/surface.h"

#include <QString>

namespace game {

class PlayHost {
public:
    virtual ~PlayHost() = default;
    virtual void killHero() = 0;              // the hero dies: freeze and start the death
    virtual void startClearTimer() = 0;         // switch clearTimer on
    virtual bool clearTimerRunning() const = 0; // clearTimer is on
    // Requests a sound unless SoundOff is 1.
    virtual void playSound(const QString& name, bool noStop = false) = 0;
    virtual void setKilledLabel(const QString& text) = 0; // killedLabel
    virtual void setScoreLabel(const QString& text) = 0;  // scoreReadout
    // Keeps the frame just refreshed on the screen for a while before the caller draws on. False when the
    // play screen closed meanwhile: the caller then stops where it is. A host with no screen has nothing
    // to keep.
    virtual bool holdFrame() { return true; }
};

// A host that asks nothing of a stage flow, for running the rules alone (measures, benchmarks).
struct QuietHost : PlayHost {
    void killHero() override {}
    void startClearTimer() override {}
    bool clearTimerRunning() const override { return false; }
    void playSound(const QString&, bool) override {}
    void setKilledLabel(const QString&) override {}
    void setScoreLabel(const QString&) override {}
};

// The surfaces and sheets the rules draw with.
struct Canvas {
    platform::Surface& screen;  // the screen
    platform::Surface& background; // the background, sprite-free
    const Sheets& sheets;

    // Transparent draw: the mask cell ANDed, then the picture cell ORed, at the same place.
    void drawMasked(const platform::Surface& sheet, int px, int py, int mx, int my, int w, int h, int dx, int dy)
    {
        screen.copyFrom(sheet, mx, my, w, h, dx, dy, platform::Rop::And);
        screen.copyFrom(sheet, px, py, w, h, dx, dy, platform::Rop::Or);
    }
    // Erase: the same rectangle copied from the background.
    void erase(int x, int y, int w, int h) { screen.copyFrom(background, x, y, w, h, x, y); }
};

} // namespace game
