// SPDX-License-Identifier: GPL-3.0-or-later
// The built program answers on the command line in the player's language, whether --lang or the saved
// setting chose it: a check of a recording, its verdict and its refusals, and a refused option.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int FinishMilliseconds = 60000;

struct Ran {
    int exitCode = -1;
    QString out, err;
};

bool hasJapanese(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

class CommandLine : public ::testing::Test {
protected:
    CommandLine()
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("HOME"), home.path());
        write(QStringLiteral("empty.rep"), {});
        QFile golden(QStringLiteral(KURONEMU_SOURCE_DIR "/tests/replay/golden/s01-clear.rep"));
        EXPECT_TRUE(golden.open(QIODevice::ReadOnly));
        const QByteArray good = golden.readAll();
        write(QStringLiteral("good.rep"), good);
        // The same game with another score at its end: a check finds the game does not end so.
        QByteArray other = good;
        other.replace("\nend closed 4300 ", "\nend closed 4310 ");
        EXPECT_NE(other, good);
        write(QStringLiteral("other.rep"), other);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void saveLanguage(const char* code)
    {
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config/kuronemu"))));
        write(QStringLiteral("config/kuronemu/kuronemu.conf"), QByteArray("[ui]\nlanguage=") + code + '\n');
    }

    Ran run(QStringList args)
    {
        for (QString& a : args)
            a.replace(QLatin1String("HOME/"), home.path() + u'/');
        QProcess p;
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(KURONEMU_BINARY), args);
        Ran r;
        EXPECT_TRUE(p.waitForStarted() && p.waitForFinished(FinishMilliseconds)) << args.join(' ').toStdString();
        r.exitCode = p.exitCode();
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

} // namespace

// Every way a player names English gives English answers, the verdict's words and the file's faults alike;
// an empty file is empty, not unreadable at a line 0.
TEST_F(CommandLine, aCheckAnswersInEnglishHoweverEnglishWasChosen)
{
    const struct {
        const char* how;
        QStringList language;
        const char* saved;
    } cases[] = {
        {"--lang en", {QStringLiteral("--lang"), QStringLiteral("en")}, nullptr},
        {"--lang=EN", {QStringLiteral("--lang=EN")}, nullptr},
        {"the saved setting", {}, "en"},
        {"--lang en over a saved Japanese", {QStringLiteral("--lang"), QStringLiteral("En")}, "ja"},
    };
    for (const auto& c : cases) {
        if (c.saved)
            saveLanguage(c.saved);
        const auto check = [&](const char* file) {
            return run(c.language + QStringList{QStringLiteral("--verify-replay"), QStringLiteral("HOME/") + QLatin1String(file)});
        };
        const Ran empty = check("empty.rep");
        EXPECT_EQ(empty.exitCode, 2) << c.how;
        EXPECT_EQ(empty.err.trimmed(), QStringLiteral("The replay file is empty.")) << c.how;
        const Ran good = check("good.rep");
        EXPECT_EQ(good.exitCode, 0) << c.how << good.err.toStdString();
        EXPECT_TRUE(good.out.trimmed().endsWith(QLatin1String(" OK"))) << c.how << good.out.toStdString();
        const Ran other = check("other.rep");
        EXPECT_EQ(other.exitCode, 1) << c.how << other.err.toStdString();
        EXPECT_TRUE(other.out.contains(QLatin1String("MISMATCH: The ending differs from the replay"))) << c.how << other.out.toStdString();
        for (const Ran* r : {&empty, &good, &other})
            EXPECT_FALSE(hasJapanese(r->out + r->err)) << c.how << (r->out + r->err).toStdString();
    }
}

TEST_F(CommandLine, aCheckAnswersInJapaneseByDefault)
{
    const Ran empty = run({QStringLiteral("--verify-replay"), QStringLiteral("HOME/empty.rep")});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.err.trimmed(), QStringLiteral("リプレイファイルが空です。"));
    const Ran other = run({QStringLiteral("--verify-replay"), QStringLiteral("HOME/other.rep")});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.out.contains(QStringLiteral("MISMATCH: 終わりが記録と違います"))) << other.out.toStdString();
}

// A language the game does not speak is refused in the language the player reads, with that language's
// way of listing the ones it does.
TEST_F(CommandLine, anUnknownLanguageIsRefusedInThePlayersLanguage)
{
    const Ran japanese = run({QStringLiteral("--lang"), QStringLiteral("fr")});
    EXPECT_EQ(japanese.exitCode, 2);
    EXPECT_TRUE(japanese.err.contains(QStringLiteral("ja、en"))) << japanese.err.toStdString();
    saveLanguage("en");
    const Ran english = run({QStringLiteral("--lang"), QStringLiteral("fr")});
    EXPECT_EQ(english.exitCode, 2);
    EXPECT_TRUE(english.err.contains(QStringLiteral("--lang takes one of ja, en (got: fr)"))) << english.err.toStdString();
    EXPECT_FALSE(hasJapanese(english.err)) << english.err.toStdString();
}
