// SPDX-License-Identifier: GPL-3.0-or-later
// Where enemies go: the kind tables, the rise out of a grave, the grave's exit and the three walking rules.
#include "rules.h"

#include "platform/core/random.h"

namespace game {

namespace {

// Keeps a direction in 1..4, clockwise: 0 is 4, 5 is 1.
int16_t wrapDir(int d)
{
    return int16_t(((d - 1) % 4 + 4) % 4 + 1);
}

// A tile code, with everything beyond the border read as grass.
int16_t codeAt(const Field& f, int x, int y)
{
    if (x < -Field::Border || x >= FieldColumns + Field::Border || y < -Field::Border
        || y >= FieldRows + Field::Border)
        return tile::Grass;
    return f.at(x, y);
}

// A way out of a grave: a 2 x 2 block of path, all of it on the field.
bool exitOpen(const Field& f, int x, int y)
{
    if (x < 0 || y < 0 || x + 1 >= FieldColumns || y + 1 >= FieldRows)
        return false;
    return f.blockOpen(x, y);
}

Cell exitBlock(Cell g, int dir)
{
    switch (dir) {
    case 1: return {g.x, int16_t(g.y - 2)};
    case 2: return {int16_t(g.x + 2), g.y};
    case 3: return {g.x, int16_t(g.y + 2)};
    default: return {int16_t(g.x - 2), g.y};
    }
}

} // namespace

int16_t GetEnemySpd(int16_t kind, bool reverseMode)
{
    static const int16_t normal[KindCount] = {5, 4, 3, 3, 2, 4, 1};
    const int16_t v = normal[kind < 0 || kind >= KindCount ? 0 : kind];
    return reverseMode && v > 1 ? int16_t(v - 1) : v;
}

int16_t GetEnemyMoveType(int16_t kind)
{
    static const int16_t types[KindCount] = {0, 1, 2, 0, 0, 1, 0};
    return types[kind < 0 || kind >= KindCount ? 0 : kind];
}

int16_t graveExitDirection(const PlayState& s, int j)
{
    const Field& f = s.field;
    if (j < 1 || j > f.GraveCount || j > MaxGraves)
        return 0;
    int d = 1 + platform::rnd().below(4);
    const Cell g = f.Graves[j];
    // Clockwise from a random side; a grave shut in on all four sides gives 0 instead of searching forever.
    for (int tries = 0; tries < 4; ++tries) {
        d = wrapDir(d);
        const Cell b = exitBlock(g, d);
        if (exitOpen(f, b.x, b.y))
            return int16_t(d);
        ++d;
    }
    return 0;
}

int16_t nextEnemyDirection(PlayState& s, int id)
{
    if (id < 0 || id >= EnemySlots)
        return 0;
    Enemy& e = s.Enemies[id];
    const Field& f = s.field;
    const int x = e.X, y = e.Y;
    bool blocked[5];
    blocked[0] = true;
    blocked[1] = !Field::yokaiPass(codeAt(f, x, y - 1), codeAt(f, x + 1, y - 1));
    blocked[2] = !Field::yokaiPass(codeAt(f, x + 2, y), codeAt(f, x + 2, y + 1));
    blocked[3] = !Field::yokaiPass(codeAt(f, x, y + 2), codeAt(f, x + 1, y + 2));
    blocked[4] = !Field::yokaiPass(codeAt(f, x - 1, y), codeAt(f, x - 1, y + 1));

    if (e.MoveType == 1) {
        if (platform::rnd().next() > 0.95f)
            e.Turn = int16_t(-e.Turn);
        const int tries[4] = {e.Dir, e.Dir + e.Turn, e.Dir - e.Turn, e.Dir + 2};
        for (int t : tries)
            if (!blocked[wrapDir(t)])
                return wrapDir(t);
        return 0;
    }
    int d = e.MoveType == 2 ? 1 + platform::rnd().below(4) : e.Dir + e.Turn;
    for (int tries = 0; tries < 4; ++tries) {
        if (!blocked[wrapDir(d)])
            return wrapDir(d);
        d -= e.Turn;
    }
    return 0;
}

float riseChance(const PlayState& s, int id)
{
    const float n = float(s.LastEnemy < 0 ? 1 : s.LastEnemy + 1);
    return (1.0f - (0.95f + float(s.OnField) / n / 20.0f)) * float(s.Enemies[id].Speed) / 5.0f;
}

bool riseEnemy(PlayState& s, int id)
{
    const Field& f = s.field;
    if (f.GraveCount < 1)
        return false;
    const int graves = f.GraveCount > MaxGraves ? MaxGraves : f.GraveCount;
    int g = 1 + platform::rnd().below(graves);
    if (g > graves)
        g = graves;
    const int16_t d = graveExitDirection(s, g);
    if (d == 0)
        return false; // the grave is shut in: the enemy stays asleep
    Enemy& e = s.Enemies[id];
    s.OnField = int16_t(s.OnField + 1);
    e.State = 1;
    e.Grave = int16_t(g);
    const Cell at = exitBlock(f.Graves[g], d);
    e.X = at.x;
    e.Y = at.y;
    e.Dir = d;
    e.Turn = platform::rnd().next() < 0.5f ? int16_t(1) : int16_t(-1);
    e.OldX = e.X;
    e.OldY = e.Y;
    return true;
}

} // namespace game
