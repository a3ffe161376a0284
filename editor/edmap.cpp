// SPDX-License-Identifier: GPL-3.0-or-later
#include "edmap.h"

namespace editor {

using stagefiles::BorderedGrid;

// Every cell, the border included, is set to grass (1) through the raw columns, because set()
// ignores border cells; clearField then lays path (0) over the field.
void EdMap::reset()
{
    for (auto& column : grid_.cells)
        for (auto& c : column)
            c = 1;
    clearField();
}

void EdMap::clearField()
{
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x)
            grid_.set(x, y, 0);
}

void EdMap::set(int x, int y, int16_t code)
{
    // A write outside the field is dropped, so the two-cell grass border keeps its value.
    if (inField(x, y))
        grid_.set(x, y, code);
}

bool EdMap::sameField(const EdMap& other) const
{
    // The border cells are compared too, so two maps are equal only when every stored cell
    // matches.
    for (int y = -BorderedGrid::Border; y < Rows + BorderedGrid::Border; ++y)
        for (int x = -BorderedGrid::Border; x < Columns + BorderedGrid::Border; ++x)
            if (at(x, y) != other.at(x, y))
                return false;
    return true;
}

} // namespace editor
