// SPDX-License-Identifier: GPL-3.0-or-later
// A stage made in the editor and then played: the editor loads a shipped stage, the user paints over it
// with the mouse and saves it as an edit stage, and the play screen plays exactly that stage.
#include "gamefixture.h"

#include "tests/editor/editortest.h"

#include "editor/edittexts.h"

#include <QLabel>
#include <QPushButton>
#include <cstdlib>

using namespace e2e;
using platform::Answer;

namespace {

// Path cells well away from every grave, warp zone and the hero's start, where new tiles break no rule.
std::vector<editor::Cell> quietPathCells(const editor::StageEdit& e, size_t wanted)
{
    std::vector<editor::Cell> out;
    auto nearSomething = [&](int x, int y) {
        if (std::abs(x - e.StartX) <= 3 && std::abs(y - e.StartY) <= 3)
            return true;
        for (int j = y - 3; j <= y + 3; ++j)
            for (int i = x - 3; i <= x + 3; ++i)
                if (e.map.inField(i, j) && (e.map.at(i, j) == 9 || e.map.at(i, j) == 5))
                    return true;
        return false;
    };
    for (int y = 0; y < 23 && out.size() < wanted; ++y)
        for (int x = 0; x < 30 && out.size() < wanted; ++x)
            if (e.map.at(x, y) == 0 && !nearSomething(x, y) && (out.empty() || std::abs(out.back().x - x) > 2))
                out.push_back({int16_t(x), int16_t(y)});
    return out;
}

TEST_F(GameTest, aStagePaintedInTheEditorAndSavedAsTwentySixIsWhatThePlayScreenPlays)
{
    using namespace editortest;
    editor::EditorWindow ed;
    ed.load();
    ed.show();

    ed.stageList->setCurrentRow(0);
    env.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(ed.loadButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, editor::texts::loadQuestion(1));
    const auto shipped = stagefiles::readMap(env.file(stagefiles::MapFileName), 1);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(ed.edit().map.at(x, y), shipped.code(x, y)) << x << "," << y;

    const std::vector<editor::Cell> cells = quietPathCells(ed.edit(), 3);
    ASSERT_EQ(cells.size(), 3u) << "the first stage has open ground to paint on";
    const int rows[] = {1, 1, 4}; // grass, grass, hidden passage
    const int16_t codes[] = {1, 1, 4};
    for (size_t i = 0; i < cells.size(); ++i) {
        chooseTile(ed, rows[i]);
        click(ed, cells[i]);
        ASSERT_EQ(ed.edit().map.at(cells[i].x, cells[i].y), codes[i]);
    }
    const int counts[editor::KindCount] = {3, 0, 2, 0, 1, 0, 1};
    for (int k = 0; k < editor::KindCount; ++k)
        ed.countGauges[k]->setValue(counts[k]);
    const editor::StageEdit made = ed.edit();

    chooseStage(ed, 26);
    env.dialogs.asked.clear();
    env.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(ed.saveButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ステージ26へセーブします。ＯＫ？"));
    ed.close();
    EXPECT_EQ(titles, 1) << "leaving the editor hands back to the title";

    open(26);
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("26"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("STAGE 26  START !!")});
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(s().field.at(cells[i].x, cells[i].y), codes[i]) << cells[i].x << "," << cells[i].y;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(s().field.at(x, y), made.map.at(x, y)) << x << "," << y;
    EXPECT_EQ(s().field.StartX, made.StartX);
    EXPECT_EQ(s().field.StartY, made.StartY);

    // The enemy table holds the painted counts, kind by kind in slot order; the guardian does not count.
    int slot = 0;
    for (int k = 0; k < editor::KindCount; ++k)
        for (int n = 0; n < counts[k]; ++n, ++slot)
            EXPECT_EQ(s().Enemies[slot].Kind, k) << "slot " << slot;
    EXPECT_EQ(s().LastEnemy, slot - 1);
    EXPECT_EQ(s().KillTarget, slot - counts[6]);
    EXPECT_EQ(titles, 1);
}

} // namespace
