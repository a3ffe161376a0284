// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the movers of a stage can get to, anchor by anchor, for telling whether a stage can be cleared:
// the hero walks what heroFits lets him (and warps), the yokai walk path and beast path from a grave's exits,
// and a blast from wherever the spirit fire can burst catches the yokai standing in its bands.

#include "stagefiles/stagecheck.h"

#include <array>
#include <vector>

namespace stagereach {

using stagefiles::BorderedGrid;

// Indexed [x][y] by anchor cell; anchors of a 2 x 2 mover lie in columns 0..28 and rows 0..21.
constexpr int AnchorColumns = stagefiles::MapColumns - 1;
constexpr int AnchorRows = stagefiles::MapRows - 1;
using Anchors = std::array<std::array<bool, AnchorRows>, AnchorColumns>;

struct Cell {
    int x, y;
};

std::vector<Cell> graveAnchors(const BorderedGrid& g);
std::vector<Cell> warpAnchors(const BorderedGrid& g);

Anchors heroAnchors(const BorderedGrid& g, Cell start);
Anchors enemyAnchors(const BorderedGrid& g, Cell grave);

// The fewest steps a yokai walks from an exit of the grave until it touches the hero standing at `hero`
// (the play screen's contact: columns at most one apart, the hero's row the yokai's or the one below);
// -1 when none can reach him.
int enemyStepsToHero(const BorderedGrid& g, Cell grave, Cell hero);

// Enemy anchors caught by a blast of the given power burst at any of the fire positions.
Anchors blastCatches(const BorderedGrid& g, const Anchors& fireAt, int power);

bool overlaps(const Anchors& a, const Anchors& b);
int count(const Anchors& a);

// The map as the play screen holds it in reverse mode: turned by 180 degrees, every 2 x 2 tile's code
// moved back to its top-left cell, and the start block turned with it.
BorderedGrid turned(const BorderedGrid& g, Cell start, Cell& turnedStart);

} // namespace stagereach
