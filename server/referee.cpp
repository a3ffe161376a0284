// SPDX-License-Identifier: GPL-3.0-or-later
#include "referee.h"

#include "game/playsession.h"
#include "game/stageorder.h"
#include "platform/core/dialogs.h"
#include "platform/media/silent.h"
#include "platform/media/sound.h"
#include "platform/core/timer.h"
#include "replay/player.h"
#include "stagefiles/stagefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace server {

// The digest is returned as lowercase hex text, 64 characters long.
QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray recordsHash(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster)
{
    // The map slot's bytes come first, then the roster slot's, so swapping the two records changes
    // the hash.
    return sha256Hex(map.toSlot() + roster.toSlot());
}

bool Referee::loadMainStages(const QString& assetDir, QString* why)
{
    const QString mapPath = QDir(assetDir).filePath(stagefiles::MapFileName);
    const QString rosterPath = QDir(assetDir).filePath(stagefiles::RosterFileName);
    if (!QFileInfo(mapPath).isFile() || !QFileInfo(rosterPath).isFile()) {
        if (why)
            *why = QStringLiteral("the shipped stage files are not in %1").arg(assetDir);
        return false;
    }
    // Arrays are indexed by stage number 1 to 25, and slot 0 is left unused.
    for (int16_t s = 1; s <= 25; ++s) {
        mainHashes_[s] = recordsHash(stagefiles::readMap(mapPath, s), stagefiles::readRoster(rosterPath, s));
        mainNext_[s] = game::nextStage(s, mapPath);
    }
    return true;
}

Classified Referee::classify(const replay::Replay& r, Store& store) const
{
    // A refusal has an empty board plus a code and a message. An empty board is how a refusal is
    // told apart.
    auto refuse = [](const char* code, const QString& message) { return Classified{{}, QString::fromLatin1(code), message}; };
    if (r.practice)
        return refuse("practice", QStringLiteral("a practice game taken over from another recording is not ranked"));
    if (!r.ending)
        return refuse("bad_recording", QStringLiteral("the recording has no ending: the game was not finished"));
    // The debug strip's switches make a different game (no deaths, stages skipped, score set by hand).
    if (r.godMode)
        return refuse("bad_recording", QStringLiteral("the game was played with the debug strip's God mode"));
    // A single debug click or power bar input anywhere in the recording refuses the whole run.
    for (const replay::Event& e : r.events)
        if (e.kind == replay::Event::Input
            && (e.input.kind == game::PlayInput::DebugClick || e.input.kind == game::PlayInput::PowerBar))
            return refuse("bad_recording", QStringLiteral("the game was played with the debug strip's switches"));
    // The pack lookup below reads the start stage's records with at(), so this check keeps it from
    // throwing.
    if (r.stages.empty() || !r.stages.count(r.startStage))
        return refuse("bad_recording", QStringLiteral("the recording holds no records of its first stage"));

    // The main game: every stage played is a shipped one, and each followed the one before as shipped.
    QString notMain;
    // The range check comes before indexing mainHashes_. Only the first mismatch is kept as the
    // message, because later ones are skipped once notMain is set.
    for (const auto& [stage, records] : r.stages)
        if (notMain.isEmpty() && (stage < 1 || stage > 25 || recordsHash(records.map, records.roster) != mainHashes_[stage]))
            notMain = QStringLiteral("stage %1 is not the shipped main stage %1").arg(stage);
    for (const auto& [cleared, next] : r.nextStage)
        if (notMain.isEmpty() && (cleared < 1 || cleared > 25 || mainNext_[cleared] != next))
            notMain = QStringLiteral("stage %1 is not what follows main stage %2").arg(next).arg(cleared);
    const bool main = notMain.isEmpty();
    // Only a forward run from stage 1 goes on the "main" board. Any other start, or a reverse run
    // from 1, gets its own board, for example "main-7" or "main-1".
    if (main) {
        if (r.startStage == 1 && !r.reverse)
            return {QStringLiteral("main"), {}, {}};
        return {QStringLiteral("main-%1").arg(r.startStage), {}, {}};
    }

    // A pack's: the first stage's records name the candidates; every other stage played must be the
    // same pack's, in the same slot.
    const auto& first = r.stages.at(r.startStage);
    // Each pack holding the start stage's hash is a candidate. The first candidate, in the store's
    // order, whose slot holds every stage played with a matching hash gives the board, for example
    // "pack-12-3".
    for (const auto& [packId, position] :
         store.packsWithStage(r.startStage, recordsHash(first.map, first.roster))) {
        const std::map<int, QByteArray> stages = store.packStages(packId);
        bool all = true;
        for (const auto& [stage, records] : r.stages) {
            const auto it = stages.find(stage);
            if (it == stages.end() || it->second != recordsHash(records.map, records.roster))
                all = false;
        }
        if (all)
            return {QStringLiteral("pack-%1-%2").arg(packId).arg(position), {}, {}};
    }
    // The first reason the run failed the main-game check is appended, so the message says where
    // it parted from the shipped stages.
    return refuse("unknown_stage", QStringLiteral("the recording's stages are neither the shipped main stages "
                                                   "nor those of any pack here (%1)").arg(notMain));
}

Verdict Referee::play(const QByteArray& recording)
{
    Verdict v;
    const replay::ReadResult read = replay::readReplay(recording);
    // A recording the reader refuses is reported with the reader's own error and is never played.
    if (!read.replay) {
        v.reason = QStringLiteral("unreadable: ") + read.error;
        return v;
    }
    // Dialogs and sound go to Silent while the game plays. The inner block destroys the clock,
    // session and player before both are reset to null.
    platform::Silent silent;
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    {
        platform::VirtualClock clock;
        clock.setEventsBetweenSteps(false); // a session alone posts no events
        game::BlindPlay play;
        replay::Player player(play.session, clock, *read.replay, replay::Player::Pace::Full);
        const replay::Outcome o = player.run();
        // A run is verified only when playback matched the recording and reached an ending. Score,
        // stage and ticks come from this playthrough, not from the recording's claims.
        if (o.matches && o.ending) {
            v.verified = true;
            v.score = o.ending->score;
            v.stage = o.ending->stage;
            v.ticks = o.ticks;
        } else {
            v.reason = QStringLiteral("the game played here went apart from the recording: ") + o.problem;
        }
    }
    platform::setDialogs(nullptr);
    platform::setSound(nullptr);
    return v;
}

} // namespace server
