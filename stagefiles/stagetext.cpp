// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagetext.h"

#include "stagefiles/saverules.h"

#include <QList>

#include <map>
#include <vector>
#include <QCoreApplication>

namespace stagetext {

namespace {

using stagefiles::MapColumns;
using stagefiles::MapRows;

// The highest count any one kind may have on an "enemies" line; enemies() rejects a count above it
// or below zero.
constexpr int MaxCount = 100;

using stagefiles::StageFault;
using stagefiles::StageFaultAt;

// The tile's English name for fault messages, or the plain word "tile" when tileKind knows no kind
// for the code.
QString tileEnglish(int code)
{
    const stagefiles::TileKind* t = stagefiles::tileKind(code);
    return t ? QLatin1String(t->english) : QStringLiteral("tile");
}

// The tile's name translated in the "Tiles" context; a code with no kind falls back to a generic
// translated word.
QString tileJapanese(int code)
{
    const stagefiles::TileKind* t = stagefiles::tileKind(code);
    return t ? QCoreApplication::translate("Tiles", t->japanese) : QCoreApplication::translate("StageFiles", "タイル");
}

// A fault message quotes at most this many characters of the line at fault.
constexpr int ExcerptLength = 24;

// What of a character can be shown in a message: itself when printable, else its code point, so binary
// garbage neither turns into mojibake nor moves the message box's text around.
bool printable(char32_t c)
{
    // U+FFFD is what QString::fromUtf8 puts in place of undecodable bytes, so such bytes count as
    // unprintable even though the replacement character itself is printable.
    return c != 0xFFFD && QChar::isPrint(c);
}

// An unprintable character is shown as its code point in uppercase hex, padded to four digits; for
// example a tab (9) becomes "U+0009".
QString shownCharacter(char32_t c)
{
    if (!printable(c))
        return QStringLiteral("U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QString::fromUcs4(&c, 1);
}

// A short, printable excerpt of a line: undecodable bytes and control characters become "?",
// and a long line is cut with "…".
QString excerpt(const QByteArray& text)
{
    // A UTF-8 character takes at most four bytes, so 96 bytes always hold the first 24 characters;
    // decoding the whole line would be wasted on long binary garbage.
    const QString decoded = QString::fromUtf8(text.left(ExcerptLength * 4));
    QString out;
    int shown = 0;
    for (const char32_t c : decoded.toUcs4()) {
        // A 25th character means the excerpt is cut: the ellipsis replaces it and the rest is
        // dropped.
        if (shown == ExcerptLength) {
            out += QChar(0x2026);
            return out;
        }
        out += printable(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
        ++shown;
    }
    // Covers a line cut by the byte limit before the character limit was hit; for example, 24
    // four-byte characters fill exactly 96 bytes, so the loop ends without the ellipsis even
    // though more bytes follow.
    if (text.size() > ExcerptLength * 4)
        out += QChar(0x2026);
    return out;
}


// A fault of the stage (not of its syntax) in both languages; empty texts when there is none, or for one
// only the play screen finds (its own words are used then).
Fault describe(const StageFaultAt& f)
{
    // Each case fills only the two texts; the line stays 0 for the caller to set. The Japanese
    // texts order their arguments to suit their own sentences.
    const int x = f.x, y = f.y;
    switch (f.fault) {
    // No fault gives empty texts; parseStage tests english.isEmpty() to tell whether a save rule
    // failed.
    case StageFault::None: return {};
    case StageFault::TileOutside:
        return {0, QStringLiteral("the %1 at (%2,%3) sticks out of the field").arg(tileEnglish(f.tile)).arg(x).arg(y),
                QCoreApplication::translate("StageFiles", "（%1,%2）の%3がマップの外にはみ出しています。").arg(x).arg(y).arg(tileJapanese(f.tile))};
    case StageFault::TileFiller: {
        const int filler = stagefiles::fillerOf(f.tile);
        return {0,
                QStringLiteral("the %1 at (%2,%3) needs %4 in cell (%5,%6), not %7")
                    .arg(tileEnglish(f.tile)).arg(x).arg(y).arg(filler).arg(f.cx).arg(f.cy).arg(f.value),
                QCoreApplication::translate("StageFiles", "（%1,%2）の%3は、（%4,%5）のマスが%6でなければなりません（いまは%7）。")
                    .arg(x).arg(y).arg(tileJapanese(f.tile)).arg(f.cx).arg(f.cy).arg(filler).arg(f.value)};
    }
    case StageFault::TileOverlap:
        return {0,
                QStringLiteral("the %1 at (%2,%3) overlaps the tile at (%4,%5)")
                    .arg(tileEnglish(f.tile)).arg(x).arg(y).arg(f.cx).arg(f.cy),
                QCoreApplication::translate("StageFiles", "（%1,%2）の%3が（%4,%5）のタイルと重なっています。")
                    .arg(x).arg(y).arg(tileJapanese(f.tile)).arg(f.cx).arg(f.cy)};
    case StageFault::StartCell:
        return {0, QStringLiteral("the hero's start block is not four path cells"),
                QCoreApplication::translate("StageFiles", "クロネムのスタート位置の２×２マスが、すべて路（0）になっていません。")};
    case StageFault::GraveShut:
        return {0, QStringLiteral("the grave at (%1,%2) has no free 2 x 2 block beside it").arg(x).arg(y),
                QCoreApplication::translate("StageFiles", "（%1,%2）の墓は四方がふさがっていて、妖怪がでられません。").arg(x).arg(y)};
    case StageFault::OneWarp:
        return {0, QStringLiteral("there is one warp zone; a stage has none or two"),
                QCoreApplication::translate("StageFiles", "ワープゾーンは必ず２個置いて下さい。")};
    case StageFault::ManyWarps:
        return {0, QStringLiteral("there are %1 warp zones; a stage has none or two").arg(f.value),
                QCoreApplication::translate("StageFiles", "ワープゾーンは２個だけ置いて下さい。")};
    case StageFault::NoGrave:
        return {0, QStringLiteral("there is no grave"), QCoreApplication::translate("StageFiles", "墓は最低一個は置いて下さい。")};
    case StageFault::TooManyGraves:
        return {0, QStringLiteral("there are %1 graves; at most 99").arg(f.value),
                QCoreApplication::translate("StageFiles", "墓は９９までしかおけません。")};
    case StageFault::NoEnemy:
        return {0, QStringLiteral("there is no enemy"), QCoreApplication::translate("StageFiles", "敵は最低一体は設定してください。")};
    case StageFault::CountRange:
        return {0, QStringLiteral("an enemy count lies outside 0..100"),
                QCoreApplication::translate("StageFiles", "妖怪の数が０～１００の外にあります。")};
    // These kinds give empty texts as well, so parseStage treats them as no save-rule fault and
    // goes on to the play screen's own check.
    case StageFault::NotMade:
    case StageFault::StartOutside:
    case StageFault::WarpOverEdge:
    case StageFault::GraveOverEdge:
    case StageFault::NegativeCount:
    case StageFault::TooManyEnemies: break;
    }
    return {};
}

// Appends words[from..] as base-10 ints to out. It returns false at the first word that is not a
// number (or overflows an int), leaving out partly filled, so callers check the word count before
// using it.
bool toNumbers(const QList<QByteArray>& words, int from, QList<int>& out)
{
    for (int i = from; i < words.size(); ++i) {
        bool ok = false;
        const int v = words[i].toInt(&ok);
        if (!ok)
            return false;
        out.append(v);
    }
    return true;
}

// One fault from tileFaultList together with the map row (from 0) it belongs to; parseStage turns
// that row into a text line through Reader::rowLine.
struct TileFault {
    StageFaultAt fault;
    int lineY; // the row the fault is seen in, for its line
};

// The tile faults of any rectangle of codes, a whole map or a block: a filler that is not the tile's, two
// tiles sharing a cell, a tile sticking out of the rectangle.
template <class CodeAt>
std::vector<TileFault> tileFaultList(int width, int height, CodeAt code)
{
    // Every fault is kept, not just the first, so one bad tile can give several entries, such as a
    // filler fault and an overlap.
    std::vector<TileFault> faults;
    auto add = [&](StageFault kind, int16_t tileCode, int x, int y, int cx, int cy, int value, int lineY) {
        StageFaultAt f;
        f.fault = kind;
        f.tile = tileCode;
        f.x = x;
        f.y = y;
        f.cx = cx;
        f.cy = cy;
        f.value = value;
        faults.push_back({f, lineY});
    };
    // Which tile's anchor claims each cell, so overlapping tiles are caught whichever way they overlap.
    std::vector<int> owner(size_t(width * height), -1);
    // Row-major order means an overlap is always reported by the later anchor, naming the earlier
    // one, which lies above or to its left.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int16_t c = code(x, y);
            // Only anchors of 2 x 2 tiles are checked; a lone filler digit with no anchor is not a
            // fault here.
            if (!stagefiles::isLargeTile(c))
                continue;
            // An anchor in the last column or last row has no room for its block; with width 30, x
            // = 29 fails because 29 > 28. Its cells are not claimed.
            if (x > width - 2 || y > height - 2) {
                add(StageFault::TileOutside, c, x, y, -1, -1, 0, y);
                continue;
            }
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int cx = x + dx, cy = y + dy;
                    // The anchor cell (dx = dy = 0) holds the tile's own code, so only the other
                    // three cells must hold its filler.
                    if ((dx || dy) && code(cx, cy) != stagefiles::fillerOf(c))
                        add(StageFault::TileFiller, c, x, y, cx, cy, code(cx, cy), cy);
                    int& o = owner[size_t(cy * width + cx)];
                    // The cell is already claimed by an earlier anchor, whose position is decoded
                    // from the stored index as (o % width, o / width).
                    if (o >= 0)
                        add(StageFault::TileOverlap, c, x, y, o % width, o / width, 0, cy);
                    // The later tile takes over the claim, so a third tile on the same cell is
                    // reported against this one.
                    o = y * width + x;
                }
            }
        }
    }
    return faults;
}

// The whole field, MapColumns by MapRows, read through the map record's codes.
std::vector<TileFault> tileFaultList(const stagefiles::MapRecord& map)
{
    return tileFaultList(MapColumns, MapRows, [&](int x, int y) { return int16_t(map.code(x, y)); });
}

// Collects the keyword lines and the map rows; reports what is malformed, line by line, and remembers
// which line gave what, so a fault of the whole stage can name the line it concerns.
class Reader {
public:
    // Keeps a reference to the result it fills, so the ParseResult must outlive the Reader.
    explicit Reader(ParseResult& result) : r(result) {}

    // Text lines where "map", "start" and "enemies" stood, 0 when absent; parseStage uses them to
    // place whole-stage faults.
    int mapLine = 0, startLine = 0, enemiesLine = 0;
    // The text line of each map row, indexed by row from 0.
    int rowLine[MapRows] = {};

    // Must be fed lines in order, numbered from 1. A "#" anywhere cuts the rest of the line, so no
    // value or row can contain one.
    void line(int number, const QByteArray& raw)
    {
        QByteArray text = raw;
        const int hash = text.indexOf('#');
        if (hash >= 0)
            text.truncate(hash);
        text = text.trimmed();
        // Blank lines also move lastLine, so a map cut short is reported at the file's last line.
        lastLine = number;
        if (text.isEmpty())
            return;
        lineNumber = number;
        // While map rows are still due, every non-blank line is taken as a row, even one that
        // reads like a keyword.
        if (rowsWanted > 0) {
            row(text);
            return;
        }
        // simplified() turns any run of whitespace into one space, so split gives exactly the
        // words. The text is not empty here, so front() exists. Keywords are case-sensitive.
        const QList<QByteArray> words = text.simplified().split(' ');
        const QByteArray& key = words.front();
        if (key == "version")
            version(words);
        else if (key == "stage")
            stage(words);
        else if (key == "start")
            start(words);
        else if (key == "enemies")
            enemies(words);
        else if (key == "map")
            mapHeader(words);
        else
            fail(QStringLiteral("unexpected line \"%1\"").arg(excerpt(text)),
                 QCoreApplication::translate("StageFiles", "読めない行です（「%1」）。").arg(excerpt(text)));
    }

    // Call once, after the last line.
    void finish()
    {
        if (rowsWanted > 0)
            add(lastLine, QStringLiteral("the map ends after %1 of %2 rows").arg(rowsRead).arg(MapRows),
                QCoreApplication::translate("StageFiles", "マップが%1行で終わっています（%2行必要です）。").arg(rowsRead).arg(MapRows), false);
        const struct {
            bool seen;
            const char* key;
        } keys[] = {{seenStage, "stage"}, {seenStart, "start"}, {seenEnemies, "enemies"}, {seenMap, "map"}};
        for (const auto& k : keys)
            if (!k.seen)
                add(0, QStringLiteral("no \"%1\" line").arg(QLatin1String(k.key)),
                    QCoreApplication::translate("StageFiles", "「%1」の行がありません。").arg(QLatin1String(k.key)), false);
    }

private:
    // Appends to errors and faults together, keeping the two lists in step, as ParseResult
    // promises.
    void add(int line, const QString& en, const QString& ja, bool prefixLine)
    {
        r.errors.append(prefixLine ? QStringLiteral("line %1: %2").arg(line).arg(en) : en);
        r.faults.append({line, en, ja});
    }
    void fail(const QString& en, const QString& ja) { add(lineNumber, en, ja, true); }

    // A repeated keyword is a fault and its line is ignored, so the first occurrence's value
    // stands.
    bool once(bool& seen, const char* key)
    {
        if (seen) {
            fail(QStringLiteral("a second \"%1\" line").arg(QLatin1String(key)),
                 QCoreApplication::translate("StageFiles", "「%1」の行が二つあります。").arg(QLatin1String(key)));
            return false;
        }
        seen = true;
        return true;
    }

    // The number is only checked, never stored; writeStage always writes TextVersion.
    void version(const QList<QByteArray>& words)
    {
        if (!once(seenVersion, "version"))
            return;
        QList<int> v;
        if (words.size() != 2 || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"version\" takes one number"),
                        QCoreApplication::translate("StageFiles", "「version」の後には数をひとつ書いてください。"));
        if (v[0] < 1 || v[0] > TextVersion)
            return fail(QStringLiteral("version %1 is not known; this reader knows 1 to %2").arg(v[0]).arg(TextVersion),
                        QCoreApplication::translate("StageFiles", "バージョン%1の形式は読めません（読めるのは%2までです）。").arg(v[0]).arg(TextVersion));
    }

    void stage(const QList<QByteArray>& words)
    {
        if (!once(seenStage, "stage"))
            return;
        QList<int> v;
        if (words.size() != 2 || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"stage\" takes one number"),
                        QCoreApplication::translate("StageFiles", "「stage」の後にはステージ番号をひとつ書いてください。"));
        if (v[0] < 1 || v[0] > stagefiles::StageCount)
            return fail(QStringLiteral("stage %1 is outside 1..%2").arg(v[0]).arg(stagefiles::StageCount),
                        QCoreApplication::translate("StageFiles", "ステージ番号%1は１～%2の外です。").arg(v[0]).arg(stagefiles::StageCount));
        r.source.stage = v[0];
    }

    // startLine is set before the value is checked, so a malformed start line is still the line a
    // start fault points to.
    void start(const QList<QByteArray>& words)
    {
        if (!once(seenStart, "start"))
            return;
        startLine = lineNumber;
        QList<int> v;
        if (words.size() != 3 || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"start\" takes two numbers, column and row"),
                        QCoreApplication::translate("StageFiles", "「start」の後には列と行の二つの数を書いてください。"));
        // The start is the top-left of a 2 x 2 block, so its largest column is MapColumns - 2 and
        // its largest row MapRows - 2.
        if (v[0] < 0 || v[0] > MapColumns - 2 || v[1] < 0 || v[1] > MapRows - 2)
            return fail(QStringLiteral("start cell (%1,%2) is outside 0..%3, 0..%4")
                            .arg(v[0]).arg(v[1]).arg(MapColumns - 2).arg(MapRows - 2),
                        QCoreApplication::translate("StageFiles", "スタート位置（%1,%2）がマップの外です（列は０～%3、行は０～%4）。")
                            .arg(v[0]).arg(v[1]).arg(MapColumns - 2).arg(MapRows - 2));
        // The start cell lives in the map record's first two Values; writeStage and asciiPicture
        // read it from there.
        r.source.map.Values[0] = int16_t(v[0]);
        r.source.map.Values[1] = int16_t(v[1]);
    }

    void enemies(const QList<QByteArray>& words)
    {
        if (!once(seenEnemies, "enemies"))
            return;
        enemiesLine = lineNumber;
        QList<int> v;
        // The word count is checked first, so v holds exactly KindCount numbers before it is
        // indexed.
        if (words.size() != 1 + stagefiles::KindCount || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"enemies\" takes %1 numbers, kinds 0 to 6").arg(stagefiles::KindCount),
                        QCoreApplication::translate("StageFiles", "「enemies」の後には妖怪の数を%1つ書いてください。").arg(stagefiles::KindCount));
        // Stops at the first count out of range; counts before it are already stored, but the
        // fault keeps the result from being used.
        for (int k = 0; k < stagefiles::KindCount; ++k) {
            if (v[k] < 0 || v[k] > MaxCount)
                return fail(QStringLiteral("count %1 of kind %2 is outside 0..%3").arg(v[k]).arg(k).arg(MaxCount),
                            QCoreApplication::translate("StageFiles", "%1の数%2は０～%3の外です。")
                                .arg(stagefiles::kindName(k)).arg(v[k]).arg(MaxCount));
            r.source.roster.Count[k] = int16_t(v[k]);
        }
    }

    void mapHeader(const QList<QByteArray>& words)
    {
        if (!once(seenMap, "map"))
            return;
        mapLine = lineNumber;
        if (words.size() != 1)
            return fail(QStringLiteral("\"map\" stands alone; the rows follow on their own lines"),
                        QCoreApplication::translate("StageFiles", "「map」の行には何も続けず、次の行からマップを書いてください。"));
        // From here the next MapRows non-blank lines are read by row() instead of as keywords.
        rowsWanted = MapRows;
    }

    void row(const QByteArray& text)
    {
        // A row counts even when it is faulty, so the rows after it keep their true index and
        // line.
        const int y = rowsRead++;
        --rowsWanted;
        rowLine[y] = lineNumber;
        // A full-width digit looks right in an editor but is no tile code; name it rather than count bytes.
        const QString wide = QString::fromUtf8(text);
        // Non-ASCII is checked before the length, so a row of 30 full-width digits (90 UTF-8
        // bytes) names the bad character instead of reporting a length of 90.
        for (int x = 0; x < wide.size(); ++x)
            if (wide[x].unicode() >= 0x80)
                return fail(QStringLiteral("map row %1, column %2: '%3' is no tile code (0-6 or 9)").arg(y).arg(x).arg(shownCharacter(wide[x].unicode())),
                            QCoreApplication::translate("StageFiles", "マップの%1段目%2列目の「%3」はタイルの番号ではありません（０～６か９）。")
                                .arg(y).arg(x).arg(shownCharacter(wide[x].unicode())));
        // The length is counted in bytes; only ASCII is left at this point, so bytes and
        // characters agree.
        if (text.size() != MapColumns)
            return fail(QStringLiteral("map row %1 has %2 characters, not %3").arg(y).arg(text.size()).arg(MapColumns),
                        QCoreApplication::translate("StageFiles", "マップの%1段目が%2文字です（%3文字にしてください）。")
                            .arg(y).arg(text.size()).arg(MapColumns));
        for (int x = 0; x < MapColumns; ++x) {
            const char c = text[x];
            // Only 0 to 6 and 9 are tile codes; 7 and 8 are rejected along with anything that is
            // not a digit.
            if (c < '0' || c > '9' || c == '7' || c == '8') {
                // Through uchar the byte itself is shown as the code point, never a negative char.
                const QString shown = shownCharacter(char32_t(uchar(c)));
                return fail(QStringLiteral("map row %1, column %2: '%3' is no tile code (0-6 or 9)").arg(y).arg(x).arg(shown),
                            QCoreApplication::translate("StageFiles", "マップの%1段目%2列目の「%3」はタイルの番号ではありません（０～６か９）。")
                                .arg(y).arg(x).arg(shown));
            }
            r.source.map.setCode(x, y, c - '0');
        }
    }

    ParseResult& r;
    int lineNumber = 0, lastLine = 0;
    // rowsWanted counts down from MapRows; rowsRead is the index of the next row.
    int rowsWanted = 0, rowsRead = 0;
    bool seenVersion = false, seenStage = false, seenStart = false, seenEnemies = false, seenMap = false;
};

} // namespace

// English texts only, with no lines, since a map record has no text to point into.
QStringList tileFaults(const stagefiles::MapRecord& map)
{
    QStringList faults;
    for (const TileFault& f : tileFaultList(map))
        faults.append(describe(f.fault).english);
    return faults;
}

// Here a fault's line is the row within the block, counted from 0, not a line of any text.
QList<Fault> blockTileFaults(int width, int height, const std::function<int16_t(int, int)>& code)
{
    QList<Fault> out;
    for (const TileFault& f : tileFaultList(width, height, code)) {
        Fault d = describe(f.fault);
        d.line = f.lineY;
        out.append(d);
    }
    return out;
}

// Writing the stage out and parsing it back puts it through every check that parseStage applies to
// an imported text.
ParseResult checkAsImported(const StageSource& source)
{
    return parseStage(writeStage(source));
}

// Checks run in stages (syntax, 2 x 2 tiles, save rules, then the play screen's check), and each
// stage runs only when the ones before it found nothing.
ParseResult parseStage(const QByteArray& text)
{
    ParseResult result;
    Reader reader(result);
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    // Lines ending in "\r\n" keep their '\r' here; Reader::line trims it off.
    const QList<QByteArray> lines = body.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        reader.line(i + 1, lines[i]);
    reader.finish();
    // With syntax faults the map may be only partly read, so the later checks would report
    // nonsense.
    if (!result.ok())
        return result;

    for (const TileFault& f : tileFaultList(result.source.map)) {
        Fault d = describe(f.fault);
        d.line = reader.rowLine[f.lineY];
        result.errors.append(d.english);
        result.faults.append(d);
    }
    if (!result.ok())
        return result;
    // The save rules report a single fault, which is placed on the line it concerns.
    const SaveCheck check = checkSaveRules(result.source.map, result.source.roster);
    Fault rule = describe(check.at());
    if (!rule.english.isEmpty()) {
        switch (check.fault) {
        case SaveFault::StartCell: rule.line = reader.startLine; break;
        case SaveFault::GraveShut: rule.line = reader.rowLine[check.faultY]; break;
        case SaveFault::NoEnemy:
        case SaveFault::CountRange: rule.line = reader.enemiesLine; break;
        default: rule.line = reader.mapLine; break;
        }
        result.errors.append(rule.english);
        result.faults.append(rule);
    } else if (const auto verdict = stagefiles::checkStage(result.source.map, result.source.roster); !verdict.playable) {
        result.errors.append(verdict.reason);
        result.faults.append({reader.mapLine, verdict.reason, verdict.reason});
    }
    return result;
}

// Writes every line, "version" included, with the kind names as a comment above the counts; each
// tile code is written as one digit.
QByteArray writeStage(const StageSource& source)
{
    QByteArray t;
    t += "# ruzoクロネム stage text: docs/stage-text.md\n";
    t += "version " + QByteArray::number(TextVersion) + "\n";
    t += "stage " + QByteArray::number(source.stage) + "\n";
    t += "start " + QByteArray::number(source.map.Values[0]) + " " + QByteArray::number(source.map.Values[1]) + "\n";
    t += "# kinds:  ";
    for (int k = 0; k < stagefiles::KindCount; ++k)
        t += QByteArray(stagefiles::KindNames[size_t(k)]) + (k + 1 < stagefiles::KindCount ? " " : "\n");
    t += "enemies";
    for (int k = 0; k < stagefiles::KindCount; ++k)
        t += " " + QByteArray::number(source.roster.Count[k]);
    t += "\nmap\n";
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x)
            t += char('0' + source.map.code(x, y));
        t += '\n';
    }
    return t;
}

// Each text is parsed on its own; its faults carry the file's name, and a text with faults takes
// no slot.
PackedStages packStages(const QList<NamedText>& texts)
{
    PackedStages out;
    std::map<int, QString> givenBy;
    std::map<int, StageSource> stages;
    for (const NamedText& t : texts) {
        const ParseResult parsed = parseStage(t.text);
        for (const QString& e : parsed.errors)
            out.errors.append(t.name + QStringLiteral(": ") + e);
        if (!parsed.ok())
            continue;
        const int n = parsed.source.stage;
        // The first file to give a stage number keeps it; a later one is reported and skipped.
        if (givenBy.count(n)) {
            out.errors.append(QStringLiteral("%1: stage %2 is already given by %3").arg(t.name).arg(n).arg(givenBy[n]));
            continue;
        }
        givenBy[n] = t.name;
        stages[n] = parsed.source;
    }
    // Only stages 1 to MainStageCount must be present; the other slots may stay empty.
    for (int n = 1; n <= MainStageCount; ++n)
        if (!givenBy.count(n))
            out.errors.append(QStringLiteral("main stage %1 is missing").arg(n));
    // On any fault both files are left empty.
    if (!out.ok())
        return out;

    // Empty slots stay all zero; stage n is written at offset (n - 1) × slot length, so stage 7
    // starts at 6 × MapSlotLength.
    out.maps = QByteArray(stagefiles::StageCount * stagefiles::MapSlotLength, '\0');
    out.rosters = QByteArray(stagefiles::StageCount * stagefiles::RosterSlotLength, '\0');
    for (const auto& [n, s] : stages) {
        out.maps.replace((n - 1) * stagefiles::MapSlotLength, stagefiles::MapSlotLength, s.map.toSlot());
        out.rosters.replace((n - 1) * stagefiles::RosterSlotLength, stagefiles::RosterSlotLength, s.roster.toSlot());
    }
    return out;
}

QString asciiPicture(const StageSource& source)
{
    // One character per tile code 0 to 9; 7 and 8 are no tile codes and show as '?'.
    static const char small[10] = {'.', '#', 'T', 'F', ':', 'W', '~', '?', '?', 'G'};
    const auto& map = source.map;
    char picture[MapRows][MapColumns];
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            picture[y][x] = small[map.code(x, y)];
    // Each anchor that fits paints its letter over its three filler cells, so the tile is drawn
    // whole; an anchor on the last row or column keeps only its own cell.
    for (int y = 0; y < MapRows - 1; ++y)
        for (int x = 0; x < MapColumns - 1; ++x)
            if (stagefiles::isLargeTile(map.code(x, y)))
                picture[y][x + 1] = picture[y + 1][x] = picture[y + 1][x + 1] = small[map.code(x, y)];
    const int sx = map.Values[0], sy = map.Values[1];
    // The start block is drawn last, over any tile, and only when the whole 2 x 2 block lies
    // inside the field.
    if (sx >= 0 && sx < MapColumns - 1 && sy >= 0 && sy < MapRows - 1)
        picture[sy][sx] = picture[sy][sx + 1] = picture[sy + 1][sx] = picture[sy + 1][sx + 1] = 'S';

    QString out;
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x)
            out += QString(2, QChar(picture[y][x]));
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace stagetext
