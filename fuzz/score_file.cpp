// SPDX-License-Identifier: GPL-3.0-or-later
// The score file's record, whatever bytes it holds: decoded as the screens read it and encoded back
// (what was encoded decodes and encodes again to the same bytes, and every score survives); and a new
// entry put in at the rank the input asks for, moving the rows below it down untouched, byte for byte.
#include "fuzzsupport.h"

#include "scores/ranking.h"
#include "scores/scorefile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    fuzz::Bytes in(data, size);
    const int rank = 1 + in.next() % 10;
    const char* rest = reinterpret_cast<const char*>(in.take(0));
    QByteArray record(rest, qsizetype(in.left()));

    const ScoreTable table = scores::decodeScoreTable(record);
    const QByteArray first = scores::encodeScoreTable(table);
    if (first.size() != scores::ScoreRecordLength)
        std::abort();
    const ScoreTable again = scores::decodeScoreTable(first);
    for (int i = 1; i <= 10; ++i)
        if (again.RankScore[i] != table.RankScore[i])
            std::abort();
    if (scores::encodeScoreTable(again) != first)
        std::abort();

    // As the file is read: cut or padded to its 400 bytes.
    record = record.left(scores::ScoreRecordLength);
    record.append(scores::ScoreRecordLength - record.size(), '\0');
    const QByteArray entered = scores::recordWithEntry(record, int16_t(rank), 12345, QStringLiteral("ﾃｽﾄ"),
                                                       QStringLiteral("26/12/13"));
    if (entered.size() != scores::ScoreRecordLength)
        std::abort();
    using scores::DateBytes;
    using scores::NameBytes;
    for (int r = 1; r <= 10; ++r) {
        if (r == rank)
            continue;
        const int from = r < rank ? r : r - 1; // the rows below the new one each move down by one
        if (entered.mid(4 * (r - 1), 4) != record.mid(4 * (from - 1), 4)
            || entered.mid(40 + NameBytes * (r - 1), NameBytes) != record.mid(40 + NameBytes * (from - 1), NameBytes)
            || entered.mid(140 + DateBytes * (r - 1), DateBytes) != record.mid(140 + DateBytes * (from - 1), DateBytes))
            std::abort();
    }
    if (entered.mid(scores::ScoreDataLength) != record.mid(scores::ScoreDataLength))
        std::abort();
    return 0;
}
