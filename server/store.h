// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the server keeps: players (only their token's hash), runs with their verification state,
// stage packs with the records of each of their stages. Every write is one transaction; a run is in the
// queue from the moment its submission commits, and leaves it only in the same transaction that stores
// its verdict, so a killed process loses no accepted run and never verifies one twice.

#include "database.h"
#include "metrics.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace server {

struct PlayerRow {
    int64_t id = 0;
    QString name;
    QByteArray tokenHash; // hex
    bool hidden = false;
};

struct RunRow {
    int64_t id = 0;
    QString player;
    QString status; // queued, verified, refused
    QString reason;
    QString board;
    std::optional<int64_t> score, stage, ticks;
    QString submitted;
    bool hidden = false;
};

struct RankRow {
    int64_t run = 0;
    QString player;
    int64_t score = 0, stage = 0, ticks = 0;
    QString submitted;
};

struct BoardRow {
    QString board, title;
    int64_t runs = 0;
};

struct PackRow {
    int64_t id = 0;
    QString title, author;
    int64_t stages = 0, downloads = 0;
    QString uploaded, sha256;
};

struct PackStage {
    int slot = 0;
    QByteArray recordsSha256; // hex, of the map slot's bytes then the roster slot's
};

// What playing a run through gave.
struct Verdict {
    bool verified = false;
    QString reason; // refused: why
    int64_t score = 0, stage = 0, ticks = 0;
};

enum class Hideable { Run, Pack, Player };

class Store {
public:
    Store(Database& db, Metrics& metrics) : db_(db), metrics_(metrics) {}

    // Brings the schema to the newest version; safe when several processes start at once.
    void migrate();
    int schemaVersion();

    // Empty when the name is taken.
    std::optional<int64_t> addPlayer(const QString& name, const QByteArray& tokenHash, const QString& now);
    std::optional<PlayerRow> playerByTokenHash(const QByteArray& tokenHash);

    // The run's id; empty when the same recording is stored already.
    std::optional<int64_t> addRun(int64_t player, const QByteArray& recording, const QByteArray& sha256,
                                  const QString& board, const QString& now);
    std::optional<RunRow> run(int64_t id);
    std::optional<QByteArray> verifiedRecording(int64_t id);
    std::vector<RunRow> runsOf(int64_t player);
    std::vector<RankRow> ranks(const QString& board, int limit, int offset);
    std::vector<BoardRow> boards();
    int64_t queueLength();

    // Takes the oldest queued run no other worker holds, plays it through with check, and stores the
    // verdict in the same transaction. False when the queue was empty.
    bool verifyNext(const std::function<Verdict(const QByteArray& recording)>& check, const QString& worker,
                    const QString& now);

    // The pack's id; empty when the same pack bytes are stored already.
    std::optional<int64_t> addPack(int64_t player, const QString& title, const QByteArray& bytes,
                                   const QByteArray& sha256, const std::vector<PackStage>& stages, const QString& now);
    std::optional<PackRow> pack(int64_t id);
    std::vector<PackRow> packs(bool byDownloads, const QString& text, const QString& author, int limit, int offset);
    std::vector<PackRow> packsOf(int64_t player);
    // The bytes, counting one download.
    std::optional<QByteArray> downloadPack(int64_t id);
    // Packs (visible) holding a stage with these records in this slot: pack id -> position (from 1).
    std::vector<std::pair<int64_t, int>> packsWithStage(int slot, const QByteArray& recordsSha256);
    std::map<int, QByteArray> packStages(int64_t pack); // slot -> records hash

    bool hide(Hideable what, int64_t id);

private:
    Database& db_;
    Metrics& metrics_;
};

} // namespace server
