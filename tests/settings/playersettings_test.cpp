// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the player's values read back, every kind of bad value falling back to its own
// default and named once, and a file that is only ever written when the player saves.
#include "platform/media/playersettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The same helpers as in the key tests.
PhysicalKey k(int qtKey) { return {qtKey, false}; }
PhysicalKey pad(int digit) { return {digit, true}; }

struct Written {
    QTemporaryDir dir;
    QString path;
    // The file sits in a temporary folder that lives as long as the object. QFile closes the file
    // when it goes out of scope, so later reads see every byte.
    explicit Written(const QByteArray& text)
    {
        path = dir.filePath(QStringLiteral("kuronemu.conf"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QByteArray bytes() const
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

ReadSettings readText(const QByteArray& text)
{
    Written w(text);
    // The Written object, and with it the folder, is deleted only after reading, because
    // ReadSettings is returned by value.
    return readPlayerSettings(QSettings(w.path, QSettings::IniFormat));
}

} // namespace

// Each case applies its change to default settings and compares. Problems are matched in order, by
// containment, so a case can name only the key and leave out the rest of the message.
TEST(SettingsFile, valuesGoodAndBad)
{
    using Change = std::function<void(PlayerSettings&)>;
    struct Case {
        const char* what;
        QByteArray text;
        Change expected;      // applied to the defaults
        QStringList problems; // the keys named as bad, in order
    };
    const Change none = [](PlayerSettings&) {};
    const Case cases[] = {
        {"no file content", "", none, {}},
        {"the player's keys", "[keys]\nup=W, I\nfire=Up\n",
         [](PlayerSettings& p) {
             p.keys.of(Action::Up) = {k(Qt::Key_W), k(Qt::Key_I)};
             p.keys.of(Action::Fire) = {k(Qt::Key_Up), {}};
         },
         {}},
        {"one key quoted with the number pad", "[keys]\nleft=\"Num+7\"\n",
         [](PlayerSettings& p) { p.keys.of(Action::Left) = {pad(Qt::Key_7), {}}; }, {}},
        {"an unknown key name", "[keys]\nup=Foo\n", none, {"keys/up"}},
        {"a reserved key", "[keys]\ndown=Escape\n", none, {"keys/down"}},
        {"a key twice in one action", "[keys]\nup=W, W\n", none, {"keys/up"}},
        {"three keys", "[keys]\nright=D, L, K\n", none, {"keys/right"}},
        {"a key with a modifier", "[keys]\nfire=Ctrl+X\n", none, {"keys/fire"}},
        {"a key of an earlier action", "[keys]\nup=W\ndown=W\n",
         [](PlayerSettings& p) { p.keys.of(Action::Up) = {k(Qt::Key_W), {}}; }, {"keys/down"}},
        {"a default key the player gave away", "[keys]\nup=Space\n",
         [](PlayerSettings& p) {
             p.keys.of(Action::Up) = {k(Qt::Key_Space), {}};
             p.keys.of(Action::Fire) = {pad(Qt::Key_0), {}};
         },
         {}},
        {"every default of fire given away", "[keys]\nup=Space, Num+0\n", none, {"keys/fire"}},
        {"an empty value", "[keys]\npause=\n", none, {"keys/pause"}},
        {"pad buttons", "[pad]\nfire=x\npause=back\nback=y\n",
         [](PlayerSettings& p) { p.pad.button = {QStringLiteral("x"), QStringLiteral("back"), QStringLiteral("y")}; },
         {}},
        {"an unknown pad button", "[pad]\nfire=zz\n", none, {"pad/fire"}},
        {"a D-pad button", "[pad]\nback=dpup\n", none, {"pad/back"}},
        {"one button for two roles", "[pad]\nfire=x\npause=x\n",
         [](PlayerSettings& p) { p.pad.button[0] = QStringLiteral("x"); }, {"pad/pause"}},
        {"a default button taken", "[pad]\npause=a\n", none, {"pad/fire"}},
        {"volume and mute", "[sound]\nvolume=40\nmuted=true\n",
         [](PlayerSettings& p) {
             p.volume = 40;
             p.muted = true;
         },
         {}},
        {"volume too high", "[sound]\nvolume=150\n", none, {"sound/volume"}},
        {"volume below zero", "[sound]\nvolume=-1\n", none, {"sound/volume"}},
        {"volume not a number", "[sound]\nvolume=loud\nmuted=yes\n", none, {"sound/volume", "sound/muted"}},
        {"the language", "[ui]\nlanguage=en\n", [](PlayerSettings& p) { p.language = QStringLiteral("en"); }, {}},
        {"a language the game does not speak", "[ui]\nlanguage=fr\n", none, {"ui/language"}},
        {"bad and good together", "[keys]\nup=W\ndown=??\n[sound]\nvolume=0\n",
         [](PlayerSettings& p) {
             p.keys.of(Action::Up) = {k(Qt::Key_W), {}};
             p.volume = 0;
         },
         {"keys/down"}},
        {"garbage", QByteArrayLiteral("\x00\xff[[[keys\n=\n\xfe\xfd=\x01\n"), none, {"3 行あります（最初は 1 行目）"}},
        {"a line that is no setting among good ones", "[sound]\nvolume=40\nlouder please\n",
         [](PlayerSettings& p) { p.volume = 40; }, {"1 行あります（最初は 3 行目）"}},
        {"comments and blank lines", "# mine\n; also mine\n\n[sound]\n  volume = 40\n",
         [](PlayerSettings& p) { p.volume = 40; }, {}},
        {"a scale the game has not", "[display]\nscale=12\n", none, {"display/scale"}},
        {"a scale that is no number", "[display]\nscale=big\n", none, {"display/scale"}},
        {"full screen neither on nor off", "[display]\nfullscreen=2\n", none, {"display/fullscreen"}},
        {"good display values", "[display]\nscale=8\nfullscreen=false\n", none, {}},
        {"a server and the consent to send", "[online]\nserver=https://example.org/game\nsend=true\n",
         [](PlayerSettings& p) {
             p.serverAddress = QStringLiteral("https://example.org/game");
             p.sendRuns = true;
         },
         {}},
        {"a consent neither on nor off", "[online]\nsend=yes\n", none, {"online/send"}},
        {"an address longer than any", "[online]\nserver=http://" + QByteArray(400, 'a') + "\n", none, {"online/server"}},
    };
    for (const Case& c : cases) {
        const ReadSettings r = readText(c.text);
        PlayerSettings expected;
        c.expected(expected);
        EXPECT_EQ(r.settings, expected) << c.what;
        // ASSERT ends the test on a count mismatch, since the loop below would otherwise index
        // past one of the lists.
        ASSERT_EQ(r.problems.size(), c.problems.size()) << c.what << ": " << r.problems.join('\n').toStdString();
        for (int i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(r.problems[i].contains(c.problems[i])) << c.what << ": " << r.problems[i].toStdString();
    }
}

// A folder or an unreadable file where the settings should be: named once, and the defaults apply.
TEST(SettingsFile, aFileThatCannotBeReadIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("kuronemu.conf"));
    // A folder stands where the file should be.
    QDir().mkpath(folder);
    const ReadSettings r = readPlayerSettings(QSettings(folder, QSettings::IniFormat));
    ASSERT_EQ(r.problems.size(), 1) << r.problems.join('\n').toStdString();
    EXPECT_TRUE(r.problems[0].contains(folder));
    // The message must hold both the path and this fixed phrase.
    EXPECT_TRUE(r.problems[0].contains(QStringLiteral("ファイルではない")));
    EXPECT_EQ(r.settings, PlayerSettings{});
}

TEST(SettingsFile, aBadValueIsNamedWithWhatWasWritten)
{
    const ReadSettings r = readText("[keys]\nup=Foo\n");
    ASSERT_EQ(r.problems.size(), 1);
    // The message quotes what was written, in corner brackets.
    EXPECT_TRUE(r.problems[0].contains(QStringLiteral("「Foo」")));
    EXPECT_TRUE(r.problems[0].contains(QStringLiteral("既定")));
}

TEST(SettingsFile, readingLeavesADamagedFileAsItWas)
{
    const QByteArray text = "[keys]\nup=Foo, Bar\n[sound]\nvolume=loud\n";
    Written w(text);
    {
        // The QSettings is closed at the end of this scope, where it would write back any change.
        // Equal bytes afterwards therefore show that reading wrote nothing.
        const QSettings file(w.path, QSettings::IniFormat);
        const ReadSettings r = readPlayerSettings(file);
        EXPECT_EQ(r.problems.size(), 2);
    }
    EXPECT_EQ(w.bytes(), text);
}

TEST(SettingsFile, whatIsSavedReadsBackTheSameInTheDocumentedForm)
{
    PlayerSettings p;
    // Two keys are written as one value, separated by a comma and a space.
    p.keys.of(Action::Up) = {k(Qt::Key_Up), k(Qt::Key_W)};
    p.keys.of(Action::Fire) = {k(Qt::Key_Return), {}};
    p.keys.of(Action::Pause) = {k(Qt::Key_Q), pad(Qt::Key_5)};
    p.pad.button = {QStringLiteral("x"), QStringLiteral("start"), QStringLiteral("y")};
    p.volume = 35;
    p.muted = true;
    // The file already holds a display value that writing the player's settings must keep, as the
    // "scale=3" line checks.
    Written w("[display]\nscale=3\n");
    {
        // The scope ends the QSettings so its changes reach the file before the bytes are read.
        QSettings file(w.path, QSettings::IniFormat);
        writePlayerSettings(file, p);
    }
    const QByteArray text = w.bytes();
    for (const char* line : {"up=Up, W", "fire=Return", "pause=Q, Num+5", "back=y", "volume=35", "muted=true",
                             "scale=3"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
    // A second reading of the same file must give back exactly p, with no problems.
    const ReadSettings r = readPlayerSettings(QSettings(w.path, QSettings::IniFormat));
    EXPECT_TRUE(r.problems.isEmpty());
    EXPECT_EQ(r.settings, p);
}
