// The score file's record, whatever bytes it holds: decoded as the screens read it and encoded back;
// what was encoded decodes and encodes again to the same bytes, and every score survives.
#include "fuzzsupport.h"

#include "scores/scorefile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ScoreTable table = scores::decodeScoreTable(bytes);
    const QByteArray first = scores::encodeScoreTable(table);
    if (first.size() != scores::ScoreRecordLength)
        std::abort();
    const ScoreTable again = scores::decodeScoreTable(first);
    for (int i = 1; i <= 10; ++i)
        if (again.RankScore[i] != table.RankScore[i])
            std::abort();
    if (scores::encodeScoreTable(again) != first)
        std::abort();
    return 0;
}
