#include "stagefiles.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
bool withSlot(const QString& path, int slotLength, int stage, const QByteArray& slot, QByteArray& out)
{
    out.clear();
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            return false;
        out = f.readAll();
    }
    const qint64 offset = qint64(stage - 1) * slotLength;
    if (out.size() < offset + slotLength)
        out.append(QByteArray(offset + slotLength - out.size(), '\0'));
    std::memcpy(out.data() + offset, slot.constData(), size_t(slotLength));
    return true;
}

} // namespace

bool saveStage(const QString& mapPath, const QString& rosterPath, int stage, const MapRecord& map,
               const RosterRecord& roster)
{
    if (stage < 1 || stage > StageCount)
        return false;
    QByteArray mapBytes, rosterBytes;
    if (!withSlot(mapPath, MapSlotLength, stage, map.toSlot(), mapBytes)
        || !withSlot(rosterPath, RosterSlotLength, stage, roster.toSlot(), rosterBytes))
        return false;
    // A read-only file must not be replaced behind the player's back.
    for (const QString& p : {mapPath, rosterPath})
        if (QFileInfo(p).exists() && !QFileInfo(p).isWritable())
            return false;

    QSaveFile mapFile(mapPath), rosterFile(rosterPath);
    if (!mapFile.open(QIODevice::WriteOnly) || !rosterFile.open(QIODevice::WriteOnly))
        return false;
    if (mapFile.write(mapBytes) != mapBytes.size() || rosterFile.write(rosterBytes) != rosterBytes.size()
        || !mapFile.flush() || !rosterFile.flush()) {
        mapFile.cancelWriting();
        rosterFile.cancelWriting();
        return false;
    }
    // Both new files are complete on disk; keep the old map until the roster is in place too.
    QByteArray oldMap;
    const bool hadMap = QFileInfo(mapPath).exists();
    if (hadMap) {
        QFile old(mapPath);
        if (!old.open(QIODevice::ReadOnly))
            return false;
        oldMap = old.readAll();
    }
    if (!mapFile.commit()) {
        rosterFile.cancelWriting();
        return false;
    }
    if (!rosterFile.commit()) {
        if (hadMap)
            platform::replaceFile(mapPath, oldMap);
        else
            QFile::remove(mapPath);
        return false;
    }
    return true;
}

} // namespace stagefiles
