// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files, and how writes fail and fall back.
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "tests/support/unprivileged.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The two stage files that chooseDataDir is asked about. Both are seeded into the shipped folder
// by Folders.
const QString Map = QStringLiteral("全map.dat");
const QString Roster = QStringLiteral("全ｷｬﾗ.dat");

// A shipped folder, a working directory and a home for the per-user folder, all temporary; restored after.
struct Folders {
    // Members are initialised in declaration order, so root exists before the paths below are
    // taken from it. Everything lives under it and goes when the QTemporaryDir is destroyed.
    QTemporaryDir root;
    QString shipped = root.filePath("shipped");
    QString work = root.filePath("work");
    QString home = root.filePath("home");
    // Captured in the member initialisers, before the constructor body changes the working
    // directory and the environment.
    QString oldCwd = QDir::currentPath();
    QByteArray oldHome = qgetenv("XDG_DATA_HOME");

    Folders()
    {
        for (const QString& d : {shipped, work, home})
            QDir().mkpath(d);
        writeFile(QDir(shipped).filePath(Map), "shipped map");
        writeFile(QDir(shipped).filePath(Roster), "shipped roster");
        setAssetDir(shipped);
        // The working directory starts empty, so only the files a test writes there count.
        QDir::setCurrent(work);
        // On Linux, AppDataLocation lies under XDG_DATA_HOME, so the per-user folder falls inside
        // the temporary root.
        qputenv("XDG_DATA_HOME", home.toUtf8());
    }
    ~Folders()
    {
        QDir::setCurrent(oldCwd);
        qputenv("XDG_DATA_HOME", oldHome);
        setAssetDir(platform::builtAssetDir());
        // The chosen data folder is set back with an empty path, so no test inherits another's
        // choice.
        setDataDir({});
    }
    // Read at each call, so it follows the XDG_DATA_HOME set in the constructor.
    QString userFolder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
};

} // namespace

TEST(DataFolder, theWorkingDirectoryIsUsedWhenItHoldsEitherStageFile)
{
    // here lists the stage files put in the working directory, usesHere whether it must be chosen,
    // and missingNamed the file the returned message must name.
    struct Case {
        const char* name;
        QStringList here;
        bool usesHere;
        QString missingNamed;
    };
    const Case cases[] = {
        {"both", {Map, Roster}, true, {}},
        {"only the map", {Map}, true, Roster},
        {"only the roster", {Roster}, true, Map},
        {"neither", {}, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh Folders per case, so no case sees files or settings left by the one before.
        Folders f;
        for (const QString& name : c.here)
            writeFile(QDir(f.work).filePath(name), "mine");
        const QString told = chooseDataDir({Map, Roster});
        // Canonical paths are compared so a temporary folder reached through a symbolic link still
        // matches.
        EXPECT_EQ(QFileInfo(dataDir()).canonicalFilePath(),
                  QFileInfo(c.usesHere ? f.work : f.userFolder()).canonicalFilePath())
            << c.name;
        if (c.missingNamed.isEmpty()) {
            EXPECT_EQ(told, QString()) << c.name;
        } else {
            EXPECT_TRUE(told.contains(QStringLiteral("「%1」がありません").arg(c.missingNamed))) << c.name;
            EXPECT_FALSE(QFile::exists(dataFile(c.missingNamed))) << c.name; // made by the first read or save
        }
        if (!c.usesHere) { // the first start copies the shipped files
            EXPECT_EQ(fileBytes(dataFile(Map)), QByteArray("shipped map")) << c.name;
        }
        // Choosing the folder never overwrites the player's own files.
        for (const QString& name : c.here)
            EXPECT_EQ(fileBytes(QDir(f.work).filePath(name)), QByteArray("mine")) << c.name;
    }
}

TEST(DataFolder, startedInTheShippedFolderTheGameStillUsesThePerUserFolder)
{
    Folders f;
    // The shipped folder holds both stage files. It must still not be taken as the working data
    // folder.
    QDir::setCurrent(f.shipped);
    EXPECT_EQ(chooseDataDir({Map, Roster}), QString());
    EXPECT_EQ(QFileInfo(dataDir()).canonicalFilePath(), QFileInfo(f.userFolder()).canonicalFilePath());
}

TEST(DataFolder, withoutAPerUserFolderNothingIsEverWrittenIntoTheShippedFolder)
{
    Folders f;
    // XDG_DATA_HOME under a plain file means the per-user folder can never be created.
    writeFile(f.root.filePath("blocker"), "a file where a folder should be");
    qputenv("XDG_DATA_HOME", f.root.filePath("blocker/data").toUtf8());
    const QString told = chooseDataDir({Map, Roster});
    EXPECT_TRUE(told.contains(QStringLiteral("保存とスコアの記録はできません"))) << told.toStdString();
    ASSERT_EQ(QFileInfo(dataDir()).canonicalFilePath(), QFileInfo(f.shipped).canonicalFilePath());
    const QStringList before = QDir(f.shipped).entryList(QDir::Files);

    QString why;
    EXPECT_FALSE(replaceFile(dataFile(Map), "overwritten", &why));
    EXPECT_TRUE(why.contains(QStringLiteral("保存はできません"))) << why.toStdString();
    EXPECT_FALSE(writeRecord(dataFile(Roster), 4, 1, "abcd"));
    EXPECT_FALSE(writeTextLine(dataFile("SCORE.DAT"), "x"));
    // A record read from a file that does not exist comes back as zeros of the requested length,
    // here 4.
    EXPECT_EQ(readRecord(dataFile("new.dat"), 4, 1), QByteArray(4, '\0'));
    // Even clean-up must not delete anything in the shipped folder.
    removeLeftoverTemporaries(f.shipped, {Map});

    EXPECT_EQ(QDir(f.shipped).entryList(QDir::Files), before);
    EXPECT_EQ(fileBytes(QDir(f.shipped).filePath(Map)), QByteArray("shipped map"));
    EXPECT_EQ(fileBytes(QDir(f.shipped).filePath(Roster)), QByteArray("shipped roster"));
}

TEST(WriteFile, aReadOnlyFolderWithAWritableFileIsWrittenInPlace)
{
    QTemporaryDir root;
    openToOthers(root.path(), false);
    const QString folder = root.filePath("ro");
    QDir().mkdir(folder);
    const QString path = QDir(folder).filePath("SCORE.DAT");
    writeFile(path, "old contents that are longer");
    // The file itself is writable by everyone, while the folder holding it is not.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    openToOthers(folder, false);
    {
        Unprivileged user;
        // Permissions are not enforced for root, so the test is only meaningful once privileges
        // are dropped.
        if (!user.bites())
            GTEST_SKIP() << "cannot leave root here";
        QString why;
        // No temporary file can be made in the folder, so success means the file was rewritten in
        // place.
        EXPECT_TRUE(replaceFile(path, "new", &why)) << why.toStdString();
        EXPECT_TRUE(writeRecord(path, 3, 2, "two", &why)) << why.toStdString();
        // A new file cannot be made there: the message names the folder, not the file.
        EXPECT_FALSE(replaceFile(QDir(folder).filePath("other.txt"), "x", &why));
        EXPECT_EQ(why, QStringLiteral("フォルダ「%1」に書き込む許可がありません。").arg(QDir::toNativeSeparators(folder)));
    }
    // replaceFile cut the longer old contents down to "new". Record 2 of 3 bytes starts at byte 3,
    // so "two" follows it.
    EXPECT_EQ(fileBytes(path), QByteArray("newtwo"));
    // No temporary file was left beside the one written.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"SCORE.DAT"});
    // Write permission on the folder is given back so the temporary directory can delete its
    // contents.
    openToOthers(folder, true);
}

TEST(WriteFile, everyFailureNamesItsCause)
{
    QTemporaryDir root;
    const QString file = root.filePath("a.dat");
    writeFile(file, "x");
    QDir().mkdir(root.filePath("b.dat"));
    struct Case {
        const char* name;
        QString path;
        int err;
        QString cause;
    };
    // Each errno maps to its own message. A missing folder is named by its native path, while the
    // folder-in-the-way and generic cases name the file. Any other errno carries the system's
    // strerror text.
    const Case cases[] = {
        {"no folder", root.filePath("gone/a.dat"), ENOENT,
         QStringLiteral("フォルダ「%1」がありません。").arg(QDir::toNativeSeparators(root.filePath("gone")))},
        {"a folder of that name", root.filePath("b.dat"), EISDIR,
         QStringLiteral("「b.dat」という名前のフォルダがあって、ファイルを置けません。")},
        {"disk full", file, ENOSPC, QStringLiteral("ディスクがいっぱいです。")},
        {"read-only disk", file, EROFS, QStringLiteral("ディスクが読み取り専用です。")},
        {"anything else", file, EIO, QStringLiteral("ファイル「a.dat」に書き込めません（%1）。").arg(QString::fromLocal8Bit(strerror(EIO)))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writeFailureCause(c.path, c.err), c.cause) << c.name;

    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    openToOthers(root.path(), true);
    // Root ignores the read-only bit, so the refusal can only be observed without privileges.
    Unprivileged user;
    if (user.bites()) {
        QString why;
        EXPECT_FALSE(replaceFile(file, "y", &why));
        EXPECT_EQ(why, QStringLiteral("ファイル「a.dat」が読み取り専用です。"));
    }
}

TEST(LeftoverTemporaries, onlyTheTemporaryFilesOfTheGamesOwnFilesGo)
{
    QTemporaryDir dir;
    // Removed names are one of the listed files, a dot, then exactly six letters or digits.
    // ".bak1234" has seven and ".abc" three, so both stay. notes.txt is not listed, and
    // "x全map.dat" only contains a listed name.
    const QStringList gone = {"全map.dat.a1B2c3", "SCORE.DAT.XyZ123", "全ｷｬﾗ.dat.000000"};
    const QStringList kept = {"全map.dat", "SCORE.DAT", "全map.dat.bak1234", "全map.dat.abc", "notes.txt.abcdef",
                              "x全map.dat.abcdef"};
    for (const QString& n : gone + kept)
        writeFile(dir.filePath(n), "x");
    removeLeftoverTemporaries(dir.path(), {"全map.dat", "全ｷｬﾗ.dat", "SCORE.DAT"});
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QStringList expected = kept;
    // Both lists are sorted so the comparison does not depend on listing order.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}
