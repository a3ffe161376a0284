#include "stagefiles.h"

#include "platform/filelock.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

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

// The whole file with one slot replaced; the file grows with zero bytes when the slot lies past its end.
bool withSlot(const QString& path, int slotLength, int stage, const QByteArray& slot, QByteArray& out,
              QString* why)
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
                                               : QStringLiteral("ファイル「%1」を読めません。").arg(QFileInfo(path).fileName());
            return false;
        }
        out = f.readAll();
    }
    const qint64 offset = qint64(stage - 1) * slotLength;
    if (out.size() < offset + slotLength)
        out.append(QByteArray(offset + slotLength - out.size(), '\0'));
    std::memcpy(out.data() + offset, slot.constData(), size_t(slotLength));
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

Commit commitBoth(const QString& mapPath, const QString& rosterPath, int stage, const QByteArray& mapSlot,
                const QByteArray& rosterSlot, QString* why)
{
    QByteArray mapBytes, rosterBytes, oldMap;
    if (platform::isShippedFile(mapPath) || platform::isShippedFile(rosterPath)) {
        if (why)
            *why = platform::writeFailureCause(mapPath, 0);
        return Commit::Unchanged;
    }
    if (!withSlot(mapPath, MapSlotLength, stage, mapSlot, mapBytes, why)
        || !withSlot(rosterPath, RosterSlotLength, stage, rosterSlot, rosterBytes, why))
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

constexpr char JournalMagic[8] = {'K', 'N', 'S', 'A', 'V', 'E', '1', '\0'};
constexpr int JournalLength = 8 + 2 + MapSlotLength + RosterSlotLength;

QByteArray journalBytes(int stage, const QByteArray& mapSlot, const QByteArray& rosterSlot)
{
    QByteArray j(JournalMagic, 8);
    j.append(char(stage & 0xff));
    j.append(char(stage >> 8));
    return j + mapSlot + rosterSlot;
}

// A save without the journal, for a folder that allows no new file: each slot is written in place, and the
// map slot is put back when the roster cannot be written.
bool saveInPlace(const QString& mapPath, const QString& rosterPath, int stage, const QByteArray& mapSlot,
                 const QByteArray& rosterSlot, QString* why)
{
    const QByteArray oldMap = platform::readRecord(mapPath, MapSlotLength, stage);
    if (!platform::writeRecord(mapPath, MapSlotLength, stage, mapSlot, why))
        return false;
    if (!platform::writeRecord(rosterPath, RosterSlotLength, stage, rosterSlot, why)) {
        platform::writeRecord(mapPath, MapSlotLength, stage, oldMap);
        return false;
    }
    return true;
}

} // namespace

QString busyText()
{
    return QStringLiteral("ほかのゲームがステージファイルを保存しています。少し待ってから、もう一度保存してください。");
}

QString saveJournalPath(const QString& mapPath)
{
    return mapPath + QStringLiteral(".save");
}

bool writeSaveJournal(const QString& mapPath, int stage, const MapRecord& map, const RosterRecord& roster,
                      QString* why, bool* folderRefused)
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
    const QByteArray j = journalBytes(stage, map.toSlot(), roster.toSlot());
    errno = 0;
    if (journal.write(j) != j.size() || !journal.commit()) {
        if (why)
            *why = platform::writeFailureCause(journalPath, errno);
        journal.cancelWriting();
        return false;
    }
    return true;
}

bool saveStage(const QString& mapPath, const QString& rosterPath, int stage, const MapRecord& map,
               const RosterRecord& roster, QString* why)
{
    if (stage < 1 || stage > StageCount)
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
    const QByteArray mapSlot = map.toSlot(), rosterSlot = roster.toSlot();
    const QString journalPath = saveJournalPath(mapPath);
    bool folderRefused = false;
    if (!writeSaveJournal(mapPath, stage, map, roster, why, &folderRefused))
        return folderRefused && saveInPlace(mapPath, rosterPath, stage, mapSlot, rosterSlot, why);
    const Commit done = commitBoth(mapPath, rosterPath, stage, mapSlot, rosterSlot, why);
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
    if (f.size() == JournalLength && f.open(QIODevice::ReadOnly))
        j = f.readAll();
    f.close();
    if (j.size() == JournalLength && j.startsWith(QByteArray(JournalMagic, 8))) {
        const int stage = uint8_t(j[8]) | uint8_t(j[9]) << 8;
        if (stage >= FirstEditStage && stage <= StageCount
            && commitBoth(mapPath, rosterPath, stage, j.mid(10, MapSlotLength), j.mid(10 + MapSlotLength), nullptr)
                   != Commit::Done)
            return false; // kept for the next start
    }
    QFile::remove(journalPath);
    return true;
}

} // namespace stagefiles
