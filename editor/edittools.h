// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's drawing tools beside the brush: each turns one gesture (a press, a drag, a release) into a
// new stage, or refuses it with the reason. None of them cuts a 2 x 2 tile in half: where a gesture meets
// one it is adjusted (the tile is left whole) and the note says so, or it is refused.

#include "stageedit.h"

#include "stagefiles/stageblock.h"

#include <QRect>
#include <QString>
#include <memory>

namespace editor {

enum class ToolKind { Brush, Select, Fill, Line, Box, HollowBox };

// A rectangle of field cells, x0..x1 by y0..y1 inclusive.
struct CellRect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    static CellRect spanning(Cell a, Cell b);
    static CellRect wholeField() { return {0, 0, Columns - 1, Rows - 1}; }
    bool empty() const { return x1 < x0 || y1 < y0; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const CellRect&) const = default;
};

// The 2 x 2 tiles of a field: which anchors there are and which cells they cover.
class TileCover {
public:
    explicit TileCover(const EdMap& map);
    bool covered(int x, int y) const;
    // The rectangle grown until no 2 x 2 tile lies partly inside it.
    CellRect wholeTiles(CellRect r) const;
    // Whether some 2 x 2 tile lies partly inside and partly outside r.
    bool splits(const CellRect& r) const;
    // Whether the 2 x 2 square at anchor a meets any tile.
    bool meets(Cell a) const;
    const std::vector<Cell>& anchors() const { return anchors_; }

private:
    std::vector<Cell> anchors_;
    std::array<std::array<uint8_t, Rows>, Columns> covered_{};
};

struct ToolOutcome {
    bool refused = false;
    QString note; // why it was refused or adjusted; empty when it went as asked
    StageEdit stage;
};

struct Gesture {
    int row = 0;     // the palette row painted with
    Cell from, to;   // the press and the release, in the field
};

class ShapeTool {
public:
    virtual ~ShapeTool() = default;
    virtual ToolOutcome apply(const StageEdit& before, const Gesture& g) const = 0;
};

// Every cell joined to the pressed one by cells of the same code (sideways, not corner to corner), and
// every 2 x 2 tile lying wholly inside that region (nothing but the region around it).
class FillTool : public ShapeTool {
public:
    ToolOutcome apply(const StageEdit& before, const Gesture& g) const override;
};

// A straight line of cells (or of 2 x 2 tiles, two cells apart) from the press to the release.
class LineTool : public ShapeTool {
public:
    ToolOutcome apply(const StageEdit& before, const Gesture& g) const override;
};

// The rectangle between press and release, filled or only its edge. A 2 x 2 tile whose cells are all
// painted over is replaced; one the box would cut is kept whole and its cells left out.
class BoxTool : public ShapeTool {
public:
    explicit BoxTool(bool hollow) : hollow_(hollow) {}
    ToolOutcome apply(const StageEdit& before, const Gesture& g) const override;

private:
    bool hollow_;
};

std::unique_ptr<ShapeTool> makeShapeTool(ToolKind kind); // null for the brush and the selection

// What a preview shows of a change: the cells whose code differs, with the whole square of any 2 x 2 tile
// put down or taken away.
std::vector<Cell> changedCells(const EdMap& before, const EdMap& after);

// Selections and blocks.
stagetext::Block copyBlock(const EdMap& map, const CellRect& r);
ToolOutcome clearRect(const StageEdit& before, const CellRect& r);
// The block landed with its top-left cell at at.
ToolOutcome pasteBlock(const StageEdit& before, const stagetext::Block& block, Cell at);
// A floating block turned: mirrored left to right, top to bottom, or rotated a quarter turn clockwise.
// Its 2 x 2 tiles stay whole, their anchors again at their top-left.
enum class Turn { MirrorH, MirrorV, Rotate };
stagetext::Block turnBlock(const stagetext::Block& block, Turn turn);
// Where a block of this size may lie with its top-left cell nearest to at.
Cell placeInField(Cell at, int width, int height);

} // namespace editor
