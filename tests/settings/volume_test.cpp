// SPDX-License-Identifier: GPL-3.0-or-later
// Volume and mute reach the sound layer at once, and M mutes from any window but a text field.
#include "platform/desktop/mutekey.h"
#include "platform/media/playersettings.h"
#include "platform/media/sound.h"
#include "platform/testing/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using namespace platform;

namespace {
struct SoundLevels : ::testing::Test {
    platform::testing::RecordingSound recorder;
    ~SoundLevels() override
    {
        setSoundVolume(100);
        setSoundMuted(false);
    }
};
} // namespace

TEST_F(SoundLevels, volumeAndMuteReachTheSoundLayerAtOnce)
{
    float last = -1;
    for (int v : {0, 10, 50, 90, 100}) {
        setSoundVolume(v);
        EXPECT_EQ(recorder.level, soundLevel()) << v;
        EXPECT_GT(recorder.level, last) << v; // louder with every step
        last = recorder.level;
    }
    EXPECT_EQ(recorder.level, 1.0f);
    setSoundVolume(0);
    EXPECT_EQ(recorder.level, 0.0f);
    setSoundVolume(60);
    setSoundMuted(true);
    EXPECT_EQ(recorder.level, 0.0f);
    setSoundMuted(false);
    EXPECT_GT(recorder.level, 0.0f);
    setSoundVolume(250);
    EXPECT_EQ(soundVolume(), 100);
}

TEST_F(SoundLevels, aSoundLayerInstalledLaterStartsAtTheChosenLevel)
{
    setSoundVolume(30);
    platform::testing::RecordingSound later;
    EXPECT_EQ(later.level, soundLevel());
    EXPECT_LT(later.level, 1.0f);
}

TEST_F(SoundLevels, appliedSettingsSetTheLevel)
{
    PlayerSettings p;
    p.volume = 20;
    applyPlayerSettings(p);
    EXPECT_EQ(recorder.level, soundLevel());
    EXPECT_EQ(currentPlayerSettings().volume, 20);
    p.muted = true;
    applyPlayerSettings(p);
    EXPECT_EQ(recorder.level, 0.0f);
}

TEST_F(SoundLevels, mKeyMutesAnyWindowButNotWhileTyping)
{
    std::unique_ptr<QObject> filter(makeMuteKeyFilter(nullptr));
    qApp->installEventFilter(filter.get());
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    QTest::keyClick(&window, Qt::Key_M);
    EXPECT_TRUE(soundMuted());
    EXPECT_EQ(recorder.level, 0.0f);
    QTest::keyClick(&window, Qt::Key_M, Qt::ShiftModifier);
    EXPECT_FALSE(soundMuted());
    QTest::keyClick(field, Qt::Key_M);
    EXPECT_FALSE(soundMuted());
    EXPECT_EQ(field->text(), QStringLiteral("m"));
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier); // not M alone
    EXPECT_FALSE(soundMuted());
    qApp->removeEventFilter(filter.get());
}

// Half the slider sounds about half as loud: 10 dB down, and 10 dB more for every further halving.
TEST_F(SoundLevels, volumeFollowsLoudness)
{
    const struct {
        int volume;
        double decibels;
    } table[] = {{100, 0}, {50, -10}, {25, -20}, {12, -30.6}, {71, -4.9}};
    for (const auto& row : table) {
        setSoundVolume(row.volume);
        EXPECT_NEAR(20 * std::log10(double(soundLevel())), row.decibels, 0.2) << row.volume;
    }
}
