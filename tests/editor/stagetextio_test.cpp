// SPDX-License-Identifier: GPL-3.0-or-later
// Stages as text in the editor: export writes what import reads back byte for byte; a malformed text is
// refused with its first fault and line, in Japanese, and changes nothing.
#include "editortest.h"
#include "tests/support/testfiles.h"

#include "editor/edittexts.h"
#include "common/screens.h"
#include "stagefiles/stagetext.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace editor;
using namespace editortest;
using platform::Answer;
using platform::testing::AskedDialog;

namespace {

// Writes the bytes over whatever the file held. A failed open is a fatal failure that returns from
// this helper only, so the calling test carries on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test gets its own TestEnv and a loaded, shown editor. w is declared after env, so the
// window is destroyed before the environment it was built under.
class EditorText : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<EditorWindow>();
        w->load();
        w->show();
    }

    // Every tile, a start away from 0, 0, and counts in every gauge.
    void paintRichStage()
    {
        // Each entry chooses a tile row, then clicks its cell. Rows 9 and 5 go down twice and
        // every other row once.
        const struct { int row; Cell at; } tiles[] = {{9, {4, 4}}, {9, {20, 15}}, {2, {10, 2}}, {3, {15, 18}},
                                                      {5, {2, 19}}, {5, {26, 3}}, {1, {0, 10}}, {4, {8, 10}},
                                                      {6, {9, 10}}};
        for (const auto& t : tiles) {
            chooseTile(*w, t.row);
            click(*w, t.at);
        }
        // A right click sets the start: the round-trip test below expects the line "start 14 12"
        // and the start label "14,12".
        click(*w, {14, 12}, Qt::RightButton);
        // One count per kind, in gauge order. They add up to 5 + 4 + 3 + 2 + 1 + 0 + 2 = 17, the
        // total the importing window shows, and are written as "enemies 5 4 3 2 1 0 2".
        const int counts[KindCount] = {5, 4, 3, 2, 1, 0, 2};
        for (int k = 0; k < KindCount; ++k)
            w->countGauges[k]->setValue(counts[k]);
    }

    // Queues the path as the answer to the next file dialog, then sends the key that asks for the
    // export save dialog. The path is returned so the test can read what was written.
    QString exportTo(const QString& name)
    {
        const QString path = env.file(name);
        env.dialogs.fileNames = {path};
        w->keyDownCode('E', 2);
        return path;
    }

    TestEnv env;
    std::unique_ptr<EditorWindow> w;
};

TEST_F(EditorText, exportThenImportGivesTheSameStageByteForByte)
{
    paintRichStage();
    // Stage 44 sets both the default file name the save dialog proposes and the "stage 44" line of
    // the text.
    chooseStage(*w, 44);
    // Taken before the export, so the comparison after the import also shows that exporting left
    // the edit as it was.
    const QByteArray made = w->edit().snapshot();
    const QString path = exportTo(QStringLiteral("shared.txt"));
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, AskedDialog::SaveFile);
    EXPECT_EQ(env.dialogs.asked[0].title, texts::ExportTitle);
    EXPECT_TRUE(env.dialogs.asked[0].defaultText.endsWith(QStringLiteral("stage44.txt")));
    const QByteArray text = fileBytes(path);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("\nversion 1\n"));
    EXPECT_TRUE(text.contains("\nstage 44\n"));
    EXPECT_TRUE(text.contains("\nstart 14 12\n"));
    EXPECT_TRUE(text.contains("\nenemies 5 4 3 2 1 0 2\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("ｸﾋﾞｸﾞﾙﾏ").toUtf8())) << "the kind names are UTF-8";

    // A second window, loaded but not shown, imports the file. Its snapshot, labels and stage list
    // are what get compared with the first window.
    EditorWindow other;
    other.load();
    // The second window's open dialog is answered with the same path.
    env.dialogs.fileNames = {path};
    other.keyDownCode('O', 2);
    EXPECT_EQ(other.edit().snapshot(), made);
    EXPECT_EQ(other.totalLabel->text(), "17");
    EXPECT_EQ(other.startLabel->text(), "14,12");
    EXPECT_EQ(other.stageList->currentRow(), 0) << "the import chooses no stage; the player saves where he likes";
}

// A single grass cell makes a stage that fails the stage rules. The refusal is the only dialog
// asked, so it comes before any save dialog, and no file is created.
TEST_F(EditorText, aStageThatCannotBeImportedIsNotExported)
{
    chooseTile(*w, 1);
    click(*w, {3, 3}); // no grave, no enemy
    env.dialogs.fileNames = {env.file(QStringLiteral("never.txt"))};
    w->keyDownCode('E', 2);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, texts::cannotExport(QStringLiteral("墓は最低一個は置いて下さい。")));
    EXPECT_FALSE(QFile::exists(env.file(QStringLiteral("never.txt"))));
}

// No file name is queued, so both the save dialog and the open dialog come back without one. The
// stage and the undo history must stay as they were.
TEST_F(EditorText, cancelledFileDialogsChangeNothing)
{
    paintRichStage();
    const QByteArray before = w->edit().snapshot();
    const size_t steps = w->history().undoSteps();
    w->keyDownCode('E', 2);
    w->keyDownCode('O', 2);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[1].kind, AskedDialog::OpenFile);
    EXPECT_EQ(w->edit().snapshot(), before);
    EXPECT_EQ(w->history().undoSteps(), steps);
}

// Each failed import asks two dialogs, the open dialog and then the message. The undo count at the
// end shows that neither attempt recorded a step.
TEST_F(EditorText, aFileThatCannotBeReadIsReported)
{
    env.dialogs.fileNames = {env.file(QStringLiteral("missing.txt"))};
    w->keyDownCode('O', 2);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[1].text, texts::ImportUnreadable);

    // 200 * 1024 = 204800 bytes of '0', large enough to draw the too-large message rather than a
    // fault about the content.
    writeAll(env.file(QStringLiteral("big.txt")), QByteArray(200 * 1024, '0'));
    env.dialogs.fileNames = {env.file(QStringLiteral("big.txt"))};
    w->keyDownCode('O', 2);
    EXPECT_EQ(env.dialogs.asked.back().text, texts::ImportTooLarge);
    EXPECT_EQ(w->history().undoSteps(), 0u);
}

// A named pipe chosen for import is refused with its cause at once. Should the editor wait on the pipe
// anyway, the watchdog fails the test and opens the pipe's other end so that the run goes on.
TEST_F(EditorText, aPipeIsRefusedWithoutWaitingForAWriter)
{
    const QString fifo = env.file(QStringLiteral("stage.txt"));
    // Mode 0600 gives read and write to the owner only; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::mutex m;
    std::condition_variable done;
    bool finished = false, hung = false;
    // Waits up to 20 seconds for finished. The predicate form rechecks after spurious wakeups and
    // returns at once if finished was already set.
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (done.wait_for(lock, std::chrono::seconds(20), [&] { return finished; }))
            return;
        hung = true;
        // Opening the write end without blocking succeeds only while a reader has the pipe open,
        // and that frees a reader stuck in open. With no reader the open fails and fd is negative.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    env.dialogs.fileNames = {fifo};
    w->keyDownCode('O', 2);
    {
        // finished is set under the mutex the watchdog waits on, so the notify cannot slip in
        // between the watchdog's check and its wait.
        std::lock_guard lock(m);
        finished = true;
    }
    done.notify_one();
    watchdog.join();
    // hung is read after join, which orders the watchdog's write before this read.
    EXPECT_FALSE(hung) << "the import waited for a writer";
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    // The message starts with the usual unreadable-file text and adds the cause, which must name a
    // pipe.
    EXPECT_TRUE(env.dialogs.asked[1].text.startsWith(texts::ImportUnreadable)) << env.dialogs.asked[1].text.toStdString();
    EXPECT_TRUE(env.dialogs.asked[1].text.contains(QStringLiteral("パイプ"))) << env.dialogs.asked[1].text.toStdString();
    EXPECT_EQ(w->history().undoSteps(), 0u);
}

// A valid stage text, line by line: 1 comment, 2 version, 3 stage, 4 start, 5 comment, 6 enemies, 7 map,
// 8..30 the rows (row y on line 8 + y).
struct Lines {
    // The stage is built through writeStage rather than typed in, so the lines follow the writer's
    // format. After the split on '\n', lines[k] holds text line k + 1.
    QList<QByteArray> lines;
    Lines()
    {
        stagetext::StageSource s;
        s.stage = 30;
        // Every cell of the 30 x 23 field is path before the grave goes in.
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 30; ++x)
                s.map.setCode(x, y, 0);
        // A grave at (4,4) with grass on its other three cells: the only grave and fillers, which
        // GraveWithPathFiller and NoGrave spoil.
        s.map.setCode(4, 4, 9);
        s.map.setCode(5, 4, 1);
        s.map.setCode(4, 5, 1);
        s.map.setCode(5, 5, 1);
        s.map.Values[0] = 14;
        s.map.Values[1] = 10;
        // One enemy of the first kind, since NoEnemy shows that a roster of all zeros is refused.
        s.roster.Count[0] = 2;
        lines = stagetext::writeStage(s).split('\n');
    }
    QByteArray& row(int y) { return lines[7 + y]; }
    // Joining with '\n' undoes the split, including an empty last element left by a trailing
    // newline.
    QByteArray text() const { return lines.join('\n'); }
};

struct BadImport {
    const char* what;
    std::function<void(Lines&)> spoil;
    int line;           // the line the message names; 0 for none
    const char* fault;  // the Japanese fault text, or a part of it
};

// Keeps EditorText's window and environment and takes one BadImport per instance.
class MalformedImport : public EditorText, public ::testing::WithParamInterface<BadImport> {};

TEST_P(MalformedImport, isRefusedWithItsFirstFaultAndChangesNothing)
{
    Lines l;
    // The unspoiled text must parse, so any refusal below comes from the spoil alone.
    ASSERT_TRUE(stagetext::parseStage(l.text()).ok());
    GetParam().spoil(l);
    const QString path = env.file(QStringLiteral("bad.txt"));
    writeAll(path, l.text());

    // Painted after the bad file is written, so there is a stage, an undo history and a map file
    // for the refused import to leave alone.
    paintRichStage();
    const QByteArray before = w->edit().snapshot();
    const size_t steps = w->history().undoSteps();
    // The map file's bytes are kept to show that the refused import wrote nothing to it.
    const QByteArray mapFile = fileBytes(env.file(stagefiles::MapFileName));
    env.dialogs.fileNames = {path};
    w->keyDownCode('O', 2);

    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    const AskedDialog& m = env.dialogs.asked[1];
    EXPECT_EQ(m.title, texts::EditorTitle);
    const QString where = GetParam().line ? QStringLiteral("\r%1行目：").arg(GetParam().line) : QStringLiteral("\r");
    EXPECT_TRUE(m.text.startsWith(texts::importFault(0, QString()) ) ) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(where + QString::fromUtf8(GetParam().fault))) << m.text.toStdString();
    EXPECT_EQ(w->edit().snapshot(), before);
    EXPECT_EQ(w->history().undoSteps(), steps);
    EXPECT_EQ(fileBytes(env.file(stagefiles::MapFileName)), mapFile);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedImport,
    testing::Values(
        BadImport{"UnknownLine", [](Lines& l) { l.lines[4] = "title 墓場"; }, 5, "読めない行です（「title 墓場」）。"},
        BadImport{"NewerVersion", [](Lines& l) { l.lines[1] = "version 2"; }, 2, "バージョン2の形式は読めません"},
        BadImport{"VersionWord", [](Lines& l) { l.lines[1] = "version one"; }, 2, "「version」の後には数をひとつ"},
        BadImport{"StageOutside", [](Lines& l) { l.lines[2] = "stage 101"; }, 3, "ステージ番号101は１～100の外です。"},
        BadImport{"SecondStart", [](Lines& l) { l.lines[4] = "start 1 1"; }, 5, "「start」の行が二つあります。"},
        BadImport{"StartOutside", [](Lines& l) { l.lines[3] = "start 29 0"; }, 4, "スタート位置（29,0）がマップの外です"},
        BadImport{"SixCounts", [](Lines& l) { l.lines[5] = "enemies 1 1 1 1 1 1"; }, 6, "「enemies」の後には妖怪の数を7つ書いてください。"},
        BadImport{"CountTooHigh", [](Lines& l) { l.lines[5] = "enemies 0 0 0 0 101 0 0"; }, 6, "ｸﾋﾞｸﾞﾙﾏの数101は０～100の外です。"},
        BadImport{"ShortRow", [](Lines& l) { l.row(3).chop(1); }, 11, "マップの3段目が29文字です"},
        BadImport{"WideCharacterRow", [](Lines& l) { l.row(2) = QStringLiteral("０").toUtf8() + QByteArray(29, '0'); }, 10, "マップの2段目0列目の「０」はタイルの番号ではありません"},
        BadImport{"CodeEight", [](Lines& l) { l.row(6)[7] = '8'; }, 14, "マップの6段目7列目の「8」はタイルの番号ではありません"},
        BadImport{"MissingRows", [](Lines& l) { l.lines = l.lines.mid(0, 28); }, 28, "マップが21行で終わっています"},
        BadImport{"NoEnemiesLine", [](Lines& l) { l.lines[5] = "# none"; }, 0, "「enemies」の行がありません。"},
        BadImport{"GraveWithPathFiller", [](Lines& l) { l.row(5)[5] = '0'; }, 13, "（4,4）の墓は、（5,5）のマスが1でなければなりません"},
        BadImport{"TombstoneOutOfField", [](Lines& l) { l.row(22)[3] = '2'; }, 30, "（3,22）の墓標などがマップの外にはみ出しています。"},
        BadImport{"StartOnGrass", [](Lines& l) { l.row(11)[15] = '4'; }, 4, "クロネムのスタート位置の２×２マスが、すべて路（0）になっていません。"},
        BadImport{"ShutGrave", [](Lines& l) { l.row(2).replace(4, 2, "66"); l.row(3).replace(4, 2, "66"); l.row(4).replace(6, 2, "11"); l.row(5).replace(6, 2, "11"); l.row(6).replace(4, 2, "44"); l.row(7).replace(4, 2, "44"); l.row(4).replace(2, 2, "11"); l.row(5).replace(2, 2, "11"); }, 12, "（4,4）の墓は四方がふさがっていて"},
        BadImport{"OneWarp", [](Lines& l) { l.row(15).replace(20, 2, "50"); }, 7, "ワープゾーンは必ず２個置いて下さい。"},
        BadImport{"NoGrave", [](Lines& l) { l.row(4).replace(4, 2, "00"); l.row(5).replace(4, 2, "00"); }, 7, "墓は最低一個は置いて下さい。"},
        BadImport{"NoEnemy", [](Lines& l) { l.lines[5] = "enemies 0 0 0 0 0 0 0"; }, 6, "敵は最低一体は設定してください。"},
        BadImport{"Empty", [](Lines& l) { l.lines = {""}; }, 0, "「stage」の行がありません。"}),
    [](const testing::TestParamInfo<BadImport>& p) { return std::string(p.param.what); });

} // namespace
