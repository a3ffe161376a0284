// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-made stages and recognisable sprite sheets for the play tests, so they do not depend on the
// shipped stages or artwork.

#include "game/playhost.h"
#include "game/playstate.h"
#include "game/sheets.h"
#include "stagefiles/stagefiles.h"

#include <QStringList>

namespace playtest {

// Distinct opaque colours of the test sheets.
constexpr QRgb GrassColour(int cell) { return 0xff003000u + (unsigned(cell) << 8); }
constexpr QRgb PathColour(int cell) { return 0xff604000u + (unsigned(cell) << 16); }
constexpr QRgb BigColour = 0xffc0c0c0;
constexpr QRgb GraveColour = 0xff5a5a5a;
constexpr QRgb WarpColour = 0xff0000ff;
constexpr QRgb HeroColour = 0xffff8000;
constexpr QRgb GodHeroColour = 0xffff00ff;
constexpr QRgb RestHeroColour = 0xff00ffff;
constexpr QRgb DeadHeroColour = 0xffc80000;

// Every cell of every play sheet filled with its own colour; masks cover the whole cell.
game::Sheets testSheets();

// A map that starts all grass.
class MapBuilder {
public:
    MapBuilder();
    MapBuilder& path(int x, int y, int w, int h);
    MapBuilder& cell(int x, int y, int code);
    // A 2 x 2 tile: its code in the anchor, the filler in the other three cells.
    MapBuilder& tile2(int x, int y, int code);
    MapBuilder& start(int x, int y);
    const stagefiles::MapRecord& map() const { return map_; }

private:
    stagefiles::MapRecord map_;
};

// A playable stage: rows 10 and 11 are a path across the field, a grave at (4, 8) opens onto it, and the
// hero starts at (10, 10).
MapBuilder corridorStage();
stagefiles::RosterRecord roster(std::initializer_list<int> counts);

// Writes the stage into the data folder's two stage files.
void saveStage(int stage, const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster);

// A host that records what the rules ask of the play screen.
struct RecordingHost : game::PlayHost {
    int kills = 0;
    bool clearOn = false;
    QStringList sounds;
    QString killedLabel, scoreLabel;
    void killHero() override { ++kills; }
    void startClearTimer() override { clearOn = true; }
    bool clearTimerRunning() const override { return clearOn; }
    void playSound(const QString& name, bool) override { sounds << name; }
    void setKilledLabel(const QString& t) override { killedLabel = t; }
    void setScoreLabel(const QString& t) override { scoreLabel = t; }
};

// The play state, surfaces and sheets of the play screen without its window.
struct Board {
    game::PlayState s;
    platform::Surface screen{481, 369}, background{481, 369};
    game::Sheets sheets = testSheets();
    game::Canvas c{screen, background, sheets};
    RecordingHost host;
};

} // namespace playtest
