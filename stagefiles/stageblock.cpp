// SPDX-License-Identifier: GPL-3.0-or-later
#include "stageblock.h"

#include "stagemodel.h"

#include <QList>
#include <QCoreApplication>

namespace stagetext {

namespace {

// The cell letters of a stage text: one digit a cell, the code of a tile.
bool isTileDigit(char c)
{
    // Only single digits can match, so a tile code above 9 can never appear in a block text.
    return c >= '0' && c <= '9' && stagefiles::isTileCode(c - '0');
}

// The block is left default and empty. ok() is false because the English text is set.
BlockResult fail(int line, const QString& english, const QString& japanese)
{
    BlockResult r;
    r.fault = {line, english, japanese};
    return r;
}

// A comment starts at the first '#' anywhere on the line. Trimming also drops a trailing '\r', so
// text with CRLF line ends reads the same.
QByteArray withoutComment(QByteArray line)
{
    const int hash = line.indexOf('#');
    if (hash >= 0)
        line.truncate(hash);
    return line.trimmed();
}

} // namespace

bool isBigTileCode(int code)
{
    return stagefiles::isLargeTile(code);
}

int16_t bigTileFiller(int code)
{
    return stagefiles::fillerOf(code);
}

// Writes each code as the character '0' + code, so only codes 0..9 read back through parseBlock.
QByteArray writeBlock(const Block& block)
{
    QByteArray out = "# ruzoクロネム block: docs/stage-text.md\n";
    out += "block " + QByteArray::number(block.width()) + ' ' + QByteArray::number(block.height()) + '\n';
    for (int y = 0; y < block.height(); ++y) {
        QByteArray row(block.width(), '0');
        for (int x = 0; x < block.width(); ++x)
            row[x] = char('0' + block.at(x, y));
        out += row + '\n';
    }
    return out;
}

// The first line that matters fixes the size, either "map" as 30 x 23 or "block W H". Stage-text
// header words before it are skipped, and every later non-empty line must be a row. For example,
// "block 2 1\n01\n" gives a 2 x 1 block holding codes 0 and 1.
BlockResult parseBlock(const QByteArray& input)
{
    QByteArray text = input;
    // Drops a UTF-8 byte order mark so the first word still compares equal to "block" or "map".
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    int width = 0, height = 0, headerLine = 0;
    Block block;
    int row = 0;
    std::vector<int> rowLines;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QByteArray line = withoutComment(lines[i]);
        if (line.isEmpty())
            continue;
        if (headerLine == 0) {
            // simplified() folds runs of spaces, so "block  3   2" still splits into three words.
            // words[0] always exists because the line is not empty.
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words[0] == "map" && words.size() == 1) {
                // A stage text: its map is the block; its other lines say nothing about cells.
                width = stagefiles::MapColumns;
                height = stagefiles::MapRows;
            } else if (words[0] == "block") {
                bool okW = false, okH = false;
                // With any other word count, okW and okH stay false and the line is refused.
                if (words.size() == 3) {
                    width = words[1].toInt(&okW);
                    height = words[2].toInt(&okH);
                }
                if (!okW || !okH || width < 1 || height < 1 || width > stagefiles::MapColumns
                    || height > stagefiles::MapRows)
                    return fail(lineNo, QStringLiteral("the block line needs a width 1..30 and a height 1..23"),
                                QCoreApplication::translate("StageFiles", "block の行には幅（１～３０）と高さ（１～２３）が必要です。"));
            } else if (words[0] == "version" || words[0] == "stage" || words[0] == "start" || words[0] == "enemies") {
                // headerLine stays 0, so these words are skipped only before the size line. After
                // it, they would be read as rows.
                continue; // a stage text's other lines, before its map
            } else {
                return fail(lineNo, QStringLiteral("not a block of the stage editor"),
                            QCoreApplication::translate("StageFiles", "ステージエディタのブロックではありません。"));
            }
            headerLine = lineNo;
            block = Block(width, height);
            continue;
        }
        // A row past the height is refused at its own line number.
        if (row == height)
            return fail(lineNo, QStringLiteral("more rows than the block's height"),
                        QCoreApplication::translate("StageFiles", "ブロックの高さより多くの行があります。"));
        if (line.size() != width)
            return fail(lineNo, QStringLiteral("a row of %1 cells where the block is %2 wide").arg(line.size()).arg(width),
                        QCoreApplication::translate("StageFiles", "行の長さ（%1）がブロックの幅（%2）と違います。").arg(line.size()).arg(width));
        for (int x = 0; x < width; ++x) {
            if (!isTileDigit(line[x]))
                return fail(lineNo, QStringLiteral("'%1' is no tile code").arg(QChar::fromLatin1(line[x])),
                            QCoreApplication::translate("StageFiles", "「%1」はタイルの番号ではありません。").arg(QChar::fromLatin1(line[x])));
            // row counts accepted rows, not text lines, so blank and comment lines between rows do
            // not shift cells.
            block.set(x, row, int16_t(line[x] - '0'));
        }
        // Keeps the text line of each row so that faults found after the loop can point at the
        // right line.
        rowLines.push_back(lineNo);
        ++row;
    }
    if (headerLine == 0)
        return fail(0, QStringLiteral("no block line"), QCoreApplication::translate("StageFiles", "ブロックがありません。"));
    if (row < height)
        return fail(0, QStringLiteral("%1 rows where the block is %2 high").arg(row).arg(height),
                    QCoreApplication::translate("StageFiles", "ブロックの行が足りません（%1行／高さ%2）。").arg(row).arg(height));
    // A 2 x 2 anchor in the block's last column or row would reach past the block. For example, in
    // a 3 x 2 block, a big code at x = 2 or y = 1 is refused at that row's line.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isBigTileCode(block.at(x, y)) && (x == width - 1 || y == height - 1))
                return fail(rowLines[size_t(y)],
                            QStringLiteral("the 2 x 2 tile at (%1,%2) sticks out of the block").arg(x).arg(y),
                            QCoreApplication::translate("StageFiles", "(%1,%2)の２×２のタイルがブロックからはみ出しています。").arg(x).arg(y));
    // The same tile rules as a stage's: a block with half a tile, a wrong filler or two tiles in one
    // square would put a tile into the field that no stage may hold.
    const QList<Fault> faults = blockTileFaults(width, height, [&](int x, int y) { return block.at(x, y); });
    if (!faults.isEmpty()) {
        const Fault& f = faults.front();
        // The fault's line field is used as a row index into rowLines, which turns it into a text
        // line number.
        return fail(rowLines[size_t(f.line)], f.english, f.japanese);
    }
    BlockResult r;
    r.block = block;
    return r;
}

} // namespace stagetext
