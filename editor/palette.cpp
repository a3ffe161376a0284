// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include "stagefiles/stagemodel.h"

#include <array>
#include <QCoreApplication>

namespace editor {

namespace {

// Row r paints tile code r; rows whose number is no tile code are separators.
constexpr std::array<PaletteTile, PaletteRowCount> makeRows()
{
    std::array<PaletteTile, PaletteRowCount> rows{};
    for (int r = 0; r < PaletteRowCount; ++r)
        if (const stagefiles::TileKind* t = stagefiles::tileKind(r))
            rows[size_t(r)] = {t->code, t->filler, t->size};
    return rows;
}

constexpr std::array<PaletteTile, PaletteRowCount> tiles = makeRows();

constexpr PaletteTile separator{0, 0, 0};

} // namespace

const PaletteTile& paletteTile(int row)
{
    return row >= 0 && row < PaletteRowCount ? tiles[size_t(row)] : separator;
}

QString paletteCaption(int row)
{
    if (row < 0 || row >= PaletteRowCount)
        return {};
    const stagefiles::TileKind* t = stagefiles::tileKind(row);
    return t ? QCoreApplication::translate("Tiles", t->japanese) : QStringLiteral("---");
}

} // namespace editor
