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
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("余分な引数です: %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        result.outcome = ParsedCommandLine::Outcome::Help;
        // Parsed before the application object exists, Qt's usage line would have no program name.
        QString text = parser.helpText();
        text = QStringLiteral("使い方: kuronemu [オプション]") + text.mid(text.indexOf(QLatin1Char('\n')));
        result.text = text.replace(QStringLiteral("Options:"), QStringLiteral("オプション:"));
        result.text += QStringLiteral("\nキー・パッドのボタン・音量・消音は、タイトルで F2 を押して開く「設定」で変えられます"
                                      "（M でいつでも消音）。\n");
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
    return result;
}
