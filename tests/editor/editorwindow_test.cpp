// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window driven by mouse and list events, with scripted answers to its questions.
#include "editortest.h"

#include "editor/edittexts.h"
#include "editor/editorhelp.h"
#include "editor/outlineshape.h"
#include "editor/palettelist.h"
#include "common/screens.h"
#include "platform/core/paths.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace editor;
using namespace editortest;
using platform::Answer;

namespace {

// Opening with Truncate makes the file exactly these bytes, so it can also shorten a stage file.
// ASSERT_TRUE in a void helper only ends this helper on failure, not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Compares what lies inside both surfaces; the field's last column shows only 15 of its 16 pixels.
bool sameArea(const platform::Surface& a, int ax, int ay, const platform::Surface& b, int bx, int by, int w, int h)
{
    // Clamps the width to what both surfaces still have right of their origins. For cell 29 of the
    // 479-pixel field, 479 - 464 gives 15 columns, so a 16-pixel comparison there checks only the
    // 15 that exist.
    w = std::min({w, a.width() - ax, b.width() - bx});
    // Rows are clamped the same way: row 22 starts at 352, and 367 - 352 leaves 15 rows.
    h = std::min({h, a.height() - ay, b.height() - by});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y))
                return false;
    return true;
}

// Only the colour bits are tested (mask 0xffffff), so alpha does not matter. The rectangle is not
// clamped, so callers keep it inside the surface.
bool allBlack(const platform::Surface& s, int x0, int y0, int w, int h)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((s.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

// Each test gets its own TestEnv, a freshly loaded and shown editor, and the reference sheets.
// Dialogs never block. Answers are taken in order from env.dialogs.answers, every question or
// notice is recorded in env.dialogs.asked, and beeps are counted.
class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leaving the editor calls showTitle. Here it only counts, so the leave test can check
        // whether the editor really asked to go to the title.
        screens::handlers().showTitle = [this] { ++titleShown; };
        w = std::make_unique<EditorWindow>();
        w->load();
        w->show();
        // The reference pictures that drawn field areas are compared against, pixel for pixel.
        sheets = EditorSheets::load();
    }

    QString mapPath() const { return env.file(stagefiles::MapFileName); }
    QString rosterPath() const { return env.file(stagefiles::RosterFileName); }

    // A stage that passes the save rules: a grave in open ground, the hero at 0, 0, one enemy.
    void paintValidStage()
    {
        // Tile row 9 is the grave, a 32-pixel tile placed with its anchor at 10,10. Kind 2 gets 3
        // yokai, so the total is 3. The hero keeps the 0,0 start that load() sets.
        chooseTile(*w, 9);
        click(*w, {10, 10});
        w->countGauges[2]->setValue(3);
    }

    void pressSave(int stage, std::initializer_list<Answer> answers = {})
    {
        // Stage numbers are 1-based; chooseStage selects row stage - 1.
        chooseStage(*w, stage);
        // Answers are used in order; a press that asks more questions than scripted goes on
        // without an answer from this list.
        env.dialogs.answers.assign(answers.begin(), answers.end());
        // Clearing first means asked holds only what this save shows. Most checks are on its size:
        // 1 for a question or refusal, 2 when an error note follows.
        env.dialogs.asked.clear();
        QTest::mouseClick(w->saveButton, Qt::LeftButton);
    }

    TestEnv env;
    int titleShown = 0;
    std::unique_ptr<EditorWindow> w;
    EditorSheets sheets;
};

} // namespace

TEST_F(EditorWindowTest, placesEveryControlAndOpensInItsStartingState)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ruzoクロネム　ステージエディタ"));
    EXPECT_EQ(w->size(), QSize(707, 452));
    EXPECT_EQ(w->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(w->font().pixelSize(), 13);
    // Geometry is relative to each control's parent, so places inside a frame are in that frame's
    // coordinates.
    const struct { QWidget* control; QRect place; } places[] = {
        {w->fieldView, {8, 8, 479, 367}},          {w->pointerLabel, {8, 376, 65, 17}},   {w->startLabel, {376, 376, 49, 17}},
        {w->tileList, {496, 24, 65, 134}},     {w->stageList, {568, 24, 57, 238}},   {w->loadButton, {632, 24, 57, 129}},
        {w->saveButton, {632, 152, 57, 113}}, {w->autoLoadBox, {576, 264, 121, 17}},
        {w->enemyFrame, {496, 288, 209, 161}},  {w->totalLabel, {56, 136, 33, 17}},    {w->leaveButton, {8, 408, 65, 33}},
        {w->helpButton, {88, 408, 81, 33}},   {w->overviewButton, {184, 408, 81, 33}}, {w->clearButton, {264, 408, 65, 33}},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), p.place) << p.control->metaObject()->className();
    // The seven gauge and label rows are 16 pixels apart; kind 6 sits at y = 16 + 96 = 112.
    for (int k = 0; k < KindCount; ++k) {
        EXPECT_EQ(w->countGauges[k]->geometry(), QRect(88, 16 + 16 * k, 105, 17));
        EXPECT_EQ(w->countLabels[k]->geometry(), QRect(56, 16 + 16 * k, 25, 17));
        EXPECT_EQ(w->countGauges[k]->minimum(), 0);
        EXPECT_EQ(w->countGauges[k]->maximum(), 100);
        EXPECT_EQ(w->countGauges[k]->singleStep(), 1);
        EXPECT_EQ(w->countGauges[k]->pageStep(), 5);
    }
    EXPECT_EQ(w->enemyFrame->title(), QStringLiteral("妖怪の数"));
    EXPECT_EQ(w->leaveButton->text(), QStringLiteral("終了"));
    EXPECT_EQ(w->helpButton->text(), QStringLiteral("ヘルプ"));
    EXPECT_EQ(w->overviewButton->text(), QStringLiteral("マップリスト"));
    EXPECT_EQ(w->clearButton->text(), QStringLiteral("全消去"));
    ASSERT_EQ(w->stageList->count(), 100);
    EXPECT_EQ(w->stageList->item(0)->text(), "1");
    EXPECT_EQ(w->stageList->item(99)->text(), "100");
    ASSERT_EQ(w->tileList->count(), 10);
    EXPECT_EQ(w->tileList->item(9)->text(), QStringLiteral("墓"));

    // Dirty every part of the state, then open again.
    chooseTile(*w, 9);
    click(*w, {4, 4});
    click(*w, {7, 7}, Qt::RightButton);
    w->countGauges[6]->setValue(40);
    w->autoLoadBox->setChecked(true);
    chooseStage(*w, 30);
    QTest::mouseMove(w->fieldView, {40, 40});
    w->load();

    // The loop runs two cells beyond each side. Field cells come back as 0 and the border as 1, so
    // at() also answers for cells outside the 30x23 field.
    for (int y = -2; y <= 24; ++y)
        for (int x = -2; x <= 31; ++x)
            ASSERT_EQ(w->edit().map.at(x, y), w->edit().map.inField(x, y) ? 0 : 1);
    EXPECT_EQ(w->edit().StartX, 0);
    EXPECT_EQ(w->edit().StartY, 0);
    EXPECT_EQ(w->pointerLabel->text(), QString()) << "no cell before the pointer comes over the field";
    EXPECT_EQ(w->startLabel->text(), "0,0");
    EXPECT_EQ(w->totalLabel->text(), "0");
    EXPECT_EQ(w->countLabels[6]->text(), "0");
    EXPECT_EQ(w->countGauges[6]->value(), 0);
    EXPECT_EQ(w->stageList->currentRow(), 0);
    EXPECT_EQ(w->tileList->currentRow(), 0);
    EXPECT_FALSE(w->autoLoadBox->isChecked());
    EXPECT_EQ(w->cursorSquare->size(), QSize(16, 16));
    EXPECT_FALSE(w->graveMarker->isVisible());
    EXPECT_TRUE(sameArea(w->field(), 0, 0, sheets.heroAtRest, 0, 0, 32, 32));
    // Everything right of the 32-pixel hero picture, over the full height, must be black: the
    // grave painted at 4,4 is gone.
    EXPECT_TRUE(allBlack(w->field(), 32, 0, 479 - 32, 367)) << "the old tiles are gone";
    EXPECT_EQ(env.dialogs.beeps, 0);
}

TEST_F(EditorWindowTest, separatorRowsBeepAndGoBackToPath)
{
    // Rows 7 and 8 are the separators. Choosing row 9 first shows that a click on a separator
    // lands on row 0, not on the row chosen before.
    for (int row : {7, 8}) {
        env.dialogs.beeps = 0;
        chooseTile(*w, 9);
        clickRow(w->tileList, row);
        EXPECT_EQ(env.dialogs.beeps, 1) << row;
        EXPECT_EQ(w->tileList->currentRow(), 0);
        EXPECT_TRUE(w->tileList->item(0)->isSelected());
        EXPECT_FALSE(w->tileList->item(row)->isSelected());
        EXPECT_EQ(w->cursorSquare->size(), QSize(16, 16));
    }
    // Stepping onto a separator with the keys, from either side or by typing its first letter: the
    // highlight follows to row 0.
    const struct { int from; Qt::Key key; int beeps; } steps[] = {
        {6, Qt::Key_Down, 2}, {9, Qt::Key_Up, 3}, {2, Qt::Key_Minus, 4}};
    // Beeps keep counting from the 1 left by the last click case, so the three steps expect 2, 3
    // and 4.
    for (const auto& st : steps) {
        chooseTile(*w, st.from);
        w->tileList->setFocus();
        QTest::keyClick(w->tileList, st.key);
        EXPECT_EQ(w->tileList->currentRow(), 0) << st.from;
        EXPECT_EQ(w->tileList->selectedItems(), QList<QListWidgetItem*>{w->tileList->item(0)}) << st.from;
        EXPECT_EQ(env.dialogs.beeps, st.beeps) << st.from;
        EXPECT_EQ(w->cursorSquare->size(), QSize(16, 16)) << st.from;
    }
    // The side of the cursor square tells small tiles (16) from big ones (32). Rows 2, 3, 5 and 9
    // are big.
    const struct { int row; int side; } sizes[] = {{0, 16}, {1, 16}, {2, 32}, {3, 32}, {4, 16}, {5, 32}, {6, 16}, {9, 32}};
    for (const auto& s : sizes) {
        clickRow(w->tileList, s.row);
        EXPECT_EQ(w->cursorSquare->size(), QSize(s.side, s.side)) << s.row;
    }
}

TEST_F(EditorWindowTest, cursorSquareAndPointerLabelFollowThePointer)
{
    // Cell = pixel / 16, and the square snaps to cell * 16: 200,120 gives 12,7 and 192,112;
    // 478,366 gives 29,22 and 464,352.
    const struct { QPoint at; const char* label; QPoint square; } moves[] = {
        {{1, 1}, "0,0", {0, 0}}, {{200, 120}, "12,7", {192, 112}}, {{478, 366}, "29,22", {464, 352}},
    };
    for (const auto& m : moves) {
        QTest::mouseMove(w->fieldView, m.at);
        EXPECT_EQ(w->pointerLabel->text(), m.label);
        EXPECT_EQ(w->cursorSquare->pos(), m.square);
    }
    EXPECT_EQ(w->cursorSquare->colour(), QColor(255, 255, 0));
    EXPECT_EQ(env.dialogs.beeps, 0);
    // A default EdMap is the empty field, so comparing against it shows nothing was painted.
    EXPECT_TRUE(w->edit().map.sameField(EdMap())) << "moving without a button paints nothing";
}

TEST_F(EditorWindowTest, draggingPaintsAndKeepsToTheFieldBeyondItsEdges)
{
    chooseTile(*w, 1);
    QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf({2, 3}));
    QTest::mouseMove(w->fieldView, centreOf({3, 3}));
    // Past the left edge the label shows -20 as column -1, with the square at -16. 539,480 further
    // on shows 33,30, so the label is never clamped.
    QTest::mouseMove(w->fieldView, {-20, 3 * 16 + 8});
    EXPECT_EQ(w->pointerLabel->text(), "-1,3");
    EXPECT_EQ(w->cursorSquare->pos(), QPoint(-16, 48));
    QTest::mouseMove(w->fieldView, {-40, -40});
    EXPECT_EQ(w->pointerLabel->text(), "-2,-2");
    QTest::mouseMove(w->fieldView, {479 + 60, 30 * 16});
    EXPECT_EQ(w->pointerLabel->text(), "33,30");
    QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, {479 + 60, 30 * 16});
    QTest::mouseMove(w->fieldView, centreOf({15, 15}));

    // Painting is clamped where the label is not. -1,3 paints 0,3; -2,-2 paints 0,0; 33,30 paints
    // 29,22. The release and the move after it add nothing.
    EdMap expected;
    for (editor::Cell c : {editor::Cell{2, 3}, {3, 3}, {0, 3}, {0, 0}, {29, 22}})
        expected.set(c.x, c.y, 1);
    EXPECT_TRUE(w->edit().map.sameField(expected));
    // The painted cells show grass pictures of the sheet.
    for (editor::Cell c : {editor::Cell{2, 3}, {0, 0}, {29, 22}}) {
        bool grass = false;
        // The grass sheet has 14 pictures, 17 pixels apart. Any of them counts, since the test
        // does not fix which one a cell shows.
        for (int r = 0; r < 14; ++r)
            grass = grass || sameArea(w->field(), 16 * c.x, 16 * c.y, sheets.grassSheet, 17 * r, 0, 16, 16);
        EXPECT_TRUE(grass) << c.x << "," << c.y;
    }
}

TEST_F(EditorWindowTest, rightDragMovesOnlyTheCursorAndMiddleButtonPaints)
{
    chooseTile(*w, 4);
    // The right press moves the hero to 5,5. Dragging on to 9,5 neither moves it nor paints there.
    QTest::mousePress(w->fieldView, Qt::RightButton, {}, centreOf({5, 5}));
    QTest::mouseMove(w->fieldView, centreOf({9, 5}));
    QTest::mouseRelease(w->fieldView, Qt::RightButton, {}, centreOf({9, 5}));
    EXPECT_EQ(w->edit().StartX, 5);
    EXPECT_EQ(w->edit().map.at(9, 5), 0);
    click(*w, {9, 6}, Qt::MiddleButton);
    EXPECT_EQ(w->edit().map.at(9, 6), 4);
    // Tile 4's picture is at x 238 = 14 × 17, just past the 14 grass pictures checked above.
    EXPECT_TRUE(sameArea(w->field(), 16 * 9, 16 * 6, sheets.grassSheet, 238, 0, 16, 16));
}

TEST_F(EditorWindowTest, bigTilesBeepAtTheLastColumnAndRowWhereSmallOnesPaint)
{
    // Big rows 9, 2 and 5 do not fit at column 29 or row 22 and beep. Big row 3 fits at 28,21.
    // Small rows 0, 6 and 4 paint at the last column or row.
    const struct { int row; editor::Cell at; bool paints; } cases[] = {
        {9, {29, 5}, false}, {2, {5, 22}, false}, {5, {29, 22}, false}, {3, {28, 21}, true},
        {0, {29, 22}, true}, {6, {29, 0}, true},  {4, {0, 22}, true},
    };
    for (const auto& c : cases) {
        // Reloaded for each case, so an earlier paint cannot change the comparison with the empty
        // field.
        w->load();
        env.dialogs.beeps = 0;
        chooseTile(*w, c.row);
        const platform::Surface before = w->field();
        click(*w, c.at);
        EXPECT_EQ(env.dialogs.beeps, c.paints ? 0 : 1) << c.row;
        // A refused paint leaves the field empty, and so does row 0, whose code 0 is what an empty
        // field already holds.
        EXPECT_EQ(w->edit().map.sameField(EdMap()), !c.paints || c.row == 0) << c.row;
        if (!c.paints) {
            // A refused paint must not redraw any pixel either.
            EXPECT_EQ(w->field().image(), before.image());
        }
    }
    // The picture of each big tile lands at its anchor.
    const struct { int row; QPoint sheetAt; } pictures[] = {{3, {165, 33}}, {5, {0, 66}}, {9, {0, 0}}};
    // Each click overwrites the previous big tile at the same anchor. Its 32x32 picture must show
    // at 192,192, the pixel corner of cell 12,12.
    for (const auto& p : pictures) {
        chooseTile(*w, p.row);
        click(*w, {12, 12});
        EXPECT_TRUE(sameArea(w->field(), 192, 192, sheets.bigTileSheet, p.sheetAt.x(), p.sheetAt.y(), 32, 32));
    }
}

TEST_F(EditorWindowTest, rightClickMovesTheHeroOrBeepsAtTheLastColumnAndRow)
{
    chooseTile(*w, 9);
    click(*w, {6, 6});
    // The grave anchored at 6,6 covers up to 7,7. The test expects the move to leave the anchor at
    // 9 and 7,6 at 1, while the hero's cell 7,7 becomes 0.
    click(*w, {7, 7}, Qt::RightButton);
    EXPECT_EQ(w->startLabel->text(), "7,7");
    EXPECT_EQ(w->edit().map.at(6, 6), 9);
    EXPECT_EQ(w->edit().map.at(7, 7), 0);
    EXPECT_EQ(w->edit().map.at(7, 6), 1);
    EXPECT_TRUE(sameArea(w->field(), 112, 112, sheets.heroAtRest, 0, 0, 32, 32));
    EXPECT_TRUE(allBlack(w->field(), 0, 0, 32, 32)) << "the hero's old place is erased";
    // A right click moves only the hero; the chosen tile row stays 9.
    EXPECT_EQ(w->tileList->currentRow(), 9);

    const EdMap before = w->edit().map;
    // The hero takes 2x2 cells, like a big tile, so column 29 and row 22 beep and leave hero and
    // map as they were.
    for (editor::Cell c : {editor::Cell{29, 3}, {3, 22}}) {
        env.dialogs.beeps = 0;
        click(*w, c, Qt::RightButton);
        EXPECT_EQ(env.dialogs.beeps, 1);
        EXPECT_EQ(w->startLabel->text(), "7,7");
        EXPECT_TRUE(w->edit().map.sameField(before));
    }
    // Beyond the field the press is first brought to its edge.
    click(*w, {2, 2}, Qt::RightButton);
    // -30,40 is clamped to column 0 and taken as row 40 / 16 = 2, giving 0,2.
    QTest::mouseClick(w->fieldView, Qt::RightButton, {}, {-30, 40});
    EXPECT_EQ(w->startLabel->text(), "0,2");
}

TEST_F(EditorWindowTest, gaugesShowTheirValuesAndTheTotal)
{
    for (int k = 0; k < KindCount; ++k)
        w->countGauges[k]->setValue(100);
    // Seven kinds at the gauge maximum of 100 give 700.
    EXPECT_EQ(w->totalLabel->text(), "700");
    EXPECT_EQ(w->countLabels[4]->text(), "100");
    // A page step takes 5: 100 becomes 95, and the total 695.
    w->countGauges[4]->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w->countLabels[4]->text(), "95");
    EXPECT_EQ(w->totalLabel->text(), "695");
    for (int k = 0; k < KindCount; ++k)
        w->countGauges[k]->setValue(0);
    EXPECT_EQ(w->totalLabel->text(), "0");
}

TEST_F(EditorWindowTest, saveRefusalsShowTheirMessageAndWriteNothing)
{
    const QByteArray map = fileBytes(mapPath()), roster = fileBytes(rosterPath());
    paintValidStage();
    // A stage that passes every save rule is still refused on slot 25, with a plain notice (no
    // OK/Cancel) and no question.
    pressSave(25);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, texts::MainStage);
    EXPECT_EQ(env.dialogs.asked[0].title, "UNABLE");
    EXPECT_FALSE(env.dialogs.asked[0].okCancel);

    // A shut-in grave is framed in red until the next press on the field.
    chooseTile(*w, 2);
    // Four big row-2 tiles around 20,4 close in the grave placed next. The red frame lands at 20 ×
    // 16, 4 × 16 = 320,64, sized 32x32 like the grave.
    for (editor::Cell c : {editor::Cell{20, 2}, {22, 4}, {20, 6}, {18, 4}})
        click(*w, c);
    chooseTile(*w, 9);
    click(*w, {20, 4});
    pressSave(26);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, texts::BadGrave);
    EXPECT_EQ(env.dialogs.asked[0].title, QStringLiteral("ｽﾃｰｼﾞｴﾗｰ"));
    EXPECT_TRUE(w->graveMarker->isVisible());
    EXPECT_EQ(w->graveMarker->geometry(), QRect(320, 64, 32, 32));
    EXPECT_EQ(w->graveMarker->penWidth(), 2);
    EXPECT_EQ(w->graveMarker->colour(), QColor(255, 0, 0));
    QTest::mouseMove(w->fieldView, {5, 5});
    EXPECT_TRUE(w->graveMarker->isVisible()) << "a move keeps it";
    // Any press on the field, even a right click that moves the hero, removes the frame.
    click(*w, {1, 20}, Qt::RightButton);
    EXPECT_FALSE(w->graveMarker->isVisible());

    EXPECT_EQ(fileBytes(mapPath()), map);
    EXPECT_EQ(fileBytes(rosterPath()), roster);
}

TEST_F(EditorWindowTest, savingWritesBothSlotsAfterTheQuestionAndChangesNothingElse)
{
    const QByteArray mapBefore = fileBytes(mapPath()), rosterBefore = fileBytes(rosterPath());
    paintValidStage();
    chooseTile(*w, 5);
    click(*w, {3, 15});
    click(*w, {25, 2});
    click(*w, {14, 18}, Qt::RightButton);
    w->countGauges[6]->setValue(100);
    const StageEdit before = w->edit();

    // Cancel at the question must leave the map file byte for byte unchanged.
    pressSave(26, {Answer::Cancel});
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ステージ26へセーブします。ＯＫ？"));
    EXPECT_TRUE(env.dialogs.asked[0].okCancel);
    EXPECT_TRUE(env.dialogs.asked[0].title.isEmpty());
    EXPECT_EQ(fileBytes(mapPath()), mapBefore);

    pressSave(26, {Answer::Ok});
    EXPECT_EQ(env.dialogs.asked.size(), 1u) << "a save that works says nothing more";
    const QByteArray map = fileBytes(mapPath()), roster = fileBytes(rosterPath());
    // Each map slot is 1420 bytes. Saving stage 26 writes from 25 × 1420, growing the file to 26 ×
    // 1420 if it was shorter.
    ASSERT_EQ(map.size(), std::max<qsizetype>(mapBefore.size(), 26 * 1420));
    const qsizetype at = 25 * 1420;
    EXPECT_EQ(map.left(at), mapBefore.left(at));
    EXPECT_EQ(map.mid(at + 1420), mapBefore.mid(at + 1420));
    // The expected slot: 690 cells as ASCII digits in rows of 30, then the start at byte 690 (X =
    // 14) and 692 (Y = 18), from the right click at 14,18. Every other byte is zero.
    QByteArray slot(1420, '\0');
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x)
            slot[30 * y + x] = char('0' + before.map.at(x, y));
    slot[690] = 14;
    slot[692] = 18;
    EXPECT_EQ(map.mid(at, 1420), slot);
    // Tile 5 at 3,15 is stored as '5' at its anchor; the rest of its square reads '0', in that row
    // and the next.
    EXPECT_EQ(slot.mid(30 * 15 + 3, 2), "50");
    EXPECT_EQ(slot.mid(30 * 16 + 3, 2), "00");

    // Roster slots are 64 bytes. Kind k's count is at byte 2k, so kind 2's 3 is at 4 and kind 6's
    // 100 at 12.
    QByteArray rosterSlot(64, '\0');
    rosterSlot[4] = 3;
    rosterSlot[12] = 100;
    EXPECT_EQ(roster.mid(25 * 64, 64), rosterSlot);
    EXPECT_EQ(roster.left(25 * 64), rosterBefore.left(25 * 64));
    EXPECT_EQ(roster.mid(26 * 64), rosterBefore.mid(26 * 64));

    // Saving changes nothing in the editor: map, counts, hero, stage row and tile row stay.
    EXPECT_TRUE(w->edit().map.sameField(before.map));
    EXPECT_EQ(w->edit().counts, before.counts);
    EXPECT_EQ(w->edit().StartX, 14);
    EXPECT_EQ(w->stageList->currentRow(), 25);
    EXPECT_EQ(w->tileList->currentRow(), 5);
}

TEST_F(EditorWindowTest, aSavedStageLoadsBackCellForCell)
{
    // Every field cell painted through the window, with all four small tiles and some big ones.
    const int smallRows[] = {0, 1, 4, 6};
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 30; ++x) {
            // (x + 2y) % 4 cycles through all four small tile rows, so every code reaches the
            // file.
            chooseTile(*w, smallRows[(x + 2 * y) % 4]);
            click(*w, {x, y});
        }
    chooseTile(*w, 0);
    // A path block above the grave at 10,10 gives it open ground, so the save is not refused.
    for (editor::Cell c : {editor::Cell{10, 8}, {11, 8}, {10, 9}, {11, 9}})
        click(*w, c);
    chooseTile(*w, 9);
    click(*w, {10, 10});
    chooseTile(*w, 2);
    click(*w, {20, 20});
    chooseTile(*w, 3);
    click(*w, {24, 3});
    click(*w, {17, 5}, Qt::RightButton);
    // These counts sum to 249, the total expected after the reload. 100 checks the gauge maximum
    // survives the round trip.
    const int counts[] = {1, 0, 100, 42, 7, 0, 99};
    for (int k = 0; k < KindCount; ++k)
        w->countGauges[k]->setValue(counts[k]);
    const StageEdit saved = w->edit();
    pressSave(30, {Answer::Ok});
    // Only the save question is expected. If not, the message shows the text of the first dialog.
    ASSERT_EQ(env.dialogs.asked.size(), 1u) << env.dialogs.asked[0].text.toStdString();

    // Resetting to the empty field first makes the later checks prove the load, not leftovers.
    w->load();
    chooseStage(*w, 30);
    env.dialogs.asked.clear();
    env.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(w->loadButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ステージ30をロードします。ＯＫ?"));
    EXPECT_TRUE(env.dialogs.asked[0].okCancel);
    EXPECT_TRUE(w->edit().map.sameField(saved.map));
    EXPECT_EQ(w->edit().StartX, 17);
    EXPECT_EQ(w->edit().StartY, 5);
    EXPECT_EQ(w->startLabel->text(), "17,5");
    for (int k = 0; k < KindCount; ++k) {
        EXPECT_EQ(w->countGauges[k]->value(), counts[k]);
        EXPECT_EQ(w->countLabels[k]->text(), QString::number(counts[k]));
    }
    EXPECT_EQ(w->totalLabel->text(), "249");
    // Path stays black on a loaded field; the big tiles and the hero are drawn.
    EXPECT_TRUE(allBlack(w->field(), 0, 0, 16, 16));
    EXPECT_TRUE(sameArea(w->field(), 160, 160, sheets.bigTileSheet, 0, 0, 32, 32));
    EXPECT_TRUE(sameArea(w->field(), 17 * 16, 5 * 16, sheets.heroAtRest, 0, 0, 32, 32));
}

// Cancelling the load question must keep both the map and the counts.
TEST_F(EditorWindowTest, loadQuestionCancelledKeepsTheField)
{
    paintValidStage();
    const StageEdit before = w->edit();
    chooseStage(*w, 3);
    env.dialogs.answers = {Answer::Cancel};
    QTest::mouseClick(w->loadButton, Qt::LeftButton);
    EXPECT_TRUE(w->edit().map.sameField(before.map));
    EXPECT_EQ(w->edit().counts, before.counts);
}

TEST_F(EditorWindowTest, autoLoadFollowsTheStageListOnlyWhenTicked)
{
    // A stage written straight through stagefiles: all grass, path at 4,4, start 4,4, and 9 of
    // kind 1.
    stagefiles::MapRecord m;
    for (auto& row : m.Rows)
        row.fill('1');
    m.setCode(4, 4, 0);
    m.Values = {4, 4};
    stagefiles::RosterRecord r;
    r.Count[1] = 9;
    ASSERT_TRUE(stagefiles::saveStage(mapPath(), rosterPath(), 60, m, r));

    chooseStage(*w, 60);
    // Unticked, choosing a stage only moves the selection.
    EXPECT_TRUE(w->edit().map.sameField(EdMap())) << "not ticked: only selects";
    QTest::mouseClick(w->autoLoadBox, Qt::LeftButton);
    ASSERT_TRUE(w->autoLoadBox->isChecked());
    // Once ticked, stepping by key from stage 59 onto 60 loads it at once, with no question.
    chooseStage(*w, 59);
    w->stageList->setFocus();
    QTest::keyClick(w->stageList, Qt::Key_Down);
    EXPECT_EQ(w->stageList->currentRow(), 59);
    EXPECT_EQ(w->edit().map.at(0, 0), 1);
    EXPECT_EQ(w->edit().StartX, 4);
    EXPECT_EQ(w->totalLabel->text(), "9");
    EXPECT_TRUE(env.dialogs.asked.empty()) << "no question";
}

TEST_F(EditorWindowTest, aStageBeyondTheEndOfTheFilesOrWithoutFilesLoadsEmpty)
{
    // Past the shipped stages, so the part of a slot still in the file holds no stage.
    writeBytes(mapPath(), fileBytes(mapPath()).left(40 * 1420 + 100));
    writeBytes(rosterPath(), fileBytes(rosterPath()).left(35 * 64));
    // Pass 0 reads stage 41 from the cut files. Pass 1 deletes both files and reads stage 42; each
    // must give the empty field, start 0,0 and total 0, silently.
    for (int pass = 0; pass < 2; ++pass) {
        paintValidStage();
        click(*w, {3, 3}, Qt::RightButton);
        w->autoLoadBox->setChecked(true);
        chooseStage(*w, 41 + pass);
        EXPECT_TRUE(w->edit().map.sameField(EdMap())) << pass;
        EXPECT_EQ(w->edit().StartX, 0);
        EXPECT_EQ(w->edit().total(), 0);
        EXPECT_EQ(w->totalLabel->text(), "0");
        EXPECT_TRUE(env.dialogs.asked.empty());
        QFile::remove(mapPath());
        QFile::remove(rosterPath());
        w->load();
    }
}

TEST_F(EditorWindowTest, countsOutsideTheGaugesAreShownInRangeWithANote)
{
    QByteArray roster = fileBytes(rosterPath());
    roster.resize(100 * 64, '\0');
    const qsizetype at = 40 * 64;
    // Counts are 16-bit little-endian signed: 0xfb, 0xff at kind 4's bytes read as -5.
    roster[at + 2] = char(120);      // kind 1: 120
    roster[at + 8] = char(0xfb);     // kind 4: -5
    roster[at + 9] = char(0xff);
    roster[at + 12] = 4;             // kind 6: 4
    writeBytes(rosterPath(), roster);
    chooseStage(*w, 41);
    QTest::mouseClick(w->loadButton, Qt::LeftButton);
    // Out-of-range counts are clamped to the gauge range 0..100. The total then counts 100 + 4 =
    // 104.
    EXPECT_EQ(w->countGauges[1]->value(), 100);
    EXPECT_EQ(w->countGauges[4]->value(), 0);
    EXPECT_EQ(w->totalLabel->text(), "104");
    // The first dialog is the load question; the second is the note listing each clamped count
    // with its old and new value.
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    const QString note = env.dialogs.asked[1].text;
    EXPECT_TRUE(note.contains(QStringLiteral("ｶｯﾊﾟ：120 → 100"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("ｸﾋﾞｸﾞﾙﾏ：-5 → 0"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("ｴﾝﾏ")));
}

TEST_F(EditorWindowTest, aStageFileThatCannotBeWrittenIsReportedAndBothFilesStay)
{
    const QByteArray map = fileBytes(mapPath()), roster = fileBytes(rosterPath());
    paintValidStage();
    struct Case {
        const char* name;
        std::function<bool()> block;
        std::function<void()> unblock;
        QString cause; // the message names what really stands in the way
    };
    const QString rosterCopy = env.file("roster.keep");
    // block returns false when it could not set up the obstacle. That case is undone and skipped.
    const Case cases[] = {
        {"the roster is a folder",
         [&] { QFile::rename(rosterPath(), rosterCopy); return QDir().mkdir(rosterPath()); },
         [&] { QDir().rmdir(rosterPath()); QFile::rename(rosterCopy, rosterPath()); },
         QStringLiteral("「全ｷｬﾗ.dat」という名前のフォルダがあって")},
        {"the map is a folder",
         [&] { QFile::rename(mapPath(), rosterCopy); return QDir().mkdir(mapPath()); },
         [&] { QDir().rmdir(mapPath()); QFile::rename(rosterCopy, mapPath()); },
         QStringLiteral("「全map.dat」という名前のフォルダがあって")},
        {"the roster is read-only",
         [&] { return geteuid() != 0 && QFile(rosterPath()).setPermissions(QFile::ReadOwner); },
         [&] { QFile(rosterPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner); },
         QStringLiteral("ファイル「全ｷｬﾗ.dat」が読み取り専用です。")},
    };
    for (const Case& c : cases) {
        if (!c.block()) {
            c.unblock();
            continue; // permission bits do not stop root
        }
        pressSave(27, {Answer::Ok});
        // Two dialogs: the save question answered OK, then the error note.
        ASSERT_EQ(env.dialogs.asked.size(), 2u) << c.name;
        const QString told = env.dialogs.asked[1].text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("ステージファイルに書き込めませんでした。\r"))) << c.name;
        EXPECT_TRUE(told.contains(c.cause)) << c.name << ": " << told.toStdString();
        // A failed save must not leave the journal file behind.
        EXPECT_FALSE(QFile::exists(stagefiles::saveJournalPath(mapPath()))) << c.name;
        EXPECT_EQ(env.dialogs.asked[1].title, QStringLiteral("ruzoｴﾃﾞｨﾀ"));
        c.unblock();
        // After unblocking, both files must be byte for byte what they were before the save.
        EXPECT_EQ(fileBytes(mapPath()), map) << c.name;
        EXPECT_EQ(fileBytes(rosterPath()), roster) << c.name;
    }
}

TEST_F(EditorWindowTest, clearAsksAndKeepsTheStartCellAndGauges)
{
    paintValidStage();
    click(*w, {5, 6}, Qt::RightButton);
    const StageEdit before = w->edit();
    env.dialogs.answers = {Answer::Cancel};
    // Cancel at the clear question keeps the map.
    QTest::mouseClick(w->clearButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("エディット中のデータを全てクリアします。よろしいですか？"));
    EXPECT_EQ(env.dialogs.asked[0].title, "Clear");
    EXPECT_TRUE(w->edit().map.sameField(before.map));

    // With the answer list used up, this second press goes on to clear.
    QTest::mouseClick(w->clearButton, Qt::LeftButton);
    EXPECT_TRUE(w->edit().map.sameField(EdMap()));
    // Clearing keeps the hero at 5,6 and the gauges (total 3). The grave area at 160,160 turns
    // black, and the hero is redrawn at 80,96.
    EXPECT_EQ(w->edit().StartX, 5);
    EXPECT_EQ(w->startLabel->text(), "5,6");
    EXPECT_EQ(w->totalLabel->text(), "3");
    EXPECT_TRUE(allBlack(w->field(), 160, 160, 32, 32));
    EXPECT_TRUE(sameArea(w->field(), 80, 96, sheets.heroAtRest, 0, 0, 32, 32));
}

TEST_F(EditorWindowTest, leavingAsksFirstFromTheButtonAndTheCloseBox)
{
    paintValidStage();
    const StageEdit before = w->edit();
    // The edited stage is unsaved, so each leave first notes that; OK to the note reaches the question.
    env.dialogs.answers = {Answer::Ok, Answer::Cancel, Answer::Ok, Answer::Cancel};
    QTest::mouseClick(w->leaveButton, Qt::LeftButton);
    w->close();
    ASSERT_EQ(env.dialogs.asked.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto& asked = env.dialogs.asked[i];
        EXPECT_EQ(asked.text, i % 2 ? QStringLiteral("ﾀｲﾄﾙ画面に戻ります。よろしいですか？") : texts::UnsavedNote);
        EXPECT_EQ(asked.title, QStringLiteral("ruzoｴﾃﾞｨﾀ"));
        EXPECT_TRUE(asked.okCancel);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(titleShown, 0);
    EXPECT_TRUE(w->edit().map.sameField(before.map));

    // With no answers left, this press leaves: the window hides and showTitle is called once.
    QTest::mouseClick(w->leaveButton, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(titleShown, 1);
}

TEST_F(EditorWindowTest, helpOpensOnceAndShowsItsLines)
{
    // A second press must not open a second help window; the count of visible ones proves it.
    QTest::mouseClick(w->helpButton, Qt::LeftButton);
    QTest::mouseClick(w->helpButton, Qt::LeftButton);
    int helps = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        helps += qobject_cast<EditorHelpWindow*>(top) && top->isVisible();
    EXPECT_EQ(helps, 1);
    EditorHelpWindow* help = w->helpWindow();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowTitle(), "HOW TO EDIT");
    EXPECT_EQ(help->size(), QSize(463, 329));
    EXPECT_TRUE(help->windowFlags() & Qt::Tool);
    const QList<QLabel*> labels = help->findChildren<QLabel*>();
    // Labels are picked by index in findChildren order, so these checks depend on the 18 labels
    // keeping that order.
    ASSERT_EQ(labels.size(), 18);
    const struct { int index; QPoint at; QRgb colour; const char* family; } samples[] = {
        {1, {0, 32}, 0xff0000, "ＭＳ Ｐゴシック"}, {2, {8, 48}, 0xffff00, "ＭＳ Ｐゴシック"},
        {6, {8, 120}, 0xffff00, "ＭＳ ゴシック"},   {17, {16, 304}, 0xffff00, "ＭＳ Ｐゴシック"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(labels[s.index]->pos(), s.at);
        EXPECT_EQ(labels[s.index]->palette().color(QPalette::WindowText).rgb() & 0xffffff, s.colour);
        EXPECT_EQ(labels[s.index]->font().family(), QString::fromUtf8(s.family));
    }
    EXPECT_EQ(labels[0]->text(), QStringLiteral("ruzoクロネム　ステージエディタ　ヘルプ"));
    EXPECT_EQ(labels[11]->text(), QStringLiteral("ﾜｰﾌﾟｿﾞｰﾝ・・・　クロネムがワープするところ。敵は通れません。"));
    EXPECT_EQ(labels[6]->font().pixelSize(), 12);
    QTest::mouseClick(help->okButton(), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(EditorWindowTest, withNoStageSelectedSaveIsRefusedAndLoadOnlyBeeps)
{
    paintValidStage();
    chooseStage(*w, 30);
    const QRect row = w->stageList->visualItemRect(w->stageList->item(29));
    // A control click on the selected row 30 deselects it, leaving the list with no stage.
    QTest::mouseClick(w->stageList->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    ASSERT_TRUE(w->stageList->selectedItems().isEmpty());
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].title, "UNABLE");
    // Load with no stage selected only beeps: no new dialog, and the grave at 10,10 stays.
    QTest::mouseClick(w->loadButton, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.beeps, 1);
    EXPECT_EQ(w->edit().map.at(10, 10), 9);
}
