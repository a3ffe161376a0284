// SPDX-License-Identifier: GPL-3.0-or-later
// A stage pack as a player might import it, whatever bytes it holds: read and checked; when accepted,
// written, read back and written again to the very same bytes.
#include "fuzzsupport.h"

#include "stagefiles/stagepack.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const stagetext::PackResult first = stagetext::parsePack(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!first.ok()) {
        if (!first.pack.stages.isEmpty())
            std::abort(); // a refused pack hands out no stage
        return 0;
    }
    const QByteArray written = stagetext::writePack(first.pack);
    const stagetext::PackResult again = stagetext::parsePack(written);
    if (!again.ok() || again.pack.stages.size() != first.pack.stages.size() || stagetext::writePack(again.pack) != written)
        std::abort();
    return 0;
}
