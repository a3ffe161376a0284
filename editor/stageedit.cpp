// SPDX-License-Identifier: GPL-3.0-or-later
#include "stageedit.h"

#include "palette.h"

#include <algorithm>
#include <cmath>

namespace editor {

int pixelToCell(double pixels)
{
    // Halves go to the even pixel, as the form run time rounds.
    const double whole = std::nearbyint(pixels);
    // NaN, infinities and values of a billion or more fail this test and give plus or minus 2^26,
    // far off the field, so the int conversion below cannot overflow; NaN gives the positive one.
    if (!(std::fabs(whole) < 1e9))
        return whole < 0 ? -(1 << 26) : (1 << 26);
    // Division drops the fraction toward zero, so any negative pixel above -CellPixels also gives
    // cell 0; callers range-check or clamp the result.
    return int(whole) / CellPixels;
}

Cell clampToField(Cell c)
{
    return {std::clamp(c.x, 0, Columns - 1), std::clamp(c.y, 0, Rows - 1)};
}

void StageEdit::reset()
{
    map.reset();
    StartX = 0;
    StartY = 0;
    counts.fill(0);
}

bool StageEdit::canPaint(int row, Cell c)
{
    // Separators and cells off the field are refused, and a 2 x 2 tile's anchor must be short of
    // the last column and row so its three filler cells fit.
    if (isSeparator(row) || c.x < 0 || c.y < 0 || c.x >= Columns || c.y >= Rows)
        return false;
    return !isBigTile(row) || (c.x < Columns - 1 && c.y < Rows - 1);
}

bool StageEdit::paint(int row, Cell c)
{
    if (!canPaint(row, c))
        return false;
    const PaletteTile& t = paletteTile(row);
    map.set(c.x, c.y, t.code);
    // The anchor keeps the code; the cells right of it, below it and diagonally below it get the
    // filler.
    if (t.size == 2) {
        map.set(c.x + 1, c.y, t.filler);
        map.set(c.x, c.y + 1, t.filler);
        map.set(c.x + 1, c.y + 1, t.filler);
    }
    return true;
}

bool StageEdit::canStartAt(Cell c)
{
    return c.x >= 0 && c.y >= 0 && c.x < Columns - 1 && c.y < Rows - 1;
}

bool StageEdit::setStart(Cell c)
{
    if (!canStartAt(c))
        return false;
    StartX = int16_t(c.x);
    StartY = int16_t(c.y);
    // The start cell is the top left of a 2 x 2 block, and all four of its cells get code 0.
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            map.set(c.x + dx, c.y + dy, 0);
    return true;
}

bool StageEdit::startPlaceFits() const
{
    // A start cell read from a file may lie anywhere; outside the grid it cannot be on path.
    if (StartX < -2 || StartY < -2 || StartX > Columns || StartY > Rows)
        return false;
    // The four codes summed must be 0; the range test above limits which coordinates reach map.at.
    return map.at(StartX, StartY) + map.at(StartX + 1, StartY) + map.at(StartX, StartY + 1)
               + map.at(StartX + 1, StartY + 1)
           == 0;
}

bool StageEdit::graveHasExit(int hx, int hy) const
{
    return stagefiles::graveHasOpenSide(map.grid(), hx, hy);
}

int StageEdit::total() const
{
    int sum = 0;
    for (int c : counts)
        sum += c;
    return sum;
}

stagefiles::MapRecord StageEdit::mapRecord() const
{
    stagefiles::MapRecord r;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            r.setCode(x, y, map.at(x, y));
    // The start cell goes into Values[0] and Values[1], the reverse of what load reads.
    r.Values[0] = StartX;
    r.Values[1] = StartY;
    return r;
}

stagefiles::RosterRecord StageEdit::rosterRecord() const
{
    stagefiles::RosterRecord r;
    for (int k = 0; k < KindCount; ++k)
        r.Count[size_t(k)] = int16_t(counts[size_t(k)]);
    return r;
}

std::vector<CountAdjustment> StageEdit::load(const stagefiles::MapRecord& record,
                                             const stagefiles::RosterRecord& roster)
{
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            map.set(x, y, record.code(x, y));
    StartX = record.Values[0];
    StartY = record.Values[1];
    std::vector<CountAdjustment> adjusted;
    for (int k = 0; k < KindCount; ++k) {
        const int stored = roster.Count[size_t(k)];
        // A stored count of 150 shows as 100 and -3 as 0, and each such change is reported with
        // its kind; counts already in range report nothing.
        const int shown = std::clamp(stored, 0, MaxCount);
        if (shown != stored)
            adjusted.push_back({k, stored, shown});
        counts[size_t(k)] = shown;
    }
    return adjusted;
}

QByteArray StageEdit::snapshot() const
{
    // The map slot comes first, so restore splits the bytes at MapSlotLength and hands the rest to
    // the roster.
    return mapRecord().toSlot() + rosterRecord().toSlot();
}

void StageEdit::restore(const QByteArray& snapshot)
{
    // Going through load clamps counts again; any adjustments it reports are dropped here.
    load(stagefiles::MapRecord::fromSlot(snapshot.left(stagefiles::MapSlotLength)),
         stagefiles::RosterRecord::fromSlot(snapshot.mid(stagefiles::MapSlotLength)));
}

} // namespace editor
