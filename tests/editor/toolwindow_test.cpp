// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools in the editor window: chosen by keys, shown in the status line, driven by the mouse
// on the field; every gesture one undo step; blocks through the clipboard between places and editors.
#include "editortest.h"

#include "common/screens.h"
#include "editor/edittexts.h"
#include "editor/outlineshape.h"
#include "editor/editorhelp.h"
#include "editor/previewlayer.h"
#include "editor/toolbar.h"
#include "stagefiles/stageblock.h"
#include "tests/support/testenv.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace editor;
using namespace editortest;

namespace {

// Each test gets a fresh editor window, loaded and shown, next to a TestEnv whose dialogs record
// beeps and questions and whose file() gives paths for stage files. The helpers below drive the
// window in two ways: through keyDownCode, and through simulated mouse events on the field view at
// cell centres.
class EditorTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<EditorWindow>();
        w->load();
        // The window must be shown because QWidget::isVisible is false for any child while its
        // window is hidden, and many checks read the visibility of labels, previews and the grid.
        w->show();
    }

    // The shift argument is a modifier set, as the cases use it. 1 with R gives the hollow box,
    // and 2 with A, C, X, V, Z or O gives the Ctrl command. ASSERT_TRUE fails the test when the
    // window reports a key as unhandled.
    void key(int code, int shift = 0) { ASSERT_TRUE(w->keyDownCode(code, shift)); }
    // Each call makes one gesture: a press, a single move and a release. When from equals to it
    // acts as a plain click, which is how the fill cases start a fill.
    void drag(Cell from, Cell to)
    {
        QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf(from));
        QTest::mouseMove(w->fieldView, centreOf(to));
        QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, centreOf(to));
    }
    // Moving with no button held places a floating block or a stamp under the pointer, so the
    // click that follows lands it there.
    void hover(Cell c) { QTest::mouseMove(w->fieldView, centreOf(c)); }
    // This chooses tile row 9 and clicks once. The tests show the grave taking the 2x2 cells from
    // at to at+1: a grave at 6,6 grows a selection ending at 6,6 out to 7,7.
    void grave(Cell at)
    {
        chooseTile(*w, 9);
        click(*w, at);
    }

    // env is declared before w, so members are destroyed in reverse order and the window goes
    // first, while the environment it reports to still exists.
    TestEnv env;
    std::unique_ptr<EditorWindow> w;
};

TEST_F(EditorTools, keysChooseTheToolAndTheStatusLineNamesIt)
{
    // In each case, code is the key and shift the modifier. R gives the box alone and the hollow
    // box with shift 1. name is the text the status line must then contain.
    const struct {
        int code, shift;
        ToolKind tool;
        QString name;
    } cases[] = {
        {'S', 0, ToolKind::Select, texts::ToolSelect},   {'F', 0, ToolKind::Fill, texts::ToolFill},
        {'L', 0, ToolKind::Line, texts::ToolLine},       {'R', 0, ToolKind::Box, texts::ToolBox},
        {'R', 1, ToolKind::HollowBox, texts::ToolHollowBox}, {'B', 0, ToolKind::Brush, texts::ToolBrush},
    };
    // Brush is the tool before any key is pressed.
    EXPECT_EQ(w->tool(), ToolKind::Brush) << "the brush paints as the editor always did";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::ToolBrush));
    // Each case starts from the previous case's tool, so every key is checked as a change of tool.
    // The last case returns to the brush.
    for (const auto& c : cases) {
        key(c.code, c.shift);
        EXPECT_EQ(w->tool(), c.tool) << c.code;
        EXPECT_TRUE(w->toolLabel->text().contains(c.name)) << w->toolLabel->text().toStdString();
    }
    // From the lists too, whose type-ahead would otherwise take the letter.
    w->stageList->setFocus();
    QTest::keyClick(w->stageList, Qt::Key_F);
    // Row 0 staying current shows that the F went to the tool choice and did not move the stage
    // list's selection.
    EXPECT_EQ(w->tool(), ToolKind::Fill);
    EXPECT_EQ(w->stageList->currentRow(), 0);
    // The toolbar line sits in the free strip, clear of every specified control.
    for (QWidget* other : {static_cast<QWidget*>(w->fieldView), static_cast<QWidget*>(w->pointerLabel),
                           static_cast<QWidget*>(w->startLabel), static_cast<QWidget*>(w->leaveButton),
                           static_cast<QWidget*>(w->clearButton), static_cast<QWidget*>(w->unsavedLabel)})
        EXPECT_FALSE(w->toolLabel->geometry().intersects(other->geometry()));
}

TEST_F(EditorTools, everyGestureIsOneUndoStepAndMarksTheStageUnsaved)
{
    // row is the tile list row used to paint. changed is one cell that must be non-zero after the
    // gesture. For example, a fill clicked at 4,4 on an empty field reaches 20,20, and a hollow
    // box from 2,2 to 8,8 has 8,2 on its top edge.
    const struct {
        const char* what;
        int toolKey, shift, row;
        Cell from, to;
        Cell changed; // a cell the gesture paints
    } cases[] = {
        {"fill", 'F', 0, 1, {4, 4}, {4, 4}, {20, 20}},
        {"line", 'L', 0, 6, {1, 1}, {12, 1}, {12, 1}},
        {"box", 'R', 0, 4, {3, 3}, {6, 8}, {5, 5}},
        {"hollow box of graves", 'R', 1, 9, {2, 2}, {8, 8}, {8, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading in each pass resets the history, so exactly one undo step is expected, however
        // many cells the gesture paints.
        w->load();
        key(c.toolKey, c.shift);
        chooseTile(*w, c.row);
        // The snapshot bytes taken before the drag are compared after the undo. Undo must restore
        // them exactly, and the unsaved note must hide again because the stage equals the loaded
        // one.
        const QByteArray before = w->edit().snapshot();
        drag(c.from, c.to);
        EXPECT_NE(w->edit().map.at(c.changed.x, c.changed.y), 0);
        EXPECT_EQ(w->history().undoSteps(), 1u);
        EXPECT_TRUE(w->unsavedLabel->isVisible());
        w->undo();
        EXPECT_EQ(w->edit().snapshot(), before);
        EXPECT_FALSE(w->unsavedLabel->isVisible());
    }
}

TEST_F(EditorTools, aCopiedBlockPastesElsewhereWithItsTilesWhole)
{
    // The tile 6 clicked next at 3,4 lies inside the selection, so the block holds more than the
    // grave alone.
    grave({6, 6});   // across the selection's bottom-right corner
    chooseTile(*w, 6);
    click(*w, {3, 4});
    key('S');
    drag({2, 3}, {6, 6});
    // CellRect reads as inclusive left, top, right, bottom. Here 2..7 by 3..7 is a block 6 cells
    // wide and 5 high.
    EXPECT_EQ(w->selection(), (CellRect{2, 3, 7, 7})) << "grown to take the grave whole";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::SelectionGrown));
    // The expected block is cut straight from the map with copyBlock. The clipboard must then hold
    // exactly its text form.
    const stagetext::Block copied = copyBlock(w->edit().map, w->selection());
    key('C', 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), stagetext::writeBlock(copied));

    key('V', 2);
    hover({20, 12});
    EXPECT_EQ(w->floatingBlock(), copied);
    EXPECT_TRUE(w->floatingView->isVisible());
    // The step count is taken before landing, so the click must add exactly one step.
    const size_t steps = w->history().undoSteps();
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({20, 12}));
    EXPECT_TRUE(w->floatingBlock().empty());
    // The 6x5 block lands with its top-left on the clicked cell: 20..25 by 12..16.
    EXPECT_EQ(copyBlock(w->edit().map, {20, 12, 25, 16}), copied);
    EXPECT_EQ(w->history().undoSteps(), steps + 1);

    // Near the edge the block stays inside the field.
    key('V', 2);
    // 29,22 is the field's last column and row, since an imported map is 30 cells wide and 23 rows
    // high. A 6x5 block placed there would reach 34,26, so it is pulled back to 24..29 by 18..22.
    hover({29, 22});
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({29, 22}));
    EXPECT_EQ(copyBlock(w->edit().map, {24, 18, 29, 22}), copied);
}

TEST_F(EditorTools, aPasteThatWouldCutATileIsRefusedAndStaysAfloat)
{
    // The grave covers 10..11 by 10..11. The 2x2 paste hovered at 11,11 covers 11..12, which
    // overlaps only the grave's corner cell and so would cut it.
    grave({10, 10});
    QGuiApplication::clipboard()->setText(QStringLiteral("block 2 2\n11\n11\n"));
    key('V', 2);
    hover({11, 11});
    const QByteArray before = w->edit().snapshot();
    // Beeps are counted just before the click, so only the refused landing is measured.
    const int beeps = env.dialogs.beeps;
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({11, 11}));
    EXPECT_EQ(w->edit().snapshot(), before);
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::PasteSplits));
    // A refused block stays afloat so it can be moved somewhere it fits. Only Esc drops it.
    EXPECT_FALSE(w->floatingBlock().empty());
    key(27); // Esc
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_FALSE(w->floatingView->isVisible());
    EXPECT_EQ(w->history().undoSteps(), 1u) << "only the grave";
}

TEST_F(EditorTools, aFloatingBlockMirrorsAndTurnsWhereItStillFits)
{
    // The block is 3 wide and 2 high. The expected mirrored form is built by turnBlock from the
    // same parsed text and compared as written text.
    QGuiApplication::clipboard()->setText(QStringLiteral("block 3 2\n910\n110\n"));
    key('V', 2);
    key('H');
    EXPECT_EQ(stagetext::writeBlock(w->floatingBlock()), stagetext::writeBlock(turnBlock(
                                                              stagetext::parseBlock("block 3 2\n910\n110\n").block,
                                                              Turn::MirrorH)));
    key('R');
    // After a turn the 3x2 block is 2x3.
    EXPECT_EQ(w->floatingBlock().width(), 2);
    EXPECT_EQ(w->floatingBlock().height(), 3);
    key(27);

    // This block is 30 wide and 2 high, the field's full width. Turned, it would need 30 rows.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(stagetext::writeBlock(stagetext::Block(30, 2, 1))));
    key('V', 2);
    key('R');
    EXPECT_EQ(w->floatingBlock().width(), 30) << "23 rows cannot hold it turned";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::TurnTooLarge));
}

TEST_F(EditorTools, cutAndDeleteClearToPathAsOneStep)
{
    // The grave covers 4..5. Selecting 5,5..8,8 cuts into it, so the selection grows to start at
    // 4,4, and the cut block's top-left is the grave's 9.
    grave({4, 4});
    key('S');
    drag({5, 5}, {8, 8});
    key('X', 2);
    EXPECT_TRUE(w->edit().map.sameField(EdMap()));
    // There are two steps: the grave and the cut.
    EXPECT_EQ(w->history().undoSteps(), 2u);
    const stagetext::BlockResult cut = stagetext::parseBlock(QGuiApplication::clipboard()->text().toUtf8());
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.block.at(0, 0), 9);
    // Undo brings the grave back while the selection stays, so Delete can clear the same cells
    // again.
    w->undo();
    EXPECT_EQ(w->edit().map.at(4, 4), 9);
    key(46); // Delete
    EXPECT_TRUE(w->edit().map.sameField(EdMap()));

    key(27); // Esc: nothing selected any more
    const int beeps = env.dialogs.beeps;
    key(46);
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::NoSelection));
}

TEST_F(EditorTools, textThatIsNoBlockIsNotPasted)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("dear diary"));
    const int beeps = env.dialogs.beeps;
    key('V', 2);
    // Text that does not parse as a block is not pasted: nothing floats, one beep sounds, and the
    // status line shows the notABlock message, checked here in the form built with an empty
    // detail.
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::notABlock(QString())));
}

TEST_F(EditorTools, aWholeFieldCopyImportsIntoAnotherEditorAsTheSameStage)
{
    // A gauge value and a moved start go with the grave, so the copy is tested for more than the
    // map.
    grave({10, 10});
    w->countGauges[1]->setValue(4);
    click(*w, {3, 3}, Qt::RightButton);
    // Ctrl+A selects the whole field, and Ctrl+C then puts its text form on the clipboard.
    key('A', 2);
    key('C', 2);

    // The clipboard text is written to a file, and a second, separate window imports it with
    // Ctrl+O, the file dialog answering with this path. Equal snapshots show that counts and start
    // travel in the text too.
    const QString path = env.file(QStringLiteral("copied.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QGuiApplication::clipboard()->text().toUtf8());
    }
    EditorWindow other;
    other.load();
    env.dialogs.fileNames = {path};
    other.keyDownCode('O', 2);
    EXPECT_EQ(other.edit().snapshot(), w->edit().snapshot());

    // And it pastes back as a block of the whole field.
    w->keyDownCode(27, 0);
    // After Esc clears the selection, Ctrl+V floats a block equal to the whole field.
    key('V', 2);
    EXPECT_EQ(w->floatingBlock(), copyBlock(w->edit().map, CellRect::wholeField()));
}

// Before the button is let go each tool shows exactly the cells it will change: the preview of the held
// gesture is compared with what the release then does.
TEST_F(EditorTools, aHeldGestureShowsExactlyTheCellsItsReleaseChanges)
{
    // Each case paints with a tool from from to to on a field holding a grave at 11,10, so some
    // gestures meet the grave.
    const struct {
        const char* what;
        int toolKey, shift, row;
        Cell from, to;
    } cases[] = {
        {"line", 'L', 0, 6, {1, 1}, {12, 5}},
        {"line of graves", 'L', 0, 9, {1, 1}, {12, 9}},
        {"box over half a grave", 'R', 0, 4, {8, 8}, {12, 14}},
        {"box over a whole grave", 'R', 0, 1, {9, 9}, {14, 14}},
        {"hollow box", 'R', 1, 6, {2, 2}, {8, 8}},
        {"fill", 'F', 0, 1, {4, 4}, {4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->load();
        grave({11, 10});
        key(c.toolKey, c.shift);
        chooseTile(*w, c.row);
        // The whole StageEdit is copied, so both its snapshot and its map can be compared after
        // the release.
        const StageEdit before = w->edit();
        QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf(c.from));
        QTest::mouseMove(w->fieldView, centreOf(c.to));
        EXPECT_EQ(w->edit().snapshot(), before.snapshot()) << "nothing changes before the release";
        ASSERT_TRUE(w->preview->isVisible());
        // The preview's cells are captured while the button is still held. Their order must match
        // what changedCells reports for the released result, since vectors compare in order.
        const std::vector<Cell> shown = w->preview->cells();
        QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, centreOf(c.to));
        EXPECT_FALSE(w->preview->isVisible());
        EXPECT_EQ(shown, changedCells(before.map, w->edit().map));
        // This guards against both lists being empty, which would make the equality above pass
        // trivially.
        EXPECT_FALSE(changedCells(before.map, w->edit().map).empty());
    }
}

TEST_F(EditorTools, aPastedBlockShowsTheCellsItWouldChangeOrRedWhereItMayNotLand)
{
    grave({10, 10});
    // A 2x2 block with no grave in it.
    QGuiApplication::clipboard()->setText(QStringLiteral("block 2 2\n16\n61\n"));
    key('V', 2);
    hover({3, 3});
    EXPECT_FALSE(w->preview->refused());
    // The preview lists the block's cells row by row, with its top-left on the hovered cell.
    EXPECT_EQ(w->preview->cells(), (std::vector<Cell>{{3, 3}, {4, 3}, {3, 4}, {4, 4}}));
    // At 11,11 the block overlaps the grave at 10..11, so the preview turns to refused.
    hover({11, 11});
    EXPECT_TRUE(w->preview->refused()) << "it would cut the grave";
    key(27);
    EXPECT_FALSE(w->preview->isVisible());
}

// Esc or the right button during a gesture drops it: nothing changes, no undo step, the hero stays.
TEST_F(EditorTools, escOrARightClickMidGestureCancelsIt)
{
    const struct {
        const char* what;
        int toolKey, shift; // 0: the brush
        bool rightClick;
    } cases[] = {
        {"box, Esc", 'R', 0, false},       {"box, right click", 'R', 0, true},
        {"line, right click", 'L', 0, true}, {"hollow box, Esc", 'R', 1, false},
        {"fill, Esc", 'F', 0, false},      {"brush stroke, Esc", 'B', 0, false},
        {"brush stroke, right click", 'B', 0, true}, {"selection, right click", 'S', 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->load();
        key(c.toolKey, c.shift);
        chooseTile(*w, 1);
        const QByteArray before = w->edit().snapshot();
        // The selection is saved so the select-tool case can check that a cancelled drag leaves it
        // as it was.
        const CellRect selected = w->selection();
        // The press is away from 0,0, where the start stands after a load.
        QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf({6, 6}));
        QTest::mouseMove(w->fieldView, centreOf({10, 9}), -1);
        if (c.rightClick) {
            QTest::mousePress(w->fieldView, Qt::RightButton, {}, centreOf({10, 9}));
            QTest::mouseRelease(w->fieldView, Qt::RightButton, {}, centreOf({10, 9}));
        } else {
            key(27);
        }
        EXPECT_FALSE(w->gestureUnderway());
        EXPECT_FALSE(w->preview->isVisible());
        // Moving on and letting go after the cancel does nothing either.
        QTest::mouseMove(w->fieldView, centreOf({12, 12}));
        QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, centreOf({12, 12}));
        EXPECT_EQ(w->edit().snapshot(), before);
        // A right click on the field otherwise moves the start, as other tests use it. The right
        // click that cancels must not also place the start.
        EXPECT_EQ(w->edit().StartX, 0);
        EXPECT_EQ(w->edit().StartY, 0);
        // Zero steps, because w->load() at the top of each pass empties the history.
        EXPECT_EQ(w->history().undoSteps(), 0u);
        EXPECT_EQ(w->selection(), selected);
        EXPECT_TRUE(w->toolLabel->text().contains(texts::Cancelled));
        // And the next gesture works as ever.
        drag({1, 1}, {2, 2});
        // With the select tool the drag only selects, so there is no painted cell to check.
        if (c.toolKey != 'S') {
            EXPECT_EQ(w->edit().map.at(1, 1), 1);
        }
    }
}

// The way the issue's broken grave came in: a hand-edited block; and the ways the brush and the start can
// still cut a tile: the save and test play refuse them, naming the cell.
TEST_F(EditorTools, noBrokenGraveGetsInByPasteSaveOrTestPlay)
{
    // The block's top-left is a 9 whose neighbour at 1,0 is 0. The parser refuses it, and the full
    // note in the tooltip names the cell in full-width brackets.
    QGuiApplication::clipboard()->setText(QStringLiteral("block 2 2\n90\n11\n"));
    const int beeps = env.dialogs.beeps;
    key('V', 2);
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().startsWith(texts::notABlock(QString()))) << w->toolLabel->text().toStdString();
    EXPECT_TRUE(w->toolLabel->toolTip().contains(QStringLiteral("（1,0）"))) << "the whole note: " << w->toolLabel->toolTip().toStdString();

    // This grave covers 10..11, so a start block placed at 11,11 overlaps it, which the save and
    // the test play must refuse.
    grave({10, 10});
    w->countGauges[0]->setValue(3);
    click(*w, {11, 11}, Qt::RightButton); // the start's block takes the grave's lower right corner
    chooseStage(*w, 40);
    // The map file's bytes are read before the save, so the refused save can be shown to leave the
    // file byte for byte the same.
    const QByteArray filesBefore = [&] {
        QFile f(env.file(stagefiles::MapFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    env.dialogs.asked.clear();
    w->saveButton->click();
    ASSERT_FALSE(env.dialogs.asked.empty());
    EXPECT_TRUE(env.dialogs.asked.back().text.contains(QStringLiteral("（11,11）"))) << env.dialogs.asked.back().text.toStdString();
    QFile after(env.file(stagefiles::MapFileName));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), filesBefore);

    bool played = false;
    // The test-play handler is replaced so the test can see whether play would start. It is reset
    // to nullptr right after, because the lambda captures a local.
    screens::handlers().showTestPlay = [&](const screens::TestStage&) { played = true; };
    env.dialogs.asked.clear();
    key(116); // F5
    screens::handlers().showTestPlay = nullptr;
    ASSERT_FALSE(env.dialogs.asked.empty());
    EXPECT_TRUE(env.dialogs.asked.back().text.contains(QStringLiteral("（11,11）")));
    EXPECT_FALSE(played);
}

TEST_F(EditorTools, theToolBarShowsTheToolInUseWithItsKeyAndPointer)
{
    const struct {
        int code, shift;
        ToolKind tool;
        BarButton button;
        const char* keyName;
    } cases[] = {
        {'B', 0, ToolKind::Brush, BarButton::Brush, "B"},   {'S', 0, ToolKind::Select, BarButton::Select, "S"},
        {'F', 0, ToolKind::Fill, BarButton::Fill, "F"},     {'L', 0, ToolKind::Line, BarButton::Line, "L"},
        {'R', 0, ToolKind::Box, BarButton::Box, "R"},       {'R', 1, ToolKind::HollowBox, BarButton::HollowBox, "Shift+R"},
    };
    // Each tool's pointer image is kept, so every later tool can be checked against all the
    // earlier ones.
    std::vector<QImage> pointers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyName);
        key(c.code, c.shift);
        // Exactly one tool button is checked: the one for the tool just chosen.
        for (const auto& other : cases)
            EXPECT_EQ(w->toolBar->button(other.button)->isChecked(), other.button == c.button);
        EXPECT_TRUE(w->toolBar->button(c.button)->toolTip().contains(QString::fromLatin1(c.keyName)));
        const QImage pointer = w->fieldView->cursor().pixmap().toImage();
        EXPECT_FALSE(pointer.isNull());
        for (const QImage& seen : pointers)
            EXPECT_NE(pointer, seen) << "each tool its own pointer";
        pointers.push_back(pointer);
    }
    // A click on a button chooses its tool as the key does.
    QTest::mouseClick(w->toolBar->button(BarButton::Line), Qt::LeftButton);
    EXPECT_EQ(w->tool(), ToolKind::Line);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::ToolLine));
    // In free space: no specified control is covered.
    const QRect bar(w->toolBar->mapTo(w.get(), QPoint(0, 0)), w->toolBar->size());
    for (QWidget* other : std::initializer_list<QWidget*>{w->tileList, w->stageList, w->loadButton, w->saveButton,
                                                          w->autoLoadBox, w->enemyFrame, w->fieldView})
        EXPECT_FALSE(bar.intersects(other->geometry())) << other->metaObject()->className();
    // The bar's rectangle, mapped into window coordinates, must lie wholly inside the window.
    EXPECT_TRUE(w->rect().contains(bar));
}

TEST_F(EditorTools, tilesAndToolsAreChosenFromTheKeysAPadGivesAndByTheEyedropper)
{
    // Tile rows are 0 to 6 and 9, and rows 7 and 8 hold no tile, so the key 7 beeps and the row
    // stays at 9.
    key('9');
    EXPECT_EQ(w->tileList->currentRow(), 9);
    const int beeps = env.dialogs.beeps;
    key('7');
    EXPECT_EQ(env.dialogs.beeps, beeps + 1) << "no tile 7";
    EXPECT_EQ(w->tileList->currentRow(), 9);
    // Arrow codes: 40 down, 38 up, 39 right, 37 left. Down from 9, the last row, wraps to 0. Up
    // from 0 wraps to 9, and up from 9 skips 8 and 7 to reach 6.
    key(40); // down, round past the end
    EXPECT_EQ(w->tileList->currentRow(), 0);
    key(38); // up, back past the separators
    EXPECT_EQ(w->tileList->currentRow(), 9);
    key(38);
    EXPECT_EQ(w->tileList->currentRow(), 6);
    // Tools step in the order Brush, Select, Fill, Line, Box, HollowBox and wrap around. Right
    // from Brush gives Select, and left twice from Select gives Brush, then HollowBox.
    key(39); // right: the next tool
    EXPECT_EQ(w->tool(), ToolKind::Select);
    key(37);
    key(37);
    EXPECT_EQ(w->tool(), ToolKind::HollowBox);
    // From the tile list, where a pad's directions arrive: up and down are the list's own steps but go
    // round its ends, left and right choose tools.
    w->tileList->setFocus();
    // Right from HollowBox wraps back to Brush.
    QTest::keyClick(w->tileList, Qt::Key_Right);
    EXPECT_EQ(w->tool(), ToolKind::Brush);
    chooseTile(*w, 0);
    // In the tile list, Up at row 0 and Down at row 9 wrap around. Other steps are the list's own.
    QTest::keyClick(w->tileList, Qt::Key_Up);
    EXPECT_EQ(w->tileList->currentRow(), 9);
    QTest::keyClick(w->tileList, Qt::Key_Down);
    EXPECT_EQ(w->tileList->currentRow(), 0);
    QTest::keyClick(w->tileList, Qt::Key_Down);
    EXPECT_EQ(w->tileList->currentRow(), 1) << "the list's own step";

    grave({4, 4});
    chooseTile(*w, 1);
    const QByteArray before = w->edit().snapshot();
    // 5,5 is a filler cell of the grave placed at 4,4, yet picking there chooses the grave's row
    // 9.
    hover({5, 5});
    key('I');
    EXPECT_EQ(w->tileList->currentRow(), 9) << "a grave's filler cell picks the grave";
    chooseTile(*w, 1);
    QTest::mouseClick(w->fieldView, Qt::LeftButton, Qt::ControlModifier, centreOf({4, 5}));
    EXPECT_EQ(w->tileList->currentRow(), 9);
    // The bar's eyedropper: the next click on the field picks, once.
    chooseTile(*w, 1);
    // The Pick button arms a single pick. The next field click picks, disarms and unchecks the
    // button.
    QTest::mouseClick(w->toolBar->button(BarButton::Pick), Qt::LeftButton);
    EXPECT_TRUE(w->pickArmed());
    click(*w, {5, 4});
    EXPECT_EQ(w->tileList->currentRow(), 9);
    EXPECT_FALSE(w->pickArmed());
    EXPECT_FALSE(w->toolBar->button(BarButton::Pick)->isChecked());
    EXPECT_TRUE(w->toolLabel->text().contains(QStringLiteral("墓")));
    // The snapshot taken before the picks shows that none of the three ways of picking painted
    // anything.
    EXPECT_EQ(w->edit().snapshot(), before) << "picking paints nothing";
}

TEST_F(EditorTools, aStampStaysAfloatAfterEachLandingUntilEsc)
{
    // A 1x2 block of tile 6, which T floats as a stamp.
    QGuiApplication::clipboard()->setText(QStringLiteral("block 1 2\n6\n6\n"));
    key('T');
    EXPECT_TRUE(w->stamping());
    for (Cell c : {Cell{3, 3}, Cell{8, 5}}) {
        hover(c);
        QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf(c));
        // The stamp lands with its top-left on the clicked cell, so c.y + 1 is its second row.
        EXPECT_EQ(w->edit().map.at(c.x, c.y + 1), 6);
        EXPECT_FALSE(w->floatingBlock().empty());
    }
    EXPECT_EQ(w->history().undoSteps(), 2u) << "each landing one step";
    key(27);
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_FALSE(w->stamping());
}

TEST_F(EditorTools, aSelectionDraggedMovesAsOneStepOrGoesBackWhereItWouldCutATile)
{
    // Graves at 4..5 and 16..17.
    grave({4, 4});
    grave({16, 16});
    key('S');
    // This first drag selects 4..5, which is exactly the first grave. The step count is taken
    // after it.
    drag({4, 4}, {5, 5});
    const size_t steps = w->history().undoSteps();
    // A drag that starts inside the selection moves it. Moving by +6,+6 puts the grave at 10,10
    // and clears 4,4 to path.
    drag({4, 4}, {10, 10});
    EXPECT_EQ(w->edit().map.at(10, 10), 9);
    EXPECT_EQ(w->edit().map.at(4, 4), 0);
    EXPECT_EQ(w->selection(), (CellRect{10, 10, 11, 11}));
    EXPECT_EQ(w->history().undoSteps(), steps + 1);
    const QByteArray moved = w->edit().snapshot();
    // Moving by +5 would cover 15..16 and so cut the grave at 16,16. The move is refused: the map
    // is unchanged and no step is added.
    drag({10, 10}, {15, 15}); // would cut the other grave
    EXPECT_EQ(w->edit().snapshot(), moved);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::PasteSplits));
    EXPECT_EQ(w->history().undoSteps(), steps + 1);
    // Carried, then Ctrl+Z (ignored while carried) and Esc: back where it was, no step.
    QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf({10, 10}));
    QTest::mouseMove(w->fieldView, centreOf({20, 5}));
    EXPECT_TRUE(w->gestureUnderway());
    key('Z', 2);
    EXPECT_TRUE(w->gestureUnderway());
    key(27);
    QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, centreOf({20, 5}));
    EXPECT_EQ(w->edit().snapshot(), moved);
    EXPECT_EQ(w->history().undoSteps(), steps + 1);
    // The one move step undone puts the grave back at 4,4.
    w->undo();
    EXPECT_EQ(w->edit().map.at(4, 4), 9);
    EXPECT_EQ(w->edit().map.at(10, 10), 0);
}

TEST_F(EditorTools, gShowsAGridAndF1TheHelpPageOfEveryToolAndKey)
{
    // G toggles the grid and its bar button together, and a second G hides the grid again.
    key('G');
    EXPECT_TRUE(w->grid->isVisible());
    EXPECT_TRUE(w->toolBar->button(BarButton::Grid)->isChecked());
    key('G');
    EXPECT_FALSE(w->grid->isVisible());

    key(112); // F1
    EditorHelpWindow* help = w->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->keysPageShown());
    const QString page = help->shownTexts().join(QLatin1Char('\n'));
    // Every listed key name must appear somewhere in the keys page's text.
    for (const char* k : {"B", "S", "F", "L", "Shift+R", "I / Ctrl+Click", "G", "Esc / Right click", "Ctrl+Z",
                          "Ctrl+Y", "Ctrl+A C X V, Del", "H / V / R", "T", "F5", "F1", "Ctrl+E / Ctrl+O",
                          "Ctrl+Shift+E / O", "0-6, 9"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(k))) << k;
    // The help button opens the page of tiles, as it always did, and the page button turns to the keys.
    w->helpButton->click();
    // The help button opens the tiles page rather than the keys page. The page button then
    // switches back to the keys.
    EXPECT_FALSE(help->keysPageShown());
    EXPECT_TRUE(help->shownTexts().join(QString()).contains(QStringLiteral("ウソの墓")));
    help->pageButton()->click();
    EXPECT_TRUE(help->keysPageShown());
}

// Path a tool puts down looks as a loaded or undone field shows path: the plain dark ground.
TEST_F(EditorTools, pathPutDownByAToolOrTheBrushShowsAsALoadedFieldShowsIt)
{
    // A grass box over 2..9 is drawn, then a path box over 4..7 inside it, then a fill from 2,2
    // with path turns the rest of the grass ring back to path.
    key('R');
    chooseTile(*w, 1);
    drag({2, 2}, {9, 9});
    chooseTile(*w, 0);
    drag({4, 4}, {7, 7});
    key('F');
    chooseTile(*w, 0);
    drag({2, 2}, {2, 2}); // the rest of the grass back to path
    // Every pixel of the 16x16 cell is compared with pixel 320,320, the top-left of cell 20,20,
    // which no step here touches.
    const auto cellIsGround = [&](Cell c) {
        const QImage& im = w->field().image();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (im.pixel(16 * c.x + x, 16 * c.y + y) != w->field().image().pixel(16 * 20, 16 * 20))
                    return false;
        return true;
    };
    for (Cell c : {Cell{4, 4}, Cell{7, 7}, Cell{2, 2}, Cell{9, 9}})
        EXPECT_TRUE(cellIsGround(c)) << c.x << "," << c.y;
    // Undo then redo redraws these cells from the history, and they must still match the ground.
    w->undo();
    w->redo();
    for (Cell c : {Cell{4, 4}, Cell{7, 7}, Cell{2, 2}, Cell{9, 9}})
        EXPECT_TRUE(cellIsGround(c)) << "redrawn as a load draws: " << c.x << "," << c.y;
    // The brush too: grass painted and painted back to path.
    key('B');
    chooseTile(*w, 1);
    // A one-cell drag with the brush paints 12,12 with grass, and the second drag paints it back
    // to path.
    drag({12, 12}, {12, 12});
    EXPECT_FALSE(cellIsGround({12, 12}));
    chooseTile(*w, 0);
    drag({12, 12}, {12, 12});
    EXPECT_TRUE(cellIsGround({12, 12})) << "painted with the brush";
}

} // namespace
