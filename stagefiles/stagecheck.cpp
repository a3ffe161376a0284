// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagecheck.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace stagefiles {

// Every cell is first set to 1 and then the map is copied in, so cells outside the map keep 1 as
// the border.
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

// A slot is empty only when every row byte and every value is zero. The start position lives in
// Values[0] and Values[1], so a slot with only a start set still counts as saved.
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

// The tests run in a fixed order and the first fault found is returned: an empty slot, then the
// start, then a cell scan in row order, then the grave and warp counts, then the roster.
StageFaultAt findPlayFault(const MapRecord& map, const RosterRecord& roster)
{
    auto at = [](StageFault f, int x = -1, int y = -1) {
        StageFaultAt r;
        r.fault = f;
        r.x = x;
        r.y = y;
        return r;
    };
    if (isEmptySlot(map))
        return at(StageFault::NotMade);

    const BorderedGrid g = BorderedGrid::fromMap(map);
    const int sx = map.Values[0], sy = map.Values[1];
    // The start is a 2 x 2 block, so its top-left corner may go at most to MapColumns - 2 and
    // MapRows - 2.
    if (sx < 0 || sx > MapColumns - 2 || sy < 0 || sy > MapRows - 2)
        return at(StageFault::StartOutside, sx, sy);
    if (!isFreeBlock(g, sx, sy))
        return at(StageFault::StartCell, sx, sy);

    int graves = 0, warps = 0;
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x) {
            const int c = g.at(x, y);
            // A 2 x 2 tile anchored in the last column or row would lie half outside the field; a warp
            // there would send the hero into the border.
            const bool overEdge = x > MapColumns - 2 || y > MapRows - 2;
            if (c == tile::Warp) {
                ++warps;
                if (overEdge)
                    return at(StageFault::WarpOverEdge, x, y);
            }
            if (c != tile::Grave)
                continue;
            // The grave is counted before its checks, but the scan stops at the first bad warp or
            // grave. Counts therefore matter only after a clean scan.
            ++graves;
            if (overEdge)
                return at(StageFault::GraveOverEdge, x, y);
            if (!graveHasOpenSide(g, x, y))
                return at(StageFault::GraveShut, x, y);
        }
    }
    if (graves == 0)
        return at(StageFault::NoGrave);
    // Up to 99 graves pass and 100 fail, the same limit as the save rules' >= 100.
    if (graves > 99) {
        StageFaultAt r = at(StageFault::TooManyGraves);
        r.value = graves;
        return r;
    }
    // Only zero or exactly two warps pass. value carries the count for the message.
    if (warps != 0 && warps != 2) {
        StageFaultAt r = at(warps == 1 ? StageFault::OneWarp : StageFault::ManyWarps);
        r.value = warps;
        return r;
    }

    // A negative count is tested kind by kind before the total. Unlike the save rules, a roster
    // with no enemies passes here.
    int total = 0;
    for (int k = 0; k < KindCount; ++k) {
        if (roster.Count[k] < 0)
            return at(StageFault::NegativeCount);
        total += roster.Count[k];
    }
    if (total > 1000)
        return at(StageFault::TooManyEnemies);
    return {};
}

// OneWarp and ManyWarps share one message. Faults that only the save or the stage text report fall
// through to an empty string.
QString playFaultText(const StageFaultAt& f)
{
    switch (f.fault) {
    case StageFault::None: return {};
    case StageFault::NotMade: return QCoreApplication::translate("StageFiles", "このステージはまだ作られていません。");
    case StageFault::StartOutside: return QCoreApplication::translate("StageFiles", "クロネムのスタート位置がマップの外にあります。");
    case StageFault::StartCell: return QCoreApplication::translate("StageFiles", "クロネムのスタート位置が路の上にありません。");
    case StageFault::WarpOverEdge:
        return QCoreApplication::translate("StageFiles", "マップの端からはみ出したワープゾーンがあります（%1,%2）。").arg(f.x).arg(f.y);
    case StageFault::GraveOverEdge:
        return QCoreApplication::translate("StageFiles", "マップの端からはみ出した墓があります（%1,%2）。").arg(f.x).arg(f.y);
    case StageFault::GraveShut: return QCoreApplication::translate("StageFiles", "出口のない墓があります（%1,%2）。").arg(f.x).arg(f.y);
    case StageFault::NoGrave: return QCoreApplication::translate("StageFiles", "墓がひとつもありません。");
    case StageFault::TooManyGraves: return QCoreApplication::translate("StageFiles", "墓が９９個より多くあります。");
    case StageFault::OneWarp:
    case StageFault::ManyWarps: return QCoreApplication::translate("StageFiles", "ワープゾーンの数が正しくありません（０個か２個です）。");
    case StageFault::NegativeCount: return QCoreApplication::translate("StageFiles", "妖怪の数が負の値になっています。");
    case StageFault::TooManyEnemies: return QCoreApplication::translate("StageFiles", "妖怪の数が１０００体を超えています。");
    // Faults only the editor's save and the stage text look for; the play screen never meets them.
    case StageFault::TileOutside:
    case StageFault::TileFiller:
    case StageFault::TileOverlap:
    case StageFault::NoEnemy:
    case StageFault::CountRange: break;
    }
    return {};
}

// Returns a default-constructed verdict when findPlayFault reports none; otherwise returns false
// with the play message.
StageVerdict checkStage(const MapRecord& map, const RosterRecord& roster)
{
    const StageFaultAt f = findPlayFault(map, roster);
    if (!f)
        return {};
    return StageVerdict{false, playFaultText(f)};
}

namespace {

constexpr int RosterRecordLength = 22; // the eleven counts; the rest of the slot is reserved

// Names only the file's name, not its folder.
QString damaged(const QString& path, const QString& why)
{
    return QCoreApplication::translate("StageFiles", "ステージファイル「%1」が壊れています（%2）。").arg(QFileInfo(path).fileName(), why);
}

// Empty when the file holds the stage's record whole, or when it is an edit stage never saved.
QString fileFault(const QString& path, int slotLength, int recordLength, int stage)
{
    // The slot for stage n starts at (n - 1) * slotLength. If the start lies inside the file, the
    // whole record must fit: with slotLength 100 and recordLength 80, stage 3 starts at 200 and
    // needs the file to reach 280. A start past the end is accepted only for an edit stage of a
    // file made of whole slots.
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("StageFiles", "ステージファイル「%1」が見つかりません。").arg(info.fileName());
    const qint64 size = info.size();
    // An empty file is refused even for an edit stage, so a missing or emptied file is never taken
    // for "never saved".
    if (size == 0)
        return damaged(path, QCoreApplication::translate("StageFiles", "中身が空です"));
    const qint64 start = qint64(stage - 1) * slotLength;
    if (start < size && start + recordLength > size)
        return damaged(path, QCoreApplication::translate("StageFiles", "ステージ %1 のデータが途中で切れています").arg(stage));
    if (start < size)
        return {};
    if (size % slotLength != 0)
        return damaged(path, QCoreApplication::translate("StageFiles", "ファイルが途中で切れています"));
    if (stage < FirstEditStage)
        return damaged(path, QCoreApplication::translate("StageFiles", "ステージ %1 のデータがありません").arg(stage)); // main stages ship
    return {};
}

} // namespace

StageVerdict checkStageFiles(const QString& mapPath, const QString& rosterPath, int stage)
{
    // Both files are checked before the loop runs, and the map file's fault is reported first when
    // both fail.
    for (const QString& fault : {fileFault(mapPath, MapSlotLength, MapRecordLength, stage),
                                 fileFault(rosterPath, RosterSlotLength, RosterRecordLength, stage)})
        if (!fault.isEmpty())
            return StageVerdict{false, fault};
    return {};
}

} // namespace stagefiles
