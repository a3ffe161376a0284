// SPDX-License-Identifier: GPL-3.0-or-later
#include "playbot.h"
#include "standstill.h"

#include "game/hero.h"
#include "game/rules.h"
#include "game/tick.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using game::FieldColumns;
using game::FieldRows;

// Tells the bot how its run ended.
struct BotHost final : game::QuietHost {
    bool killed = false, cleared = false;
    void killHero() override { killed = true; }
    void startClearTimer() override { cleared = true; }
    bool clearTimerRunning() const override { return cleared; }
};

constexpr int Dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // up, right, down, left
constexpr int DirKeys[4] = {38, 39, 40, 37};
constexpr int N = FieldColumns * FieldRows;
constexpr int Never = 1 << 20;

bool inField(int x, int y) { return x >= 0 && y >= 0 && x < FieldColumns && y < FieldRows; }
bool isTarget(const game::Enemy& e) { return e.State == 10 && e.Kind != 6; }
bool isYokaiCode(int16_t c) { return c == 0 || c == 6; }

// Whether a blast at (fx, fy) catches a walking yokai that counts (how many), and whether it catches the
// hero standing at (hx, hy).
int blastCatches(const game::PlayState& s, int fx, int fy, int hx, int hy, bool& catchesHero)
{
    const game::BlastArms a = game::measureBlast(s.field, fx, fy, s.Power);
    const int U = a.up - 1, R = a.right - 1, D = a.down - 1, L = a.left - 1;
    int caught = 0;
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        if (!isTarget(e))
            continue;
        if ((e.X >= fx - (L + 1) && e.X <= fx + R && std::abs(e.Y - fy) <= 1)
            || (std::abs(e.X - fx) <= 1 && e.Y >= fy - (U + 1) && e.Y <= fy + D))
            ++caught;
    }
    catchesHero = (hx >= fx - L && hx <= fx + R && std::abs(hy - fy) <= 1)
                  || (std::abs(hx - fx) <= 1 && hy >= fy - U && hy <= fy + D);
    return caught;
}

using Times = std::array<int, N>;

// For every cell, the first tick (1 = the coming one) at which a yokai could touch a hero standing there,
// whatever way the yokai choose: a breadth-first walk from the yokai of each speed, on their own ground.
// Rising yokai count from the moment they could walk at the earliest; sleeping ones are left out (a rise
// shows for several ticks before anyone walks).
Times yokaiTimes(const game::PlayState& s)
{
    Times touch;
    touch.fill(Never);
    std::array<bool, N> yokaiGround{};
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x)
            yokaiGround[size_t(y * FieldColumns + x)] = isYokaiCode(s.field.at(x, y)) && isYokaiCode(s.field.at(x + 1, y))
                                                        && isYokaiCode(s.field.at(x, y + 1)) && isYokaiCode(s.field.at(x + 1, y + 1));
    const int k = s.TickCount;
    for (int speed = 1; speed <= 5; ++speed) {
        // Steps a yokai of this speed has taken before the touch test of tick j: the first step comes in
        // tick `first`, then one every `speed` ticks.
        const int first = speed - (k % speed);
        std::array<int, N> steps;
        steps.fill(Never);
        std::array<int16_t, N> queue{};
        int head = 0, tail = 0;
        // Sources may start late (rising ones): a bucketed walk keeps the order.
        std::vector<std::pair<int, int>> sources;
        for (int i = 0; i <= game::lastSlot(s); ++i) {
            const game::Enemy& e = s.Enemies[i];
            if (e.State < 1 || e.State > 10 || std::max<int>(e.Speed, 1) != speed || !inField(e.X, e.Y))
                continue;
            sources.push_back({10 - e.State, e.Y * FieldColumns + e.X});
        }
        if (sources.empty())
            continue;
        std::sort(sources.begin(), sources.end());
        size_t next = 0;
        int level = 0;
        while (next < sources.size() || head < tail) {
            while (next < sources.size() && sources[next].first <= level) {
                const int c = sources[next++].second;
                if (steps[size_t(c)] > level) {
                    steps[size_t(c)] = level;
                    queue[size_t(tail++)] = int16_t(c);
                }
            }
            const int levelEnd = tail;
            while (head < levelEnd) {
                const int c = queue[size_t(head++)];
                const int x = c % FieldColumns, y = c / FieldColumns;
                for (const auto& d : Dirs) {
                    const int nx = x + d[0], ny = y + d[1], n = ny * FieldColumns + nx;
                    if (!inField(nx, ny) || !yokaiGround[size_t(n)] || steps[size_t(n)] <= level + 1)
                        continue;
                    steps[size_t(n)] = level + 1;
                    queue[size_t(tail++)] = int16_t(n);
                }
            }
            ++level;
            if (head == tail && next < sources.size())
                level = std::max(level, sources[next].first);
        }
        for (int c = 0; c < N; ++c) {
            if (steps[size_t(c)] == Never)
                continue;
            const int n = steps[size_t(c)];
            const int t = n == 0 ? 1 : first + (n - 1) * speed + 1;
            const int ex = c % FieldColumns, ey = c / FieldColumns;
            // A yokai at (ex, ey) touches a hero at (ex - 1 .. ex + 1, ey .. ey + 1).
            for (int hy = ey; hy <= ey + 1; ++hy)
                for (int hx = ex - 1; hx <= ex + 1; ++hx)
                    if (inField(hx, hy))
                        touch[size_t(hy * FieldColumns + hx)] = std::min(touch[size_t(hy * FieldColumns + hx)], t);
        }
    }
    return touch;
}

using Cells = std::array<uint8_t, N>;

// For every cell, bit d set when a spirit fire sent from there in direction d flies straight on past
// its own blast's reach (Power + 2 cells) and within Power + 8 comes next to a yokai that counts. Marked backwards from the
// yokai, so one pass serves the whole field.
Cells fireLines(const game::PlayState& s, int nearest, int farthest)
{
    Cells lines{};
    auto open = [&](int x, int y) { return inField(x, y) && s.field.heroFits(x, y); };
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        if (!isTarget(e))
            continue;
        for (int hy = e.Y - 1; hy <= e.Y + 1; ++hy)
            for (int hx = e.X - 1; hx <= e.X + 1; ++hx) {
                if (!open(hx, hy))
                    continue;
                for (int d = 0; d < 4; ++d)
                    for (int step = 1; step <= farthest; ++step) {
                        const int px = hx - step * Dirs[d][0], py = hy - step * Dirs[d][1];
                        if (!open(px, py))
                            break;
                        if (step >= nearest)
                            lines[size_t(py * FieldColumns + px)] |= uint8_t(1 << d);
                    }
            }
    }
    return lines;
}

// For every cell, bit d set when a spirit fire sent from there in direction d could, turned once in
// flight, burst where its blast catches a yokai that counts and not the hero who sent it.
Cells turnLines(const game::PlayState& s)
{
    Cells lines{};
    auto open = [&](int x, int y) { return inField(x, y) && s.field.heroFits(x, y); };
    // Places where a burst catches a yokai, then every cell of a straight way into them.
    std::array<bool, N> burst{};
    bool any = false;
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x) {
            bool hero = false;
            if (open(x, y) && blastCatches(s, x, y, -99, -99, hero) > 0)
                burst[size_t(y * FieldColumns + x)] = any = true;
        }
    if (!any)
        return lines;
    std::array<bool, N> feeds = burst; // a fire here, turned the right way, reaches a burst place
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x) {
            if (!burst[size_t(y * FieldColumns + x)])
                continue;
            for (const auto& d : Dirs)
                for (int step = 1; step <= 10; ++step) {
                    const int px = x - step * d[0], py = y - step * d[1];
                    if (!open(px, py))
                        break;
                    feeds[size_t(py * FieldColumns + px)] = true;
                }
        }
    for (int y = 0; y < FieldRows; ++y)
        for (int x = 0; x < FieldColumns; ++x) {
            if (!open(x, y))
                continue;
            for (int d = 0; d < 4; ++d)
                for (int step = 2; step <= 10; ++step) {
                    const int px = x + step * Dirs[d][0], py = y + step * Dirs[d][1];
                    if (!open(px, py))
                        break;
                    if (feeds[size_t(py * FieldColumns + px)]) {
                        lines[size_t(y * FieldColumns + x)] |= uint8_t(1 << d);
                        break;
                    }
                }
        }
    return lines;
}

class Bot {
public:
    explicit Bot(game::PlayState& s) : s_(s) {}

    // Acts before the tick: keys held, fire sent, turned or burst.
    void act(game::Canvas& c, game::PlayHost& host)
    {
        const Times touch = yokaiTimes(s_);
        if (s_.FireOn) {
            ++fireTicks_;
            bool hero = false;
            const int caught = blastCatches(s_, s_.FireX, s_.FireY, s_.HeroX, s_.HeroY, hero);
            if ((caught > 0 || fireTicks_ > 40) && !hero) {
                game::launchOrBurst(s_, c, host);
                fireTicks_ = 0;
            }
        }
        const int here = s_.HeroY * FieldColumns + s_.HeroX;
        const bool safeHere = room(here, 1, touch) >= SafeRoom;
        if (s_.FireOn) {
            // Walking steers the fire too: stand while it flies, turning it towards a yokai, unless the
            // yokai come too close.
            if (safeHere) {
                hold(-1);
                const int d = bestFireTurn();
                if (d >= 0 && (Dirs[d][0] != s_.FireDx || Dirs[d][1] != s_.FireDy))
                    face(d);
                return;
            }
            walk(touch, Cells{});
            return;
        }
        // Best a yokai beyond the blast's reach, so the fire can burst on it where it meets it. Where no
        // such line is within reach and the yokai have been out of reach a while, any place where the
        // fire, turned once in flight, could burst on a yokai away from the hero.
        const Cells lines = fireLines(s_, s_.Power + 2, s_.Power + 8);
        if (lines[size_t(here)] != 0 && safeHere) {
            launch(c, host, lines[size_t(here)]);
            return;
        }
        if (walk(touch, lines)) {
            idle_ = 0;
            return;
        }
        if (++idle_ < 30)
            return;
        const Cells turns = turnLines(s_);
        if (turns[size_t(here)] != 0 && safeHere) {
            launch(c, host, turns[size_t(here)]);
            idle_ = 0;
            return;
        }
        walk(touch, turns);
    }

private:
    static constexpr int SafeRoom = 24;

    // The way to turn the fire in flight so that it soonest reaches a place where its blast would catch a
    // yokai that counts and not the hero; -1 when no way does within twelve cells.
    int bestFireTurn() const
    {
        int best = -1, bestSteps = 13;
        for (int d = 0; d < 4; ++d) {
            int x = s_.FireX, y = s_.FireY;
            for (int step = 1; step < bestSteps; ++step) {
                x += Dirs[d][0];
                y += Dirs[d][1];
                if (!inField(x, y) || !s_.field.heroFits(x, y))
                    break;
                bool hero = false;
                if (blastCatches(s_, x, y, s_.HeroX, s_.HeroY, hero) > 0 && !hero) {
                    best = d;
                    bestSteps = step;
                    break;
                }
            }
        }
        return best;
    }

    int moveFrom(int c, int d) const
    {
        const int x = c % FieldColumns + Dirs[d][0], y = c / FieldColumns + Dirs[d][1];
        if (!inField(x, y) || !s_.field.heroFits(x, y))
            return -1;
        const auto& w = s_.field.Warps;
        if (s_.field.WarpOn) {
            if (x == w[0].x && y == w[0].y)
                return w[1].y * FieldColumns + w[1].x;
            if (x == w[1].x && y == w[1].y)
                return w[0].y * FieldColumns + w[0].x;
        }
        return y * FieldColumns + x;
    }

    // How many cells the hero could reach from cell c, entered at tick t, each before any yokai could
    // touch him there (capped): his room to live.
    int room(int c, int t, const Times& touch) const
    {
        if (t >= touch[size_t(c)])
            return 0;
        std::array<int, N> at;
        at.fill(-1);
        std::array<int16_t, N> queue{};
        int head = 0, tail = 0, count = 0;
        at[size_t(c)] = t;
        queue[size_t(tail++)] = int16_t(c);
        while (head < tail && count < 2 * SafeRoom) {
            const int cur = queue[size_t(head++)];
            ++count;
            for (int d = 0; d < 4; ++d) {
                const int n = moveFrom(cur, d);
                const int tn = at[size_t(cur)] + 1;
                if (n < 0 || at[size_t(n)] >= 0 || tn + 1 >= touch[size_t(n)])
                    continue;
                at[size_t(n)] = tn;
                queue[size_t(tail++)] = int16_t(n);
            }
        }
        return count;
    }

    // Shift, Ctrl and Alt with a direction turn only the spirit fire, as a player may.
    void face(int d)
    {
        hold(-1);
        game::heroKeyDown(s_, DirKeys[d], 7);
        game::heroKeyUp(s_, DirKeys[d], 7);
    }

    void hold(int d)
    {
        if (held_ == d)
            return;
        if (held_ >= 0)
            game::heroKeyUp(s_, DirKeys[held_], 0);
        held_ = d;
        if (d >= 0)
            game::heroKeyDown(s_, DirKeys[d], 0);
    }

    // Each of the five moves (stay, four ways) is scored by the hero's room after it; among the safe
    // ones, the first step of the shortest safe way to a cell from which the fire would meet a yokai
    // (or, with the fire in flight, to a cell out of its blast) wins.
    void launch(game::Canvas& c, game::PlayHost& host, uint8_t ways)
    {
        for (int d = 0; d < 4; ++d)
            if (ways & (1 << d)) {
                face(d);
                game::launchOrBurst(s_, c, host);
                fireTicks_ = 0;
                return;
            }
    }

    bool walk(const Times& touch, const Cells& lines)
    {
        const int start = s_.HeroY * FieldColumns + s_.HeroX;
        int bestRoom[5];
        int dest[5];
        for (int m = 0; m < 5; ++m) {
            dest[m] = m == 4 ? start : moveFrom(start, m);
            bestRoom[m] = dest[m] < 0 ? -1 : room(dest[m], 1, touch);
        }
        const int top = *std::max_element(bestRoom, bestRoom + 5);
        if (top <= 0) {
            hold(-1);
            return false;
        }
        const int enough = std::min(top, SafeRoom);
        // The way to a goal through cells reached before any yokai.
        std::array<int16_t, N> firstMove;
        firstMove.fill(-1);
        std::array<int, N> at;
        at.fill(-1);
        std::array<int16_t, N> queue{};
        int head = 0, tail = 0;
        for (int m : {4, 0, 1, 2, 3}) {
            const int c = dest[m];
            if (c < 0 || bestRoom[m] < enough || at[size_t(c)] >= 0)
                continue;
            at[size_t(c)] = 1;
            firstMove[size_t(c)] = int16_t(m);
            queue[size_t(tail++)] = int16_t(c);
        }
        int chosen = -1;
        while (head < tail) {
            const int c = queue[size_t(head++)];
            const bool goal = lines[size_t(c)] != 0;
            if (goal) {
                chosen = firstMove[size_t(c)];
                break;
            }
            for (int d = 0; d < 4; ++d) {
                const int n = moveFrom(c, d);
                const int tn = at[size_t(c)] + 1;
                if (n < 0 || at[size_t(n)] >= 0 || tn + 2 >= touch[size_t(n)])
                    continue;
                at[size_t(n)] = tn;
                firstMove[size_t(n)] = firstMove[size_t(c)];
                queue[size_t(tail++)] = int16_t(n);
            }
        }
        const bool found = chosen >= 0;
        if (!found) {
            // No goal within reach: the move with the most room.
            chosen = int(std::max_element(bestRoom, bestRoom + 5) - bestRoom);
            if (bestRoom[4] == bestRoom[chosen])
                chosen = 4;
        }
        hold(chosen == 4 ? -1 : chosen);
        return found;
    }

    game::PlayState& s_;
    int held_ = -1;
    int fireTicks_ = 0;
    int idle_ = 0; // ticks without a firing place in reach
};

} // namespace

namespace playbot {

Outcome play(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks)
{
    standstill::RulesOnly stage(map, roster, seed);
    game::PlayState& s = *stage.state;
    game::Canvas& canvas = stage.canvas;
    BotHost host;
    Bot bot(s);
    for (int tick = 1; tick <= capTicks; ++tick) {
        bot.act(canvas, host);
        if (host.killed)
            return {false, tick};
        if (host.cleared)
            return {true, tick};
        if (game::gameTick(s, canvas, host) == game::TickEnd::HeroKilled || host.killed)
            return {false, tick};
        if (host.cleared)
            return {true, tick};
    }
    return {false, capTicks};
}

} // namespace playbot
