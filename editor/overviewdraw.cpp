// SPDX-License-Identifier: GPL-3.0-or-later
#include "overviewdraw.h"

#include "platform/core/files.h"

#include <QFile>

namespace editor {

using stagefiles::MapRecord;

// Returns all-zero records when the page is outside 0..PageCount-1, the path is not a regular
// file, or opening or seeking fails.
std::array<MapRecord, StagesPerPage> readMapPage(const QString& path, int page)
{
    std::array<MapRecord, StagesPerPage> maps{};
    QFile f(path);
    // A pipe or device in place of the map file would keep the overview waiting: it shows empty instead.
    if (page < 0 || page >= PageCount || !platform::notRegularFileCause(path).isEmpty() || !f.open(QIODevice::ReadOnly))
        return maps;
    // Each page spans 25 slots. Page 2 starts 50 slots into the file.
    const qint64 first = qint64(StagesPerPage) * page * stagefiles::MapSlotLength;
    if (!f.seek(first))
        return maps;
    // A short read near the end of the file fills only the records whose slot starts inside the
    // bytes read.
    const QByteArray bytes = f.read(qint64(StagesPerPage) * stagefiles::MapSlotLength);
    for (int i = 0; i < StagesPerPage; ++i) {
        const qsizetype at = qsizetype(i) * stagefiles::MapSlotLength;
        if (at >= bytes.size())
            break;
        // Only the first MapRecordLength bytes of each MapSlotLength slot go to the record.
        maps[size_t(i)] = MapRecord::fromSlot(bytes.mid(at, stagefiles::MapRecordLength));
    }
    return maps;
}

// The first pass draws codes 1, 4 and 5. The second draws codes 9 and 2 with boxes reaching four
// pixels, so later neighbours in the first pass cannot paint over them.
void drawThumbnail(platform::Surface& pmap, const MapRecord& map, QPoint origin)
{
    constexpr QRgb green = 0xff008000, lightGreen = 0xff00ff00, lightCyan = 0xff00ffff;
    // Each cell is two pixels apart. Thumbnail 6 has origin (60, 46), so its cell (3, 4) lands at
    // (66, 54).
    auto point = [&](int x, int y) { return origin + QPoint(2 * x, 2 * y); };
    for (int x = 0; x < stagefiles::MapColumns; ++x) {
        for (int y = 0; y < stagefiles::MapRows; ++y) {
            const QPoint p = point(x, y);
            switch (map.code(x, y)) {
            case 1: pmap.box(p.x(), p.y(), p.x() + 2, p.y() + 2, green, true); break;
            case 4: pmap.box(p.x(), p.y(), p.x() + 2, p.y() + 2, green, false); break;
            case 5: pmap.box(p.x(), p.y(), p.x() + 2, p.y() + 2, lightCyan, true); break;
            default: break;
            }
        }
    }
    for (int x = 0; x < stagefiles::MapColumns; ++x) {
        for (int y = 0; y < stagefiles::MapRows; ++y) {
            const QPoint p = point(x, y);
            switch (map.code(x, y)) {
            case 9: pmap.box(p.x(), p.y(), p.x() + 4, p.y() + 4, lightGreen, true); break;
            case 2: pmap.box(p.x(), p.y(), p.x() + 4, p.y() + 4, green, true); break;
            default: break;
            }
        }
    }
}

} // namespace editor
