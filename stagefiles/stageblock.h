// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle of tile codes as text, for the editor's clipboard (docs/stage-text.md, "Blocks"):
//
//   block W H                   the block's width 1..30 and height 1..23, in cells
//   followed by H rows of W tile digits, top row first
//
// Comments and blank lines as in a stage text. A stage text reads as the 30 x 23 block of its map, so a
// whole stage copied from anywhere pastes as a block. A 2 x 2 tile's anchor must have its whole square
// inside the block: a block never carries half a tile.

#include "stagefiles/stagetext.h"

#include <QByteArray>
#include <vector>

namespace stagetext {

class Block {
public:
    Block() = default;
    Block(int width, int height, int16_t fill = 0)
        : width_(width), height_(height), codes_(size_t(std::max(0, width * height)), fill)
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return codes_.empty(); }
    int16_t at(int x, int y) const { return codes_[size_t(y * width_ + x)]; }
    void set(int x, int y, int16_t code) { codes_[size_t(y * width_ + x)] = code; }
    bool operator==(const Block&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<int16_t> codes_;
};

struct BlockResult {
    Block block;
    Fault fault; // empty texts when the block was read
    bool ok() const { return fault.english.isEmpty(); }
};

// The codes of 2 x 2 tiles: their anchor holds the code, the other three cells the filler.
bool isBigTileCode(int code);
int16_t bigTileFiller(int code);

QByteArray writeBlock(const Block& block);
BlockResult parseBlock(const QByteArray& text);

} // namespace stagetext
