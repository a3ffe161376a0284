// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/files.h"
#include "platform/core/random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

// Records are numbered from 1, and record n covers bytes (n-1)*size up to n*size, so writing
// record 2 of 64 bytes leaves a 128-byte file.
TEST(RecordFile, readPastEndIsZeroAndMissingFileIsCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.dat");
    // Reading record 3 from a file that does not exist yet gives 64 zero bytes, and the read
    // creates the file.
    EXPECT_EQ(readRecord(path, 64, 3), QByteArray(64, '\0'));
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_TRUE(writeRecord(path, 64, 2, QByteArray(64, 'x')));
    EXPECT_EQ(QFile(path).size(), 128);
    EXPECT_EQ(readRecord(path, 64, 1), QByteArray(64, '\0')); // the gap is zero
    EXPECT_EQ(readRecord(path, 64, 2), QByteArray(64, 'x'));
    ASSERT_TRUE(writeRecord(path, 64, 1, QByteArray(64, 'y')));
    EXPECT_EQ(readRecord(path, 64, 2), QByteArray(64, 'x')); // other records keep their bytes
    // A short last record reads as far as it goes, then zero.
    QFile f(path);
    // Appending "abc" makes the file 131 bytes, so record 3, which starts at byte 128, holds only
    // three real bytes.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("abc");
    f.close();
    EXPECT_EQ(readRecord(path, 64, 3), QByteArray("abc") + QByteArray(61, '\0'));
}

TEST(RecordFile, writeIntoReadOnlyFolderFails)
{
    QTemporaryDir dir;
    // The owner can list the folder but not write into it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString path = dir.filePath("r.dat");
    // This probe tells whether the permissions are enforced at all. Where they are not, the writes
    // below would succeed.
    const bool root = QFile(dir.filePath("probe")).open(QIODevice::WriteOnly);
    if (root)
        GTEST_SKIP() << "running as a user who can write anywhere";
    EXPECT_FALSE(writeRecord(path, 4, 1, "abcd"));
    EXPECT_FALSE(replaceFile(path, "abcd"));
    // Write permission is given back so that the temporary folder can be removed afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Cp932, encodesCutsAndDrops)
{
    EXPECT_EQ(toCp932(QStringLiteral("ｻﾞ･ｷｬｯｽﾙ")), QByteArray("\xbb\xde\xa5\xb7\xac\xaf\xbd\xd9"));
    EXPECT_EQ(toCp932(QStringLiteral("裏技")), QByteArray("\x97\xa0\x8b\x5a"));
    EXPECT_EQ(toCp932(QStringLiteral("A😀B")), QByteArray("AB")); // not in code page 932: left out
    EXPECT_EQ(fromCp932(QByteArray("\x97\xa0\x8b\x5a")), QStringLiteral("裏技"));
    // Ten bytes never split a double-byte character.
    const QByteArray nine = toCp932(QStringLiteral("ABCDEFGHI"));
    // Nine bytes plus a two-byte character make eleven bytes. Cutting at ten would split that
    // character, so all of it is dropped.
    EXPECT_EQ(cutCp932(nine + toCp932(QStringLiteral("墓")), 10), nine);
    // Six two-byte characters make twelve bytes, which cut to five whole characters, ten bytes.
    EXPECT_EQ(cutCp932(toCp932(QStringLiteral("墓墓墓墓墓墓")), 10).size(), 10);
    EXPECT_EQ(cutCp932(toCp932(QStringLiteral("ｱｲｳ")), 10).size(), 3);
}

TEST(TextFile, lineInCp932WithCrLfReplacesOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    // The 100 bytes written here must not survive behind the shorter new line.
    ASSERT_TRUE(replaceFile(path, QByteArray(100, 'z')));
    ASSERT_TRUE(writeTextLine(path, QStringLiteral("裏")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x97\xa0\r\n"));
}

TEST(Random, uniformInRangeAndSeeded)
{
    Random a, b;
    // Both generators get the same seed, so they must give the same sequence.
    a.seed(7);
    b.seed(7);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float u = a.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ASSERT_EQ(u, b.next());
        sum += u;
    }
    // Over 10000 uniform draws the mean should lie within 0.02 of 0.5.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    for (int i = 0; i < 1000; ++i) {
        const int r = a.below(4);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
    }
}

TEST(Today, twoDigitYearMonthDay)
{
    setToday(QDate(1997, 12, 1));
    EXPECT_EQ(todayText(), QStringLiteral("97/12/01"));
    setToday(QDate(2026, 3, 9));
    EXPECT_EQ(todayText(), QStringLiteral("26/03/09"));
    // With an empty date the test checks only the length, since yy/MM/dd is eight characters.
    setToday({});
    EXPECT_EQ(todayText().size(), 8);
}
