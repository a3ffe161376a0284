// SPDX-License-Identifier: GPL-3.0-or-later
#include "stagepack.h"

#include <set>
#include <QCoreApplication>

namespace stagetext {

namespace {

// Keeps a header value on its one line.
QString oneLine(const QString& value)
{
    QString v = value;
    // Both line breaks become spaces before the trim, so "a\r\nb " is written as "a  b" and cannot
    // start a new header line.
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.trimmed();
}

// Reads a pack's lines in one pass: the "pack" line first, then header lines, then stages framed
// by "begin" and "end", each stage's text handed to parseStage. Faults collect in r.faults as they
// are found; stop() also ends the reading.
class PackReader {
public:
    explicit PackReader(PackResult& result) : r(result) {}

    void read(const QList<QByteArray>& lines)
    {
        for (int i = 0; i < lines.size() && !stopped; ++i)
            line(i + 1, lines[i]);
        if (stopped)
            return;
        // An unclosed stage hides the "no pack" and "no stage" faults, but a missing title or
        // author is still reported after it.
        if (inStage)
            fail(beginLine, QStringLiteral("the stage begun here has no \"end\" line"),
                 QCoreApplication::translate("StageFiles", "%1行目で始まるステージに「end」の行がありません。").arg(beginLine));
        else if (!seenPack)
            fail(0, QStringLiteral("no \"pack\" line: this is no stage pack"),
                 QCoreApplication::translate("StageFiles", "ステージパックではありません（「pack」の行がありません）。"));
        else if (r.pack.stages.isEmpty() && r.faults.isEmpty())
            fail(0, QStringLiteral("the pack holds no stage"), QCoreApplication::translate("StageFiles", "ステージがひとつも入っていません。"));
        if (seenPack && !seenTitle)
            fail(0, QStringLiteral("no \"title\" line"), QCoreApplication::translate("StageFiles", "「title」の行がありません。"));
        if (seenPack && !seenAuthor)
            fail(0, QStringLiteral("no \"author\" line"), QCoreApplication::translate("StageFiles", "「author」の行がありません。"));
    }

private:
    void fail(int line, const QString& en, const QString& ja)
    {
        r.faults.append({line, line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(en) : en,
                         line > 0 ? QCoreApplication::translate("StageFiles", "%1行目：%2").arg(line).arg(ja) : ja});
    }

    void line(int number, const QByteArray& raw)
    {
        // Inside a stage, lines are kept untrimmed, each with its newline, until a line that trims
        // to "end".
        if (inStage) {
            if (raw.trimmed() == "end")
                return endStage(number);
            body += raw;
            body += '\n';
            return;
        }
        const QByteArray text = raw.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            return;
        const int space = text.indexOf(' ');
        const QByteArray key = space < 0 ? text : text.left(space);
        const QString value = space < 0 ? QString() : QString::fromUtf8(text.mid(space + 1)).trimmed();
        // seenPack is set by the first line that is neither blank nor a comment, so that line
        // alone must read "pack N" with N from 1 to PackVersion; "pack" with no number fails toInt
        // and stops the reading.
        if (!seenPack) {
            seenPack = true;
            if (key != "pack")
                return stop(number, QStringLiteral("a pack begins with \"pack %1\"").arg(PackVersion),
                            QCoreApplication::translate("StageFiles", "ステージパックは「pack %1」の行で始まります。").arg(PackVersion));
            bool ok = false;
            const int v = value.toInt(&ok);
            if (!ok || v < 1 || v > PackVersion)
                return stop(number, QStringLiteral("pack version \"%1\" is not known; this reader knows 1 to %2").arg(value).arg(PackVersion),
                            QCoreApplication::translate("StageFiles", "パックの形式「%1」は読めません（読めるのは%2までです）。").arg(value).arg(PackVersion));
            return;
        }
        // "begin" with anything after it is no stage start and falls through to the faults below.
        // The limit counts faulty stages too, so with StageCount 100 the 101st "begin" stops the
        // reading.
        if (key == "begin" && value.isEmpty()) {
            if (r.pack.stages.size() + faultyStages >= stagefiles::StageCount)
                return stop(number, QStringLiteral("more than %1 stages").arg(stagefiles::StageCount),
                            QCoreApplication::translate("StageFiles", "ステージが%1より多く入っています。").arg(stagefiles::StageCount));
            inStage = true;
            beginLine = number;
            body.clear();
            return;
        }
        // Once any stage, good or faulty, has been read, header lines are refused.
        if (!r.pack.stages.isEmpty() || faultyStages > 0)
            return fail(number, QStringLiteral("only stages follow the first \"begin\""),
                        QCoreApplication::translate("StageFiles", "最初の「begin」の後にはステージしか書けません。"));
        // A second title or author gets its fault from once(); the last branch skips those keys,
        // so it gets no second fault.
        if (key == "title" && once(seenTitle, number, "title"))
            r.pack.header.title = value;
        else if (key == "author" && once(seenAuthor, number, "author"))
            r.pack.header.author = value;
        else if (key == "comment")
            r.pack.header.comment += (r.pack.header.comment.isEmpty() ? QString() : QStringLiteral("\n")) + value;
        else if (key != "title" && key != "author")
            fail(number, QStringLiteral("unexpected line \"%1\"").arg(QString::fromUtf8(text)),
                 QCoreApplication::translate("StageFiles", "読めない行です（「%1」）。").arg(QString::fromUtf8(text)));
    }

    bool once(bool& seen, int number, const char* key)
    {
        if (seen) {
            fail(number, QStringLiteral("a second \"%1\" line").arg(QLatin1String(key)),
                 QCoreApplication::translate("StageFiles", "「%1」の行が二つあります。").arg(QLatin1String(key)));
            return false;
        }
        seen = true;
        return true;
    }

    void stop(int number, const QString& en, const QString& ja)
    {
        fail(number, en, ja);
        stopped = true;
    }

    void endStage(int number)
    {
        inStage = false;
        // The stage's 1-based place in the pack, faulty stages included, names it when it has no
        // stage number.
        const int position = int(r.pack.stages.size()) + faultyStages + 1;
        const ParseResult parsed = parseStage(body);
        if (!parsed.ok()) {
            ++faultyStages;
            const Fault& f = parsed.faults.front();
            const int line = f.line > 0 ? beginLine + f.line : beginLine;
            const QString which = parsed.source.stage > 0
                                      ? QCoreApplication::translate("StageFiles", "ステージ%1").arg(parsed.source.stage)
                                      : QCoreApplication::translate("StageFiles", "%1番目のステージ").arg(position);
            const QString whichEn = parsed.source.stage > 0 ? QStringLiteral("stage %1").arg(parsed.source.stage)
                                                            : QStringLiteral("stage number %1 in the pack").arg(position);
            r.faults.append({line, QStringLiteral("line %1, %2: %3").arg(line).arg(whichEn, f.english),
                             QCoreApplication::translate("StageFiles", "%1行目（%2）：%3").arg(line).arg(which, f.japanese)});
            return;
        }
        const int n = parsed.source.stage;
        // The first stage with a number is kept and a later one with the same number is counted as
        // faulty, so positions stay right.
        if (!numbers.insert(n).second) {
            ++faultyStages;
            fail(number, QStringLiteral("stage %1 is given twice").arg(n),
                 QCoreApplication::translate("StageFiles", "ステージ%1が二つあります。").arg(n));
            return;
        }
        r.pack.stages.append(parsed.source);
    }

    PackResult& r;
    bool seenPack = false, seenTitle = false, seenAuthor = false, inStage = false, stopped = false;
    int beginLine = 0, faultyStages = 0;
    QByteArray body;
    std::set<int> numbers;
};

} // namespace

PackResult parsePack(const QByteArray& text)
{
    PackResult result;
    // A leading UTF-8 byte order mark is skipped, and a trailing CR is dropped from each line so
    // CRLF files read the same.
    const QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QList<QByteArray> lines = body.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    PackReader(result).read(lines);
    // A result with any fault that makes it not ok keeps its faults but loses every stage, so a
    // pack is taken whole or not at all.
    if (!result.ok())
        result.pack.stages.clear();
    return result;
}

QByteArray writePack(const StagePack& pack)
{
    QByteArray t;
    t += "# ruzoクロネム stage pack: docs/stage-text.md\n";
    t += "pack " + QByteArray::number(PackVersion) + "\n";
    t += "title " + oneLine(pack.header.title).toUtf8() + "\n";
    t += "author " + oneLine(pack.header.author).toUtf8() + "\n";
    // An empty or blank comment writes no "comment" line; otherwise each comment line becomes its
    // own "comment" line, matching how the reader joins them.
    if (!pack.header.comment.trimmed().isEmpty())
        for (const QString& c : pack.header.comment.trimmed().split(QLatin1Char('\n')))
            t += "comment " + oneLine(c).toUtf8() + "\n";
    // Each stage is framed by a blank line, "begin" and "end", which PackReader reads back as one
    // stage.
    for (const StageSource& s : pack.stages)
        t += "\nbegin\n" + writeStage(s) + "end\n";
    return t;
}

} // namespace stagetext
