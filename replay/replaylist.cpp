// SPDX-License-Identifier: GPL-3.0-or-later
#include "replaylist.h"

#include "game/playstate.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <QCoreApplication>

namespace replay {

namespace {

// Beyond these the opening or the end of a file is not one the recorder wrote.
constexpr int MaxOpeningLines = 400;
constexpr qint64 MaxOpeningBytes = 1024 * 1024;
constexpr qint64 MaxLineBytes = 16 * 1024;
constexpr qint64 TailBytes = 1024;

const QString KeepSuffix = QStringLiteral("-keep");

bool isEventLine(const QByteArray& line)
{
    static const char* const keys[] = {"t", "k", "u", "f", "c", "p", "h", "end", "ticks"};
    const QByteArray key = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' '));
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The file's lines up to its first event, as the reader would see a file that ended there.
QByteArray opening(QFile& f, QString* fault)
{
    QByteArray head;
    for (int n = 0; n < MaxOpeningLines && !f.atEnd(); ++n) {
        // A cap per line well under a mebibyte: readLine sets aside the whole cap for every line it reads.
        const QByteArray raw = f.readLine(MaxLineBytes);
        if (raw.size() >= MaxLineBytes - 1 && !raw.endsWith('\n'))
            break; // no line the recorder writes is this long
        const QByteArray line = withoutLineEnd(raw);
        if (n > 0 && isEventLine(line))
            return head;
        head += line + '\n';
        if (head.size() > MaxOpeningBytes)
            break;
    }
    if (!f.atEnd())
        *fault = QCoreApplication::translate("Replays", "リプレイファイルの始まりが長すぎます。");
    return head;
}

// The last lines: an optional "ticks" line, then the "end" line.
QList<QByteArray> closingLines(QFile& f)
{
    const qint64 from = std::max<qint64>(0, f.size() - TailBytes);
    if (!f.seek(from))
        return {};
    QList<QByteArray> lines;
    for (QByteArray line : f.read(TailBytes).split('\n')) {
        line = withoutLineEnd(line);
        if (!line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    if (from > 0 && !lines.isEmpty())
        lines.removeFirst(); // maybe only the end of a line
    return lines;
}

} // namespace

namespace {

void takeOpening(ListedReplay& e, const Replay& r)
{
    const QDateTime recorded = QDateTime::fromString(r.recorded, Qt::ISODate);
    if (recorded.isValid())
        e.played = recorded;
    e.startStage = r.startStage;
    e.reverse = r.reverse;
    e.stagesPlayed = int(r.stages.size());
    e.practice = r.practice;
}

// The quick look: the opening and the closing lines only. False, with the first fault, when the file is
// not plainly one the recorder wrote.
bool quickLook(QFile& f, ListedReplay& e, QString* fault)
{
    if (f.size() > MaxFileBytes) {
        *fault = QCoreApplication::translate("Replays", "リプレイファイルが大きすぎます。");
        return false;
    }
    const QByteArray head = opening(f, fault);
    if (!fault->isEmpty())
        return false;
    const ReadResult start = readReplay(head);
    if (!start.replay) {
        *fault = start.error;
        return false;
    }
    takeOpening(e, *start.replay);

    const QList<QByteArray> tail = closingLines(f);
    if (tail.isEmpty() || !tail.last().startsWith("end ")) {
        *fault = QCoreApplication::translate("Replays", "終わりの行がありません（記録が途中で切れています）。");
        return false;
    }
    // The closing lines go through the reader's own checks, after an opening that is known to be good.
    QByteArray closing = "KURONEMU-REPLAY " + QByteArray::number(FormatVersion) + "\nstart 1 normal\nrandom "
                         + QByteArray(16, '0') + '\n';
    if (tail.size() >= 2 && tail[tail.size() - 2].startsWith("ticks "))
        closing += tail[tail.size() - 2] + '\n';
    closing += tail.last() + '\n';
    const ReadResult end = readReplay(closing);
    if (!end.replay) {
        *fault = QCoreApplication::translate("Replays", "終わりの行が読めません。");
        return false;
    }
    e.ending = end.replay->ending;
    e.ticks = end.replay->ticks;
    return true;
}

} // namespace

ListedReplay listedReplay(const QString& path)
{
    ListedReplay e;
    const QFileInfo info(path);
    e.path = path;
    e.fileName = info.fileName();
    e.played = info.lastModified();
    e.kept = !isAutomaticName(e.fileName);
    // A pipe or device named like a recording would keep the list waiting.
    if (const QString cause = platform::notRegularFileCause(path); !cause.isEmpty()) {
        e.fault = cause;
        return e;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        e.fault = QCoreApplication::translate("Replays", "開けません：%1").arg(f.errorString());
        return e;
    }
    QString quickFault;
    if (quickLook(f, e, &quickFault))
        return e;
    f.close();
    // Something is odd: the whole file is read as a check reads it, so that the list and the check never
    // give a file two verdicts (a long comment line is fine for both, random bytes get one reason).
    const ReadResult full = readReplayFile(path);
    if (!full.replay) {
        e.fault = full.error;
        return e;
    }
    takeOpening(e, *full.replay);
    e.ending = full.replay->ending;
    e.ticks = full.replay->ticks;
    if (!e.ending)
        e.fault = QCoreApplication::translate("Replays", "終わりの行がありません（記録が途中で切れています）。");
    return e;
}

std::vector<ListedReplay> listReplays(const QString& folder)
{
    std::vector<ListedReplay> all;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.rep")}, QDir::Files))
        all.push_back(listedReplay(dir.filePath(name)));
    // Sorted on each game's time taken once: comparing local times converts both on every comparison.
    std::vector<std::pair<qint64, size_t>> order;
    order.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        order.emplace_back(all[i].played.toMSecsSinceEpoch(), i);
    std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return all[a.second].fileName > all[b.second].fileName;
    });
    std::vector<ListedReplay> sorted;
    sorted.reserve(all.size());
    for (const auto& [when, i] : order)
        sorted.push_back(std::move(all[i]));
    return sorted;
}

bool isAutomaticName(const QString& fileName)
{
    static const QRegularExpression automatic(QStringLiteral("^\\d{8}-\\d{6}-s\\d{2,3}r?(-p)?(-\\d+)?\\.rep$"));
    return automatic.match(fileName).hasMatch();
}

QString keptName(const QString& automaticName)
{
    QString name = automaticName;
    return name.insert(name.size() - 4, KeepSuffix);
}

QString unkeptName(const QString& keptFileName)
{
    const QString tail = KeepSuffix + QStringLiteral(".rep");
    if (!keptFileName.endsWith(tail))
        return {};
    const QString name = keptFileName.left(keptFileName.size() - tail.size()) + QStringLiteral(".rep");
    return isAutomaticName(name) ? name : QString();
}

QString setKept(const QString& path, bool kept, QString* problem)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    QString target;
    if (kept == !isAutomaticName(name))
        return path;
    if (kept) {
        target = keptName(name);
    } else {
        target = unkeptName(name);
        if (target.isEmpty()) {
            *problem = QCoreApplication::translate("Replays", "手で名前を付けたリプレイはいつも残ります。"
                                      "消すときは Delete キーを押してください。");
            return {};
        }
    }
    const QString to = info.dir().filePath(target);
    if (QFileInfo::exists(to) || !QFile::rename(path, to)) {
        *problem = QCoreApplication::translate("Replays", "「%1」の名前を「%2」に変えられません。").arg(name, target);
        return {};
    }
    return to;
}

QString playLengthText(int64_t ticks)
{
    static const int tickMs = game::PlayState{}.TickInterval;
    const int64_t seconds = ticks * tickMs / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString endText(game::GameEnd how)
{
    switch (how) {
    case game::GameEnd::GameOver: return QCoreApplication::translate("Replays", "ゲームオーバー");
    case game::GameEnd::Ending: return QCoreApplication::translate("Replays", "エンディング");
    case game::GameEnd::Refused: return QCoreApplication::translate("Replays", "遊べないステージ");
    case game::GameEnd::Closed: return QCoreApplication::translate("Replays", "途中で閉じた");
    }
    return {};
}

} // namespace replay
