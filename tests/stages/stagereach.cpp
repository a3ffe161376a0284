// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagereach.h"

#include <cstdlib>
#include <deque>

namespace stagereach {

namespace {

using stagefiles::MapColumns;
using stagefiles::MapRows;

bool inAnchorRange(int x, int y)
{
    return x >= 0 && x < AnchorColumns && y >= 0 && y < AnchorRows;
}

// An anchor (x, y) stands for the 2×2 block of cells from (x, y) to (x + 1, y + 1). The block is
// fit only when all four cells pass.
template <typename CellOk>
bool blockOk(const BorderedGrid& g, int x, int y, CellOk ok)
{
    return ok(g.at(x, y)) && ok(g.at(x + 1, y)) && ok(g.at(x, y + 1)) && ok(g.at(x + 1, y + 1));
}

// The callers check range first, and && stops there, so an out-of-range anchor never reaches
// blockOk or the seen array. The hero's block may hold codes 0, 4 and 5, an enemy's 0 and 6, and a
// free block only 0.
bool heroMayStand(const BorderedGrid& g, int x, int y)
{
    return inAnchorRange(x, y) && blockOk(g, x, y, [](int c) { return c == 0 || c == 4 || c == 5; });
}

bool enemyMayStand(const BorderedGrid& g, int x, int y)
{
    return inAnchorRange(x, y) && blockOk(g, x, y, [](int c) { return c == 0 || c == 6; });
}

bool freeBlock(const BorderedGrid& g, int x, int y)
{
    return inAnchorRange(x, y) && blockOk(g, x, y, [](int c) { return c == 0; });
}

// Breadth-first flood over anchors; `extra` adds the warp jump for the hero.
template <typename MayStand, typename Extra>
Anchors flood(const std::vector<Cell>& starts, MayStand mayStand, Extra extra)
{
    // Anchors are marked as seen when queued, not when taken off the queue, so each is queued at
    // most once. Starts that are unfit or repeated are dropped. With no fit start, the result is
    // all false.
    Anchors seen{};
    std::deque<Cell> queue;
    for (Cell s : starts) {
        if (mayStand(s.x, s.y) && !seen[s.x][s.y]) {
            seen[s.x][s.y] = true;
            queue.push_back(s);
        }
    }
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        // The four moves are one cell each way, so neighbouring anchors overlap by half a block.
        // extra may append further targets to the list.
        std::vector<Cell> next{{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        extra(c, next);
        for (Cell n : next) {
            if (mayStand(n.x, n.y) && !seen[n.x][n.y]) {
                seen[n.x][n.y] = true;
                queue.push_back(n);
            }
        }
    }
    return seen;
}

// A blast arm may cover two cells when both are path or warp zone and they lie on the field.
bool armMayCover(const BorderedGrid& g, int x, int y, bool across)
{
    // The range check uses the map's size, not the anchor range. The second cell of the pair lies
    // to the right when across, below otherwise.
    if (x >= MapColumns || x < 0 || y < 0 || y > MapRows - 1)
        return false;
    auto ok = [](int c) { return c == 0 || c == 5; };
    return ok(g.at(x, y)) && (across ? ok(g.at(x + 1, y)) : ok(g.at(x, y + 1)));
}

} // namespace

// Every cell with code 9, scanned column by column.
std::vector<Cell> graveAnchors(const BorderedGrid& g)
{
    std::vector<Cell> out;
    for (int x = 0; x < MapColumns; ++x)
        for (int y = 0; y < MapRows; ++y)
            if (g.at(x, y) == 9)
                out.push_back({x, y});
    return out;
}

std::vector<Cell> warpAnchors(const BorderedGrid& g)
{
    std::vector<Cell> out;
    for (int x = 0; x < MapColumns; ++x)
        for (int y = 0; y < MapRows; ++y)
            if (g.at(x, y) == 5)
                out.push_back({x, y});
    return out;
}

Anchors heroAnchors(const BorderedGrid& g, Cell start)
{
    const std::vector<Cell> warps = warpAnchors(g);
    // The jump exists only when the map holds exactly two code 5 cells. Standing on either one
    // adds the other as a neighbour. With any other count there is no jump.
    auto warp = [&](Cell c, std::vector<Cell>& next) {
        if (warps.size() != 2)
            return;
        for (int i = 0; i < 2; ++i)
            if (c.x == warps[i].x && c.y == warps[i].y)
                next.push_back(warps[1 - i]);
    };
    return flood({start}, [&](int x, int y) { return heroMayStand(g, x, y); }, warp);
}

Anchors enemyAnchors(const BorderedGrid& g, Cell grave)
{
    std::vector<Cell> exits;
    // Enemies leave the grave through the anchors two cells up, right, down or left of it. Only
    // those exits whose block is all code 0 seed the flood.
    for (Cell e : {Cell{grave.x, grave.y - 2}, Cell{grave.x + 2, grave.y}, Cell{grave.x, grave.y + 2}, Cell{grave.x - 2, grave.y}})
        if (freeBlock(g, e.x, e.y))
            exits.push_back(e);
    return flood(exits, [&](int x, int y) { return enemyMayStand(g, x, y); }, [](Cell, std::vector<Cell>&) {});
}

int enemyStepsToHero(const BorderedGrid& g, Cell grave, Cell hero)
{
    std::array<std::array<int, AnchorRows>, AnchorColumns> steps;
    for (auto& column : steps)
        column.fill(-1);
    std::deque<Cell> queue;
    for (Cell e : {Cell{grave.x, grave.y - 2}, Cell{grave.x + 2, grave.y}, Cell{grave.x, grave.y + 2}, Cell{grave.x - 2, grave.y}})
        if (freeBlock(g, e.x, e.y) && steps[e.x][e.y] < 0) {
            steps[e.x][e.y] = 0;
            queue.push_back(e);
        }
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (std::abs(hero.x - c.x) <= 1 && (hero.y == c.y || hero.y == c.y + 1))
            return steps[c.x][c.y];
        for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}})
            if (enemyMayStand(g, n.x, n.y) && steps[n.x][n.y] < 0) {
                steps[n.x][n.y] = steps[c.x][c.y] + 1;
                queue.push_back(n);
            }
    }
    return -1;
}

Anchors blastCatches(const BorderedGrid& g, const Anchors& fireAt, int power)
{
    Anchors caught{};
    auto mark = [&](int x, int y) {
        if (inAnchorRange(x, y))
            caught[x][y] = true;
    };
    for (int fx = 0; fx < AnchorColumns; ++fx) {
        for (int fy = 0; fy < AnchorRows; ++fy) {
            if (!fireAt[fx][fy])
                continue;
            // Each arm starts at 1 and grows only while every earlier step grew, so it stops at
            // the first cell pair that cannot be covered. It ends between 1 and power + 1.
            int up = 1, right = 1, down = 1, left = 1;
            for (int i = 1; i <= power; ++i) {
                if (i == up && armMayCover(g, fx, fy - i, true))
                    ++up;
                if (i == right && armMayCover(g, fx + i, fy, false))
                    ++right;
                if (i == down && armMayCover(g, fx, fy + i, true))
                    ++down;
                if (i == left && armMayCover(g, fx - i, fy, false))
                    ++left;
            }
            // Marks a band three anchors tall along the horizontal arms and three wide along the
            // vertical ones. With power 0, the band covers x from fx - 1 to fx, with y from fy - 1
            // to fy + 1, and the reverse for the vertical band.
            for (int k = -left; k <= right - 1; ++k)
                for (int d = -1; d <= 1; ++d)
                    mark(fx + k, fy + d);
            for (int k = -up; k <= down - 1; ++k)
                for (int d = -1; d <= 1; ++d)
                    mark(fx + d, fy + k);
        }
    }
    return caught;
}

bool overlaps(const Anchors& a, const Anchors& b)
{
    for (int x = 0; x < AnchorColumns; ++x)
        for (int y = 0; y < AnchorRows; ++y)
            if (a[x][y] && b[x][y])
                return true;
    return false;
}

int count(const Anchors& a)
{
    int n = 0;
    for (const auto& column : a)
        for (bool b : column)
            n += b;
    return n;
}

BorderedGrid turned(const BorderedGrid& g, Cell start, Cell& turnedStart)
{
    // Starting from a copy means cells outside the MapColumns×MapRows loops keep g's values. The
    // loops turn the field half a circle: (x, y) moves to (MapColumns - 1 - x, MapRows - 1 - y).
    BorderedGrid t = g;
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            t.set(MapColumns - 1 - x, MapRows - 1 - y, g.at(x, y));
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x) {
            const int c = t.at(x, y);
            // Cells with codes 9, 2, 3 and 5 move one up and one left, the same shift the start
            // gets below. The scan runs forward, so each moved code lands on a cell already passed
            // and is not moved twice.
            if (c == 9 || c == 2 || c == 3 || c == 5) {
                t.set(x, y, t.at(x - 1, y - 1));
                t.set(x - 1, y - 1, int16_t(c));
            }
        }
    }
    // A block whose left column is 0 covers columns 0 and 1, which turn into MapColumns - 1 and
    // MapColumns - 2. Its new left column is therefore MapColumns - 2, and the same holds for the
    // rows.
    turnedStart = {MapColumns - 2 - start.x, MapRows - 2 - start.y};
    return t;
}

} // namespace stagereach
