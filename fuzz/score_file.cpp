// The score file, whatever bytes it holds: read as the screens read it and written back; what was
// written reads and writes again to the same bytes, and every score survives.
#include "fuzzsupport.h"

#include "platform/paths.h"
#include "scores/scorefile.h"

#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = platform::dataFile(scores::ScoreFileName);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    scores::ReadResult how{};
    const ScoreTable table = scores::readScoreTable(path, &how);
    if (!scores::writeScoreTable(path, table))
        std::abort();
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray first = written.readAll();
    const ScoreTable again = scores::readScoreTable(path);
    for (int i = 1; i <= 10; ++i)
        if (again.RankScore[i] != table.RankScore[i])
            std::abort();
    if (first.size() != scores::ScoreRecordLength || scores::encodeScoreTable(again) != first)
        std::abort();
    return 0;
}
