// SPDX-License-Identifier: GPL-3.0-or-later
// The online parts as the program wires them: a game played from the title goes to the queue and out to
// the server when the player said so, a failure waits for the next screen to be told, and F4 opens the
// online screen from the title.
#include "hostileserver.h"
#include "onlinekit.h"

#include "tests/e2e/gamefixture.h"
#include "tests/support/testenv.h"

#include "app/windows.h"
#include "frontend/titlewindow.h"
#include "game/playwindow.h"
#include "online/onlinewindow.h"
#include "online/store.h"
#include "replay/recorder.h"
#include "scores/halloffame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace onlinetest;

namespace {

template <typename W>
W* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<W*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

const QByteArray FlowToken = "0123456789abcdef0123456789abcdef";

// START from the title, the game played by the bot to its end, the hall of fame passed: back at the title.
bool playAGameFromTheTitle(TestEnv& env)
{
    TitleWindow* op = shownWindow<TitleWindow>();
    if (!op)
        return false;
    QTest::keyClick(op, Qt::Key_Space);
    game::PlayWindow* w = shownWindow<game::PlayWindow>();
    if (!w)
        return false;
    e2e::Bot bot(*w);
    return env.clock.runUntil(
        [&] {
            if (HallOfFame* hall = shownWindow<HallOfFame>())
                QTest::keyClick(hall, Qt::Key_Space);
            return shownWindow<TitleWindow>() != nullptr && shownWindow<game::PlayWindow>() == nullptr;
        },
        1'800'000);
}

QStringList recordings()
{
    return QDir(replay::replayFolder()).entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
}

} // namespace

TEST(OnlineInTheProgram, aFinishedGameIsSentOnlyWithConsentAndAFailureIsToldOnTheNextScreen)
{
    const struct {
        const char* what;
        bool consent;
        int status;
        bool sent, told;
    } cases[] = {
        {"sending off", false, 202, false, false},
        {"sending on", true, 202, true, false},
        {"sending on, the server down", true, 503, false, true},
    };
    for (const auto& c : cases) {
        TestEnv env;
        HostileServer server([&](const SeenRequest&) {
            return reply(c.status, c.status == 202 ? QByteArray("{\"id\":5,\"status\":\"queued\"}")
                                                   : QByteArray("{\"error\":\"down\",\"message\":\"m\"}"));
        });
        OnlineSettings settings(server.address(), c.consent);
        ASSERT_TRUE(online::writeAccount({server.address(), QStringLiteral("ruzo"), FlowToken}));
        wireScreens();
        screens::showTitle();
        ASSERT_TRUE(playAGameFromTheTitle(env)) << c.what;
        ASSERT_EQ(recordings().size(), 1) << c.what;
        if (c.consent) {
            ASSERT_TRUE(waitFor([&] { return c.told ? !online::toldProblem().isEmpty() : online::queuedRuns().isEmpty(); }))
                << c.what;
        }
        EXPECT_EQ(server.seen().size(), c.consent ? 1 : 0) << c.what;
        if (c.sent) {
            QFile played(QDir(replay::replayFolder()).filePath(recordings().front()));
            ASSERT_TRUE(played.open(QIODevice::ReadOnly));
            EXPECT_EQ(server.seen().front().body, played.readAll()) << c.what;
        }
        EXPECT_EQ(online::queuedRuns().size(), c.told ? 1 : 0) << c.what;

        // F4: the online screen, and with it what the sender could not say during play.
        const size_t askedBefore = env.dialogs.asked.size();
        QTest::keyClick(shownWindow<TitleWindow>(), Qt::Key_F4);
        EXPECT_NE(shownWindow<online::OnlineWindow>(), nullptr) << c.what;
        EXPECT_EQ(shownWindow<TitleWindow>(), nullptr) << c.what;
        ASSERT_TRUE(waitFor([&] { return env.dialogs.asked.size() > askedBefore || !c.told; })) << c.what;
        const bool told = env.dialogs.asked.size() > askedBefore &&
                          env.dialogs.asked.back().text.contains(online::problemText(QStringLiteral("status"), 503));
        EXPECT_EQ(told, c.told) << c.what;
        releaseScreens();
    }
}
