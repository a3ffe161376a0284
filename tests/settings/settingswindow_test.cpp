// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window driven by keys alone: rebinding with its refusals and the swap, pad buttons,
// volume heard at once, reset, cancel that changes nothing and save that stores everything.
#include "tests/support/wasdkeys.h"
#include "settingskit.h"

#include "tests/support/testenv.h"

#include "common/screens.h"
#include "frontend/settingswindow.h"
#include "platform/desktop/displayscale.h"
#include "platform/desktop/mutekey.h"
#include "platform/media/sound.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using frontend::SettingsRow;
using platform::Action;
using platform::PhysicalKey;

namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    SettingsWindowTest()
    {
        w = new SettingsWindow(nullptr);
        w->show();
    }
    ~SettingsWindowTest() override
    {
        if (w)
            w->close();
    }
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w.data(), k, m); }
    // Moves down to row r from the top row.
    void goTo(SettingsRow r)
    {
        while (w->menu().row() != r)
            press(Qt::Key_Down);
    }
    const platform::KeyBindings& draftKeys() const { return w->menu().draft().player.keys; }
    QString message() const { return w->messageLabel()->text(); }

    TestEnv env;
    PrivateSettings settings;
    QPointer<SettingsWindow> w;
};

} // namespace

TEST_F(SettingsWindowTest, opensOnTheProgramsSettingsWithTheFirstRowChosen)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("設定"));
    EXPECT_EQ(w->menu().row(), SettingsRow::Up);
    EXPECT_EQ(w->keyLabel(Action::Up, 0)->text(), QStringLiteral("↑"));
    EXPECT_EQ(w->keyLabel(Action::Fire, 1)->text(), QStringLiteral("テンキー0"));
    EXPECT_EQ(w->valueLabel(SettingsRow::Volume)->text(), QStringLiteral("100 ％"));
    EXPECT_EQ(w->valueLabel(SettingsRow::PadFire)->text(), QStringLiteral("A"));
    EXPECT_TRUE(w->isModal());
}

TEST_F(SettingsWindowTest, rebindsWithTheKeyboardAndSavesToTheFile)
{
    press(Qt::Key_Space); // up, first place: waiting for a key
    EXPECT_TRUE(w->menu().capturing());
    EXPECT_EQ(w->keyLabel(Action::Up, 0)->text(), QStringLiteral("？"));
    press(Qt::Key_W);
    EXPECT_FALSE(w->menu().capturing());
    EXPECT_EQ(draftKeys().of(Action::Up)[0], PhysicalKey{Qt::Key_W});
    EXPECT_EQ(w->keyLabel(Action::Up, 0)->text(), QStringLiteral("W"));
    EXPECT_TRUE(message().contains(QStringLiteral("W")));
    // Nothing is the program's before saving.
    EXPECT_EQ(platform::activeBindings(), platform::KeyBindings::defaults());
    EXPECT_FALSE(QFile::exists(settings.filePath()));

    press(Qt::Key_Up); // from the top row round to save
    ASSERT_EQ(w->menu().row(), SettingsRow::Save);
    press(Qt::Key_Space);
    EXPECT_TRUE(w.isNull() || w->isHidden());
    EXPECT_EQ(platform::activeBindings().of(Action::Up)[0], PhysicalKey{Qt::Key_W});
    const platform::ReadSettings back = platform::readPlayerSettings(platform::gameSettingsFile());
    EXPECT_TRUE(back.problems.isEmpty());
    EXPECT_EQ(back.settings.keys.of(Action::Up)[0], PhysicalKey{Qt::Key_W});
}

TEST_F(SettingsWindowTest, refusesReservedAndTakenKeysAndSwapsOnlyWhenAsked)
{
    struct Case {
        const char* what;
        Qt::Key key;
        const char* messagePart;
    };
    const Case refused[] = {
        {"Esc ends the wait", Qt::Key_Escape, ""},
        {"F2 is the game's", Qt::Key_F2, "ゲームが使うキー"},
        {"M is the mute key", Qt::Key_M, "音を消すキー"},
        {"F11 is the game's", Qt::Key_F11, "ゲームが使うキー"},
        {"Shift goes with other keys", Qt::Key_Shift, "ほかのキーと押す"},
        {"Ctrl goes with other keys", Qt::Key_Control, "ほかのキーと押す"},
    };
    // The mute key as the program has it: while a key is awaited, M too reaches the window, to be refused
    // with its reason rather than mute the game without a word.
    std::unique_ptr<QObject> muteKey(platform::makeMuteKeyFilter(nullptr));
    qApp->installEventFilter(muteKey.get());
    for (const Case& c : refused) {
        press(Qt::Key_Space);
        ASSERT_TRUE(w->menu().capturing()) << c.what;
        QTest::keyClick(w->windowHandle(), c.key); // through the window, as a key from the keyboard comes
        EXPECT_FALSE(w->menu().capturing()) << c.what;
        EXPECT_FALSE(platform::soundMuted()) << c.what;
        EXPECT_EQ(draftKeys(), platform::KeyBindings::defaults()) << c.what;
        EXPECT_TRUE(message().contains(QString::fromUtf8(c.messagePart))) << c.what << message().toStdString();
    }
    // Not waiting for a key, M mutes again.
    QTest::keyClick(w->windowHandle(), Qt::Key_M);
    EXPECT_TRUE(platform::soundMuted());
    qApp->removeEventFilter(muteKey.get());
    platform::setSoundMuted(false);

    press(Qt::Key_Space);
    press(Qt::Key_Down); // the key of "down"
    EXPECT_TRUE(w->menu().askingSwap());
    EXPECT_TRUE(message().contains(QStringLiteral("「下」")));
    press(Qt::Key_Escape);
    EXPECT_EQ(draftKeys(), platform::KeyBindings::defaults());
    EXPECT_TRUE(w->isVisible()); // the answer, not a cancel of the window

    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Space); // yes
    EXPECT_EQ(draftKeys().of(Action::Up)[0], PhysicalKey{Qt::Key_Down});
    EXPECT_EQ(draftKeys().of(Action::Down)[0], PhysicalKey{Qt::Key_Up});

    // A key that is another action's only one, asked for an empty place: refused at once, with the reason.
    goTo(SettingsRow::Fire);
    press(Qt::Key_Space);
    press(Qt::Key_J);
    press(Qt::Key_Right);
    press(Qt::Key_Delete); // fire: J alone
    ASSERT_EQ(draftKeys().of(Action::Fire)[1], PhysicalKey{});
    goTo(SettingsRow::Pause);
    press(Qt::Key_Right); // pause's empty second place
    press(Qt::Key_Space);
    press(Qt::Key_J);
    EXPECT_FALSE(w->menu().askingSwap());
    EXPECT_TRUE(message().contains(QStringLiteral("ただひとつのキー"))) << message().toStdString();
    EXPECT_EQ(draftKeys().of(Action::Fire)[0], PhysicalKey{Qt::Key_J});
    press(Qt::Key_Left);

    // The last key of an action cannot be taken away.
    goTo(SettingsRow::Pause);
    press(Qt::Key_Delete);
    EXPECT_EQ(draftKeys().of(Action::Pause)[0], PhysicalKey{Qt::Key_P});
    EXPECT_TRUE(message().contains(QStringLiteral("外せません")));
}

TEST_F(SettingsWindowTest, volumeIsHeardAtOnceAndCancelPutsItBack)
{
    goTo(SettingsRow::Volume);
    const float full = env.sound.level;
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(w->menu().draft().player.volume, 90);
    EXPECT_LT(env.sound.level, full);
    EXPECT_EQ(env.sound.level, platform::soundLevel());
    press(Qt::Key_Space);
    EXPECT_EQ(env.sound.played.back(), QStringLiteral("beLL.wav"));
    press(Qt::Key_Down); // mute
    press(Qt::Key_Right);
    EXPECT_EQ(env.sound.level, 0.0f);
    EXPECT_EQ(w->valueLabel(SettingsRow::Mute)->text(), QStringLiteral("入"));

    press(Qt::Key_Escape);
    EXPECT_TRUE(w.isNull() || w->isHidden());
    EXPECT_EQ(platform::soundVolume(), 100);
    EXPECT_FALSE(platform::soundMuted());
    EXPECT_EQ(env.sound.level, full);
    EXPECT_FALSE(QFile::exists(settings.filePath()));
}

TEST_F(SettingsWindowTest, padButtonsScaleAndResetAreChosenWithTheArrows)
{
    goTo(SettingsRow::PadFire);
    press(Qt::Key_Right);
    EXPECT_EQ(w->menu().draft().player.pad.of(platform::PadRole::Fire), QStringLiteral("x")); // b is "back"'s
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(w->menu().draft().player.pad.of(platform::PadRole::Fire), QStringLiteral("touchpad")); // round the list
    goTo(SettingsRow::Scale);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(w->menu().draft().scale, 2);
    EXPECT_TRUE(w->valueLabel(SettingsRow::Scale)->text().contains(QStringLiteral("次の起動")));
    goTo(SettingsRow::Reset);
    press(Qt::Key_Space);
    EXPECT_EQ(w->menu().draft(), frontend::SettingsDraft{});
    goTo(SettingsRow::Scale);
    press(Qt::Key_Left); // round to 8
    goTo(SettingsRow::Save);
    press(Qt::Key_Return);
    EXPECT_EQ(platform::rememberedDisplayScale(), 8);
    platform::rememberDisplayScale(0);
}

TEST_F(SettingsWindowTest, theRemappedKeysMoveAboutTheWindowToo)
{
    platform::KeyBindings b = platform::KeyBindings::defaults();
    ASSERT_EQ(platform::bindKey(b, Action::Down, 0, PhysicalKey{Qt::Key_J}).result, platform::BindResult::Bound);
    platform::setActiveBindings(b);
    press(Qt::Key_J);
    EXPECT_EQ(w->menu().row(), SettingsRow::Down);
}

// Every text fits its place, with the longest values shown; the scaled run checks the same at 3x, where
// the fonts are drawn at the larger size.
static void expectEveryTextFits(SettingsWindow& w)
{
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (l->wordWrap() || l->text().isEmpty())
            continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        EXPECT_LE(l->geometry().right(), w.width()) << l->text().toStdString();
        EXPECT_LE(l->geometry().bottom(), w.height()) << l->text().toStdString();
    }
}

// F11 while the window is open switches the screen at once: the row follows, and saving keeps the screen
// as it is now instead of switching it back and remembering what it was when the window opened.
TEST(SettingsOverFullScreen, f11WhileOpenIsWhatTheRowShowsAndWhatSavingKeeps)
{
    for (const bool startOn : {true, false}) {
        SCOPED_TRACE(startOn ? "opened in full screen" : "opened in a window");
        TestEnv env;
        PrivateSettings settings;
        bool fullScreen = startOn;
        std::vector<bool> switches;
        screens::handlers().isFullScreen = [&] { return fullScreen; };
        screens::handlers().setFullScreen = [&](bool on) { switches.push_back(on); fullScreen = on; };
        platform::rememberFullScreen(startOn);
        QPointer<SettingsWindow> w = new SettingsWindow(nullptr);
        w->show();
        EXPECT_EQ(w->menu().draft().fullScreen, startOn);

        fullScreen = !startOn; // F11, handled by the screen behind the window
        QTest::keyClick(w.data(), Qt::Key_Down);
        EXPECT_EQ(w->menu().draft().fullScreen, !startOn);
        EXPECT_EQ(w->valueLabel(SettingsRow::FullScreen)->text(),
                  startOn ? QStringLiteral("切") : QStringLiteral("入"));

        while (w->menu().row() != SettingsRow::Save)
            QTest::keyClick(w.data(), Qt::Key_Down);
        QTest::keyClick(w.data(), Qt::Key_Space);
        EXPECT_TRUE(switches.empty()) << "saving switched the screen back";
        EXPECT_EQ(fullScreen, !startOn);
        EXPECT_EQ(platform::rememberedFullScreen(), !startOn);
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // gone before the stand-ins
    }
}

TEST_F(SettingsWindowTest, everyTextFitsItsPlace)
{
    goTo(SettingsRow::PadBack);
    for (int i = 0; i < 8; ++i) // to "rightshoulder", the longest name
        press(Qt::Key_Right);
    expectEveryTextFits(*w);
}

TEST(ScaledScreen, settingsWindowTextsFitAtTheScale)
{
    TestEnv env;
    PrivateSettings settings;
    SettingsWindow w(nullptr);
    if (w.devicePixelRatio() == 1)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR set";
    w.show();
    expectEveryTextFits(w);
    w.close();
}

// The help line names the keys the window answers to now; with the usual keys it is the game's own text.
TEST(SettingsKeyHelp, namesTheKeysBoundNow)
{
    TestEnv env;
    PrivateSettings settings;
    const auto help = [] {
        SettingsWindow w(nullptr);
        return w.findChild<QLabel*>(QStringLiteral("KeyHelp"))->text();
    };
    EXPECT_EQ(help(), QStringLiteral("↑↓：えらぶ　←→：変える　スペース：決める・キーを変える\nDelete：キーを外す　Esc：キャンセル"));
    platform::setActiveBindings(wasdAndJ());
    EXPECT_EQ(help(), QStringLiteral("WS：えらぶ　AD：変える　J：決める・キーを変える\nDelete：キーを外す　Esc：キャンセル"));
    platform::setActiveBindings(platform::KeyBindings::defaults());
}

// The server is typed into a box, judged before it is taken, and removed with Delete; sending waits for a
// server and is off until the player turns it on; Save keeps both in the file.
TEST_F(SettingsWindowTest, theServerIsTypedAndSendingIsTurnedOnOnlyWithAServer)
{
    goTo(SettingsRow::SendRuns);
    press(Qt::Key_Space);
    EXPECT_FALSE(w->menu().draft().player.sendRuns) << "nothing to send to yet";
    EXPECT_FALSE(message().isEmpty());

    goTo(SettingsRow::Server);
    const struct {
        const char* typed;
        const char* kept; // the row's address after
        bool told;        // a message says why it was refused
    } cases[] = {
        {"ftp://example.org", "", true},
        {"example.org", "", true},
        {"http://user:secret@example.org", "", true},
        {"  https://example.org/game  ", "https://example.org/game", false},
        {"", "https://example.org/game", false}, // a cancelled box keeps it
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080", false},
    };
    for (const auto& c : cases) {
        env.dialogs.inputs.push_back(QString::fromLatin1(c.typed));
        press(Qt::Key_Space);
        EXPECT_EQ(w->menu().draft().player.serverAddress, QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(!message().isEmpty(), c.told) << c.typed;
    }
    EXPECT_EQ(w->valueLabel(SettingsRow::Server)->text(), QStringLiteral("http://127.0.0.1:8080"));

    goTo(SettingsRow::SendRuns);
    press(Qt::Key_Space);
    EXPECT_TRUE(w->menu().draft().player.sendRuns);
    // Without a server, sending goes off with it.
    press(Qt::Key_Up);
    press(Qt::Key_Delete);
    EXPECT_TRUE(w->menu().draft().player.serverAddress.isEmpty());
    EXPECT_FALSE(w->menu().draft().player.sendRuns);

    env.dialogs.inputs.push_back(QStringLiteral("https://example.org"));
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    goTo(SettingsRow::Save);
    press(Qt::Key_Space);
    const platform::ReadSettings back = platform::readPlayerSettings(platform::gameSettingsFile());
    EXPECT_TRUE(back.problems.isEmpty());
    EXPECT_EQ(back.settings.serverAddress, QStringLiteral("https://example.org"));
    EXPECT_TRUE(back.settings.sendRuns);
    EXPECT_EQ(platform::currentPlayerSettings().serverAddress, QStringLiteral("https://example.org"));
}
