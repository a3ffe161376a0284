// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "platform/core/language.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <vector>
#include <QCoreApplication>

namespace {

// The largest factor --scale accepts; applyScale also puts it into its error message.
constexpr int MaxScale = 8;

// Takes an option's value into the options; returns an error message, empty when the value is good.
using Apply = std::function<QString(const QString& value, StartOptions& o)>;

// parseCommandLine registers each row's option with the parser, then calls apply for each one that
// is set, in table order.
struct OptionRow {
    QCommandLineOption option;
    Apply apply;
};

// "auto", in any letter case, sets forgetScale and leaves scale at 0. Otherwise the value must be
// a whole number from 1 to MaxScale: "3" sets scale 3, while "9", "0", "2.5" and an empty value
// fail.
QString applyScale(const QString& value, StartOptions& o)
{
    if (value.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
        o.forgetScale = true;
        return {};
    }
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1 || n > MaxScale)
        return QCoreApplication::translate("CommandLine", "--scale には 1 から %1 までの整数か auto を指定してください（指定: %2）")
            .arg(MaxScale)
            .arg(value);
    o.scale = n;
    return {};
}

QString applyLanguage(const QString& value, StartOptions& o)
{
    // Lowered first, so a code typed in capitals is matched and stored in lower case.
    const QString code = value.toLower();
    if (!platform::isLanguage(code))
        //: %1 lists the language codes, joined by the list separator below.
        return QCoreApplication::translate("CommandLine", "--lang には %1 のどれかを指定してください（指定: %2）")
            .arg(platform::languages().join(
                     //: What joins the items of a list, as in "ja, en".
                     QCoreApplication::translate("CommandLine", "、", "list separator")),
                 value);
    o.language = code;
    return {};
}

QString applyDataDir(const QString& value, StartOptions& o)
{
    // A value of only spaces counts as no folder; any other value is kept exactly as given,
    // untrimmed.
    if (value.trimmed().isEmpty())
        return QCoreApplication::translate("CommandLine", "--data-dir にはフォルダを指定してください");
    o.dataDir = value;
    return {};
}

// "N-M" or "N": the stages an export takes.
QString applyStageRange(const QString& value, StartOptions& o)
{
    // For "3-7" the ends are "3" and "7", so first is 3 and last is 7. "1-2-3" has three ends and
    // fails. "7-3" fails on first > last, and "0-5" and "5-101" fail the bounds. "-3" fails
    // because its empty first end does not read as a number.
    const QStringList ends = value.split(QLatin1Char('-'));
    bool okFirst = false, okLast = false;
    const int first = ends.value(0).toInt(&okFirst);
    const int last = ends.size() == 2 ? ends[1].toInt(&okLast) : first;
    // With a single end such as "5", last already copied first, and okLast now copies okFirst, so
    // the range is 5 to 5.
    okLast = ends.size() == 1 ? okFirst : okLast;
    if (ends.size() > 2 || !okFirst || !okLast || first < 1 || last > 100 || first > last)
        return QCoreApplication::translate("CommandLine", "ステージの範囲は 1 から 100 までの N-M で指定してください（指定: %1）").arg(value);
    o.exportFirst = first;
    o.exportLast = last;
    return {};
}

// ×¼ to ×8, given as 0.25, 0.5, 1, 2, 4 or 8 (1/4 and 1/2 also).
QString applySpeed(const QString& value, StartOptions& o)
{
    // Each accepted text maps to a power of two: 0.25 is 2 to the -2 and 8 is 2 to the 3. Only
    // exact text matches, so "4.0" or " 2" are refused.
    const std::pair<const char*, int> speeds[] = {{"0.25", -2}, {"1/4", -2}, {"0.5", -1}, {"1/2", -1},
                                                  {"1", 0},     {"2", 1},    {"4", 2},    {"8", 3}};
    for (const auto& [text, power] : speeds)
        if (value == QLatin1String(text)) {
            o.replaySpeed = power;
            return {};
        }
    return QCoreApplication::translate("CommandLine", "--speed には 0.25、0.5、1、2、4、8 のどれかを指定してください（指定: %1）").arg(value);
}

// One row per option; a new option is one more row.
std::vector<OptionRow> optionTable()
{
    // The order here is the order in which options appear in the help and in which
    // parseCommandLine applies them.
    return {
        {QCommandLineOption(QStringLiteral("scale"),
                            QCoreApplication::translate("CommandLine", "すべての窓を N 倍（1〜8）で表示します。auto で画面に合う倍率に戻します。"
                                           "選んだ倍率は次回も使われます。"),
                            QStringLiteral("N")),
         applyScale},
        {QCommandLineOption(QStringLiteral("fullscreen"), QCoreApplication::translate("CommandLine", "全画面で始めます（F11 で切り替え）。")),
         [](const QString&, StartOptions& o) {
             // Flag options take no value; their apply gets an empty string and ignores it.
             o.fullscreen = true;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("data-dir"),
                            QCoreApplication::translate("CommandLine", "ステージ・スコアのファイルを DIR に置きます（なければ作ります）。"),
                            QStringLiteral("DIR")),
         applyDataDir},
        {QCommandLineOption(QStringLiteral("replay"),
                            QCoreApplication::translate("CommandLine", "記録したゲームを、遊んだときの速さで見せます（Esc で終わります）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             // Only stored here; main reads the file and reports a bad one before any window
             // opens.
             o.replayFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("replays"),
                            QCoreApplication::translate("CommandLine", "記録したゲームの一覧を開きます（タイトル画面では F3）。")),
         [](const QString&, StartOptions& o) {
             o.replayBrowser = true;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("online"),
                            QCoreApplication::translate("CommandLine", "オンライン画面（ランキング・パック）を開きます（タイトル画面では F4）。")),
         [](const QString&, StartOptions& o) {
             o.online = true;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("speed"),
                            QCoreApplication::translate("CommandLine", "記録したゲームを見る速さ（0.25、0.5、1、2、4、8 倍）。"),
                            QStringLiteral("N")),
         applySpeed},
        {QCommandLineOption(QStringLiteral("verify-replay"),
                            QCoreApplication::translate("CommandLine", "記録したゲームを窓なしで確かめ、一行で結果を出します"
                                           "（一致 0、不一致 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.verifyReplayFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("export-stages"),
                            QCoreApplication::translate("CommandLine", "エディットステージ（範囲 N-M を続けて書けば、そのステージ）をパック FILE に"
                                           "書き出して終わります（済 0、断り 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.exportStagesFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("import-stages"),
                            QCoreApplication::translate("CommandLine", "パック FILE のステージをエディットステージに入れて終わります"
                                           "（済 0、断り 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.importStagesFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("lang"),
                            QCoreApplication::translate("CommandLine", "ゲームの言葉を LANG（ja か en）にします。選んだ言葉は次回も使われます。"),
                            QStringLiteral("LANG")),
         applyLanguage},
        {QCommandLineOption(QStringLiteral("replace"),
                            QCoreApplication::translate("CommandLine", "--import-stages で、すでにステージのあるスロットも書きかえます。")),
         [](const QString&, StartOptions& o) {
             // Checked after all rows are applied: parseCommandLine refuses it without
             // --import-stages.
             o.replaceStages = true;
             return QString();
         }},
    };
}

// Qt's own parse errors are English; the two it can give once unknown names are ruled out, in Japanese.
QString japaneseParseError(const QString& english)
{
    // Static, so each pattern is built once. Each pattern matches the start of Qt's English error
    // text and captures the quoted option name.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '([^']*)'"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected value after '([^']*)'"));
    if (const QRegularExpressionMatch m = missing.match(english); m.hasMatch())
        return QCoreApplication::translate("CommandLine", "%1 の後に値がありません").arg(m.captured(1));
    if (const QRegularExpressionMatch m = unexpected.match(english); m.hasMatch())
        return QCoreApplication::translate("CommandLine", "%1 は値をとりません").arg(m.captured(1));
    // Any other Qt error gets one general sentence.
    return QCoreApplication::translate("CommandLine", "オプションを読めません");
}

// Checking a recording runs alone; watching one uses no data folder, but may be scaled or full screen.
QString conflictOf(const QCommandLineParser& parser, const std::vector<OptionRow>& table)
{
    // Finds an option in the table by any of its names. A name not in the table counts as unset.
    auto set = [&](const char* name) {
        for (const OptionRow& row : table)
            if (row.option.names().contains(QLatin1String(name)))
                return parser.isSet(row.option);
        return false;
    };
    // The first listed option found set names the error. --lang and --replace are the table
    // options left out of the list, and --replace already needs --import-stages.
    if (set("verify-replay"))
        for (const char* other : {"replay", "replays", "speed", "scale", "fullscreen", "data-dir", "export-stages",
                                  "import-stages", "online"})
            if (set(other))
                return QCoreApplication::translate("CommandLine", "--verify-replay は --%1 と一緒には使えません（確かめるときは窓もデータフォルダも使いません）")
                    .arg(QLatin1String(other));
    // Either pack command refuses the options that open or shape a window. --data-dir and --lang
    // may go with it.
    for (const char* pack : {"export-stages", "import-stages"})
        for (const char* other : {"replay", "replays", "speed", "scale", "fullscreen", "online"})
            if (set(pack) && set(other))
                return QCoreApplication::translate("CommandLine", "--%1 は --%2 と一緒には使えません（窓を開きません）")
                    .arg(QLatin1String(pack), QLatin1String(other));
    if (set("replay") && set("data-dir"))
        return QCoreApplication::translate("CommandLine", "--replay は --data-dir と一緒には使えません（記録を見るときはデータフォルダを使いません）");
    if (set("replay") && set("replays"))
        return QCoreApplication::translate("CommandLine", "--replay は --replays と一緒には使えません（記録を一つ見るか、一覧を開くかのどちらかです）");
    for (const char* other : {"replay", "replays"})
        if (set("online") && set(other))
            return QCoreApplication::translate("CommandLine", "--online は --%1 と一緒には使えません（開く画面はひとつです）").arg(QLatin1String(other));
    // --speed only has a meaning while a recording is watched.
    if (set("speed") && !set("replay") && !set("replays"))
        return QCoreApplication::translate("CommandLine", "--speed は --replay か --replays と一緒に使います（記録を見る速さです）");
    // An option given twice with two different values: neither is taken over the other.
    for (const OptionRow& row : table) {
        // Qt keeps every value given for an option. Repeating the same value passes; a different
        // one fails. For example, "--scale 2 --scale 2" passes and "--scale 2 --scale 3" fails.
        const QStringList values = parser.values(row.option);
        for (const QString& v : values)
            if (v != values.first())
                return QCoreApplication::translate("CommandLine", "--%1 が二度、違う値で指定されています（%2 と %3）")
                    .arg(row.option.names().first(), values.first(), v);
    }
    return {};
}

// Columns a character takes in a terminal: two for the wide ones (kanji, kana, full-width forms).
int columnsOf(char32_t c)
{
    // Code points in these ranges count as two columns. Every other code point, combining marks
    // and controls included, counts as one.
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                      || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                      || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int columnsOf(const QString& s)
{
    int n = 0;
    // Works on code points, so a character outside the Basic Multilingual Plane counts once, not
    // as two UTF-16 units.
    for (const char32_t c : s.toUcs4())
        n += columnsOf(c);
    return n;
}

// Breaks text into lines of at most width columns: between wide characters anywhere, between narrow words
// at spaces, never before closing punctuation and never after opening punctuation.
QStringList wrapped(const QString& text, int width)
{
    // Pieces that stay together: a narrow word with its following space, or one wide character.
    QStringList pieces;
    const QList<uint> code = text.toUcs4();
    for (qsizetype i = 0; i < code.size();) {
        QString piece;
        if (columnsOf(code[i]) == 2) {
            // A wide character is a piece of its own, so a line may break before or after it.
            piece = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code[i]), 1);
            ++i;
        } else {
            // A narrow run goes up to the first space, then takes every space after it, so each
            // narrow piece ends in its spaces. Leading spaces in the text become a piece of spaces
            // alone.
            while (i < code.size() && columnsOf(code[i]) == 1 && code[i] != ' ')
                piece += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code[i++]), 1);
            while (i < code.size() && code[i] == ' ')
                piece += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code[i++]), 1);
        }
        static const QString closing = QStringLiteral("、。）」』，．！？");
        static const QString opening = QStringLiteral("（「『");
        // A lone closing mark joins the piece before it, and any piece joins one that ends in an
        // opening mark. For example, "す" then "。" becomes "す。", and "「" then "設" becomes "「設", so
        // neither mark ends up alone at a line edge.
        if (!pieces.isEmpty() && ((piece.size() == 1 && closing.contains(piece)) || opening.contains(pieces.last().right(1))))
            pieces.last() += piece;
        else
            pieces << piece;
    }
    // Starts with one empty line, so even empty text gives one line; helpText relies on
    // lines.first() existing.
    QStringList lines{QString()};
    for (const QString& piece : pieces) {
        // A new line starts only when the current one already holds something, so a piece wider
        // than width stays whole on a line of its own. The piece's trailing spaces are not
        // counted. With width 10, a line "abcd " (5 columns) and the piece "efghij " (6 once
        // trimmed) give 11, so "efghij " starts a new line.
        if (!lines.last().isEmpty() && columnsOf(lines.last()) + columnsOf(piece.trimmed()) > width)
            lines << QString();
        lines.last() += piece;
    }
    // Drops the spaces that ended the last piece of each line.
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    return lines;
}

// Lays the help out in two columns: the option names, padded to the widest, then the descriptions
// wrapped to fit within 80 columns.
QString helpText(const std::vector<QCommandLineOption>& options)
{
    constexpr int Width = 80;
    QStringList names;
    int nameWidth = 0;
    for (const QCommandLineOption& o : options) {
        QStringList forms;
        for (const QString& n : o.names())
            forms << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString name = forms.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            name += QStringLiteral(" <%1>").arg(o.valueName());
        nameWidth = std::max(nameWidth, int(name.size()));
        names << name;
    }
    // If the widest name is 20 columns, indent is 24 and each description line has 56 columns.
    const int indent = 2 + nameWidth + 2;
    QString out = QCoreApplication::translate("CommandLine", "使い方: kuronemu [オプション]\nruzoクロネム\n\nオプション:\n");
    for (size_t i = 0; i < options.size(); ++i) {
        const QStringList lines = wrapped(options[i].description(), Width - indent);
        // leftJustified pads every name to the same width, so each description starts at indent.
        // Continuation lines are indented to match.
        out += QStringLiteral("  ") + names[int(i)].leftJustified(nameWidth + 2) + lines.first() + QLatin1Char('\n');
        for (qsizetype l = 1; l < lines.size(); ++l)
            out += QString(indent, QLatin1Char(' ')) + lines[l] + QLatin1Char('\n');
    }
    return out;
}

} // namespace

QString programVersion()
{
    // QStringLiteral needs KURONEMU_VERSION to expand to a string literal, which the build must
    // define.
    return QStringLiteral(KURONEMU_VERSION);
}

// Checks run in this order: Qt's own parse, stray arguments, help, version, each row's apply, the
// stage range, then the options that exclude each other. The first failure returns an Error
// outcome. Help is checked before any value, so "--help --scale 9" prints help, while a stray
// argument wins even over help.
ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ruzoクロネム"));
    // Our own help and version options: Qt's help would also offer its own options, which the game refuses.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "この説明を出して終わります。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "版を出して終わります。"));
    parser.addOption(help);
    parser.addOption(version);
    const std::vector<OptionRow> table = optionTable();
    for (const OptionRow& row : table)
        parser.addOption(row.option);

    // Returns a copy of result marked as an error. Options applied so far stay in it, but main
    // prints only the text.
    auto fail = [&](const QString& message) {
        result.outcome = ParsedCommandLine::Outcome::Error;
        result.text = QCoreApplication::translate("CommandLine", "kuronemu: %1\n詳しくは kuronemu --help を見てください。\n").arg(message);
        return result;
    };

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(QCoreApplication::translate("CommandLine", "知らないオプションです: %1")
                            .arg((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"))
                                 + unknown.first()));
        return fail(japaneseParseError(parser.errorText()));
    }
    // The only argument that is no option: the range of stages an export takes.
    const QStringList positional = parser.positionalArguments();
    const bool exporting = parser.isSet(QStringLiteral("export-stages"));
    // One positional argument is allowed only with --export-stages. The message names the first
    // extra argument: the second one when exporting, the first otherwise.
    if (!positional.isEmpty() && !(exporting && positional.size() == 1))
        return fail(QCoreApplication::translate("CommandLine", "余分な引数です: %1").arg(positional.value(exporting ? 1 : 0)));
    if (parser.isSet(help)) {
        result.outcome = ParsedCommandLine::Outcome::Help;
        // Parsed before the application object exists, Qt's usage line would have no program name.
        std::vector<QCommandLineOption> shown{help, version};
        for (const OptionRow& row : table)
            shown.push_back(row.option);
        result.text = helpText(shown) + QLatin1Char('\n')
                      + wrapped(QCoreApplication::translate("CommandLine", "キー・パッドのボタン・音量・消音は、タイトルで F2 を押して開く「設定」で"
                                               "変えられます（M でいつでも消音）。"),
                                80)
                            .join(QLatin1Char('\n'))
                      + QLatin1Char('\n')
                      + wrapped(QCoreApplication::translate("CommandLine", "パッドでは Back ボタンで設定を、左の肩ボタンで記録したゲームの一覧を開きます"
                                                            "（設定でその役目を与えたボタンを除く）。"),
                                80)
                            .join(QLatin1Char('\n'))
                      + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = ParsedCommandLine::Outcome::Version;
        result.text = QStringLiteral("kuronemu %1\n").arg(programVersion());
        return result;
    }
    for (const OptionRow& row : table) {
        if (!parser.isSet(row.option))
            continue;
        const QStringList values = parser.values(row.option);
        // For a flag the list is empty, so apply gets an empty string. For a repeated option only
        // the last value is applied, and conflictOf refuses differing values afterwards.
        const QString value = values.isEmpty() ? QString() : values.last();
        const QString problem = row.apply(value, result.options);
        if (!problem.isEmpty())
            return fail(problem);
    }
    // Reached only with --export-stages set and exactly one positional argument, because the check
    // above refuses every other case.
    if (!positional.isEmpty())
        if (const QString problem = applyStageRange(positional.first(), result.options); !problem.isEmpty())
            return fail(problem);
    if (exporting && !result.options.importStagesFile.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "--export-stages と --import-stages は一緒に使えません"));
    if (result.options.replaceStages && result.options.importStagesFile.isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "--replace は --import-stages と一緒に使います"));
    const QString conflict = conflictOf(parser, table);
    if (!conflict.isEmpty())
        return fail(conflict);
    return result;
}
