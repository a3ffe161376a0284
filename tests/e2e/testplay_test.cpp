// SPDX-License-Identifier: GPL-3.0-or-later
// Test play from the editor: F5 plays the stage being edited, unsaved, in the real play screen; whether
// the game on it clears, ends in a game over or is closed, the editor comes back exactly as it was, and
// no ranking entry is made and no stage file written.
#include "gamefixture.h"
#include "tests/support/testfiles.h"

#include "tests/editor/editortest.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "editor/edittexts.h"
#include "editor/editorhelp.h"
#include "editor/outlineshape.h"
#include "game/captions.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <functional>

using namespace e2e;
using platform::Answer;

namespace {

class TestPlay : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        screens::handlers().showTestPlay = [this](const screens::TestStage& t) {
            ++testPlays;
            w->loadTestPlay(t);
            w->show();
        };
        screens::handlers().testPlayEnded = [this] { ed->testPlayEnded(); };
        ed = std::make_unique<editor::EditorWindow>();
        ed->load();
        ed->show();
    }
    void TearDown() override
    {
        ed.reset();
        GameTest::TearDown();
    }

    // Stage 2 loaded and changed by a stroke, with the help window open and stage 25 chosen for the next
    // save: a test play must neither save it nor go on to the ending.
    void editAStage()
    {
        using namespace editortest;
        chooseStage(*ed, 2);
        env.dialogs.answers = {Answer::Ok};
        QTest::mouseClick(ed->loadButton, Qt::LeftButton);
        chooseTile(*ed, 4);
        click(*ed, {0, 22});
        ed->countGauges[0]->setValue(ed->countGauges[0]->value() + 1);
        chooseStage(*ed, 25);
        chooseTile(*ed, 6);
        ed->autoLoadBox->setChecked(true);
        QTest::mouseClick(ed->helpButton, Qt::LeftButton);
        env.dialogs.asked.clear();
    }

    struct EditorSeen {
        QByteArray stage;
        size_t undoSteps;
        bool modified;
        int stageRow, tileRow;
        bool autoLoad;
        QString start, total;
        QImage field;
        bool operator==(const EditorSeen&) const = default;
    };
    EditorSeen seen() const
    {
        return {ed->edit().snapshot(), ed->history().undoSteps(), ed->modified(), ed->stageList->currentRow(),
                ed->tileList->currentRow(), ed->autoLoadBox->isChecked(), ed->startLabel->text(), ed->totalLabel->text(),
                ed->field().image()};
    }

    // F5, and the play screen takes over with the edited stage in play.
    void pressF5()
    {
        mapFile = fileBytes(env.file(stagefiles::MapFileName));
        rosterFile = fileBytes(env.file(stagefiles::RosterFileName));
        continueLimit = programValues().ContinueLimit;
        shown.clear();
        watchMessages();
        ASSERT_TRUE(ed->keyDownCode(116, 0));
        ASSERT_EQ(testPlays, 1);
        EXPECT_FALSE(ed->isVisible());
        EXPECT_FALSE(ed->helpWindow()->isVisible());
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(runUntilPlaying());
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(s().field.at(x, y), ed->edit().map.at(x, y)) << x << "," << y;
    }

    bool runUntilEditorBack(qint64 limitMs = 60000)
    {
        return env.clock.runUntil([this] { return ed->isVisible(); }, limitMs);
    }

    void expectNothingElseHappened()
    {
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(ed->helpWindow()->isVisible()) << "the help window comes back with the editor";
        ASSERT_TRUE(ed->helpWindow()->windowHandle());
        EXPECT_EQ(ed->helpWindow()->windowHandle()->transientParent(), ed->windowHandle())
            << "and in front of it, as it was";
        EXPECT_TRUE(rankings.empty());
        EXPECT_EQ(titles, 0);
        EXPECT_EQ(endings, 0);
        EXPECT_EQ(programValues().ContinueLimit, continueLimit);
        EXPECT_EQ(fileBytes(env.file(stagefiles::MapFileName)), mapFile);
        EXPECT_EQ(fileBytes(env.file(stagefiles::RosterFileName)), rosterFile);
        EXPECT_FALSE(anyTimerRunning());
    }

    std::unique_ptr<editor::EditorWindow> ed;
    int testPlays = 0;
    QByteArray mapFile, rosterFile;
    int16_t continueLimit = 0;
};

TEST_F(TestPlay, aClearShowsItselfAndReturnsToTheUnchangedEditor)
{
    editAStage();
    const EditorSeen before = seen();
    ASSERT_TRUE(before.modified);
    pressF5();
    EXPECT_EQ(w->stageLabel->text(), QStringLiteral("25")) << "played under the stage chosen in the list";
    godModeOn(); // no yokai may end the game before the clear
    // Kill every target by the debug panel's clear, the same path a last burst takes.
    w->clearStageAtOnce();
    ASSERT_TRUE(runUntilEditorBack());
    EXPECT_TRUE(messages().contains(game::clearMessage(25, false))) << messages().join(u'|').toStdString();
    expectNothingElseHappened();
    EXPECT_EQ(seen(), before);
    // The history is the editor's own still: the stroke undoes.
    ed->undo();
    EXPECT_NE(ed->edit().snapshot(), before.stage);
}

TEST_F(TestPlay, aGameOverReturnsToTheUnchangedEditorWithoutARankingEntry)
{
    editAStage();
    const EditorSeen before = seen();
    pressF5();
    w->state().Score = 5000; // a score that would rank in an empty table
    int deaths = 0;
    while (!ed->isVisible() && deaths < 10) {
        ASSERT_TRUE(env.clock.runUntil([this] { return w->playing() || ed->isVisible(); }, 30000));
        if (ed->isVisible())
            break;
        w->killHero();
        ++deaths;
    }
    ASSERT_TRUE(runUntilEditorBack());
    EXPECT_LE(deaths, 6) << "five spare lives, as in any game";
    EXPECT_TRUE(messages().contains(game::GameOverMessage));
    expectNothingElseHappened();
    EXPECT_EQ(seen(), before);
}

TEST_F(TestPlay, closingThePlayScreenReturnsToTheEditor)
{
    editAStage();
    const EditorSeen before = seen();
    pressF5();
    env.clock.advance(1000);
    w->close();
    EXPECT_TRUE(ed->isVisible());
    expectNothingElseHappened();
    EXPECT_EQ(seen(), before);

    // The next ordinary game is no test play.
    open(1);
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_FALSE(w->testPlay());
    w->close();
    EXPECT_EQ(testPlays, 1);
}

struct RefusalCase {
    const char* what;
    std::function<void(editor::EditorWindow&)> make;
};

// Whatever a save refuses, F5 refuses too, with the save's own message and title; the editor stays as it
// was, and a shut grave is framed in red as a save frames it.
TEST_F(TestPlay, aStageASaveRefusesIsRefusedWithTheSameReason)
{
    using namespace editortest;
    const auto graveWithEnemy = [](editor::EditorWindow& e) {
        chooseTile(e, 9);
        click(e, {10, 10});
        e.countGauges[0]->setValue(1);
    };
    const RefusalCase cases[] = {
        {"grass under the hero, no grave",
         [](editor::EditorWindow& e) {
             chooseTile(e, 1);
             click(e, {0, 0});
         }},
        {"a grave but no yokai",
         [](editor::EditorWindow& e) {
             chooseTile(e, 9);
             click(e, {10, 10});
         }},
        {"yokai but no grave", [](editor::EditorWindow& e) { e.countGauges[3]->setValue(2); }},
        {"one warp zone",
         [&](editor::EditorWindow& e) {
             graveWithEnemy(e);
             chooseTile(e, 5);
             click(e, {20, 4});
         }},
        {"a grave shut in by grass",
         [&](editor::EditorWindow& e) {
             graveWithEnemy(e);
             chooseTile(e, 1);
             for (int x = 8; x <= 13; ++x)
                 for (int y = 8; y <= 13; ++y)
                     if (x < 10 || x > 11 || y < 10 || y > 11)
                         click(e, {x, y});
         }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ed->load();
        c.make(*ed);
        chooseStage(*ed, 30);
        env.dialogs.asked.clear();
        QTest::mouseClick(ed->saveButton, Qt::LeftButton);
        ASSERT_EQ(env.dialogs.asked.size(), 1u);
        const auto saveRefusal = env.dialogs.asked[0];
        const bool framed = ed->graveMarker->isVisible();
        ed->graveMarker->hide();

        const EditorSeen before = seen();
        env.dialogs.asked.clear();
        ed->keyDownCode(116, 0);
        EXPECT_EQ(testPlays, 0);
        EXPECT_TRUE(ed->isVisible());
        ASSERT_EQ(env.dialogs.asked.size(), 1u);
        EXPECT_EQ(env.dialogs.asked[0].text, editor::texts::cannotTestPlay(saveRefusal.text));
        EXPECT_EQ(env.dialogs.asked[0].title, saveRefusal.title);
        EXPECT_EQ(ed->graveMarker->isVisible(), framed);
        EXPECT_EQ(seen(), before);
    }
}

} // namespace
