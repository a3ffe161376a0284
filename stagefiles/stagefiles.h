// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two stage files: "全map.dat" (100 slots of 1420 bytes) and "全ｷｬﾗ.dat" (100 slots of 64 bytes).

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace stagefiles {

constexpr int MapColumns = 30;
constexpr int MapRows = 23;
constexpr int MapSlotLength = 1420;
constexpr int MapRecordLength = 730;
constexpr int RosterSlotLength = 64;
constexpr int KindCount = 7;
constexpr int StageCount = 100;
constexpr int FirstEditStage = 26;

inline const QString MapFileName = QStringLiteral("全map.dat");
inline const QString RosterFileName = QStringLiteral("全ｷｬﾗ.dat");

struct MapRecord {
    std::array<std::array<char, MapColumns>, MapRows> Rows{}; // one character per cell, "0".."9" as written
    std::array<int16_t, 20> Values{};                    // Values[0], Values[1]: the start cell

    static MapRecord fromSlot(const QByteArray& slot); // slot of at least 730 bytes; shorter reads as zero
    QByteArray toSlot() const;                         // 1420 bytes, filler zero
    // The digit value of a cell; a character that is not a digit gives 0.
    int16_t code(int x, int y) const;
    void setCode(int x, int y, int code) { Rows[y][x] = char('0' + code); }
};

struct RosterRecord {
    std::array<int16_t, 11> Count{};

    static RosterRecord fromSlot(const QByteArray& slot);
    QByteArray toSlot() const; // 64 bytes, reserved bytes zero
    int total() const;         // kinds 0..6, summed without overflow
};

// Readers: a slot beyond the end of a file, or a missing file, reads as all zero bytes.
MapRecord readMap(const QString& path, int stage);
RosterRecord readRoster(const QString& path, int stage);
bool writeMap(const QString& path, int stage, const MapRecord& record);
bool writeRoster(const QString& path, int stage, const RosterRecord& record);

// One stage to write into both files.
struct StageWrite {
    int stage = 0;
    MapRecord map;
    RosterRecord roster;
};

// Saves one stage into both files. The two new slots go first into a journal file beside the map
// (saveJournalPath), then each file is replaced whole by a rename, then the journal is removed; a save
// killed between the two renames is completed at the next start (finishInterruptedSave), so the files never
// stay with a new map and an old roster. A failure leaves both files as they were and puts in *why the cause.
// A folder that allows no new file (read-only, with writable files) gets both slots written in place,
// without the journal.
bool saveStage(const QString& mapPath, const QString& rosterPath, int stage, const MapRecord& map,
               const RosterRecord& roster, QString* why = nullptr);
// Saves several stages as one change, the same way: after a kill the files hold either all the old slots or
// all the new ones.
bool saveStages(const QString& mapPath, const QString& rosterPath, const QList<StageWrite>& stages,
                QString* why = nullptr);
QString saveJournalPath(const QString& mapPath); // "<map>.save"
// Why a save was refused while another copy of the game held the stage files' lock ("<map>.lock").
QString busyText();
// The first step of saveStage: the journal, put in place whole. folderRefused tells a folder that allows no
// new file.
bool writeSaveJournal(const QString& mapPath, int stage, const MapRecord& map, const RosterRecord& roster,
                      QString* why = nullptr, bool* folderRefused = nullptr);
bool writeSaveJournal(const QString& mapPath, const QList<StageWrite>& stages, QString* why = nullptr,
                      bool* folderRefused = nullptr);
// At start: completes a save that a kill interrupted, or drops a journal that cannot be used. True when a
// journal was dealt with.
bool finishInterruptedSave(const QString& mapPath, const QString& rosterPath);

} // namespace stagefiles
