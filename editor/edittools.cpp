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

// Why parts of a gesture were left out; each reason is told once.
struct LeftOut {
    bool forTile = false; // it would have cut a 2 x 2 tile
    bool atEdge = false;  // a 2 x 2 tile would have stuck out of the field
    bool noRoom = false;  // a 2 x 2 fill found no whole square there
    bool any() const { return forTile || atEdge || noRoom; }
};

// One reason, the first that holds: the status line has room for one.
QString leftOutNote(const LeftOut& l)
{
    if (l.forTile)
        return texts::TilesKeptWhole;
    if (l.noRoom)
        return texts::NoRoomLeftOut;
    if (l.atEdge)
        return texts::EdgeLeftOut;
    return {};
}

// Writes the tile of palette row at anchor a (or cell a), unless it would cut a 2 x 2 tile or leave the
// field.
void place(StageEdit& stage, const TileCover& cover, int row, Cell a, LeftOut& left)
{
    if (isBigTile(row)) {
        if (!fitsBig(a)) {
            left.atEdge = true;
            return;
        }
        if (cover.meets(a)) {
            left.forTile = true;
            return;
        }
    } else if (!stage.map.inField(a.x, a.y)) {
        return;
    } else if (cover.covered(a.x, a.y)) {
        left.forTile = true;
        return;
    }
    stage.paint(row, a);
}

using CellSet = std::array<std::array<uint8_t, Rows>, Columns>;

void markUnit(CellSet& set, Cell a, int side)
{
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            if (a.x + i < Columns && a.y + j < Rows)
                set[size_t(a.x + i)][size_t(a.y + j)] = 1;
}

bool tileInside(const CellSet& set, Cell a)
{
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            if (a.x + i < Columns && a.y + j < Rows && !set[size_t(a.x + i)][size_t(a.y + j)])
                return false;
    return true;
}

// Paints row's tile at every unit (a cell, or a square's anchor), first giving up every 2 x 2 tile whose
// cells all lie under units that will be painted: such a tile is replaced, any other is kept whole.
LeftOut paintUnits(StageEdit& after, int row, const std::vector<Cell>& units)
{
    const int side = isBigTile(row) ? 2 : 1;
    const TileCover cover(after.map);
    const std::vector<Cell>& anchors = cover.anchors();
    std::vector<Cell> valid;
    LeftOut left;
    for (Cell u : units) {
        if (side == 2 ? fitsBig(u) : after.map.inField(u.x, u.y))
            valid.push_back(u);
        else if (side == 2)
            left.atEdge = true;
    }
    std::vector<uint8_t> replaced(anchors.size(), 0);
    CellSet underUnits{};
    for (Cell u : valid)
        markUnit(underUnits, u, side);
    for (size_t t = 0; t < anchors.size(); ++t)
        replaced[t] = tileInside(underUnits, anchors[t]) ? 1 : 0;
    // A unit that meets a kept tile is left out, which may uncover part of a tile meant to go: that tile
    // is kept too, until nothing changes.
    const auto meetsKept = [&](Cell u) {
        for (size_t t = 0; t < anchors.size(); ++t) {
            if (replaced[t])
                continue;
            const Cell a = anchors[t];
            if (u.x + side > a.x && a.x + 2 > u.x && u.y + side > a.y && a.y + 2 > u.y)
                return true;
        }
        return false;
    };
    std::vector<Cell> placeable;
    for (bool settled = false; !settled;) {
        placeable.clear();
        CellSet painted{};
        for (Cell u : valid)
            if (!meetsKept(u)) {
                placeable.push_back(u);
                markUnit(painted, u, side);
            }
        settled = true;
        for (size_t t = 0; t < anchors.size(); ++t)
            if (replaced[t] && !tileInside(painted, anchors[t])) {
                replaced[t] = 0;
                settled = false;
            }
    }
    left.forTile |= placeable.size() < valid.size();
    for (Cell u : placeable)
        after.paint(row, u);
    return left;
}

ToolOutcome outcome(const StageEdit& stage, const LeftOut& left)
{
    return {false, leftOutNote(left), stage};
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

namespace {

// The 2 x 2 tiles lying wholly inside a region: groups of touching tiles with nothing but region cells
// (or the field's edge) beside them.
void addEnclosedTiles(const EdMap& map, const TileCover& cover, CellSet& in)
{
    CellSet seen{};
    for (int y0 = 0; y0 < Rows; ++y0)
        for (int x0 = 0; x0 < Columns; ++x0) {
            if (!cover.covered(x0, y0) || seen[size_t(x0)][size_t(y0)])
                continue;
            std::vector<Cell> group{{x0, y0}};
            seen[size_t(x0)][size_t(y0)] = 1;
            bool enclosed = true;
            for (size_t i = 0; i < group.size(); ++i) {
                const Cell c = group[i];
                for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
                    if (!map.inField(n.x, n.y))
                        continue;
                    if (cover.covered(n.x, n.y)) {
                        if (!seen[size_t(n.x)][size_t(n.y)]) {
                            seen[size_t(n.x)][size_t(n.y)] = 1;
                            group.push_back(n);
                        }
                    } else if (!in[size_t(n.x)][size_t(n.y)]) {
                        enclosed = false;
                    }
                }
            }
            if (enclosed)
                for (Cell c : group)
                    in[size_t(c.x)][size_t(c.y)] = 1;
        }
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
    CellSet in{};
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
    addEnclosedTiles(before.map, cover, in);
    StageEdit after = before;
    std::vector<Cell> units;
    if (!isBigTile(g.row)) {
        for (int x = 0; x < Columns; ++x)
            for (int y = 0; y < Rows; ++y)
                if (in[size_t(x)][size_t(y)])
                    units.push_back({x, y});
        return outcome(after, paintUnits(after, g.row, units));
    }
    // 2 x 2 tiles on a grid two cells wide through the pressed cell, where all four cells are in the region.
    CellSet under{};
    for (int y = s.y % 2; y < Rows - 1; y += 2)
        for (int x = s.x % 2; x < Columns - 1; x += 2)
            if (in[size_t(x)][size_t(y)] && in[size_t(x + 1)][size_t(y)] && in[size_t(x)][size_t(y + 1)]
                && in[size_t(x + 1)][size_t(y + 1)]) {
                units.push_back({x, y});
                markUnit(under, {x, y}, 2);
            }
    if (units.empty())
        return refusal(before, texts::NoRoomForTile);
    LeftOut left = paintUnits(after, g.row, units);
    // Region cells no square covers stay as they were.
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            left.noRoom |= in[size_t(x)][size_t(y)] && !under[size_t(x)][size_t(y)];
    return outcome(after, left);
}

ToolOutcome LineTool::apply(const StageEdit& before, const Gesture& g) const
{
    if (isSeparator(g.row))
        return refusal(before, QString());
    const TileCover cover(before.map);
    StageEdit after = before;
    LeftOut left;
    if (!isBigTile(g.row)) {
        for (Cell c : lineCells(g.from, g.to))
            place(after, cover, g.row, c, left);
        return outcome(after, left);
    }
    const Cell span{halfSteps(g.to.x - g.from.x), halfSteps(g.to.y - g.from.y)};
    for (Cell step : lineCells({0, 0}, span))
        place(after, cover, g.row, {g.from.x + 2 * step.x, g.from.y + 2 * step.y}, left);
    return outcome(after, left);
}

ToolOutcome BoxTool::apply(const StageEdit& before, const Gesture& g) const
{
    if (isSeparator(g.row))
        return refusal(before, QString());
    StageEdit after = before;
    const int pitch = isBigTile(g.row) ? 2 : 1;
    // Counted in tiles from the press toward the release.
    const int nx = std::abs(g.to.x - g.from.x) / pitch, ny = std::abs(g.to.y - g.from.y) / pitch;
    const int sx = g.to.x < g.from.x ? -pitch : pitch, sy = g.to.y < g.from.y ? -pitch : pitch;
    std::vector<Cell> units;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            if (hollow_ && i != 0 && i != nx && j != 0 && j != ny)
                continue;
            units.push_back({g.from.x + i * sx, g.from.y + j * sy});
        }
    return outcome(after, paintUnits(after, g.row, units));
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

std::vector<Cell> changedCells(const EdMap& before, const EdMap& after)
{
    CellSet changed{};
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            changed[size_t(x)][size_t(y)] = before.at(x, y) != after.at(x, y) ? 1 : 0;
    CellSet shown = changed;
    // A 2 x 2 tile put down or taken away changes its whole square's picture.
    for (const EdMap* m : {&before, &after}) {
        const TileCover cover(*m);
        for (Cell a : cover.anchors()) {
            bool touched = false;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    touched |= a.x + i < Columns && a.y + j < Rows && changed[size_t(a.x + i)][size_t(a.y + j)];
            if (touched)
                markUnit(shown, a, 2);
        }
    }
    std::vector<Cell> cells;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            if (shown[size_t(x)][size_t(y)])
                cells.push_back({x, y});
    return cells;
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
