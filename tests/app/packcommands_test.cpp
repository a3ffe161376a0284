// SPDX-License-Identifier: GPL-3.0-or-later
// The stage pack commands of the real program, run as a child without any display: their exit codes, and
// that a refused import leaves the stage files byte for byte as they were.
#include "stagefiles/packtransfer.h"
#include "stagefiles/stagefiles.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace stagetext;

// Each test gets a fresh temporary home with the data folder inside it. map and roster are the
// stage files in that folder, which the tests compare byte for byte.
class PackCommands : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString data = QDir(home.path()).filePath(QStringLiteral("data"));
    QString map = QDir(data).filePath(stagefiles::MapFileName);
    QString roster = QDir(data).filePath(stagefiles::RosterFileName);

    struct Run {
        int code = -1;
        QString err;
    };

    // Runs the built program with --data-dir put first and no display variables. HOME and the XDG
    // folders point into the temporary home, so the runs touch none of the player's real files.
    Run kuronemu(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(v));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KURONEMU_BINARY), QStringList{QStringLiteral("--data-dir"), data} + args);
        // After two minutes the child is killed. Its exit status then is not NormalExit, so the
        // returned code is -1.
        if (!p.waitForFinished(120000))
            p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
    }

    QString file(const char* name) const { return home.filePath(QString::fromUtf8(name)); }

    // Stage 26 of the shipped files copied into slots 97..99, as an exported pack.
    QByteArray threeStagePack()
    {
        // A range of one stage, so the exported pack holds just stage 26 to copy from.
        const Run made = kuronemu({QStringLiteral("--export-stages"), file("one.pack"), QStringLiteral("26")});
        EXPECT_EQ(made.code, 0) << made.err.toStdString();
        PackResult one = parsePack(fileBytes(file("one.pack")));
        EXPECT_TRUE(one.ok());
        StagePack pack;
        pack.header = {QStringLiteral("三つ"), QStringLiteral("テスト"), {}};
        for (int n : {97, 98, 99}) {
            // value(0) gives a default StageSource if the export held no stage; the ok check above
            // fails in that case.
            StageSource s = one.pack.stages.value(0);
            s.stage = n;
            pack.stages.append(s);
        }
        // The three stages differ only in their number.
        return writePack(pack);
    }
};

TEST_F(PackCommands, exportImportAndExportAgainGiveTheSameBytes)
{
    const QByteArray pack = threeStagePack();
    writeFile(file("three.pack"), pack);
    // The bytes of the first 25 slots, the main stages, which the import must leave as they were.
    const QByteArray mainBefore = fileBytes(map).left(25 * stagefiles::MapSlotLength);

    EXPECT_EQ(kuronemu({QStringLiteral("--import-stages"), file("three.pack")}).code, 0);
    EXPECT_EQ(fileBytes(map).left(25 * stagefiles::MapSlotLength), mainBefore);
    // A finished import leaves no save journal behind.
    EXPECT_FALSE(QFile::exists(stagefiles::saveJournalPath(map)));

    EXPECT_EQ(kuronemu({QStringLiteral("--export-stages"), file("back.pack"), QStringLiteral("97-99")}).code, 0);
    const QByteArray first = fileBytes(file("back.pack"));
    const PackResult back = parsePack(first);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.pack.stages.size(), 3);
    // The title of an exported pack is the export file's base name: back.pack gives "back".
    EXPECT_EQ(back.pack.header.title, QStringLiteral("back"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(writeStage(back.pack.stages[i]), writeStage(parsePack(pack).pack.stages[i]));

    EXPECT_EQ(kuronemu({QStringLiteral("--import-stages"), file("back.pack"), QStringLiteral("--replace")}).code, 0);
    EXPECT_EQ(kuronemu({QStringLiteral("--export-stages"), file("back.pack"), QStringLiteral("97-99")}).code, 0);
    // Re-importing with --replace and exporting again gives the same bytes, so the export depends
    // only on the stages.
    EXPECT_EQ(fileBytes(file("back.pack")), first);

    // The shipped main stages as a pack.
    EXPECT_EQ(kuronemu({QStringLiteral("--export-stages"), file("main.pack"), QStringLiteral("1-25")}).code, 0);
    // The range 1-25 holds MainStageCount stages.
    EXPECT_EQ(parsePack(fileBytes(file("main.pack"))).pack.stages.size(), MainStageCount);
}

TEST_F(PackCommands, aRefusedImportChangesNothingAndSaysWhy)
{
    const QByteArray pack = threeStagePack();
    writeFile(file("three.pack"), pack);
    // Slots 97 to 99 are now taken, so the imports below clash with them unless moved or replaced.
    ASSERT_EQ(kuronemu({QStringLiteral("--import-stages"), file("three.pack")}).code, 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("fifo")).constData(), 0600), 0);
    QDir(home.path()).mkdir(QStringLiteral("folder"));
    // One byte over LargestPack, so it is refused for its size.
    writeFile(file("huge.pack"), QByteArray(LargestPack + 1, '#'));
    // Changing this word in every stage makes each one fail to parse; the error must name stage
    // 97, the first.
    writeFile(file("damaged.pack"), QByteArray(pack).replace("enemies", "enemy"));
    // Moves the second stage into main slot 9.
    writeFile(file("main.pack"), QByteArray(pack).replace("stage 98\n", "stage 9\n"));
    // Keeps stages 97 and 98 and moves the third to 60, so 97 and 98 clash with the slots filled
    // above.
    writeFile(file("other.pack"), QByteArray(pack).replace("stage 99\n", "stage 60\n"));
    // Two links pointing at each other, so stat on either fails with ELOOP rather than ENOENT.
    ASSERT_EQ(::symlink(QFile::encodeName(file("loop-b")).constData(), QFile::encodeName(file("loop-a")).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(file("loop-a")).constData(), QFile::encodeName(file("loop-b")).constData()), 0);

    const struct {
        const char* what;
        QStringList args;
        int code;
        QString mentioned;
    } cases[] = {
        {"missing file", {QStringLiteral("--import-stages"), file("none.pack")}, 2, QStringLiteral("見つかりません")},
        {"a loop of links", {QStringLiteral("--import-stages"), file("loop-a")}, 2, QStringLiteral("輪になって")},
        {"a FIFO", {QStringLiteral("--import-stages"), file("fifo")}, 2, QStringLiteral("普通のファイル")},
        {"a folder", {QStringLiteral("--import-stages"), file("folder")}, 2, QStringLiteral("普通のファイル")},
        {"too large", {QStringLiteral("--import-stages"), file("huge.pack")}, 2, QStringLiteral("大きすぎます")},
        {"a damaged stage", {QStringLiteral("--import-stages"), file("damaged.pack")}, 1, QStringLiteral("ステージ97")},
        {"a main stage", {QStringLiteral("--import-stages"), file("main.pack")}, 1, QStringLiteral("ステージ9は")},
        {"slots in use", {QStringLiteral("--import-stages"), file("other.pack")}, 1, QStringLiteral("97, 98")},
        {"an export of empty slots", {QStringLiteral("--export-stages"), file("x.pack"), QStringLiteral("60-70")}, 1,
         QStringLiteral("60")},
        {"an export into a folder", {QStringLiteral("--export-stages"), file("folder")}, 1, QStringLiteral("普通のファイル")},
        {"a range upside down", {QStringLiteral("--export-stages"), file("x.pack"), QStringLiteral("30-20")}, 2,
         QStringLiteral("N-M")},
        {"--replace alone", {QStringLiteral("--replace")}, 2, QStringLiteral("--import-stages")},
    };
    // The baseline is taken after the accepted import. Each refused case must leave both files
    // equal to it.
    const QByteArray mapBefore = fileBytes(map), rosterBefore = fileBytes(roster);
    for (const auto& c : cases) {
        const Run r = kuronemu(c.args);
        // Exit 2 where the file cannot be read or the command line is refused; exit 1 where the
        // contents or the slots are refused.
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.mentioned)) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(fileBytes(map), mapBefore) << c.what;
        EXPECT_EQ(fileBytes(roster), rosterBefore) << c.what;
    }
    // The refused exports left no file behind.
    EXPECT_FALSE(QFile::exists(file("x.pack")));
    const Run loop = kuronemu({QStringLiteral("--import-stages"), file("loop-a")});
    // A loop of links must be named as a loop, not as a missing file.
    EXPECT_FALSE(loop.err.contains(QStringLiteral("見つかりません"))) << loop.err.toStdString();
    // With --replace the same pack is accepted and the map changes, so the earlier refusal came
    // from the clash alone.
    EXPECT_EQ(kuronemu({QStringLiteral("--import-stages"), file("other.pack"), QStringLiteral("--replace")}).code, 0);
    EXPECT_NE(fileBytes(map), mapBefore);
}

// A pack with a fault in each of forty stages: the first few faults and a count, not forty lines.
TEST_F(PackCommands, aRefusedPackIsSummedUpInAFewLines)
{
    const PackResult one = parsePack(threeStagePack());
    ASSERT_TRUE(one.ok());
    StagePack many;
    many.header = one.pack.header;
    // Forty stages, numbered 60 to 99, all copied from the same stage.
    for (int n = 60; n < 100; ++n) {
        StageSource s = one.pack.stages.value(0);
        s.stage = n;
        many.stages.append(s);
    }
    // Changing this word in every stage gives each of the forty stages a fault.
    writeFile(file("many.pack"), writePack(many).replace("enemies", "enemy"));
    const Run r = kuronemu({QStringLiteral("--import-stages"), file("many.pack")});
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QStringList lines = r.err.trimmed().split(QLatin1Char('\n'));
    // At most eight lines, however many stages are at fault.
    EXPECT_LE(lines.size(), 8) << r.err.toStdString();
    // The first fault, in stage 60, must be shown.
    EXPECT_TRUE(r.err.contains(QStringLiteral("ステージ60"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("全部で"))) << r.err.toStdString();
    // The fault in the last stage is not listed; it is only counted in the total.
    EXPECT_FALSE(r.err.contains(QStringLiteral("ステージ99"))) << r.err.toStdString();
}

} // namespace
