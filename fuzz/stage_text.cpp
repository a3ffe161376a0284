// SPDX-License-Identifier: GPL-3.0-or-later
// A stage text as a player might import it, whatever bytes it holds: read and checked; when accepted,
// written and read back to the very same records.
#include "fuzzsupport.h"

#include "stagefiles/stagetext.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const stagetext::ParseResult first = stagetext::parseStage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (first.errors.size() != first.faults.size())
        std::abort();
    if (!first.ok())
        return 0;
    const QByteArray written = stagetext::writeStage(first.source);
    const stagetext::ParseResult again = stagetext::parseStage(written);
    if (!again.ok() || again.source.stage != first.source.stage
        || again.source.map.toSlot() != first.source.map.toSlot()
        || again.source.roster.toSlot() != first.source.roster.toSlot())
        std::abort();
    return 0;
}
