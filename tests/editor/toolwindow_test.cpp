// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing tools in the editor window: chosen by keys, shown in the status line, driven by the mouse
// on the field; every gesture one undo step; blocks through the clipboard between places and editors.
#include "editortest.h"

#include "editor/edittexts.h"
#include "editor/outlineshape.h"
#include "stagefiles/stageblock.h"
#include "tests/support/testenv.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace editor;
using namespace editortest;

namespace {

class EditorTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<FrmEDMain>();
        w->load();
        w->show();
    }

    void key(int code, int shift = 0) { ASSERT_TRUE(w->keyDownCode(code, shift)); }
    void drag(Cell from, Cell to)
    {
        QTest::mousePress(w->fieldView, Qt::LeftButton, {}, centreOf(from));
        QTest::mouseMove(w->fieldView, centreOf(to));
        QTest::mouseRelease(w->fieldView, Qt::LeftButton, {}, centreOf(to));
    }
    void hover(Cell c) { QTest::mouseMove(w->fieldView, centreOf(c)); }
    void grave(Cell at)
    {
        chooseTile(*w, 9);
        click(*w, at);
    }

    TestEnv env;
    std::unique_ptr<FrmEDMain> w;
};

TEST_F(EditorTools, keysChooseTheToolAndTheStatusLineNamesIt)
{
    const struct {
        int code, shift;
        ToolKind tool;
        QString name;
    } cases[] = {
        {'S', 0, ToolKind::Select, texts::ToolSelect},   {'F', 0, ToolKind::Fill, texts::ToolFill},
        {'L', 0, ToolKind::Line, texts::ToolLine},       {'R', 0, ToolKind::Box, texts::ToolBox},
        {'R', 1, ToolKind::HollowBox, texts::ToolHollowBox}, {'B', 0, ToolKind::Brush, texts::ToolBrush},
    };
    EXPECT_EQ(w->tool(), ToolKind::Brush) << "the brush paints as the editor always did";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::ToolBrush));
    for (const auto& c : cases) {
        key(c.code, c.shift);
        EXPECT_EQ(w->tool(), c.tool) << c.code;
        EXPECT_TRUE(w->toolLabel->text().contains(c.name)) << w->toolLabel->text().toStdString();
    }
    // From the lists too, whose type-ahead would otherwise take the letter.
    w->stageList->setFocus();
    QTest::keyClick(w->stageList, Qt::Key_F);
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
        w->load();
        key(c.toolKey, c.shift);
        chooseTile(*w, c.row);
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
    grave({6, 6});   // across the selection's bottom-right corner
    chooseTile(*w, 6);
    click(*w, {3, 4});
    key('S');
    drag({2, 3}, {6, 6});
    EXPECT_EQ(w->selection(), (CellRect{2, 3, 7, 7})) << "grown to take the grave whole";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::SelectionGrown));
    const stagetext::Block copied = copyBlock(w->edit().map, w->selection());
    key('C', 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), stagetext::writeBlock(copied));

    key('V', 2);
    hover({20, 12});
    EXPECT_EQ(w->floatingBlock(), copied);
    EXPECT_TRUE(w->floatingView->isVisible());
    const size_t steps = w->history().undoSteps();
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({20, 12}));
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_EQ(copyBlock(w->edit().map, {20, 12, 25, 16}), copied);
    EXPECT_EQ(w->history().undoSteps(), steps + 1);

    // Near the edge the block stays inside the field.
    key('V', 2);
    hover({29, 22});
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({29, 22}));
    EXPECT_EQ(copyBlock(w->edit().map, {24, 18, 29, 22}), copied);
}

TEST_F(EditorTools, aPasteThatWouldCutATileIsRefusedAndStaysAfloat)
{
    grave({10, 10});
    QGuiApplication::clipboard()->setText(QStringLiteral("block 2 2\n11\n11\n"));
    key('V', 2);
    hover({11, 11});
    const QByteArray before = w->edit().snapshot();
    const int beeps = env.dialogs.beeps;
    QTest::mouseClick(w->fieldView, Qt::LeftButton, {}, centreOf({11, 11}));
    EXPECT_EQ(w->edit().snapshot(), before);
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::PasteSplits));
    EXPECT_FALSE(w->floatingBlock().empty());
    key(27); // Esc
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_FALSE(w->floatingView->isVisible());
    EXPECT_EQ(w->history().undoSteps(), 1u) << "only the grave";
}

TEST_F(EditorTools, aFloatingBlockMirrorsAndTurnsWhereItStillFits)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("block 3 2\n910\n110\n"));
    key('V', 2);
    key('H');
    EXPECT_EQ(stagetext::writeBlock(w->floatingBlock()), stagetext::writeBlock(turnBlock(
                                                              stagetext::parseBlock("block 3 2\n910\n110\n").block,
                                                              Turn::MirrorH)));
    key('R');
    EXPECT_EQ(w->floatingBlock().width(), 2);
    EXPECT_EQ(w->floatingBlock().height(), 3);
    key(27);

    QGuiApplication::clipboard()->setText(QString::fromUtf8(stagetext::writeBlock(stagetext::Block(30, 2, 1))));
    key('V', 2);
    key('R');
    EXPECT_EQ(w->floatingBlock().width(), 30) << "23 rows cannot hold it turned";
    EXPECT_TRUE(w->toolLabel->text().contains(texts::TurnTooLarge));
}

TEST_F(EditorTools, cutAndDeleteClearToPathAsOneStep)
{
    grave({4, 4});
    key('S');
    drag({5, 5}, {8, 8});
    key('X', 2);
    EXPECT_TRUE(w->edit().map.sameField(EdMap()));
    EXPECT_EQ(w->history().undoSteps(), 2u);
    const stagetext::BlockResult cut = stagetext::parseBlock(QGuiApplication::clipboard()->text().toUtf8());
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.block.at(0, 0), 9);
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
    EXPECT_TRUE(w->floatingBlock().empty());
    EXPECT_EQ(env.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(w->toolLabel->text().contains(texts::notABlock(QString())));
}

TEST_F(EditorTools, aWholeFieldCopyImportsIntoAnotherEditorAsTheSameStage)
{
    grave({10, 10});
    w->countGauges[1]->setValue(4);
    click(*w, {3, 3}, Qt::RightButton);
    key('A', 2);
    key('C', 2);

    const QString path = env.file(QStringLiteral("copied.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QGuiApplication::clipboard()->text().toUtf8());
    }
    FrmEDMain other;
    other.load();
    env.dialogs.fileNames = {path};
    other.keyDownCode('O', 2);
    EXPECT_EQ(other.edit().snapshot(), w->edit().snapshot());

    // And it pastes back as a block of the whole field.
    w->keyDownCode(27, 0);
    key('V', 2);
    EXPECT_EQ(w->floatingBlock(), copyBlock(w->edit().map, CellRect::wholeField()));
}

} // namespace
