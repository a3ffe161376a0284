#include "stagecheck.h"

#include <QFileInfo>

namespace stagefiles {

BorderedGrid BorderedGrid::fromMap(const MapRecord& map)
{
    BorderedGrid g;
    for (auto& column : g.cells)
        for (auto& c : column)
            c = 1;
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            g.set(x, y, map.code(x, y));
    return g;
}

bool graveHasOpenSide(const BorderedGrid& g, int gx, int gy)
{
    auto open = [&](int x, int y) { return g.at(x, y) + g.at(x + 1, y) + g.at(x, y + 1) + g.at(x + 1, y + 1) == 0; };
    return open(gx, gy - 2) || open(gx + 2, gy) || open(gx, gy + 2) || open(gx - 2, gy);
}

bool isEmptySlot(const MapRecord& map)
{
    for (const auto& row : map.Rows)
        for (char c : row)
            if (c != 0)
                return false;
    for (int16_t v : map.Values)
        if (v != 0)
            return false;
    return true;
}

StageVerdict checkStage(const MapRecord& map, const RosterRecord& roster)
{
    auto refuse = [](const QString& why) { return StageVerdict{false, why}; };
    if (isEmptySlot(map))
        return refuse(QStringLiteral("このステージはまだ作られていません。"));

    const BorderedGrid g = BorderedGrid::fromMap(map);
    const int sx = map.Values[0], sy = map.Values[1];
    if (sx < 0 || sx > MapColumns - 2 || sy < 0 || sy > MapRows - 2)
        return refuse(QStringLiteral("クロネムのスタート位置がマップの外にあります。"));
    if (g.at(sx, sy) || g.at(sx + 1, sy) || g.at(sx, sy + 1) || g.at(sx + 1, sy + 1))
        return refuse(QStringLiteral("クロネムのスタート位置が路の上にありません。"));

    int graves = 0, warps = 0;
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x) {
            const int c = g.at(x, y);
            // A 2 x 2 tile anchored in the last column or row would lie half outside the field; a warp
            // there would send the hero into the border.
            const bool overEdge = x > MapColumns - 2 || y > MapRows - 2;
            if (c == 5) {
                ++warps;
                if (overEdge)
                    return refuse(
                        QStringLiteral("マップの端からはみ出したワープゾーンがあります（%1,%2）。").arg(x).arg(y));
            }
            if (c != 9)
                continue;
            ++graves;
            if (overEdge)
                return refuse(QStringLiteral("マップの端からはみ出した墓があります（%1,%2）。").arg(x).arg(y));
            if (!graveHasOpenSide(g, x, y))
                return refuse(QStringLiteral("出口のない墓があります（%1,%2）。").arg(x).arg(y));
        }
    }
    if (graves == 0)
        return refuse(QStringLiteral("墓がひとつもありません。"));
    if (graves > 99)
        return refuse(QStringLiteral("墓が９９個より多くあります。"));
    if (warps != 0 && warps != 2)
        return refuse(QStringLiteral("ワープゾーンの数が正しくありません（０個か２個です）。"));

    int total = 0;
    for (int k = 0; k < KindCount; ++k) {
        if (roster.Count[k] < 0)
            return refuse(QStringLiteral("妖怪の数が負の値になっています。"));
        total += roster.Count[k];
    }
    if (total > 1000)
        return refuse(QStringLiteral("妖怪の数が１０００体を超えています。"));
    return {};
}

namespace {

constexpr int RosterRecordLength = 22; // the eleven counts; the rest of the slot is reserved

QString damaged(const QString& path, const QString& why)
{
    return QStringLiteral("ステージファイル「%1」が壊れています（%2）。").arg(QFileInfo(path).fileName(), why);
}

// Empty when the file holds the stage's record whole, or when it is an edit stage never saved.
QString fileFault(const QString& path, int slotLength, int recordLength, int stage)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("ステージファイル「%1」が見つかりません。").arg(info.fileName());
    const qint64 size = info.size();
    if (size == 0)
        return damaged(path, QStringLiteral("中身が空です"));
    const qint64 start = qint64(stage - 1) * slotLength;
    if (start < size && start + recordLength > size)
        return damaged(path, QStringLiteral("ステージ %1 のデータが途中で切れています").arg(stage));
    if (start < size)
        return {};
    if (size % slotLength != 0)
        return damaged(path, QStringLiteral("ファイルが途中で切れています"));
    if (stage < FirstEditStage)
        return damaged(path, QStringLiteral("ステージ %1 のデータがありません").arg(stage)); // main stages ship
    return {};
}

} // namespace

StageVerdict checkStageFiles(const QString& mapPath, const QString& rosterPath, int stage)
{
    for (const QString& fault : {fileFault(mapPath, MapSlotLength, MapRecordLength, stage),
                                 fileFault(rosterPath, RosterSlotLength, RosterRecordLength, stage)})
        if (!fault.isEmpty())
            return StageVerdict{false, fault};
    return {};
}

} // namespace stagefiles
