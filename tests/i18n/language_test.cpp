// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the language: the command line, the settings file and the settings window, and what each
// language gives for the same text.
#include "tests/i18n/languagekit.h"
#include "tests/settings/settingskit.h"
#include "tests/support/testenv.h"

#include "app/options.h"
#include "frontend/settingsmenu.h"
#include "platform/media/keys.h"
#include "platform/core/language.h"
#include "platform/media/playersettings.h"
#include "stagefiles/stagemodel.h"
#include "editor/edittexts.h"
#include "editor/editorhelp.h"
#include "frontend/helpwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using frontend::SettingsMenu;
using frontend::SettingsRow;

namespace {

// Builds an argument list with the program name in front, so the listed words are read as the
// arguments that follow it.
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
    // Each case pairs raw arguments with the code languageArgument should report, which is read
    // before the full parser runs.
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
    // The joined arguments are printed with a failure, so the failing case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(platform::languageArgument(c.arguments), QString::fromUtf8(c.found)) << c.arguments.join(' ').toStdString();
}

TEST(LanguageChoice, anArgumentWinsOverTheSettingsFileAndJapaneseIsTheDefault)
{
    PrivateSettings settings;
    // With no argument and nothing remembered, the choice is Japanese; an unknown code such as
    // "fr" falls back to Japanese too.
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::Japanese);
    EXPECT_EQ(platform::chooseLanguage(QStringLiteral("fr")), platform::Japanese);
    platform::rememberLanguage(platform::English);
    // A --lang is kept in the state file; the settings file is written only by the settings window's Save.
    EXPECT_EQ(platform::readPlayerSettings(platform::gameSettingsFile()).settings.language, platform::Japanese);
    EXPECT_EQ(platform::rememberedLanguage(), platform::English);
    // Once English is remembered, an empty argument gives the remembered language, but an explicit
    // argument still overrides it.
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::English);
    EXPECT_EQ(platform::chooseLanguage(platform::Japanese), platform::Japanese);
}

TEST(LanguageChoice, theOptionTakesOnlyALanguageTheGameSpeaks)
{
    const ParsedCommandLine en = parseCommandLine(args({"--lang", "en"}));
    EXPECT_EQ(en.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_EQ(en.options.language, platform::English);
    // Without --lang the parsed language stays empty, which leaves the decision to chooseLanguage.
    EXPECT_EQ(parseCommandLine(args({})).options.language, QString());
    // Codes in capitals name the same languages, and "auto" is auto however it is written.
    EXPECT_EQ(parseCommandLine(args({"--lang", "EN"})).options.language, platform::English);
    EXPECT_EQ(parseCommandLine(args({"--lang=Ja"})).options.language, platform::Japanese);
    EXPECT_EQ(platform::languageArgument(args({"--lang", "EN"})), platform::English);
    EXPECT_TRUE(parseCommandLine(args({"--scale", "AUTO"})).options.forgetScale);
    TestEnv env;
    // The refusal lists the known codes with the current language's separator: the Japanese text
    // joins them with an ideographic comma, the English text with a comma and a space.
    const struct {
        const QString& language;
        const char* list;
    } cases[] = {{platform::Japanese, "ja、en"}, {platform::English, "ja, en"}};
    for (const auto& c : cases) {
        // InLanguage installs the language for this iteration only and puts Japanese back when the
        // iteration ends.
        InLanguage in(c.language);
        const ParsedCommandLine fr = parseCommandLine(args({"--lang", "fr"}));
        EXPECT_EQ(fr.outcome, ParsedCommandLine::Outcome::Error);
        // The refused code itself must appear in the message, next to the list of codes the parser
        // accepts.
        EXPECT_TRUE(fr.text.contains(QStringLiteral("fr"))) << fr.text.toStdString();
        EXPECT_TRUE(fr.text.contains(QString::fromUtf8(c.list))) << fr.text.toStdString();
    }
}

TEST(Translation, englishReplacesTheJapaneseAndJapaneseComesBackByteForByte)
{
    TestEnv env;
    // Taken before any language is installed, so this is the Japanese text that must come back
    // unchanged later.
    const QString japanese = stagefiles::kindName(1);
    EXPECT_EQ(japanese, QStringLiteral("ｶｯﾊﾟ"));
    {
        InLanguage english(platform::English);
        EXPECT_EQ(platform::currentLanguage(), platform::English);
        EXPECT_EQ(stagefiles::kindName(1), QStringLiteral("Kappa"));
        EXPECT_EQ(SettingsMenu::rowName(SettingsRow::Volume), QStringLiteral("Volume"));
        // Arguments go where the English sentence wants them, not where the Japanese had them.
        SettingsMenu menu{frontend::SettingsDraft{}};
        // The test expects Space followed by a W key press to leave the message "Up: W", with the
        // row name placed before the key as the English sentence orders them.
        menu.key({}, platform::key::Space);
        menu.key(platform::PhysicalKey{Qt::Key_W}, 'W');
        EXPECT_EQ(menu.message(), QStringLiteral("Up: W"));
    }
    // The InLanguage destructor at the end of the block reinstalls Japanese, so every text checked
    // below must be Japanese again.
    EXPECT_EQ(platform::currentLanguage(), platform::Japanese);
    EXPECT_EQ(stagefiles::kindName(1), japanese);
    EXPECT_EQ(SettingsMenu::rowName(SettingsRow::Volume), QStringLiteral("音量"));
    // An unknown code is refused and leaves the current language as it was.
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
        // Every line of the help is measured, in both languages.
        for (const QString& line : help.text.split(u'\n')) {
            int columns = 0;
            for (const char32_t ch : line.toUcs4())
                columns += (ch >= 0x2E80 && ch <= 0xA4CF) || (ch >= 0xFF00 && ch <= 0xFF60) ? 2 : 1;
            EXPECT_LE(columns, 80) << line.toStdString();
        }
        const ParsedCommandLine wrong = parseCommandLine(args({"--bogus"}));
        // "Unknown option" is expected only in the English error; the Japanese error must use its
        // own wording.
        EXPECT_EQ(wrong.text.contains(QStringLiteral("Unknown option")), c.language == platform::English);
    }
}

TEST(SettingsLanguageRow, choosesAmongTheLanguagesAndSaysWhenTheChoiceTakesEffect)
{
    TestEnv env;
    frontend::SettingsDraft start;
    SettingsMenu menu(start);
    // Down is pressed until the Language row is selected, so the test does not depend on the row's
    // position.
    while (menu.row() != SettingsRow::Language)
        menu.key({}, platform::key::Down);
    EXPECT_EQ(menu.rowValue(SettingsRow::Language), QStringLiteral("日本語"));
    // Right moves to the next language. With two languages, a second Right wraps back to Japanese
    // and Left returns to English.
    menu.key({}, platform::key::Right);
    EXPECT_EQ(menu.draft().player.language, platform::English);
    // A changed language carries a note that it only takes effect at the next start.
    EXPECT_EQ(menu.rowValue(SettingsRow::Language), QStringLiteral("English（次の起動から）"));
    menu.key({}, platform::key::Right);
    EXPECT_EQ(menu.draft().player.language, platform::Japanese);
    menu.key({}, platform::key::Left);
    EXPECT_EQ(menu.draft().player.language, platform::English);

    // Restoring the defaults resets keys and sound, not the language the player reads.
    while (menu.row() != SettingsRow::Reset)
        menu.key({}, platform::key::Down);
    // Space on the Reset row restores the defaults. The volume is compared with a
    // default-constructed draft, while the language keeps the player's choice.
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
    // The language is stored under ui/language as its short code.
    EXPECT_EQ(file.value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));
    // With no argument and no remembered language, the saved file decides the choice.
    EXPECT_EQ(platform::chooseLanguage(QString()), platform::English);
    // Applying the settings makes them the current ones, which currentPlayerSettings then reports.
    platform::applyPlayerSettings(p);
    EXPECT_EQ(platform::currentPlayerSettings().language, platform::English);
}

// The titles the first version wrote in English capitals read as titles in English; in Japanese they stay
// exactly as they were.
TEST(Translation, theOldEnglishTitlesReadAsEnglishAndStayInJapanese)
{
    TestEnv env;
    // The windows are built inside the lambda, so each call reads the titles in whichever language
    // is installed at that moment.
    const auto titles = [] {
        QWidget title;
        HelpWindow play(&title);
        editor::EditorHelpWindow edit;
        return QStringList{play.windowTitle(), edit.windowTitle(), editor::texts::MainStageTitle,
                           QCoreApplication::translate("Scores", "Rank in!"), QCoreApplication::translate("Title", "Hit F1 to Help")};
    };
    // In Japanese the source strings come through untouched, capitals included.
    EXPECT_EQ(titles(), (QStringList{"HOW TO PLAY", "HOW TO EDIT", "UNABLE", "Rank in!", "Hit F1 to Help"}));
    // English stays installed until the end of the test.
    InLanguage english(platform::English);
    EXPECT_EQ(titles(), (QStringList{"How to Play", "How to Edit", "Cannot Save", "New High Score!", "F1 Help"}));
}

// A count chooses the form of the words around it: one stage, two stages.
TEST(Translation, countsTakeTheirPluralForm)
{
    TestEnv env;
    const auto row = [](int stages) {
        // The count passed as n selects the plural form and replaces %n; arg(12) then fills %1.
        // For example, row(3) in English gives "12 (3 stages)".
        return QCoreApplication::translate("Replays", "%1（%n 面）", nullptr, stages).arg(12);
    };
    EXPECT_EQ(row(1), QStringLiteral("12（1 面）"));
    EXPECT_EQ(row(3), QStringLiteral("12（3 面）"));
    InLanguage english(platform::English);
    EXPECT_EQ(row(1), QStringLiteral("12 (1 stage)"));
    EXPECT_EQ(row(3), QStringLiteral("12 (3 stages)"));
    // The count only chooses the form: n = 2 gives "Stages … exist … them", while the listed
    // numbers arrive separately through %1.
    const auto taken = [](int n, const char* list) {
        return QCoreApplication::translate("Packs", "ステージ %1 にはもうステージがあります。置きかえますか？", nullptr, n).arg(QLatin1String(list));
    };
    EXPECT_EQ(taken(1, "26"), QStringLiteral("Stage 26 already exists. Replace it?"));
    EXPECT_EQ(taken(2, "26, 27"), QStringLiteral("Stages 26, 27 already exist. Replace them?"));
}

// The whole translation by the glossary: every message finished, no Japanese left in it, and none of the
// names the glossary retired.
TEST(Translation, everyMessageIsFinishedInEnglishByTheGlossary)
{
    QFile ts(QStringLiteral(KURONEMU_SOURCE_DIR "/i18n/kuronemu_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    int messages = 0;
    QStringList wrong;
    // Names docs/glossary.md replaced, as whole words.
    QList<QRegularExpression> retired;
    // Each entry is grouped inside the word boundaries, so both alternatives of "R-\d|R-%" are
    // matched as whole words, and "s?" also covers the plural.
    for (const char* word : {"No-face", "Head", "Wheel", "Cloak", "Kasa", "R-\\d|R-%", "Secret", "recorded games?", "recordings?",
                             "Hall of Fame", "ranking", "edit stages?", "Rank in", "UNABLE"})
        retired << QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(QLatin1String(word)), QRegularExpression::CaseInsensitiveOption);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The most recent source text is kept so that a problem found in the following translation
        // can name the message.
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.name() != QLatin1String("translation"))
            continue;
        ++messages;
        // Any type attribute counts as unfinished. It is read before readElementText, because that
        // call moves the reader past the start element.
        if (xml.attributes().hasAttribute(QLatin1String("type")))
            wrong << QStringLiteral("unfinished: ") + source;
        const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QChar c : english)
            if (c.unicode() >= 0x3000 && c.unicode() < 0xFFE0) {
                wrong << QStringLiteral("Japanese left: ") + english;
                break;
            }
        for (const QRegularExpression& word : retired)
            if (english.contains(word))
                wrong << QStringLiteral("%1 in: %2").arg(word.pattern(), english);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Requiring more than 400 messages stops an empty or cut-off file from passing with no
    // problems found.
    EXPECT_GT(messages, 400);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}
