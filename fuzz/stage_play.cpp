// SPDX-License-Identifier: GPL-3.0-or-later
// A stage from the two files, as damaged or hand-made as can be: checked, and when accepted, set up and
// played for a few hundred ticks with keys from the input, in the mode the input asks for.
#include "fuzzsupport.h"

#include "game/hero.h"
#include "game/rules.h"
#include "game/setup.h"
#include "game/sheets.h"
#include "game/tick.h"
#include "platform/core/random.h"
#include "stagefiles/stagecheck.h"

#include <cstring>
#include <memory>

namespace {

// Stands in for the play screen: it only records kill and clear-timer requests, and drops sounds
// and label texts.
struct Host final : game::PlayHost {
    bool killed = false, clearing = false;
    void killHero() override { killed = true; }
    void startClearTimer() override { clearing = true; }
    // Once startClearTimer has run, this stays true for the rest of the run, so later bursts skip
    // the check for the hero caught in his own blast.
    bool clearTimerRunning() const override { return clearing; }
    void playSound(const QString&, bool) override {}
    void setKilledLabel(const QString&) override {}
    void setScoreLabel(const QString&) override {}
};

const int Keys[] = {37, 38, 39, 40, 100, 104, 102, 98, 32, 96};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    static const game::Sheets sheets = game::Sheets::load();
    // Made once and reused by every run, like the sheets.
    static platform::Surface pm(481, 369), pm2(481, 369);

    fuzz::Bytes in(data, size);
    const bool reverse = in.next() & 1;
    // Input shorter than both slots leaves the rest of them zero. The bytes are used in order:
    // mode, map, roster, seed, then one per tick.
    QByteArray mapSlot(stagefiles::MapSlotLength, '\0'), rosterSlot(stagefiles::RosterSlotLength, '\0');
    const size_t m = std::min(in.left(), size_t(stagefiles::MapSlotLength));
    std::memcpy(mapSlot.data(), in.take(m), m);
    const size_t r = std::min(in.left(), size_t(stagefiles::RosterSlotLength));
    std::memcpy(rosterSlot.data(), in.take(r), r);
    const auto map = stagefiles::MapRecord::fromSlot(mapSlot);
    const auto roster = stagefiles::RosterRecord::fromSlot(rosterSlot);
    if (!stagefiles::checkStage(map, roster).playable)
        return 0;

    auto s = std::make_unique<game::PlayState>();
    s->ReverseMode = reverse;
    game::Canvas canvas{pm, pm2, sheets};
    Host host;
    platform::rnd().seed(in.next());
    game::InitData(*s, roster);
    game::MapInit(*s, canvas, map, [](int) {});
    if (reverse && !s->field.heroFits(s->field.StartX, s->field.StartY))
        return 0; // the play screen refuses such a start in reverse mode
    game::drawHeroAtStart(*s, canvas);
    game::placeAtStart(*s);
    game::redrawUnderFigures(*s, canvas);
    for (int tick = 0; tick < 400; ++tick) {
        const uint8_t b = in.next();
        // One byte per tick. The low four bits pick the key, bit 4 releases it, and bits 5 to 7 go
        // with a press. For 0x2C, 12 % 10 = 2 picks Keys[2] = 39, bit 4 is clear, and (0x2C >> 5)
        // & 7 = 1.
        const int key = Keys[(b & 0x0f) % 10];
        if (b & 0x10)
            game::heroKeyUp(*s, key, 0);
        else if (game::heroKeyDown(*s, key, (b >> 5) & 7) == game::KeyAction::LaunchOrBurst)
            game::launchOrBurst(*s, canvas, host);
        if (game::gameTick(*s, canvas, host) == game::TickEnd::HeroKilled || host.killed) {
            // The flag is cleared and the hero is put back at the start, so the remaining ticks go
            // on playing instead of ending the run.
            host.killed = false;
            game::resetForRestart(*s);
            game::placeAtStart(*s);
        }
    }
    return 0;
}
