// SPDX-License-Identifier: GPL-3.0-or-later
#include "edittools.h"

#include "edittexts.h"
#include "palette.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace editor {

using stagetext::bigTileFiller;
using stagetext::Block;
using stagetext::isBigTileCode;

CellRect CellRect::spanning(Cell a, Cell b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TileCover::TileCover(const EdMap& map)
{
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (isBigTileCode(map.at(x, y))) {
                anchors_.push_back({x, y});
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        if (map.inField(x + i, y + j))
                            covered_[size_t(x + i)][size_t(y + j)] = 1;
            }
}

bool TileCover::covered(int x, int y) const
{
    return x >= 0 && y >= 0 && x < Columns && y < Rows && covered_[size_t(x)][size_t(y)];
}

namespace {

// The part of a tile's square inside r: none, some or all of it.
enum class Overlap { None, Part, Whole };

Overlap overlap(Cell a, const CellRect& r)
{
    int inside = 0, all = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            if (a.x + i >= Columns || a.y + j >= Rows)
                continue; // a square read from a file may stick out of the field
            ++all;
            inside += r.contains(a.x + i, a.y + j) ? 1 : 0;
        }
    return inside == 0 ? Overlap::None : inside == all ? Overlap::Whole : Overlap::Part;
}

} // namespace

CellRect TileCover::wholeTiles(CellRect r) const
{
    for (bool grown = true; grown;) {
        grown = false;
        for (Cell a : anchors_)
            if (overlap(a, r) == Overlap::Part) {
                r = {std::min(r.x0, a.x), std::min(r.y0, a.y), std::max(r.x1, std::min(a.x + 1, Columns - 1)),
                     std::max(r.y1, std::min(a.y + 1, Rows - 1))};
                grown = true;
            }
    }
    return r;
}

bool TileCover::splits(const CellRect& r) const
{
    return std::any_of(anchors_.begin(), anchors_.end(), [&](Cell a) { return overlap(a, r) == Overlap::Part; });
}

bool TileCover::meets(Cell a) const
{
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            if (covered(a.x + i, a.y + j))
                return true;
    return false;
}

namespace {

bool fitsBig(Cell a)
{
    return a.x >= 0 && a.y >= 0 && a.x < Columns - 1 && a.y < Rows - 1;
}

// Writes the tile of palette row at anchor a (or cell a), unless it would cut a 2 x 2 tile or leave the
// field. False when it was left out.
bool place(StageEdit& stage, const TileCover& cover, int row, Cell a)
{
    if (isBigTile(row)) {
        if (!fitsBig(a) || cover.meets(a))
            return false;
    } else if (!stage.map.inField(a.x, a.y) || cover.covered(a.x, a.y)) {
        return false;
    }
    stage.paint(row, a);
    return true;
}

ToolOutcome outcome(const StageEdit& stage, bool leftOut)
{
    return {false, leftOut ? texts::TilesKeptWhole : QString(), stage};
}

ToolOutcome refusal(const StageEdit& before, const QString& why)
{
    return {true, why, before};
}

std::vector<Cell> lineCells(Cell a, Cell b)
{
    std::vector<Cell> cells;
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (Cell c = a;;) {
        cells.push_back(c);
        if (c == b)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            c.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            c.y += sy;
        }
    }
    return cells;
}

// Toward zero, so a 2 x 2 tool reaches no further than the pointer went.
int halfSteps(int d)
{
    return d / 2;
}

} // namespace

ToolOutcome FillTool::apply(const StageEdit& before, const Gesture& g) const
{
    const TileCover cover(before.map);
    const Cell s = g.from;
    if (isSeparator(g.row) || !before.map.inField(s.x, s.y))
        return refusal(before, QString());
    if (cover.covered(s.x, s.y))
        return refusal(before, texts::FillOnTile);
    const int16_t target = before.map.at(s.x, s.y);
    // The region: cells of the pressed cell's code that no 2 x 2 tile covers, joined side by side.
    std::array<std::array<uint8_t, Rows>, Columns> in{};
    std::deque<Cell> todo{s};
    in[size_t(s.x)][size_t(s.y)] = 1;
    while (!todo.empty()) {
        const Cell c = todo.front();
        todo.pop_front();
        for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
            if (!before.map.inField(n.x, n.y) || in[size_t(n.x)][size_t(n.y)] || cover.covered(n.x, n.y)
                || before.map.at(n.x, n.y) != target)
                continue;
            in[size_t(n.x)][size_t(n.y)] = 1;
            todo.push_back(n);
        }
    }
    StageEdit after = before;
    if (!isBigTile(g.row)) {
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y < Rows; ++y)
                if (in[size_t(x)][size_t(y)])
                    after.paint(g.row, {x, y});
        return outcome(after, false);
    }
    // 2 x 2 tiles on a grid two cells wide through the pressed cell, where all four cells are in the region.
    bool placed = false, leftOut = false;
    for (int y = s.y % 2; y < Rows - 1; y += 2)
        for (int x = s.x % 2; x < Columns - 1; x += 2) {
            const bool whole = in[size_t(x)][size_t(y)] && in[size_t(x + 1)][size_t(y)] && in[size_t(x)][size_t(y + 1)]
                               && in[size_t(x + 1)][size_t(y + 1)];
            if (whole) {
                after.paint(g.row, {x, y});
                placed = true;
            } else if (in[size_t(x)][size_t(y)]) {
                leftOut = true;
            }
        }
    if (!placed)
        return refusal(before, texts::NoRoomForTile);
    return outcome(after, leftOut);
}

ToolOutcome LineTool::apply(const StageEdit& before, const Gesture& g) const
{
    if (isSeparator(g.row))
        return refusal(before, QString());
    const TileCover cover(before.map);
    StageEdit after = before;
    bool leftOut = false;
    if (!isBigTile(g.row)) {
        for (Cell c : lineCells(g.from, g.to))
            leftOut |= !place(after, cover, g.row, c);
        return outcome(after, leftOut);
    }
    const Cell span{halfSteps(g.to.x - g.from.x), halfSteps(g.to.y - g.from.y)};
    for (Cell step : lineCells({0, 0}, span))
        leftOut |= !place(after, cover, g.row, {g.from.x + 2 * step.x, g.from.y + 2 * step.y});
    return outcome(after, leftOut);
}

ToolOutcome BoxTool::apply(const StageEdit& before, const Gesture& g) const
{
    if (isSeparator(g.row))
        return refusal(before, QString());
    const TileCover cover(before.map);
    StageEdit after = before;
    bool leftOut = false;
    const int pitch = isBigTile(g.row) ? 2 : 1;
    // Counted in tiles from the press toward the release.
    const int nx = std::abs(g.to.x - g.from.x) / pitch, ny = std::abs(g.to.y - g.from.y) / pitch;
    const int sx = g.to.x < g.from.x ? -pitch : pitch, sy = g.to.y < g.from.y ? -pitch : pitch;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            if (hollow_ && i != 0 && i != nx && j != 0 && j != ny)
                continue;
            leftOut |= !place(after, cover, g.row, {g.from.x + i * sx, g.from.y + j * sy});
        }
    return outcome(after, leftOut);
}

std::unique_ptr<ShapeTool> makeShapeTool(ToolKind kind)
{
    switch (kind) {
    case ToolKind::Fill: return std::make_unique<FillTool>();
    case ToolKind::Line: return std::make_unique<LineTool>();
    case ToolKind::Box: return std::make_unique<BoxTool>(false);
    case ToolKind::HollowBox: return std::make_unique<BoxTool>(true);
    case ToolKind::Brush:
    case ToolKind::Select: break;
    }
    return nullptr;
}

Block copyBlock(const EdMap& map, const CellRect& r)
{
    Block b(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            b.set(x, y, map.at(r.x0 + x, r.y0 + y));
    return b;
}

ToolOutcome clearRect(const StageEdit& before, const CellRect& asked)
{
    if (asked.empty())
        return refusal(before, texts::NoSelection);
    const CellRect r = TileCover(before.map).wholeTiles(asked);
    StageEdit after = before;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            after.map.set(x, y, 0);
    return {false, r == asked ? QString() : texts::SelectionGrown, after};
}

ToolOutcome pasteBlock(const StageEdit& before, const Block& block, Cell at)
{
    const CellRect r{at.x, at.y, at.x + block.width() - 1, at.y + block.height() - 1};
    if (block.empty() || r.x0 < 0 || r.y0 < 0 || r.x1 >= Columns || r.y1 >= Rows)
        return refusal(before, texts::TurnTooLarge);
    if (TileCover(before.map).splits(r))
        return refusal(before, texts::PasteSplits);
    StageEdit after = before;
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            after.map.set(r.x0 + x, r.y0 + y, block.at(x, y));
    return {false, QString(), after};
}

Block turnBlock(const Block& b, Turn turn)
{
    const int w = b.width(), h = b.height();
    const bool rotate = turn == Turn::Rotate;
    Block out(rotate ? h : w, rotate ? w : h);
    // Where cell (x, y) goes, and where the anchor of the square at (x, y) goes.
    const auto cellTo = [&](int x, int y) -> Cell {
        switch (turn) {
        case Turn::MirrorH: return {w - 1 - x, y};
        case Turn::MirrorV: return {x, h - 1 - y};
        case Turn::Rotate: return {h - 1 - y, x};
        }
        return {x, y};
    };
    const auto anchorTo = [&](int x, int y) -> Cell {
        switch (turn) {
        case Turn::MirrorH: return {w - 2 - x, y};
        case Turn::MirrorV: return {x, h - 2 - y};
        case Turn::Rotate: return {h - 2 - y, x};
        }
        return {x, y};
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Cell c = cellTo(x, y);
            out.set(c.x, c.y, b.at(x, y));
        }
    // Each square written whole again, its code back in its top-left cell.
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const int code = b.at(x, y);
            if (!isBigTileCode(code))
                continue;
            const Cell a = anchorTo(x, y);
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    out.set(a.x + i, a.y + j, bigTileFiller(code));
            out.set(a.x, a.y, int16_t(code));
        }
    return out;
}

Cell placeInField(Cell at, int width, int height)
{
    return {std::clamp(at.x, 0, std::max(0, Columns - width)), std::clamp(at.y, 0, std::max(0, Rows - height))};
}

} // namespace editor
