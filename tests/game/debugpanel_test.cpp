// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden debug panel: its switches, keys, read-outs and testing buttons.
#include "playscreen.h"

#include "platform/desktop/gauge.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace playtest;

namespace {

// Fixture for the debug panel tests; each test starts with stage 1 already in play.
class DebugPanelTest : public PlayScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the window exists before stages are saved and opened.
        PlayScreenTest::SetUp();
        // Stage 2 is saved as well, because the clear test waits until stage 2 is in play.
        saveStages({1, 2});
        open(1);
        runUntilPlaying();
    }
};

TEST_F(DebugPanelTest, debugInformationUncoversTheStripAndCoversItAgain)
{
    // Both heights come from the same width; the debug layout's larger twip height gives the
    // taller window.
    const int play = platform::clientSizeFromTwips(9270, 6255).height();
    const int debug = platform::clientSizeFromTwips(9270, 6490).height();
    EXPECT_EQ(w->height(), play);
    EXPECT_GE(w->debug.heroCellLabel->y(), play); // cut off in play
    EXPECT_LE(w->debug.heroCellLabel->geometry().bottom(), debug);

    // Key 73 with shift state 3 (Shift+Ctrl, as the pause tests send it) uncovers the strip. The
    // window grows to the debug height and the frame shows.
    w->keyDownCode(73, 3);
    EXPECT_EQ(w->height(), debug);
    EXPECT_EQ(w->heightTwips(), 6490);
    EXPECT_FALSE(w->debug.debugFrame->isHidden());
    // Clicking the panel's own switch covers the strip again, just as the key would.
    QTest::mouseClick(w->debug.debugInfoSwitch, Qt::LeftButton);
    EXPECT_EQ(w->height(), play);
    EXPECT_TRUE(w->debug.debugFrame->isHidden());
    w->keyDownCode(73, 1); // Shift+I alone does nothing
    EXPECT_EQ(w->height(), play);
}

TEST_F(DebugPanelTest, godModeSwitchesTheHerosPicture)
{
    QTest::mouseClick(w->debug.godSwitch, Qt::LeftButton);
    EXPECT_TRUE(s().GodMode);
    EXPECT_EQ(w->debug.godSwitch->caption(), QStringLiteral("&God Mode : On"));
    // 70 ms is one tick, so the next step redraws the hero in his god-mode colours.
    env.clock.advance(70);
    // The sample is 15 pixels into cell (10, 10) at 16 pixels a cell. The OR sets alpha so only
    // the colour is compared.
    EXPECT_EQ(w->screen.pixel(16 * 10 + 15, 16 * 10 + 15) | 0xff000000u, GodHeroColour);
    // Ctrl+Shift+G (71 with shift state 3) flips the same flag the switch does.
    w->keyDownCode(71, 3);
    EXPECT_FALSE(s().GodMode);
    EXPECT_EQ(w->debug.godSwitch->caption(), QStringLiteral("&God Mode : Off"));
    env.clock.advance(70);
    EXPECT_EQ(w->screen.pixel(16 * 10 + 15, 16 * 10 + 15) | 0xff000000u, HeroColour);
}

TEST_F(DebugPanelTest, soundSwitchSilencesEveryRequestAndTheNextLoadTurnsItOn)
{
    env.sound.played.clear();
    // While sound is off, playSound neither plays nor drops anything, whichever argument form is
    // used.
    w->toggleSound();
    EXPECT_EQ(w->debug.soundSwitch->caption(), QStringLiteral("Sound : Off"));
    w->playSound(QStringLiteral("hew.wav"));
    w->playSound(QStringLiteral("appear.wav"), true);
    EXPECT_TRUE(env.sound.played.isEmpty());
    EXPECT_TRUE(env.sound.dropped.isEmpty());
    w->toggleSound();
    EXPECT_EQ(w->debug.soundSwitch->caption(), QStringLiteral("Sound : On"));
    w->playSound(QStringLiteral("hew.wav"));
    EXPECT_EQ(env.sound.played, QStringList{QStringLiteral("hew.wav")});

    // Sound is left off before closing, so the reopened stage shows that loading resets SoundOff
    // to 0.
    w->toggleSound();
    w->close();
    open(1);
    EXPECT_EQ(s().SoundOff, 0);
    EXPECT_EQ(w->debug.soundSwitch->caption(), QStringLiteral("Sound : On"));
}

TEST_F(DebugPanelTest, graveCountClicksRaiseTheGaugeAndTheCountNeverResets)
{
    // Each raise adds 10 percent, and the grave-count button is one more raise.
    w->raiseGauge();
    EXPECT_EQ(w->loadGauge->floodPercent(), 10);
    QTest::mouseClick(w->debug.graveCountButton, Qt::LeftButton);
    EXPECT_EQ(w->loadGauge->floodPercent(), 20);
    EXPECT_TRUE(w->loadGauge->isHidden()); // seen only while a stage loads
    w->close();
    open(1);
    w->raiseGauge();
    // The counter survives close and open, going 10, 20 and then 30.
    EXPECT_EQ(w->debug.gaugeCounter, 30);
}

TEST_F(DebugPanelTest, scoreClickSetsTheScoreButLeavesItsText)
{
    // The click stores 1100 in the state but does not refresh the readout.
    QTest::mouseClick(w->scoreReadout, Qt::LeftButton);
    EXPECT_EQ(s().Score, 1100);
    EXPECT_EQ(w->scoreReadout->caption(), QStringLiteral("0"));
}

TEST_F(DebugPanelTest, scrollBarSetsThePowerOnlyWhenItMoves)
{
    // The bar starts at 8 while Power is 6, so the bar alone does not set the power.
    EXPECT_EQ(w->debug.powerBar->value(), 8);
    EXPECT_EQ(w->debug.powerBar->minimum(), 1);
    EXPECT_EQ(w->debug.powerBar->maximum(), 18);
    EXPECT_EQ(s().Power, 6);
    w->debug.powerBar->setValue(12);
    EXPECT_EQ(s().Power, 12);
    // Values past the maximum are clamped to 18 by the scroll bar, and Power follows the clamped
    // value.
    w->debug.powerBar->setValue(40);
    EXPECT_EQ(s().Power, 18);
}

TEST_F(DebugPanelTest, mouseOverTheScreenShowsItsCell)
{
    struct Case {
        QPointF at;
        const char* text;
    };
    // The expected cells fit rounding to whole pixels and then dividing by 16. For example, 479.6
    // becomes 480, which is column 30, and 367 stays in row 22.
    for (const Case& c : {Case{{37.4, 120.6}, "2,7"}, Case{{0, 0}, "0,0"}, Case{{479.6, 367}, "30,22"}}) {
        QMouseEvent move(QEvent::MouseMove, c.at, w->screenView->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w->screenView, &move);
        EXPECT_EQ(w->debug.mouseCellLabel->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(DebugPanelTest, clearClickedWithTheMouseClearsTheStageThreeSecondsLater)
{
    // A nonzero kill count shows that the button resets it.
    s().Killed = 3;
    QTest::mouseClick(w->debug.clearStageButton, Qt::LeftButton);
    EXPECT_EQ(s().Killed, 0);
    EXPECT_TRUE(w->clearTimer.enabled());
    // The budget is the 3000 ms wait before the clear, plus the later phase waits, plus 10 ms of
    // slack.
    ASSERT_TRUE(env.clock.runUntil([&] { return s().Stage == 2 && w->playing(); }, 3000 + 1100 + 2000 + 1100 + 10));
}

} // namespace
