// SPDX-License-Identifier: GPL-3.0-or-later
#include "playbot.h"

#include "game/hero.h"
#include "game/rules.h"
#include "game/setup.h"
#include "game/tick.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

using game::FieldColumns;
using game::FieldRows;
using platform::Surface;

struct BotHost final : game::PlayHost {
    bool killed = false, cleared = false;
    void PlayerKill() override { killed = true; }
    void startClearTimer() override { cleared = true; }
    bool clearTimerRunning() const override { return cleared; }
    void playSound(const QString&, bool) override {}
    void setKilledLabel(const QString&) override {}
    void setScoreLabel(const QString&) override {}
};

Surface blank(int w, int h)
{
    Surface s(w, h);
    s.fillRect(0, 0, w, h, 0xff000000);
    return s;
}

const game::Sheets& blankSheets()
{
    static const game::Sheets sheets = [] {
        game::Sheets t;
        t.Ptile = blank(250, 16);
        t.PtileB = blank(250, 16);
        t.PtileBig = blank(200, 100);
        t.PChara = blank(131, 197);
        t.PmyORG = blank(32, 65);
        for (auto& p : t.PTeki)
            p = blank(131, 131);
        for (auto& p : t.PTekiDie)
            p = blank(296, 65);
        t.Pfire = blank(41, 211);
        t.Pball = blank(41, 211);
        t.PHito = blank(41, 124);
        t.PSmoke = blank(84, 33);
        t.PTomb = blank(206, 32);
        t.Pitem = blank(395, 32);
        return t;
    }();
    return sheets;
}

constexpr int Dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}; // up, right, down, left
constexpr int DirKeys[4] = {38, 39, 40, 37};

bool isTarget(const game::Enemy& e) { return e.State == 10 && e.Kind != 6; }

// Whether a blast at (fx, fy) catches a walking yokai that counts, and whether it catches the hero.
void blastAt(const game::PlayState& s, int fx, int fy, bool& catchesTarget, bool& catchesHero)
{
    const game::BlastArms a = game::measureBlast(s.field, fx, fy, s.Power);
    const int U = a.up - 1, R = a.right - 1, D = a.down - 1, L = a.left - 1;
    catchesTarget = false;
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        if (!isTarget(e))
            continue;
        if ((e.X >= fx - (L + 1) && e.X <= fx + R && std::abs(e.Y - fy) <= 1)
            || (std::abs(e.X - fx) <= 1 && e.Y >= fy - (U + 1) && e.Y <= fy + D))
            catchesTarget = true;
    }
    catchesHero = (s.HeroX >= fx - L && s.HeroX <= fx + R && std::abs(s.HeroY - fy) <= 1)
                  || (std::abs(s.HeroX - fx) <= 1 && s.HeroY >= fy - U && s.HeroY <= fy + D);
}

// Cells a walking yokai could touch within a step or two: the hero stays out of them.
std::array<bool, FieldColumns * FieldRows> dangerMap(const game::PlayState& s)
{
    std::array<bool, FieldColumns * FieldRows> danger{};
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        if (e.State < 1 || e.State > 10)
            continue; // rising ones step out within a few ticks: keep clear of them too
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = e.X + dx, y = e.Y + dy;
                if (x >= 0 && y >= 0 && x < FieldColumns && y < FieldRows && std::abs(dx) + std::abs(dy) <= 3)
                    danger[size_t(y * FieldColumns + x)] = true;
            }
    }
    return danger;
}

using Cells = std::array<uint8_t, FieldColumns * FieldRows>;

// For every cell, bit d set when a spirit fire sent from there in direction d flies straight on at
// least three cells and within twelve comes next to a yokai that counts. Marked backwards from the
// yokai, so one pass serves the whole field.
Cells fireLines(const game::PlayState& s)
{
    Cells lines{};
    auto open = [&](int x, int y) { return x >= 0 && y >= 0 && x < FieldColumns && y < FieldRows && s.field.MoveOK(x, y); };
    for (int i = 0; i <= game::lastSlot(s); ++i) {
        const game::Enemy& e = s.Enemies[i];
        if (!isTarget(e))
            continue;
        for (int hy = e.Y - 1; hy <= e.Y + 1; ++hy)
            for (int hx = e.X - 1; hx <= e.X + 1; ++hx) {
                if (!open(hx, hy))
                    continue;
                for (int d = 0; d < 4; ++d)
                    for (int step = 1; step <= 12; ++step) {
                        const int px = hx - step * Dirs[d][0], py = hy - step * Dirs[d][1];
                        if (!open(px, py))
                            break;
                        if (step >= 3)
                            lines[size_t(py * FieldColumns + px)] |= uint8_t(1 << d);
                    }
            }
    }
    return lines;
}

class Bot {
public:
    explicit Bot(game::PlayState& s) : s_(s) {}

    // Acts before the tick: keys held, fire sent or burst.
    void act(game::Canvas& c, game::PlayHost& host)
    {
        if (s_.FireOn) {
            ++fireTicks_;
            bool target = false, hero = false;
            blastAt(s_, s_.FireX, s_.FireY, target, hero);
            if ((target || fireTicks_ > 40) && !hero) {
                game::launchOrBurst(s_, c, host);
                fireTicks_ = 0;
            }
        }
        const auto danger = dangerMap(s_);
        const Cells lines = s_.FireOn ? Cells{} : fireLines(s_);
        const int here = s_.HeroY * FieldColumns + s_.HeroX;
        if (!s_.FireOn && !danger[size_t(here)]) {
            for (int d = 0; d < 4; ++d)
                if (lines[size_t(here)] & (1 << d)) {
                    face(d);
                    game::launchOrBurst(s_, c, host);
                    fireTicks_ = 0;
                    return;
                }
        }
        walk(danger, lines);
    }

private:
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

    // One step along the shortest safe way to the nearest cell from which the fire would meet a yokai;
    // with none, away from the nearest danger.
    void walk(const std::array<bool, FieldColumns * FieldRows>& danger, const Cells& lines)
    {
        constexpr int N = FieldColumns * FieldRows;
        std::array<int16_t, N> from;
        from.fill(-1);
        std::array<int16_t, N> queue{};
        int head = 0, tail = 0;
        const int start = s_.HeroY * FieldColumns + s_.HeroX;
        from[size_t(start)] = int16_t(start);
        queue[size_t(tail++)] = int16_t(start);
        int goal = -1, safest = -1;
        while (head < tail) {
            const int c = queue[size_t(head++)];
            const int x = c % FieldColumns, y = c / FieldColumns;
            if (!danger[size_t(c)] && safest < 0)
                safest = c;
            if (c != start && !danger[size_t(c)] && lines[size_t(c)] != 0) {
                goal = c;
                break;
            }
            for (const auto& d : Dirs) {
                const int nx = x + d[0], ny = y + d[1];
                const int n = ny * FieldColumns + nx;
                if (nx < 0 || ny < 0 || nx >= FieldColumns || ny >= FieldRows || from[size_t(n)] >= 0
                    || !s_.field.MoveOK(nx, ny))
                    continue;
                if (danger[size_t(n)] && !danger[size_t(c)])
                    continue; // never step from safety into danger
                from[size_t(n)] = int16_t(c);
                queue[size_t(tail++)] = int16_t(n);
            }
        }
        const int target = goal >= 0 ? goal : (danger[size_t(start)] ? safest : -1);
        if (target < 0 || target == start) {
            hold(-1);
            return;
        }
        int step = target;
        while (from[size_t(step)] != start)
            step = from[size_t(step)];
        const int dx = step % FieldColumns - s_.HeroX, dy = step / FieldColumns - s_.HeroY;
        for (int d = 0; d < 4; ++d)
            if (Dirs[d][0] == dx && Dirs[d][1] == dy)
                hold(d);
    }

    game::PlayState& s_;
    int held_ = -1;
    int fireTicks_ = 0;
};

} // namespace

namespace playbot {

Outcome play(const stagefiles::MapRecord& map, const stagefiles::RosterRecord& roster, uint32_t seed, int capTicks)
{
    platform::rnd().seed(seed);
    auto state = std::make_unique<game::PlayState>();
    game::PlayState& s = *state;
    game::InitData(s, roster);
    s.field.load(map, false);
    s.field.scanLists();
    game::placeAtStart(s);

    Surface pm = blank(481, 369), pm2 = blank(481, 369);
    game::Canvas canvas{pm, pm2, blankSheets()};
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
