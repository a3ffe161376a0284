// SPDX-License-Identifier: GPL-3.0-or-later
#include "ranking.h"

#include "scorefile.h"

#include "common/screens.h"
#include "platform/core/dialogs.h"
#include "platform/core/filelock.h"
#include "platform/core/files.h"
#include "platform/core/random.h"

#include <QtEndian>
#include <cstring>
#include <QCoreApplication>

namespace scores {

int16_t findRank(const ScoreTable& table, int32_t score)
{
    for (int16_t r = 1; r <= 10; ++r)
        if (table.RankScore[r] < score)
            return r;
    return 0;
}

void insertEntry(ScoreTable& table, int16_t rank, int32_t score, const QString& name, const QString& date)
{
    if (rank < 1 || rank > 10)
        return;
    for (int j = 10; j > rank; --j) {
        table.RankScore[j] = table.RankScore[j - 1];
        table.RankName[j] = table.RankName[j - 1];
        table.RankDate[j] = table.RankDate[j - 1];
    }
    table.RankScore[rank] = score;
    table.RankName[rank] = fieldText(nameField(name));
    table.RankDate[rank] = date;
}

QByteArray recordWithEntry(const QByteArray& record, int16_t rank, int32_t score, const QString& name,
                           const QString& date)
{
    QByteArray out = record;
    if (out.size() != ScoreRecordLength || rank < 1 || rank > 10)
        return out;
    // Each row's three fields, lowest first, are moved down one rank by their bytes.
    const struct {
        int offset, width;
    } fields[] = {{0, 4}, {NamesOffset, NameBytes}, {DatesOffset, DateBytes}};
    for (const auto& f : fields)
        for (int j = 10; j > rank; --j)
            std::memcpy(out.data() + f.offset + f.width * (j - 1), record.constData() + f.offset + f.width * (j - 2),
                        size_t(f.width));
    qToLittleEndian<int32_t>(score, out.data() + 4 * (rank - 1));
    out.replace(NamesOffset + NameBytes * (rank - 1), NameBytes, nameField(name));
    out.replace(DatesOffset + DateBytes * (rank - 1), DateBytes, dateField(date));
    return out;
}

QString unstorableLetters(const QString& typed)
{
    QString out;
    for (int i = 0; i < typed.size();) {
        const int len = (typed.at(i).isHighSurrogate() && i + 1 < typed.size()) ? 2 : 1;
        const QString one = typed.mid(i, len);
        i += len;
        if (platform::toCp932(one).isEmpty() && !out.contains(one))
            out += one;
    }
    return out;
}

QString cleanPlayerName(const QString& typed)
{
    QString out;
    int chars = 0;
    for (int i = 0; i < typed.size() && chars < MaxNameChars;) {
        const int len = (typed.at(i).isHighSurrogate() && i + 1 < typed.size()) ? 2 : 1;
        const QString one = typed.mid(i, len);
        i += len;
        if (platform::toCp932(one).isEmpty())
            continue;
        out += one;
        ++chars;
    }
    return out;
}

void rankingEntry(int32_t score)
{
    ProgramValues& pv = programValues();
    QByteArray record = readScoreRecord(scoreFilePath());
    pv.Scores = decodeScoreTable(record);
    const int16_t rank = findRank(pv.Scores, score);
    if (rank == 0) {
        screens::showTitle();
        return;
    }
    const QString title = QCoreApplication::translate("Scores", "Rank in!");
    platform::dialogs().message(QCoreApplication::translate("Scores", "スコアがランキング入りしました！！"), title, false);
    QString typed =
        platform::dialogs().input(QCoreApplication::translate("Scores", "名前を入力して下さい。"), title, pv.LastPlayerName);
    // The score file holds names in code page 932: a letter it cannot hold is refused, and the box asks
    // again with what can be kept.
    for (QString refused = unstorableLetters(typed); !refused.isEmpty(); refused = unstorableLetters(typed)) {
        platform::dialogs().message(
            //: %1 lists the letters the score file cannot hold, such as emoji.
            QCoreApplication::translate("Scores", "名前に使えない文字があります：%1\n使えない文字を除いてもう一度入力して下さい。")
                .arg(refused),
            title, false);
        typed = platform::dialogs().input(QCoreApplication::translate("Scores", "名前を入力して下さい。"), title,
                                          cleanPlayerName(typed));
    }
    const QString name = cleanPlayerName(typed);
    pv.LastPlayerName = name;
    // Another copy of the game may have entered a rank while the boxes waited: the row goes into the file
    // as it is now, under the lock, at the rank the score has now.
    platform::FileLock lock(scoreFilePath());
    lock.lock(); // a lock that cannot be had must not cost the player the entry
    record = readScoreRecord(scoreFilePath());
    const int16_t rankNow = findRank(decodeScoreTable(record), score);
    if (rankNow == 0) {
        // Pushed out by the other copy's entries meanwhile: nothing to write, the table shows why.
        pv.Scores = decodeScoreTable(record);
        lock.unlock();
        screens::showHallOfFame(0);
        return;
    }
    record = recordWithEntry(record, rankNow, score, name, platform::todayText());
    pv.Scores = decodeScoreTable(record);
    QString why;
    const bool written = writeScoreRecord(scoreFilePath(), record, &why);
    lock.unlock();
    if (!written) {
        // The hall of fame shows the file; with the file unchanged the player is better served by the title.
        platform::dialogs().message(scoreWriteFailedText(why), title, false);
        screens::showTitle();
        return;
    }
    screens::showHallOfFame(rankNow);
}

} // namespace scores
