// SPDX-License-Identifier: GPL-3.0-or-later
#include "savecheck.h"

#include "edittexts.h"

#include "stagefiles/saverules.h"
#include "stagefiles/stagetext.h"

namespace editor {

namespace {

SaveCheck refuse(SaveRule rule, const QString& text, const QString& title, Cell grave = {})
{
    return {rule, text, title, grave};
}

// Whatever an import refuses, a save refuses too: the stage goes into the files only as a stage that
// could have come from a text.
SaveCheck importCheck(const StageEdit& edit)
{
    const stagetext::ParseResult back =
        stagetext::checkAsImported({stagefiles::FirstEditStage, edit.mapRecord(), edit.rosterRecord()});
    if (back.ok())
        return {};
    return refuse(SaveRule::BrokenStage, texts::brokenStage(back.faults.front().japanese), texts::StageError);
}

} // namespace

SaveCheck checkForSave(const StageEdit& edit, int stageRow)
{
    if (stageRow < stagefiles::FirstEditStage - 1)
        return refuse(SaveRule::MainStage, texts::MainStage, texts::MainStageTitle);

    // The rules themselves are the packer's too, so a shipped stage always passes them.
    std::array<int16_t, KindCount> counts{};
    for (int k = 0; k < KindCount; ++k)
        counts[size_t(k)] = int16_t(edit.counts[size_t(k)]);
    const stagetext::SaveCheck c = stagetext::checkSaveRules(edit.map.grid(), edit.StartX, edit.StartY, counts);
    using stagetext::SaveFault;
    switch (c.fault) {
    case SaveFault::None:
    case SaveFault::CountRange: // the gauges hold 0..100 only; a load brings every count into that range
        return importCheck(edit);
    case SaveFault::StartCell: return refuse(SaveRule::StartCell, texts::BadStart, texts::BadStartTitle);
    case SaveFault::GraveShut:
        return refuse(SaveRule::FaultyGrave, texts::BadGrave, texts::StageError, {c.faultX, c.faultY});
    case SaveFault::OneWarp: return refuse(SaveRule::OneWarp, texts::OneWarp, texts::StageError);
    case SaveFault::ManyWarps: return refuse(SaveRule::ManyWarps, texts::ManyWarps, texts::StageError);
    case SaveFault::NoGrave: return refuse(SaveRule::NoGrave, texts::NoGrave, texts::StageError);
    case SaveFault::TooManyGraves: return refuse(SaveRule::TooManyGraves, texts::TooManyGraves, texts::StageError);
    case SaveFault::NoEnemy: return refuse(SaveRule::NoEnemy, texts::NoEnemy, texts::StageError);
    // The save rules never report the faults of the other checks.
    case SaveFault::NotMade:
    case SaveFault::StartOutside:
    case SaveFault::TileOutside:
    case SaveFault::TileFiller:
    case SaveFault::TileOverlap:
    case SaveFault::WarpOverEdge:
    case SaveFault::GraveOverEdge:
    case SaveFault::NegativeCount:
    case SaveFault::TooManyEnemies: return {};
    }
    return {};
}

} // namespace editor
