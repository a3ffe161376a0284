// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagefiles/stagefiles.h"

#include "tests/support/unprivileged.h"

#include "platform/core/filelock.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <sys/stat.h>
#include <utility>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace stagefiles;

namespace {

// A map that is neither all one code nor symmetric: code 1 where (x + y) % 3 == 0, else 0. It also
// holds one positive and one negative value, to show the byte order and sign of stored values.
// Cell (2, 1) gives 3 % 3 == 0, so 1; cell (1, 1) gives 2, so 0.
MapRecord sampleMap()
{
    MapRecord m;
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            m.setCode(x, y, (x + y) % 3 == 0 ? 1 : 0);
    m.Values[0] = 3;
    m.Values[1] = -2;
    return m;
}

} // namespace

// A map slot is 1420 bytes. It starts with 30 ASCII digits per row, so cell (x, y) sits at byte y
// * 30 + x. From byte 690 come the values as little-endian 16-bit integers: -2 is 0xfffe, stored
// low byte first as fe ff. Only the first two values are non-zero, so every byte from 694 on is
// zero, and reading the slot back gives the same cells and values.
TEST(MapRecordLayout, slotBytesAsLaidOut)
{
    MapRecord m = sampleMap();
    const QByteArray slot = m.toSlot();
    ASSERT_EQ(slot.size(), 1420);
    EXPECT_EQ(slot[0], '1');     // cell (0, 0)
    EXPECT_EQ(slot[30 + 2], '1'); // cell (2, 1)
    EXPECT_EQ(slot[30 + 1], '0');
    EXPECT_EQ(uint8_t(slot[690]), 3);
    EXPECT_EQ(uint8_t(slot[691]), 0);
    EXPECT_EQ(uint8_t(slot[692]), 0xfe); // -2 little-endian
    EXPECT_EQ(uint8_t(slot[693]), 0xff);
    EXPECT_EQ(slot.mid(694), QByteArray(1420 - 694, '\0'));
    const MapRecord back = MapRecord::fromSlot(slot);
    EXPECT_EQ(back.Rows, m.Rows);
    EXPECT_EQ(back.Values, m.Values);
}

// Bytes other than digits read as code 0. The space at offset 1 and the 'x' at offset 689, which
// is cell (29, 22), both give 0. The bytes from 690 on are 'x' as well, and fromSlot still returns
// the cells.
TEST(MapRecordLayout, nonDigitsReadAsPathAndFillerIsIgnored)
{
    QByteArray slot(1420, 'x');
    slot[0] = '9';
    slot[1] = ' ';
    const MapRecord m = MapRecord::fromSlot(slot);
    EXPECT_EQ(m.code(0, 0), 9);
    EXPECT_EQ(m.code(1, 0), 0);
    EXPECT_EQ(m.code(29, 22), 0);
}

// Eleven 16-bit counts fill the first 22 bytes, little-endian, so kind 6 sits at byte 12 and kind
// 7 at byte 14. The other 42 of the 64 bytes stay zero. total adds kinds 0 to 6: 3 + 2 = 5,
// leaving out the 7 of kind 7.
TEST(RosterRecordLayout, countsLittleEndianAndTotal)
{
    RosterRecord r;
    r.Count = {3, 0, 0, 0, 0, 0, 2, 7, 0, 0, 0};
    const QByteArray slot = r.toSlot();
    ASSERT_EQ(slot.size(), 64);
    EXPECT_EQ(slot[0], 3);
    EXPECT_EQ(slot[12], 2);
    EXPECT_EQ(slot[14], 7);
    EXPECT_EQ(slot.mid(22), QByteArray(42, '\0'));
    EXPECT_EQ(RosterRecord::fromSlot(slot).Count, r.Count);
    EXPECT_EQ(r.total(), 5); // kinds 0..6 only
}

// Stages count from 1, so stage n starts at byte (n - 1) * 1420. Writing stage 26 with no file
// present makes a 36920-byte file with the slot at 35500. Stage 100 lands at 140580 and makes the
// file 142000 bytes. Writing stage 27 afterwards must leave 26 and 100 as they were.
TEST(StageFiles, slotsAtTheirOffsetsAndOtherSlotsKept)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    const MapRecord m = sampleMap();
    ASSERT_TRUE(writeMap(map, 26, m));
    EXPECT_EQ(QFile(map).size(), 26 * 1420); // the file grows to hold the slot
    EXPECT_EQ(fileBytes(map).mid(35500, 1420), m.toSlot());
    ASSERT_TRUE(writeMap(map, 100, m));
    EXPECT_EQ(QFile(map).size(), 142000);
    EXPECT_EQ(fileBytes(map).mid(140580, 1420), m.toSlot());

    MapRecord other = m;
    other.Values[0] = 7;
    ASSERT_TRUE(writeMap(map, 27, other));
    EXPECT_EQ(readMap(map, 26).Values[0], 3);
    EXPECT_EQ(readMap(map, 27).Values[0], 7);
    EXPECT_EQ(readMap(map, 100).Rows, m.Rows);

    RosterRecord r;
    r.Count[4] = 9;
    // Roster slot 100 starts at byte 99 * 64 = 6336, and kind 4's count occupies bytes 8 and 9 of
    // it.
    ASSERT_TRUE(writeRoster(roster, 100, r));
    EXPECT_EQ(fileBytes(roster).size(), 6400);
    EXPECT_EQ(fileBytes(roster)[6336 + 8], 9);
}

// A file that does not exist and a slot past the end of a short file both read as an all-zero
// record rather than failing. Here only map slot 1 exists, so slot 2 reads as zero.
TEST(StageFiles, missingFileOrSlotPastEndReadsAsZero)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    const MapRecord none = readMap(map, 50);
    EXPECT_EQ(none.Rows[0][0], 0);
    EXPECT_EQ(none.Values[0], 0);
    EXPECT_EQ(readRoster(roster, 50).total(), 0);
    ASSERT_TRUE(writeMap(map, 1, sampleMap()));
    EXPECT_EQ(readMap(map, 2).Rows[5][5], 0);
}

// saveStage writes stage 30 into both files in one call. The map bytes of slot 1 and the roster
// count of stage 1, written beforehand, must come through unchanged.
TEST(StageFiles, saveStageWritesBothSlotsAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    ASSERT_TRUE(writeMap(map, 1, sampleMap()));
    RosterRecord r1;
    r1.Count[0] = 4;
    ASSERT_TRUE(writeRoster(roster, 1, r1));
    const QByteArray before = fileBytes(map).left(1420);

    RosterRecord r30;
    r30.Count[6] = 1;
    ASSERT_TRUE(saveStage(map, roster, 30, sampleMap(), r30));
    EXPECT_EQ(fileBytes(map).left(1420), before);
    EXPECT_EQ(readMap(map, 30).Values[0], 3);
    EXPECT_EQ(readRoster(roster, 30).Count[6], 1);
    EXPECT_EQ(readRoster(roster, 1).Count[0], 4);
}

// Two copies of the game save into the same files. Saves of different stages, one after the other, keep
// both; while the other copy holds the files' lock a save is refused with a sentence and writes nothing,
// and once the lock is free it goes through. A pipe where a stage file should be is refused, not waited on.
TEST(StageFiles, savesTakeTurnsUnderTheFilesLock)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    RosterRecord r;
    r.Count[2] = 7;
    ASSERT_TRUE(saveStage(map, roster, 40, sampleMap(), r));
    ASSERT_TRUE(saveStage(map, roster, 41, MapRecord{}, RosterRecord{}));
    EXPECT_EQ(readRoster(roster, 40).Count[2], 7);
    const QByteArray before = fileBytes(map) + fileBytes(roster);

    // A second lock taken here on the same lock path plays the other copy of the game holding the
    // files.
    QLockFile other(platform::FileLock::lockPathOf(map));
    ASSERT_TRUE(other.tryLock(0));
    // The wait is set to zero so that the refusal comes at once rather than after the lock's usual
    // wait. The old value is put back at the end of the test.
    const int wait = std::exchange(platform::FileLock::waitMilliseconds(), 0);
    QString why;
    EXPECT_FALSE(saveStage(map, roster, 40, MapRecord{}, RosterRecord{}, &why));
    EXPECT_EQ(why, busyText());
    // A refused save changes neither file and leaves no journal behind.
    EXPECT_EQ(fileBytes(map) + fileBytes(roster), before);
    EXPECT_FALSE(QFileInfo::exists(saveJournalPath(map)));
    other.unlock();
    // Once the lock is released, the same save goes through, and stage 40's kind-2 count goes from
    // 7 to 0.
    EXPECT_TRUE(saveStage(map, roster, 40, MapRecord{}, RosterRecord{}, &why));
    EXPECT_EQ(readRoster(roster, 40).Count[2], 0);
    platform::FileLock::waitMilliseconds() = wait;
}

TEST(StageFiles, aPipeInPlaceOfAStageFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    // A FIFO sits at the roster's path. Opening a FIFO for reading normally blocks until a writer
    // appears, so the test finishes only if neither saveStage nor readRoster waits on it. The
    // refusal text must name the roster path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(roster).constData(), 0600), 0);
    QString why;
    EXPECT_FALSE(saveStage(map, roster, 40, sampleMap(), RosterRecord{}, &why));
    EXPECT_TRUE(why.contains(roster)) << why.toStdString();
    EXPECT_EQ(readRoster(roster, 40).Count[0], 0); // read as empty, at once
}

TEST(StageFiles, failedSaveLeavesBothFilesAsTheyWere)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(MapFileName);
    ASSERT_TRUE(writeMap(map, 1, sampleMap()));
    const QByteArray before = fileBytes(map);
    // The roster's name is taken by a folder: it cannot be written, so the map must stay too.
    const QString roster = dir.filePath(RosterFileName);
    // A folder under the roster's name makes the roster write fail. The map, written in the same
    // save, must be left byte for byte as before. The save to stage 101 is refused as well.
    ASSERT_TRUE(QDir().mkpath(roster));
    EXPECT_FALSE(saveStage(map, roster, 26, sampleMap(), RosterRecord{}));
    EXPECT_EQ(fileBytes(map), before);
    EXPECT_FALSE(saveStage(map, roster, 101, sampleMap(), RosterRecord{}));
}

namespace {

// Holds one edit stage, 30, saved with an empty map and nine of kind 0, plus the new map and
// roster a save would put there. dir is declared first so that it exists when map and roster take
// their paths from it. The two checks compare only what tells old from new: the map's cells and
// the roster's counts.
struct SavedPair {
    QTemporaryDir dir;
    QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    RosterRecord oldRoster, newRoster;
    MapRecord newMap = sampleMap();

    SavedPair()
    {
        oldRoster.Count[0] = 9;
        newRoster.Count[0] = 2;
        writeMap(map, 30, MapRecord{});
        writeRoster(roster, 30, oldRoster);
    }
    bool mapIsNew() const { return readMap(map, 30).Rows == newMap.Rows; }
    bool rosterIsNew() const { return readRoster(roster, 30).Count == newRoster.Count; }
};

} // namespace

// finishInterruptedSave must report whether it found a journal. When one exists it completes the
// save, so both files hold the new stage; without one, both keep the old. In every case no journal
// may be left afterwards.
TEST(StageSaveJournal, aSaveKilledAtAnyStepLeavesAPairThatAgreesAfterTheNextStart)
{
    // The files as a kill leaves them after each step of saveStage, made with the steps' own writers.
    struct Case {
        const char* name;
        bool journal, mapReplaced, rosterReplaced;
        bool expectNew;
    };
    const Case cases[] = {
        {"before the journal is in place", false, false, false, false},
        {"after the journal", true, false, false, true},
        {"between the two renames", true, true, false, true},
        {"before the journal is removed", true, true, true, true},
    };
    for (const Case& c : cases) {
        SavedPair p;
        if (c.journal) {
            ASSERT_TRUE(writeSaveJournal(p.map, 30, p.newMap, p.newRoster)) << c.name;
        }
        if (c.mapReplaced) {
            ASSERT_TRUE(writeMap(p.map, 30, p.newMap));
        }
        if (c.rosterReplaced) {
            ASSERT_TRUE(writeRoster(p.roster, 30, p.newRoster));
        }
        EXPECT_EQ(finishInterruptedSave(p.map, p.roster), c.journal) << c.name;
        EXPECT_EQ(p.mapIsNew(), c.expectNew) << c.name;
        EXPECT_EQ(p.rosterIsNew(), c.expectNew) << c.name;
        EXPECT_FALSE(QFile::exists(saveJournalPath(p.map))) << c.name;
    }
}

TEST(StageSaveJournal, aCompleteSaveLeavesNoJournalAndAnUnusableJournalIsDropped)
{
    SavedPair p;
    // A save that runs to its end removes its own journal.
    ASSERT_TRUE(saveStage(p.map, p.roster, 30, p.newMap, p.newRoster));
    EXPECT_TRUE(p.mapIsNew() && p.rosterIsNew());
    EXPECT_FALSE(QFile::exists(saveJournalPath(p.map)));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QFile real(saveJournalPath(p.map));
    // A well-formed journal, but for stage 5, a main stage. Its bytes also set the length for the
    // cut and foreign cases.
    ASSERT_TRUE(writeSaveJournal(p.map, 5, MapRecord{}, RosterRecord{})); // a main stage: never saved by the editor
    const QByteArray mainStage = fileBytes(saveJournalPath(p.map));
    const Case cases[] = {
        {"empty", {}},
        {"cut short", mainStage.left(100)},
        {"for a main stage", mainStage},
        {"foreign", QByteArray(mainStage.size(), 'z')},
    };
    const QByteArray map = fileBytes(p.map), roster = fileBytes(p.roster);
    // Each bad journal is written over the real one. finishInterruptedSave still reports that it
    // found a journal, deletes it, and leaves both files byte for byte as they were.
    for (const Case& c : cases) {
        ASSERT_TRUE(real.open(QIODevice::WriteOnly | QIODevice::Truncate));
        real.write(c.bytes);
        real.close();
        EXPECT_TRUE(finishInterruptedSave(p.map, p.roster)) << c.name;
        EXPECT_FALSE(QFile::exists(saveJournalPath(p.map))) << c.name;
        EXPECT_EQ(fileBytes(p.map), map) << c.name;
        EXPECT_EQ(fileBytes(p.roster), roster) << c.name;
    }
    EXPECT_FALSE(finishInterruptedSave(p.map, p.roster)); // nothing to do
}

TEST(StageSaveJournal, aReadOnlyFolderWithWritableFilesIsSavedInPlace)
{
    // Both files are made readable and writable by everyone, while the folder itself is set with
    // openToOthers false. The save then runs as an unprivileged user, or the test is skipped where
    // that user cannot be taken.
    SavedPair p;
    openToOthers(p.dir.path(), true);
    for (const QString& f : {p.map, p.roster})
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    openToOthers(p.dir.path(), false);
    {
        Unprivileged user;
        if (!user.bites())
            GTEST_SKIP() << "cannot leave root here";
        QString why;
        EXPECT_TRUE(saveStage(p.map, p.roster, 30, p.newMap, p.newRoster, &why)) << why.toStdString();
    }
    EXPECT_TRUE(p.mapIsNew());
    EXPECT_TRUE(p.rosterIsNew());
    // The save went into the files in place: the folder still holds just the two files, with no
    // journal or other file beside them.
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files).size(), 2);
    openToOthers(p.dir.path(), true);
}

namespace {

// Three edit slots, each with an old stage, and the new set an import would put there.
struct SavedSet {
    QTemporaryDir dir;
    QString map = dir.filePath(MapFileName), roster = dir.filePath(RosterFileName);
    QList<StageWrite> oldSet, newSet;

    SavedSet()
    {
        // k numbers the stages 30, 31 and 77, which get 10, 11 and 12 of kind 0 in the old set.
        // The new set is copied from the old before that count is set, so it has 0 of kind 0, 20 +
        // k of kind 1 and a grave code at cell (k, 0). k is stepped in the last of these lines.
        int k = 0;
        for (int stage : {30, 31, 77}) {
            StageWrite before{stage, sampleMap(), RosterRecord{}}, after = before;
            before.roster.Count[0] = int16_t(10 + k);
            after.map.setCode(k, 0, 9);
            after.roster.Count[1] = int16_t(20 + k++);
            writeMap(map, stage, before.map);
            writeRoster(roster, stage, before.roster);
            oldSet.append(before);
            newSet.append(after);
        }
    }
    // True when every slot holds the set's stage.
    bool holds(const QList<StageWrite>& set) const
    {
        for (const StageWrite& s : set)
            if (readMap(map, s.stage).toSlot() != s.map.toSlot() || readRoster(roster, s.stage).Count != s.roster.Count)
                return false;
        return true;
    }
    // Writes a set's maps, rosters or both straight into their slots, leaving the files as a kill
    // between two steps would.
    void writeFiles(const QList<StageWrite>& set, bool maps, bool rosters) const
    {
        for (const StageWrite& s : set) {
            if (maps)
                writeMap(map, s.stage, s.map);
            if (rosters)
                writeRoster(roster, s.stage, s.roster);
        }
    }
};

} // namespace

// The same four kill points as for a single stage, here with a journal holding three slots. With a
// journal, every slot ends with the new stage; without one, every slot keeps the old.
TEST(StageSaveJournal, anImportKilledAtAnyStepLeavesTheOldSetOrTheNewOne)
{
    struct Case {
        const char* name;
        bool journal, mapsReplaced, rostersReplaced;
        bool expectNew;
    };
    const Case cases[] = {
        {"before the journal is in place", false, false, false, false},
        {"after the journal", true, false, false, true},
        {"between the two renames", true, true, false, true},
        {"before the journal is removed", true, true, true, true},
    };
    for (const Case& c : cases) {
        SavedSet s;
        if (c.journal) {
            ASSERT_TRUE(writeSaveJournal(s.map, s.newSet)) << c.name;
        }
        s.writeFiles(s.newSet, c.mapsReplaced, c.rostersReplaced);
        EXPECT_EQ(finishInterruptedSave(s.map, s.roster), c.journal) << c.name;
        EXPECT_TRUE(s.holds(c.expectNew ? s.newSet : s.oldSet)) << c.name;
        EXPECT_FALSE(QFile::exists(saveJournalPath(s.map))) << c.name;
    }
}

TEST(StageSaveJournal, aSeveralSlotJournalThatCannotBeUsedIsDroppedAndTheOldSetStays)
{
    SavedSet s;
    ASSERT_TRUE(writeSaveJournal(s.map, s.newSet));
    // whole is a valid three-slot journal, and withMain moves its second entry to stage 3, a main
    // stage. countTooLarge sets byte 8 to 4 while the journal holds three entries; this is the
    // case named a count past its slots.
    const QByteArray whole = fileBytes(saveJournalPath(s.map));
    QList<StageWrite> withMain = s.newSet;
    withMain[1].stage = 3;
    ASSERT_TRUE(writeSaveJournal(s.map, withMain));
    const QByteArray mainStage = fileBytes(saveJournalPath(s.map));
    QByteArray countTooLarge = whole;
    countTooLarge[8] = char(4);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 1)},
        {"one byte too many", whole + 'x'},
        {"a count past its slots", countTooLarge},
        {"a main stage among the slots", mainStage},
    };
    // Reference bytes for both files: each bad journal must be dropped with these left unchanged.
    const QByteArray map = fileBytes(s.map), roster = fileBytes(s.roster);
    for (const auto& c : cases) {
        QFile j(saveJournalPath(s.map));
        ASSERT_TRUE(j.open(QIODevice::WriteOnly | QIODevice::Truncate));
        j.write(c.bytes);
        j.close();
        EXPECT_TRUE(finishInterruptedSave(s.map, s.roster)) << c.name;
        EXPECT_FALSE(QFile::exists(saveJournalPath(s.map))) << c.name;
        EXPECT_EQ(fileBytes(s.map), map) << c.name;
        EXPECT_EQ(fileBytes(s.roster), roster) << c.name;
    }
}

TEST(StageFiles, saveStagesWritesEverySlotAndKeepsTheRest)
{
    SavedSet s;
    // Stage 5, a main slot, is written first. Its bytes at offset 4 * MapSlotLength must survive
    // the import of the three edit stages.
    writeMap(s.map, 5, sampleMap());
    const QByteArray mainSlot = fileBytes(s.map).mid(4 * MapSlotLength, MapSlotLength);
    ASSERT_TRUE(saveStages(s.map, s.roster, s.newSet));
    EXPECT_TRUE(s.holds(s.newSet));
    EXPECT_EQ(fileBytes(s.map).mid(4 * MapSlotLength, MapSlotLength), mainSlot);
    EXPECT_FALSE(QFile::exists(saveJournalPath(s.map)));
    // A single save still writes the journal every earlier version of the game reads.
    ASSERT_TRUE(writeSaveJournal(s.map, {s.oldSet.front()}));
    EXPECT_TRUE(fileBytes(saveJournalPath(s.map)).startsWith(QByteArray("KNSAVE1\0", 8)));
}
