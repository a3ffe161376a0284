// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy state machine run by the tick: dormant, grave shaking, soul ball, smoke, walking, struck,
// dying, showing points, dead. Also the contact test and the debug panel's kill.
#include "rules.h"

#include "spritedraw.h"

#include "platform/core/random.h"
#include "platform/media/fonts.h"

#include <array>
#include <cstdlib>

namespace game {

namespace {

constexpr int TombFrames = 5;
constexpr int LastDieFrame = 8;

const platform::Surface& walkSheet(const Canvas& c, const Enemy& e)
{
    return c.sheets.yokaiSheets[e.Kind >= 0 && e.Kind < KindCount ? e.Kind : 0];
}

const platform::Surface& dieSheet(const Canvas& c, const Enemy& e)
{
    return c.sheets.yokaiDeathSheets[e.Kind >= 0 && e.Kind < KindCount ? e.Kind : 0];
}

void drawWalking(Canvas& c, const Enemy& e)
{
    const int col = 33 * (((e.Dir - 1) % 4 + 4) % 4);
    const int row = e.Phase >= 1.0f ? 1 : 0;
    drawMaskedFast(c, walkSheet(c, e), col, 33 * row, col, 33 * (2 + row), 31, 31, 16 * e.X, 16 * e.Y);
}

void drawTomb(Canvas& c, const PlayState& s, const Enemy& e, int r)
{
    if (e.Grave < 1 || e.Grave > s.field.GraveCount || e.Grave > MaxGraves)
        return;
    const Cell g = s.field.Graves[e.Grave];
    drawOpaque(c, c.sheets.tombstoneSheet, 33 * r + 2, 2, 28, 28, 16 * g.x + 2, 16 * g.y + 2);
}

// The grave trembles harder as its rise nears: a light tremble from its very first shake (a lucky early
// rise must not come unannounced), then trembling, at last jolting hard in the bright frames. The rise
// ends the shaking once the wait count passes 75 / Speed (or earlier by luck), so that count tells how
// near it is. The random draw picks the frame as it always has; only which picture it stands for depends
// on the count.
int shakingFrame(const Enemy& e, int draw)
{
    const float nearness = float(e.WaitCount) * float(e.Speed) / 75.0f;
    if (nearness < 1.0f / 3.0f)
        return draw < 4 ? 1 : 2; // mostly the lightest tremble
    if (nearness < 2.0f / 3.0f)
        return 1 + draw % 2; // 1, 2
    return 3 + draw % 2;     // 3, 4
}

void drawShakingTomb(Canvas& c, const PlayState& s, const Enemy& e)
{
    drawTomb(c, s, e, shakingFrame(e, platform::rnd().below(TombFrames)));
}

// The printed points: " " + digits + " ". Kills score 100 a step of the chain, so the usual texts are made
// once and shared; printing one then costs no text building.
QString pointsText(int32_t points)
{
    constexpr int Cached = EnemySlots + 1;
    static const std::array<QString, Cached> texts = [] {
        std::array<QString, Cached> t;
        for (int k = 0; k < Cached; ++k)
            t[k] = QLatin1Char(' ') + QString::number(100 * k) + QLatin1Char(' ');
        return t;
    }();
    if (points >= 0 && points % 100 == 0 && points / 100 < Cached)
        return texts[points / 100];
    return QLatin1Char(' ') + QString::number(points) + QLatin1Char(' ');
}

void printPoints(Canvas& c, const Enemy& e)
{
    static const QFont font = platform::makeFont(platform::font::PGothic, 8.25);
    c.screen.setFont(font);
    c.screen.setForeColor(0xffffffffu);
    const int32_t p = e.Points < 0 ? 0 : e.Points;
    c.screen.print(16 * e.X + 3, 16 * e.Y + 5 * ((p / 100) % 5), pointsText(e.Points));
}

void shakeGrave(PlayState& s, Canvas& c, PlayHost& host, Enemy& e)
{
    e.WaitCount = int16_t(e.WaitCount + 1);
    drawShakingTomb(c, s, e);
    // The random number is drawn whether or not the count has run out.
    const bool longEnough = float(e.WaitCount) > 75.0f / float(e.Speed);
    const bool lucky = platform::rnd().next() > 0.96f;
    if (longEnough || lucky) {
        e.WaitCount = 0;
        e.State = 2;
        host.playSound(QStringLiteral("appear.wav"), true);
        drawTomb(c, s, e, 0);
    }
}

void walk(PlayState& s, Canvas& c, int id)
{
    Enemy& e = s.Enemies[id];
    const int16_t d = nextEnemyDirection(s, id);
    e.Dir = d == 0 ? int16_t(3) : d;
    switch (d) {
    case 1: e.Y = int16_t(e.Y - 1); break;
    case 2: e.X = int16_t(e.X + 1); break;
    case 3: e.Y = int16_t(e.Y + 1); break;
    case 4: e.X = int16_t(e.X - 1); break;
    default: break; // no way open: stay, facing down
    }
    e.OldX = e.X;
    e.OldY = e.Y;
    e.Phase += 1.0f;
    if (e.Phase >= 2.0f)
        e.Phase = 0.0f;
    drawWalking(c, e);
}

void die(Canvas& c, PlayHost& host, Enemy& e)
{
    const int f = (e.State - 20) / 2;
    if (f <= LastDieFrame) // the last dying state has no picture of its own
        drawMaskedFast(c, dieSheet(c, e), 33 * f, 0, 33 * f, 33, 31, 31, 16 * e.X, 16 * e.Y);
    e.State = int16_t(e.State + (e.State < 28 ? 1 : 2));
    if (e.State == 28)
        host.playSound(QStringLiteral("beep1.wav"));
}

void showPoints(Canvas& c, Enemy& e)
{
    e.State = int16_t(e.State + 1);
    printPoints(c, e);
    const int32_t p = e.Points < 0 ? 0 : e.Points;
    const int32_t longer = p / 25 > 31 ? 31 : p / 25;
    if (e.State >= 48 + longer) {
        eraseBlock(c, e.X, e.Y);
        e.State = 80;
    }
}

void advance(PlayState& s, Canvas& c, PlayHost& host, int id)
{
    Enemy& e = s.Enemies[id];
    const int16_t st = e.State;
    if (st == 0) {
        // the grave starts to tremble in the very tick its yokai is woken, one step before its first shake
        if (s.field.GraveCount >= 1 && riseChance(s, id) > platform::rnd().next() && riseEnemy(s, id))
            drawTomb(c, s, e, 1);
    } else if (st == 1) {
        shakeGrave(s, c, host, e);
    } else if (st == 2 || st == 3) {
        if (platform::rnd().next() > 0.8f)
            e.State = int16_t(st + 1);
        e.BallFrame = int16_t(e.BallFrame + 1);
        if (e.BallFrame >= 10 || e.BallFrame < 0)
            e.BallFrame = 0;
        drawSmall(c, c.sheets.ballSheet, e.BallFrame, e.X, e.Y);
    } else if (st >= 4 && st <= 8) {
        e.State = int16_t(st + 1);
        drawSmall(c, c.sheets.flyingHeadSheet, e.State - 4, e.X, e.Y);
    } else if (st == 9) {
        e.State = 10;
        drawWalking(c, e);
    } else if (st == 10) {
        walk(s, c, id);
    } else if (st >= 11 && st <= 16) {
        e.State = int16_t(st + 1);
        drawSmall(c, c.sheets.flyingHeadSheet, e.State - 12, e.X, e.Y);
    } else if (st == 17) {
        e.State = 0;
        c.erase(16 * e.X + 5, 16 * e.Y + 5, 20, 20);
    } else if (st >= 20 && st <= 39) {
        die(c, host, e);
    } else if (st == 40 && e.Kind == 6) {
        e.State = 0; // the king of hell is never beaten for good
    } else if (st >= 40 && st <= 79) {
        showPoints(c, e);
    }
}

void redraw(const PlayState& s, Canvas& c, const Enemy& e)
{
    const int16_t st = e.State;
    if (st == 1)
        drawShakingTomb(c, s, e);
    else if (st == 2 || st == 3)
        drawSmall(c, c.sheets.ballSheet, e.BallFrame >= 0 && e.BallFrame < 10 ? e.BallFrame : 0, e.X, e.Y);
    else if (st >= 4 && st <= 9)
        drawSmall(c, c.sheets.flyingHeadSheet, st - 4, e.X, e.Y);
    else if (st == 10)
        drawWalking(c, e);
    else if (st >= 12 && st <= 17)
        drawSmall(c, c.sheets.flyingHeadSheet, st - 12, e.X, e.Y);
}

} // namespace

void enemyStepOne(PlayState& s, Canvas& c, PlayHost& host, int id)
{
    if (id < 0 || id >= EnemySlots)
        return;
    const Enemy& e = s.Enemies[id];
    const int speed = e.Speed > 0 ? e.Speed : 1;
    if (s.TickCount % speed == 0)
        advance(s, c, host, id);
    else
        redraw(s, c, e);
}

void enemyStep(PlayState& s, Canvas& c, PlayHost& host)
{
    const int last = lastSlot(s);
    for (int i = 0; i <= last; ++i)
        enemyStepOne(s, c, host, i);
}

bool enemyTouchesHero(const PlayState& s)
{
    if (s.GodMode)
        return false;
    const int last = lastSlot(s);
    for (int i = 0; i <= last; ++i) {
        const Enemy& e = s.Enemies[i];
        // An enemy one row below the hero overlaps his picture by a row yet does not touch him.
        if (e.State == 10 && std::abs(s.HeroX - e.X) <= 1 && (s.HeroY == e.Y || s.HeroY == e.Y + 1))
            return true;
    }
    return false;
}

void killAllWalking(PlayState& s)
{
    int m = 0;
    const int last = lastSlot(s);
    for (int i = 0; i <= last; ++i) {
        Enemy& e = s.Enemies[i];
        if (e.Kind == 6 || e.State != 10)
            continue;
        e.State = int16_t(20 + m % 8);
        e.Speed = 1;
        ++m;
        s.OnField = int16_t(s.OnField - 1);
        e.Points = 0;
    }
    s.Killed = int16_t(s.Killed + m);
}

} // namespace game
