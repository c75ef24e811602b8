<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pebbler</source>
        <translation>Pebbler について</translation>
    </message>
    <message>
        <source>Pebbler Version 1.0 </source>
        <translation>Pebbler バージョン 1.0 </translation>
    </message>
    <message>
        <source>By the Pebbler team</source>
        <translation>Pebbler チーム作</translation>
    </message>
    <message>
        <source>COOL!</source>
        <translation>OK!</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>Restore the game from %1, step %2?</source>
        <translation>%1 の対局 (%2 手目) を復元しますか?</translation>
    </message>
    <message>
        <source>The game in %1 cannot be taken back: %2</source>
        <translation>%1 の対局を元に戻せません: %2</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>閉じる前に対局を保存しますか?</translation>
    </message>
    <message>
        <source>The game cannot be taken back: %1</source>
        <translation>対局を元に戻せません: %1</translation>
    </message>
    <message>
        <source>An autosaved game could not be read and was kept in %1</source>
        <translation>自動保存された対局を読み込めなかったため、%1 に保管しました</translation>
    </message>
    <message>
        <source>A game could not be put in Recent Games and stays in %1</source>
        <translation>対局を「最近の対局」に入れられなかったため、%1 に残しています</translation>
    </message>
    <message>
        <source>%1 changed on disk since the game was autosaved: the game taken back is kept apart from it</source>
        <translation>%1 は自動保存の後にディスク上で変更されました。取り戻した対局はそのファイルとは別に保たれます</translation>
    </message>
</context>
<context>
    <name>AutosaveScheduler</name>
    <message>
        <source>Autosave failed: %1</source>
        <translation>自動保存に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>ClockDisplay</name>
    <message>
        <source>%1 × %2</source>
        <comment>byo-yomi: periods left, time left in the period</comment>
        <translation>%1回 %2</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Canadian: moves still due, time left in the block</comment>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A board for the game of Go.</source>
        <translation>囲碁の碁盤です。</translation>
    </message>
    <message>
        <source>With --convert: the step to show (default: the last, for a picture).</source>
        <translation>--convert と共に: 表示する手数 (画像では既定で最終手)。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert: step numbers in a picture.</source>
        <translation>--convert と共に: 画像に手順番号を入れる。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A game to open: a Pebbler process file (.go) or an SGF file (.sgf). With --convert: IN OUT.</source>
        <translation>開く対局: Pebbler の対局ファイル (.go) または SGF ファイル (.sgf)。--convert では IN OUT。</translation>
    </message>
    <message>
        <source>[file | --convert IN OUT]</source>
        <translation>[ファイル | --convert IN OUT]</translation>
    </message>
    <message>
        <source>pebbler: %1
Try &apos;pebbler --help&apos;.</source>
        <translation>pebbler: %1
&apos;pebbler --help&apos; で使い方を表示します。</translation>
    </message>
    <message>
        <source>--step and --numbers go with --convert</source>
        <translation>--step と --numbers は --convert と共に使います</translation>
    </message>
    <message>
        <source>the window opens one game at a time</source>
        <translation>ウィンドウで開ける対局は一度に一つです</translation>
    </message>
    <message>
        <source>--convert takes two files: IN OUT</source>
        <translation>--convert にはファイルが二つ必要です: IN OUT</translation>
    </message>
    <message>
        <source>--step wants a step number, not &apos;%1&apos;</source>
        <translation>--step には手数を指定してください (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>pebbler: no display to open a window on (use --convert without one)</source>
        <translation>pebbler: ウィンドウを開くディスプレイがありません (ディスプレイなしでは --convert を使ってください)</translation>
    </message>
    <message>
        <source>With --convert: the game of a file of several to convert into .go, .txt or .png (default: the first).</source>
        <translation>--convert と共に: 複数の対局を含むファイルのうち .go、.txt、.png に変換する対局（既定: 最初の対局）。</translation>
    </message>
    <message>
        <source>--game goes with --convert</source>
        <translation>--game は --convert と共に使います</translation>
    </message>
    <message>
        <source>--game wants a game number from 1, not &apos;%1&apos;</source>
        <translation>--game には 1 以上の対局番号を指定します（「%1」ではなく）</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示する。</translation>
    </message>
    <message>
        <source>With --convert: say nothing but errors (not what a .go file leaves out, nor that the file holds several games).</source>
        <translation>--convert と共に: エラーだけを表示する (.go ファイルに残らないものや、ファイルに複数の対局があることは表示しない)。</translation>
    </message>
    <message>
        <source>--quiet goes with --convert</source>
        <translation>--quiet は --convert と共に使います</translation>
    </message>
    <message>
        <source>Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, or a diagram as .svg or .pdf) and end, without a window.</source>
        <translation>対局 IN（.go または .sgf）を OUT（.go、.sgf、.txt、.png、または図として .svg か .pdf）に変換し、ウィンドウを開かずに終了します。</translation>
    </message>
    <message>
        <source>With --convert: a diagram from move N (default: 1) into .svg, .pdf, .txt (the Go wikis&apos; text) or .png.</source>
        <translation>--convert と共に: 第 N 手（既定: 1）からの図を .svg、.pdf、.txt（囲碁 Wiki のテキスト）または .png に。</translation>
    </message>
    <message>
        <source>With --convert: the diagram&apos;s last move (default: the last).</source>
        <translation>--convert と共に: 図の最後の手（既定: 最終手）。</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>With --convert: moves in each diagram of a .pdf (default: 50).</source>
        <translation>--convert と共に: .pdf の図一つあたりの手数（既定: 50）。</translation>
    </message>
    <message>
        <source>With --convert: number a diagram&apos;s stones by their moves, not from 1.</source>
        <translation>--convert と共に: 図の石に 1 からではなく手数の番号を付けます。</translation>
    </message>
    <message>
        <source>With --convert: coordinates around a diagram.</source>
        <translation>--convert と共に: 図の周りに座標を付けます。</translation>
    </message>
    <message>
        <source>With --convert: leave the record&apos;s marks and labels off a diagram.</source>
        <translation>--convert と共に: 棋譜の記号とラベルを図に載せません。</translation>
    </message>
    <message>
        <source>With --convert: a4 (default) or letter pages of a .pdf.</source>
        <translation>--convert と共に: .pdf のページを a4（既定）か letter に。</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6.</source>
        <translation>--convert と共に: .pdf の 1 ページあたりの図: 1、2（既定）、4 または 6。</translation>
    </message>
    <message>
        <source>With --convert: dots per inch of a diagram as .png (default: 300).</source>
        <translation>--convert と共に: .png の図の 1 インチあたりのドット数（既定: 300）。</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 は --convert と共に使います</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1 には %2 以上の数が必要です（&apos;%3&apos; ではなく）</translation>
    </message>
    <message>
        <source>--per-page wants 1, 2, 4 or 6, not &apos;%1&apos;</source>
        <translation>--per-page には 1、2、4 または 6 が必要です（&apos;%1&apos; ではなく）</translation>
    </message>
    <message>
        <source>--dpi wants at most %1, not &apos;%2&apos;</source>
        <translation>--dpi は %1 までです（&apos;%2&apos; ではなく）</translation>
    </message>
    <message>
        <source>--paper wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper には a4 か letter が必要です（&apos;%1&apos; ではなく）</translation>
    </message>
    <message>
        <source>With --convert: the part of the board a diagram shows: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners as C3:H8. With --library find: the part of the board searched, two corners (default: the whole board).</source>
        <translation>--convert と共に: 図が示す盤の部分: whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right、または C3:H8 のような二つの角。--library find と共に: 探す盤の部分を二つの隅で指定します (既定: 盤全体)。</translation>
    </message>
    <message>
        <source>The library of games, without a window: &apos;add DIR&apos; adds a folder and indexes its games; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; prints the games that reach that board and what came next.</source>
        <translation>対局ライブラリをウィンドウなしで使います: &apos;add DIR&apos; はフォルダーを加えてその対局を索引に入れ、&apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; はその局面に至る対局と、その後に打たれた手を表示します。</translation>
    </message>
    <message>
        <source>add|find</source>
        <translation>add|find</translation>
    </message>
    <message>
        <source>With --library find: the region anywhere on the board.</source>
        <translation>--library find と共に: 範囲を盤上のどこにあってもよいとします。</translation>
    </message>
    <message>
        <source>--library and --convert go apart</source>
        <translation>--library と --convert は同時に使えません</translation>
    </message>
    <message>
        <source>--library add takes one folder</source>
        <translation>--library add にはフォルダーを一つ指定します</translation>
    </message>
    <message>
        <source>--step, --region and --anywhere go with --library find</source>
        <translation>--step、--region、--anywhere は --library find と共に使います</translation>
    </message>
    <message>
        <source>--library find takes one game file</source>
        <translation>--library find には対局ファイルを一つ指定します</translation>
    </message>
    <message>
        <source>--library wants add or find, not &apos;%1&apos;</source>
        <translation>--library には add か find を指定します (&apos;%1&apos; ではなく)</translation>
    </message>
    <message>
        <source>--anywhere goes with --library find</source>
        <translation>--anywhere は --library find と共に使います</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1: a game to convert is a .go or an .sgf file</source>
        <translation>%1: 変換できる対局は .go か .sgf のファイルです</translation>
    </message>
    <message>
        <source>%1 has steps 0 to %2: there is no step %3</source>
        <translation>%1 の手数は 0〜%2 です: %3 手目はありません</translation>
    </message>
    <message>
        <source>%1 holds %2 games: there is no game %3</source>
        <translation>%1 には %2 局あります: 第 %3 局はありません</translation>
    </message>
    <message>
        <source>%1 holds %2 games; game %3 is converted (--game N chooses another)</source>
        <translation>%1 には %2 局あります。第 %3 局を変換します（--game N で別の対局を選べます）</translation>
    </message>
    <message>
        <source>variations: %1 (%2 nodes)</source>
        <translation>変化図: %1 (%2 ノード)</translation>
    </message>
    <message>
        <source>marks: %1</source>
        <translation>記号: %1</translation>
    </message>
    <message>
        <source>annotations: %1</source>
        <translation>評価: %1</translation>
    </message>
    <message>
        <source>%1 keeps the main line, comments and step names; left out: %2</source>
        <translation>%1 には本譜、コメント、手の名前が残ります。残らないもの: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things left out</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 holds one game: there is no game %2</source>
        <translation>%1 には 1 局しかありません: 第 %2 局はありません</translation>
    </message>
    <message>
        <source>%1: the converted game is written as .go, .sgf, .txt, .png, .svg or .pdf</source>
        <translation>%1: 変換した対局は .go、.sgf、.txt、.png、.svg または .pdf で書き出します</translation>
    </message>
    <message>
        <source>%1: a diagram is written as .svg, .pdf, .txt or .png</source>
        <translation>%1: 図は .svg、.pdf、.txt または .png で書き出します</translation>
    </message>
</context>
<context>
    <name>DiagramExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>図を書き出す</translation>
    </message>
    <message>
        <source>The whole game, in diagrams of</source>
        <translation>対局全体を、図一つあたり</translation>
    </message>
    <message>
        <source>From 1 in each diagram</source>
        <translation>図ごとに 1 から</translation>
    </message>
    <message>
        <source>By the moves&apos; numbers</source>
        <translation>手数の番号で</translation>
    </message>
    <message>
        <source>Whole board</source>
        <translation>盤全体</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上隅</translation>
    </message>
    <message>
        <source>Top right corner</source>
        <translation>右上隅</translation>
    </message>
    <message>
        <source>Bottom left corner</source>
        <translation>左下隅</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>右下隅</translation>
    </message>
    <message>
        <source>Top side</source>
        <translation>上辺</translation>
    </message>
    <message>
        <source>Bottom side</source>
        <translation>下辺</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左辺</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右辺</translation>
    </message>
    <message>
        <source>Rectangle dragged on the board</source>
        <translation>盤上でドラッグした長方形</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Marks and labels of the record</source>
        <translation>棋譜の記号とラベル</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Text of the Go wikis</source>
        <translation>囲碁 Wiki のテキスト</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>to</source>
        <translation>から</translation>
    </message>
    <message>
        <source>Moves from</source>
        <translation>手</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>手ずつ</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Dots per inch</source>
        <translation>1 インチあたりのドット数</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Diagrams per page</source>
        <translation>1 ページあたりの図</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>書き出す...</translation>
    </message>
    <message>
        <source>Diagrams: %1 (the wikis number ten moves at most)</source>
        <translation>図: %1（Wiki は一つの図に 10 手までしか番号を付けません）</translation>
    </message>
    <message>
        <source>One diagram</source>
        <translation>図一つ</translation>
    </message>
    <message>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 ピクセル</translation>
    </message>
    <message>
        <source>Page 1 of %1, diagrams: %2</source>
        <translation>%1 ページ中 1 ページ目、図: %2</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直す(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Edit</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>対局情報</translation>
    </message>
    <message>
        <source>Delete Variation</source>
        <translation>変化図の削除</translation>
    </message>
    <message>
        <source>Order of Variations</source>
        <translation>変化図の順序</translation>
    </message>
    <message>
        <source>Set-up Stones</source>
        <translation>配置した石</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Step Name</source>
        <translation>手の名前</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Dimmed Points</source>
        <translation>暗くした点</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>評価</translation>
    </message>
</context>
<context>
    <name>EditMode</name>
    <message>
        <source>Edit mode: Ctrl+E goes back to play</source>
        <translation>編集モード: Ctrl+E で対局に戻ります</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Text of the label (one line, at most 8 characters):</source>
        <translation>ラベルの文字 (1 行、8 文字まで):</translation>
    </message>
    <message>
        <source>Set-up needs a game in play (Continue from Here); Ctrl+E goes back to play</source>
        <translation>石の配置は対局中のみ（ここから続ける）; Ctrl+E で対局に戻ります</translation>
    </message>
</context>
<context>
    <name>EngineControl</name>
    <message>
        <source>Engine thinking...</source>
        <translation>エンジン思考中...</translation>
    </message>
    <message>
        <source>No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another GTP engine in Control &gt; Computer &gt; Engine...</source>
        <translation>囲碁エンジンを起動できませんでした。GNU Go をインストールする (sudo apt install gnugo) か、操作 &gt; コンピューター &gt; エンジン... でほかの GTP エンジンを指定してください。</translation>
    </message>
    <message>
        <source>no hint: </source>
        <translation>ヒントなし: </translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>resign</source>
        <translation>投了</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>%1 へのヒント: %2</translation>
    </message>
    <message>
        <source>no score estimate: </source>
        <translation>形勢判断なし: </translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 が %2 目リード</translation>
    </message>
    <message>
        <source>even</source>
        <translation>互角</translation>
    </message>
    <message>
        <source>Score estimate: %1, komi %2</source>
        <translation>形勢判断: %1、コミ %2</translation>
    </message>
    <message>
        <source>no dead stones: </source>
        <translation>死に石の判定なし: </translation>
    </message>
    <message>
        <source>Dead stones taken off: %1</source>
        <translation>取り除いた死に石: %1</translation>
    </message>
    <message>
        <source>the computer cannot play here: </source>
        <translation>コンピューターはここでは打てません: </translation>
    </message>
    <message>
        <source>%1&apos;s move %2 cannot be played here; %1 passes</source>
        <translation>%1 の着手 %2 はここでは打てません。%1 はパスします</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>エンジン: %1</translation>
    </message>
    <message>
        <source>The Go engine did not work: %1. Check its command and options in Control &gt; Computer &gt; Engine...</source>
        <translation>囲碁エンジンが動作しませんでした: %1。コマンドとオプションを 操作 &gt; コンピューター &gt; エンジン... で確認してください</translation>
    </message>
    <message>
        <source>the engine says: %1</source>
        <translation>エンジンの出力: %1</translation>
    </message>
    <message>
        <source>thinking stopped; the engine is started again and waits</source>
        <translation>思考を中止しました。エンジンを再起動して待機します</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 が%2を持ちます</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>the computer stops playing %1</source>
        <translation>コンピュータは%1を打つのをやめます</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer side: the engine&apos;s own name, the user&apos;s name for it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <comment>a computer side: GNU Go&apos;s name and version, its level</comment>
        <translation>%1 レベル %2</translation>
    </message>
    <message>
        <source>the computer stops playing; the game goes on between the players</source>
        <translation>コンピューターは打つのをやめます。対局は対局者同士で続きます</translation>
    </message>
    <message>
        <source>no territory to check the count: </source>
        <translation>地の判定なし: </translation>
    </message>
    <message>
        <source>%1 hung on &quot;%2&quot; (no answer within %3 s) and is started again</source>
        <translation>%1 が「%2」で応答しなくなりました（%3 秒以内に応答なし）。再起動します</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Command that starts a GTP engine:</source>
        <translation>GTP エンジンを起動するコマンド:</translation>
    </message>
    <message>
        <source>&amp;GNU Go</source>
        <translation>GNU Go(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>確認(&amp;C)</translation>
    </message>
    <message>
        <source>No command is given.</source>
        <translation>コマンドが指定されていません。</translation>
    </message>
    <message>
        <source>No program to run: </source>
        <translation>実行するプログラムがありません: </translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>%1 answers, GTP version %2.</source>
        <translation>%1 が応答しました。GTP バージョン %2。</translation>
    </message>
    <message>
        <source>The engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>No GTP answer: </source>
        <translation>GTP の応答がありません: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>削除(&amp;M)</translation>
    </message>
    <message>
        <source>GNU Go&apos;s --level: 1 plays fastest and weakest, 10 strongest</source>
        <translation>GNU Go の --level: 1 が最も速く最も弱く、10 が最も強い</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Strength (GNU Go&apos;s level):</source>
        <translation>強さ(&amp;S) (GNU Go のレベル):</translation>
    </message>
    <message>
        <source>Plays &amp;Black:</source>
        <translation>黒番(&amp;B):</translation>
    </message>
    <message>
        <source>Plays &amp;White:</source>
        <translation>白番(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Hint, score and dead stones:</source>
        <translation>ヒント・形勢・死に石(&amp;H):</translation>
    </message>
    <message>
        <source>Engines:</source>
        <translation>エンジン:</translation>
    </message>
    <message>
        <source>GNU Go, level %1</source>
        <translation>GNU Go レベル %1</translation>
    </message>
    <message>
        <source>Its check failed: %1</source>
        <translation>確認に失敗しました：%1</translation>
    </message>
</context>
<context>
    <name>FileChoices</name>
    <message>
        <source>Pebbler games (%1)</source>
        <translation>Pebbler の対局 (%1)</translation>
    </message>
    <message>
        <source>SGF game records (%1)</source>
        <translation>SGF 棋譜 (%1)</translation>
    </message>
    <message>
        <source>Text (%1)</source>
        <translation>テキスト (%1)</translation>
    </message>
    <message>
        <source>PNG pictures (%1)</source>
        <translation>PNG 画像 (%1)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Jigo</source>
        <translation>持碁</translation>
    </message>
    <message>
        <source>Black wins by %1</source>
        <translation>黒 %1 目勝ち</translation>
    </message>
    <message>
        <source>White wins by %1</source>
        <translation>白 %1 目勝ち</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>黒 中押し勝ち</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>白 中押し勝ち</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>黒 時間切れ勝ち</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>白 時間切れ勝ち</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>黒 不戦勝</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>白 不戦勝</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黒 勝ち</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白 勝ち</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>無勝負</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>結果: %1</translation>
    </message>
    <message>
        <source>history block is cut short</source>
        <translation>履歴ブロックが途中で切れています</translation>
    </message>
    <message>
        <source>history block version %1 is not one this program reads (%2)</source>
        <translation>履歴ブロックのバージョン %1 はこのプログラムでは読めません (%2)</translation>
    </message>
    <message>
        <source>history block length %1 does not match its %2 bytes after the fixed part</source>
        <translation>履歴ブロックの長さ %1 が固定部の後の %2 バイトと合いません</translation>
    </message>
    <message>
        <source>history block is cut short: %1 bytes after the fixed part, expected %2</source>
        <translation>履歴ブロックが途中で切れています: 固定部の後に %1 バイト (%2 バイトのはず)</translation>
    </message>
    <message>
        <source>history block checksum mismatch</source>
        <translation>履歴ブロックのチェックサムが一致しません</translation>
    </message>
    <message>
        <source>history block is malformed</source>
        <translation>履歴ブロックの形式が正しくありません</translation>
    </message>
    <message>
        <source>history block lists point %1 out of order</source>
        <translation>履歴ブロックで点 %1 の順序が正しくありません</translation>
    </message>
    <message>
        <source>history block has events at (%1, %2), outside the %3-line board</source>
        <translation>履歴ブロックに %3 路盤の外 (%1, %2) の記録があります</translation>
    </message>
    <message>
        <source>history block has an empty history</source>
        <translation>履歴ブロックに空の履歴があります</translation>
    </message>
    <message>
        <source>history block: steps of (%1, %2) do not increase</source>
        <translation>履歴ブロック: (%1, %2) の手数が増えていません</translation>
    </message>
    <message>
        <source>history block: event at step %1 is past the last step %2</source>
        <translation>履歴ブロック: 手数 %1 の記録が最終手 %2 より後です</translation>
    </message>
    <message>
        <source>history block holds %1 events, its header says %2</source>
        <translation>履歴ブロックの記録は %1 件ですが、ヘッダーでは %2 件です</translation>
    </message>
    <message>
        <source>game info block is cut short</source>
        <translation>対局情報ブロックが途中で切れています</translation>
    </message>
    <message>
        <source>game info block is cut short: %1 bytes of text, its header says %2</source>
        <translation>対局情報ブロックが途中で切れています: テキストは %1 バイトですが、ヘッダーでは %2 です</translation>
    </message>
    <message>
        <source>game info block checksum mismatch</source>
        <translation>対局情報ブロックのチェックサムが一致しません</translation>
    </message>
    <message>
        <source>game info block is malformed</source>
        <translation>対局情報ブロックの形式が正しくありません</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>board size %1 is out of range 1..19</source>
        <translation>盤の大きさ %1 が 1..19 の範囲外です</translation>
    </message>
    <message>
        <source>board point (%1, %2) holds %3, expected 0, 1 or 2</source>
        <translation>盤の点 (%1, %2) の値が %3 です (0、1、2 のはず)</translation>
    </message>
    <message>
        <source>players to move and waiting are %1 and %2, expected 1 and 2 in either order</source>
        <translation>手番と相手が %1 と %2 です (順不同で 1 と 2 のはず)</translation>
    </message>
    <message>
        <source>clock side %1 is neither 1 nor 2</source>
        <translation>時計の側 %1 が 1 でも 2 でもありません</translation>
    </message>
    <message>
        <source>playing flag %1 is neither 0 nor 1</source>
        <translation>対局中フラグ %1 が 0 でも 1 でもありません</translation>
    </message>
    <message>
        <source>clock running flag %1 is neither 0 nor 1</source>
        <translation>時計動作フラグ %1 が 0 でも 1 でもありません</translation>
    </message>
    <message>
        <source>%1 %2 is neither -1 nor on the %3-line board</source>
        <translation>%1 %2 が -1 でも %3 路盤の上でもありません</translation>
    </message>
    <message>
        <source>%1 %2 is below 0</source>
        <translation>%1 %2 が 0 未満です</translation>
    </message>
    <message>
        <source>step %1 is outside 0..last step %2</source>
        <translation>手数 %1 が 0..最終手 %2 の範囲外です</translation>
    </message>
    <message>
        <source>too short: %1 bytes, expected %2</source>
        <translation>短すぎます: %1 バイト (%2 バイトのはず)</translation>
    </message>
    <message>
        <source>not enough memory to read the game</source>
        <translation>メモリが足りず対局を読み込めません</translation>
    </message>
    <message>
        <source>could not save %1: not enough memory</source>
        <translation>%1 を保存できませんでした: メモリが足りません</translation>
    </message>
    <message>
        <source>could not save %1: %2: %3</source>
        <translation>%1 を保存できませんでした: %2: %3</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>no room for the new contents, the file is unchanged</source>
        <translation>新しい内容を書く空きがありません。ファイルは変更されていません</translation>
    </message>
    <message>
        <source>writing in place failed, the file may be damaged</source>
        <translation>上書きに失敗しました。ファイルが壊れているかもしれません</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>ディスクへの書き出しに失敗しました</translation>
    </message>
    <message>
        <source>closing the file failed</source>
        <translation>ファイルを閉じられませんでした</translation>
    </message>
    <message>
        <source>could not save: no file name given</source>
        <translation>保存できませんでした: ファイル名がありません</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>リンクをたどれません</translation>
    </message>
    <message>
        <source>could not save %1: is a folder</source>
        <translation>%1 を保存できませんでした: フォルダーです</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>ファイルを置き換えられません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as SGF</source>
        <translation>%1: メモリが足りず対局を SGF で保存できません</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as text</source>
        <translation>%1: メモリが足りず対局をテキストで保存できません</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the board picture</source>
        <translation>%1: メモリが足りず盤面の画像を保存できません</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game</source>
        <translation>%1: メモリが足りず対局を保存できません</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the game</source>
        <translation>%1: メモリが足りず対局を開けません</translation>
    </message>
    <message>
        <source>%1 is neither a Pebbler process file (.go) nor an SGF game (.sgf).

As a process file: %2
As SGF: %3</source>
        <translation>%1 は Pebbler の対局ファイル (.go) でも SGF の棋譜 (.sgf) でもありません。

対局ファイルとして: %2
SGF として: %3</translation>
    </message>
    <message>
        <source>%1: the board picture could not be made</source>
        <translation>%1: 盤面の画像を作れませんでした</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree &quot;(;&quot; found</source>
        <translation>SGF ファイルではありません: ゲームツリー &quot;(;&quot; が見つかりません</translation>
    </message>
    <message>
        <source>unexpected end of file: the game tree begun at line %1 is not closed</source>
        <translation>ファイルが途中で終わっています: %1 行目で始まったゲームツリーが閉じていません</translation>
    </message>
    <message>
        <source>unexpected character %1 at line %2</source>
        <translation>%2 行目に予期しない文字 %1 があります</translation>
    </message>
    <message>
        <source>a variation without a node at line %1</source>
        <translation>%1 行目にノードのない変化があります</translation>
    </message>
    <message>
        <source>a node after a variation at line %1</source>
        <translation>%1 行目で変化の後にノードがあります</translation>
    </message>
    <message>
        <source>more than %1 nodes: too large a game tree at line %2</source>
        <translation>ノードが %1 を超えています: %2 行目でゲームツリーが大きすぎます</translation>
    </message>
    <message>
        <source>property %1 without a value at line %2</source>
        <translation>%2 行目のプロパティ %1 に値がありません</translation>
    </message>
    <message>
        <source>unexpected end of file inside a property value at line %1</source>
        <translation>%1 行目のプロパティ値の途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>game info block version %1 is not one this program reads (1 to %2)</source>
        <translation>対局情報ブロックのバージョン %1 はこのプログラムでは読めません (1〜%2)</translation>
    </message>
    <message>
        <source>a node with both a Black and a White move at line %1</source>
        <translation>%1 行目に黒と白の両方の着手があるノードがあります</translation>
    </message>
    <message>
        <source>%1[%2] at line %3: not a point of the %4-line board</source>
        <translation>%3 行目の %1[%2]: %4 路盤の点ではありません</translation>
    </message>
    <message>
        <source>PL[%1] at line %2: not a colour</source>
        <translation>%2 行目の PL[%1]: 色ではありません</translation>
    </message>
    <message>
        <source>move %1, %2[%3]</source>
        <translation>%1 手目 %2[%3]</translation>
    </message>
    <message>
        <source>%1 at line %2: a move takes exactly one point</source>
        <translation>%2 行目の %1: 着手には点が一つだけ必要です</translation>
    </message>
    <message>
        <source>off the %1-line board</source>
        <translation>%1 路盤の外です</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>点ではありません</translation>
    </message>
    <message>
        <source>SZ[%1]: not a board size</source>
        <translation>SZ[%1]: 盤の大きさではありません</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: 正方形の盤にしか対応していません</translation>
    </message>
    <message>
        <source>SZ[%1]: boards above 19 lines are not supported</source>
        <translation>SZ[%1]: 19 路を超える盤には対応していません</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>%2 行目の %1</translation>
    </message>
    <message>
        <source>the text at line %1</source>
        <translation>%1 行目のテキスト</translation>
    </message>
    <message>
        <source>CA[%1]: a charset this system cannot convert</source>
        <translation>CA[%1]: このシステムでは変換できない文字コードです</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a game of %1 steps is more than an SGF file can hold here (%2 at most)</source>
        <translation>%1 手の対局は、ここで SGF ファイルに収められる量を超えています (最大 %2)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>GM[%1]: not a game of Go</source>
        <translation>GM[%1]: 囲碁の棋譜ではありません</translation>
    </message>
    <message>
        <source>is %1 MB; SGF files above %2 MB are not opened</source>
        <translation>%1 MB あります。%2 MB を超える SGF ファイルは開きません</translation>
    </message>
    <message>
        <source>not the game file its state file was written with</source>
        <translation>状態ファイルと一緒に書かれた対局ファイルではありません</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1</source>
        <translation>使える Pebbler の状態ファイルではありません: %1</translation>
    </message>
    <message>
        <source>it does not start with the state tag</source>
        <translation>状態ファイルの識別子で始まっていません</translation>
    </message>
    <message>
        <source>version %1, this Pebbler reads version %2</source>
        <translation>バージョン %1 です。この Pebbler が読めるのはバージョン %2 です</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of entries, the file has %2</source>
        <translation>ヘッダーでは項目が %1 バイトですが、ファイルには %2 バイトあります</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>チェックサムが一致しません</translation>
    </message>
    <message>
        <source>the entry count is missing</source>
        <translation>項目数がありません</translation>
    </message>
    <message>
        <source>entry %1 of %2 is cut short</source>
        <translation>%2 項目中の %1 番目が途中で切れています</translation>
    </message>
    <message>
        <source>bytes follow the last entry</source>
        <translation>最後の項目の後にまだバイトがあります</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1 bytes</source>
        <translation>使える Pebbler の状態ファイルではありません: %1 バイト</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>no autosave folder</source>
        <translation>自動保存のフォルダーがありません</translation>
    </message>
    <message>
        <source>the saved state has no game status</source>
        <translation>保存された状態に対局の状態がありません</translation>
    </message>
    <message>
        <source>the saved state has no start position</source>
        <translation>保存された状態に初期配置がありません</translation>
    </message>
    <message>
        <source>could not save %1: not a regular file</source>
        <translation>%1 を保存できませんでした: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>more than %1 values in one node at line %2</source>
        <translation>%2 行目: 1 つのノードに値が %1 を超えています</translation>
    </message>
    <message>
        <source>could not save %1: the folder %2 does not exist</source>
        <translation>%1 を保存できませんでした: フォルダー %2 がありません</translation>
    </message>
    <message>
        <source>no snapshot to go with</source>
        <translation>対応するスナップショットがありません</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 が %3..%4 の範囲外です</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0..%3</source>
        <translation>%1 %2 が 0..%3 の範囲外です</translation>
    </message>
    <message>
        <source>whiteArea and blackArea add up to %1, more than the %2 points of the board</source>
        <translation>whiteArea と blackArea の合計が %1 で、盤の %2 点を超えています</translation>
    </message>
    <message>
        <source>%1 %2 is beyond %3, the most that %4 recorded moves and the passes allowed after them explain</source>
        <translation>%1 %2 が %3 を超えています。記録された %4 手とその後に許されるパスで説明できるのは %3 までです</translation>
    </message>
    <message>
        <source>move %1: no step left to number it</source>
        <translation>第 %1 手: 番号を付ける手数が残っていません</translation>
    </message>
    <message>
        <source>move %1 is on a taken point; kept as recorded</source>
        <translation>第 %1 手は石のある点に打たれています。記録どおりに残しました</translation>
    </message>
    <message>
        <source>move %1 is a suicide; kept as recorded</source>
        <translation>第 %1 手は自殺手です。記録どおりに残しました</translation>
    </message>
    <message>
        <source>%1 (moves against the rules in all: %2)</source>
        <translation>%1（規則に反する手は全部で %2 手）</translation>
    </message>
    <message>
        <source>there is no game %1 in this file of %2 games</source>
        <translation>%2 局を含むこのファイルに第 %1 局はありません</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>第 %1 局: %2</translation>
    </message>
    <message>
        <source>not a Pebbler process file: %1</source>
        <translation>Pebbler の対局ファイルではありません: %1</translation>
    </message>
    <message>
        <source>could not save %1: the file is read-only</source>
        <translation>%1 を保存できませんでした: ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2 other places</source>
        <translation>%1 ほか %2 か所</translation>
    </message>
    <message>
        <source>%1 (the charset CA names)</source>
        <translation>%1 (CA が指定した文字コード)</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the Latin-1 character of that byte</source>
        <translation>%1 に正しい %2 ではないバイトがありました。それぞれそのバイトの Latin-1 文字として読みました</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the replacement character U+FFFD</source>
        <translation>%1 に正しい %2 ではないバイトがありました。それぞれ置換文字 U+FFFD として読みました</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>not an SGF file: it holds binary data, and no game tree in it can be read (%1)</source>
        <translation>SGF ファイルではありません: バイナリデータを含み、読めるゲームツリーがありません (%1)</translation>
    </message>
    <message>
        <source>not an SGF file: none of its %1 game trees can be read (the first: %2)</source>
        <translation>SGF ファイルではありません: %1 個のゲームツリーのどれも読めません (最初のもの: %2)</translation>
    </message>
    <message>
        <source>the region lies off the board of %1 lines</source>
        <translation>範囲が %1 路盤の外にはみ出しています</translation>
    </message>
    <message>
        <source>the region is %1 by %2 lines: a diagram shows at least %3 either way</source>
        <translation>範囲は %1 × %2 路です: 図は縦横とも少なくとも %3 路を示します</translation>
    </message>
    <message>
        <source>%1 is no region: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners on the board of %2 lines as C3:H8</source>
        <translation>%1 は範囲ではありません: whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right、または %2 路盤上の C3:H8 のような二つの角</translation>
    </message>
    <message>
        <source>moves %1 to %2: there are no moves in that range</source>
        <translation>第 %1 手から第 %2 手: その範囲に手はありません</translation>
    </message>
    <message>
        <source>moves %1 to %2: the game has moves 1 to %3</source>
        <translation>第 %1 手から第 %2 手: この対局は第 1 手から第 %3 手までです</translation>
    </message>
    <message>
        <source>Move %1 (%2)</source>
        <translation>第 %1 手（%2）</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>第 %1 手</translation>
    </message>
    <message>
        <source>Moves %1-%2 (%3-%4)</source>
        <translation>第 %1-%2 手（%3-%4）</translation>
    </message>
    <message>
        <source>Moves %1-%2</source>
        <translation>第 %1-%2 手</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Black: %1, White: %2</source>
        <translation>黒: %1、白: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 は %2 の位置</translation>
    </message>
    <message>
        <source>%1: pass</source>
        <translation>%1: パス</translation>
    </message>
    <message>
        <source>%1 elsewhere, at %2</source>
        <translation>%1 は図の外、%2</translation>
    </message>
    <message>
        <source>%1: stones set up</source>
        <translation>%1: 石の配置</translation>
    </message>
    <message>
        <source>elsewhere: %1</source>
        <translation>図の外: %1</translation>
    </message>
    <message>
        <source>Taken: Black %1, White %2</source>
        <translation>取った石: 黒 %1、白 %2</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>コミ %1</translation>
    </message>
    <message>
        <source>a set-up stone at line %1 is off the board; the line stops there</source>
        <translation>%1 行目の置き石が盤の外にあります。その手順はそこで終わります</translation>
    </message>
    <message>
        <source>a node at line %1 holds moves of both colours; the line stops there</source>
        <translation>%1 行目のノードに黒白両方の手があります。その手順はそこで終わります</translation>
    </message>
    <message>
        <source>the move at line %1 is not a point of the board; the line stops there</source>
        <translation>%1 行目の手は盤上の点ではありません。その手順はそこで終わります</translation>
    </message>
    <message>
        <source>a board of %1 lines is not searched</source>
        <translation>%1 路の盤は検索されません</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2 (%3)</source>
        <translation>ライブラリの索引 %1: %2 (%3)</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2</source>
        <translation>ライブラリの索引 %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was moved to %1 and is built again.</source>
        <translation>ライブラリの索引が読めなかったため、%1 に移して作り直します。</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>壊れています</translation>
    </message>
    <message>
        <source>is of another version</source>
        <translation>別の版のものです</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>is not open</source>
        <translation>開かれていません</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>書き込めません</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>Rank:</source>
        <translation>段級位:</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>対局情報</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>黒(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白(&amp;W):</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>コミ %1</translation>
    </message>
    <message>
        <source>&amp;Komi:</source>
        <translation>コミ(&amp;K):</translation>
    </message>
    <message>
        <source>B+3.5, W+R, 0 (jigo)</source>
        <translation>B+3.5、W+R、0 (持碁)</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>結果(&amp;R):</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日付(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>棋戦(&amp;E):</translation>
    </message>
    <message>
        <source>R&amp;ound:</source>
        <translation>回戦(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>対局場所(&amp;P):</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>ルール(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>コメント(&amp;C):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>その他:</translation>
    </message>
    <message>
        <source>Chinese (area)</source>
        <translation>中国ルール(地と石)</translation>
    </message>
    <message>
        <source>Japanese (territory)</source>
        <translation>日本ルール(地)</translation>
    </message>
    <message>
        <source>Korean (territory)</source>
        <translation>韓国ルール(地)</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Games in This File</source>
        <translation>このファイルの対局</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>路盤</translation>
    </message>
</context>
<context>
    <name>GameReview</name>
    <message>
        <source>no Go engine could be started (%1)</source>
        <translation>囲碁エンジンを起動できませんでした (%1)</translation>
    </message>
    <message>
        <source>Review Game: %1</source>
        <translation>対局の検討: %1</translation>
    </message>
    <message>
        <source>Review Game: the game has no moves yet</source>
        <translation>対局の検討: まだ着手がありません</translation>
    </message>
    <message>
        <source>Review Game stopped at move %1 of %2: %3. The estimates of the moves before it are kept.</source>
        <translation>対局の検討は %2 手中 %1 手目で止まりました: %3。それより前の手の形勢判断は残します。</translation>
    </message>
    <message>
        <source>Review Game: the engine gives no score (%1)</source>
        <translation>対局の検討: エンジンが形勢を答えません (%1)</translation>
    </message>
    <message>
        <source>Review Game cancelled after move %1 of %2; the estimates so far are kept.</source>
        <translation>対局の検討を %2 手中 %1 手目の後で中止しました。ここまでの形勢判断は残します。</translation>
    </message>
    <message>
        <source>Review Game: %1 moves estimated; turning points: %2</source>
        <translation>対局の検討: %1 手を判断しました。分かれ目: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Review Game stopped: the game changed under it.</source>
        <translation>対局の検討を止めました: 検討中に対局が変わりました。</translation>
    </message>
    <message>
        <source>Turning points: %1</source>
        <translation>分かれ目: %1</translation>
    </message>
    <message>
        <source>Review Game makes the graph</source>
        <translation>対局の検討でグラフができます</translation>
    </message>
    <message>
        <source>Show Estimated Territory: no Go engine could be started</source>
        <translation>推定の地: 囲碁エンジンを起動できませんでした</translation>
    </message>
    <message>
        <source>Show Estimated Territory: the engine gives no territory (%1)</source>
        <translation>推定の地: エンジンが地を答えません (%1)</translation>
    </message>
    <message>
        <source>Estimating the territory...</source>
        <translation>地を見積もっています...</translation>
    </message>
</context>
<context>
    <name>GameTreePanel</name>
    <message>
        <source>B %1</source>
        <translation>黒 %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>白 %1</translation>
    </message>
    <message>
        <source>(no move)</source>
        <translation>(着手なし)</translation>
    </message>
</context>
<context>
    <name>GameTreeView</name>
    <message>
        <source>&amp;Delete This Variation</source>
        <translation>この変化を削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Make This the Main Line</source>
        <translation>これを本譜にする(&amp;M)</translation>
    </message>
    <message>
        <source>Move Variation &amp;Up</source>
        <translation>変化を上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move Variation D&amp;own</source>
        <translation>変化を下へ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Position as SGF</source>
        <translation>局面をSGFでコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Delete from &amp;Here</source>
        <translation>ここから削除(&amp;H)</translation>
    </message>
</context>
<context>
    <name>GtpEngine</name>
    <message>
        <source>the engine gave no answer to %1 within %2 s</source>
        <translation>エンジンは %1 に %2 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the engine was stopped</source>
        <translation>エンジンは停止されました</translation>
    </message>
    <message>
        <source>the engine refused %1: %2</source>
        <translation>エンジンが %1 を拒否しました: %2</translation>
    </message>
    <message>
        <source>no engine command is set</source>
        <translation>エンジンのコマンドが設定されていません</translation>
    </message>
    <message>
        <source>could not start the engine &quot;%1&quot;: %2</source>
        <translation>エンジン &quot;%1&quot; を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>the engine crashed</source>
        <translation>エンジンがクラッシュしました</translation>
    </message>
    <message>
        <source>the engine stopped (exit code %1)</source>
        <translation>エンジンが終了しました (終了コード %1)</translation>
    </message>
    <message>
        <source>the engine answered something that is not GTP: &quot;%1&quot;</source>
        <translation>エンジンが GTP ではない応答をしました: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the engine answered a command it was not given: &quot;%1&quot;</source>
        <translation>エンジンが送っていないコマンドに応答しました: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pebbler Help</source>
        <translation>Pebbler ヘルプ</translation>
    </message>
    <message>
        <source>The help pages were not found in %1.</source>
        <translation>%1 にヘルプページが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>対局情報</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Show All Hits</source>
        <translation>すべての結果を表示</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>棋戦</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Found at</source>
        <translation>見つかった手</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>対局数</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黒勝ち</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝ち</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再走査</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Files not read, or read in part:</source>
        <translation>読めなかった、または一部だけ読めたファイル:</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>対局者:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>黒:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>白:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>棋戦:</translation>
    </message>
    <message>
        <source>Played from (YYYY-MM-DD):</source>
        <translation>対局日 (YYYY-MM-DD) から:</translation>
    </message>
    <message>
        <source>Played until:</source>
        <translation>まで:</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>どちらでも</translation>
    </message>
    <message>
        <source>Any way</source>
        <translation>どのようにでも</translation>
    </message>
    <message>
        <source>By resignation</source>
        <translation>中押し</translation>
    </message>
    <message>
        <source>By points</source>
        <translation>目数</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>勝者:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>勝ち方:</translation>
    </message>
    <message>
        <source>Komi:</source>
        <translation>コミ:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>置き石:</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>盤の大きさ:</translation>
    </message>
    <message>
        <source>Words in the comments:</source>
        <translation>コメント中の語:</translation>
    </message>
    <message>
        <source>Find Games</source>
        <translation>対局を探す</translation>
    </message>
    <message>
        <source>Drag a Region on the Board</source>
        <translation>盤上で範囲をドラッグ</translation>
    </message>
    <message>
        <source>Whole Board</source>
        <translation>盤全体</translation>
    </message>
    <message>
        <source>In all eight orientations</source>
        <translation>八つの向きすべてで</translation>
    </message>
    <message>
        <source>Also with the colours swapped</source>
        <translation>黒白を入れ替えても</translation>
    </message>
    <message>
        <source>The region anywhere on the board</source>
        <translation>範囲は盤上のどこでも</translation>
    </message>
    <message>
        <source>Only in the games the game info found</source>
        <translation>対局情報で見つけた対局だけで</translation>
    </message>
    <message>
        <source>Search Position</source>
        <translation>局面を検索</translation>
    </message>
    <message>
        <source>The position is the board as the window shows it: any step of a game, or stones set up in Edit Mode. Points marked with a cross (MA) count as any.</source>
        <translation>局面はウィンドウに表示されている盤です。対局のどの手でも、編集モードで置いた石でもかまいません。× 印 (MA) の点は何でもよい点として扱います。</translation>
    </message>
    <message>
        <source>Region: the whole board</source>
        <translation>範囲: 盤全体</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>範囲: %1</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>索引を作成中...</translation>
    </message>
    <message>
        <source>%1 files new, %2 changed, %3 removed, %4 as they were%5</source>
        <translation>新規 %1、変更 %2、削除 %3、変更なし %4 ファイル%5</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>(キャンセルしました)</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>見つかった対局: %1</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>ライブラリを読み込み中...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Found in %1 games (%2 places)</source>
        <translation>%1 局で見つかりました (%2 か所)</translation>
    </message>
</context>
<context>
    <name>LibraryMoves</name>
    <message>
        <source>Library Moves</source>
        <translation>ライブラリの手</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>対局数</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黒勝ち</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝ち</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>ライブラリを読み込み中...</translation>
    </message>
    <message>
        <source>This position is in %1 of the library&apos;s %2 games.</source>
        <translation>この局面はライブラリの %2 局のうち %1 局にあります。</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>LoadProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>手数:</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>手番:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Game Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>対局中</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>F1 キーでヘルプを表示します。</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>KILL</source>
        <translation>死石</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>埋める</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>計算済</translation>
    </message>
    <message>
        <source>Board Size:</source>
        <translation>盤:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>置石:</translation>
    </message>
    <message>
        <source>Set handicap only when board size is 19</source>
        <translation>置石は19路盤でのみ設定できます</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>新しい対局を始める</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>TXT で保存(&amp;A)</translation>
    </message>
    <message>
        <source>Save the game as text file</source>
        <translation>対局をテキストファイルに保存する</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Pass this step</source>
        <translation>この手をパスする</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Take a step back</source>
        <translation>一手戻る</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>take a step forward</source>
        <translation>一手進む</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>終局</translation>
    </message>
    <message>
        <source>Change game status </source>
        <translation>対局の状態を進める </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Process</source>
        <translation>対局を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load Process</source>
        <translation>対局を開く(&amp;L)</translation>
    </message>
    <message>
        <source>Save as S&amp;GF...</source>
        <translation>SGF で保存(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Open SGF...</source>
        <translation>SGF を開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Board &amp;Picture...</source>
        <translation>盤面を画像で保存(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>パス(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>一手戻る(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>一手進む(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>終局(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Semitransparent </source>
        <translation>半透明(&amp;S) </translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>手順番号(&amp;N)</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>操作(&amp;C)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>default name</comment>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <comment>default name</comment>
        <translation>白</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>対局情報(&amp;I)...</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>投了</translation>
    </message>
    <message>
        <source>(steps %1 to %2 not listed)</source>
        <translation>(%1 手目から %2 手目は省略)</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>指定の手へ移動(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>ここから続ける(&amp;C)</translation>
    </message>
    <message>
        <source>Play continues at step %1</source>
        <translation>%1 手目から続行</translation>
    </message>
    <message>
        <source>Rows from the &amp;Bottom</source>
        <translation>行番号を下から(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Estimate &amp;Score</source>
        <translation>形勢判断(&amp;S)</translation>
    </message>
    <message>
        <source>Mark &amp;Dead Stones</source>
        <translation>死に石を判定(&amp;D)</translation>
    </message>
    <message>
        <source>Computer plays &amp;Black</source>
        <translation>コンピューターが黒番(&amp;B)</translation>
    </message>
    <message>
        <source>Computer plays &amp;White</source>
        <translation>コンピューターが白番(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Engine...</source>
        <translation>エンジン(&amp;E)...</translation>
    </message>
    <message>
        <source>Co&amp;mputer</source>
        <translation>コンピューター(&amp;M)</translation>
    </message>
    <message>
        <source>Variations: the moves that follow this step</source>
        <translation>変化: この手に続く手</translation>
    </message>
    <message>
        <source>Name of this step</source>
        <translation>この手の名前</translation>
    </message>
    <message>
        <source>Comment on this step</source>
        <translation>この手へのコメント</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>&amp;Recent Games</source>
        <translation>最近の対局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Clock paused: Ctrl+P goes on</source>
        <translation>時計停止中: Ctrl+P で再開</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the log&apos;s word for a loss on time</comment>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>持ち時間(&amp;T)...</translation>
    </message>
    <message>
        <source>Pause Cloc&amp;k</source>
        <translation>時計を止める(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>コメント(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>音(&amp;O)</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>投了(&amp;I)</translation>
    </message>
    <message>
        <source>Play has ended: F6 to count, or Continue from Here</source>
        <translation>終局: F6 で計算、または「ここから続ける」</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>&amp;Territory Marks</source>
        <translation>地の印(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>木目(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
    <message>
        <source>(territory %1, prisoners %2)</source>
        <translation>(地 %1、アゲハマ %2)</translation>
    </message>
    <message>
        <source>Boa&amp;rd</source>
        <translation>碁盤(&amp;R)</translation>
    </message>
    <message>
        <source>Games in This &amp;File...</source>
        <translation>このファイルの対局(&amp;F)...</translation>
    </message>
    <message>
        <source>Stones set up</source>
        <translation>石を配置</translation>
    </message>
    <message>
        <source>The process file keeps the main line, comments and step names, not variations, marks or annotations. Save anyway?</source>
        <translation>対局ファイルには本譜、コメント、手の名前が残りますが、変化図、記号、評価は残りません。それでも保存しますか?</translation>
    </message>
    <message>
        <source>Stop &amp;Thinking</source>
        <translation>思考を中止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Game Tree</source>
        <translation>棋譜ツリー(&amp;G)</translation>
    </message>
    <message>
        <source>Re&amp;view Game...</source>
        <translation>対局を検討(&amp;V)...</translation>
    </message>
    <message>
        <source>Score Gra&amp;ph</source>
        <translation>形勢グラフ(&amp;P)</translation>
    </message>
    <message>
        <source>Show &amp;Estimated Territory</source>
        <translation>推定の地を表示(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Black stone</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>White stone</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>Empty point</source>
        <translation>空点</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>丸</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>バツ</translation>
    </message>
    <message>
        <source>Letter: A, B, C ...</source>
        <translation>文字: A, B, C ...</translation>
    </message>
    <message>
        <source>Number: 1, 2, 3 ...</source>
        <translation>数字: 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Arrow: press and drag</source>
        <translation>矢印: 押してドラッグ</translation>
    </message>
    <message>
        <source>Line: press and drag</source>
        <translation>線: 押してドラッグ</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>暗くする</translation>
    </message>
    <message>
        <source>! Good move</source>
        <translation>! 好手</translation>
    </message>
    <message>
        <source>!! Very good move</source>
        <translation>!! 妙手</translation>
    </message>
    <message>
        <source>? Bad move</source>
        <translation>? 悪手</translation>
    </message>
    <message>
        <source>?? Very bad move</source>
        <translation>?? 大悪手</translation>
    </message>
    <message>
        <source>!? Interesting move</source>
        <translation>!? 面白い手</translation>
    </message>
    <message>
        <source>?! Doubtful move</source>
        <translation>?! 疑問手</translation>
    </message>
    <message>
        <source>= Even position</source>
        <translation>= 互角</translation>
    </message>
    <message>
        <source>B+ Good for Black</source>
        <translation>B+ 黒よし</translation>
    </message>
    <message>
        <source>B++ Very good for Black</source>
        <translation>B++ 黒大いによし</translation>
    </message>
    <message>
        <source>W+ Good for White</source>
        <translation>W+ 白よし</translation>
    </message>
    <message>
        <source>W++ Very good for White</source>
        <translation>W++ 白大いによし</translation>
    </message>
    <message>
        <source>~ Unclear position</source>
        <translation>~ 不明</translation>
    </message>
    <message>
        <source>Edit M&amp;ode</source>
        <translation>編集モード(&amp;O)</translation>
    </message>
    <message>
        <source>How good the move of this step is</source>
        <translation>この手の良し悪し</translation>
    </message>
    <message>
        <source>Whom the position favours</source>
        <translation>形勢はどちらがよいか</translation>
    </message>
    <message>
        <source>A hotspot: a step that decides the game</source>
        <translation>勝負所: 勝負を決める一手</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a player&apos;s name and colour, where both sides have that name</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Click on the board to take dead stones off</source>
        <translation>死に石をクリックして取り除いてください</translation>
    </message>
    <message>
        <source>Left/right click to fill in black/white stones.</source>
        <translation>左/右クリックで黒/白の石を置きます。</translation>
    </message>
    <message>
        <source>Load process from *.go file</source>
        <translation>対局を *.go ファイルから読み込む</translation>
    </message>
    <message>
        <source>Save process as *.go file</source>
        <translation>対局を *.go ファイルに保存する</translation>
    </message>
    <message>
        <source>Step name</source>
        <translation>手の名前</translation>
    </message>
    <message>
        <source>1 point may need a defensive move: %1</source>
        <translation>手入れが必要かもしれない点 1 か所: %1</translation>
    </message>
    <message>
        <source>%1 points may need a defensive move: %2</source>
        <translation>手入れが必要かもしれない点 %1 か所: %2</translation>
    </message>
    <message>
        <source>&amp;Export Diagram...</source>
        <translation>図を書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>Print &amp;Diagrams...</source>
        <translation>図を印刷(&amp;D)...</translation>
    </message>
    <message>
        <source>Li&amp;brary...</source>
        <translation>ライブラリ(&amp;B)...</translation>
    </message>
    <message>
        <source>Library &amp;Moves</source>
        <translation>ライブラリの手(&amp;M)</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 は開いた後にディスク上で変更されました</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as another file</source>
        <translation>別のファイルに保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
</context>
<context>
    <name>QtSessionQuestions</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>保存しない(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RecentGames</name>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>見つからないファイルを一覧から削除(&amp;M)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 step</source>
        <translation>%1  %2 – %3、%4 手</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 steps</source>
        <translation>%1  %2 – %3、%4 手</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>B+%1</source>
        <comment>Black leads by %1 points</comment>
        <translation>黒+%1</translation>
    </message>
    <message>
        <source>W+%1</source>
        <comment>White leads by %1 points</comment>
        <translation>白+%1</translation>
    </message>
</context>
<context>
    <name>StepDialog</name>
    <message>
        <source>Go to Step</source>
        <translation>指定の手へ移動</translation>
    </message>
    <message>
        <source>Step (0 to %1):</source>
        <translation>手数 (0〜%1):</translation>
    </message>
</context>
<context>
    <name>TimeControlDialog</name>
    <message>
        <source>Time Control</source>
        <translation>持ち時間</translation>
    </message>
    <message>
        <source>None (count up)</source>
        <translation>なし (経過時間)</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>切れ負け</translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation>秒読み</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>カナダ式</translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation>フィッシャー</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no cap</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;System:</source>
        <translation>方式(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Main time:</source>
        <translation>持ち時間(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Periods:</source>
        <translation>秒読み回数(&amp;P):</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>秒読み:</translation>
    </message>
    <message>
        <source>Mo&amp;ves per block:</source>
        <translation>ブロックの手数(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>加算(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Cap:</source>
        <translation>上限(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>ブロック時間(&amp;B):</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>秒読み(&amp;R):</translation>
    </message>
    <message>
        <source>For the next new game; the game on the board keeps its own.</source>
        <translation>次の新規対局の設定です。盤上の対局はそのままです。</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>HH:mm</source>
        <comment>time of a save today</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <comment>date and time of a save</comment>
        <translation>yyyy/MM/dd HH:mm</translation>
    </message>
</context>
</TS>
