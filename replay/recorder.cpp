// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder.h"

#include "replaylist.h"
#include "statehash.h"

#include "game/playsession.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace replay {

namespace {
constexpr int TickTag = 2; // tickTimer, the play tick
}

Recorder::Recorder(game::PlaySession& screen) : w_(screen)
{
    w_.onInput = [this](const game::PlayInput& in) { addInput(in); };
    w_.readStage = [this](int16_t stage) {
        // A game that goes on from a recording plays its stages as they were, not as the files hold them now.
        if (const auto it = r_.stages.find(stage); recording_ && it != r_.stages.end())
            return it->second;
        const auto source = sourceStages_.find(stage);
        const game::StageRecords rec =
            source != sourceStages_.end() ? source->second : game::PlaySession::readStageFromFiles(stage);
        if (recording_)
            r_.stages[stage] = rec;
        return rec;
    };
    w_.stageAfter = [this](int16_t cleared) {
        if (const auto it = r_.nextStage.find(cleared); recording_ && it != r_.nextStage.end())
            return it->second;
        const auto source = sourceNextStage_.find(cleared);
        const int16_t next =
            source != sourceNextStage_.end() ? source->second : game::PlaySession::stageAfterInFiles(cleared);
        if (recording_)
            r_.nextStage[cleared] = next;
        return next;
    };
    w_.onEnd = [this](game::GameEnd how) { ended(how); };
    platform::Timer::setFireObserver([this](int tag) { timerFired(tag); });
}

Recorder::~Recorder()
{
    platform::Timer::setFireObserver(nullptr);
    w_.onInput = nullptr;
    w_.readStage = nullptr;
    w_.stageAfter = nullptr;
    w_.onEnd = nullptr;
}

void Recorder::begin(const game::GameStart& start)
{
    r_ = Replay{};
    sourceStages_.clear();
    sourceNextStage_.clear();
    r_.program = QCoreApplication::applicationVersion();
    r_.recorded = QDateTime::currentDateTime().toString(Qt::ISODate);
    r_.startStage = start.stage;
    r_.reverse = start.reverse;
    r_.randomState = platform::rnd().state();
    r_.godMode = w_.state().GodMode;
    ticks_ = 0;
    checkDue_ = false;
    recording_ = true;
}

void Recorder::continueFrom(const Replay& soFar, int ticks, const Replay& source)
{
    r_ = soFar;
    sourceStages_ = source.stages;
    sourceNextStage_ = source.nextStage;
    ticks_ = ticks;
    checkDue_ = false;
    recording_ = true;
}

// The fingerprint is taken when the next event comes, which is the same moment as the end of the tick
// that asked for it: nothing changes the game in between.
void Recorder::flushCheck()
{
    if (!checkDue_)
        return;
    checkDue_ = false;
    Event e;
    e.kind = Event::Check;
    e.hash = stateHash(w_.state(), platform::rnd().state());
    r_.events.push_back(e);
}

void Recorder::timerFired(int tag)
{
    if (!recording_)
        return;
    flushCheck();
    if (!r_.events.empty() && r_.events.back().kind == Event::Timer && r_.events.back().tag == tag)
        ++r_.events.back().count;
    else
        r_.events.push_back({Event::Timer, tag, 1, {}, 0});
    if (tag == TickTag && ++ticks_ % CheckEveryTicks == 0)
        checkDue_ = true;
}

void Recorder::addInput(const game::PlayInput& in)
{
    if (!recording_)
        return;
    flushCheck();
    Event e;
    e.kind = Event::Input;
    e.input = in;
    r_.events.push_back(e);
}

void Recorder::ended(game::GameEnd how)
{
    if (!recording_)
        return;
    flushCheck();
    recording_ = false;
    const game::PlayState& s = w_.state();
    r_.ending = Ending{how, s.Score, s.Stage, stateHash(s, platform::rnd().state())};
    r_.ticks = ticks_;
    if (onFinished)
        onFinished(r_);
}

QString replayFolder()
{
    return QDir(platform::dataDir()).filePath(QStringLiteral("replays"));
}

void pruneReplays(const QString& folder, const QString& justWritten)
{
    // Names begin with the date and time, so their order is the order they were played in. A kept
    // recording, or one the player renamed, is not the recorder's to remove and does not count. The one
    // just written stays whatever its name says: with the clock set back, or files from another machine,
    // it may sort before all the others.
    QStringList all = QDir(folder).entryList({QStringLiteral("*.rep")}, QDir::Files, QDir::Name);
    all.removeIf([](const QString& name) { return !isAutomaticName(name); });
    const bool keepOne = !justWritten.isEmpty() && all.removeAll(justWritten) > 0;
    while (all.size() > KeptReplays - (keepOne ? 1 : 0))
        QFile::remove(QDir(folder).filePath(all.takeFirst()));
}

QString saveReplay(const Replay& r)
{
    const QString folder = replayFolder();
    if (!QDir().mkpath(folder))
        return {};
    const QString name = QStringLiteral("%1-s%2%3%4.rep")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                             .arg(r.startStage, 2, 10, QLatin1Char('0'))
                             .arg(r.reverse ? QStringLiteral("r") : QString())
                             .arg(r.practice ? QStringLiteral("-p") : QString());
    QString path = QDir(folder).filePath(name);
    for (int n = 2; QFileInfo::exists(path) && n < 100; ++n)
        path = QDir(folder).filePath(QString(name).replace(QStringLiteral(".rep"), QStringLiteral("-%1.rep").arg(n)));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(writeReplay(r)) < 0 || !f.commit())
        return {};
    pruneReplays(folder, QFileInfo(path).fileName());
    return path;
}

} // namespace replay
