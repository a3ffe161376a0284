// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the editor: every kind of change is one step, a stroke from press to release included;
// the history keeps its steps across saves and shows when the stage has changes not yet saved.
#include "editortest.h"

#include "editor/edittexts.h"
#include "editor/undohistory.h"
#include "common/screens.h"
#include "platform/desktop/surfacewidget.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace editor;
using namespace editortest;
using platform::Answer;

namespace {

// The number is turned into its decimal bytes, so equal numbers give equal snapshots and different
// numbers different ones.
QByteArray snap(int n)
{
    return QByteArray::number(n);
}

TEST(UndoHistory, skipsASnapshotEqualToTheLast)
{
    UndoHistory h;
    // reset sets the base with no undo steps and counts it as the stored stage, so modified() is
    // false right after.
    h.reset(snap(0));
    EXPECT_TRUE(h.record(snap(1)));
    // Recording a snapshot equal to the last one returns false and adds no step.
    EXPECT_FALSE(h.record(snap(1)));
    EXPECT_EQ(h.undoSteps(), 1u);
    ASSERT_TRUE(h.undo());
    EXPECT_EQ(h.current(), snap(0));
    // At the base there is nothing left to undo.
    EXPECT_FALSE(h.undo());
}

TEST(UndoHistory, keepsItsLimitOfStepsAndDropsTheOldest)
{
    // With a limit of 200, recording 250 changes keeps only the last 200 steps. Undoing all of
    // them stops at snap(50), because 250 - 200 = 50.
    UndoHistory h(200);
    h.reset(snap(0));
    for (int i = 1; i <= 250; ++i)
        h.record(snap(i));
    int undone = 0;
    while (h.undo())
        ++undone;
    EXPECT_EQ(undone, 200);
    EXPECT_EQ(h.current(), snap(50));
    // A default-constructed history has no steps, and its default limit is at least 200.
    EXPECT_EQ(UndoHistory().undoSteps(), 0u);
    EXPECT_GE(UndoHistory::DefaultSteps, 200u);
}

TEST(UndoHistory, aChangeAfterUndoingDropsTheRedoSteps)
{
    UndoHistory h;
    h.reset(snap(0));
    h.record(snap(1));
    h.record(snap(2));
    // Undo goes from 2 back to 1. Recording 3 there drops the redo step to 2, and the next undo
    // yields snap(1).
    h.undo();
    EXPECT_TRUE(h.canRedo());
    h.record(snap(3));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(*h.undo(), snap(1));
}

TEST(UndoHistory, knowsWhetherTheCurrentStageIsTheStoredOne)
{
    // A limit of 3 steps, so the last part of this test can push the stored snapshot out.
    UndoHistory h(3);
    h.reset(snap(0));
    EXPECT_FALSE(h.modified());
    h.record(snap(1));
    EXPECT_TRUE(h.modified());
    h.markStored();
    EXPECT_FALSE(h.modified());
    h.undo();
    EXPECT_TRUE(h.modified());
    h.redo();
    EXPECT_FALSE(h.modified());
    // Undone past the stored stage and changed: the stored one cannot come back by redo.
    h.undo();
    // Recording 5 at snap(0) drops the redo step to the stored snap(1), so the redo does nothing
    // and the stage stays modified.
    h.record(snap(5));
    h.redo();
    EXPECT_TRUE(h.modified());
    // The stored snapshot pushed out of a full history: every stage in it is unsaved.
    h.reset(snap(0));
    // Five records in a three-step history keep only snap(2) to snap(5). The stored snap(0) is
    // gone, so even fully undone the stage counts as modified.
    for (int i = 1; i <= 5; ++i)
        h.record(snap(i));
    while (h.undo()) {
    }
    EXPECT_TRUE(h.modified());
}

TEST(UndoHistory, aChangeBackToTheStoredStageLeavesNothingUnsaved)
{
    UndoHistory h;
    h.reset(snap(0));
    h.record(snap(1));
    // modified() compares content with the stored snapshot, not step counts: two steps later the
    // content is snap(0) again, so nothing is unsaved.
    h.record(snap(0));
    EXPECT_FALSE(h.modified()) << "changed and changed back";
    h.record(snap(2));
    h.markStored();
    h.undo();
    EXPECT_TRUE(h.modified());
    // After undoing past the stored snap(2), recording snap(2) again by hand makes the content
    // match the stored snapshot once more.
    h.record(snap(2));
    EXPECT_FALSE(h.modified()) << "undone past the save, then made again by hand";
}

// Members are public so the ChangeCase lambdas can call press, drag and release and answer dialogs
// through env.
class EditorUndo : public ::testing::Test {
public: // the change table below drives the fixture

    void SetUp() override
    {
        // The title handler only counts calls, which the leaving test reads to see whether the
        // window went back to the title screen.
        screens::handlers().showTitle = [this] { ++titleShown; };
        w = std::make_unique<EditorWindow>();
        w->load();
        w->show();
    }

    // A stage that passes the save rules: a grave in open ground, the hero at 0, 0, three enemies.
    void paintValidStage()
    {
        // The grave at 10,10 and the third gauge set to 3 make up the valid stage.
        chooseTile(*w, 9);
        click(*w, {10, 10});
        w->countGauges[2]->setValue(3);
    }
    void press(Cell c, Qt::MouseButton b = Qt::LeftButton)
    {
        // The event goes straight to the field view's handler at the cell centre, 16 pixels per
        // cell plus 8, so cell 3,3 is at 56,56. The same button is passed as both the changed
        // button and the buttons held.
        w->fieldView->onMouseDown({16.0 * c.x + 8, 16.0 * c.y + 8, b, b});
    }
    // A move with no button changing and the left button held, as during a stroke.
    void drag(Cell c) { w->fieldView->onMouseMove({16.0 * c.x + 8, 16.0 * c.y + 8, Qt::NoButton, Qt::LeftButton}); }
    void release(Cell c, Qt::MouseButton b = Qt::LeftButton)
    {
        w->fieldView->onMouseUp({16.0 * c.x + 8, 16.0 * c.y + 8, b, Qt::NoButton});
    }
    // The labels' texts are collected so the tests can check that undo and redo also restore what
    // the gauges and the start label show.
    QStringList gaugeTexts() const
    {
        QStringList t;
        for (QLabel* l : w->countLabels)
            t << l->text();
        return t << w->totalLabel->text() << w->startLabel->text();
    }

    TestEnv env;
    int titleShown = 0;
    std::unique_ptr<EditorWindow> w;
};

struct ChangeCase {
    const char* what;
    std::function<void(EditorUndo&, EditorWindow&)> change;
};

TEST_F(EditorUndo, everyKindOfChangeIsOneStepThatUndoesAndRedoes)
{
    const ChangeCase cases[] = {
        {"a stroke of grass over five cells",
         [](EditorUndo& t, EditorWindow& e) {
             // Pressing at 3,3 and moving through 4..7 along row 3 paints five cells in one
             // stroke.
             chooseTile(e, 1);
             t.press({3, 3});
             for (int x = 4; x <= 7; ++x)
                 t.drag({x, 3});
             t.release({7, 3});
         }},
        {"a stroke of graves dragged beyond the edge",
         [](EditorUndo& t, EditorWindow& e) {
             chooseTile(e, 9);
             t.press({26, 20});
             t.drag({27, 20});
             // 40,30 lies outside the 30x23 field. The stroke must still end as a single step.
             t.drag({40, 30});
             t.release({40, 30});
         }},
        {"the start cell", [](EditorUndo&, EditorWindow& e) { click(e, {12, 9}, Qt::RightButton); }},
        {"an enemy gauge", [](EditorUndo&, EditorWindow& e) { e.countGauges[4]->setValue(17); }},
        {"a load",
         [](EditorUndo& t, EditorWindow& e) {
             // The load's confirmation is answered Ok so the load goes ahead.
             chooseStage(e, 3);
             t.env.dialogs.answers = {Answer::Ok};
             QTest::mouseClick(e.loadButton, Qt::LeftButton);
         }},
        {"an automatic load",
         [](EditorUndo&, EditorWindow& e) {
             // With automatic loading on, choosing a stage is enough to load it.
             e.autoLoadBox->setChecked(true);
             chooseStage(e, 5);
         }},
        {"a clear",
         [](EditorUndo& t, EditorWindow& e) {
             t.env.dialogs.answers = {Answer::Ok};
             QTest::mouseClick(e.clearButton, Qt::LeftButton);
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a loaded, valid stage with the start at 2,2, so a clear or a load
        // visibly changes it. The step count is taken after this setup.
        w->load();
        paintValidStage();
        click(*w, {2, 2}, Qt::RightButton);
        const QByteArray before = w->edit().snapshot();
        const QStringList labelsBefore = gaugeTexts();
        const size_t steps = w->history().undoSteps();

        c.change(*this, *w);
        const QByteArray after = w->edit().snapshot();
        const QStringList labelsAfter = gaugeTexts();
        // The change must alter the snapshot, or the undo and redo checks below would prove
        // nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(w->history().undoSteps(), steps + 1);

        EXPECT_TRUE(w->keyDownCode('Z', 2));
        EXPECT_EQ(w->edit().snapshot(), before);
        EXPECT_EQ(gaugeTexts(), labelsBefore);
        EXPECT_TRUE(w->keyDownCode('Y', 2));
        EXPECT_EQ(w->edit().snapshot(), after);
        EXPECT_EQ(gaugeTexts(), labelsAfter);
        w->keyDownCode('Z', 2);
        // Shift value 3 is Ctrl with Shift. After the undo just above, it redoes back to after.
        EXPECT_TRUE(w->keyDownCode('Z', 3)) << "Ctrl+Shift+Z redoes as well";
        EXPECT_EQ(w->edit().snapshot(), after);
    }
}

TEST_F(EditorUndo, anImportIsOneStepAndStaysUnsaved)
{
    const QString path = env.file(QStringLiteral("meadow.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The import text gives a stage number, the start, enemy counts and 23 map rows of 30
        // digits. Rows 5 and 6 place a 9 at 5,5 with 1 in its other three cells.
        QByteArray text = "stage 40\nstart 0 0\nenemies 1 0 0 0 0 0 0\nmap\n";
        for (int y = 0; y < 23; ++y)
            text += (y == 5 ? QByteArray("000009100000000000000000000000") : y == 6 ? QByteArray("000001100000000000000000000000")
                                                                                     : QByteArray(30, '0')) + "\n";
        f.write(text);
    }
    const QByteArray mapBytes = [&] {
        QFile f(env.file(stagefiles::MapFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray before = w->edit().snapshot();
    env.dialogs.fileNames = {path};
    // The file dialog answers with the path, and Ctrl+O imports it as one step that counts as
    // unsaved.
    w->keyDownCode('O', 2);
    EXPECT_EQ(w->edit().map.at(5, 5), 9);
    EXPECT_EQ(w->history().undoSteps(), 1u);
    EXPECT_TRUE(w->modified());
    EXPECT_TRUE(w->unsavedLabel->isVisible());
    QFile f(env.file(stagefiles::MapFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), mapBytes) << "an import writes no stage file";
    w->undo();
    EXPECT_EQ(w->edit().snapshot(), before);
    EXPECT_FALSE(w->unsavedLabel->isVisible());
}

TEST_F(EditorUndo, aStrokeStillHeldIsItsOwnStepWhenUndoComes)
{
    chooseTile(*w, 1);
    press({3, 3});
    drag({4, 3});
    // Undo while the button is held ends the stroke so far as its own step and undoes it, so 3,3
    // and 4,3 are empty again.
    w->undo();
    EXPECT_EQ(w->edit().map.at(3, 3), 0);
    EXPECT_EQ(w->edit().map.at(4, 3), 0);
    drag({5, 3});
    release({5, 3});
    EXPECT_EQ(w->edit().map.at(5, 3), 1);
    EXPECT_EQ(w->history().undoSteps(), 1u) << "the rest of the stroke is a step of its own";
}

TEST_F(EditorUndo, keysReachTheEditorFromItsListsAndGauges)
{
    paintValidStage();
    ASSERT_EQ(w->edit().map.at(10, 10), 9);
    w->stageList->setFocus();
    // Ctrl+Z from the stage list undoes the latest step, the gauge. Ctrl+Z from a gauge then
    // undoes the grave, and Ctrl+Y from the tile list redoes it.
    QTest::keyClick(w->stageList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->edit().counts[2], 0);
    QTest::keyClick(w->countGauges[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->edit().map.at(10, 10), 0);
    QTest::keyClick(w->tileList, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->edit().map.at(10, 10), 9);
    EXPECT_EQ(w->stageList->currentRow(), 0) << "the list did not take Ctrl+Z as a search";
    // Z with no modifier, or with modifier value 6, is not taken as undo.
    EXPECT_FALSE(w->keyDownCode('Z', 0));
    EXPECT_FALSE(w->keyDownCode('Z', 6));
}

TEST_F(EditorUndo, savingKeepsTheHistoryAndClearsTheUnsavedNote)
{
    EXPECT_FALSE(w->unsavedLabel->isVisible());
    paintValidStage();
    EXPECT_TRUE(w->unsavedLabel->isVisible());
    EXPECT_EQ(w->unsavedLabel->text(), texts::Unsaved);
    EXPECT_EQ(w->unsavedLabel->geometry(), QRect(336, 416, 152, 17));
    chooseStage(*w, 30);
    env.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    EXPECT_FALSE(w->unsavedLabel->isVisible());
    // Saving keeps both steps, the grave and the gauge. Undoing the gauge makes the stage differ
    // from the saved one.
    EXPECT_EQ(w->history().undoSteps(), 2u);
    w->undo();
    EXPECT_EQ(w->edit().counts[2], 0);
    EXPECT_TRUE(w->unsavedLabel->isVisible());
    w->redo();
    EXPECT_FALSE(w->unsavedLabel->isVisible()) << "back at the saved stage";
}

TEST_F(EditorUndo, theUnsavedNoteGoesWhenTheStageIsBackToWhatWasSaved)
{
    chooseTile(*w, 1);
    click(*w, {4, 4});
    EXPECT_TRUE(w->unsavedLabel->isVisible());
    chooseTile(*w, 0);
    // Painting the cell back to path gives content equal to the loaded stage, so the note goes
    // even though the history has two steps.
    click(*w, {4, 4});
    EXPECT_FALSE(w->unsavedLabel->isVisible()) << "a cell painted and painted back";
    EXPECT_FALSE(w->modified());

    paintValidStage();
    chooseStage(*w, 30);
    env.dialogs.answers = {Answer::Ok};
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    ASSERT_FALSE(w->modified());
    w->undo();
    EXPECT_TRUE(w->unsavedLabel->isVisible());
    // Setting the gauge back to 3 remakes the saved stage exactly, so the unsaved note hides.
    w->countGauges[2]->setValue(3);
    EXPECT_FALSE(w->unsavedLabel->isVisible()) << "saved, undone, and made again by hand";
}

TEST_F(EditorUndo, aLoadedStageHasNothingUnsaved)
{
    paintValidStage();
    chooseStage(*w, 2);
    env.dialogs.answers = {Answer::Ok};
    // A load makes the loaded stage the stored one. Undoing back to the painted stage counts as
    // modified and brings the grave back.
    QTest::mouseClick(w->loadButton, Qt::LeftButton);
    EXPECT_FALSE(w->modified());
    w->undo();
    EXPECT_TRUE(w->modified());
    EXPECT_EQ(w->edit().map.at(10, 10), 9);
}

TEST_F(EditorUndo, leavingWithUnsavedChangesAsksBeforeTheLeaveQuestion)
{
    paintValidStage();
    env.dialogs.answers = {Answer::Cancel};
    // With unsaved changes, Cancel on the unsaved note keeps the window open, and the leave
    // question is never asked.
    w->close();
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, texts::UnsavedNote);
    EXPECT_EQ(env.dialogs.asked[0].title, texts::EditorTitle);
    EXPECT_TRUE(env.dialogs.asked[0].okCancel);
    EXPECT_TRUE(w->isVisible());

    env.dialogs.asked.clear();
    // Ok on the unsaved note leads to the leave question. Cancel there keeps the window, and the
    // title screen is not shown.
    env.dialogs.answers = {Answer::Ok, Answer::Cancel};
    w->close();
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[1].text, QStringLiteral("ﾀｲﾄﾙ画面に戻ります。よろしいですか？"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(titleShown, 0);

    // Undone back to the opening stage, nothing is unsaved: only the leave question remains.
    while (w->history().undoSteps() > 0)
        w->undo();
    env.dialogs.asked.clear();
    // With no steps left the stage equals the loaded one, so only the leave question is asked. The
    // window closes and the title handler runs once.
    w->close();
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("ﾀｲﾄﾙ画面に戻ります。よろしいですか？"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(titleShown, 1);
}

} // namespace
