#include "options.h"

#include <QCommandLineParser>
#include <functional>
#include <vector>

namespace {

constexpr int MaxScale = 8;

// Takes an option's value into the options; returns an error message, empty when the value is good.
using Apply = std::function<QString(const QString& value, StartOptions& o)>;

struct OptionRow {
    QCommandLineOption option;
    Apply apply;
};

QString applyScale(const QString& value, StartOptions& o)
{
    if (value == QLatin1String("auto")) {
        o.forgetScale = true;
        return {};
    }
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1 || n > MaxScale)
        return QStringLiteral("--scale には 1 から %1 までの整数か auto を指定してください（指定: %2）")
            .arg(MaxScale)
            .arg(value);
    o.scale = n;
    return {};
}

QString applyDataDir(const QString& value, StartOptions& o)
{
    if (value.trimmed().isEmpty())
        return QStringLiteral("--data-dir にはフォルダを指定してください");
    o.dataDir = value;
    return {};
}

// "N-M" or "N": the stages an export takes.
QString applyStageRange(const QString& value, StartOptions& o)
{
    const QStringList ends = value.split(QLatin1Char('-'));
    bool okFirst = false, okLast = false;
    const int first = ends.value(0).toInt(&okFirst);
    const int last = ends.size() == 2 ? ends[1].toInt(&okLast) : first;
    okLast = ends.size() == 1 ? okFirst : okLast;
    if (ends.size() > 2 || !okFirst || !okLast || first < 1 || last > 100 || first > last)
        return QStringLiteral("ステージの範囲は 1 から 100 までの N-M で指定してください（指定: %1）").arg(value);
    o.exportFirst = first;
    o.exportLast = last;
    return {};
}

// One row per option; a new option is one more row.
std::vector<OptionRow> optionTable()
{
    return {
        {QCommandLineOption(QStringLiteral("scale"),
                            QStringLiteral("すべての窓を N 倍（1〜8）で表示します。auto で画面に合う倍率に戻します。"
                                           "選んだ倍率は次回も使われます。"),
                            QStringLiteral("N")),
         applyScale},
        {QCommandLineOption(QStringLiteral("fullscreen"), QStringLiteral("全画面で始めます（F11 で切り替え）。")),
         [](const QString&, StartOptions& o) {
             o.fullscreen = true;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("data-dir"),
                            QStringLiteral("ステージ・スコアのファイルを DIR に置きます（なければ作ります）。"),
                            QStringLiteral("DIR")),
         applyDataDir},
        {QCommandLineOption(QStringLiteral("replay"),
                            QStringLiteral("記録したゲームを、遊んだときの速さで見せます（Esc で終わります）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.replayFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("verify-replay"),
                            QStringLiteral("記録したゲームを窓なしで確かめ、一行で結果を出します"
                                           "（一致 0、不一致 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.verifyReplayFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("export-stages"),
                            QStringLiteral("エディットステージ（範囲 N-M を続けて書けば、そのステージ）をパック FILE に"
                                           "書き出して終わります（済 0、断り 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.exportStagesFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("import-stages"),
                            QStringLiteral("パック FILE のステージをエディットステージに入れて終わります"
                                           "（済 0、断り 1、読めない 2）。"),
                            QStringLiteral("FILE")),
         [](const QString& value, StartOptions& o) {
             o.importStagesFile = value;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("replace"),
                            QStringLiteral("--import-stages で、すでにステージのあるスロットも書きかえます。")),
         [](const QString&, StartOptions& o) {
             o.replaceStages = true;
             return QString();
         }},
    };
}

} // namespace

QString programVersion()
{
    return QStringLiteral(KURONEMU_VERSION);
}

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ruzoクロネム"));
    // Our own help and version options: Qt's help would also offer its own options, which the game refuses.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を出して終わります。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("版を出して終わります。"));
    parser.addOption(help);
    parser.addOption(version);
    const std::vector<OptionRow> table = optionTable();
    for (const OptionRow& row : table)
        parser.addOption(row.option);

    auto fail = [&](const QString& message) {
        result.outcome = ParsedCommandLine::Outcome::Error;
        result.text = QStringLiteral("kuronemu: %1\n詳しくは kuronemu --help を見てください。\n").arg(message);
        return result;
    };

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return fail(QStringLiteral("知らないオプションです: %1")
                            .arg((unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"))
                                 + unknown.first()));
        return fail(QStringLiteral("オプションを読めません: %1").arg(parser.errorText()));
    }
    // The only argument that is no option: the range of stages an export takes.
    const QStringList positional = parser.positionalArguments();
    const bool exporting = parser.isSet(QStringLiteral("export-stages"));
    if (!positional.isEmpty() && !(exporting && positional.size() == 1))
        return fail(QStringLiteral("余分な引数です: %1").arg(positional.value(exporting ? 1 : 0)));
    if (parser.isSet(help)) {
        result.outcome = ParsedCommandLine::Outcome::Help;
        // Parsed before the application object exists, Qt's usage line would have no program name.
        QString text = parser.helpText();
        text = QStringLiteral("使い方: kuronemu [オプション]") + text.mid(text.indexOf(QLatin1Char('\n')));
        result.text = text.replace(QStringLiteral("Options:"), QStringLiteral("オプション:"));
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
        const QString value = values.isEmpty() ? QString() : values.last();
        const QString problem = row.apply(value, result.options);
        if (!problem.isEmpty())
            return fail(problem);
    }
    if (!positional.isEmpty())
        if (const QString problem = applyStageRange(positional.first(), result.options); !problem.isEmpty())
            return fail(problem);
    if (exporting && !result.options.importStagesFile.isEmpty())
        return fail(QStringLiteral("--export-stages と --import-stages は一緒に使えません"));
    if (result.options.replaceStages && result.options.importStagesFile.isEmpty())
        return fail(QStringLiteral("--replace は --import-stages と一緒に使います"));
    return result;
}
