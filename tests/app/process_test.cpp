// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started as a player starts it, for what only shows in a real process: exit codes,
// standard error, whether it waits for anything, and what it leaves in the settings.
#include "platform/desktop/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Long enough for a loaded machine; a program that waits for a box or a pipe never finishes at all.
constexpr int FinishMilliseconds = 60000;

struct Ran {
    int exitCode = -1;
    bool finished = false;
    QString out, err;
};

class Program : public ::testing::Test {
protected:
    Program()
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("HOME"), home.path());
    }

    Ran run(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(KURONEMU_BINARY), args);
        Ran r;
        r.finished = p.waitForStarted() && p.waitForFinished(FinishMilliseconds);
        if (!r.finished) {
            p.kill();
            p.waitForFinished();
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128 + p.exitCode();
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    QString settingsText() const
    {
        QFile f(home.filePath(QStringLiteral("config/kuronemu/kuronemu.conf")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QString golden(const char* name) const
    {
        return QStringLiteral(KURONEMU_SOURCE_DIR "/tests/replay/golden/") + QLatin1String(name);
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

// Files a player can point a check at that are no recordings to read: each is refused at once with exit
// 2 and a line on standard error, whatever kind of file it is.
TEST_F(Program, checksRefuseWhatIsNoRecordingAtOnce)
{
    const QString fifo = home.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = home.filePath(QStringLiteral("big.rep"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(64LL * 1024 * 1024 + 1)); // sparse: over the limit by one byte
    }
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, big, home.filePath(QStringLiteral("none.rep")),
                                home.path()}) {
        const Ran r = run({QStringLiteral("--verify-replay"), path});
        EXPECT_TRUE(r.finished) << path.toStdString();
        EXPECT_EQ(r.exitCode, 2) << path.toStdString() << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << path.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("bad_alloc"))) << r.err.toStdString();
    }
}

// Checking needs no display: not even when the session names one that is not there (as over ssh).
TEST_F(Program, checksRunWithoutADisplayWhateverThePlatformSays)
{
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const char* platform : {"xcb", "wayland", ""}) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(platform));
        const Ran r = run({QStringLiteral("--verify-replay"), golden("s01-clear.rep")});
        EXPECT_EQ(r.exitCode, 0) << platform << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QLatin1String("OK"))) << r.out.toStdString();
    }
}

// The game itself with no display at all says so and ends with 1 instead of aborting.
TEST_F(Program, aGameWithoutADisplayIsToldAndEnds)
{
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    for (const char* platform : {"xcb", ""}) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(platform));
        const Ran r = run({QStringLiteral("--data-dir"), home.filePath(QStringLiteral("d"))});
        EXPECT_EQ(r.exitCode, 1) << platform << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("画面"))) << r.err.toStdString();
    }
    EXPECT_FALSE(settingsText().contains(QLatin1String("scale")));
}

// A recording that cannot be watched is told on standard error, before any window or box opens.
TEST_F(Program, aRecordingThatCannotBeReadIsToldWithoutAWindow)
{
    for (const QString& path : {home.filePath(QStringLiteral("none.rep")), QStringLiteral("/dev/zero")}) {
        const Ran r = run({QStringLiteral("--replay"), path, QStringLiteral("--scale"), QStringLiteral("3")});
        EXPECT_TRUE(r.finished) << path.toStdString();
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(path)) << r.err.toStdString();
    }
    EXPECT_FALSE(settingsText().contains(QLatin1String("scale"))) << settingsText().toStdString();
}

// Nothing is kept from a command line that is refused, or that only checks a recording.
TEST_F(Program, onlyAnAcceptedCommandLineForAGameKeepsItsScale)
{
    const QString file = home.filePath(QStringLiteral("afile"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const QStringList& args :
         {QStringList{QStringLiteral("--scale"), QStringLiteral("3"), QStringLiteral("--data-dir"), file + "/sub"},
          QStringList{QStringLiteral("--scale"), QStringLiteral("3"), QStringLiteral("--verify-replay"),
                      golden("s01-clear.rep")},
          QStringList{QStringLiteral("--scale"), QStringLiteral("9")}}) {
        const Ran r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_FALSE(settingsText().contains(QLatin1String("scale"))) << args.join(' ').toStdString();
    }
}

// A game started with --scale and --lang leaves the player's settings file as it is, byte for byte and
// read-only, and keeps its choices in the state file; the file's unusable values and lines are named once,
// and a scale too large for the screen (offscreen: 800 x 600) is lowered with one note.
TEST_F(Program, aStartWritesOnlyTheStateFileAndNamesEachProblemOnce)
{
    const QString config = home.filePath(QStringLiteral("config/kuronemu/kuronemu.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(config).absolutePath()));
    const QByteArray handWritten = "# my own notes\n[display]\nscale=12\nfullscreen=2\n[sound]\nvolume=40\nnot a setting\n";
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(handWritten);
    }
    QFile::setPermissions(config, QFile::ReadOwner | QFile::ReadUser);
    env.insert(QStringLiteral("KURONEMU_STARTUP_MARK"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    const Ran r = run({QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--lang"), QStringLiteral("en"),
                       QStringLiteral("--data-dir"), home.filePath(QStringLiteral("d"))});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), handWritten);
    for (const char* named : {"display/scale", "display/fullscreen", "kuronemu.conf"})
        EXPECT_EQ(r.err.count(QLatin1String(named)), 1) << named << "\n" << r.err.toStdString();
    QFile state(home.filePath(QStringLiteral("state/kuronemu/state.conf")));
    ASSERT_TRUE(state.open(QIODevice::ReadOnly));
    const QByteArray kept = state.readAll();
    EXPECT_TRUE(kept.contains("scale=2")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("language=en")) << kept.toStdString();
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner);
}

// A second start with the data folder of a running copy asks that copy to the front and ends with 0,
// opening nothing; here the test is the running copy.
TEST_F(Program, aSecondStartWithTheSameDataFolderCallsTheFirstAndEnds)
{
    const QString data = home.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(data));
    platform::SingleInstance first;
    ASSERT_EQ(first.claim(data), platform::SingleInstance::Start::First);
    // The lock names this process and machine: only its owner may read it.
    EXPECT_EQ(QFile(QDir(data).filePath(QLatin1String(platform::SingleInstance::LockFileName))).permissions()
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    int calls = 0;
    first.onAnotherStart = [&] { ++calls; };
    QProcess second;
    second.setProcessEnvironment(env);
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QStringLiteral(KURONEMU_BINARY), {QStringLiteral("--data-dir"), data});
    ASSERT_TRUE(finished.wait(FinishMilliseconds));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    // The call may still be on its way: wait for events (never spin) until it is taken.
    for (int i = 0; i < 50 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
    EXPECT_EQ(calls, 1);
}

// Within one process: the second claim of a folder is Second and calls the first; a lock and socket file
// whose process was killed are taken over; another folder is a game of its own.
TEST(SingleInstance, oneGamePerFolderAndAKilledCopysLockIsTakenOver)
{
    QTemporaryDir root;
    const QString a = root.filePath(QStringLiteral("a")), b = root.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    {
        QProcess gone;
        gone.start(QStringLiteral("true"));
        ASSERT_TRUE(gone.waitForStarted());
        const qint64 pid = gone.processId();
        ASSERT_TRUE(gone.waitForFinished());
        QFile f(QDir(a).filePath(QLatin1String(platform::SingleInstance::LockFileName)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(pid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    // The killed copy left its socket file too.
    const QByteArray leftSocket = platform::SingleInstance::socketPath(platform::SingleInstance::serverName(a));
    ASSERT_FALSE(leftSocket.isEmpty());
    {
        QFile f(QFile::decodeName(leftSocket));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::SingleInstance first;
    ASSERT_EQ(first.claim(a), platform::SingleInstance::Start::First);
    int calls = 0;
    first.onAnotherStart = [&] { ++calls; };
    platform::SingleInstance second;
    EXPECT_EQ(second.claim(QDir(a).filePath(QStringLiteral("."))), platform::SingleInstance::Start::Second);
    for (int i = 0; i < 50 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
    EXPECT_EQ(calls, 1);
    platform::SingleInstance elsewhere;
    EXPECT_EQ(elsewhere.claim(b), platform::SingleInstance::Start::First);
}

} // namespace
