// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own texts: message boxes, their titles and the questions it asks.

#include <QString>

namespace editor::texts {

inline const QString Caption = QStringLiteral("ruzoクロネム　ステージエディタ");
inline const QString EditorTitle = QStringLiteral("ruzoｴﾃﾞｨﾀ");
inline const QString LeaveQuestion = QStringLiteral("ﾀｲﾄﾙ画面に戻ります。よろしいですか？");

inline const QString MainStage = QStringLiteral("２５面まではメインゲームなのでセーブできません。");
inline const QString MainStageTitle = QStringLiteral("UNABLE");
inline const QString BadStart = QStringLiteral("クロネムのスタート位置が正しくありません。\r"
                                               "（クロネムは２×２の４ブロックをしめるキャラです。\r"
                                               "その左上に当たるブロックを右ｸﾘｯｸしてください)");
inline const QString BadStartTitle = QStringLiteral("石の中に出た！");
inline const QString BadGrave = QStringLiteral("指示された墓が不正です。\r"
                                               "(妖怪がでられません。四方ふさがりではいけません。\r"
                                               "どうしてもここに置きたいときは「ウソの墓」を置いて下さい)");
inline const QString StageError = QStringLiteral("ｽﾃｰｼﾞｴﾗｰ");
inline const QString OneWarp = QStringLiteral("ワープゾーンは必ず２個置いて下さい。");
inline const QString ManyWarps = QStringLiteral("ワープゾーンは２個だけ置いて下さい。");
inline const QString NoGrave = QStringLiteral("墓は最低一個は置いて下さい。");
inline const QString TooManyGraves = QStringLiteral("墓は９９までしかおけません。");
inline const QString NoEnemy = QStringLiteral("敵は最低一体は設定してください。");
inline QString writeFailed(const QString& cause)
{
    return QStringLiteral("ステージファイルに書き込めませんでした。\r%1\rステージファイルは元のままです。").arg(cause);
}

inline const QString ClearQuestion = QStringLiteral("エディット中のデータを全てクリアします。よろしいですか？");
inline const QString ClearTitle = QStringLiteral("Clear");

inline QString saveQuestion(int stage)
{
    return QStringLiteral("ステージ%1へセーブします。ＯＫ？").arg(stage);
}

inline QString loadQuestion(int stage)
{
    return QStringLiteral("ステージ%1をロードします。ＯＫ?").arg(stage);
}

// Texts of the additions: unsaved changes, test play, stages as text.
inline const QString Unsaved = QStringLiteral("＊未セーブの変更あり");
inline const QString UnsavedNote =
    QStringLiteral("セーブしていない変更があります。このまま終了すると、変更は失われます。よろしいですか？");
inline const QString TextFilter = QStringLiteral("ステージのテキスト (*.txt);;すべてのファイル (*)");
inline const QString ExportTitle = QStringLiteral("ステージをテキストに書き出す");
inline const QString ImportTitle = QStringLiteral("ステージのテキストを読み込む");
inline const QString ExportFailed = QStringLiteral("テキストファイルに書き込めませんでした。");
inline const QString ImportUnreadable = QStringLiteral("テキストファイルを読めませんでした。");
inline const QString ImportTooLarge = QStringLiteral("ステージのテキストにしては大きすぎるファイルです。");

inline QString cannotTestPlay(const QString& reason)
{
    return QStringLiteral("このステージはテストプレイできません。\r%1").arg(reason);
}

inline QString cannotExport(const QString& fault)
{
    return QStringLiteral("このステージはまだテキストに書き出せません。\r%1").arg(fault);
}

// line 0: the fault belongs to the whole text.
inline QString importFault(int line, const QString& fault)
{
    const QString where = line > 0 ? QStringLiteral("%1行目：").arg(line) : QString();
    return QStringLiteral("ステージのテキストを読み込めませんでした。エディット中のデータはそのままです。\r%1%2")
        .arg(where, fault);
}

} // namespace editor::texts

// The drawing tools: their names in the status line, and why a gesture was adjusted or refused.
namespace editor::texts {

inline const QString ToolBrush = QStringLiteral("ブラシ");
inline const QString ToolSelect = QStringLiteral("範囲選択");
inline const QString ToolFill = QStringLiteral("塗りつぶし");
inline const QString ToolLine = QStringLiteral("直線");
inline const QString ToolBox = QStringLiteral("四角（塗り）");
inline const QString ToolHollowBox = QStringLiteral("四角（枠）");
inline const QString Floating = QStringLiteral("貼り付け：クリックで置く　H/V反転 R回転 Escやめる");
inline const QString FillOnTile = QStringLiteral("２×２のタイルの上からは塗りつぶせません。");
inline const QString NoRoomForTile = QStringLiteral("２×２のタイルが入る広さがありません。");
inline const QString TilesKeptWhole = QStringLiteral("２×２のタイルを切らないよう、一部は塗りませんでした。");
inline const QString SelectionGrown = QStringLiteral("２×２のタイルを切らないよう、範囲を広げました。");
inline const QString PasteSplits = QStringLiteral("ここに置くと２×２のタイルが切れてしまいます。");
inline const QString TurnTooLarge = QStringLiteral("回すとフィールドに入りません。");
inline const QString NoSelection = QStringLiteral("範囲が選ばれていません。");
inline QString notABlock(const QString& fault)
{
    return QStringLiteral("クリップボードのブロックを読めません：%1").arg(fault);
}

} // namespace editor::texts
