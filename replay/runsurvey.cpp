// SPDX-License-Identifier: GPL-3.0-or-later
#include "runsurvey.h"

#include "player.h"
#include "replaylist.h"

#include "game/playsession.h"
#include "platform/core/dialogs.h"
#include "platform/media/silent.h"
#include "platform/media/sound.h"
#include "platform/core/timer.h"

#include <QCoreApplication>

namespace replay {

namespace {

// Watches the fires of one pass. Each is heard just before its timer's handler runs, so the state then
// is what the fire before left.
class Surveyor {
public:
    static constexpr int StageStartTag = 1, TickTag = 2, DeathTag = 4, ClearTag = 5, NextStageTag = 6,
                         BlastStepTag = 8;

    explicit Surveyor(const game::PlayState& s) : s_(s) {}

    void fired(int tag)
    {
        noteChanges();
        if (tag == TickTag)
            survey.heroCells.emplace_back(s_.HeroX, s_.HeroY);
        if (tag == StageStartTag && !started_) {
            started_ = true;
            stageStartDue_ = true;
        } else if (tag == NextStageTag && ++nextStageFires_ % 2 == 0) {
            stageStartDue_ = true; // after a clear or a death, the second fire starts the stage
        } else if (tag == DeathTag) {
            add(RunEvent::Death);
        } else if (tag == ClearTag) {
            add(RunEvent::Clear);
        }
        inBlast_ = tag == BlastStepTag;
        if (tag == TickTag)
            ++ticks_;
    }
    void finish() { noteChanges(); }

    RunSurvey survey;

private:
    void add(RunEvent::Kind kind, int kills = 0)
    {
        survey.events.push_back({kind, ticks_, s_.Stage, kills});
    }

    // What the last fire changed: a stage begun, an item, the kills of a blast once its steps are over.
    void noteChanges()
    {
        if (stageStartDue_) {
            stageStartDue_ = false;
            add(RunEvent::StageStart);
            killed_ = s_.Killed;
        }
        if (itemAge_ == 0 && s_.item.Age > 0)
            add(RunEvent::ItemAppears);
        else if (itemAge_ > 0 && s_.item.Age == 0 && s_.HeroX == itemX_ && s_.HeroY == itemY_)
            add(RunEvent::ItemTaken);
        itemAge_ = s_.item.Age;
        itemX_ = s_.item.X;
        itemY_ = s_.item.Y;
        if (!inBlast_) {
            if (s_.Killed - killed_ >= 2)
                add(RunEvent::Chain, s_.Killed - killed_);
            killed_ = s_.Killed; // a new stage counts from 0 again
        }
    }

    const game::PlayState& s_;
    int64_t ticks_ = 0;
    bool started_ = false, stageStartDue_ = false, inBlast_ = false;
    int64_t nextStageFires_ = 0;
    int killed_ = 0;
    int itemAge_ = 0, itemX_ = 0, itemY_ = 0;
};

} // namespace

RunSurvey surveyRun(const Replay& r, platform::VirtualClock& clock)
{
    platform::Silent silent;
    platform::Dialogs* const dialogsBefore = &platform::dialogs();
    platform::Sound* const soundBefore = &platform::sound();
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    clock.setEventsBetweenSteps(false);
    RunSurvey survey;
    {
        game::BlindPlay play;
        Surveyor surveyor(play.session.state());
        const platform::Timer::FireObserver before = platform::Timer::fireObserver();
        platform::Timer::setFireObserver([&](int tag) { surveyor.fired(tag); });
        Player pass(play.session, clock, r, Player::Pace::Full);
        pass.run();
        surveyor.finish();
        platform::Timer::setFireObserver(before);
        survey = std::move(surveyor.survey);
    }
    clock.setEventsBetweenSteps(true);
    platform::setDialogs(dialogsBefore);
    platform::setSound(soundBefore);
    return survey;
}

QString runEventText(const RunEvent& e)
{
    QString what;
    switch (e.kind) {
    case RunEvent::StageStart: what = QCoreApplication::translate("Replays", "開始"); break;
    case RunEvent::Clear: what = QCoreApplication::translate("Replays", "クリア"); break;
    case RunEvent::Death: what = QCoreApplication::translate("Replays", "やられた"); break;
    case RunEvent::ItemAppears: what = QCoreApplication::translate("Replays", "アイテムが出た"); break;
    case RunEvent::ItemTaken: what = QCoreApplication::translate("Replays", "アイテムを取った"); break;
    case RunEvent::Chain:
        //: A blast that took several yokai at once; %n is how many.
        what = QCoreApplication::translate("Replays", "%n 体を一度に倒した", nullptr, e.kills);
        break;
    }
    //: One row of a replay's list of events: the stage, the time of play, what happened.
    return QCoreApplication::translate("Replays", "ステージ %1　%2　%3").arg(e.stage).arg(playLengthText(e.tick)).arg(what);
}

} // namespace replay
