// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one tick with a full enemy table, and one burst at full power. Targets: a tick's rules
// under 0.7 ms, a burst (with its drawing) under 5 ms, and no allocation in either beyond the two labels a
// burst sets.
#include "game/rules.h"

#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/desktop/ui.h"

#include <QGuiApplication>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

// Every allocation, Qt's and operator new's included, goes through malloc: count the calls by wrapping
// glibc's allocator.
// Sanitizer builds bring their own allocator, so there the count stays off (-1).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KURONEMU_SANITIZED 1
#endif
#endif
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !defined(KURONEMU_SANITIZED)
#define KURONEMU_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> g_allocations{0};
}

#ifdef KURONEMU_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}
constexpr bool Counting = true;
#else
constexpr bool Counting = false;
#endif

namespace {

using namespace game;

struct NullHost final : PlayHost {
    int kills = 0, clears = 0;
    void killHero() override { ++kills; }
    void startClearTimer() override { ++clears; }
    bool clearTimerRunning() const override { return false; }
    void playSound(const QString&, bool) override {}
    void setKilledLabel(const QString&) override {}
    void setScoreLabel(const QString&) override {}
};

// The play screen's surfaces and sheets, made once.
struct World {
    platform::Surface pm{481, 369}, pm2{481, 369};
    Sheets sheets = Sheets::load();
    Canvas canvas{pm, pm2, sheets};
    NullHost host;
};

World& world()
{
    static World w;
    return w;
}

// A field of path with tombstone islands; a strip of hidden passage along the bottom where the fire flies
// and the hero stands, out of every enemy's way. 1000 enemies walk the path.
std::unique_ptr<PlayState> crowdedField()
{
    auto s = std::make_unique<PlayState>();
    platform::rnd().seed(7);
    Field& f = s->field;
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 0; y < FieldRows; ++y)
            f.set(x, y, tile::Path);
    for (int x = 3; x < 27; x += 6)
        for (int y = 3; y < 17; y += 6)
            for (int dx = 0; dx < 2; ++dx)
                for (int dy = 0; dy < 2; ++dy)
                    f.set(x + dx, y + dy, dx == 0 && dy == 0 ? tile::Tombstone : tile::Grass);
    for (int x = 0; x < FieldColumns; ++x)
        for (int y = 20; y < FieldRows; ++y)
            f.set(x, y, tile::HiddenPassage);
    s->LastEnemy = EnemySlots - 1;
    for (int i = 0; i < EnemySlots; ++i) {
        Enemy& e = s->Enemies[i];
        e.Kind = int16_t(i % 6);
        e.Speed = GetEnemySpd(e.Kind, false);
        e.MoveType = GetEnemyMoveType(e.Kind);
        do {
            e.X = platform::rnd().below(FieldColumns - 1);
            e.Y = platform::rnd().below(18);
        } while (f.at(e.X, e.Y) != 0 || f.at(e.X + 1, e.Y) != 0 || f.at(e.X, e.Y + 1) != 0
                 || f.at(e.X + 1, e.Y + 1) != 0);
        e.OldX = e.X;
        e.OldY = e.Y;
        e.Dir = int16_t(1 + i % 4);
        e.Turn = i % 2 ? 1 : -1;
        e.State = 10;
    }
    s->OnField = EnemySlots;
    s->HeroX = 2;
    s->HeroY = 21;
    s->FireOn = true;
    s->FireX = 5;
    s->FireY = 21;
    s->FireDx = 1;
    s->FireDy = 0;
    s->item = {20, 21, 3, 1};
    s->KillTarget = 2000;
    return s;
}

void BM_TickRules(benchmark::State& state)
{
    World& w = world();
    auto s = crowdedField();
    long allocations = 0;
    int ticks = 0;
    for (auto _ : state) {
        s->TickCount = int16_t(s->TickCount + 1 == 60 ? 0 : s->TickCount + 1);
        s->item.Age = 1; // keep the item on show
        const long before = g_allocations;
        itemStep(*s, w.canvas, w.host);
        fireStep(*s, w.canvas);
        const bool touched = enemyTouchesHero(*s);
        enemyStep(*s, w.canvas, w.host);
        allocations += g_allocations - before;
        benchmark::DoNotOptimize(touched);
        ++ticks;
    }
    state.counters["walking"] = double(s->OnField);
    state.counters["allocs_per_tick"] = Counting ? double(allocations) / ticks : -1;
}

void BM_BurstPower18(benchmark::State& state)
{
    World& w = world();
    const auto start = crowdedField();
    start->Power = 18;
    start->FireX = 12; // between the islands: the arms reach the field's edges and the fire's strip
    start->FireY = 12;
    auto s = std::make_unique<PlayState>();
    long allocations = 0;
    int bursts = 0, killed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *s = *start;
        state.ResumeTiming();
        const long before = g_allocations;
        burstFire(*s, w.canvas, w.host);
        allocations += g_allocations - before;
        killed += s->Killed;
        ++bursts;
    }
    state.counters["killed"] = double(killed) / bursts;
    state.counters["allocs_per_burst"] = Counting ? double(allocations) / bursts : -1;
}

// The enemy step of a tick after a big blast: the first N enemies print their points (each a different
// number), the rest walk. Target for 100 and for all 1000 printing: under 0.7 ms a tick, no allocation
// per print once each number has been printed once (the first blast of a game makes them).
void BM_TickPointsShowing(benchmark::State& state)
{
    World& w = world();
    auto s = crowdedField();
    const int showing = int(state.range(0));
    for (int i = 0; i < showing; ++i) {
        s->Enemies[i].Points = 100 * (i + 1);
        s->Enemies[i].Speed = 1;
    }
    auto tick = [&] {
        for (int i = 0; i < showing; ++i)
            s->Enemies[i].State = 41; // keep them printing
        s->TickCount = int16_t(s->TickCount + 1 == 60 ? 0 : s->TickCount + 1);
        enemyStep(*s, w.canvas, w.host);
    };
    tick(); // every number printed once
    long allocations = 0;
    int ticks = 0;
    for (auto _ : state) {
        const long before = g_allocations;
        tick();
        allocations += g_allocations - before;
        ++ticks;
    }
    state.counters["prints_per_tick"] = showing;
    state.counters["allocs_per_print"] = Counting ? double(allocations) / ticks / showing : -1;
}

} // namespace

BENCHMARK(BM_TickRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurstPower18)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickPointsShowing)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::setAssetDir(platform::builtAssetDir());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
