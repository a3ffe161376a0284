// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own texts: message boxes, their titles and the questions it asks.

#include "platform/core/language.h"

#include <QCoreApplication>
#include <QString>

namespace editor::texts {

// Each LateText pairs the "Editor" context with a source text marked by QT_TRANSLATE_NOOP, which
// only flags the text for the translation tools and does not translate it at this point.
inline const platform::LateText Caption{"Editor", QT_TRANSLATE_NOOP("Editor", "ruzoクロネム　ステージエディタ")};
inline const platform::LateText EditorTitle{"Editor", QT_TRANSLATE_NOOP("Editor", "ruzoｴﾃﾞｨﾀ")};
inline const platform::LateText LeaveQuestion{"Editor", QT_TRANSLATE_NOOP("Editor", "ﾀｲﾄﾙ画面に戻ります。よろしいですか？")};

inline const platform::LateText MainStage{"Editor", QT_TRANSLATE_NOOP("Editor", "２５面まではメインゲームなのでセーブできません。")};
inline const platform::LateText MainStageTitle{"Editor", QT_TRANSLATE_NOOP("Editor", "UNABLE")};
// The three adjacent literals join at compile time into one source text, so its translation is
// looked up by the whole joined text; "\r" marks each line break.
inline const platform::LateText BadStart{"Editor", QT_TRANSLATE_NOOP("Editor", "クロネムのスタート位置が正しくありません。\r"
                                               "（クロネムは２×２の４ブロックをしめるキャラです。\r"
                                               "その左上に当たるブロックを右ｸﾘｯｸしてください)")};
inline const platform::LateText BadStartTitle{"Editor", QT_TRANSLATE_NOOP("Editor", "石の中に出た！")};
inline const platform::LateText BadGrave{"Editor", QT_TRANSLATE_NOOP("Editor", "指示された墓が不正です。\r"
                                               "(妖怪がでられません。四方ふさがりではいけません。\r"
                                               "どうしてもここに置きたいときは「ウソの墓」を置いて下さい)")};
inline const platform::LateText StageError{"Editor", QT_TRANSLATE_NOOP("Editor", "ｽﾃｰｼﾞｴﾗｰ")};
inline const platform::LateText OneWarp{"Editor", QT_TRANSLATE_NOOP("Editor", "ワープゾーンは必ず２個置いて下さい。")};
inline const platform::LateText ManyWarps{"Editor", QT_TRANSLATE_NOOP("Editor", "ワープゾーンは２個だけ置いて下さい。")};
inline const platform::LateText NoGrave{"Editor", QT_TRANSLATE_NOOP("Editor", "墓は最低一個は置いて下さい。")};
inline const platform::LateText TooManyGraves{"Editor", QT_TRANSLATE_NOOP("Editor", "墓は９９までしかおけません。")};
inline const platform::LateText NoEnemy{"Editor", QT_TRANSLATE_NOOP("Editor", "敵は最低一体は設定してください。")};
// Unlike the LateText constants, each function translates when it is called and then fills %1 with
// its argument, here the fault after the line break.
inline QString brokenStage(const QString& fault)
{
    return QCoreApplication::translate("Editor", "このステージには誤りがあります。\r%1").arg(fault);
}
inline QString writeFailed(const QString& cause)
{
    // The cause fills %1 on its own line, between the failure and the note that the stage file is
    // unchanged.
    return QCoreApplication::translate("Editor", "ステージファイルに書き込めませんでした。\r%1\rステージファイルは元のままです。").arg(cause);
}

inline const platform::LateText ClearQuestion{"Editor", QT_TRANSLATE_NOOP("Editor", "エディット中のデータを全てクリアします。よろしいですか？")};
// A plain QStringLiteral that is not marked for translation, so this title stays the same in every
// language.
inline const QString ClearTitle = QStringLiteral("Clear");

inline QString saveQuestion(int stage)
{
    // For example, saveQuestion(26) puts 26 where %1 stands.
    return QCoreApplication::translate("Editor", "ステージ%1へセーブします。ＯＫ？").arg(stage);
}

inline QString loadQuestion(int stage)
{
    return QCoreApplication::translate("Editor", "ステージ%1をロードします。ＯＫ?").arg(stage);
}

// Texts of the additions: unsaved changes, test play, stages as text.
inline const platform::LateText Unsaved{"Editor", QT_TRANSLATE_NOOP("Editor", "＊未セーブの変更あり")};
inline const platform::LateText UnsavedNote{
    "Editor", QT_TRANSLATE_NOOP("Editor", "セーブしていない変更があります。このまま終了すると、変更は失われます。よろしいですか？")};
// Uses the Qt file-dialog filter form, where ";;" separates entries and each entry is a name
// followed by its patterns in parentheses: here .txt files first, then every file.
inline const platform::LateText TextFilter{"Editor", QT_TRANSLATE_NOOP("Editor", "ステージのテキスト (*.txt);;すべてのファイル (*)")};
inline const platform::LateText ExportTitle{"Editor", QT_TRANSLATE_NOOP("Editor", "ステージをテキストに書き出す")};
inline const platform::LateText ImportTitle{"Editor", QT_TRANSLATE_NOOP("Editor", "ステージのテキストを読み込む")};
inline const platform::LateText ExportFailed{"Editor", QT_TRANSLATE_NOOP("Editor", "テキストファイルに書き込めませんでした。")};
inline const platform::LateText ImportUnreadable{"Editor", QT_TRANSLATE_NOOP("Editor", "テキストファイルを読めませんでした。")};
inline const platform::LateText ImportTooLarge{"Editor", QT_TRANSLATE_NOOP("Editor", "ステージのテキストにしては大きすぎるファイルです。")};

inline QString cannotTestPlay(const QString& reason)
{
    return QCoreApplication::translate("Editor", "このステージはテストプレイできません。\r%1").arg(reason);
}

inline QString cannotExport(const QString& fault)
{
    return QCoreApplication::translate("Editor", "このステージはまだテキストに書き出せません。\r%1").arg(fault);
}

// line 0: the fault belongs to the whole text.
inline QString importFault(int line, const QString& fault)
{
    // Only a positive line gets a prefix: importFault(3, f) puts the prefix carrying 3 before f,
    // while importFault(0, f) leaves %1 empty so f follows the line break directly.
    const QString where = line > 0 ? QCoreApplication::translate("Editor", "%1行目：").arg(line) : QString();
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside where is not replaced a
    // second time.
    return QCoreApplication::translate("Editor", "ステージのテキストを読み込めませんでした。エディット中のデータはそのままです。\r%1%2")
        .arg(where, fault);
}

} // namespace editor::texts

// The drawing tools: their names in the status line, and why a gesture was adjusted or refused.
namespace editor::texts {

inline const platform::LateText ToolBrush{"Editor", QT_TRANSLATE_NOOP("Editor", "ブラシ")};
inline const platform::LateText ToolSelect{"Editor", QT_TRANSLATE_NOOP("Editor", "範囲選択")};
inline const platform::LateText ToolFill{"Editor", QT_TRANSLATE_NOOP("Editor", "塗りつぶし")};
inline const platform::LateText ToolLine{"Editor", QT_TRANSLATE_NOOP("Editor", "直線")};
inline const platform::LateText ToolBox{"Editor", QT_TRANSLATE_NOOP("Editor", "四角（塗り）")};
inline const platform::LateText ToolHollowBox{"Editor", QT_TRANSLATE_NOOP("Editor", "四角（枠）")};
inline const platform::LateText Floating{"Editor", QT_TRANSLATE_NOOP("Editor", "貼り付け：クリックで置く　H/V反転 R回転 Escやめる")};
// FillTool::apply refuses with this when the pressed cell lies under a 2 x 2 tile.
inline const platform::LateText FillOnTile{"Editor", QT_TRANSLATE_NOOP("Editor", "２×２のタイルの上からは塗りつぶせません。")};
// FillTool::apply refuses with this when the region holds no square on its two-cell grid that has
// all four cells inside.
inline const platform::LateText NoRoomForTile{"Editor", QT_TRANSLATE_NOOP("Editor", "２×２のタイルが入る広さがありません。")};
// TilesKeptWhole, NoRoomLeftOut and EdgeLeftOut are the notes leftOutNote picks from, in that
// order, when several reasons hold, since the status line shows one.
inline const platform::LateText TilesKeptWhole{"Editor", QT_TRANSLATE_NOOP("Editor", "２×２のタイルを切らないよう、一部は塗りませんでした。")};
inline const platform::LateText NoRoomLeftOut{"Editor", QT_TRANSLATE_NOOP("Editor", "２×２のタイルが入りきらない所は塗りませんでした。")};
inline const platform::LateText EdgeLeftOut{"Editor", QT_TRANSLATE_NOOP("Editor", "フィールドからはみ出す分は塗りませんでした。")};
// clearRect returns this note when wholeTiles had to widen the asked rectangle.
inline const platform::LateText SelectionGrown{"Editor", QT_TRANSLATE_NOOP("Editor", "２×２のタイルを切らないよう、範囲を広げました。")};
// pasteBlock refuses with this when its target rectangle would take only part of a 2 x 2 tile.
inline const platform::LateText PasteSplits{"Editor", QT_TRANSLATE_NOOP("Editor", "ここに置くと２×２のタイルが切れてしまいます。")};
// pasteBlock also returns this for an empty block, or for one that reaches past the field wherever
// it is placed.
inline const platform::LateText TurnTooLarge{"Editor", QT_TRANSLATE_NOOP("Editor", "回すとフィールドに入りません。")};
inline const platform::LateText ToolPick{"Editor", QT_TRANSLATE_NOOP("Editor", "スポイト（タイルを拾う）")};
inline const platform::LateText ToolGrid{"Editor", QT_TRANSLATE_NOOP("Editor", "グリッド")};
//: What a mouse click is called in a key list, as in "Ctrl+クリック".
inline const platform::LateText Click{"Editor", QT_TRANSLATE_NOOP("Editor", "クリック")};
//: A tool bar button's tooltip: %1 the tool, %2 its key.
inline QString toolTip(const QString& tool, const QString& key)
{
    // Both arguments fill %1 and %2 in one pass.
    return QCoreApplication::translate("Editor", "%1（%2）").arg(tool, key);
}
inline const platform::LateText Stamping{"Editor", QT_TRANSLATE_NOOP("Editor", "スタンプ：クリックで置く　H/V反転 R回転 Escおわる")};
inline QString picked(const QString& tile)
{
    return QCoreApplication::translate("Editor", "タイル：%1").arg(tile);
}
inline const platform::LateText Cancelled{"Editor", QT_TRANSLATE_NOOP("Editor", "取り消しました。")};
// clearRect refuses with this when the asked rectangle is empty.
inline const platform::LateText NoSelection{"Editor", QT_TRANSLATE_NOOP("Editor", "範囲が選ばれていません。")};
inline QString notABlock(const QString& fault)
{
    // The fault text follows the colon on the same line.
    return QCoreApplication::translate("Editor", "クリップボードのブロックを読めません：%1").arg(fault);
}

} // namespace editor::texts
