// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module is found in the build folder the tests point to, and gives a player that
// takes a sound and a level change (silently here: the tests have no audio device).
#include "platform/core/paths.h"
#include "platform/media/soundmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <gtest/gtest.h>
#include <memory>

TEST(SoundModule, isFoundAndMakesAPlayer)
{
    platform::setSoundModuleDir(platform::builtModuleDir());
    const QString file = platform::soundModuleFile();
    platform::setSoundModuleDir({});
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).fileName(), QLatin1String(platform::SoundModuleFileName));
    QLibrary module(file);
    const auto make = reinterpret_cast<platform::MakeEffectPlayer>(module.resolve(platform::MakeEffectPlayerSymbol));
    ASSERT_NE(make, nullptr) << module.errorString().toStdString();
    std::unique_ptr<platform::EffectPlayer> player(make());
    ASSERT_NE(player, nullptr);
    const QString wav = QDir(platform::builtAssetDir()).filePath(QStringLiteral("appear.wav"));
    ASSERT_TRUE(QFileInfo(wav).isFile());
    player->play(wav, false, 0.5f);
    player->play(wav, true, 0.5f);
    player->setLevel(0);
}

// A copy of the program moved away from both its build and its install finds no module and stays silent.
TEST(SoundModule, isMissingWhereNeitherBuildNorInstallIs)
{
    qputenv("KURONEMU_NO_BUILD_ASSETS", "1");
    const QString file = platform::soundModuleFile();
    qunsetenv("KURONEMU_NO_BUILD_ASSETS");
    EXPECT_TRUE(file.isEmpty()) << file.toStdString();
}
