// SPDX-License-Identifier: GPL-3.0-or-later
#include "packtransfer.h"

#include "stagefiles/stagecheck.h"

#include <algorithm>
#include <QCoreApplication>

namespace stagetext {

namespace {

// Walks the requested stage numbers in their given order and drops, without a word, numbers
// outside 1..StageCount and slots whose map record is all zero. Each other stage is read back as
// an import would read it, then either kept or named in leftOut. For example, {0, 26, 27} with 26
// never saved and 27 readable gives a pack of stage 27 alone and out.stages = {27}.
PackExport exportStages(const QString& mapPath, const QString& rosterPath, const QList<int>& stages,
                        const PackHeader& header, const QString& noneHeld)
{
    PackExport out;
    StagePack pack;
    pack.header = header;
    for (int n : stages) {
        if (n < 1 || n > stagefiles::StageCount)
            continue;
        const stagefiles::MapRecord map = stagefiles::readMap(mapPath, n);
        if (stagefiles::isEmptySlot(map))
            continue;
        const StageSource source{n, map, stagefiles::readRoster(rosterPath, n)};
        // Only what an import takes back is written, so every pack can be shared and read again.
        // One broken stage does not keep the player's whole set from being shared.
        const ParseResult back = checkAsImported(source);
        if (!back.ok()) {
            // Only the first fault of a stage is named, so each left-out stage gets exactly one
            // line.
            out.leftOut.append(QCoreApplication::translate("StageFiles", "ステージ%1は書き出せません：%2").arg(n).arg(back.faults.front().japanese));
            continue;
        }
        pack.stages.append(source);
        out.stages.append(n);
    }
    if (pack.stages.isEmpty()) {
        // When stages were left out, the refusal gives their lines instead of noneHeld, because
        // noneHeld would claim that nothing was stored.
        out.why = out.leftOut.isEmpty() ? noneHeld : out.leftOut.join(QLatin1Char('\n'));
        return out;
    }
    // Text is written only when at least one stage was kept, so an empty text always comes with a
    // non-empty why.
    out.text = writePack(pack);
    return out;
}

} // namespace

PackExport exportPack(const QString& mapPath, const QString& rosterPath, const QList<int>& stages,
                      const PackHeader& header)
{
    return exportStages(mapPath, rosterPath, stages, header, QCoreApplication::translate("StageFiles", "書き出すステージがありません。"));
}

// Clamps the range to 1..StageCount. The refusal message still shows first and last as given, and
// first > last gives an empty list and so a refusal.
PackExport exportPack(const QString& mapPath, const QString& rosterPath, int first, int last,
                      const PackHeader& header)
{
    QList<int> stages;
    for (int n = std::max(first, 1); n <= std::min(last, stagefiles::StageCount); ++n)
        stages.append(n);
    return exportStages(mapPath, rosterPath, stages, header,
                        QCoreApplication::translate("StageFiles", "ステージ%1～%2には、書き出すステージがありません。").arg(first).arg(last));
}

// Uses the same clamp as exportPack. Only the map file is read, so a held slot may still be left
// out by an export whose read-back fails.
QList<int> heldSlots(const QString& mapPath, int first, int last)
{
    QList<int> found;
    for (int n = std::max(first, 1); n <= std::min(last, stagefiles::StageCount); ++n)
        if (!stagefiles::isEmptySlot(stagefiles::readMap(mapPath, n)))
            found.append(n);
    return found;
}

QList<Fault> importFaults(const StagePack& pack)
{
    QList<Fault> faults;
    for (const StageSource& s : pack.stages)
        if (s.stage < stagefiles::FirstEditStage)
            faults.append({0, QStringLiteral("stage %1 is a main stage; a pack goes into slots %2 to %3")
                                  .arg(s.stage).arg(stagefiles::FirstEditStage).arg(stagefiles::StageCount),
                           QCoreApplication::translate("StageFiles", "ステージ%1はメインステージです。パックで入れられるのは%2～%3だけです。")
                               .arg(s.stage).arg(stagefiles::FirstEditStage).arg(stagefiles::StageCount)});
    return faults;
}

// A slot counts as occupied in the same all-zero sense that isEmptySlot uses, so a caller can warn
// before importPack overwrites it.
QList<int> occupiedSlots(const QString& mapPath, const StagePack& pack)
{
    QList<int> found;
    for (const StageSource& s : pack.stages)
        if (!stagefiles::isEmptySlot(stagefiles::readMap(mapPath, s.stage)))
            found.append(s.stage);
    return found;
}

bool importPack(const QString& mapPath, const QString& rosterPath, const StagePack& pack, QString* why)
{
    // Returns false here without writing to why, so the message for these cases comes from
    // importFaults.
    if (pack.stages.isEmpty() || !importFaults(pack).isEmpty())
        return false;
    QList<stagefiles::StageWrite> writes;
    // All stages go into one list so that saveStages writes them as a single change rather than
    // one write per stage.
    for (const StageSource& s : pack.stages)
        writes.append({s.stage, s.map, s.roster});
    return stagefiles::saveStages(mapPath, rosterPath, writes, why);
}

// An empty list gives an empty string.
QString slotList(const QList<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

} // namespace stagetext
