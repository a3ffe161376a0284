<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>画面（ディスプレイ）につながらないので、窓を開けません。デスクトップの中から起動してください（DISPLAY も WAYLAND_DISPLAY もありません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale には 1 から %1 までの整数か auto を指定してください（指定: %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang には %1 のどれかを指定してください（指定: %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir にはフォルダを指定してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージの範囲は 1 から 100 までの N-M で指定してください（指定: %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed には 0.25、0.5、1、2、4、8 のどれかを指定してください（指定: %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべての窓を N 倍（1〜8）で表示します。auto で画面に合う倍率に戻します。選んだ倍率は次回も使われます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全画面で始めます（F11 で切り替え）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ・スコアのファイルを DIR に置きます（なければ作ります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録したゲームを、遊んだときの速さで見せます（Esc で終わります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録したゲームの一覧を開きます（タイトル画面では F3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録したゲームを見る速さ（0.25、0.5、1、2、4、8 倍）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録したゲームを窓なしで確かめ、一行で結果を出します（一致 0、不一致 1、読めない 2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エディットステージ（範囲 N-M を続けて書けば、そのステージ）をパック FILE に書き出して終わります（済 0、断り 1、読めない 2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パック FILE のステージをエディットステージに入れて終わります（済 0、断り 1、読めない 2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームの言葉を LANG（ja か en）にします。選んだ言葉は次回も使われます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import-stages で、すでにステージのあるスロットも書きかえます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の後に値がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は値をとりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オプションを読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--verify-replay は --%1 と一緒には使えません（確かめるときは窓もデータフォルダも使いません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 は --%2 と一緒には使えません（窓を開きません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replay は --data-dir と一緒には使えません（記録を見るときはデータフォルダを使いません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使い方: kuronemu [オプション]
ruzoクロネム

オプション:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この説明を出して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版を出して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kuronemu: %1
詳しくは kuronemu --help を見てください。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余分な引数です: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー・パッドのボタン・音量・消音は、タイトルで F2 を押して開く「設定」で変えられます（M でいつでも消音）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-stages と --import-stages は一緒に使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replace は --import-stages と一緒に使います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイル「%1」が見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 を「%2」に書き出しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パックに誤りがあるので、何も書きかえませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>何も書きかえませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 にはもうステージがあります。書きかえるときは --replace を付けてください。何も書きかえませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージを書き込めませんでした。%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 を入れました。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>ruzoクロネム&#x3000;ステージエディタ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruzoｴﾃﾞｨﾀ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ画面に戻ります。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２５面まではメインゲームなのでセーブできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネムのスタート位置が正しくありません。<byte value="xd"/>（クロネムは２×２の４ブロックをしめるキャラです。<byte value="xd"/>その左上に当たるブロックを右ｸﾘｯｸしてください)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石の中に出た！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指示された墓が不正です。<byte value="xd"/>(妖怪がでられません。四方ふさがりではいけません。<byte value="xd"/>どうしてもここに置きたいときは「ウソの墓」を置いて下さい)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞｴﾗｰ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２個置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンは２個だけ置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓は最低一個は置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓は９９までしかおけません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敵は最低一体は設定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイルに書き込めませんでした。<byte value="xd"/>%1<byte value="xd"/>ステージファイルは元のままです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エディット中のデータを全てクリアします。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1へセーブします。ＯＫ？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1をロードします。ＯＫ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＊未セーブの変更あり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セーブしていない変更があります。このまま終了すると、変更は失われます。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージのテキスト (*.txt);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージをテキストに書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージのテキストを読み込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストファイルに書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストファイルを読めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージのテキストにしては大きすぎるファイルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このステージはテストプレイできません。<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このステージはまだテキストに書き出せません。<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行目：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージのテキストを読み込めませんでした。エディット中のデータはそのままです。<byte value="xd"/>%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>範囲選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角（塗り）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角（枠）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け：クリックで置く&#x3000;H/V反転 R回転 Escやめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２×２のタイルの上からは塗りつぶせません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２×２のタイルが入る広さがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２×２のタイルを切らないよう、一部は塗りませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２×２のタイルを切らないよう、範囲を広げました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ここに置くと２×２のタイルが切れてしまいます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回すとフィールドに入りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>範囲が選ばれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリップボードのブロックを読めません：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1の妖怪の数に、ゲージ（０～１００）で表せない値がありました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1：%2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>ゲージの値で表示しています。セーブするとこの数で書き込まれます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右ｸﾘｯｸでｸﾛﾈﾑの初期位置決定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セーブ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｸﾘｯｸで即ﾛｰﾄﾞする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップリスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖怪の数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ツール：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorHelp</name>
    <message>
        <source>&#x3000;ステージを完成させるには、以下のことをやる必要があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;１，マップ画面にタイルを置いて、マップをつくる。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;２，どんな敵が何匹でるかを右下のゲージで決める。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;３，主人公クロネムのスタート位置を決める。（その場所で右ｸﾘｯｸ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;タイルの説明をします。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;空白&#x3000;・・・&#x3000;なにもない、空き地をつくる。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000; 草 &#x3000;・・・&#x3000;誰も通れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓標など・・・&#x3000;墓標や石を置きます。誰も通れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウソの墓・・・&#x3000;ゲーム中は墓に見えますが、実際は敵はでません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隠し通路・・・&#x3000;クロネムのみが通れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ・・・&#x3000;クロネムがワープするところ。敵は通れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>けもの路・・・&#x3000;敵キャラのみが通れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000; 墓 &#x3000;・・・&#x3000;ここから敵が現れます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;その他の注意。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１－２５面はオリジナルゲームですのでセーブできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２つ置いて下さい。３つ以上も駄目です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その他、ｴﾗｰがあるとセーブ時に表示されますので従って下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruzoクロネム&#x3000;ステージエディタ&#x3000;ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ending</name>
    <message>
        <source>&#x3000;永遠とも感じられる程の時間が過ぎ、戦いが終わった・・・
街には再び平和が訪れた。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;妖界の領域を逸脱して全てを脅かした閻魔を撃破したクロネム。
愛するゆらぬきとの再会が、あのような形になるとは誰が予想しただろうか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;愛する父ゆらぬきは、もうこの世にはいなかった。
ゆらぬきは、邪悪なる閻魔の手によって既に命を絶たれていたのである。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネム「この世を去ったゆらぬきの冥福を祈る・・・しかし」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネム「たとえ肉体が朽ちても、その魂は永遠に消え去ることはない。」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネム「記憶の中でゆらぬきの魂は永遠に生き続け、」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネム「私達を永遠に支え続けるだろう。」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是非感想を作者に送って下さい!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV ファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音の形式が読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圧縮された音は使えません（PCM だけです）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音の形式が正しくありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音のデータがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵として読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きさが %1×%2 です（%3×%4 のはずです）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵が壊れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データフォルダ %1 を作れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイルをデータフォルダ %1 へ写せません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームに付いているファイル「%1」は書き換えないので、保存はできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダ「%1」がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」という名前のフォルダがあって、ファイルを置けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」が読み取り専用です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダ「%1」に書き込む許可がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込む許可がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」はフォルダなので、ファイルとして読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではない（パイプや装置）ので、読みません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を開けません（ファイルがありません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を開けません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は大きすぎます（%2 バイトまで）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を読めません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このフォルダに「%1」がありません。
そのファイルのステージは、すべて空のステージとして扱います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データフォルダを作れませんでした。ステージの保存とスコアの記録はできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイルをデータフォルダへ写せませんでした。ステージの保存とスコアの記録はできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開けません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>One refused file in a list: %1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次のファイルは使えないので、ゲームに付いている絵と音を使います。

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>ruzoクロネム</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>ruzoクロネム プレイ方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;テンキーまたはカーソルキーで主人公を操作します。スペースキーを一回押すと、人魂を出すことができます。人魂はクロネムと同じ方向に、クロネムより早く移動します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;墓から煙がのぼった後、敵が出現します。スペースキーで人魂を爆発させて全員を倒して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;たまにアイテムが出現することがあります。これらは人魂の爆発力を大きくしてくれます。なかにはいきなり最大の力を与えてくれるアイテムもあるらしい・・・</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>テンキー%1</source>
        <extracomment>A number pad key in the settings window; %1 is the key, such as 8 or +.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スペース</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Packs</name>
    <message>
        <source>ステージパック (*.pack *.txt);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージパックを書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージパックを読み込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出すステージ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>題名:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作者:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ひとこと:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出す...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出すステージを選んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パックのファイルに書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このパックは読み込めません。何も書きかえていません。<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」（%2）<byte value="xd"/>ステージ %3 を読み込みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 にはもうステージがあります。置きかえますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージを書き込めませんでした。何も書きかえていません。<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Play</name>
    <message>
        <source>STAGE 裏-%1</source>
        <extracomment>The play screen&apos;s stage banner; 裏 marks the reverse mode. %1 is the stage number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裏-%1</source>
        <extracomment>The side panel&apos;s stage number in the reverse mode; the box is 105 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓： %1個</source>
        <extracomment>The graves left on the field, in the debug strip&apos;s box 54 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 は遊べません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ番号は１から１００までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裏モードでは、クロネムのスタート位置が墓などに重なってしまいます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplayCheck</name>
    <message>
        <source>ステージ %1 が記録にありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 の次が記録にありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中から練習に切り替えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再生を途中で止めました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録に終わりがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>記録が尽きても、ゲームが終わりませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わりが記録と違います（記録：%1 %2 点 ステージ %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時の刻みの数が記録と違います（記録：%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームが終わった後にまだ記録があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 番目のタイマーが動いていないのに記録では動きました（%2 回目の時の刻み）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 回目の時の刻みで、ゲームの状態が記録と違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は %2 から %3 までの数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 桁の 16 進数がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 バイトの 16 進データがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 進データに使えない文字があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>語の数が違います（%1 個のはずが %2 個）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルが大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この版では読めない形式（版 %1）です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end の行の後にまだ行があります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出来事が多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal か reverse のはずです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元のリプレイファイルの名前がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイマーの回数が多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指紋の行が多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わり方「%1」がわかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない行「%1」です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルに start か random の行がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルの %1 行目が読めません：%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルを読めません：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source> 裏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習（%1 から）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わり方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 見る&#x3000;Delete 消す&#x3000;K 保存（50 個を超えても消えない）&#x3000;F5 読み直す&#x3000;Esc 戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2 面）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイはまだありません。ゲームを遊ぶと記録されます。Esc 戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このリプレイは見られません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイ「%1」を消します。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を消せません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルの始まりが長すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開けません：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リプレイファイルが大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わりの行がありません（記録が途中で切れています）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終わりの行が読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手で名前を付けたリプレイはいつも残ります。消すときは Delete キーを押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の名前を「%2」に変えられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エンディング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遊べないステージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中で閉じた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習中（記録されます・ランキングなし・窓を閉じると終わります）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;一時停止（→ 1 コマ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;Space 停止&#x3000;↑↓ 速さ&#x3000;PgDn 次へ&#x3000;Enter 交代&#x3000;Esc 終わる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>栄誉の殿堂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スコアがランキング入りしました！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前に使えない文字があります：%1
使えない文字を除いてもう一度入力して下さい。</source>
        <extracomment>%1 lists the letters the score file cannot hold, such as emoji.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スコアファイル「%1」に書き込めませんでした。
%2
ゲームはこのまま続けられます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sequel</name>
    <message>
        <source>続編予告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１９９８ THE RETURN OF ROZIV BRINGS HELL TO YOUR WORLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を書き込めませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトル画面で、「ＣＴＲＬ＋ＳＨＩＦＴ＋Ｕ」を押すと何かが起こる！！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定 %1 の値「%2」は使えないため、既定の値を使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定 %1 のキーがほかの動作と重なって残らないため、すべてのキーを既定に戻します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定 %1 のボタンがほかの役目と重なるため、パッドのボタンをすべて既定に戻します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑↓：えらぶ&#x3000;←→：変える&#x3000;スペース：決める・キーを変える
Delete：キーを外す&#x3000;Esc：キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定をファイルに保存できませんでした。
%1
このたびの起動のあいだだけ使います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人魂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パッド&#x3000;人魂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パッド&#x3000;一時停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パッド&#x3000;もどる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消音（Ｍ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全画面（F11）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>言語（Language）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初期設定に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存して閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ％</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（次の起動から）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の新しいキーを押してください（Esc でやめる）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初期設定に戻しました（保存するまで決まりません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に「%2」を割り当てました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」はゲームが使うキーなので割り当てられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このキーは割り当てられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は「%2」に使われています。入れ替えますか？（スペース：はい&#x3000;Esc：いいえ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そのままにしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を移すと「%2」のキーがなくなるので、入れ替えられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入れ替えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」のキーがなくなるので外せません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StageChoice</name>
    <message>
        <source>スペースキーを押して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;「４」、「６」でスタートステージを選んで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エディット面をプレイ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;「４」、「６」でプレイするステージを選んで</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StageFiles</name>
    <message>
        <source>ステージ%1は書き出せません：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出すステージがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1～%2には、書き出すステージがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1はメインステージです。パックで入れられるのは%2～%3だけです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block の行には幅（１～３０）と高さ（１～２３）が必要です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージエディタのブロックではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの高さより多くの行があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行の長さ（%1）がブロックの幅（%2）と違います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」はタイルの番号ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブロックの行が足りません（%1行／高さ%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1,%2)の２×２のタイルがブロックからはみ出しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このステージはまだ作られていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネムのスタート位置がマップの外にあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネムのスタート位置が路の上にありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップの端からはみ出したワープゾーンがあります（%1,%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップの端からはみ出した墓があります（%1,%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出口のない墓があります（%1,%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓がひとつもありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓が９９個より多くあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンの数が正しくありません（０個か２個です）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖怪の数が負の値になっています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖怪の数が１０００体を超えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイル「%1」が壊れています（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージファイル「%1」が見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中身が空です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 のデータが途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ %1 のデータがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」を読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのゲームがステージファイルを保存しています。少し待ってから、もう一度保存してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行目で始まるステージに「end」の行がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージパックではありません（「pack」の行がありません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージがひとつも入っていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「title」の行がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「author」の行がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージパックは「pack %1」の行で始まります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パックの形式「%1」は読めません（読めるのは%2までです）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージが%1より多く入っています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の「begin」の後にはステージしか書けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めない行です（「%1」）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の行が二つあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1番目のステージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行目（%2）：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ%1が二つあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1,%2）の%3がマップの外にはみ出しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1,%2）の%3は、（%4,%5）のマスが%6でなければなりません（いまは%7）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1,%2）の%3が（%4,%5）のタイルと重なっています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クロネムのスタート位置の２×２マスが、すべて路（0）になっていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1,%2）の墓は四方がふさがっていて、妖怪がでられません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンは必ず２個置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ワープゾーンは２個だけ置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓は最低一個は置いて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓は９９までしかおけません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敵は最低一体は設定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖怪の数が０～１００の外にあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップが%1行で終わっています（%2行必要です）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の行がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「version」の後には数をひとつ書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン%1の形式は読めません（読めるのは%2までです）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「stage」の後にはステージ番号をひとつ書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステージ番号%1は１～%2の外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「start」の後には列と行の二つの数を書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート位置（%1,%2）がマップの外です（列は０～%3、行は０～%4）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「enemies」の後には妖怪の数を%1つ書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の数%2は０～%3の外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「map」の行には何も続けず、次の行からマップを書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップの%1段目%2列目の「%3」はタイルの番号ではありません（０～６か９）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マップの%1段目が%2文字です（%3文字にしてください）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」が見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル「%1」が大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Story</name>
    <message>
        <source> Ｐ県Ｐ村、１９ＸＸ年。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この村は、数日前突如として現れた妖怪の脅威に晒されている。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖怪達は人間をさらい、指導者に捧げているという。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追いつめられた村人は最後の望みを託し、ある探偵を訪れた。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その名も「探偵ゆらぬき」。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>彼はたった一人で、膨大な数の妖怪達に立ち向かった。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そして全ての妖怪を、己の存在と引き替えに、打破したのである。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>彼は行方不明となり、村には平和が戻った・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だが２年後、再び力を蓄えた邪悪な者達が村を脅かし始めた。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宿命を負った「ゆらぬき」の娘が、今復讐の戦いに出陣する。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「ruzoクロネム」</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>路(空白)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>草</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓標など</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウソの墓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隠し通路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟｿﾞｰﾝ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>けもの道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>墓</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>ruzoクロネム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3 リプレイ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2：設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制作&#x3000;クロネム制作班
Program, Art &amp; Sound
by Team KURONEMU
Thank you for playing!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Yokai</name>
    <message>
        <source>ﾉｯﾍﾟﾗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｶｯﾊﾟ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｶﾗｶｻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾅﾏｸﾋﾞ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｸﾋﾞｸﾞﾙﾏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｶｸﾚﾐﾉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｴﾝﾏ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
