#include "savecheck.h"

#include "edittexts.h"

namespace editor {

namespace {

SaveCheck refuse(SaveRule rule, const QString& text, const QString& title, Cell grave = {})
{
    return {rule, text, title, grave};
}

} // namespace

SaveCheck checkForSave(const StageEdit& edit, int stageRow)
{
    if (stageRow < stagefiles::FirstEditStage - 1)
        return refuse(SaveRule::MainStage, texts::MainStage, texts::MainStageTitle);
    if (!edit.startPlaceOK())
        return refuse(SaveRule::StartCell, texts::BadStart, texts::BadStartTitle);

    int warps = 0, graves = 0;
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const int code = edit.map.at(x, y);
            if (code == 5)
                ++warps;
            if (code != 9)
                continue;
            // Only a damaged file puts a grave in the last column or row; its block would leave the field.
            const bool inside = x < Columns - 1 && y < Rows - 1;
            if (!inside || !edit.checkHakaDr(x, y))
                return refuse(SaveRule::FaultyGrave, texts::BadGrave, texts::StageError, {x, y});
            ++graves;
        }
    }
    if (warps == 1)
        return refuse(SaveRule::OneWarp, texts::OneWarp, texts::StageError);
    if (warps >= 3)
        return refuse(SaveRule::ManyWarps, texts::ManyWarps, texts::StageError);
    if (graves == 0)
        return refuse(SaveRule::NoGrave, texts::NoGrave, texts::StageError);
    if (graves >= 100)
        return refuse(SaveRule::TooManyGraves, texts::TooManyGraves, texts::StageError);
    if (edit.total() == 0)
        return refuse(SaveRule::NoEnemy, texts::NoEnemy, texts::StageError);
    return {};
}

} // namespace editor
