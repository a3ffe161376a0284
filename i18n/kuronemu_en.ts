<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>画面（ディスプレイ）につながらないので、窓を開けません。デスクトップの中から起動してください（DISPLAY も WAYLAND_DISPLAY もありません）。</source>
        <translation>No display to open a window on. Start the game from your desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <source>--scale には 1 から %1 までの整数か auto を指定してください（指定: %2）</source>
        <translation>--scale takes a whole number from 1 to %1, or auto (got: %2)</translation>
    </message>
    <message>
        <source>--lang には %1 のどれかを指定してください（指定: %2）</source>
        <extracomment>%1 lists the language codes, joined by the list separator below.</extracomment>
        <translation>--lang takes one of %1 (got: %2)</translation>
    </message>
    <message>
        <source>--data-dir にはフォルダを指定してください</source>
        <translation>--data-dir needs a folder</translation>
    </message>
    <message>
        <source>ステージの範囲は 1 から 100 までの N-M で指定してください（指定: %1）</source>
        <translation>Give the stages as N-M, from 1 to 100 (got: %1)</translation>
    </message>
    <message>
        <source>--speed には 0.25、0.5、1、2、4、8 のどれかを指定してください（指定: %1）</source>
        <translation>--speed takes 0.25, 0.5, 1, 2, 4 or 8 (got: %1)</translation>
    </message>
    <message>
        <source>すべての窓を N 倍（1〜8）で表示します。auto で画面に合う倍率に戻します。選んだ倍率は次回も使われます。</source>
        <translation>Shows every window N times larger (1-8); auto picks the size that fits the screen. Remembered for next time.</translation>
    </message>
    <message>
        <source>全画面で始めます（F11 で切り替え）。</source>
        <translation>Starts in full screen (F11 toggles it).</translation>
    </message>
    <message>
        <source>ステージ・スコアのファイルを DIR に置きます（なければ作ります）。</source>
        <translation>Keeps the stage and score files in DIR (created if missing).</translation>
    </message>
    <message>
        <source>記録したゲームを、遊んだときの速さで見せます（Esc で終わります）。</source>
        <translation>Plays the replay FILE at the speed it was played (Esc stops).</translation>
    </message>
    <message>
        <source>記録したゲームの一覧を開きます（タイトル画面では F3）。</source>
        <translation>Opens the list of replays (F3 on the title screen).</translation>
    </message>
    <message>
        <source>記録したゲームを見る速さ（0.25、0.5、1、2、4、8 倍）。</source>
        <translation>Replay speed: 0.25, 0.5, 1, 2, 4 or 8 times.</translation>
    </message>
    <message>
        <source>記録したゲームを窓なしで確かめ、一行で結果を出します（一致 0、不一致 1、読めない 2）。</source>
        <translation>Verifies the replay FILE without a window and prints the verdict on one line (exit code: 0 match, 1 mismatch, 2 unreadable).</translation>
    </message>
    <message>
        <source>エディットステージ（範囲 N-M を続けて書けば、そのステージ）をパック FILE に書き出して終わります（済 0、断り 1、読めない 2）。</source>
        <translation>Writes the custom stages (or stages N-M, given after FILE) to the pack FILE and quits (exit code: 0 done, 1 refused, 2 unreadable).</translation>
    </message>
    <message>
        <source>パック FILE のステージをエディットステージに入れて終わります（済 0、断り 1、読めない 2）。</source>
        <translation>Adds the stages of the pack FILE to the custom stages and quits (exit code: 0 done, 1 refused, 2 unreadable).</translation>
    </message>
    <message>
        <source>ゲームの言葉を LANG（ja か en）にします。選んだ言葉は次回も使われます。</source>
        <translation>Plays the game in LANG (ja or en). Remembered for next time.</translation>
    </message>
    <message>
        <source>--import-stages で、すでにステージのあるスロットも書きかえます。</source>
        <translation>Lets --import-stages replace stages that already exist.</translation>
    </message>
    <message>
        <source>%1 の後に値がありません</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 は値をとりません</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>オプションを読めません</source>
        <translation>Cannot read the options</translation>
    </message>
    <message>
        <source>--verify-replay は --%1 と一緒には使えません（確かめるときは窓もデータフォルダも使いません）</source>
        <translation>--verify-replay cannot be combined with --%1 (verifying uses no window and no data folder)</translation>
    </message>
    <message>
        <source>--%1 は --%2 と一緒には使えません（窓を開きません）</source>
        <translation>--%1 cannot be combined with --%2 (it opens no window)</translation>
    </message>
    <message>
        <source>--replay は --data-dir と一緒には使えません（記録を見るときはデータフォルダを使いません）</source>
        <translation>--replay cannot be combined with --data-dir (watching a replay uses no data folder)</translation>
    </message>
    <message>
        <source>使い方: kuronemu [オプション]
ruzoクロネム

オプション:
</source>
        <translation>Usage: kuronemu [options]
ruzo Kuronemu

Options:
</translation>
    </message>
    <message>
        <source>この説明を出して終わります。</source>
        <translation>Shows this help and quits.</translation>
    </message>
    <message>
        <source>版を出して終わります。</source>
        <translation>Shows the version and quits.</translation>
    </message>
    <message>
        <source>kuronemu: %1
詳しくは kuronemu --help を見てください。
</source>
        <translation>kuronemu: %1
See kuronemu --help for more.
</translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>キー・パッドのボタン・音量・消音は、タイトルで F2 を押して開く「設定」で変えられます（M でいつでも消音）。</source>
        <translation>Keys, pad buttons, volume and mute are in Settings (F2 on the title screen); M mutes at any time.</translation>
    </message>
    <message>
        <source>--export-stages と --import-stages は一緒に使えません</source>
        <translation>--export-stages and --import-stages cannot be combined</translation>
    </message>
    <message>
        <source>--replace は --import-stages と一緒に使います</source>
        <translation>--replace only works with --import-stages</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>ステージファイル「%1」が見つかりません。</source>
        <translation>Stage file &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>「%1」に書き込めません。</source>
        <translation>Cannot write to &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>ステージ %1 を「%2」に書き出しました。</source>
        <translation>
            <numerusform>Wrote stage %1 to &quot;%2&quot;.</numerusform>
            <numerusform>Wrote stages %1 to &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>パックに誤りがあるので、何も書きかえませんでした。</source>
        <translation>The pack has errors, so nothing was changed.</translation>
    </message>
    <message>
        <source>何も書きかえませんでした。</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message numerus="yes">
        <source>ステージ %1 にはもうステージがあります。書きかえるときは --replace を付けてください。何も書きかえませんでした。</source>
        <translation>
            <numerusform>Stage %1 already exists. Add --replace to overwrite it. Nothing was changed.</numerusform>
            <numerusform>Stages %1 already exist. Add --replace to overwrite them. Nothing was changed.</numerusform>
        </translation>
    </message>
    <message>
        <source>ステージを書き込めませんでした。%1</source>
        <translation>Could not write the stages. %1</translation>
    </message>
    <message numerus="yes">
        <source>ステージ %1 を入れました。</source>
        <translation>
            <numerusform>Added stage %1.</numerusform>
            <numerusform>Added stages %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <comment>list separator</comment>
        <extracomment>What joins the items of a list, as in &quot;ja, en&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 倍では窓が画面（%2×%3）に収まらないため、%4 倍で表示します。</source>
        <translation>At %1x the window does not fit the screen (%2×%3), so it is shown at %4x.</translation>
    </message>
    <message>
        <source>--replay は --replays と一緒には使えません（記録を一つ見るか、一覧を開くかのどちらかです）</source>
        <translation>--replay cannot be combined with --replays (watch one replay or open the list, not both)</translation>
    </message>
    <message>
        <source>--speed は --replay か --replays と一緒に使います（記録を見る速さです）</source>
        <translation>--speed only works with --replay or --replays (it sets the replay speed)</translation>
    </message>
    <message>
        <source>--%1 が二度、違う値で指定されています（%2 と %3）</source>
        <translation>--%1 is given twice with different values (%2 and %3)</translation>
    </message>
    <message>
        <source>パッドでは Back ボタンで設定を、左の肩ボタンで記録したゲームの一覧を開きます（設定でその役目を与えたボタンを除く）。</source>
        <translation>On a pad, the Back button opens Settings and the left shoulder button opens the list of replays (unless you gave those roles to other buttons in Settings).</translation>
    </message>
    <message>
        <source>kuronemu: %1: ほかに %2 件の誤りがあります（全部で %3 件）。</source>
        <translation>kuronemu: %1: %2 more not shown (%3 errors in all).</translation>
    </message>
    <message>
        <source>書き出せるステージがありません。</source>
        <translation>No stage can be exported.</translation>
    </message>
    <message numerus="yes">
        <source>誤りのあるステージ（%n個）は書き出していません。</source>
        <translation>
            <numerusform>%n stage with errors was not exported.</numerusform>
            <numerusform>%n stages with errors were not exported.</numerusform>
        </translation>
    </message>
    <message>
        <source>オンライン画面（ランキング・パック）を開きます（タイトル画面では F4）。</source>
        <translation>Opens the online screen (ranks and packs; F4 on the title screen).</translation>
    </message>
    <message>
        <source>--online は --%1 と一緒には使えません（開く画面はひとつです）</source>
        <translation>--online cannot be combined with --%1 (only one screen opens)</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>ruzoクロネム&#x3000;ステージエディタ</source>
        <translation>ruzo Kuronemu Stage Editor</translation>
    </message>
    <message>
        <source>ruzoｴﾃﾞｨﾀ</source>
        <translation>ruzo Editor</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ画面に戻ります。よろしいですか？</source>
        <translation>Return to the title screen?</translation>
    </message>
    <message>
        <source>２５面まではメインゲームなのでセーブできません。</source>
        <translation>Stages 1 to 25 are the main stages and cannot be saved over.</translation>
    </message>
    <message>
        <source>クロネムのスタート位置が正しくありません。<byte value="xd"/>（クロネムは２×２の４ブロックをしめるキャラです。<byte value="xd"/>その左上に当たるブロックを右ｸﾘｯｸしてください)</source>
        <translation>Kuronemu&apos;s start is invalid.<byte value="xd"/>(Kuronemu fills a block of 2x2 squares:<byte value="xd"/>right-click the top-left square of the block.)</translation>
    </message>
    <message>
        <source>石の中に出た！</source>
        <translation>Stuck inside a rock!</translation>
    </message>
    <message>
        <source>指示された墓が不正です。<byte value="xd"/>(妖怪がでられません。四方ふさがりではいけません。<byte value="xd"/>どうしてもここに置きたいときは「ウソの墓」を置いて下さい)</source>
        <translation>Invalid grave: no yokai can get out.<byte value="xd"/>(A grave must not be walled in on all four sides.<byte value="xd"/>If you want one here anyway, place a decoy grave.)</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞｴﾗｰ</source>
        <translation>Stage Error</translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２個置いて下さい。</source>
        <translation>Warp zones come in pairs: place exactly two.</translation>
    </message>
    <message>
        <source>ワープゾーンは２個だけ置いて下さい。</source>
        <translation>Place no more than two warp zones.</translation>
    </message>
    <message>
        <source>墓は最低一個は置いて下さい。</source>
        <translation>Place at least one grave.</translation>
    </message>
    <message>
        <source>墓は９９までしかおけません。</source>
        <translation>A stage holds at most 99 graves.</translation>
    </message>
    <message>
        <source>敵は最低一体は設定してください。</source>
        <translation>Add at least one yokai.</translation>
    </message>
    <message>
        <source>ステージファイルに書き込めませんでした。<byte value="xd"/>%1<byte value="xd"/>ステージファイルは元のままです。</source>
        <translation>Could not write the stage file.<byte value="xd"/>%1<byte value="xd"/>The stage file is unchanged.</translation>
    </message>
    <message>
        <source>エディット中のデータを全てクリアします。よろしいですか？</source>
        <translation>Clear the whole stage you are editing?</translation>
    </message>
    <message>
        <source>ステージ%1へセーブします。ＯＫ？</source>
        <translation>Save to stage %1?</translation>
    </message>
    <message>
        <source>ステージ%1をロードします。ＯＫ?</source>
        <translation>Load stage %1?</translation>
    </message>
    <message>
        <source>＊未セーブの変更あり</source>
        <translation>* Unsaved changes</translation>
    </message>
    <message>
        <source>セーブしていない変更があります。このまま終了すると、変更は失われます。よろしいですか？</source>
        <translation>You have unsaved changes. They will be lost if you leave now. Leave anyway?</translation>
    </message>
    <message>
        <source>ステージのテキスト (*.txt);;すべてのファイル (*)</source>
        <translation>Stage text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>ステージをテキストに書き出す</source>
        <translation>Export stage as text</translation>
    </message>
    <message>
        <source>ステージのテキストを読み込む</source>
        <translation>Import stage text</translation>
    </message>
    <message>
        <source>テキストファイルに書き込めませんでした。</source>
        <translation>Could not write the text file.</translation>
    </message>
    <message>
        <source>テキストファイルを読めませんでした。</source>
        <translation>Could not read the text file.</translation>
    </message>
    <message>
        <source>ステージのテキストにしては大きすぎるファイルです。</source>
        <translation>This file is too large to be a stage text.</translation>
    </message>
    <message>
        <source>このステージはテストプレイできません。<byte value="xd"/>%1</source>
        <translation>This stage cannot be test-played.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>このステージはまだテキストに書き出せません。<byte value="xd"/>%1</source>
        <translation>This stage cannot be exported as text yet.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1行目：</source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>ステージのテキストを読み込めませんでした。エディット中のデータはそのままです。<byte value="xd"/>%1%2</source>
        <translation>Could not import the stage text. Your stage is unchanged.<byte value="xd"/>%1%2</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>範囲選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>四角（塗り）</source>
        <translation>Box (filled)</translation>
    </message>
    <message>
        <source>四角（枠）</source>
        <translation>Box (outline)</translation>
    </message>
    <message>
        <source>貼り付け：クリックで置く&#x3000;H/V反転 R回転 Escやめる</source>
        <translation>Paste: click to place  H/V flip  R rotate  Esc cancel</translation>
    </message>
    <message>
        <source>２×２のタイルの上からは塗りつぶせません。</source>
        <translation>Cannot fill over a 2x2 tile.</translation>
    </message>
    <message>
        <source>２×２のタイルが入る広さがありません。</source>
        <translation>No room for a 2x2 tile.</translation>
    </message>
    <message>
        <source>２×２のタイルを切らないよう、一部は塗りませんでした。</source>
        <translation>Some squares were left alone so that no 2x2 tile is cut.</translation>
    </message>
    <message>
        <source>２×２のタイルを切らないよう、範囲を広げました。</source>
        <translation>The selection was widened so that no 2x2 tile is cut.</translation>
    </message>
    <message>
        <source>ここに置くと２×２のタイルが切れてしまいます。</source>
        <translation>Placing it here would cut a 2x2 tile.</translation>
    </message>
    <message>
        <source>回すとフィールドに入りません。</source>
        <translation>Rotated, it would not fit on the map.</translation>
    </message>
    <message>
        <source>範囲が選ばれていません。</source>
        <translation>Nothing is selected.</translation>
    </message>
    <message>
        <source>クリップボードのブロックを読めません：%1</source>
        <translation>Can&apos;t read the clipboard block: %1</translation>
    </message>
    <message>
        <source>ステージ%1の妖怪の数に、ゲージ（０～１００）で表せない値がありました。</source>
        <translation>Stage %1 has yokai counts the gauges (0-100) cannot show.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1：%2 → %3</source>
        <translation><byte value="xd"/>%1: %2 → %3</translation>
    </message>
    <message>
        <source><byte value="xd"/>ゲージの値で表示しています。セーブするとこの数で書き込まれます。</source>
        <translation><byte value="xd"/>The gauge values are shown; saving writes these counts.</translation>
    </message>
    <message>
        <source>右ｸﾘｯｸでｸﾛﾈﾑの初期位置決定</source>
        <translation>Right-click: Kuronemu&apos;s start</translation>
    </message>
    <message>
        <source>ロード</source>
        <extracomment>Editor buttons: tall narrow buttons 57 pixels wide.</extracomment>
        <translation>Load</translation>
    </message>
    <message>
        <source>セーブ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ｸﾘｯｸで即ﾛｰﾄﾞする</source>
        <translation>Load on click</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>Editor buttons along the bottom, 65 to 81 pixels wide.</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>マップリスト</source>
        <translation>Map list</translation>
    </message>
    <message>
        <source>全消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>妖怪の数</source>
        <translation>Yokai</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ツール：%1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <extracomment>The tool line: %1 the tool or the paste hint, %2 why a gesture was adjusted or refused.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>UNABLE</source>
        <translation>Cannot Save</translation>
    </message>
    <message>
        <source>このステージには誤りがあります。<byte value="xd"/>%1</source>
        <translation>This stage has an error.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>２×２のタイルが入りきらない所は塗りませんでした。</source>
        <translation>Squares with no room for a 2x2 tile were left alone.</translation>
    </message>
    <message>
        <source>フィールドからはみ出す分は塗りませんでした。</source>
        <translation>Tiles that would stick out of the map were left out.</translation>
    </message>
    <message>
        <source>スポイト（タイルを拾う）</source>
        <translation>Eyedropper: pick a tile</translation>
    </message>
    <message>
        <source>グリッド</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>クリック</source>
        <extracomment>What a mouse click is called in a key list, as in &quot;Ctrl+クリック&quot;.</extracomment>
        <translation>Click</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>A tool bar button&apos;s tooltip: %1 the tool, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>スタンプ：クリックで置く&#x3000;H/V反転 R回転 Escおわる</source>
        <translation>Stamp: click to place  H/V flip  R rotate  Esc done</translation>
    </message>
    <message>
        <source>タイル：%1</source>
        <translation>Tile: %1</translation>
    </message>
    <message>
        <source>取り消しました。</source>
        <translation>Cancelled.</translation>
    </message>
</context>
<context>
    <name>EditorHelp</name>
    <message>
        <source>&#x3000;ステージを完成させるには、以下のことをやる必要があります。</source>
        <translation> To finish a stage, you need to:</translation>
    </message>
    <message>
        <source>&#x3000;１，マップ画面にタイルを置いて、マップをつくる。</source>
        <translation> 1. Lay tiles on the map to build it.</translation>
    </message>
    <message>
        <source>&#x3000;２，どんな敵が何匹でるかを右下のゲージで決める。</source>
        <translation> 2. Set which yokai appear, and how many, on the gauges.</translation>
    </message>
    <message>
        <source>&#x3000;３，主人公クロネムのスタート位置を決める。（その場所で右ｸﾘｯｸ）</source>
        <translation> 3. Choose Kuronemu&apos;s start (right-click the spot).</translation>
    </message>
    <message>
        <source>&#x3000;タイルの説明をします。</source>
        <translation> The tiles:</translation>
    </message>
    <message>
        <source>&#x3000;空白&#x3000;・・・&#x3000;なにもない、空き地をつくる。</source>
        <extracomment>Tile lines in a fixed-pitch font: keep the names padded to one width so the dots line up.</extracomment>
        <translation>Path      ... open ground.</translation>
    </message>
    <message>
        <source>&#x3000; 草 &#x3000;・・・&#x3000;誰も通れません。</source>
        <translation>Grass     ... nobody passes.</translation>
    </message>
    <message>
        <source>墓標など・・・&#x3000;墓標や石を置きます。誰も通れません。</source>
        <translation>Stone     ... tombstones and rocks; nobody passes.</translation>
    </message>
    <message>
        <source>ウソの墓・・・&#x3000;ゲーム中は墓に見えますが、実際は敵はでません。</source>
        <translation>Decoy     ... looks like a grave; no yokai rise.</translation>
    </message>
    <message>
        <source>隠し通路・・・&#x3000;クロネムのみが通れます。</source>
        <translation>Hidden    ... a hidden passage only Kuronemu passes.</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ・・・&#x3000;クロネムがワープするところ。敵は通れません。</source>
        <translation>Warp      ... a warp zone for Kuronemu; yokai cannot pass.</translation>
    </message>
    <message>
        <source>けもの路・・・&#x3000;敵キャラのみが通れます。</source>
        <translation>Trail     ... a beast trail only yokai pass.</translation>
    </message>
    <message>
        <source>&#x3000; 墓 &#x3000;・・・&#x3000;ここから敵が現れます。</source>
        <translation>Grave     ... yokai rise from here.</translation>
    </message>
    <message>
        <source>&#x3000;その他の注意。</source>
        <translation> Also note:</translation>
    </message>
    <message>
        <source>１－２５面はオリジナルゲームですのでセーブできません。</source>
        <translation>Stages 1-25 are the main stages and cannot be saved over.</translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２つ置いて下さい。３つ以上も駄目です。</source>
        <translation>Warp zones come in pairs: never one, never three or more.</translation>
    </message>
    <message>
        <source>その他、ｴﾗｰがあるとセーブ時に表示されますので従って下さい。</source>
        <translation>Any other problems are reported when you save.</translation>
    </message>
    <message>
        <source>ruzoクロネム&#x3000;ステージエディタ&#x3000;ヘルプ</source>
        <translation>ruzo Kuronemu Stage Editor Help</translation>
    </message>
    <message>
        <source>HOW TO EDIT</source>
        <translation>How to Edit</translation>
    </message>
    <message>
        <source>&#x3000;ツールとキー</source>
        <translation> Tools and keys</translation>
    </message>
    <message>
        <source>ブラシ：クリックやドラッグでタイルを置く</source>
        <translation>Brush: click or drag to lay tiles</translation>
    </message>
    <message>
        <source>範囲選択：ドラッグで選ぶ。選んだ範囲はドラッグで動く</source>
        <translation>Select: drag to select; drag the selection to move it</translation>
    </message>
    <message>
        <source>塗りつぶし：同じタイルのつながりと中の２×２を塗る</source>
        <translation>Fill: an area of one tile, with the 2x2 tiles inside</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>四角（塗り）／四角（枠）：中の２×２は置きかえる</source>
        <translation>Filled / outline box: replaces 2x2 tiles inside</translation>
    </message>
    <message>
        <source>スポイト：ポインタの下のタイルを選ぶ</source>
        <translation>Eyedropper: pick the tile under the pointer</translation>
    </message>
    <message>
        <source>タイルを番号で／順に、ツールを順に選ぶ（パッドでも）</source>
        <translation>Choose a tile by number / step tiles / step tools (pad too)</translation>
    </message>
    <message>
        <source>グリッドを表示する／消す</source>
        <translation>Show / hide the grid</translation>
    </message>
    <message>
        <source>ドラッグ中なら取り消す（何も変わりません）</source>
        <translation>Cancel a drag in progress (nothing changes)</translation>
    </message>
    <message>
        <source>クロネムのスタート位置を決める</source>
        <translation>Set Kuronemu&apos;s start</translation>
    </message>
    <message>
        <source>元に戻す／やり直す（Ctrl+Shift+Z でも）</source>
        <translation>Undo / redo (Ctrl+Shift+Z redoes too)</translation>
    </message>
    <message>
        <source>全部選ぶ、コピー、切り取り、貼り付け、消す</source>
        <translation>Select all, copy, cut, paste, delete</translation>
    </message>
    <message>
        <source>貼り付け中のブロックを左右反転／上下反転／回す</source>
        <translation>Flip the pasted block left-right / up-down, rotate it</translation>
    </message>
    <message>
        <source>コピーしたブロックをスタンプにする（Esc でおわる）</source>
        <translation>Use the copied block as a stamp (Esc: done)</translation>
    </message>
    <message>
        <source>テストプレイ／このページ</source>
        <translation>Test play / this page</translation>
    </message>
    <message>
        <source>ステージをテキストに書き出す／読み込む</source>
        <translation>Export / import the stage as text</translation>
    </message>
    <message>
        <source>ステージパックを書き出す／読み込む</source>
        <translation>Export / import a stage pack</translation>
    </message>
    <message>
        <source>◀ タイル</source>
        <extracomment>The help window&apos;s page button: to the page of tools and keys, and back to the tiles.</extracomment>
        <translation>◀ Tiles</translation>
    </message>
    <message>
        <source>キー ▶</source>
        <translation>Keys ▶</translation>
    </message>
</context>
<context>
    <name>Ending</name>
    <message>
        <source>&#x3000;永遠とも感じられる程の時間が過ぎ、戦いが終わった・・・
街には再び平和が訪れた。</source>
        <extracomment>The ending: pages of one or two lines across the ending picture; Enma is the king of hell, the last yokai.</extracomment>
        <translation>What felt like an eternity passed, and the battle was over...
Peace came back to the town.</translation>
    </message>
    <message>
        <source>&#x3000;妖界の領域を逸脱して全てを脅かした閻魔を撃破したクロネム。
愛するゆらぬきとの再会が、あのような形になるとは誰が予想しただろうか。</source>
        <translation>Kuronemu had struck down Enma, who broke out of the yokai realm to threaten all.
But who could have foreseen how she would meet her beloved Yuranuki again?</translation>
    </message>
    <message>
        <source>&#x3000;愛する父ゆらぬきは、もうこの世にはいなかった。
ゆらぬきは、邪悪なる閻魔の手によって既に命を絶たれていたのである。</source>
        <translation>Her beloved father Yuranuki was no longer of this world.
The wicked Enma had taken his life long before.</translation>
    </message>
    <message>
        <source>クロネム「この世を去ったゆらぬきの冥福を祈る・・・しかし」</source>
        <translation>Kuronemu: &quot;Rest in peace, Yuranuki... And yet,&quot;</translation>
    </message>
    <message>
        <source>クロネム「たとえ肉体が朽ちても、その魂は永遠に消え去ることはない。」</source>
        <translation>Kuronemu: &quot;though the body may wither, the soul never fades.&quot;</translation>
    </message>
    <message>
        <source>クロネム「記憶の中でゆらぬきの魂は永遠に生き続け、」</source>
        <translation>Kuronemu: &quot;Yuranuki&apos;s soul lives on forever in our memories,&quot;</translation>
    </message>
    <message>
        <source>クロネム「私達を永遠に支え続けるだろう。」</source>
        <translation>Kuronemu: &quot;and it will stand by us always.&quot;</translation>
    </message>
    <message>
        <source>是非感想を作者に送って下さい!</source>
        <translation>Please tell the authors what you thought!</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>WAV ファイルではありません</source>
        <translation>Not a WAV file</translation>
    </message>
    <message>
        <source>音の形式が読めません</source>
        <translation>Unreadable sound format</translation>
    </message>
    <message>
        <source>圧縮された音は使えません（PCM だけです）</source>
        <translation>Compressed sound cannot be used (PCM only)</translation>
    </message>
    <message>
        <source>音の形式が正しくありません</source>
        <translation>Invalid sound format</translation>
    </message>
    <message>
        <source>音のデータがありません</source>
        <translation>No sound data</translation>
    </message>
    <message>
        <source>音が長すぎます</source>
        <translation>The sound is too long</translation>
    </message>
    <message>
        <source>絵として読めません</source>
        <translation>Cannot be read as a picture</translation>
    </message>
    <message>
        <source>大きさが %1×%2 です（%3×%4 のはずです）</source>
        <translation>The size is %1×%2 (it should be %3×%4)</translation>
    </message>
    <message>
        <source>絵が壊れています</source>
        <translation>The picture is damaged</translation>
    </message>
    <message>
        <source>データフォルダ %1 を作れません。</source>
        <translation>Cannot create the data folder %1.</translation>
    </message>
    <message>
        <source>ステージファイルをデータフォルダ %1 へ写せません。</source>
        <translation>Cannot copy the stage files to the data folder %1.</translation>
    </message>
    <message>
        <source>ゲームに付いているファイル「%1」は書き換えないので、保存はできません。</source>
        <translation>The game&apos;s own file &quot;%1&quot; is never overwritten, so it cannot be saved.</translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません。</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>「%1」という名前のフォルダがあって、ファイルを置けません。</source>
        <translation>A folder named &quot;%1&quot; is in the way.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です。</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>ファイル「%1」が読み取り専用です。</source>
        <translation>The file &quot;%1&quot; is read-only.</translation>
    </message>
    <message>
        <source>フォルダ「%1」に書き込む許可がありません。</source>
        <translation>No permission to write in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込む許可がありません。</source>
        <translation>No permission to write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めません（%2）。</source>
        <translation>Cannot write the file &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めません。</source>
        <translation>Cannot write the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」はフォルダなので、ファイルとして読めません。</source>
        <translation>&quot;%1&quot; is a folder, not a file.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではない（パイプや装置）ので、読みません。</source>
        <translation>&quot;%1&quot; is not a regular file (a pipe or a device), so it is not read.</translation>
    </message>
    <message>
        <source>「%1」を開けません（ファイルがありません）。</source>
        <translation>Cannot open &quot;%1&quot; (no such file).</translation>
    </message>
    <message>
        <source>「%1」を開けません（%2）。</source>
        <translation>Cannot open &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>「%1」を読めません。</source>
        <translation>Cannot read &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」は大きすぎます（%2 バイトまで）。</source>
        <translation>&quot;%1&quot; is too large (at most %2 bytes).</translation>
    </message>
    <message>
        <source>「%1」を読めません（%2）。</source>
        <translation>Cannot read &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>このフォルダに「%1」がありません。
そのファイルのステージは、すべて空のステージとして扱います。</source>
        <translation>&quot;%1&quot; is missing from this folder.
Its stages will all be treated as empty.</translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。ステージの保存とスコアの記録はできません。</source>
        <translation>Could not create the data folder. Stages and scores cannot be saved.</translation>
    </message>
    <message>
        <source>ステージファイルをデータフォルダへ写せませんでした。ステージの保存とスコアの記録はできません。</source>
        <translation>Could not copy the stage files to the data folder. Stages and scores cannot be saved.</translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>One refused file in a list: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>次のファイルは使えないので、ゲームに付いている絵と音を使います。

</source>
        <translation>These files cannot be used, so the game&apos;s own pictures and sounds are used instead.

</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>ruzoクロネム</source>
        <translation>ruzo Kuronemu</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>ruzoクロネム プレイ方法</source>
        <translation>ruzo Kuronemu: How to Play</translation>
    </message>
    <message>
        <source>&#x3000;テンキーまたはカーソルキーで主人公を操作します。スペースキーを一回押すと、人魂を出すことができます。人魂はクロネムと同じ方向に、クロネムより早く移動します。</source>
        <translation> Move Kuronemu with the arrow keys or the number pad. Press Space once to send out a spirit fire: it flies the way Kuronemu faces, faster than she walks.</translation>
    </message>
    <message>
        <source>&#x3000;墓から煙がのぼった後、敵が出現します。スペースキーで人魂を爆発させて全員を倒して下さい。</source>
        <extracomment>How to play: two lines of 409 pixels.</extracomment>
        <translation> When smoke rises from a grave, a yokai follows. Press Space again to set off the blast and wipe them all out.</translation>
    </message>
    <message>
        <source>&#x3000;たまにアイテムが出現することがあります。これらは人魂の爆発力を大きくしてくれます。なかにはいきなり最大の力を与えてくれるアイテムもあるらしい・・・</source>
        <translation> Now and then an item appears. Items make the blast bigger. Some say one of them gives full power at once...</translation>
    </message>
    <message>
        <source>HOW TO PLAY</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>テンキーまたはカーソルキー</source>
        <translation>the arrow keys or the number pad</translation>
    </message>
    <message>
        <source>「%1」「%2」「%3」「%4」キー</source>
        <extracomment>The player&apos;s keys for up, down, left and right.</extracomment>
        <translation>%1, %2, %3 and %4</translation>
    </message>
    <message>
        <source>スペースキー</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>「%1」キー</source>
        <extracomment>The key the player fires with.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>&#x3000;%1で主人公を操作します。%2を一回押すと、人魂を出すことができます。人魂はクロネムと同じ方向に、クロネムより早く移動します。</source>
        <translation> Move Kuronemu with %1. Press %2 once to send out a spirit fire: it flies the way Kuronemu faces, faster than she walks.</translation>
    </message>
    <message>
        <source>&#x3000;墓から煙がのぼった後、敵が出現します。%1で人魂を爆発させて全員を倒して下さい。</source>
        <translation> When smoke rises from a grave, a yokai follows. Press %1 again to set off the blast and wipe them all out.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>テンキー%1</source>
        <extracomment>A number pad key in the settings window; %1 is the key, such as 8 or +.</extracomment>
        <translation>Num %1</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>届いたリプレイが読めません。
%1</source>
        <extracomment>%1 is the reader&apos;s own description of the fault.</extracomment>
        <translation>The replay from the server cannot be read.
%1</translation>
    </message>
    <message>
        <source>届いたリプレイは、ランキングのリプレイではありません。</source>
        <translation>The replay from the server is not a ranked run.</translation>
    </message>
    <message>
        <source>届いたリプレイは、このゲームで遊び直すと食い違います。
%1</source>
        <translation>The replay from the server does not play back the same in this game.
%1</translation>
    </message>
    <message>
        <source>ステージがひとつもありません。</source>
        <translation>It holds no stage.</translation>
    </message>
    <message>
        <source>%1 行目：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>届いたパックは入れられません。
%1</source>
        <translation>The pack from the server cannot be installed.
%1</translation>
    </message>
    <message>
        <source>サーバーのアドレスが決まっていません。</source>
        <translation>No server is set.</translation>
    </message>
    <message>
        <source>サーバーのアドレス「%1」は使えません（例：https://example.org または http://127.0.0.1:8080）。</source>
        <extracomment>%1 is the address as written in the settings.</extracomment>
        <translation>The server address &quot;%1&quot; cannot be used (for example https://example.org or http://127.0.0.1:8080).</translation>
    </message>
    <message>
        <source>サーバーにつながりません。サーバーが止まっているか、アドレスがちがいます。</source>
        <translation>Cannot reach the server. It is down, or the address is wrong.</translation>
    </message>
    <message>
        <source>サーバーの返事が時間内に来ませんでした。</source>
        <translation>The server did not answer in time.</translation>
    </message>
    <message>
        <source>サーバーの返事が大きすぎるため、受け取りませんでした。</source>
        <translation>The server&apos;s answer was too large and was not taken.</translation>
    </message>
    <message>
        <source>大きすぎて、サーバーが受け付けませんでした。</source>
        <translation>Too large: the server did not accept it.</translation>
    </message>
    <message>
        <source>サーバーの返事が読めません。</source>
        <translation>The server&apos;s answer cannot be read.</translation>
    </message>
    <message>
        <source>安全な接続（https）を確かめられません。</source>
        <translation>The secure connection (https) cannot be verified.</translation>
    </message>
    <message>
        <source>ネットワークの部品を読み込めません。</source>
        <translation>The network module cannot be loaded.</translation>
    </message>
    <message>
        <source>その名前はもう使われています。</source>
        <translation>That name is taken.</translation>
    </message>
    <message>
        <source>その名前は使えません。</source>
        <translation>That name cannot be used.</translation>
    </message>
    <message>
        <source>この名前の鍵をサーバーが受け付けません。</source>
        <translation>The server does not accept the key of your name.</translation>
    </message>
    <message>
        <source>続けて送りすぎました。しばらくしてから送ります。</source>
        <translation>Too many sent in a row. They will be sent a little later.</translation>
    </message>
    <message>
        <source>リプレイが受け付けられませんでした（終わりまでないか、読めません）。</source>
        <translation>The replay was not accepted (it is not complete, or cannot be read).</translation>
    </message>
    <message>
        <source>サーバーの知らないステージのリプレイです。</source>
        <translation>The replay is of stages the server does not know.</translation>
    </message>
    <message>
        <source>練習のリプレイは送りません。</source>
        <translation>Practice replays are not sent.</translation>
    </message>
    <message>
        <source>同じものがもう送られています。</source>
        <translation>It was sent before.</translation>
    </message>
    <message>
        <source>パックが受け付けられませんでした。</source>
        <translation>The pack was not accepted.</translation>
    </message>
    <message>
        <source>サーバーに見つかりません。</source>
        <translation>Not found on the server.</translation>
    </message>
    <message>
        <source>届いたファイルが、サーバーの一覧と食い違います。</source>
        <translation>The file received does not match the server&apos;s list.</translation>
    </message>
    <message>
        <source>サーバーが断りました（%1）。</source>
        <extracomment>%1 is the HTTP status of a refusal the game has no words of its own for.</extracomment>
        <translation>The server refused (%1).</translation>
    </message>
    <message>
        <source>全ステージ（1 面から）</source>
        <translation>Main game (from stage 1)</translation>
    </message>
    <message>
        <source>%1 面から</source>
        <extracomment>A rank board of the runs that begin at main stage %1.</extracomment>
        <translation>From stage %1</translation>
    </message>
    <message>
        <source>パック「%1」の %2 面目</source>
        <extracomment>A rank board of a pack&apos;s stage: %1 the pack&apos;s title as the server names it, %2 the stage&apos;s place in it.</extracomment>
        <translation>Pack &quot;%1&quot;, stage %2</translation>
    </message>
    <message>
        <source>確認済み</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>受け付けられず</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>受け付けられず（%1）</source>
        <translation>Refused (%1)</translation>
    </message>
    <message>
        <source>確認待ち</source>
        <translation>Waiting to be verified</translation>
    </message>
    <message>
        <source>オンライン</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>↑↓ 選ぶ&#x3000;Enter／%1 開く&#x3000;Esc 戻る&#x3000;F5 読み直す</source>
        <extracomment>The key line of the online screen; %1 is the player&apos;s fire key.</extracomment>
        <translation>↑↓: choose  Enter/%1: open  Esc: back  F5: reload</translation>
    </message>
    <message>
        <source>タイトル画面で F2 を押し、設定の「サーバー」にアドレスを入れてください（例：https://example.org）。</source>
        <translation>Press F2 on the title screen and enter the address under Server in Settings (for example https://example.org).</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>ランキング</source>
        <translation>Ranks</translation>
    </message>
    <message>
        <source>新しいパック</source>
        <translation>Newest packs</translation>
    </message>
    <message>
        <source>よく入れられているパック</source>
        <translation>Most downloaded packs</translation>
    </message>
    <message>
        <source>パックを探す（題名か作者）</source>
        <translation>Find packs (title or author)</translation>
    </message>
    <message>
        <source>探す言葉（パックの題名か作者の名前の一部）</source>
        <translation>Find (part of a pack&apos;s title or of its author&apos;s name)</translation>
    </message>
    <message>
        <source>パックを探す</source>
        <translation>Find Packs</translation>
    </message>
    <message>
        <source>自分</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>サーバー：%1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>記録の数</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>サーバーに聞いています…</source>
        <translation>Asking the server…</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <extracomment>Under a rank list: Enter watches, and in the viewer Enter takes the game over.</extracomment>
        <translation>No runs yet.</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ランキング：%1</source>
        <translation>Ranks: %1</translation>
    </message>
    <message>
        <source>Enter で見ます（確かめてから）。見ているあいだに Enter で、その場から自分で遊べます。</source>
        <translation>Enter: watch (verified first). While watching, Enter takes over and you play on from there.</translation>
    </message>
    <message>
        <source>リプレイを受け取っています…</source>
        <translation>Receiving the replay…</translation>
    </message>
    <message>
        <source>リプレイを確かめています…</source>
        <translation>Verifying the replay…</translation>
    </message>
    <message>
        <source>リプレイを保存できません：%1</source>
        <translation>Cannot save the replay: %1</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>面数</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>パック：「%1」を探す</source>
        <translation>Packs: finding &quot;%1&quot;</translation>
    </message>
    <message>
        <source>パックが見つかりません。</source>
        <translation>No pack found.</translation>
    </message>
    <message>
        <source>Enter でパックのステージを見ます。</source>
        <translation>Enter: see the pack&apos;s stages.</translation>
    </message>
    <message>
        <source>パック「%1」（%2）</source>
        <translation>Pack &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>パック</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>パックを受け取っています…</source>
        <translation>Receiving the pack…</translation>
    </message>
    <message>
        <source>エディットステージに入れる（スロット %1）</source>
        <translation>Install as custom stages (slots %1)</translation>
    </message>
    <message numerus="yes">
        <source>%n 面。Enter で入れます。</source>
        <translation>
            <numerusform>%n stage. Enter: install.</numerusform>
            <numerusform>%n stages. Enter: install.</numerusform>
        </translation>
    </message>
    <message>
        <source>スロット %1 にはもうステージがあります。パックのステージで置き換えますか？</source>
        <extracomment>%1 lists the custom-stage slots that already hold a stage.</extracomment>
        <translation>Slots %1 already hold stages. Replace them with the pack&apos;s stages?</translation>
    </message>
    <message>
        <source>入れませんでした。</source>
        <translation>Not installed.</translation>
    </message>
    <message>
        <source>パックを入れられません：%1</source>
        <translation>Cannot install the pack: %1</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>送るのを待っているリプレイ：%1</source>
        <translation>Replays waiting to be sent: %1</translation>
    </message>
    <message>
        <source>自分（名前はまだありません）</source>
        <translation>Me (no name yet)</translation>
    </message>
    <message>
        <source>名前を決める</source>
        <translation>Claim a name</translation>
    </message>
    <message>
        <source>名前を決めると、リプレイを送ったりパックを載せたりできます。</source>
        <translation>With a name you can send replays and upload packs.</translation>
    </message>
    <message>
        <source>パックを載せる（エディタで書き出したパック）</source>
        <translation>Upload a pack (a pack exported from the editor)</translation>
    </message>
    <message>
        <source>自分：%1</source>
        <translation>Me: %1</translation>
    </message>
    <message>
        <source>リプレイ %1</source>
        <translation>Replay %1</translation>
    </message>
    <message>
        <source>パック「%1」</source>
        <translation>Pack &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 回ダウンロード</source>
        <translation>Downloads: %1</translation>
    </message>
    <message>
        <source>名前（ハイスコアと同じく 8 文字まで）</source>
        <translation>Name (up to 8 characters, as in the high scores)</translation>
    </message>
    <message>
        <source>その名前は使えません（8 文字まで、使えない文字：%1）。</source>
        <translation>That name cannot be used (up to 8 characters; characters that cannot be used: %1).</translation>
    </message>
    <message>
        <source>名前の鍵を保存できません：%1</source>
        <translation>Cannot save the key of your name: %1</translation>
    </message>
    <message>
        <source>載せるパック</source>
        <translation>Pack to Upload</translation>
    </message>
    <message>
        <source>ステージパック (*.txt *.pack);;すべて (*)</source>
        <translation>Stage packs (*.txt *.pack);;All files (*)</translation>
    </message>
    <message>
        <source>パックを送っています…</source>
        <translation>Uploading the pack…</translation>
    </message>
    <message>
        <source>パック「%1」を載せました。</source>
        <translation>Uploaded the pack &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>リプレイを送るには、オンライン画面（タイトルで F4）の「自分」で名前を決めてください。</source>
        <translation>To send replays, claim a name under Me on the online screen (F4 on the title screen).</translation>
    </message>
    <message>
        <source>リプレイ %1 は送れませんでした：%2</source>
        <extracomment>%1 is the recording&apos;s file name, %2 why the server refused it.</extracomment>
        <translation>The replay %1 could not be sent: %2</translation>
    </message>
    <message>
        <source>リプレイを送れませんでした。あとでもう一度送ります。
%1</source>
        <translation>Replays could not be sent. They will be sent again later.
%1</translation>
    </message>
    <message>
        <source>パックを入れました（スロット %1）。タイトルの MAP PLAY で遊べます。</source>
        <translation>Installed the pack (slots %1). Play it with MAP PLAY on the title screen.</translation>
    </message>
    <message>
        <source>パック %1 の %2 面目</source>
        <extracomment>A rank board of a pack&apos;s stage: %1 the pack&apos;s number on the server, %2 the stage&apos;s place in it.</extracomment>
        <translation>Pack %1, stage %2</translation>
    </message>
    <message>
        <source>%1%2 選ぶ&#x3000;Enter／%3 開く&#x3000;Esc 戻る&#x3000;F5 読み直す</source>
        <extracomment>The same line with the player&apos;s own keys for up (%1) and down (%2); %3 is the fire key.</extracomment>
        <translation>%1 %2: choose  Enter/%3: open  Esc: back  F5: reload</translation>
    </message>
    <message>
        <source>届いたリプレイは、ランキングの記録と食い違います（得点 %1、ランキングでは %2）。</source>
        <translation>The replay from the server is not the ranked run (score %1, ranked with %2).</translation>
    </message>
</context>
<context>
    <name>Packs</name>
    <message>
        <source>ステージパック (*.pack *.txt);;すべてのファイル (*)</source>
        <translation>Stage packs (*.pack *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>ステージパックを書き出す</source>
        <translation>Export stage pack</translation>
    </message>
    <message>
        <source>ステージパックを読み込む</source>
        <translation>Import stage pack</translation>
    </message>
    <message>
        <source>書き出すステージ:</source>
        <translation>Stages to export:</translation>
    </message>
    <message>
        <source>題名:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>作者:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>ひとこと:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>書き出す...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ステージ %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>書き出すステージを選んでください。</source>
        <translation>Choose the stages to export.</translation>
    </message>
    <message>
        <source>パックのファイルに書き込めませんでした。</source>
        <translation>Could not write the pack file.</translation>
    </message>
    <message>
        <source>このパックは読み込めません。何も書きかえていません。<byte value="xd"/>%1</source>
        <translation>This pack cannot be imported. Nothing was changed.<byte value="xd"/>%1</translation>
    </message>
    <message numerus="yes">
        <source>「%1」（%2）<byte value="xd"/>ステージ %3 を読み込みます。</source>
        <translation>
            <numerusform>&quot;%1&quot; (%2)<byte value="xd"/>Import stage %3?</numerusform>
            <numerusform>&quot;%1&quot; (%2)<byte value="xd"/>Import stages %3?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>ステージ %1 にはもうステージがあります。置きかえますか？</source>
        <translation>
            <numerusform>Stage %1 already exists. Replace it?</numerusform>
            <numerusform>Stages %1 already exist. Replace them?</numerusform>
        </translation>
    </message>
    <message>
        <source>ステージを書き込めませんでした。何も書きかえていません。<byte value="xd"/>%1</source>
        <translation>Could not write the stages. Nothing was changed.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>ステージ %1 を書き出しました。誤りのあるステージは除きました。<byte value="xd"/>%2</source>
        <translation>Stages exported: %1. Stages with errors were left out.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>STAGE 裏-%1</source>
        <extracomment>The play screen&apos;s stage banner; 裏 marks the reverse mode. %1 is the stage number.</extracomment>
        <translation>REVERSE STAGE %1</translation>
    </message>
    <message>
        <source>裏-%1</source>
        <extracomment>The side panel&apos;s stage number in the reverse mode; the box is 105 pixels wide.</extracomment>
        <translation>Rev. %1</translation>
    </message>
    <message>
        <source>墓： %1個</source>
        <extracomment>The graves left on the field, in the debug strip&apos;s box 54 pixels wide.</extracomment>
        <translation>Graves: %1</translation>
    </message>
    <message>
        <source>ステージ %1 は遊べません。
%2</source>
        <translation>Stage %1 cannot be played.
%2</translation>
    </message>
    <message>
        <source>ステージ番号は１から１００までです。</source>
        <translation>Stage numbers run from 1 to 100.</translation>
    </message>
    <message>
        <source>裏モードでは、クロネムのスタート位置が墓などに重なってしまいます。</source>
        <translation>In reverse mode, Kuronemu&apos;s start would overlap a grave or another tile.</translation>
    </message>
    <message>
        <source>lbMouse</source>
        <extracomment>The debug strip&apos;s pointer cell before the mouse first moves, 46 pixels wide.</extracomment>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>ReplayCheck</name>
    <message>
        <source>ステージ %1 が記録にありません</source>
        <translation>Stage %1 is not in the replay</translation>
    </message>
    <message>
        <source>ステージ %1 の次が記録にありません</source>
        <translation>The stage after %1 is not in the replay</translation>
    </message>
    <message>
        <source>途中から練習に切り替えました</source>
        <translation>Switched to practice part way through</translation>
    </message>
    <message>
        <source>再生を途中で止めました</source>
        <translation>Playback was stopped part way through</translation>
    </message>
    <message>
        <source>記録に終わりがありません</source>
        <translation>The replay has no end</translation>
    </message>
    <message>
        <source>記録が尽きても、ゲームが終わりませんでした</source>
        <translation>The replay ran out before the game ended</translation>
    </message>
    <message>
        <source>終わりが記録と違います（記録：%1 %2 点 ステージ %3）</source>
        <translation>The ending differs from the replay (replay: %1, %2 points, stage %3)</translation>
    </message>
    <message>
        <source>時の刻みの数が記録と違います（記録：%1）</source>
        <translation>The number of ticks differs from the replay (replay: %1)</translation>
    </message>
    <message>
        <source>ゲームが終わった後にまだ記録があります</source>
        <translation>The replay goes on after the game ended</translation>
    </message>
    <message>
        <source>%1 番目のタイマーが動いていないのに記録では動きました（%2 回目の時の刻み）</source>
        <translation>Timer %1 is stopped but fired in the replay (tick %2)</translation>
    </message>
    <message>
        <source>%1 回目の時の刻みで、ゲームの状態が記録と違います</source>
        <translation>At tick %1 the game state differs from the replay</translation>
    </message>
    <message>
        <source>「%1」は %2 から %3 までの数ではありません</source>
        <translation>&quot;%1&quot; is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>16 桁の 16 進数がありません</source>
        <translation>a 16-digit hex number is missing</translation>
    </message>
    <message>
        <source>%1 バイトの 16 進データがありません</source>
        <translation>expected %1 bytes of hex data</translation>
    </message>
    <message>
        <source>16 進データに使えない文字があります</source>
        <translation>invalid character in the hex data</translation>
    </message>
    <message>
        <source>リプレイファイルが大きすぎます。</source>
        <translation>The replay file is too large.</translation>
    </message>
    <message>
        <source>リプレイファイルではありません</source>
        <translation>not a replay file</translation>
    </message>
    <message>
        <source>この版では読めない形式（版 %1）です</source>
        <translation>a format this version of the game cannot read (version %1)</translation>
    </message>
    <message>
        <source>end の行の後にまだ行があります</source>
        <translation>there are lines after the end line</translation>
    </message>
    <message>
        <source>出来事が多すぎます</source>
        <translation>too many events</translation>
    </message>
    <message>
        <source>normal か reverse のはずです</source>
        <translation>expected normal or reverse</translation>
    </message>
    <message>
        <source>元のリプレイファイルの名前がありません</source>
        <translation>the name of the original replay file is missing</translation>
    </message>
    <message>
        <source>タイマーの回数が多すぎます</source>
        <translation>too many timer counts</translation>
    </message>
    <message>
        <source>指紋の行が多すぎます</source>
        <translation>too many fingerprint lines</translation>
    </message>
    <message>
        <source>終わり方「%1」がわかりません</source>
        <translation>unknown ending &quot;%1&quot;</translation>
    </message>
    <message>
        <source>知らない行「%1」です</source>
        <translation>unknown line &quot;%1&quot;</translation>
    </message>
    <message>
        <source>リプレイファイルに start か random の行がありません。</source>
        <translation>The replay file has no start or random line.</translation>
    </message>
    <message>
        <source>リプレイファイルの %1 行目が読めません：%2。</source>
        <translation>Cannot read line %1 of the replay file: %2.</translation>
    </message>
    <message>
        <source>リプレイファイルを読めません：%1</source>
        <translation>Cannot read the replay file: %1</translation>
    </message>
    <message numerus="yes">
        <source>語の数が違います（%n 個のはずが %1 個）</source>
        <translation>
            <numerusform>expected %n field, found %1</numerusform>
            <numerusform>expected %n fields, found %1</numerusform>
        </translation>
    </message>
    <message>
        <source>リプレイファイルが空です。</source>
        <translation>The replay file is empty.</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source> 裏</source>
        <translation> Reverse</translation>
    </message>
    <message>
        <source>練習（%1 から）</source>
        <translation>Practice (from %1)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>終わり方</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter 見る&#x3000;Delete 消す&#x3000;K 保存（50 個を超えても消えない）&#x3000;F5 読み直す&#x3000;Esc 戻る</source>
        <translation>Enter watch  Delete remove  K keep (stays past 50)  F5 reload  Esc back</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>リプレイはまだありません。ゲームを遊ぶと記録されます。Esc 戻る</source>
        <translation>No replays yet: every game you play is recorded.  Esc back</translation>
    </message>
    <message>
        <source>このリプレイは見られません。
%1</source>
        <translation>This replay cannot be watched.
%1</translation>
    </message>
    <message>
        <source>リプレイ「%1」を消します。よろしいですか？</source>
        <translation>Delete the replay &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>「%1」を消せません。</source>
        <translation>Cannot delete &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>リプレイファイルの始まりが長すぎます。</source>
        <translation>The start of the replay file is too long.</translation>
    </message>
    <message>
        <source>開けません：%1</source>
        <translation>Cannot open: %1</translation>
    </message>
    <message>
        <source>リプレイファイルが大きすぎます。</source>
        <translation>The replay file is too large.</translation>
    </message>
    <message>
        <source>終わりの行がありません（記録が途中で切れています）。</source>
        <translation>There is no end line (the replay stops part way).</translation>
    </message>
    <message>
        <source>終わりの行が読めません。</source>
        <translation>The end line cannot be read.</translation>
    </message>
    <message>
        <source>手で名前を付けたリプレイはいつも残ります。消すときは Delete キーを押してください。</source>
        <translation>A replay you named yourself is always kept. Press Delete to remove it.</translation>
    </message>
    <message>
        <source>「%1」の名前を「%2」に変えられません。</source>
        <translation>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>エンディング</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>遊べないステージ</source>
        <translation>Unplayable stage</translation>
    </message>
    <message>
        <source>途中で閉じた</source>
        <translation>Closed early</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 面）</source>
        <translation>
            <numerusform>%1 (%n stage)</numerusform>
            <numerusform>%1 (%n stages)</numerusform>
        </translation>
    </message>
    <message>
        <source>練習のリプレイを保存できません：%1</source>
        <translation>Cannot save the practice replay: %1</translation>
    </message>
    <message>
        <source>このリプレイは、ゲームと食い違いました。
%1</source>
        <translation>This replay went apart from the game.
%1</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ステージ %1&#x3000;%2&#x3000;%3 コマ</source>
        <extracomment>The position line of a watched replay: the stage, the time of play, and the play tick.</extracomment>
        <translation>Stage %1  %2  frame %3</translation>
    </message>
    <message>
        <source>練習中（記録されます・ランキングなし）&#x3000;%1 やり直し&#x3000;窓を閉じると終わります</source>
        <extracomment>%1 is the key that starts the practice again from the same moment.</extracomment>
        <translation>Practice (recorded, no high score)  %1 start again  close the window to stop</translation>
    </message>
    <message>
        <source>&#x3000;一時停止（%1 1 コマ&#x3000;%2 1 コマ戻る）</source>
        <translation>  Paused (%1 next frame  %2 frame back)</translation>
    </message>
    <message>
        <source>&#x3000;%1 停止&#x3000;%2%3 速さ&#x3000;PgUp PgDn 前後へ&#x3000;Home 最初から&#x3000;Enter 交代&#x3000;Esc 終わる</source>
        <extracomment>The key line along the bottom of a watched replay. %1 pauses, %2 and %3 change the speed.</extracomment>
        <translation>  %1 pause  %2%3 speed  PgUp PgDn back/next  Home restart  Enter take over  Esc stop</translation>
    </message>
    <message>
        <source>出来事</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>cleared</translation>
    </message>
    <message>
        <source>やられた</source>
        <translation>lost a life</translation>
    </message>
    <message>
        <source>アイテムが出た</source>
        <translation>an item appeared</translation>
    </message>
    <message>
        <source>アイテムを取った</source>
        <translation>item taken</translation>
    </message>
    <message numerus="yes">
        <source>%n 体を一度に倒した</source>
        <extracomment>A blast that took several yokai at once; %n is how many.</extracomment>
        <translation>
            <numerusform>%n yokai in one blast</numerusform>
            <numerusform>%n yokai in one blast</numerusform>
        </translation>
    </message>
    <message>
        <source>ステージ %1&#x3000;%2&#x3000;%3</source>
        <extracomment>One row of a replay&apos;s list of events: the stage, the time of play, what happened.</extracomment>
        <translation>Stage %1  %2  %3</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>栄誉の殿堂</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>スコアがランキング入りしました！！</source>
        <translation>New high score!!</translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation>Enter your name.</translation>
    </message>
    <message>
        <source>名前に使えない文字があります：%1
使えない文字を除いてもう一度入力して下さい。</source>
        <extracomment>%1 lists the letters the score file cannot hold, such as emoji.</extracomment>
        <translation>These letters cannot be used in a name: %1
Please enter your name again without them.</translation>
    </message>
    <message>
        <source>スコアファイル「%1」に書き込めませんでした。
%2
ゲームはこのまま続けられます。</source>
        <translation>Could not write the score file &quot;%1&quot;.
%2
You can keep playing.</translation>
    </message>
    <message>
        <source>Rank in!</source>
        <translation>New High Score!</translation>
    </message>
</context>
<context>
    <name>Sequel</name>
    <message>
        <source>続編予告</source>
        <translation>Coming Next</translation>
    </message>
    <message>
        <source>１９９８ THE RETURN OF ROZIV BRINGS HELL TO YOUR WORLD</source>
        <translation>1998 THE RETURN OF ROZIV BRINGS HELL TO YOUR WORLD</translation>
    </message>
    <message>
        <source>裏</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>「%1」を書き込めませんでした。
%2</source>
        <translation>Could not write &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>タイトル画面で、「ＣＴＲＬ＋ＳＨＩＦＴ＋Ｕ」を押すと何かが起こる！！</source>
        <translation>Press CTRL+SHIFT+U on the title screen and something will happen!!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定 %1 の値「%2」は使えないため、既定の値を使います。</source>
        <translation>Setting %1 has an unusable value &quot;%2&quot;; the default is used.</translation>
    </message>
    <message>
        <source>設定 %1 のキーがほかの動作と重なって残らないため、すべてのキーを既定に戻します。</source>
        <translation>The keys of setting %1 clash with other actions, so all keys go back to their defaults.</translation>
    </message>
    <message>
        <source>設定 %1 のボタンがほかの役目と重なるため、パッドのボタンをすべて既定に戻します。</source>
        <translation>The button of setting %1 clashes with another role, so all pad buttons go back to their defaults.</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>↑↓：えらぶ&#x3000;←→：変える&#x3000;スペース：決める・キーを変える
Delete：キーを外す&#x3000;Esc：キャンセル</source>
        <translation>↑↓: choose  ←→: change  Space: select or rebind
Delete: remove key  Esc: cancel</translation>
    </message>
    <message>
        <source>設定をファイルに保存できませんでした。
%1
このたびの起動のあいだだけ使います。</source>
        <translation>Could not save the settings to the file.
%1
They apply until you quit.</translation>
    </message>
    <message>
        <source>上</source>
        <extracomment>Settings window: an action&apos;s name, in a row 144 pixels wide; also quoted in its messages.</extracomment>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>人魂</source>
        <translation>Spirit fire</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>パッド&#x3000;人魂</source>
        <extracomment>Settings window: a row name, 144 pixels wide at 9 points.</extracomment>
        <translation>Pad: spirit fire</translation>
    </message>
    <message>
        <source>パッド&#x3000;一時停止</source>
        <translation>Pad: pause</translation>
    </message>
    <message>
        <source>パッド&#x3000;もどる</source>
        <translation>Pad: back</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>消音（Ｍ）</source>
        <translation>Mute (M)</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>全画面（F11）</source>
        <translation>Full screen (F11)</translation>
    </message>
    <message>
        <source>言語（Language）</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存して閉じる</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>入</source>
        <translation>On</translation>
    </message>
    <message>
        <source>切</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1 ％</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>（次の起動から）</source>
        <translation> (next start)</translation>
    </message>
    <message>
        <source>「%1」の新しいキーを押してください（Esc でやめる）</source>
        <extracomment>Settings window: the message under the rows, two lines of 396 pixels. %1 is an action.</extracomment>
        <translation>Press a new key for %1 (Esc: cancel)</translation>
    </message>
    <message>
        <source>初期設定に戻しました（保存するまで決まりません）</source>
        <translation>Defaults restored (not saved yet)</translation>
    </message>
    <message>
        <source>「%1」に「%2」を割り当てました</source>
        <extracomment>%1 is the action, %2 the key just bound to it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>「%1」はゲームが使うキーなので割り当てられません</source>
        <translation>%1 is reserved by the game and cannot be bound</translation>
    </message>
    <message>
        <source>このキーは割り当てられません</source>
        <translation>This key cannot be bound</translation>
    </message>
    <message>
        <source>「%1」は「%2」に使われています。入れ替えますか？（スペース：はい&#x3000;Esc：いいえ）</source>
        <extracomment>%1 is the key pressed, %2 the action that has it; Space answers yes, Esc no.</extracomment>
        <translation>%1 is already used for %2. Swap? (Space: yes  Esc: no)</translation>
    </message>
    <message>
        <source>そのままにしました</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>「%1」を移すと「%2」のキーがなくなるので、入れ替えられません</source>
        <translation>Can&apos;t swap: moving %1 would leave %2 without a key.</translation>
    </message>
    <message>
        <source>入れ替えました</source>
        <translation>Swapped</translation>
    </message>
    <message>
        <source>「%1」のキーがなくなるので外せません</source>
        <translation>Can&apos;t remove: %1 needs at least one key.</translation>
    </message>
    <message>
        <source>設定ファイル %1 はファイルではないため、既定の設定を使います。</source>
        <translation>The settings file %1 is not a file, so the default settings are used.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読めないため、既定の設定を使います。</source>
        <translation>Cannot read the settings file %1, so the default settings are used.</translation>
    </message>
    <message>
        <source>設定ファイル %1 に設定として読めない行が %2 行あります（最初は %3 行目）。読めた設定だけを使います。</source>
        <translation>The settings file %1 has unreadable lines (%2; the first is line %3). Only the settings that could be read are used.</translation>
    </message>
    <message>
        <source>%1%2：えらぶ&#x3000;%3%4：変える&#x3000;%5：決める・キーを変える
Delete：キーを外す&#x3000;Esc：キャンセル</source>
        <extracomment>The same help with the player&apos;s keys: %1 %2 up and down, %3 %4 left and right, %5 the fire key.</extracomment>
        <translation>%1 %2: choose  %3 %4: change  %5: select or rebind
Delete: remove key  Esc: cancel</translation>
    </message>
    <message>
        <source>「M」は音を消すキーなので割り当てられません</source>
        <translation>M is the mute key and cannot be bound</translation>
    </message>
    <message>
        <source>Shift・Ctrl・Alt などはほかのキーと押すキーなので割り当てられません</source>
        <translation>Shift, Ctrl, Alt and other keys held with another key cannot be bound</translation>
    </message>
    <message>
        <source>切り替えのキー（Caps Lock・Num Lock・Scroll Lock）は割り当てられません</source>
        <translation>Lock keys (Caps Lock, Num Lock, Scroll Lock) cannot be bound</translation>
    </message>
    <message>
        <source>「%1」は「%2」に使われています。入れ替えますか？（%3：はい&#x3000;Esc：いいえ）</source>
        <extracomment>The same question; %3 is the key that answers yes (the player&apos;s fire key).</extracomment>
        <translation>%1 is already used for %2. Swap? (%3: yes  Esc: no)</translation>
    </message>
    <message>
        <source>「%1」は「%2」のただひとつのキーなので、ここには割り当てられません</source>
        <translation>%1 is the only key for %2 and cannot be bound here</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>リプレイを送る</source>
        <translation>Send my replays</translation>
    </message>
    <message>
        <source>なし（スペースで入力）</source>
        <extracomment>Settings window: the server row&apos;s value when no server is set.</extracomment>
        <translation>None (Space to enter)</translation>
    </message>
    <message>
        <source>「%1」はサーバーのアドレスになりません（例：https://example.org）</source>
        <extracomment>%1 is what the player typed.</extracomment>
        <translation>&quot;%1&quot; is no server address (for example https://example.org)</translation>
    </message>
    <message>
        <source>先にサーバーのアドレスを入れてください</source>
        <translation>Enter the server address first</translation>
    </message>
    <message>
        <source>サーバーのアドレス（例：https://example.org）。設定のこの行で Delete を押すと消せます。</source>
        <extracomment>The box that asks for the online server&apos;s address.</extracomment>
        <translation>The server address (for example https://example.org). Delete on this row of Settings removes it.</translation>
    </message>
</context>
<context>
    <name>StageChoice</name>
    <message>
        <source>スペースキーを押して下さい。</source>
        <extracomment>Second line of the stage choice box, after the line that says how to pick with 4 and 6.</extracomment>
        <translation>then press Space.</translation>
    </message>
    <message>
        <source>&#x3000;「４」、「６」でスタートステージを選んで</source>
        <translation> Choose a start stage with ← and →,</translation>
    </message>
    <message>
        <source>エディット面をプレイ</source>
        <translation>Play a Custom Stage</translation>
    </message>
    <message>
        <source>&#x3000;「４」、「６」でプレイするステージを選んで</source>
        <translation> Choose a stage with ← and →,</translation>
    </message>
    <message>
        <source>「%1」キーを押して下さい。</source>
        <translation>then press %1.</translation>
    </message>
    <message>
        <source>&#x3000;「%1」、「%2」でスタートステージを選んで</source>
        <extracomment>The same as &quot;「４」、「６」でスタートステージを選んで&quot; with the player&apos;s keys %1 and %2.</extracomment>
        <translation> Choose a start stage with %1 and %2,</translation>
    </message>
    <message>
        <source>&#x3000;「%1」、「%2」でプレイするステージを選んで</source>
        <extracomment>The same as &quot;「４」、「６」でプレイするステージを選んで&quot; with the player&apos;s keys %1 and %2.</extracomment>
        <translation> Choose a stage with %1 and %2,</translation>
    </message>
</context>
<context>
    <name>StageFiles</name>
    <message>
        <source>ステージ%1は書き出せません：%2</source>
        <translation>Stage %1 cannot be exported: %2</translation>
    </message>
    <message>
        <source>書き出すステージがありません。</source>
        <translation>There are no stages to export.</translation>
    </message>
    <message>
        <source>ステージ%1はメインステージです。パックで入れられるのは%2～%3だけです。</source>
        <translation>Stage %1 is a main stage. A pack can only fill stages %2-%3.</translation>
    </message>
    <message>
        <source>block の行には幅（１～３０）と高さ（１～２３）が必要です。</source>
        <translation>The block line needs a width (1-30) and height (1-23).</translation>
    </message>
    <message>
        <source>ステージエディタのブロックではありません。</source>
        <translation>This is not a stage editor block.</translation>
    </message>
    <message>
        <source>ブロックの高さより多くの行があります。</source>
        <translation>There are more lines than the block is high.</translation>
    </message>
    <message>
        <source>行の長さ（%1）がブロックの幅（%2）と違います。</source>
        <translation>The line length (%1) differs from the block width (%2).</translation>
    </message>
    <message>
        <source>「%1」はタイルの番号ではありません。</source>
        <translation>&quot;%1&quot; is not a tile number.</translation>
    </message>
    <message>
        <source>ブロックがありません。</source>
        <translation>There is no block.</translation>
    </message>
    <message>
        <source>ブロックの行が足りません（%1行／高さ%2）。</source>
        <translation>The block is short of lines (%1 of %2).</translation>
    </message>
    <message>
        <source>(%1,%2)の２×２のタイルがブロックからはみ出しています。</source>
        <translation>The 2x2 tile at (%1,%2) sticks out of the block.</translation>
    </message>
    <message>
        <source>このステージはまだ作られていません。</source>
        <translation>This stage has not been made yet.</translation>
    </message>
    <message>
        <source>クロネムのスタート位置がマップの外にあります。</source>
        <translation>Kuronemu&apos;s start is outside the map.</translation>
    </message>
    <message>
        <source>クロネムのスタート位置が路の上にありません。</source>
        <translation>Kuronemu&apos;s start is not on a path.</translation>
    </message>
    <message>
        <source>マップの端からはみ出したワープゾーンがあります（%1,%2）。</source>
        <translation>A warp zone sticks out of the map (%1,%2).</translation>
    </message>
    <message>
        <source>マップの端からはみ出した墓があります（%1,%2）。</source>
        <translation>A grave sticks out of the map (%1,%2).</translation>
    </message>
    <message>
        <source>出口のない墓があります（%1,%2）。</source>
        <translation>A grave has no way out (%1,%2).</translation>
    </message>
    <message>
        <source>墓がひとつもありません。</source>
        <translation>There are no graves.</translation>
    </message>
    <message>
        <source>墓が９９個より多くあります。</source>
        <translation>There are more than 99 graves.</translation>
    </message>
    <message>
        <source>ワープゾーンの数が正しくありません（０個か２個です）。</source>
        <translation>There must be 0 or 2 warp zones.</translation>
    </message>
    <message>
        <source>妖怪の数が負の値になっています。</source>
        <translation>A yokai count is negative.</translation>
    </message>
    <message>
        <source>妖怪の数が１０００体を超えています。</source>
        <translation>There are more than 1000 yokai.</translation>
    </message>
    <message>
        <source>ステージファイル「%1」が壊れています（%2）。</source>
        <translation>The stage file &quot;%1&quot; is damaged (%2).</translation>
    </message>
    <message>
        <source>ステージファイル「%1」が見つかりません。</source>
        <translation>Stage file &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>中身が空です</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>ステージ %1 のデータが途中で切れています</source>
        <translation>the data of stage %1 is cut short</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation>the file is cut short</translation>
    </message>
    <message>
        <source>ステージ %1 のデータがありません</source>
        <translation>stage %1 has no data</translation>
    </message>
    <message>
        <source>ファイル「%1」を読めません。</source>
        <translation>Cannot read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ほかのゲームがステージファイルを保存しています。少し待ってから、もう一度保存してください。</source>
        <translation>Another copy of the game is saving the stage file. Wait a moment, then save again.</translation>
    </message>
    <message>
        <source>%1行目で始まるステージに「end」の行がありません。</source>
        <translation>The stage that starts on line %1 has no &quot;end&quot; line.</translation>
    </message>
    <message>
        <source>ステージパックではありません（「pack」の行がありません）。</source>
        <translation>This is not a stage pack (there is no &quot;pack&quot; line).</translation>
    </message>
    <message>
        <source>ステージがひとつも入っていません。</source>
        <translation>It holds no stages.</translation>
    </message>
    <message>
        <source>「title」の行がありません。</source>
        <translation>There is no &quot;title&quot; line.</translation>
    </message>
    <message>
        <source>「author」の行がありません。</source>
        <translation>There is no &quot;author&quot; line.</translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ステージパックは「pack %1」の行で始まります。</source>
        <translation>A stage pack starts with the line &quot;pack %1&quot;.</translation>
    </message>
    <message>
        <source>パックの形式「%1」は読めません（読めるのは%2までです）。</source>
        <translation>Pack format &quot;%1&quot; cannot be read (this game reads up to %2).</translation>
    </message>
    <message>
        <source>ステージが%1より多く入っています。</source>
        <translation>It holds more than %1 stages.</translation>
    </message>
    <message>
        <source>最初の「begin」の後にはステージしか書けません。</source>
        <translation>Only stages may follow the first &quot;begin&quot;.</translation>
    </message>
    <message>
        <source>読めない行です（「%1」）。</source>
        <translation>Unreadable line (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>「%1」の行が二つあります。</source>
        <translation>There are two &quot;%1&quot; lines.</translation>
    </message>
    <message>
        <source>ステージ%1</source>
        <translation>stage %1</translation>
    </message>
    <message>
        <source>%1番目のステージ</source>
        <translation>stage %1 of the pack</translation>
    </message>
    <message>
        <source>%1行目（%2）：%3</source>
        <translation>Line %1 (%2): %3</translation>
    </message>
    <message>
        <source>ステージ%1が二つあります。</source>
        <translation>Stage %1 appears twice.</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>tile</translation>
    </message>
    <message>
        <source>（%1,%2）の%3がマップの外にはみ出しています。</source>
        <translation>The %3 at (%1,%2) sticks out of the map.</translation>
    </message>
    <message>
        <source>（%1,%2）の%3は、（%4,%5）のマスが%6でなければなりません（いまは%7）。</source>
        <translation>The %3 at (%1,%2) needs %6 at (%4,%5) (it is %7 now).</translation>
    </message>
    <message>
        <source>（%1,%2）の%3が（%4,%5）のタイルと重なっています。</source>
        <translation>The %3 at (%1,%2) overlaps the tile at (%4,%5).</translation>
    </message>
    <message>
        <source>クロネムのスタート位置の２×２マスが、すべて路（0）になっていません。</source>
        <translation>The 2x2 squares of Kuronemu&apos;s start are not all path (0).</translation>
    </message>
    <message>
        <source>（%1,%2）の墓は四方がふさがっていて、妖怪がでられません。</source>
        <translation>The grave at (%1,%2) is walled in on all four sides; no yokai can get out.</translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２個置いて下さい。</source>
        <translation>Warp zones come in pairs: place exactly two.</translation>
    </message>
    <message>
        <source>ワープゾーンは２個だけ置いて下さい。</source>
        <translation>Place no more than two warp zones.</translation>
    </message>
    <message>
        <source>墓は最低一個は置いて下さい。</source>
        <translation>Place at least one grave.</translation>
    </message>
    <message>
        <source>墓は９９までしかおけません。</source>
        <translation>A stage holds at most 99 graves.</translation>
    </message>
    <message>
        <source>敵は最低一体は設定してください。</source>
        <translation>Add at least one yokai.</translation>
    </message>
    <message>
        <source>妖怪の数が０～１００の外にあります。</source>
        <translation>A yokai count is outside 0-100.</translation>
    </message>
    <message>
        <source>マップが%1行で終わっています（%2行必要です）。</source>
        <translation>The map ends after %1 rows (it needs %2).</translation>
    </message>
    <message>
        <source>「%1」の行がありません。</source>
        <translation>There is no &quot;%1&quot; line.</translation>
    </message>
    <message>
        <source>「version」の後には数をひとつ書いてください。</source>
        <translation>Write one number after &quot;version&quot;.</translation>
    </message>
    <message>
        <source>バージョン%1の形式は読めません（読めるのは%2までです）。</source>
        <translation>Format version %1 cannot be read (this game reads up to %2).</translation>
    </message>
    <message>
        <source>「stage」の後にはステージ番号をひとつ書いてください。</source>
        <translation>Write one stage number after &quot;stage&quot;.</translation>
    </message>
    <message>
        <source>ステージ番号%1は１～%2の外です。</source>
        <translation>Stage number %1 is outside 1-%2.</translation>
    </message>
    <message>
        <source>「start」の後には列と行の二つの数を書いてください。</source>
        <translation>Write two numbers, column and row, after &quot;start&quot;.</translation>
    </message>
    <message>
        <source>スタート位置（%1,%2）がマップの外です（列は０～%3、行は０～%4）。</source>
        <translation>The start (%1,%2) is outside the map (columns 0-%3, rows 0-%4).</translation>
    </message>
    <message>
        <source>「enemies」の後には妖怪の数を%1つ書いてください。</source>
        <translation>Write %1 yokai counts after &quot;enemies&quot;.</translation>
    </message>
    <message>
        <source>%1の数%2は０～%3の外です。</source>
        <translation>The %1 count %2 is outside 0-%3.</translation>
    </message>
    <message>
        <source>「map」の行には何も続けず、次の行からマップを書いてください。</source>
        <translation>Put nothing after &quot;map&quot;; write the map from the next line on.</translation>
    </message>
    <message>
        <source>マップの%1段目%2列目の「%3」はタイルの番号ではありません（０～６か９）。</source>
        <translation>&quot;%3&quot; in map row %1, column %2 is not a tile number (0-6 or 9).</translation>
    </message>
    <message>
        <source>マップの%1段目が%2文字です（%3文字にしてください）。</source>
        <translation>Map row %1 has %2 characters (it needs %3).</translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>ファイル「%1」が大きすぎます。</source>
        <translation>The file &quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>ステージ%1～%2には、書き出すステージがありません。</source>
        <translation>Stages %1-%2 hold nothing to export.</translation>
    </message>
    <message>
        <source>「%1」はリンクが輪になっていて、たどれません。</source>
        <translation>Cannot follow &quot;%1&quot;: its links go round in a loop.</translation>
    </message>
    <message>
        <source>「%1」のあるフォルダに入る権限がありません。</source>
        <translation>No permission to enter the folder that holds &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」は名前が長すぎます。</source>
        <translation>The name &quot;%1&quot; is too long.</translation>
    </message>
    <message>
        <source>ファイル「%1」を読む権限がありません。</source>
        <translation>No permission to read the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source> Ｐ県Ｐ村、１９ＸＸ年。</source>
        <extracomment>The story: one page a line, in the brush font on a 585-pixel page; the tale of the yokai detective Yuranuki and his daughter Kuronemu.</extracomment>
        <translation> P Village, P Prefecture, 19XX.</translation>
    </message>
    <message>
        <source>この村は、数日前突如として現れた妖怪の脅威に晒されている。</source>
        <translation>Days ago, yokai appeared from nowhere to menace the village.</translation>
    </message>
    <message>
        <source>妖怪達は人間をさらい、指導者に捧げているという。</source>
        <translation>They carry people off, it is said, to offer to their master.</translation>
    </message>
    <message>
        <source>追いつめられた村人は最後の望みを託し、ある探偵を訪れた。</source>
        <translation>Cornered, the villagers put their last hope in a detective.</translation>
    </message>
    <message>
        <source>その名も「探偵ゆらぬき」。</source>
        <translation>His name: Yuranuki the Detective.</translation>
    </message>
    <message>
        <source>彼はたった一人で、膨大な数の妖怪達に立ち向かった。</source>
        <translation>All alone, he stood against a horde of yokai.</translation>
    </message>
    <message>
        <source>そして全ての妖怪を、己の存在と引き替えに、打破したのである。</source>
        <translation>He defeated every last one of them, at the cost of himself.</translation>
    </message>
    <message>
        <source>彼は行方不明となり、村には平和が戻った・・・</source>
        <translation>He vanished, and peace came back to the village...</translation>
    </message>
    <message>
        <source>だが２年後、再び力を蓄えた邪悪な者達が村を脅かし始めた。</source>
        <translation>Two years later, evil returned, stronger than before.</translation>
    </message>
    <message>
        <source>宿命を負った「ゆらぬき」の娘が、今復讐の戦いに出陣する。</source>
        <translation>Now Yuranuki&apos;s daughter takes up her fate, and her revenge.</translation>
    </message>
    <message>
        <source>「ruzoクロネム」</source>
        <translation>&quot;ruzo Kuronemu&quot;</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>路(空白)</source>
        <extracomment>Tile names in the editor&apos;s palette and in stage faults.</extracomment>
        <translation>Path</translation>
    </message>
    <message>
        <source>草</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>墓標など</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>ウソの墓</source>
        <translation>Decoy</translation>
    </message>
    <message>
        <source>隠し通路</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>けもの道</source>
        <translation>Trail</translation>
    </message>
    <message>
        <source>墓</source>
        <translation>Grave</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>ruzoクロネム</source>
        <translation>ruzo Kuronemu</translation>
    </message>
    <message>
        <source>F3：リプレイ</source>
        <extracomment>Title screen hint beside the F2 one, 100 pixels wide at 8 points.</extracomment>
        <translation>F3 Replays</translation>
    </message>
    <message>
        <source>F2：設定</source>
        <extracomment>Title screen hint, only 68 pixels wide.</extracomment>
        <translation>F2 Settings</translation>
    </message>
    <message>
        <source>制作&#x3000;クロネム制作班
Program, Art &amp; Sound
by Team KURONEMU
Thank you for playing!</source>
        <extracomment>The credits panel on the title: four centred lines, 161 pixels wide.</extracomment>
        <translation>Produced by Team KURONEMU
Program, Art &amp; Sound
by Team KURONEMU
Thank you for playing!</translation>
    </message>
    <message>
        <source>Hit F1 to Help</source>
        <translation>F1 Help</translation>
    </message>
    <message>
        <source>F4：オンライン</source>
        <extracomment>Title screen hint in the lower left, only 84 pixels wide at 8 points.</extracomment>
        <translation>F4 Online</translation>
    </message>
</context>
<context>
    <name>Yokai</name>
    <message>
        <source>ﾉｯﾍﾟﾗ</source>
        <extracomment>Yokai names, shown beside the editor&apos;s gauges in 49 pixels: Nopperabo (the faceless ghost), Kappa, Karakasa (the umbrella ghost), Namakubi (a severed head), Kubiguruma (the head wheel), Kakuremino (the cloak of invisibility), Enma (the king of hell).</extracomment>
        <translation>Noppera</translation>
    </message>
    <message>
        <source>ｶｯﾊﾟ</source>
        <translation>Kappa</translation>
    </message>
    <message>
        <source>ｶﾗｶｻ</source>
        <translation>Karakasa</translation>
    </message>
    <message>
        <source>ﾅﾏｸﾋﾞ</source>
        <translation>Namakubi</translation>
    </message>
    <message>
        <source>ｸﾋﾞｸﾞﾙﾏ</source>
        <translation>Kubiguruma</translation>
    </message>
    <message>
        <source>ｶｸﾚﾐﾉ</source>
        <translation>Kakuremino</translation>
    </message>
    <message>
        <source>ｴﾝﾏ</source>
        <translation>Enma</translation>
    </message>
</context>
</TS>
