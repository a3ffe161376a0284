// SPDX-License-Identifier: GPL-3.0-or-later
// The burst of the spirit fire: a cross of four arms grown and shrunk step by step on the screen, then
// the kills, the points, a possible item, the hero caught by his own blast, and the clear.
#include "rules.h"

#include "spritedraw.h"

#include "platform/core/random.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

// Pieces of the smokeSheet sheet.
constexpr int VerticalPieceX = 17, VerticalPieceW = 31, VerticalPieceH = 16; // up and down arms
constexpr int SidePieceX = 0, SidePieceW = 16, SidePieceH = 31;              // left and right arms
constexpr int CentreX = 51, CentreSize = 32;

enum Arm { Up, Right, Down, Left };

struct Piece {
    int x, y, sx, w, h; // pixel place on screen, smokeSheet column, size
};

Piece pieceOf(Arm arm, int fx, int fy, int i)
{
    switch (arm) {
    case Up: return {16 * fx, 16 * (fy - i), VerticalPieceX, VerticalPieceW, VerticalPieceH};
    case Right: return {16 * (fx + i), 16 * fy, SidePieceX, SidePieceW, SidePieceH};
    case Down: return {16 * fx, 16 * (fy + i), VerticalPieceX, VerticalPieceW, VerticalPieceH};
    case Left: return {16 * (fx - i), 16 * fy, SidePieceX, SidePieceW, SidePieceH};
    }
    return {};
}

struct KillResult {
    int chain = 0;
    int64_t sum = 0;
    int lastHit = -1; // slot last caught walking
};

// Slot id caught by a band. The horizontal band sends rising enemies back from state 2 on, the vertical
// band from state 1 on.
void catchEnemy(PlayState& s, Canvas& c, int id, int firstRisingState, KillResult& r)
{
    Enemy& e = s.Enemies[id];
    if (e.State == 10) {
        e.State = int16_t(20 + r.chain % 8);
        if (e.Kind != 6) {
            e.Speed = 1;
            ++r.chain;
        }
        r.lastHit = id;
        s.OnField = int16_t(s.OnField - 1);
        e.Points = int32_t(100 * r.chain);
        r.sum += e.Points;
    } else if (e.State >= firstRisingState && e.State <= 9) {
        s.OnField = int16_t(s.OnField - 1);
        eraseBlock(c, e.X, e.Y);
        e.State = 0;
    }
}

KillResult killPass(PlayState& s, Canvas& c, int fx, int fy, const BlastArms& a)
{
    const int U = a.up - 1, R = a.right - 1, D = a.down - 1, L = a.left - 1;
    KillResult r;
    const int last = lastSlot(s);
    for (int i = 0; i <= last; ++i) {
        const Enemy& e = s.Enemies[i];
        if (e.X >= fx - (L + 1) && e.X <= fx + R && std::abs(e.Y - fy) <= 1)
            catchEnemy(s, c, i, 2, r);
        if (std::abs(e.X - fx) <= 1 && e.Y >= fy - (U + 1) && e.Y <= fy + D)
            catchEnemy(s, c, i, 1, r);
    }
    c.screen.refresh();
    return r;
}

void maybeLeaveItem(PlayState& s, const KillResult& r)
{
    const int16_t tier = itemTier(r.chain);
    if (tier == 0 || s.item.Age != 0 || r.lastHit < 0)
        return;
    if (platform::rnd().next() > 0.6f)
        return;
    s.item.Kind = platform::rnd().next() > 0.5f ? int16_t(tier + 6) : tier;
    s.item.Age = 1;
    s.item.X = s.Enemies[r.lastHit].X;
    s.item.Y = s.Enemies[r.lastHit].Y;
}

// The hero's bands reach one column and one row less to the left and upwards than the enemies'.
bool heroCaught(const PlayState& s, int fx, int fy, const BlastArms& a)
{
    const int U = a.up - 1, R = a.right - 1, D = a.down - 1, L = a.left - 1;
    return (s.HeroX >= fx - L && s.HeroX <= fx + R && std::abs(s.HeroY - fy) <= 1)
        || (std::abs(s.HeroX - fx) <= 1 && s.HeroY >= fy - U && s.HeroY <= fy + D);
}

} // namespace

BlastArms measureBlast(const Field& f, int fx, int fy, int power)
{
    BlastArms a;
    for (int i = 1; i <= power; ++i) {
        if (i == a.up && f.blastFits(fx, fy - i, Field::Piece::Across))
            ++a.up;
        if (i == a.right && f.blastFits(fx + i, fy, Field::Piece::Down))
            ++a.right;
        if (i == a.down && f.blastFits(fx, fy + i, Field::Piece::Across))
            ++a.down;
        if (i == a.left && f.blastFits(fx - i, fy, Field::Piece::Down))
            ++a.left;
    }
    return a;
}

int16_t itemTier(int chain)
{
    if (chain < 4) return 0;
    if (chain <= 5) return 1;
    if (chain <= 8) return 2;
    if (chain <= 10) return 3;
    if (chain <= 12) return 4;
    return 5;
}

void BurstSteps::begin(PlayState& s, PlayHost& host)
{
    fx_ = s.FireX;
    fy_ = s.FireY;
    power_ = s.Power;
    step_ = 0;
    s.FireOn = false;
    host.playSound(QStringLiteral("beep0.wav"));
    arms_ = measureBlast(s.field, fx_, fy_, power_);
}

// Steps 1..power grow the cross, power+1..2 power shrink it again. A step where no arm reaches shows
// nothing new, so it is skipped: a long burst in a blocked corridor does not freeze play for nothing.
bool BurstSteps::showNext(Canvas& c)
{
    const int16_t reach[4] = {arms_.up, arms_.right, arms_.down, arms_.left};
    while (step_ < 2 * power_) {
        ++step_;
        const bool growing = step_ <= power_;
        const int i = growing ? step_ : 2 * power_ + 1 - step_;
        bool changed = false;
        for (int arm = Up; arm <= Left; ++arm) {
            // The right and down arms' first step is the fire's own second column and row: tested, not drawn.
            if (growing && i == 1 && (arm == Right || arm == Down))
                continue;
            if (reach[arm] <= i)
                continue;
            const Piece p = pieceOf(Arm(arm), fx_, fy_, i);
            if (growing)
                drawOpaque(c, c.sheets.smokeSheet, p.sx, 0, p.w, p.h, p.x, p.y);
            else
                c.erase(p.x, p.y, p.w, p.h);
            changed = true;
        }
        if (growing && i == 1) {
            drawOpaque(c, c.sheets.smokeSheet, CentreX, 0, CentreSize, CentreSize, 16 * fx_, 16 * fy_);
            changed = true;
        }
        if (changed) {
            c.screen.refresh(); // last: whoever watches the screen may end the burst here
            return true;
        }
    }
    return false;
}

void BurstSteps::finish(PlayState& s, Canvas& c, PlayHost& host)
{
    const int fx = fx_, fy = fy_;
    const BlastArms arms = arms_;
    c.erase(16 * fx, 16 * fy, CentreSize, CentreSize);
    const KillResult r = killPass(s, c, fx, fy, arms);

    if (r.chain > 0)
        host.playSound(QStringLiteral("scream.wav"));
    maybeLeaveItem(s, r);

    s.Killed = int16_t(std::min<int>(s.Killed + r.chain, std::numeric_limits<int16_t>::max()));
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", int(s.Killed), s.LastEnemy + 1);
    host.setKilledLabel(QString::fromLatin1(text));
    // A score past the 32-bit range stays at its top rather than wrapping to a negative number.
    s.Score = int32_t(std::clamp<int64_t>(int64_t(s.Score) + r.sum, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
    std::snprintf(text, sizeof text, "%ld", long(s.Score));
    host.setScoreLabel(QString::fromLatin1(text));

    if (!host.clearTimerRunning() && !s.GodMode && heroCaught(s, fx, fy, arms)) {
        host.killHero();
        return;
    }
    if (s.Killed >= s.KillTarget) {
        s.Killed = 0;
        host.startClearTimer();
    }
}

void burstFire(PlayState& s, Canvas& c, PlayHost& host)
{
    BurstSteps burst;
    burst.begin(s, host);
    while (burst.showNext(c))
        if (!host.holdFrame())
            return;
    burst.finish(s, c, host);
}

} // namespace game
