// Test play from the editor: F5 plays the stage being edited, unsaved, in the real play screen; whether
// the game on it clears, ends in a game over or is closed, the editor comes back exactly as it was, and
// no ranking entry is made and no stage file written.
#include "gamefixture.h"

#include "tests/editor/editortest.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "editor/edittexts.h"
#include "editor/frmhowtoedit.h"
#include "game/captions.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace e2e;
using platform::Answer;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
        ed = std::make_unique<editor::FrmEDMain>();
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
        QTest::mouseClick(ed->Command2, Qt::LeftButton);
        chooseTile(*ed, 4);
        click(*ed, {0, 22});
        ed->HscNUM[0]->setValue(ed->HscNUM[0]->value() + 1);
        chooseStage(*ed, 25);
        chooseTile(*ed, 6);
        ed->CheckAutoLoad->setChecked(true);
        QTest::mouseClick(ed->Command7, Qt::LeftButton);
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
        return {ed->edit().snapshot(), ed->history().undoSteps(), ed->modified(), ed->List1->currentRow(),
                ed->List2->currentRow(), ed->CheckAutoLoad->isChecked(), ed->Label4->text(), ed->LBADD->text(),
                ed->field().image()};
    }

    // F5, and the play screen takes over with the edited stage in play.
    void pressF5()
    {
        mapFile = readAll(env.file(stagefiles::MapFileName));
        rosterFile = readAll(env.file(stagefiles::RosterFileName));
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
        EXPECT_TRUE(rankings.empty());
        EXPECT_EQ(titles, 0);
        EXPECT_EQ(endings, 0);
        EXPECT_EQ(programValues().ContinueLimit, continueLimit);
        EXPECT_EQ(readAll(env.file(stagefiles::MapFileName)), mapFile);
        EXPECT_EQ(readAll(env.file(stagefiles::RosterFileName)), rosterFile);
        EXPECT_FALSE(anyTimerRunning());
    }

    std::unique_ptr<editor::FrmEDMain> ed;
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
    EXPECT_EQ(w->lbstage->text(), QStringLiteral("25")) << "played under the stage chosen in the list";
    godModeOn(); // no yokai may end the game before the clear
    // Kill every target by the debug panel's clear, the same path a last burst takes.
    w->LbNext_Click();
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
        w->PlayerKill();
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

TEST_F(TestPlay, aStageThatCannotBePlayedIsRefusedInTheEditor)
{
    using namespace editortest;
    chooseTile(*ed, 1);
    click(*ed, {0, 0}); // grass under the hero, no grave
    const EditorSeen before = seen();
    ed->keyDownCode(116, 0);
    EXPECT_EQ(testPlays, 0);
    EXPECT_TRUE(ed->isVisible());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_TRUE(env.dialogs.asked[0].text.startsWith(editor::texts::cannotTestPlay(QString())));
    EXPECT_TRUE(env.dialogs.asked[0].text.contains(QStringLiteral("クロネムのスタート位置")));
    EXPECT_EQ(env.dialogs.asked[0].title, editor::texts::EditorTitle);
    EXPECT_EQ(seen(), before);
}

} // namespace
