// SPDX-License-Identifier: GPL-3.0-or-later
// A whole evening in one run of the program: games started every way a player starts them, one after
// another on the same windows and through the same hand-overs, with a recording watched and taken over in
// between. Every game is saved as a recording, and every recording plays again exactly: checked here, and
// by the program started afresh for each file, which knows nothing of the evening.
#include "gamefixture.h"

#include "tests/editor/editortest.h"
#include "tests/support/testenv.h"

#include "app/replaymode.h"
#include "app/windows.h"
#include "common/programvalues.h"
#include "editor/editorwindow.h"
#include "frontend/titlewindow.h"
#include "frontend/stagedialog.h"
#include "game/playwindow.h"
#include "game/playsession.h"
#include "platform/core/paths.h"
#include "replay/browser.h"
#include "replay/player.h"
#include "replay/recorder.h"
#include "replay/replayfile.h"
#include "scores/halloffame.h"
#include "stagefiles/stagefiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

template <typename W>
W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<W*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Keys for a window the title is about to wait on (a stage choice).
void pressLater(QWidget* w, std::vector<Qt::Key> keys)
{
    QTimer::singleShot(0, w, [w, keys] {
        for (Qt::Key k : keys)
            QTest::keyClick(w, k);
    });
}

class Evening : public ::testing::Test {
protected:
    TestEnv env;

    void SetUp() override
    {
        wireScreens();
        screens::showTitle();
    }
    void TearDown() override
    {
        setWatchRealTime({});
        releaseScreens();
    }

    QStringList recordings() const
    {
        return QDir(replay::replayFolder()).entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    }

    TitleWindow* title() const { return shownWindow<TitleWindow>(); }

    // From the title's menu: the entry so many rows down, chosen with Space.
    void chooseFromTitle(int rowsDown)
    {
        TitleWindow* op = title();
        ASSERT_NE(op, nullptr) << "the title is back";
        for (int i = 0; i < rowsDown; ++i)
            QTest::keyClick(op, Qt::Key_Down);
        QTest::keyClick(op, Qt::Key_Space);
    }

    // The game on the play screen, played by the bot to its end (its blasts catch itself as well, so the
    // game is soon over); the ranking and the hall of fame are passed as a player passes them.
    bool playUntil(const std::function<bool()>& back)
    {
        game::PlayWindow* w = shownWindow<game::PlayWindow>();
        EXPECT_NE(w, nullptr) << "a game is on";
        if (!w)
            return false;
        e2e::Bot bot(*w);
        return env.clock.runUntil(
            [&] {
                if (HallOfFame* hall = shownWindow<HallOfFame>())
                    QTest::keyClick(hall, Qt::Key_Space);
                return back();
            },
            1'800'000);
    }
    bool playUntilTitle()
    {
        return playUntil([this] { return title() != nullptr && shownWindow<game::PlayWindow>() == nullptr; });
    }
};

TEST_F(Evening, everyGameOfARunThroughEveryStartPathRecordsAGameThatPlaysAgainExactly)
{
    // A stage of the player's own in slot 26, for MAP PLAY.
    const QString maps = env.file(stagefiles::MapFileName), rosters = env.file(stagefiles::RosterFileName);
    ASSERT_TRUE(stagefiles::writeMap(maps, 26, stagefiles::readMap(maps, 3)));
    ASSERT_TRUE(stagefiles::writeRoster(rosters, 26, stagefiles::readRoster(rosters, 3)));

    // START, twice.
    chooseFromTitle(0);
    ASSERT_TRUE(playUntilTitle());
    chooseFromTitle(0);
    ASSERT_TRUE(playUntilTitle());
    ASSERT_EQ(recordings().size(), 2);

    // CONTINUE, from the stage the last game reached.
    ASSERT_NE(title(), nullptr);
    pressLater(title()->getNo(), {Qt::Key_Space});
    chooseFromTitle(1);
    ASSERT_TRUE(playUntilTitle());

    // MAP PLAY of the player's stage.
    ASSERT_NE(title(), nullptr);
    pressLater(title()->editPlay(), {Qt::Key_Space});
    chooseFromTitle(3);
    EXPECT_EQ(programValues().StartStage, 26);
    ASSERT_TRUE(playUntilTitle());
    ASSERT_EQ(recordings().size(), 4);

    // A test play from the editor (not recorded: it is the editor's), then back to the title.
    chooseFromTitle(4);
    auto* ed = shownWindow<editor::EditorWindow>();
    ASSERT_NE(ed, nullptr);
    editortest::chooseStage(*ed, 2);
    env.dialogs.answers = {platform::Answer::Ok};
    QTest::mouseClick(ed->loadButton, Qt::LeftButton);
    ASSERT_TRUE(ed->keyDownCode(116, 0)); // F5
    ASSERT_TRUE(playUntil([&] { return ed->isVisible(); }));
    ed->close();
    ASSERT_TRUE(env.clock.runUntil([this] { return title() != nullptr; }, 5000));
    ASSERT_EQ(recordings().size(), 4);

    // The first game watched from the list and taken over a little way in; the practice is started again
    // from the same moment once (F5), then its window closed.
    qint64 now = 0, tookOverAt = -1;
    int restarts = 0;
    setWatchRealTime({[&now] { return now; }, [&](qint64 ms) {
                          now += ms >= 0 ? std::max<qint64>(ms, 1) : 10;
                          game::PlayWindow* screen = shownWindow<game::PlayWindow>();
                          if (!screen)
                              return;
                          if (tookOverAt < 0 && now > 12000) {
                              tookOverAt = now;
                              QTest::keyClick(screen, Qt::Key_Return);
                          } else if (tookOverAt >= 0 && restarts == 0 && now > tookOverAt + 5000) {
                              ++restarts;
                              QTest::keyClick(screen, Qt::Key_F5);
                          } else if (restarts == 1 && now > tookOverAt + 10000) {
                              ++restarts;
                              screen->close();
                          }
                      }});
    const QString first = recordings().first();
    QTest::keyClick(title(), Qt::Key_F3);
    auto* list = shownWindow<replay::ReplayBrowser>();
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < list->entries().size(); ++i)
        if (list->entries()[i].fileName == first)
            list->setCurrentRow(int(i));
    QTest::keyClick(list->table(), Qt::Key_Return);
    EXPECT_EQ(restarts, 2);
    EXPECT_TRUE(list->isVisible()) << "closing the practice comes back to the list";
    ASSERT_EQ(recordings().size(), 6) << "each practice is kept";
    QTest::keyClick(list->table(), Qt::Key_Escape);
    ASSERT_TRUE(env.clock.runUntil([this] { return title() != nullptr; }, 5000));

    // And one more game after all that.
    chooseFromTitle(0);
    ASSERT_TRUE(playUntilTitle());

    const QStringList all = recordings();
    ASSERT_EQ(all.size(), 7);
    int practices = 0;
    for (const QString& name : all) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(replay::replayFolder()).filePath(name);
        const replay::ReadResult read = replay::readReplayFile(path);
        ASSERT_TRUE(read.replay) << read.error.toStdString();
        ASSERT_TRUE(read.replay->ending);
        practices += read.replay->practice ? 1 : 0;
        // Checked in this process, on a session of its own...
        {
            game::BlindPlay play;
            replay::Player player(play.session, env.clock, *read.replay, replay::Player::Pace::Full);
            const replay::Outcome o = player.run();
            EXPECT_TRUE(o.matches) << o.problem.toStdString();
        }
        // ...and by the program started afresh, as anyone who is sent the file checks it.
        QProcess check;
        check.start(QStringLiteral(KURONEMU_BINARY), {QStringLiteral("--verify-replay"), path});
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                       << check.readAllStandardError().toStdString();
    }
    EXPECT_EQ(practices, 2);
}

// Watching on its own, as `kuronemu --replay FILE` does: a recording that goes apart from the game, or
// holds no play to its end, is said plainly and ends with 1, as a check does; one watched to its end, 0.
TEST(Watching, aRecordingThatGoesApartIsSaidPlainlyAndFailsAsTheCheckDoes)
{
    TestEnv env;
    qint64 now = 0;
    setWatchRealTime({[&now] { return now; }, [&now](qint64 ms) { now += ms >= 0 ? std::max<qint64>(ms, 1) : 10; }});
    const replay::ReadResult golden =
        replay::readReplayFile(QStringLiteral(KURONEMU_SOURCE_DIR "/tests/replay/golden/s05-deaths.rep"));
    ASSERT_TRUE(golden.replay) << golden.error.toStdString();
    replay::Replay tampered = *golden.replay;
    for (replay::Event& e : tampered.events)
        if (e.kind == replay::Event::Check) {
            e.hash ^= 1;
            break;
        }
    replay::Replay noPlay = *golden.replay;
    noPlay.events.clear();
    noPlay.ending.reset();
    noPlay.ticks.reset();
    struct Case {
        const char* name;
        replay::Replay r;
        int exitCode;
        const char* told; // a part of the message the viewer is shown, or nothing
    };
    const Case cases[] = {
        {"as recorded", *golden.replay, 0, nullptr},
        {"tampered", tampered, 1, "100 回目"},
        {"no play", noPlay, 1, "終わり"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.file(QStringLiteral("watched.rep"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(replay::writeReplay(c.r));
        f.close();
        env.dialogs.asked.clear();
        EXPECT_EQ(watchReplayFile(path), c.exitCode);
        if (c.told) {
            ASSERT_EQ(env.dialogs.asked.size(), 1u);
            EXPECT_TRUE(env.dialogs.asked[0].text.contains(QString::fromUtf8(c.told))) << env.dialogs.asked[0].text.toStdString();
        } else {
            EXPECT_TRUE(env.dialogs.asked.empty());
        }
    }
    setWatchRealTime({});
}

} // namespace
