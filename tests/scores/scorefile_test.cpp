// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"
#include "tests/support/testenv.h"

#include "platform/core/paths.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace scores;

namespace {

// Writes v as four bytes, lowest byte first, at positions at to at+3. For example, 50000 (0xC350)
// becomes 50 C3 00 00. The array must already reach at+3, because indexing does not grow it.
void putLittleEndian(QByteArray& b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// The default table's record, built from its description byte by byte.
QByteArray expectedDefaultRecord()
{
    const uint32_t points[10] = {50000, 40000, 30000, 20000, 15000, 10000, 8000, 5000, 2000, 1000};
    const QByteArray names[10] = {"REMEMBER", "OLDDAYS", "FOREVER", "HYDLIDE", QByteArray::fromHex("bbdea5b7acafbdd9"),
                                  "9801/E/F", "5INCH2DD", QByteArray::fromHex("c3d734303031"), "FM-new7", "SARAKURO"};
    // The record is 400 bytes: ten four-byte scores at 0–39, ten ten-byte names at 40–139, ten
    // eight-byte dates at 140–219, then zeros up to 400. For third place (r = 2), the score sits
    // at 8, the name at 60 and the date at 156.
    QByteArray b(400, '\0');
    for (int r = 0; r < 10; ++r) {
        putLittleEndian(b, 4 * r, points[r]);
        // A name shorter than ten bytes is padded on the right with spaces, so every name field is
        // exactly ten bytes.
        b.replace(40 + 10 * r, 10, names[r].leftJustified(10, ' '));
        b.replace(140 + 8 * r, 8, "97/12/01");
    }
    return b;
}

void writeBytes(const QString& path, const QByteArray& b)
{
    // The file is opened write-only, which truncates it, so any older and longer content is gone.
    // The ASSERT only returns from this helper, not from the calling test.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

TEST(ScoreFile, defaultTableBytes)
{
    // The encoder and the hand-built record must agree on every one of the 400 bytes, including
    // the zero tail.
    EXPECT_EQ(encodeScoreTable(defaultScoreTable()), expectedDefaultRecord());
}

TEST(ScoreFile, recordReadsBackAsWritten)
{
    ScoreTable t = defaultScoreTable();
    // Ranks are indexed 1 to 10. The extremes -5 and the largest int check that a score survives
    // the four-byte field in both directions.
    t.RankScore[1] = -5;
    t.RankScore[10] = 0x7fffffff;
    // A kana name and an all-space name check that decoding undoes the name encoding and its space
    // padding, rather than trimming or losing characters.
    t.RankName[3] = QStringLiteral("あいうえお");
    t.RankName[4] = QStringLiteral("          ");
    const ScoreTable back = decodeScoreTable(encodeScoreTable(t));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(back.RankScore[r], t.RankScore[r]) << r;
        EXPECT_EQ(back.RankName[r], t.RankName[r]) << r;
        EXPECT_EQ(back.RankDate[r], t.RankDate[r]) << r;
    }
}

TEST(ScoreFile, nameFieldsNeverSplitADoubleByteCharacter)
{
    struct Case {
        QString name;
        QByteArray field;
    } cases[] = {
        {QStringLiteral("ABC"), "ABC       "},
        {QStringLiteral("あいうえおか"), QByteArray::fromHex("82a082a282a482a682a8")},
        {QStringLiteral("Aあいうえお"), QByteArray::fromHex("4182a082a282a482a620")},
        {QStringLiteral("ABCDEFGHIあ"), QByteArray::fromHex("41424344454647484920")},
        {QStringLiteral("A😀B"), "AB        "}, // code page 932 has no emoji
        {QString(), "          "},
    };
    // The cases cover a name that fits, names that fill the field or would end halfway through a
    // two-byte character, a character code page 932 cannot hold (dropped), and an empty name (all
    // spaces).
    for (const Case& c : cases)
        EXPECT_EQ(nameField(c.name), c.field) << c.name.toStdString();
}

TEST(ScoreFile, missingOrShortFileReadsAsTheDefaultTableAndIsLeftAlone)
{
    TestEnv env;
    const QString path = env.file(ScoreFileName);
    struct Case {
        bool exists;
        int size;
        ReadResult result;
        bool isDefault;
    } cases[] = {
        {false, 0, ReadResult::Missing, true},
        {true, 0, ReadResult::Short, true},
        {true, 219, ReadResult::Short, true},
        {true, 220, ReadResult::Read, false},
        {true, 400, ReadResult::Read, false},
    };
    // Scores are set to 7 * r, so rank 1 reads 7 when the file was used and 50000 when the default
    // was returned, which tells the two results apart.
    ScoreTable zeros = defaultScoreTable();
    for (int r = 1; r <= 10; ++r)
        zeros.RankScore[r] = 7 * r;
    const QByteArray full = encodeScoreTable(zeros);
    for (const Case& c : cases) {
        // Each case starts with no file, so one case's leftovers cannot satisfy the next.
        QFile::remove(path);
        if (c.exists)
            writeBytes(path, full.left(c.size));
        ReadResult got;
        const ScoreTable t = readScoreTable(path, &got);
        EXPECT_EQ(got, c.result) << c.size;
        EXPECT_EQ(t.RankScore[1], c.isDefault ? 50000 : 7) << c.size;
        // Reading must not create, repair or grow the file: its existence and size stay exactly as
        // the case left them.
        EXPECT_EQ(QFile::exists(path), c.exists) << c.size;
        if (c.exists) {
            EXPECT_EQ(fileBytes(path).size(), c.size);
        }
    }
}

TEST(ScoreFile, writeReplacesTheWholeFile)
{
    TestEnv env;
    const QString path = env.file(ScoreFileName);
    // Old content 1000 bytes long is larger than the 400-byte record, so any byte the write failed
    // to replace would show in the comparison.
    writeBytes(path, QByteArray(1000, 'x'));
    ASSERT_TRUE(writeScoreTable(path, defaultScoreTable()));
    EXPECT_EQ(fileBytes(path), expectedDefaultRecord());
}

TEST(ScoreFile, aFailedWriteLeavesTheOldTableAndTellsThePlayer)
{
    TestEnv env;
    const QString path = env.file(ScoreFileName);
    ScoreTable old = defaultScoreTable();
    old.RankScore[1] = 77777;
    ASSERT_TRUE(writeScoreTable(path, old));
    // Only reading is allowed; where the rights allow writing anyway, a folder blocks the temporary file.
    QFile::setPermissions(path, QFile::ReadOwner);
    // This is a probe: if removing the folder's write right still leaves it writable, permission
    // bits do not bind this process, and another cause of failure is needed.
    QFile::setPermissions(env.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool blockedByRights = !QFileInfo(env.dir.path()).isWritable();
    // Write rights are restored before choosing, so in the else branch the folder stays writable
    // and the only cause of failure is the missing data folder.
    QFile::setPermissions(env.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (blockedByRights)
        QFile::setPermissions(env.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    else
        platform::setDataDir(env.file(QStringLiteral("SCORE.DAT/inside")));
    // The save must report failure rather than succeed or abort.
    EXPECT_FALSE(saveDefaultScoreTable());
    // Write rights come back so that the check below and the removal of the test folder can work.
    QFile::setPermissions(env.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readScoreTable(path).RankScore[1], 77777);
    // Exactly one message is shown for the one failed save.
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    // The message names the real cause: the read-only file, or the folder that is not there.
    const QString cause = blockedByRights ? QStringLiteral("ファイル「SCORE.DAT」が読み取り専用です。")
                                          : QStringLiteral("フォルダ「%1」がありません。")
                                                .arg(QDir::toNativeSeparators(env.file(QStringLiteral("SCORE.DAT/inside"))));
    EXPECT_EQ(env.dialogs.asked[0].text, scoreWriteFailedText(cause));
}
