// SPDX-License-Identifier: GPL-3.0-or-later
// A player's replacement sound or picture, whatever bytes it holds: the first byte picks which check.
// A sound that passes is rebuilt, and the rebuilt file must pass again with the same samples; a picture
// that passes has exactly the size asked for.
#include "fuzzsupport.h"

#include "platform/media/assetcheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1) {
        const QSize expected(31 + (data[0] >> 1) % 64, 31);
        const platform::PictureCheck c = platform::checkPicture(bytes, expected);
        if (c.problem.isEmpty() != !c.image.isNull() || (!c.image.isNull() && c.image.size() != expected))
            std::abort();
        return 0;
    }
    platform::WavInfo info;
    if (!platform::checkWav(bytes, &info).isEmpty())
        return 0;
    if (info.dataBytes < 0 || info.dataBytes > platform::MaxWavDataBytes || info.dataOffset + info.dataBytes > bytes.size())
        std::abort();
    const QByteArray rebuilt = platform::rebuildWav(bytes, info);
    platform::WavInfo again;
    if (!platform::checkWav(rebuilt, &again).isEmpty() || again.dataBytes != info.dataBytes || again.repaired
        || rebuilt.mid(again.dataOffset, again.dataBytes) != bytes.mid(info.dataOffset, info.dataBytes))
        std::abort();
    return 0;
}
