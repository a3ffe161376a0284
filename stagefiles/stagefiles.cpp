// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagefiles.h"

#include "platform/core/filelock.h"
#include "platform/core/files.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <QCoreApplication>

namespace stagefiles {

namespace {

int16_t readInt16(const QByteArray& b, int offset)
{
    if (offset + 2 > b.size())
        return 0;
    return int16_t(uint16_t(uint8_t(b[offset])) | uint16_t(uint8_t(b[offset + 1])) << 8);
}

void writeInt16(QByteArray& b, int offset, int16_t v)
{
    b[offset] = char(uint16_t(v) & 0xff);
    b[offset + 1] = char(uint16_t(v) >> 8);
}

} // namespace

MapRecord MapRecord::fromSlot(const QByteArray& slot)
{
    MapRecord r;
    if (slot.size() < MapRecordLength)
        return r;
    for (int y = 0; y < MapRows; ++y)
        std::memcpy(r.Rows[y].data(), slot.constData() + MapColumns * y, MapColumns);
    for (int i = 0; i < 20; ++i)
        r.Values[i] = readInt16(slot, 690 + 2 * i);
    return r;
}

QByteArray MapRecord::toSlot() const
{
    QByteArray slot(MapSlotLength, '\0');
    for (int y = 0; y < MapRows; ++y)
        std::memcpy(slot.data() + MapColumns * y, Rows[y].data(), MapColumns);
    for (int i = 0; i < 20; ++i)
        writeInt16(slot, 690 + 2 * i, Values[i]);
    return slot;
}

int16_t MapRecord::code(int x, int y) const
{
    const char c = Rows[y][x];
    return (c >= '0' && c <= '9') ? int16_t(c - '0') : int16_t(0);
}

RosterRecord RosterRecord::fromSlot(const QByteArray& slot)
{
    RosterRecord r;
    for (int k = 0; k < 11; ++k)
        r.Count[k] = readInt16(slot, 2 * k);
    return r;
}

QByteArray RosterRecord::toSlot() const
{
    QByteArray slot(RosterSlotLength, '\0');
    for (int k = 0; k < 11; ++k)
        writeInt16(slot, 2 * k, Count[k]);
    return slot;
}

int RosterRecord::total() const
{
    int sum = 0;
    for (int k = 0; k < KindCount; ++k)
        sum += Count[k];
    return sum;
}

MapRecord readMap(const QString& path, int stage)
{
    return MapRecord::fromSlot(platform::readRecord(path, MapSlotLength, stage));
}

RosterRecord readRoster(const QString& path, int stage)
{
    return RosterRecord::fromSlot(platform::readRecord(path, RosterSlotLength, stage));
}

bool writeMap(const QString& path, int stage, const MapRecord& record)
{
    return platform::writeRecord(path, MapSlotLength, stage, record.toSlot());
}

bool writeRoster(const QString& path, int stage, const RosterRecord& record)
{
    return platform::writeRecord(path, RosterSlotLength, stage, record.toSlot());
}

namespace {

// The whole file with the slots replaced; the file grows with zero bytes when a slot lies past its end.
struct Slot {
    int stage;
    QByteArray bytes;
};

bool withSlots(const QString& path, int slotLength, const QList<Slot>& entries, QByteArray& out, QString* why)
{
    out.clear();
    QFile f(path);
    if (const QString odd = platform::notRegularFileCause(path); !odd.isEmpty() && !QFileInfo(path).isDir()) {
        if (why)
            *why = odd; // a pipe in the data folder would hold the save for ever
        return false;
    }
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            if (why)
                *why = QFileInfo(path).isDir() ? platform::writeFailureCause(path, EISDIR)
                                               : QCoreApplication::translate("StageFiles", "ファイル「%1」を読めません。").arg(QFileInfo(path).fileName());
            return false;
        }
        out = f.readAll();
    }
    for (const Slot& slot : entries) {
        const qint64 offset = qint64(slot.stage - 1) * slotLength;
        if (out.size() < offset + slotLength)
            out.append(QByteArray(offset + slotLength - out.size(), '\0'));
        std::memcpy(out.data() + offset, slot.bytes.constData(), size_t(slotLength));
    }
    return true;
}

// Puts one new whole file in place by a rename.
bool commitWhole(const QString& path, const QByteArray& bytes, QString* why)
{
    QSaveFile f(path);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        const int err = errno;
        f.cancelWriting();
        if (why)
            *why = platform::writeFailureCause(path, err);
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        if (why)
            *why = platform::writeFailureCause(path, errno);
        return false;
    }
    return true;
}

enum class Commit { Done, Unchanged, Torn }; // Torn: new map, old roster, and the old map could not return

QList<Slot> mapSlots(const QList<StageWrite>& stages)
{
    QList<Slot> found;
    for (const StageWrite& s : stages)
        found.append({s.stage, s.map.toSlot()});
    return found;
}

QList<Slot> rosterSlots(const QList<StageWrite>& stages)
{
    QList<Slot> found;
    for (const StageWrite& s : stages)
        found.append({s.stage, s.roster.toSlot()});
    return found;
}

Commit commitBoth(const QString& mapPath, const QString& rosterPath, const QList<Slot>& maps,
                  const QList<Slot>& rosters, QString* why)
{
    QByteArray mapBytes, rosterBytes, oldMap;
    if (platform::isShippedFile(mapPath) || platform::isShippedFile(rosterPath)) {
        if (why)
            *why = platform::writeFailureCause(mapPath, 0);
        return Commit::Unchanged;
    }
    if (!withSlots(mapPath, MapSlotLength, maps, mapBytes, why)
        || !withSlots(rosterPath, RosterSlotLength, rosters, rosterBytes, why))
        return Commit::Unchanged;
    const bool hadMap = QFileInfo(mapPath).exists();
    if (hadMap) {
        QFile old(mapPath);
        if (!old.open(QIODevice::ReadOnly))
            return Commit::Unchanged;
        oldMap = old.readAll();
    }
    if (!commitWhole(mapPath, mapBytes, why))
        return Commit::Unchanged;
    if (!commitWhole(rosterPath, rosterBytes, why)) {
        const bool restored = hadMap ? platform::replaceFile(mapPath, oldMap) : QFile::remove(mapPath);
        return restored ? Commit::Unchanged : Commit::Torn;
    }
    return Commit::Done;
}

// One stage's journal: the magic, the stage, its two slots. Several stages (an import) use the second
// magic, a count and then stage and slots for each; a single save keeps the first form, which every
// earlier version of the game completes too.
constexpr char JournalMagic[8] = {'K', 'N', 'S', 'A', 'V', 'E', '1', '\0'};
constexpr char ManyJournalMagic[8] = {'K', 'N', 'S', 'A', 'V', 'E', '2', '\0'};
constexpr int JournalEntryLength = 2 + MapSlotLength + RosterSlotLength;
constexpr int JournalLength = 8 + JournalEntryLength;

void appendInt16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

int int16At(const QByteArray& b, int offset)
{
    return uint8_t(b[offset]) | uint8_t(b[offset + 1]) << 8;
}

QByteArray journalBytes(const QList<StageWrite>& stages)
{
    QByteArray j;
    if (stages.size() == 1) {
        j.append(JournalMagic, 8);
    } else {
        j.append(ManyJournalMagic, 8);
        appendInt16(j, int(stages.size()));
    }
    for (const StageWrite& s : stages) {
        appendInt16(j, s.stage);
        j += s.map.toSlot();
        j += s.roster.toSlot();
    }
    return j;
}

// The stages a journal holds; empty when it is damaged or names a slot a save never writes.
QList<StageWrite> journalStages(const QByteArray& j)
{
    QList<StageWrite> stages;
    int count = 0, at = 0;
    if (j.size() == JournalLength && j.startsWith(QByteArray(JournalMagic, 8))) {
        count = 1;
        at = 8;
    } else if (j.size() >= 10 && j.startsWith(QByteArray(ManyJournalMagic, 8))) {
        count = int16At(j, 8);
        at = 10;
        if (count < 1 || count > StageCount || j.size() != 10 + qint64(count) * JournalEntryLength)
            return {};
    }
    for (int k = 0; k < count; ++k, at += JournalEntryLength) {
        const int stage = int16At(j, at);
        if (stage < FirstEditStage || stage > StageCount)
            return {};
        stages.append({stage, MapRecord::fromSlot(j.mid(at + 2, MapSlotLength)),
                       RosterRecord::fromSlot(j.mid(at + 2 + MapSlotLength, RosterSlotLength))});
    }
    return stages;
}

// A save without the journal, for a folder that allows no new file: each slot is written in place, and the
// slots already written are put back when one cannot be written.
bool saveInPlace(const QString& mapPath, const QString& rosterPath, const QList<StageWrite>& stages, QString* why)
{
    struct Old {
        int stage;
        QByteArray map, roster;
    };
    QList<Old> written;
    auto rollBack = [&] {
        for (const Old& o : written) {
            platform::writeRecord(mapPath, MapSlotLength, o.stage, o.map);
            platform::writeRecord(rosterPath, RosterSlotLength, o.stage, o.roster);
        }
        return false;
    };
    for (const StageWrite& s : stages) {
        Old old{s.stage, platform::readRecord(mapPath, MapSlotLength, s.stage),
                platform::readRecord(rosterPath, RosterSlotLength, s.stage)};
        if (!platform::writeRecord(mapPath, MapSlotLength, s.stage, s.map.toSlot(), why))
            return rollBack();
        written.append(old);
        if (!platform::writeRecord(rosterPath, RosterSlotLength, s.stage, s.roster.toSlot(), why))
            return rollBack();
    }
    return true;
}

bool writeJournal(const QString& mapPath, const QList<StageWrite>& stages, QString* why, bool* folderRefused)
{
    const QString journalPath = saveJournalPath(mapPath);
    QSaveFile journal(journalPath);
    errno = 0;
    if (!journal.open(QIODevice::WriteOnly)) {
        if (folderRefused)
            *folderRefused = errno == EACCES || !QFileInfo(QFileInfo(journalPath).absolutePath()).isWritable();
        if (why)
            *why = platform::writeFailureCause(journalPath, errno);
        return false;
    }
    const QByteArray j = journalBytes(stages);
    errno = 0;
    if (journal.write(j) != j.size() || !journal.commit()) {
        if (why)
            *why = platform::writeFailureCause(journalPath, errno);
        journal.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

QString busyText()
{
    return QCoreApplication::translate("StageFiles", "ほかのゲームがステージファイルを保存しています。少し待ってから、もう一度保存してください。");
}

QString saveJournalPath(const QString& mapPath)
{
    return mapPath + QStringLiteral(".save");
}

bool writeSaveJournal(const QString& mapPath, int stage, const MapRecord& map, const RosterRecord& roster,
                      QString* why, bool* folderRefused)
{
    return writeJournal(mapPath, {StageWrite{stage, map, roster}}, why, folderRefused);
}

bool writeSaveJournal(const QString& mapPath, const QList<StageWrite>& stages, QString* why, bool* folderRefused)
{
    return !stages.isEmpty() && writeJournal(mapPath, stages, why, folderRefused);
}

bool saveStage(const QString& mapPath, const QString& rosterPath, int stage, const MapRecord& map,
               const RosterRecord& roster, QString* why)
{
    return saveStages(mapPath, rosterPath, {StageWrite{stage, map, roster}}, why);
}

bool saveStages(const QString& mapPath, const QString& rosterPath, const QList<StageWrite>& stages, QString* why)
{
    if (stages.isEmpty() || stages.size() > StageCount)
        return false;
    for (const StageWrite& s : stages)
        if (s.stage < 1 || s.stage > StageCount)
            return false;
    // A read-only file must not be replaced behind the player's back; nothing goes into the shipped folder.
    for (const QString& p : {mapPath, rosterPath}) {
        if (platform::isShippedFile(p) || (QFileInfo(p).exists() && !QFileInfo(p).isWritable())) {
            if (why)
                *why = platform::writeFailureCause(p, EACCES);
            return false;
        }
    }
    // Another copy of the game may save or import into the same files: one save at a time, each reading
    // the files as they are under the lock. A save that cannot have the lock leaves the stage unsaved in
    // the editor rather than overwrite the other copy's.
    platform::FileLock lock(mapPath);
    if (!lock.lock() && QFileInfo(QFileInfo(mapPath).absolutePath()).isWritable()) {
        if (why)
            *why = busyText();
        return false;
    }
    const QString journalPath = saveJournalPath(mapPath);
    bool folderRefused = false;
    if (!writeJournal(mapPath, stages, why, &folderRefused))
        return folderRefused && saveInPlace(mapPath, rosterPath, stages, why);
    const Commit done = commitBoth(mapPath, rosterPath, mapSlots(stages), rosterSlots(stages), why);
    // With the old map back in place the journal goes; if even that failed, it stays so that the next start
    // completes the save and the pair agrees again.
    if (done != Commit::Torn)
        QFile::remove(journalPath);
    return done == Commit::Done;
}

bool finishInterruptedSave(const QString& mapPath, const QString& rosterPath)
{
    const QString journalPath = saveJournalPath(mapPath);
    if (!QFileInfo::exists(journalPath))
        return false;
    platform::FileLock lock(mapPath); // a journal being written by another copy's save is not ours to finish
    if (!lock.lock() && QFileInfo(QFileInfo(mapPath).absolutePath()).isWritable())
        return false;
    QFile f(journalPath);
    if (!f.exists())
        return false;
    QByteArray j;
    // The largest journal holds every slot; anything larger is no journal of ours.
    constexpr qint64 Largest = 10 + qint64(StageCount) * JournalEntryLength;
    if (f.size() <= Largest && f.open(QIODevice::ReadOnly))
        j = f.readAll();
    f.close();
    const QList<StageWrite> stages = journalStages(j);
    if (!stages.isEmpty()
        && commitBoth(mapPath, rosterPath, mapSlots(stages), rosterSlots(stages), nullptr) != Commit::Done)
        return false; // kept for the next start
    QFile::remove(journalPath);
    return true;
}

} // namespace stagefiles
