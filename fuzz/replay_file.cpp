// SPDX-License-Identifier: GPL-3.0-or-later
// A replay file, whatever bytes it holds: read; when it reads, written back to the same bytes' meaning,
// and, when short enough, played again on a play session at full speed.
#include "fuzzsupport.h"

#include "game/playsession.h"
#include "platform/core/timer.h"
#include "replay/player.h"
#include "replay/replayfile.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    static platform::VirtualClock clock;
    // Made on the clock, kept for every run: each run begins from a fresh play state.
    static game::BlindPlay* play = new game::BlindPlay;

    const replay::ReadResult read = replay::readReplay(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!read.replay)
        return 0;
    const QByteArray written = replay::writeReplay(*read.replay);
    const replay::ReadResult again = replay::readReplay(written);
    if (!again.replay || replay::writeReplay(*again.replay) != written)
        std::abort();

    int64_t fires = 0;
    for (const replay::Event& e : read.replay->events)
        fires += e.kind == replay::Event::Timer ? e.count : 1;
    if (fires > 3000)
        return 0; // long games are the golden tests' work; here the reader and the first steps matter
    replay::Player player(play->session, clock, *read.replay, replay::Player::Pace::Full);
    player.run();
    return 0;
}
