// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the language: the command line, the settings file and the settings window, and what each
// language gives for the same text.
#include "tests/i18n/languagekit.h"
#include "tests/settings/settingskit.h"
#include "tests/support/testenv.h"

#include "app/options.h"
#include "frontend/settingsmenu.h"
#include "platform/keys.h"
#include "platform/language.h"
#include "platform/playersettings.h"
#include "stagefiles/stagemodel.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using frontend::SettingsMenu;
using frontend::SettingsRow;

namespace {

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out{QStringLiteral("kuronemu")};
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

} // namespace

TEST(LanguageChoice, theCommandLineNamesTheLanguageBeforeAnythingIsParsed)
{
    const struct {
        QStringList arguments;
        const char* found;
    } cases[] = {
        {args({"--lang", "en"}), "en"},
        {args({"--lang=ja"}), "ja"},
        {args({"--scale", "2", "--lang", "en", "--fullscreen"}), "en"},
        {args({"--lang", "ja", "--lang", "en"}), "en"}, // the last one counts, as for every option
        {args({"--lang", "fr"}), "fr"},                  // named here, refused by the parser
        {args({"--lang"}), ""},
        {args({"--", "--lang", "en"}), ""},
        {args({}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::languageArgument(c.arguments), QString::fromUtf8(c.found)) << c.arguments.join(' ').toStdString();
}

TEST(LanguageChoice, anArgumentWinsOverTheSettingsFileAndJapaneseIsTheDefault)
{
    PrivateSettings settings;
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::Japanese);
    EXPECT_EQ(platform::chooseLanguage(QStringLiteral("fr")), platform::Japanese);
    platform::rememberLanguage(platform::English);
    // A --lang is kept in the state file; the settings file is written only by the settings window's Save.
    EXPECT_EQ(platform::readPlayerSettings(platform::gameSettingsFile()).settings.language, platform::Japanese);
    EXPECT_EQ(platform::rememberedLanguage(), platform::English);
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::English);
    EXPECT_EQ(platform::chooseLanguage(platform::Japanese), platform::Japanese);
}

TEST(LanguageChoice, theOptionTakesOnlyALanguageTheGameSpeaks)
{
    const ParsedCommandLine en = parseCommandLine(args({"--lang", "en"}));
    EXPECT_EQ(en.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_EQ(en.options.language, platform::English);
    EXPECT_EQ(parseCommandLine(args({})).options.language, QString());
    const ParsedCommandLine fr = parseCommandLine(args({"--lang", "fr"}));
    EXPECT_EQ(fr.outcome, ParsedCommandLine::Outcome::Error);
    EXPECT_TRUE(fr.text.contains(QStringLiteral("fr"))) << fr.text.toStdString();
    EXPECT_TRUE(fr.text.contains(QStringLiteral("ja、en"))) << fr.text.toStdString();
}

TEST(Translation, englishReplacesTheJapaneseAndJapaneseComesBackByteForByte)
{
    TestEnv env;
    const QString japanese = stagefiles::kindName(1);
    EXPECT_EQ(japanese, QStringLiteral("ｶｯﾊﾟ"));
    {
        InLanguage english(platform::English);
        EXPECT_EQ(platform::currentLanguage(), platform::English);
        EXPECT_EQ(stagefiles::kindName(1), QStringLiteral("Kappa"));
        EXPECT_EQ(SettingsMenu::rowName(SettingsRow::Volume), QStringLiteral("Volume"));
        // Arguments go where the English sentence wants them, not where the Japanese had them.
        SettingsMenu menu{frontend::SettingsDraft{}};
        menu.key({}, platform::key::Space);
        menu.key(platform::PhysicalKey{Qt::Key_W}, 'W');
        EXPECT_EQ(menu.message(), QStringLiteral("\"W\" now does \"Up\""));
    }
    EXPECT_EQ(platform::currentLanguage(), platform::Japanese);
    EXPECT_EQ(stagefiles::kindName(1), japanese);
    EXPECT_EQ(SettingsMenu::rowName(SettingsRow::Volume), QStringLiteral("音量"));
    EXPECT_FALSE(platform::installLanguage(QStringLiteral("fr")));
    EXPECT_EQ(platform::currentLanguage(), platform::Japanese);
}

TEST(Translation, theHelpFollowsTheLanguageAndFitsEightyColumns)
{
    TestEnv env;
    const struct {
        const QString& language;
        const char* usage;
    } cases[] = {{platform::Japanese, "使い方: kuronemu [オプション]"}, {platform::English, "Usage: kuronemu [options]"}};
    for (const auto& c : cases) {
        InLanguage in(c.language);
        const ParsedCommandLine help = parseCommandLine(args({"--help"}));
        ASSERT_EQ(help.outcome, ParsedCommandLine::Outcome::Help);
        EXPECT_TRUE(help.text.startsWith(QString::fromUtf8(c.usage))) << help.text.toStdString();
        EXPECT_TRUE(help.text.contains(QStringLiteral("--lang <LANG>")));
        for (const QString& line : help.text.split(u'\n')) {
            int columns = 0;
            for (const char32_t ch : line.toUcs4())
                columns += (ch >= 0x2E80 && ch <= 0xA4CF) || (ch >= 0xFF00 && ch <= 0xFF60) ? 2 : 1;
            EXPECT_LE(columns, 80) << line.toStdString();
        }
        const ParsedCommandLine wrong = parseCommandLine(args({"--bogus"}));
        EXPECT_EQ(wrong.text.contains(QStringLiteral("Unknown option")), c.language == platform::English);
    }
}

TEST(SettingsLanguageRow, choosesAmongTheLanguagesAndSaysWhenTheChoiceTakesEffect)
{
    TestEnv env;
    frontend::SettingsDraft start;
    SettingsMenu menu(start);
    while (menu.row() != SettingsRow::Language)
        menu.key({}, platform::key::Down);
    EXPECT_EQ(menu.rowValue(SettingsRow::Language), QStringLiteral("日本語"));
    menu.key({}, platform::key::Right);
    EXPECT_EQ(menu.draft().player.language, platform::English);
    EXPECT_EQ(menu.rowValue(SettingsRow::Language), QStringLiteral("English（次の起動から）"));
    menu.key({}, platform::key::Right);
    EXPECT_EQ(menu.draft().player.language, platform::Japanese);
    menu.key({}, platform::key::Left);
    EXPECT_EQ(menu.draft().player.language, platform::English);

    // Restoring the defaults resets keys and sound, not the language the player reads.
    while (menu.row() != SettingsRow::Reset)
        menu.key({}, platform::key::Down);
    menu.key({}, platform::key::Space);
    EXPECT_EQ(menu.draft().player.language, platform::English);
    EXPECT_EQ(menu.draft().player.volume, frontend::SettingsDraft{}.player.volume);
}

TEST(SettingsLanguageRow, theSavedChoiceIsInTheFileForTheNextStart)
{
    PrivateSettings settings;
    platform::PlayerSettings p;
    p.language = platform::English;
    QSettings file = platform::gameSettingsFile();
    platform::writePlayerSettings(file, p);
    EXPECT_EQ(file.value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::English);
    platform::applyPlayerSettings(p);
    EXPECT_EQ(platform::currentPlayerSettings().language, platform::English);
}
