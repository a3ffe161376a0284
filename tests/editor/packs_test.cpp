// SPDX-License-Identifier: GPL-3.0-or-later
// Stage packs from the editor: Ctrl+Shift+E writes the chosen edit stages into one pack, Ctrl+Shift+O reads
// one back into the edit slots after asking, and a pack at fault changes nothing.
#include "editortest.h"
#include "tests/support/testfiles.h"

#include "editor/packwindow.h"
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace editor;
using platform::Answer;
using platform::testing::AskedDialog;

namespace {

// Exercises stage packs through the editor. It checks that chosen edit stages are exported through
// the pack window, that a pack is imported back over edit slots after two questions, and that a
// faulty pack or a declined question leaves the files untouched. It also checks that a stage
// broken on disk is left out of an export and its number reported. The EditorPacks fixture works
// on the test environment's map and roster files, copies stored stage 26 into other slots with
// fillSlots, and finds the export window among the top-level widgets. File names and answers are
// queued on env.dialogs before each action, and env.dialogs.asked records every dialog so its kind
// and text can be checked.
class EditorPacks : public ::testing::Test {
protected:
    QString map() const { return env.file(stagefiles::MapFileName); }
    QString roster() const { return env.file(stagefiles::RosterFileName); }

    // The shipped example stage 26 copied into further edit slots.
    void fillSlots(const QList<int>& numbers)
    {
        // Each slot gets stage 26's map and roster, read back from the same files, so the copies
        // are identical.
        for (int n : numbers)
            ASSERT_TRUE(stagefiles::saveStage(map(), roster(), n, stagefiles::readMap(map(), 26),
                                              stagefiles::readRoster(roster(), 26)));
    }

    PackWindow* exportWindow() const
    {
        // Returns the first top-level PackWindow found, or nullptr when none is open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<PackWindow*>(w))
                return p;
        return nullptr;
    }

    TestEnv env;
};

TEST_F(EditorPacks, theChosenStagesGoOutAndComeBackByteForByte)
{
    fillSlots({40, 41, 60});
    EditorWindow w;
    w.load();
    w.show();
    // keyDownCode with 'E' opens the export window, which lists every slot that heldSlots reports
    // between 26 and 100.
    ASSERT_TRUE(w.keyDownCode('E', 3));
    PackWindow* packs = exportWindow();
    ASSERT_NE(packs, nullptr);
    EXPECT_TRUE(packs->isVisible());
    const QList<int> held = stagetext::heldSlots(map(), 26, 100);
    ASSERT_EQ(packs->Stages->count(), held.size());
    // Leave stage 41 out.
    for (int i = 0; i < packs->Stages->count(); ++i)
        if (packs->Stages->item(i)->data(Qt::UserRole).toInt() == 41)
            packs->Stages->item(i)->setCheckState(Qt::Unchecked);
    // The title, author and a two-line comment go into the pack header, and the title also names
    // the suggested file.
    packs->Title->setText(QStringLiteral("三つの墓場"));
    packs->Author->setText(QStringLiteral("墓守"));
    packs->Comment->setPlainText(QStringLiteral("一行目\n二行目"));
    const QString path = env.file(QStringLiteral("out.pack"));
    // The queued name answers the save dialog, whose default text ends with the title plus
    // ".pack".
    env.dialogs.fileNames = {path};
    ASSERT_TRUE(packs->exportChosen());
    EXPECT_EQ(env.dialogs.asked.back().kind, AskedDialog::SaveFile);
    EXPECT_TRUE(env.dialogs.asked.back().defaultText.endsWith(QStringLiteral("三つの墓場.pack")));

    const QByteArray text = fileBytes(path);
    const stagetext::PackResult parsed = stagetext::parsePack(text);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.pack.header.comment, QStringLiteral("一行目\n二行目"));
    QList<int> out;
    for (const auto& s : parsed.pack.stages)
        out.append(s.stage);
    // The export keeps the list's order, minus the unchecked stage 41.
    QList<int> wanted = held;
    wanted.removeAll(41);
    EXPECT_EQ(out, wanted);

    // Read back over the same slots: asked twice (what the pack is, then replace), written, exported equal.
    const QByteArray mapBefore = fileBytes(map());
    env.dialogs.asked.clear();
    env.dialogs.fileNames = {path};
    // Importing asks for a file, then describes the pack and names its title, then asks whether to
    // replace the slots already held: three dialogs in all.
    ASSERT_TRUE(w.keyDownCode('O', 3));
    ASSERT_EQ(env.dialogs.asked.size(), 3u);
    EXPECT_EQ(env.dialogs.asked[0].kind, AskedDialog::OpenFile);
    EXPECT_TRUE(env.dialogs.asked[1].text.contains(QStringLiteral("三つの墓場"))) << env.dialogs.asked[1].text.toStdString();
    EXPECT_TRUE(env.dialogs.asked[2].text.contains(QStringLiteral("置きかえますか"))) << env.dialogs.asked[2].text.toStdString();
    // The pack holds what the slots already hold, so writing it back leaves the map file's bytes
    // unchanged.
    EXPECT_EQ(fileBytes(map()), mapBefore) << "the same stages again";
    const stagetext::PackExport again = stagetext::exportPack(map(), roster(), wanted, parsed.pack.header);
    // Exporting the same stages with the parsed header yields exactly the bytes first written, so
    // the round trip loses nothing.
    EXPECT_EQ(again.text, text);
}

TEST_F(EditorPacks, aPackAtFaultOrARefusedReplaceChangesNothing)
{
    fillSlots({40});
    stagetext::StagePack pack;
    pack.header.title = QStringLiteral("t");
    // Stages 40 and 50 each take stage 26 with the first count set to 7. Slot 40 is already held,
    // which brings up the replace question.
    for (int n : {40, 50}) {
        stagetext::StageSource s{n, stagefiles::readMap(map(), 26), stagefiles::readRoster(roster(), 26)};
        s.roster.Count[0] = 7;
        pack.stages.append(s);
    }
    const QByteArray good = stagetext::writePack(pack);
    const struct {
        const char* what;
        QByteArray text;
        std::vector<Answer> answers;
        QString mentioned;
    } cases[] = {
        {"a damaged stage", QByteArray(good).replace("stage 50\n", "stage 500\n"), {}, QStringLiteral("ステージ番号500")},
        {"a main stage", QByteArray(good).replace("stage 50\n", "stage 5\n"), {}, QStringLiteral("ステージ5はメインステージ")},
        {"the pack declined", good, {Answer::Cancel}, QStringLiteral("ステージ 40, 50 を読み込みます")},
        {"the replace declined", good, {Answer::Ok, Answer::Cancel}, QStringLiteral("ステージ 40 にはもう")},
    };
    EditorWindow w;
    w.load();
    const QByteArray mapBefore = fileBytes(map()), rosterBefore = fileBytes(roster());
    // Each case writes its pack text, queues its answers and expects importPackFile to fail. The
    // last dialog must give the reason: stage 500 out of range, stage 5 a main stage, the pack
    // description declined, or the replace question declined.
    for (const auto& c : cases) {
        const QString path = env.file(QStringLiteral("in.pack"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        env.dialogs.asked.clear();
        env.dialogs.answers = {c.answers.begin(), c.answers.end()};
        env.dialogs.fileNames = {path};
        EXPECT_FALSE(importPackFile()) << c.what;
        EXPECT_TRUE(env.dialogs.asked.back().text.contains(c.mentioned)) << c.what << ": "
                                                                          << env.dialogs.asked.back().text.toStdString();
        // Neither file may change in any case, including a decline after the pack parsed cleanly.
        EXPECT_EQ(fileBytes(map()), mapBefore) << c.what;
        EXPECT_EQ(fileBytes(roster()), rosterBefore) << c.what;
    }
}

// A stage broken on disk (a grave missing a filler, saved before saves were checked as imports are) is
// named and left out; the rest of the set is exported, from the editor and the command line alike.
TEST_F(EditorPacks, aBrokenStoredStageIsNamedAndLeftOutOfAnExport)
{
    fillSlots({40, 41});
    stagefiles::MapRecord broken = stagefiles::readMap(map(), 40);
    bool cut = false;
    // Scans from the top row and left column for the first grave anchor and turns its right filler
    // into path.
    for (int y = 0; y + 1 < stagefiles::MapRows && !cut; ++y)
        for (int x = 0; x + 1 < stagefiles::MapColumns && !cut; ++x)
            if (broken.code(x, y) == 9) {
                broken.setCode(x + 1, y, 0);
                cut = true;
            }
    ASSERT_TRUE(cut) << "the example stage has a grave";
    // saveStage accepts the damaged grave, so the stored file now holds a stage that an export has
    // to skip.
    ASSERT_TRUE(stagefiles::saveStage(map(), roster(), 40, broken, stagefiles::readRoster(roster(), 40)));

    // Exporting 26 to 100 leaves out stage 40, puts one message naming it in leftOut, and still
    // writes a pack whose parsed stage count matches.
    const stagetext::PackExport all = stagetext::exportPack(map(), roster(), 26, 100, {});
    ASSERT_TRUE(all.ok()) << all.why.toStdString();
    EXPECT_FALSE(all.stages.contains(40));
    EXPECT_TRUE(all.stages.contains(26));
    EXPECT_TRUE(all.stages.contains(41));
    ASSERT_EQ(all.leftOut.size(), 1);
    EXPECT_TRUE(all.leftOut[0].contains(QStringLiteral("ステージ40"))) << all.leftOut[0].toStdString();
    const stagetext::PackResult back = stagetext::parsePack(all.text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.pack.stages.size(), all.stages.size());

    // When the only stage in range is broken, the export fails with no text and its reason names
    // the stage.
    const stagetext::PackExport only = stagetext::exportPack(map(), roster(), 40, 40, {});
    EXPECT_FALSE(only.ok());
    EXPECT_TRUE(only.text.isEmpty());
    EXPECT_TRUE(only.why.contains(QStringLiteral("ステージ40"))) << only.why.toStdString();

    // The editor's pack window exports the others and says which stage it left out.
    EditorWindow w;
    w.load();
    ASSERT_TRUE(w.keyDownCode('E', 3));
    PackWindow* packs = exportWindow();
    ASSERT_NE(packs, nullptr);
    const QString path = env.file(QStringLiteral("some.pack"));
    env.dialogs.fileNames = {path};
    env.dialogs.asked.clear();
    ASSERT_TRUE(packs->exportChosen());
    // The window's last dialog names the stage it left out, and the written pack holds the same
    // stages as the direct export.
    EXPECT_TRUE(env.dialogs.asked.back().text.contains(QStringLiteral("ステージ40"))) << env.dialogs.asked.back().text.toStdString();
    EXPECT_EQ(stagetext::parsePack(fileBytes(path)).pack.stages.size(), all.stages.size());
}

} // namespace
