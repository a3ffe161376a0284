// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"

#include "game/rules.h"

#include "common/programvalues.h"
#include "common/screens.h"

#include <QLabel>
#include <array>
#include <cstdlib>

namespace e2e {

using game::FieldColumns;
using game::FieldRows;

// A blast from (fx, fy) reaches left/right/up/down cells as measured by measureBlast. An enemy is
// caught if it lies in the three-row horizontal band or the three-column vertical band. Example:
// fx 5, left 2, right 3 gives x from 3 to 7.
bool blastCatchesTarget(const game::PlayState& s, int fx, int fy)
{
    const game::BlastArms a = game::measureBlast(s.field, fx, fy, s.Power);
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        // Only slots with State 10 and a Kind other than 6 are checked, the same filter
        // walkingTargets uses.
        if (e.State != 10 || e.Kind == 6)
            continue;
        const bool across = e.X >= fx - a.left && e.X <= fx + a.right - 1 && std::abs(e.Y - fy) <= 1;
        const bool upDown = std::abs(e.X - fx) <= 1 && e.Y >= fy - a.up && e.Y <= fy + a.down - 1;
        if (across || upDown)
            return true;
    }
    return false;
}

// The bot acts every 70 ms from construction until it is destroyed, so its lifetime in a test
// scope bounds its play.
Bot::Bot(game::PlayWindow& w) : w_(w), timer_(std::make_unique<platform::Timer>(70, true))
{
    timer_->setHandler([this] { act(); });
}

Bot::~Bot() = default;

// Presses at most one key at a time: the old key is released before the new one goes down, and
// code 0 means none held. Repeating the current code does nothing, so a held key is not pressed
// again.
void Bot::hold(int code)
{
    if (held_ == code)
        return;
    if (held_)
        w_.keyUpCode(held_, 0);
    held_ = code;
    if (held_)
        w_.keyDownCode(held_, 0);
}

void Bot::act()
{
    game::PlayState& s = w_.state();
    // Recorded before any early return, so kills counted during a burst or a stage clear are not
    // missed.
    if (s.Killed > mostKilled)
        mostKilled = s.Killed;
    if (!w_.playing() || !w_.centerMessage->isHidden()) {
        // Cleared without a key-up call, so the next hold() presses its key fresh instead of
        // releasing one the screen never saw.
        held_ = 0; // keys go unheard now; the next stage starts with none held
        return;
    }
    if (!w_.canPause() || w_.clearTimer.enabled())
        return; // a burst is on the screen, or the stage is cleared: its end is awaited
    if (s.FireOn) {
        // A fire that flew off instead of bursting at once (its launch was blocked the first time) is
        // burst where it is, or no other fire could ever be launched.
        w_.keyDownCode(32, 0);
        w_.keyUpCode(32, 0);
        return;
    }
    if (!s.FireOn && blastCatchesTarget(s, s.HeroX, s.HeroY)) {
        // Launch and burst at once: the blast lies on the hero, whom God mode keeps alive.
        for (int i = 0; i < 2; ++i) {
            w_.keyDownCode(32, 0);
            w_.keyUpCode(32, 0);
        }
        // Counts bot-made bursts only, for the tests' failure messages and recorded properties.
        ++bursts;
        if (s.Killed > mostKilled)
            mostKilled = s.Killed;
        return;
    }
    // Breadth-first over the hero's cells to the nearest one from where a blast would catch a target.
    constexpr int N = FieldColumns * FieldRows;
    // from holds each reached cell's predecessor; -1 marks an unreached cell, and the start points
    // to itself so it is never queued again. Every cell is queued at most once, so a queue of N
    // entries cannot overflow.
    std::array<int16_t, N> from;
    from.fill(-1);
    std::array<int16_t, N> queue{};
    int head = 0, tail = 0;
    const int start = s.HeroY * FieldColumns + s.HeroX;
    from[start] = int16_t(start);
    queue[tail++] = int16_t(start);
    int goal = -1;
    while (head < tail && goal < 0) {
        const int c = queue[head++];
        const int x = c % FieldColumns, y = c / FieldColumns;
        // The start is skipped because the check before this search already found no target from
        // the hero's cell.
        if (c != start && blastCatchesTarget(s, x, y)) {
            goal = c;
            break;
        }
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& d : steps) {
            const int nx = x + d[0], ny = y + d[1];
            if (nx < 0 || ny < 0 || nx >= FieldColumns || ny >= FieldRows || !s.field.heroFits(nx, ny))
                continue;
            const int n = ny * FieldColumns + nx;
            if (from[n] < 0) {
                from[n] = int16_t(c);
                queue[tail++] = int16_t(n);
            }
        }
    }
    // No reachable cell can catch a target, so the bot lets go of its key and waits for enemies to
    // move.
    if (goal < 0) {
        hold(0);
        return;
    }
    // Walks back along the predecessors to the first step out of the start. If the goal is next to
    // the hero, from[goal] is already start and the goal itself is the step.
    int first = goal;
    while (from[first] != start)
        first = from[first];
    const int dx = first % FieldColumns - s.HeroX, dy = first / FieldColumns - s.HeroY;
    // A horizontal step is chosen before a vertical one. Because the step is one cell, exactly one
    // of dx and dy is nonzero.
    hold(dx < 0 ? 37 : dx > 0 ? 39 : dy < 0 ? 38 : 40);
}

// The screen hand-overs are routed to counters, so a test can assert that none occurred. The
// ranking time is read from the virtual clock.
void GameTest::SetUp()
{
    screens::handlers().showTitle = [this] { ++titles; };
    screens::handlers().showEnding = [this] { ++endings; };
    screens::handlers().gameOverOnStage = [](int16_t stage) { raiseContinueLimit(stage); };
    screens::handlers().rankingEntry = [this](int32_t score) {
        rankings.push_back(score);
        rankedAt = env.clock.now();
    };
    w = std::make_unique<game::PlayWindow>();
}

void GameTest::TearDown()
{
    // The timers are destroyed before the window because their handlers dereference w.
    watch_.reset();
    poll_.reset();
    w.reset();
}

void GameTest::open(int stage, bool reverse)
{
    programValues().StartStage = int16_t(stage);
    programValues().ReverseMode = reverse;
    // Clearing this lets messages() report only the game opened now.
    shown.clear();
    w->load();
    w->show();
    watchMessages();
}

void GameTest::watchMessages()
{
    poll_ = std::make_unique<platform::Timer>(10, true);
    poll_->setHandler([this] {
        const QString c = w->centerMessage->isHidden() ? QString() : w->centerMessage->text();
        // Only changes are recorded. A hidden message adds an empty entry, so the same text shown
        // twice counts twice. The first entry is added only when it is non-empty.
        if (shown.empty() ? !c.isEmpty() : shown.back().text != c)
            shown.push_back({c, env.clock.now()});
    });
}

bool GameTest::runUntilPlaying(qint64 limitMs)
{
    return env.clock.runUntil([this] { return w->playing(); }, limitMs);
}

QStringList GameTest::messages() const
{
    QStringList out;
    for (const Shown& m : shown)
        if (!m.text.isEmpty())
            out << m.text;
    return out;
}

bool GameTest::anyTimerRunning() const
{
    for (const platform::Timer* t : {&w->stageStartTimer, &w->tickTimer, &w->wipeTimer, &w->deathTimer, &w->clearTimer,
                                     &w->nextStageTimer, &w->gameOverTimer})
        if (t->running())
            return true;
    return false;
}

void GameTest::godModeOn()
{
    if (s().GodMode)
        return;
    w->keyDownCode(71, 3);
    w->keyUpCode(71, 3);
    ASSERT_TRUE(s().GodMode);
}

void GameTest::watchState()
{
    watch_ = std::make_unique<platform::Timer>(10, true);
    watch_->setHandler([this] { checkState(); });
}

void GameTest::checkState()
{
    const game::PlayState& st = w->state();
    auto broken = [this](const std::string& what) {
        // Every broken rule is counted, but only the first is described.
        if (brokenRules++ == 0)
            firstBrokenRule = what + " at " + std::to_string(env.clock.now()) + " ms";
    };
    // A hidden window is skipped so that a closed or handed-over screen reports nothing.
    if (!w->isVisible())
        return;
    int out = 0;
    for (int i = 0; i <= game::lastSlot(st); ++i) {
        const game::Enemy& e = st.Enemies[i];
        if (e.State < 1 || e.State > 10)
            continue;
        ++out;
        // A slot counts as on the field when its State is from 1 to 10, and its X and Y must not
        // exceed the field size minus 2.
        if (e.X < 0 || e.Y < 0 || e.X > FieldColumns - 2 || e.Y > FieldRows - 2)
            broken("slot " + std::to_string(i) + " out of the field at " + std::to_string(e.X) + ","
                   + std::to_string(e.Y));
    }
    if (out != st.OnField)
        broken("OnField " + std::to_string(st.OnField) + " with " + std::to_string(out) + " out");
    // A warp sets the hero down on the other zone untested: an edit stage may have grass painted over
    // that zone's path cells, and pushing on sends him back, so only a warp anchor may hold him so.
    const auto& f = st.field;
    const bool onWarp = f.WarpOn
        && ((st.HeroX == f.Warps[0].x && st.HeroY == f.Warps[0].y) || (st.HeroX == f.Warps[1].x && st.HeroY == f.Warps[1].y));
    if (w->playing() && !onWarp && !f.heroFits(st.HeroX, st.HeroY))
        broken("hero inside a wall at " + std::to_string(st.HeroX) + "," + std::to_string(st.HeroY));
    if (st.Rest < 0 || st.Score < 0)
        broken("rest " + std::to_string(st.Rest) + " score " + std::to_string(st.Score));
}

std::vector<int> GameTest::walkingTargets() const
{
    std::vector<int> out;
    const game::PlayState& st = w->state();
    for (int i = 0; i <= game::lastSlot(st); ++i)
        if (st.Enemies[i].State == 10 && st.Enemies[i].Kind != 6)
            out.push_back(i);
    return out;
}

} // namespace e2e
