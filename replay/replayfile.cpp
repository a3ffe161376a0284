// SPDX-License-Identifier: GPL-3.0-or-later
#include "replayfile.h"

#include "platform/core/files.h"

#include <QFile>
#include <QList>
#include <QCoreApplication>

namespace replay {

namespace {

// The first word of the first line: readReplay rejects any file whose first line is not this word
// and a format version separated by one space.
const char* const Magic = "KURONEMU-REPLAY";

// Always 16 lowercase hex digits, zero-padded (255 gives "00000000000000ff"), so that hexNumber,
// which demands exactly 16 characters, reads back every value written here.
QByteArray hex64(uint64_t v)
{
    return QByteArray::number(qulonglong(v), 16).rightJustified(16, '0');
}

// Serves both directions: endName writes these names and the reader's end line looks them up. A
// GameEnd missing here would be written with an empty name that the reader then rejects.
const std::pair<game::GameEnd, const char*> EndNames[] = {
    {game::GameEnd::GameOver, "gameover"},
    {game::GameEnd::Ending, "ending"},
    {game::GameEnd::Refused, "refused"},
    {game::GameEnd::Closed, "closed"},
};

// Thrown by the parsing helpers and caught once at the end of readReplay, which adds the line
// number to the message.
class LineError {
public:
    explicit LineError(QString why) : why(std::move(why)) {}
    QString why;
};

// Strict number parsing: digits only (a leading minus where allowed), within [lo, hi].
int64_t number(const QByteArray& word, int64_t lo, int64_t hi)
{
    bool ok = false;
    const qlonglong v = word.toLongLong(&ok, 10);
    // Besides what toLongLong rejects, a leading '+' and an empty word are refused, and so is any
    // value outside [lo, hi]. For example, "101" against 1 to 100 throws.
    if (!ok || word.isEmpty() || word.startsWith('+') || v < lo || v > hi)
        throw LineError(QCoreApplication::translate("ReplayCheck", "「%1」は %2 から %3 までの数ではありません").arg(QString::fromLatin1(word)).arg(lo).arg(hi));
    return v;
}

uint64_t hexNumber(const QByteArray& word)
{
    bool ok = false;
    const qulonglong v = word.toULongLong(&ok, 16);
    // The length test keeps hex64's fixed width, so a short word such as "ff" fails even though it
    // parses.
    if (!ok || word.size() != 16)
        throw LineError(QCoreApplication::translate("ReplayCheck", "16 桁の 16 進数がありません"));
    return v;
}

QByteArray hexBytes(const QByteArray& word, int length)
{
    // Every character is checked before fromHex because fromHex skips characters that are not hex
    // digits. Two digits per byte give exactly length bytes.
    if (word.size() != 2 * length)
        throw LineError(QCoreApplication::translate("ReplayCheck", "%1 バイトの 16 進データがありません").arg(length));
    for (char c : word)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw LineError(QCoreApplication::translate("ReplayCheck", "16 進データに使えない文字があります"));
    return QByteArray::fromHex(word);
}

void expectWords(const QList<QByteArray>& w, int n)
{
    // Lines are split on single spaces, so a doubled or trailing space adds an empty word and
    // fails this count.
    if (w.size() != n)
        throw LineError(QCoreApplication::translate("ReplayCheck", "語の数が違います（%n 個のはずが %1 個）", nullptr, n).arg(w.size()));
}

} // namespace

QString endName(game::GameEnd how)
{
    for (const auto& [h, name] : EndNames)
        if (h == how)
            return QString::fromLatin1(name);
    return {};
}

// The end line is written last because the reader refuses any line after it. The ticks line comes
// just before it, which is also where the replay list looks for it.
QByteArray writeReplay(const Replay& r)
{
    QByteArray out;
    out += Magic;
    out += ' ' + QByteArray::number(FormatVersion) + '\n';
    out += "program " + r.program.toUtf8() + '\n';
    out += "recorded " + r.recorded.toUtf8() + '\n';
    out += "start " + QByteArray::number(r.startStage) + (r.reverse ? " reverse\n" : " normal\n");
    out += "random " + hex64(r.randomState) + '\n';
    if (r.godMode)
        out += "god 1\n";
    if (r.practice)
        out += "practice " + QByteArray::number(r.practice->tick) + ' ' + r.practice->from.toUtf8() + '\n';
    for (const auto& [n, rec] : r.stages)
        out += "stage " + QByteArray::number(n) + ' ' + rec.map.toSlot().toHex() + ' ' + rec.roster.toSlot().toHex() + '\n';
    for (const auto& [from, to] : r.nextStage)
        out += "next " + QByteArray::number(from) + ' ' + QByteArray::number(to) + '\n';
    for (const Event& e : r.events) {
        switch (e.kind) {
        case Event::Timer:
            out += "t " + QByteArray::number(e.tag) + ' ' + QByteArray::number(e.count) + '\n';
            break;
        case Event::Input:
            // The input kind itself is the line's key. The reader maps k, u, f, c and p back to
            // kinds, so each kind's value must be that character.
            out += char(e.input.kind);
            if (e.input.kind == game::PlayInput::KeyDown || e.input.kind == game::PlayInput::KeyUp)
                out += ' ' + QByteArray::number(e.input.code) + ' ' + QByteArray::number(e.input.shift);
            else if (e.input.kind != game::PlayInput::FocusLost)
                out += ' ' + QByteArray::number(e.input.code);
            out += '\n';
            break;
        case Event::Check:
            out += "h " + hex64(e.hash) + '\n';
            break;
        }
    }
    if (r.ticks)
        out += "ticks " + QByteArray::number(qlonglong(*r.ticks)) + '\n';
    if (r.ending)
        out += "end " + endName(r.ending->how).toLatin1() + ' ' + QByteArray::number(r.ending->score) + ' '
            + QByteArray::number(r.ending->stage) + ' ' + hex64(r.ending->hash) + '\n';
    return out;
}

ReadResult readReplay(const QByteArray& bytes)
{
    // The size is checked before any parsing, so the line and event limits below act on at most
    // MaxFileBytes.
    if (bytes.size() > MaxFileBytes)
        return {std::nullopt, QCoreApplication::translate("ReplayCheck", "リプレイファイルが大きすぎます。")};
    Replay r;
    int lineNo = 0;
    bool sawStart = false, sawRandom = false;
    // Running totals across the whole file. fires counts timer fires of every tag, and checks is
    // bounded by it.
    int64_t fires = 0, checks = 0;
    qsizetype pos = 0;
    try {
        while (pos < bytes.size()) {
            // A last line without a newline is still read.
            qsizetype end = bytes.indexOf('\n', pos);
            if (end < 0)
                end = bytes.size();
            QByteArray line = bytes.mid(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            // Lines ending in CR LF read the same as lines ending in LF.
            if (line.endsWith('\r'))
                line.chop(1);
            if (lineNo == 1) {
                const QList<QByteArray> w = line.split(' ');
                if (w.size() != 2 || w[0] != Magic)
                    throw LineError(QCoreApplication::translate("ReplayCheck", "リプレイファイルではありません"));
                // The bounds only make the word parse. The real test is against FormatVersion on
                // the next line, so any version from 1 up to it is read.
                const int64_t version = number(w[1], 1, 1'000'000);
                if (version < 1 || version > FormatVersion)
                    throw LineError(QCoreApplication::translate("ReplayCheck", "この版では読めない形式（版 %1）です").arg(QString::fromLatin1(w[1])));
                continue;
            }
            // Blank and '#' lines are skipped before the test for a finished file, so comments may
            // follow the end line.
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            if (r.ending)
                throw LineError(QCoreApplication::translate("ReplayCheck", "end の行の後にまだ行があります"));
            const QList<QByteArray> w = line.split(' ');
            const QByteArray& key = w[0];
            auto input = [&](game::PlayInput::Kind kind, int code, int shift) {
                Event e;
                e.kind = Event::Input;
                e.input = {kind, code, shift};
                r.events.push_back(e);
            };
            // Tested before every non-comment line, not only event lines. Once MaxEvents events
            // are held, any further line fails.
            if (r.events.size() >= size_t(MaxEvents))
                throw LineError(QCoreApplication::translate("ReplayCheck", "出来事が多すぎます"));
            if (key == "program" || key == "recorded") {
                (key == "program" ? r.program : r.recorded) = QString::fromUtf8(line.mid(key.size() + 1)).left(64);
            } else if (key == "start") {
                expectWords(w, 3);
                r.startStage = int16_t(number(w[1], 1, 100));
                if (w[2] != "normal" && w[2] != "reverse")
                    throw LineError(QCoreApplication::translate("ReplayCheck", "normal か reverse のはずです"));
                r.reverse = w[2] == "reverse";
                sawStart = true;
            } else if (key == "random") {
                expectWords(w, 2);
                r.randomState = hexNumber(w[1]);
                sawRandom = true;
            } else if (key == "god") {
                expectWords(w, 2);
                r.godMode = number(w[1], 0, 1) == 1;
            } else if (key == "practice") {
                // With fewer than three words, expectWords throws its count message. More words
                // are allowed because the name may hold spaces. For example, "practice 1200 my
                // game.rep" gives tick 1200 and the name "my game.rep".
                if (w.size() < 3)
                    expectWords(w, 3);
                const int tick = int(number(w[1], 0, MaxTimerFires));
                const QByteArray from = line.mid(key.size() + w[1].size() + 2);
                if (from.trimmed().isEmpty())
                    throw LineError(QCoreApplication::translate("ReplayCheck", "元のリプレイファイルの名前がありません"));
                r.practice = PracticeOrigin{QString::fromUtf8(from).left(255), tick};
            } else if (key == "ticks") {
                expectWords(w, 2);
                r.ticks = number(w[1], 0, MaxTimerFires);
            } else if (key == "stage") {
                expectWords(w, 4);
                // A later stage line for the same number replaces the earlier one.
                const auto n = int16_t(number(w[1], 1, 100));
                r.stages[n] = {stagefiles::MapRecord::fromSlot(hexBytes(w[2], stagefiles::MapSlotLength)),
                               stagefiles::RosterRecord::fromSlot(hexBytes(w[3], stagefiles::RosterSlotLength)),
                               {}};
            } else if (key == "next") {
                expectWords(w, 3);
                r.nextStage[int16_t(number(w[1], 1, 100))] = int16_t(number(w[2], 1, 100));
            } else if (key == "t") {
                expectWords(w, 3);
                Event e;
                e.kind = Event::Timer;
                e.tag = int(number(w[1], 1, MaxTimerTag));
                e.count = int(number(w[2], 1, MaxTimerFires));
                // The cap is on the sum over all t lines, not on each count, so two lines of
                // 300000 fail on the second.
                fires += e.count;
                if (fires > MaxTimerFires)
                    throw LineError(QCoreApplication::translate("ReplayCheck", "タイマーの回数が多すぎます"));
                r.events.push_back(e);
            } else if (key == "k" || key == "u") {
                expectWords(w, 3);
                input(key == "k" ? game::PlayInput::KeyDown : game::PlayInput::KeyUp, int(number(w[1], 0, 255)),
                      int(number(w[2], 0, 7)));
            } else if (key == "f") {
                expectWords(w, 1);
                input(game::PlayInput::FocusLost, 0, 0);
            } else if (key == "c") {
                expectWords(w, 2);
                input(game::PlayInput::DebugClick, int(number(w[1], 1, 7)), 0);
            } else if (key == "p") {
                expectWords(w, 2);
                input(game::PlayInput::PowerBar, int(number(w[1], 1, 18)), 0);
            } else if (key == "h") {
                expectWords(w, 2);
                // At most one fingerprint per CheckEveryTicks fires so far, plus one. After 250
                // fires, a fourth h line throws.
                if (++checks > fires / CheckEveryTicks + 1)
                    throw LineError(QCoreApplication::translate("ReplayCheck", "指紋の行が多すぎます"));
                Event e;
                e.kind = Event::Check;
                e.hash = hexNumber(w[1]);
                r.events.push_back(e);
            } else if (key == "end") {
                expectWords(w, 5);
                Ending e;
                bool known = false;
                // The name is matched against every entry in EndNames; an unknown name throws
                // below.
                for (const auto& [how, name] : EndNames)
                    if (w[1] == name) {
                        e.how = how;
                        known = true;
                    }
                if (!known)
                    throw LineError(QCoreApplication::translate("ReplayCheck", "終わり方「%1」がわかりません").arg(QString::fromLatin1(w[1].left(16))));
                e.score = int32_t(number(w[2], 0, INT32_MAX));
                e.stage = int16_t(number(w[3], 1, 100));
                e.hash = hexNumber(w[4]);
                // From here on, any line that is not blank or a comment throws at the test above.
                r.ending = e;
            } else {
                throw LineError(QCoreApplication::translate("ReplayCheck", "知らない行「%1」です").arg(QString::fromLatin1(key.left(16))));
            }
        }
        // Only an input of zero bytes leaves lineNo at 0. A lone valid header line falls through
        // to the next test instead.
        if (lineNo == 0)
            return {std::nullopt, QCoreApplication::translate("ReplayCheck", "リプレイファイルが空です。")};
        // Only start and random are required. A file with no end line is still accepted with an
        // empty ending, which the replay list then reports on its own.
        if (!sawStart || !sawRandom)
            return {std::nullopt, QCoreApplication::translate("ReplayCheck", "リプレイファイルに start か random の行がありません。")};
    } catch (const LineError& e) {
        // lineNo is the line being parsed when the error was thrown, counting blank and comment
        // lines.
        return {std::nullopt, QCoreApplication::translate("ReplayCheck", "リプレイファイルの %1 行目が読めません：%2。").arg(lineNo).arg(e.why)};
    }
    return {std::move(r), {}};
}

ReadResult readReplayFile(const QString& path)
{
    // The same byte cap as readReplay applies here. When the file cannot be read, its reason is
    // passed on in the message.
    platform::ReadFile f = platform::readRegularFile(path, MaxFileBytes);
    if (!f.bytes)
        return {std::nullopt, QCoreApplication::translate("ReplayCheck", "リプレイファイルを読めません：%1").arg(f.why)};
    return readReplay(*f.bytes);
}

} // namespace replay
