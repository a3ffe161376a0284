#include "palette.h"

#include <array>

namespace editor {

namespace {

constexpr std::array<PaletteTile, PaletteRowCount> tiles{{
    {0, 0, 1}, // path
    {1, 0, 1}, // grass
    {2, 1, 2}, // tombstone
    {3, 1, 2}, // fake grave
    {4, 0, 1}, // hidden passage
    {5, 0, 2}, // warp zone: its fillers are path
    {6, 0, 1}, // beast path
    {0, 0, 0}, // separator
    {0, 0, 0}, // separator
    {9, 1, 2}, // grave
}};

constexpr PaletteTile separator{0, 0, 0};

} // namespace

const PaletteTile& paletteTile(int row)
{
    return row >= 0 && row < PaletteRowCount ? tiles[size_t(row)] : separator;
}

QString paletteCaption(int row)
{
    static const std::array<QString, PaletteRowCount> captions{
        QStringLiteral("路(空白)"), QStringLiteral("草"),      QStringLiteral("墓標など"),
        QStringLiteral("ウソの墓"), QStringLiteral("隠し通路"), QStringLiteral("ﾜｰﾌﾟｿﾞｰﾝ"),
        QStringLiteral("けもの道"), QStringLiteral("---"),     QStringLiteral("---"),
        QStringLiteral("墓"),
    };
    return row >= 0 && row < PaletteRowCount ? captions[size_t(row)] : QString();
}

} // namespace editor
