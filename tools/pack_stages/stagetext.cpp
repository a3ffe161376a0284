/*
 * Turns stage texts into the packed map and roster files, checking each stage on the way.
 * parseStage hands every line to a Reader, which fills a StageSource and collects faults. Only a
 * text that reads cleanly goes on to tileFaults, then the save rules, then stagefiles::checkStage,
 * each step running only if the ones before found nothing. packStages parses all texts and turns
 * away repeated and missing stages; only with no faults at all does it lay each stage into its
 * slot of two zero-filled byte arrays.
 */
#include "stagetext.h"

#include "saverules.h"

#include <QList>

#include <map>

namespace stagetext {

namespace {

using stagefiles::MapColumns;
using stagefiles::MapRows;

// Highest count of any one enemy kind in the "enemies" line; counts run 0..MaxCount.
constexpr int MaxCount = 100;

// Codes 2, 3, 5 and 9 cover a 2 x 2 block whose top-left cell holds the code; the other three
// cells must hold the filler code.
bool isLargeTile(int code)
{
    return code == 2 || code == 3 || code == 5 || code == 9;
}

// Filler for the three non-anchor cells of a large tile: 0 for a warp zone, 1 for the rest. A
// grave at (4,6) thus needs 1 in (5,6), (4,7) and (5,7).
int fillerOf(int code)
{
    return code == 5 ? 0 : 1;
}

const char* tileName(int code)
{
    switch (code) {
    case 2: return "tombstone";
    case 3: return "fake grave";
    case 5: return "warp zone";
    case 9: return "grave";
    default: return "tile";
    }
}

// SaveFault::None gives an empty string, which parseStage takes as passing the save rules.
QString saveFaultText(const SaveCheck& c)
{
    switch (c.fault) {
    case SaveFault::None: return {};
    case SaveFault::StartCell: return QStringLiteral("the hero's start block is not four path cells");
    case SaveFault::GraveShut:
        return QStringLiteral("the grave at (%1,%2) has no free 2 x 2 block beside it").arg(c.faultX).arg(c.faultY);
    case SaveFault::OneWarp: return QStringLiteral("there is one warp zone; a stage has none or two");
    case SaveFault::ManyWarps: return QStringLiteral("there are %1 warp zones; a stage has none or two").arg(c.warps);
    case SaveFault::NoGrave: return QStringLiteral("there is no grave");
    case SaveFault::TooManyGraves: return QStringLiteral("there are %1 graves; at most 99").arg(c.graves);
    case SaveFault::NoEnemy: return QStringLiteral("there is no enemy");
    case SaveFault::CountRange: return QStringLiteral("an enemy count lies outside 0..100");
    }
    return {};
}

// Converts words[from] onward to numbers. The first word that is not a number ends it with false,
// possibly after some values were appended, so callers use out only on true.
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

// Collects the three keyword lines and the map rows; reports what is malformed, line by line.
class Reader {
public:
    // Holds a reference to the result it fills, so the Reader must not outlive it.
    explicit Reader(ParseResult& result) : r(result) {}

    // Text after '#' is dropped and blank lines are skipped before the line number is taken, so
    // faults name the last line that held something. While map rows are owed, every non-empty line
    // is read as a row, so a keyword inside the map is reported as a bad row.
    void line(int number, const QByteArray& raw)
    {
        QByteArray text = raw;
        const int hash = text.indexOf('#');
        if (hash >= 0)
            text.truncate(hash);
        text = text.trimmed();
        if (text.isEmpty())
            return;
        lineNumber = number;
        if (rowsWanted > 0) {
            row(text);
            return;
        }
        const QList<QByteArray> words = text.simplified().split(' ');
        const QByteArray& key = words.front();
        if (key == "stage")
            stage(words);
        else if (key == "start")
            start(words);
        else if (key == "enemies")
            enemies(words);
        else if (key == "map")
            mapHeader(words);
        else
            fail(QStringLiteral("unexpected line \"%1\"").arg(QString::fromUtf8(text)));
    }

    void finish()
    {
        if (rowsWanted > 0)
            r.errors.append(QStringLiteral("the map ends after %1 of %2 rows").arg(rowsRead).arg(MapRows));
        if (!seenStage)
            r.errors.append(QStringLiteral("no \"stage\" line"));
        if (!seenStart)
            r.errors.append(QStringLiteral("no \"start\" line"));
        if (!seenEnemies)
            r.errors.append(QStringLiteral("no \"enemies\" line"));
        if (!seenMap)
            r.errors.append(QStringLiteral("no \"map\" line"));
    }

private:
    void fail(const QString& what) { r.errors.append(QStringLiteral("line %1: %2").arg(lineNumber).arg(what)); }

    // A repeated keyword is reported and ignored, so the first line's values stand.
    bool once(bool& seen, const char* key)
    {
        if (seen) {
            fail(QStringLiteral("a second \"%1\" line").arg(QLatin1String(key)));
            return false;
        }
        seen = true;
        return true;
    }

    void stage(const QList<QByteArray>& words)
    {
        if (!once(seenStage, "stage"))
            return;
        QList<int> v;
        if (words.size() != 2 || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"stage\" takes one number"));
        if (v[0] < 1 || v[0] > stagefiles::StageCount)
            return fail(QStringLiteral("stage %1 is outside 1..%2").arg(v[0]).arg(stagefiles::StageCount));
        r.source.stage = v[0];
    }

    void start(const QList<QByteArray>& words)
    {
        if (!once(seenStart, "start"))
            return;
        QList<int> v;
        if (words.size() != 3 || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"start\" takes two numbers, column and row"));
        // The start names the top-left cell of the hero's 2 x 2 block, so its column and row stop
        // one short of the last.
        if (v[0] < 0 || v[0] > MapColumns - 2 || v[1] < 0 || v[1] > MapRows - 2)
            return fail(QStringLiteral("start cell (%1,%2) is outside 0..%3, 0..%4")
                            .arg(v[0]).arg(v[1]).arg(MapColumns - 2).arg(MapRows - 2));
        // The start cell is kept in the map record's first two values, where asciiPicture reads it
        // back.
        r.source.map.Values[0] = int16_t(v[0]);
        r.source.map.Values[1] = int16_t(v[1]);
    }

    void enemies(const QList<QByteArray>& words)
    {
        if (!once(seenEnemies, "enemies"))
            return;
        QList<int> v;
        if (words.size() != 1 + stagefiles::KindCount || !toNumbers(words, 1, v))
            return fail(QStringLiteral("\"enemies\" takes %1 numbers, kinds 0 to 6").arg(stagefiles::KindCount));
        for (int k = 0; k < stagefiles::KindCount; ++k) {
            if (v[k] < 0 || v[k] > MaxCount)
                return fail(QStringLiteral("count %1 of kind %2 is outside 0..%3").arg(v[k]).arg(k).arg(MaxCount));
            r.source.roster.Count[k] = int16_t(v[k]);
        }
    }

    void mapHeader(const QList<QByteArray>& words)
    {
        if (!once(seenMap, "map"))
            return;
        if (words.size() != 1)
            return fail(QStringLiteral("\"map\" stands alone; the rows follow on their own lines"));
        // The next MapRows non-empty lines are taken as rows, whatever they say.
        rowsWanted = MapRows;
    }

    void row(const QByteArray& text)
    {
        // A malformed row still counts, so the rows after it keep their own row numbers and the
        // map still ends after MapRows lines.
        const int y = rowsRead++;
        --rowsWanted;
        if (text.size() != MapColumns)
            return fail(QStringLiteral("map row %1 has %2 characters, not %3").arg(y).arg(text.size()).arg(MapColumns));
        for (int x = 0; x < MapColumns; ++x) {
            const char c = text[x];
            // Codes 0 to 6 and 9 are accepted; 7 and 8 are not tile codes.
            if (c < '0' || c > '9' || c == '7' || c == '8')
                return fail(QStringLiteral("map row %1, column %2: '%3' is no tile code (0-6 or 9)").arg(y).arg(x).arg(QChar(c)));
            r.source.map.setCode(x, y, c - '0');
        }
    }

    ParseResult& r;
    int lineNumber = 0;
    int rowsWanted = 0, rowsRead = 0;
    bool seenStage = false, seenStart = false, seenEnemies = false, seenMap = false;
};

} // namespace

// Walks every large tile's anchor in row order. Each anchor must fit the field, its other three
// cells must hold the filler, and no cell may be claimed twice; owner keeps y * MapColumns + x of
// the anchor claiming each cell. With anchors at (3,4) and (4,4), the first claims (4,4) and fails
// its filler check there, and the second then finds (4,4) owned and reports the overlap.
QStringList tileFaults(const stagefiles::MapRecord& map)
{
    QStringList faults;
    // Which tile's anchor claims each cell, so overlapping tiles are caught whichever way they overlap.
    int owner[MapColumns][MapRows];
    for (auto& column : owner)
        for (int& o : column)
            o = -1;
    for (int y = 0; y < MapRows; ++y) {
        for (int x = 0; x < MapColumns; ++x) {
            const int code = map.code(x, y);
            if (!isLargeTile(code))
                continue;
            // An anchor in the last column or row cannot hold its block; skipping it keeps cx and
            // cy inside owner.
            if (x > MapColumns - 2 || y > MapRows - 2) {
                faults.append(QStringLiteral("the %1 at (%2,%3) sticks out of the field").arg(QLatin1String(tileName(code))).arg(x).arg(y));
                continue;
            }
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int cx = x + dx, cy = y + dy;
                    if ((dx || dy) && map.code(cx, cy) != fillerOf(code))
                        faults.append(QStringLiteral("the %1 at (%2,%3) needs %4 in cell (%5,%6), not %7")
                                          .arg(QLatin1String(tileName(code))).arg(x).arg(y).arg(fillerOf(code)).arg(cx).arg(cy).arg(map.code(cx, cy)));
                    if (owner[cx][cy] >= 0)
                        faults.append(QStringLiteral("the %1 at (%2,%3) overlaps the tile at (%4,%5)")
                                          .arg(QLatin1String(tileName(code))).arg(x).arg(y).arg(owner[cx][cy] % MapColumns).arg(owner[cx][cy] / MapColumns));
                    owner[cx][cy] = y * MapColumns + x;
                }
            }
        }
    }
    return faults;
}

// Lines are split on '\n' and numbered from 1; a trailing '\r' goes with trimmed(). Each check
// runs only if nothing before it failed, so tileFaults and the rules see a fully read map.
ParseResult parseStage(const QByteArray& text)
{
    ParseResult result;
    Reader reader(result);
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        reader.line(i + 1, lines[i]);
    reader.finish();
    if (!result.ok())
        return result;

    result.errors += tileFaults(result.source.map);
    if (!result.ok())
        return result;
    const QString rule = saveFaultText(checkSaveRules(result.source.map, result.source.roster));
    if (!rule.isEmpty())
        result.errors.append(rule);
    else if (const auto verdict = stagefiles::checkStage(result.source.map, result.source.roster); !verdict.playable)
        result.errors.append(verdict.reason);
    return result;
}

// The first text to give a stage number keeps it; later ones are reported and dropped. Every main
// stage from 1 to MainStageCount must be given, while higher stages may be absent.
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
        if (givenBy.count(n)) {
            out.errors.append(QStringLiteral("%1: stage %2 is already given by %3").arg(t.name).arg(n).arg(givenBy[n]));
            continue;
        }
        givenBy[n] = t.name;
        stages[n] = parsed.source;
    }
    for (int n = 1; n <= MainStageCount; ++n)
        if (!givenBy.count(n))
            out.errors.append(QStringLiteral("main stage %1 is missing").arg(n));
    if (!out.ok())
        return out;

    // Both files hold StageCount fixed slots, and stage n goes at (n - 1) times the slot length.
    // So stage 4 starts at 3 * MapSlotLength, and stages never given stay zero.
    out.maps = QByteArray(stagefiles::StageCount * stagefiles::MapSlotLength, '\0');
    out.rosters = QByteArray(stagefiles::StageCount * stagefiles::RosterSlotLength, '\0');
    for (const auto& [n, s] : stages) {
        out.maps.replace((n - 1) * stagefiles::MapSlotLength, stagefiles::MapSlotLength, s.map.toSlot());
        out.rosters.replace((n - 1) * stagefiles::RosterSlotLength, stagefiles::RosterSlotLength, s.roster.toSlot());
    }
    return out;
}

// Each cell is drawn as its code's letter, doubled to two characters; 7 and 8 show as '?'. Large
// tiles paint their letter over their three filler cells, and the start block is drawn as 'S' over
// everything. The start is bounds-checked because --show draws stages that failed to parse.
QString asciiPicture(const StageSource& source)
{
    static const char small[10] = {'.', '#', 'T', 'F', ':', 'W', '~', '?', '?', 'G'};
    const auto& map = source.map;
    char picture[MapRows][MapColumns];
    for (int y = 0; y < MapRows; ++y)
        for (int x = 0; x < MapColumns; ++x)
            picture[y][x] = small[map.code(x, y)];
    for (int y = 0; y < MapRows - 1; ++y)
        for (int x = 0; x < MapColumns - 1; ++x)
            if (isLargeTile(map.code(x, y)))
                picture[y][x + 1] = picture[y + 1][x] = picture[y + 1][x + 1] = small[map.code(x, y)];
    const int sx = map.Values[0], sy = map.Values[1];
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
