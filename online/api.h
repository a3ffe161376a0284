// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the server says, read as untrusted input: every reply is checked for its shape, every number for
// its range and every text for its length before anything of it is used. A reply that does not fit is
// refused as a whole.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace online {

// Size caps of the replies and time limits of the requests.
constexpr qint64 MaxJsonReplyBytes = 512 * 1024;
constexpr qint64 MaxRecordingBytes = 4 * 1024 * 1024;
constexpr qint64 MaxPackBytes = 1024 * 1024;
constexpr int JsonTimeLimitMs = 15'000;
constexpr int FileTimeLimitMs = 60'000;
constexpr int ListLimit = 50; // rows asked for at a time
// The longest texts kept from a reply; longer ones are cut.
constexpr int MaxNameChars = 32;
constexpr int MaxTitleChars = 120;
constexpr int MaxReasonChars = 200;

struct Run {
    qint64 id = 0;
    QString player;
    QString status; // queued, verified, refused
    QString reason; // refused only
    QString board;  // may be empty while queued
    std::optional<qint64> score, stage, ticks; // verified only
    QString submitted;
};

struct Rank {
    qint64 rank = 0;
    QString player;
    qint64 run = 0;
    qint64 score = 0, stage = 0, ticks = 0;
    QString submitted;
};

struct Board {
    QString board;
    QString title;
    qint64 runs = 0;
};

struct Pack {
    qint64 id = 0;
    QString title, author;
    qint64 stages = 0, downloads = 0;
    QString uploaded;
    QString sha256; // 64 hex digits, lower case
};

struct Me {
    QString name;
    QList<Run> runs;
    QList<Pack> packs;
};

struct Claim {
    QString name;
    QByteArray token;
};

struct Queued {
    qint64 id = 0;
};

// Each reads one reply body; nothing when its shape, a range or a length is wrong.
std::optional<Run> parseRun(const QByteArray& json);
std::optional<Pack> parsePack(const QByteArray& json);
std::optional<Me> parseMe(const QByteArray& json);
std::optional<Claim> parseClaim(const QByteArray& json);
std::optional<Queued> parseQueued(const QByteArray& json);
std::optional<QList<Rank>> parseRanks(const QByteArray& json);
std::optional<QList<Board>> parseBoards(const QByteArray& json);
std::optional<QList<Pack>> parsePacks(const QByteArray& json);
// The CODE of an error reply ({"error": CODE, ...}): a short lower-case ASCII word; empty when the body is
// no such reply.
QString errorCode(const QByteArray& json);

// A board's name is one of main, main-N (1..25) or pack-ID-K.
bool isBoardName(const QString& board);
// The text as shown: control and direction characters taken out, cut to at most maxChars.
QString plainText(const QString& text, int maxChars);
// The hex digest of bytes, to compare with a pack's sha256.
QString sha256Hex(const QByteArray& bytes);

} // namespace online
