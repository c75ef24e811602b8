<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pebbler</source>
        <translation>關於 Pebbler</translation>
    </message>
    <message>
        <source>Pebbler Version 1.0 </source>
        <translation>Pebbler 版本 1.0 </translation>
    </message>
    <message>
        <source>By the Pebbler team</source>
        <translation>Pebbler 團隊出品</translation>
    </message>
    <message>
        <source>COOL!</source>
        <translation>好！</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>Restore the game from %1, step %2?</source>
        <translation>要還原 %1 的對局（第 %2 手）嗎？</translation>
    </message>
    <message>
        <source>The game in %1 cannot be taken back: %2</source>
        <translation>無法還原 %1 中的對局：%2</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>關閉前要儲存對局嗎？</translation>
    </message>
    <message>
        <source>The game cannot be taken back: %1</source>
        <translation>無法還原對局：%1</translation>
    </message>
    <message>
        <source>An autosaved game could not be read and was kept in %1</source>
        <translation>無法讀取一局自動儲存的對局，已將其保留在 %1</translation>
    </message>
    <message>
        <source>A game could not be put in Recent Games and stays in %1</source>
        <translation>無法將對局放入「最近的對局」，它仍留在 %1</translation>
    </message>
    <message>
        <source>%1 changed on disk since the game was autosaved: the game taken back is kept apart from it</source>
        <translation>%1 在自動儲存之後已在磁碟上被更改：復原的對局與它分開保存</translation>
    </message>
</context>
<context>
    <name>AutosaveScheduler</name>
    <message>
        <source>Autosave failed: %1</source>
        <translation>自動儲存失敗：%1</translation>
    </message>
</context>
<context>
    <name>ClockDisplay</name>
    <message>
        <source>%1 × %2</source>
        <comment>byo-yomi: periods left, time left in the period</comment>
        <translation>%1次 %2</translation>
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
        <translation>一塊下圍棋的棋盤。</translation>
    </message>
    <message>
        <source>With --convert: the step to show (default: the last, for a picture).</source>
        <translation>與 --convert 一起用：要顯示的手數（圖片預設為最後一手）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert: step numbers in a picture.</source>
        <translation>與 --convert 一起用：在圖片中顯示手數。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>A game to open: a Pebbler process file (.go) or an SGF file (.sgf). With --convert: IN OUT.</source>
        <translation>要開啟的對局：Pebbler 對局檔 (.go) 或 SGF 檔 (.sgf)。與 --convert 一起用時：IN OUT。</translation>
    </message>
    <message>
        <source>[file | --convert IN OUT]</source>
        <translation>[檔案 | --convert IN OUT]</translation>
    </message>
    <message>
        <source>pebbler: %1
Try &apos;pebbler --help&apos;.</source>
        <translation>pebbler：%1
請嘗試 &apos;pebbler --help&apos;。</translation>
    </message>
    <message>
        <source>--step and --numbers go with --convert</source>
        <translation>--step 和 --numbers 須與 --convert 一起用</translation>
    </message>
    <message>
        <source>the window opens one game at a time</source>
        <translation>視窗一次只能開啟一局</translation>
    </message>
    <message>
        <source>--convert takes two files: IN OUT</source>
        <translation>--convert 需要兩個檔案：IN OUT</translation>
    </message>
    <message>
        <source>--step wants a step number, not &apos;%1&apos;</source>
        <translation>--step 需要手數，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pebbler: no display to open a window on (use --convert without one)</source>
        <translation>pebbler：沒有可開啟視窗的顯示器（沒有顯示器時請用 --convert）</translation>
    </message>
    <message>
        <source>With --convert: the game of a file of several to convert into .go, .txt or .png (default: the first).</source>
        <translation>與 --convert 一起：含多局棋的檔案中要轉換為 .go、.txt 或 .png 的那一局（預設：第一局）。</translation>
    </message>
    <message>
        <source>--game goes with --convert</source>
        <translation>--game 須與 --convert 一起使用</translation>
    </message>
    <message>
        <source>--game wants a game number from 1, not &apos;%1&apos;</source>
        <translation>--game 需要從 1 起的對局編號，而不是「%1」</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>參數：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>顯示指令列選項的說明。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>顯示包含 Qt 特有選項的說明。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <source>With --convert: say nothing but errors (not what a .go file leaves out, nor that the file holds several games).</source>
        <translation>與 --convert 一起用：只報告錯誤（不說明 .go 檔略去的內容，也不說明檔案含多局棋）。</translation>
    </message>
    <message>
        <source>--quiet goes with --convert</source>
        <translation>--quiet 須與 --convert 一起使用</translation>
    </message>
    <message>
        <source>Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, or a diagram as .svg or .pdf) and end, without a window.</source>
        <translation>將對局 IN（.go 或 .sgf）轉換為 OUT（.go、.sgf、.txt、.png，或以 .svg 或 .pdf 儲存的棋譜圖），不開啟視窗並結束。</translation>
    </message>
    <message>
        <source>With --convert: a diagram from move N (default: 1) into .svg, .pdf, .txt (the Go wikis&apos; text) or .png.</source>
        <translation>與 --convert 一起：從第 N 手（預設：1）開始的棋譜圖，儲存為 .svg、.pdf、.txt（圍棋 Wiki 的文字）或 .png。</translation>
    </message>
    <message>
        <source>With --convert: the diagram&apos;s last move (default: the last).</source>
        <translation>與 --convert 一起：棋譜圖的最後一手（預設：最後一手）。</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>With --convert: moves in each diagram of a .pdf (default: 50).</source>
        <translation>與 --convert 一起：.pdf 中每張棋譜圖的手數（預設：50）。</translation>
    </message>
    <message>
        <source>With --convert: number a diagram&apos;s stones by their moves, not from 1.</source>
        <translation>與 --convert 一起：按手數為棋譜圖的棋子編號，而不是從 1 開始。</translation>
    </message>
    <message>
        <source>With --convert: coordinates around a diagram.</source>
        <translation>與 --convert 一起：在棋譜圖周圍顯示座標。</translation>
    </message>
    <message>
        <source>With --convert: leave the record&apos;s marks and labels off a diagram.</source>
        <translation>與 --convert 一起：棋譜圖中不顯示記錄的標記和標籤。</translation>
    </message>
    <message>
        <source>With --convert: a4 (default) or letter pages of a .pdf.</source>
        <translation>與 --convert 一起：.pdf 的頁面為 a4（預設）或 letter。</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6.</source>
        <translation>與 --convert 一起：.pdf 每頁的棋譜圖數：1、2（預設）、4 或 6。</translation>
    </message>
    <message>
        <source>With --convert: dots per inch of a diagram as .png (default: 300).</source>
        <translation>與 --convert 一起：.png 棋譜圖的每英寸點數（預設：300）。</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 需與 --convert 一起使用</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1 需要不小於 %2 的數，而不是 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--per-page wants 1, 2, 4 or 6, not &apos;%1&apos;</source>
        <translation>--per-page 需要 1、2、4 或 6，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--dpi wants at most %1, not &apos;%2&apos;</source>
        <translation>--dpi 最大為 %1，而不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--paper wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper 需要 a4 或 letter，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --convert: the part of the board a diagram shows: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners as C3:H8. With --library find: the part of the board searched, two corners (default: the whole board).</source>
        <translation>與 --convert 一起：棋譜圖顯示的棋盤部分：whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right，或如 C3:H8 的兩個角。與 --library find 一起使用：要搜尋的棋盤區域，以兩個角表示（預設：整個棋盤）。</translation>
    </message>
    <message>
        <source>The library of games, without a window: &apos;add DIR&apos; adds a folder and indexes its games; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; prints the games that reach that board and what came next.</source>
        <translation>不開視窗使用棋譜庫：&apos;add DIR&apos; 加入資料夾並為其中的對局建立索引；&apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; 列出到達該局面的對局以及之後的著法。</translation>
    </message>
    <message>
        <source>add|find</source>
        <translation>add|find</translation>
    </message>
    <message>
        <source>With --library find: the region anywhere on the board.</source>
        <translation>與 --library find 一起使用：該區域可位於棋盤任何位置。</translation>
    </message>
    <message>
        <source>--library and --convert go apart</source>
        <translation>--library 與 --convert 不能同時使用</translation>
    </message>
    <message>
        <source>--library add takes one folder</source>
        <translation>--library add 需要一個資料夾</translation>
    </message>
    <message>
        <source>--step, --region and --anywhere go with --library find</source>
        <translation>--step、--region 和 --anywhere 需與 --library find 一起使用</translation>
    </message>
    <message>
        <source>--library find takes one game file</source>
        <translation>--library find 需要一個對局檔案</translation>
    </message>
    <message>
        <source>--library wants add or find, not &apos;%1&apos;</source>
        <translation>--library 需要 add 或 find，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--anywhere goes with --library find</source>
        <translation>--anywhere 需與 --library find 一起使用</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1: a game to convert is a .go or an .sgf file</source>
        <translation>%1：要轉換的對局須是 .go 或 .sgf 檔</translation>
    </message>
    <message>
        <source>%1 has steps 0 to %2: there is no step %3</source>
        <translation>%1 只有第 0 到 %2 手：沒有第 %3 手</translation>
    </message>
    <message>
        <source>%1 holds %2 games: there is no game %3</source>
        <translation>%1 含 %2 局棋：沒有第 %3 局</translation>
    </message>
    <message>
        <source>%1 holds %2 games; game %3 is converted (--game N chooses another)</source>
        <translation>%1 含 %2 局棋；轉換第 %3 局（用 --game N 選擇另一局）</translation>
    </message>
    <message>
        <source>variations: %1 (%2 nodes)</source>
        <translation>變化：%1（%2 個節點）</translation>
    </message>
    <message>
        <source>marks: %1</source>
        <translation>標記：%1</translation>
    </message>
    <message>
        <source>annotations: %1</source>
        <translation>評價：%1</translation>
    </message>
    <message>
        <source>%1 keeps the main line, comments and step names; left out: %2</source>
        <translation>%1 保留主線、評論和步名；略去：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things left out</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 holds one game: there is no game %2</source>
        <translation>%1 只含一局棋：沒有第 %2 局</translation>
    </message>
    <message>
        <source>%1: the converted game is written as .go, .sgf, .txt, .png, .svg or .pdf</source>
        <translation>%1：轉換後的對局儲存為 .go、.sgf、.txt、.png、.svg 或 .pdf</translation>
    </message>
    <message>
        <source>%1: a diagram is written as .svg, .pdf, .txt or .png</source>
        <translation>%1：棋譜圖儲存為 .svg、.pdf、.txt 或 .png</translation>
    </message>
</context>
<context>
    <name>DiagramExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>匯出棋譜圖</translation>
    </message>
    <message>
        <source>The whole game, in diagrams of</source>
        <translation>整局棋，每張棋譜圖</translation>
    </message>
    <message>
        <source>From 1 in each diagram</source>
        <translation>每張棋譜圖從 1 開始</translation>
    </message>
    <message>
        <source>By the moves&apos; numbers</source>
        <translation>按手數</translation>
    </message>
    <message>
        <source>Whole board</source>
        <translation>整個棋盤</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Top right corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Bottom left corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Top side</source>
        <translation>上邊</translation>
    </message>
    <message>
        <source>Bottom side</source>
        <translation>下邊</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左邊</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右邊</translation>
    </message>
    <message>
        <source>Rectangle dragged on the board</source>
        <translation>在棋盤上拖出的矩形</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Marks and labels of the record</source>
        <translation>記錄中的標記和標籤</translation>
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
        <translation>圍棋 Wiki 的文字</translation>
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
        <translation>Letter</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Moves from</source>
        <translation>手數從</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Dots per inch</source>
        <translation>每英寸點數</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Diagrams per page</source>
        <translation>每頁棋譜圖數</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Diagrams: %1 (the wikis number ten moves at most)</source>
        <translation>棋譜圖：%1（Wiki 每張最多編號十手）</translation>
    </message>
    <message>
        <source>One diagram</source>
        <translation>一張棋譜圖</translation>
    </message>
    <message>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 像素</translation>
    </message>
    <message>
        <source>Page 1 of %1, diagrams: %2</source>
        <translation>第 1 頁，共 %1 頁，棋譜圖：%2</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>復原(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Edit</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>Delete Variation</source>
        <translation>刪除變化</translation>
    </message>
    <message>
        <source>Order of Variations</source>
        <translation>變化的順序</translation>
    </message>
    <message>
        <source>Set-up Stones</source>
        <translation>擺放的棋子</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>評論</translation>
    </message>
    <message>
        <source>Step Name</source>
        <translation>這一步的名稱</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Dimmed Points</source>
        <translation>變暗的點</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>評價</translation>
    </message>
</context>
<context>
    <name>EditMode</name>
    <message>
        <source>Edit mode: Ctrl+E goes back to play</source>
        <translation>編輯模式：按 Ctrl+E 返回對局</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Text of the label (one line, at most 8 characters):</source>
        <translation>標籤文字（一行，最多 8 個字元）：</translation>
    </message>
    <message>
        <source>Set-up needs a game in play (Continue from Here); Ctrl+E goes back to play</source>
        <translation>擺放棋子需在對局中（從此處繼續）；按 Ctrl+E 返回對局</translation>
    </message>
</context>
<context>
    <name>EngineControl</name>
    <message>
        <source>Engine thinking...</source>
        <translation>引擎思考中...</translation>
    </message>
    <message>
        <source>No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another GTP engine in Control &gt; Computer &gt; Engine...</source>
        <translation>無法啟動圍棋引擎。請安裝 GNU Go（sudo apt install gnugo），或在 控制 &gt; 電腦 &gt; 引擎... 中指定其他 GTP 引擎。</translation>
    </message>
    <message>
        <source>no hint: </source>
        <translation>沒有提示：</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>resign</source>
        <translation>認輸</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>給 %1 的提示：%2</translation>
    </message>
    <message>
        <source>no score estimate: </source>
        <translation>沒有形勢判斷：</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 領先 %2 目</translation>
    </message>
    <message>
        <source>even</source>
        <translation>均勢</translation>
    </message>
    <message>
        <source>Score estimate: %1, komi %2</source>
        <translation>形勢判斷：%1，貼目 %2</translation>
    </message>
    <message>
        <source>no dead stones: </source>
        <translation>沒有死子判斷：</translation>
    </message>
    <message>
        <source>Dead stones taken off: %1</source>
        <translation>已提掉死子：%1</translation>
    </message>
    <message>
        <source>the computer cannot play here: </source>
        <translation>電腦在此無法下棋：</translation>
    </message>
    <message>
        <source>%1&apos;s move %2 cannot be played here; %1 passes</source>
        <translation>%1 的著手 %2 在此無法下；%1 停一手</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>引擎：%1</translation>
    </message>
    <message>
        <source>The Go engine did not work: %1. Check its command and options in Control &gt; Computer &gt; Engine...</source>
        <translation>圍棋引擎未能運作：%1。請在 控制 &gt; 電腦 &gt; 引擎... 中檢查其命令和選項</translation>
    </message>
    <message>
        <source>the engine says: %1</source>
        <translation>引擎輸出：%1</translation>
    </message>
    <message>
        <source>thinking stopped; the engine is started again and waits</source>
        <translation>已停止思考；引擎已重新啟動並等待</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 執%2</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>the computer stops playing %1</source>
        <translation>電腦不再下%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer side: the engine&apos;s own name, the user&apos;s name for it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <comment>a computer side: GNU Go&apos;s name and version, its level</comment>
        <translation>%1 級別 %2</translation>
    </message>
    <message>
        <source>the computer stops playing; the game goes on between the players</source>
        <translation>電腦停止下棋；對局在對局者之間繼續</translation>
    </message>
    <message>
        <source>no territory to check the count: </source>
        <translation>沒有地域判斷：</translation>
    </message>
    <message>
        <source>%1 hung on &quot;%2&quot; (no answer within %3 s) and is started again</source>
        <translation>%1 在「%2」上無回應（%3 秒內沒有回答），已重新啟動</translation>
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
        <translation>引擎</translation>
    </message>
    <message>
        <source>Command that starts a GTP engine:</source>
        <translation>啟動 GTP 引擎的命令：</translation>
    </message>
    <message>
        <source>&amp;GNU Go</source>
        <translation>GNU Go(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>檢查(&amp;C)</translation>
    </message>
    <message>
        <source>No command is given.</source>
        <translation>未提供命令。</translation>
    </message>
    <message>
        <source>No program to run: </source>
        <translation>沒有可執行的程式：</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在檢查...</translation>
    </message>
    <message>
        <source>%1 answers, GTP version %2.</source>
        <translation>%1 已回應，GTP 版本 %2。</translation>
    </message>
    <message>
        <source>The engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>No GTP answer: </source>
        <translation>沒有 GTP 回應：</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>GNU Go&apos;s --level: 1 plays fastest and weakest, 10 strongest</source>
        <translation>GNU Go 的 --level：1 最快最弱，10 最強</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Strength (GNU Go&apos;s level):</source>
        <translation>強度(&amp;S)（GNU Go 的級別）：</translation>
    </message>
    <message>
        <source>Plays &amp;Black:</source>
        <translation>執黑(&amp;B)：</translation>
    </message>
    <message>
        <source>Plays &amp;White:</source>
        <translation>執白(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Hint, score and dead stones:</source>
        <translation>提示、形勢和死子(&amp;H)：</translation>
    </message>
    <message>
        <source>Engines:</source>
        <translation>引擎：</translation>
    </message>
    <message>
        <source>GNU Go, level %1</source>
        <translation>GNU Go 級別 %1</translation>
    </message>
    <message>
        <source>Its check failed: %1</source>
        <translation>檢查失敗：%1</translation>
    </message>
</context>
<context>
    <name>FileChoices</name>
    <message>
        <source>Pebbler games (%1)</source>
        <translation>Pebbler 對局 (%1)</translation>
    </message>
    <message>
        <source>SGF game records (%1)</source>
        <translation>SGF 棋譜 (%1)</translation>
    </message>
    <message>
        <source>Text (%1)</source>
        <translation>文字 (%1)</translation>
    </message>
    <message>
        <source>PNG pictures (%1)</source>
        <translation>PNG 圖片 (%1)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Jigo</source>
        <translation>和棋</translation>
    </message>
    <message>
        <source>Black wins by %1</source>
        <translation>黑勝 %1 目</translation>
    </message>
    <message>
        <source>White wins by %1</source>
        <translation>白勝 %1 目</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>黑中盤勝</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>白中盤勝</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>黑超時勝</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>白超時勝</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>黑不戰而勝</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>白不戰而勝</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑勝</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>無勝負</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>history block is cut short</source>
        <translation>歷史區塊被截斷</translation>
    </message>
    <message>
        <source>history block version %1 is not one this program reads (%2)</source>
        <translation>歷史區塊版本 %1 不是本程式能讀取的版本（%2）</translation>
    </message>
    <message>
        <source>history block length %1 does not match its %2 bytes after the fixed part</source>
        <translation>歷史區塊長度 %1 與固定部分之後的 %2 位元組不符</translation>
    </message>
    <message>
        <source>history block is cut short: %1 bytes after the fixed part, expected %2</source>
        <translation>歷史區塊被截斷：固定部分之後有 %1 位元組，應為 %2</translation>
    </message>
    <message>
        <source>history block checksum mismatch</source>
        <translation>歷史區塊校驗和不符</translation>
    </message>
    <message>
        <source>history block is malformed</source>
        <translation>歷史區塊格式錯誤</translation>
    </message>
    <message>
        <source>history block lists point %1 out of order</source>
        <translation>歷史區塊中點 %1 的順序錯誤</translation>
    </message>
    <message>
        <source>history block has events at (%1, %2), outside the %3-line board</source>
        <translation>歷史區塊在 %3 路棋盤之外的 (%1, %2) 處有記錄</translation>
    </message>
    <message>
        <source>history block has an empty history</source>
        <translation>歷史區塊中有空的歷史</translation>
    </message>
    <message>
        <source>history block: steps of (%1, %2) do not increase</source>
        <translation>歷史區塊：(%1, %2) 的手數沒有遞增</translation>
    </message>
    <message>
        <source>history block: event at step %1 is past the last step %2</source>
        <translation>歷史區塊：第 %1 手的記錄在最後一手 %2 之後</translation>
    </message>
    <message>
        <source>history block holds %1 events, its header says %2</source>
        <translation>歷史區塊有 %1 筆記錄，但其標頭寫的是 %2</translation>
    </message>
    <message>
        <source>game info block is cut short</source>
        <translation>對局資訊區塊被截斷</translation>
    </message>
    <message>
        <source>game info block is cut short: %1 bytes of text, its header says %2</source>
        <translation>對局資訊區塊被截斷：文字有 %1 位元組，但其標頭寫的是 %2</translation>
    </message>
    <message>
        <source>game info block checksum mismatch</source>
        <translation>對局資訊區塊校驗和不符</translation>
    </message>
    <message>
        <source>game info block is malformed</source>
        <translation>對局資訊區塊格式錯誤</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>無法開啟：%1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>是一個資料夾</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>board size %1 is out of range 1..19</source>
        <translation>棋盤大小 %1 超出 1..19 的範圍</translation>
    </message>
    <message>
        <source>board point (%1, %2) holds %3, expected 0, 1 or 2</source>
        <translation>棋盤點 (%1, %2) 的值為 %3，應為 0、1 或 2</translation>
    </message>
    <message>
        <source>players to move and waiting are %1 and %2, expected 1 and 2 in either order</source>
        <translation>輪到方和等待方為 %1 和 %2，應為 1 和 2（順序不限）</translation>
    </message>
    <message>
        <source>clock side %1 is neither 1 nor 2</source>
        <translation>計時方 %1 既不是 1 也不是 2</translation>
    </message>
    <message>
        <source>playing flag %1 is neither 0 nor 1</source>
        <translation>對局旗標 %1 既不是 0 也不是 1</translation>
    </message>
    <message>
        <source>clock running flag %1 is neither 0 nor 1</source>
        <translation>計時旗標 %1 既不是 0 也不是 1</translation>
    </message>
    <message>
        <source>%1 %2 is neither -1 nor on the %3-line board</source>
        <translation>%1 %2 既不是 -1，也不在 %3 路棋盤上</translation>
    </message>
    <message>
        <source>%1 %2 is below 0</source>
        <translation>%1 %2 小於 0</translation>
    </message>
    <message>
        <source>step %1 is outside 0..last step %2</source>
        <translation>手數 %1 超出 0..最後一手 %2 的範圍</translation>
    </message>
    <message>
        <source>too short: %1 bytes, expected %2</source>
        <translation>太短：%1 位元組，應為 %2</translation>
    </message>
    <message>
        <source>not enough memory to read the game</source>
        <translation>記憶體不足，無法讀取對局</translation>
    </message>
    <message>
        <source>could not save %1: not enough memory</source>
        <translation>無法儲存 %1：記憶體不足</translation>
    </message>
    <message>
        <source>could not save %1: %2: %3</source>
        <translation>無法儲存 %1：%2：%3</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>no room for the new contents, the file is unchanged</source>
        <translation>沒有空間寫入新內容，檔案未變動</translation>
    </message>
    <message>
        <source>writing in place failed, the file may be damaged</source>
        <translation>原地寫入失敗，檔案可能已損壞</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>寫入磁碟失敗</translation>
    </message>
    <message>
        <source>closing the file failed</source>
        <translation>關閉檔案失敗</translation>
    </message>
    <message>
        <source>could not save: no file name given</source>
        <translation>無法儲存：未提供檔名</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>無法追蹤連結</translation>
    </message>
    <message>
        <source>could not save %1: is a folder</source>
        <translation>無法儲存 %1：是一個資料夾</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>寫入失敗</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>無法取代檔案</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as SGF</source>
        <translation>%1：記憶體不足，無法將對局儲存為 SGF</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as text</source>
        <translation>%1：記憶體不足，無法將對局儲存為文字</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the board picture</source>
        <translation>%1：記憶體不足，無法儲存棋盤圖片</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game</source>
        <translation>%1：記憶體不足，無法儲存對局</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the game</source>
        <translation>%1：記憶體不足，無法開啟對局</translation>
    </message>
    <message>
        <source>%1 is neither a Pebbler process file (.go) nor an SGF game (.sgf).

As a process file: %2
As SGF: %3</source>
        <translation>%1 既不是 Pebbler 對局檔 (.go)，也不是 SGF 棋譜 (.sgf)。

作為對局檔：%2
作為 SGF：%3</translation>
    </message>
    <message>
        <source>%1: the board picture could not be made</source>
        <translation>%1：無法產生棋盤圖片</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree &quot;(;&quot; found</source>
        <translation>不是 SGF 檔：找不到棋譜樹「(;」</translation>
    </message>
    <message>
        <source>unexpected end of file: the game tree begun at line %1 is not closed</source>
        <translation>檔案意外結束：第 %1 行開始的棋譜樹沒有閉合</translation>
    </message>
    <message>
        <source>unexpected character %1 at line %2</source>
        <translation>第 %2 行有意外的字元 %1</translation>
    </message>
    <message>
        <source>a variation without a node at line %1</source>
        <translation>第 %1 行有沒有節點的變化</translation>
    </message>
    <message>
        <source>a node after a variation at line %1</source>
        <translation>第 %1 行在變化之後有節點</translation>
    </message>
    <message>
        <source>more than %1 nodes: too large a game tree at line %2</source>
        <translation>超過 %1 個節點：第 %2 行處棋譜樹過大</translation>
    </message>
    <message>
        <source>property %1 without a value at line %2</source>
        <translation>第 %2 行的屬性 %1 沒有值</translation>
    </message>
    <message>
        <source>unexpected end of file inside a property value at line %1</source>
        <translation>第 %1 行的屬性值中檔案意外結束</translation>
    </message>
    <message>
        <source>game info block version %1 is not one this program reads (1 to %2)</source>
        <translation>對局資訊區塊版本 %1 不是本程式能讀取的版本（1 到 %2）</translation>
    </message>
    <message>
        <source>a node with both a Black and a White move at line %1</source>
        <translation>第 %1 行有同時含黑白兩手的節點</translation>
    </message>
    <message>
        <source>%1[%2] at line %3: not a point of the %4-line board</source>
        <translation>第 %3 行的 %1[%2]：不是 %4 路棋盤上的點</translation>
    </message>
    <message>
        <source>PL[%1] at line %2: not a colour</source>
        <translation>第 %2 行的 PL[%1]：不是顏色</translation>
    </message>
    <message>
        <source>move %1, %2[%3]</source>
        <translation>第 %1 手 %2[%3]</translation>
    </message>
    <message>
        <source>%1 at line %2: a move takes exactly one point</source>
        <translation>第 %2 行的 %1：一手棋只能有一個點</translation>
    </message>
    <message>
        <source>off the %1-line board</source>
        <translation>在 %1 路棋盤之外</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>不是一個點</translation>
    </message>
    <message>
        <source>SZ[%1]: not a board size</source>
        <translation>SZ[%1]：不是棋盤大小</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]：只支援正方形棋盤</translation>
    </message>
    <message>
        <source>SZ[%1]: boards above 19 lines are not supported</source>
        <translation>SZ[%1]：不支援超過 19 路的棋盤</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>第 %2 行的 %1</translation>
    </message>
    <message>
        <source>the text at line %1</source>
        <translation>第 %1 行的文字</translation>
    </message>
    <message>
        <source>CA[%1]: a charset this system cannot convert</source>
        <translation>CA[%1]：本系統無法轉換的字元集</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>a game of %1 steps is more than an SGF file can hold here (%2 at most)</source>
        <translation>%1 手的對局超出了此處 SGF 檔所能容納的範圍（最多 %2）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>GM[%1]: not a game of Go</source>
        <translation>GM[%1]：不是圍棋棋譜</translation>
    </message>
    <message>
        <source>is %1 MB; SGF files above %2 MB are not opened</source>
        <translation>大小為 %1 MB；超過 %2 MB 的 SGF 檔不予開啟</translation>
    </message>
    <message>
        <source>not the game file its state file was written with</source>
        <translation>不是與其狀態檔一起寫入的對局檔</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1</source>
        <translation>不是可用的 Pebbler 狀態檔：%1</translation>
    </message>
    <message>
        <source>it does not start with the state tag</source>
        <translation>開頭不是狀態檔標記</translation>
    </message>
    <message>
        <source>version %1, this Pebbler reads version %2</source>
        <translation>版本為 %1，此 Pebbler 讀取的是版本 %2</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of entries, the file has %2</source>
        <translation>檔頭給出 %1 位元組的項目，檔案實有 %2 位元組</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>檢查碼不符</translation>
    </message>
    <message>
        <source>the entry count is missing</source>
        <translation>缺少項目數</translation>
    </message>
    <message>
        <source>entry %1 of %2 is cut short</source>
        <translation>第 %1 個項目（共 %2 個）不完整</translation>
    </message>
    <message>
        <source>bytes follow the last entry</source>
        <translation>最後一個項目之後還有多餘位元組</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1 bytes</source>
        <translation>不是可用的 Pebbler 狀態檔：%1 位元組</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>no autosave folder</source>
        <translation>沒有自動儲存資料夾</translation>
    </message>
    <message>
        <source>the saved state has no game status</source>
        <translation>儲存的狀態中沒有對局狀態</translation>
    </message>
    <message>
        <source>the saved state has no start position</source>
        <translation>儲存的狀態中沒有初始局面</translation>
    </message>
    <message>
        <source>could not save %1: not a regular file</source>
        <translation>無法儲存 %1：不是一般檔案</translation>
    </message>
    <message>
        <source>more than %1 values in one node at line %2</source>
        <translation>第 %2 行：一個節點中的值超過 %1 個</translation>
    </message>
    <message>
        <source>could not save %1: the folder %2 does not exist</source>
        <translation>無法儲存 %1：資料夾 %2 不存在</translation>
    </message>
    <message>
        <source>no snapshot to go with</source>
        <translation>沒有可對應的快照</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 超出 %3..%4 的範圍</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0..%3</source>
        <translation>%1 %2 超出 0..%3 的範圍</translation>
    </message>
    <message>
        <source>whiteArea and blackArea add up to %1, more than the %2 points of the board</source>
        <translation>whiteArea 與 blackArea 之和為 %1，超過棋盤的 %2 個點</translation>
    </message>
    <message>
        <source>%1 %2 is beyond %3, the most that %4 recorded moves and the passes allowed after them explain</source>
        <translation>%1 %2 超過 %3，即記錄的 %4 手及其後允許的停一手所能解釋的最大值</translation>
    </message>
    <message>
        <source>move %1: no step left to number it</source>
        <translation>第 %1 手：已無步數可為其編號</translation>
    </message>
    <message>
        <source>move %1 is on a taken point; kept as recorded</source>
        <translation>第 %1 手下在已有棋子的點上；按記錄保留</translation>
    </message>
    <message>
        <source>move %1 is a suicide; kept as recorded</source>
        <translation>第 %1 手是自殺；按記錄保留</translation>
    </message>
    <message>
        <source>%1 (moves against the rules in all: %2)</source>
        <translation>%1（違反規則的著手共 %2 手）</translation>
    </message>
    <message>
        <source>there is no game %1 in this file of %2 games</source>
        <translation>這個含 %2 局棋的檔案中沒有第 %1 局</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>第 %1 局：%2</translation>
    </message>
    <message>
        <source>not a Pebbler process file: %1</source>
        <translation>不是 Pebbler 對局檔：%1</translation>
    </message>
    <message>
        <source>could not save %1: the file is read-only</source>
        <translation>無法儲存 %1：檔案是唯讀的</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>無法寫入資料夾 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2 other places</source>
        <translation>%1 及另外 %2 處</translation>
    </message>
    <message>
        <source>%1 (the charset CA names)</source>
        <translation>%1（CA 指定的字元集）</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the Latin-1 character of that byte</source>
        <translation>%1 含有不是有效 %2 的位元組；每個都按該位元組的 Latin-1 字元讀取</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the replacement character U+FFFD</source>
        <translation>%1 含有不是有效 %2 的位元組；每個都按替換字元 U+FFFD 讀取</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>not an SGF file: it holds binary data, and no game tree in it can be read (%1)</source>
        <translation>不是 SGF 檔：含有二進位資料，其中沒有可讀取的棋譜樹（%1）</translation>
    </message>
    <message>
        <source>not an SGF file: none of its %1 game trees can be read (the first: %2)</source>
        <translation>不是 SGF 檔：其中 %1 個棋譜樹都無法讀取（第一個：%2）</translation>
    </message>
    <message>
        <source>the region lies off the board of %1 lines</source>
        <translation>範圍超出了 %1 路棋盤</translation>
    </message>
    <message>
        <source>the region is %1 by %2 lines: a diagram shows at least %3 either way</source>
        <translation>範圍為 %1 × %2 路：棋譜圖每個方向至少顯示 %3 路</translation>
    </message>
    <message>
        <source>%1 is no region: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners on the board of %2 lines as C3:H8</source>
        <translation>%1 不是範圍：whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right，或 %2 路棋盤上如 C3:H8 的兩個角</translation>
    </message>
    <message>
        <source>moves %1 to %2: there are no moves in that range</source>
        <translation>第 %1 手至第 %2 手：該範圍內沒有著手</translation>
    </message>
    <message>
        <source>moves %1 to %2: the game has moves 1 to %3</source>
        <translation>第 %1 手至第 %2 手：本局只有第 1 手至第 %3 手</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>Black: %1, White: %2</source>
        <translation>黑方：%1，白方：%2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 在 %2</translation>
    </message>
    <message>
        <source>%1: pass</source>
        <translation>%1：虛手</translation>
    </message>
    <message>
        <source>%1 elsewhere, at %2</source>
        <translation>%1 在別處，%2</translation>
    </message>
    <message>
        <source>%1: stones set up</source>
        <translation>%1：擺放棋子</translation>
    </message>
    <message>
        <source>elsewhere: %1</source>
        <translation>別處：%1</translation>
    </message>
    <message>
        <source>Taken: Black %1, White %2</source>
        <translation>提子：黑 %1，白 %2</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>貼目 %1</translation>
    </message>
    <message>
        <source>a set-up stone at line %1 is off the board; the line stops there</source>
        <translation>第 %1 行的擺放棋子在棋盤之外；該變化到此為止</translation>
    </message>
    <message>
        <source>a node at line %1 holds moves of both colours; the line stops there</source>
        <translation>第 %1 行的節點同時含有黑白兩方的著法；該變化到此為止</translation>
    </message>
    <message>
        <source>the move at line %1 is not a point of the board; the line stops there</source>
        <translation>第 %1 行的著法不是棋盤上的點；該變化到此為止</translation>
    </message>
    <message>
        <source>a board of %1 lines is not searched</source>
        <translation>%1 路棋盤不參與搜尋</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2 (%3)</source>
        <translation>棋譜庫的索引 %1：%2（%3）</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2</source>
        <translation>棋譜庫的索引 %1：%2</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was moved to %1 and is built again.</source>
        <translation>無法讀取棋譜庫的索引；已將其移至 %1 並重新建立。</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>已損壞</translation>
    </message>
    <message>
        <source>is of another version</source>
        <translation>屬於另一個版本</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>不是資料夾</translation>
    </message>
    <message>
        <source>is not open</source>
        <translation>未開啟</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>無法寫入</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>Rank:</source>
        <translation>段位:</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>黑方(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>白方(&amp;W):</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>貼目 %1</translation>
    </message>
    <message>
        <source>&amp;Komi:</source>
        <translation>貼目(&amp;K):</translation>
    </message>
    <message>
        <source>B+3.5, W+R, 0 (jigo)</source>
        <translation>B+3.5、W+R、0（和棋）</translation>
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
        <translation>日期(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>賽事(&amp;E):</translation>
    </message>
    <message>
        <source>R&amp;ound:</source>
        <translation>輪次(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>地點(&amp;P):</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>規則(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>評論(&amp;C):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>其他:</translation>
    </message>
    <message>
        <source>Chinese (area)</source>
        <translation>中國規則(數子)</translation>
    </message>
    <message>
        <source>Japanese (territory)</source>
        <translation>日本規則(數目)</translation>
    </message>
    <message>
        <source>Korean (territory)</source>
        <translation>韓國規則(數目)</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Games in This File</source>
        <translation>此檔案中的對局</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手數</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>路數</translation>
    </message>
</context>
<context>
    <name>GameReview</name>
    <message>
        <source>no Go engine could be started (%1)</source>
        <translation>無法啟動圍棋引擎（%1）</translation>
    </message>
    <message>
        <source>Review Game: %1</source>
        <translation>復盤：%1</translation>
    </message>
    <message>
        <source>Review Game: the game has no moves yet</source>
        <translation>復盤：對局還沒有著手</translation>
    </message>
    <message>
        <source>Review Game stopped at move %1 of %2: %3. The estimates of the moves before it are kept.</source>
        <translation>復盤在第 %1 手（共 %2 手）停止：%3。之前各手的形勢判斷保留。</translation>
    </message>
    <message>
        <source>Review Game: the engine gives no score (%1)</source>
        <translation>復盤：引擎不給出形勢（%1）</translation>
    </message>
    <message>
        <source>Review Game cancelled after move %1 of %2; the estimates so far are kept.</source>
        <translation>復盤在第 %1 手（共 %2 手）後取消；已有的形勢判斷保留。</translation>
    </message>
    <message>
        <source>Review Game: %1 moves estimated; turning points: %2</source>
        <translation>復盤：已判斷 %1 手；轉折點：%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Review Game stopped: the game changed under it.</source>
        <translation>復盤已停止：對局在復盤中發生了變化。</translation>
    </message>
    <message>
        <source>Turning points: %1</source>
        <translation>轉折點：%1</translation>
    </message>
    <message>
        <source>Review Game makes the graph</source>
        <translation>復盤後產生圖表</translation>
    </message>
    <message>
        <source>Show Estimated Territory: no Go engine could be started</source>
        <translation>估計地域：無法啟動圍棋引擎</translation>
    </message>
    <message>
        <source>Show Estimated Territory: the engine gives no territory (%1)</source>
        <translation>估計地域：引擎不給出地域（%1）</translation>
    </message>
    <message>
        <source>Estimating the territory...</source>
        <translation>正在估算地域...</translation>
    </message>
</context>
<context>
    <name>GameTreePanel</name>
    <message>
        <source>B %1</source>
        <translation>黑 %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>白 %1</translation>
    </message>
    <message>
        <source>(no move)</source>
        <translation>（無著手）</translation>
    </message>
</context>
<context>
    <name>GameTreeView</name>
    <message>
        <source>&amp;Delete This Variation</source>
        <translation>刪除此變化(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Make This the Main Line</source>
        <translation>設為主線(&amp;M)</translation>
    </message>
    <message>
        <source>Move Variation &amp;Up</source>
        <translation>變化上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Variation D&amp;own</source>
        <translation>變化下移(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Position as SGF</source>
        <translation>將局面複製為 SGF(&amp;C)</translation>
    </message>
    <message>
        <source>Delete from &amp;Here</source>
        <translation>從此處刪除(&amp;H)</translation>
    </message>
</context>
<context>
    <name>GtpEngine</name>
    <message>
        <source>the engine gave no answer to %1 within %2 s</source>
        <translation>引擎在 %2 秒內未回應 %1</translation>
    </message>
    <message>
        <source>the engine was stopped</source>
        <translation>引擎已被停止</translation>
    </message>
    <message>
        <source>the engine refused %1: %2</source>
        <translation>引擎拒絕了 %1：%2</translation>
    </message>
    <message>
        <source>no engine command is set</source>
        <translation>未設定引擎命令</translation>
    </message>
    <message>
        <source>could not start the engine &quot;%1&quot;: %2</source>
        <translation>無法啟動引擎「%1」：%2</translation>
    </message>
    <message>
        <source>the engine crashed</source>
        <translation>引擎當掉了</translation>
    </message>
    <message>
        <source>the engine stopped (exit code %1)</source>
        <translation>引擎已結束（結束代碼 %1）</translation>
    </message>
    <message>
        <source>the engine answered something that is not GTP: &quot;%1&quot;</source>
        <translation>引擎的回應不是 GTP：「%1」</translation>
    </message>
    <message>
        <source>the engine answered a command it was not given: &quot;%1&quot;</source>
        <translation>引擎回應了未送出的命令：「%1」</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pebbler Help</source>
        <translation>Pebbler 說明</translation>
    </message>
    <message>
        <source>The help pages were not found in %1.</source>
        <translation>在 %1 中找不到說明頁面。</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>Library</source>
        <translation>棋譜庫</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>對局資訊</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Show All Hits</source>
        <translation>顯示全部結果</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>賽事</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手數</translation>
    </message>
    <message>
        <source>Found at</source>
        <translation>出現於</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>著法</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>對局數</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑勝</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期範圍</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>加入資料夾...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Files not read, or read in part:</source>
        <translation>未讀取或只讀取了一部分的檔案：</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>棋手：</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>黑方：</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>白方：</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>賽事：</translation>
    </message>
    <message>
        <source>Played from (YYYY-MM-DD):</source>
        <translation>對局日期從 (YYYY-MM-DD)：</translation>
    </message>
    <message>
        <source>Played until:</source>
        <translation>至：</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>任一方</translation>
    </message>
    <message>
        <source>Any way</source>
        <translation>任何方式</translation>
    </message>
    <message>
        <source>By resignation</source>
        <translation>中盤勝</translation>
    </message>
    <message>
        <source>By points</source>
        <translation>計點</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>勝方：</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>勝法：</translation>
    </message>
    <message>
        <source>Komi:</source>
        <translation>貼目：</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>讓子：</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>棋盤大小：</translation>
    </message>
    <message>
        <source>Words in the comments:</source>
        <translation>評論中的詞：</translation>
    </message>
    <message>
        <source>Find Games</source>
        <translation>尋找對局</translation>
    </message>
    <message>
        <source>Drag a Region on the Board</source>
        <translation>在棋盤上拖出區域</translation>
    </message>
    <message>
        <source>Whole Board</source>
        <translation>整個棋盤</translation>
    </message>
    <message>
        <source>In all eight orientations</source>
        <translation>所有八種方向</translation>
    </message>
    <message>
        <source>Also with the colours swapped</source>
        <translation>也包括黑白互換</translation>
    </message>
    <message>
        <source>The region anywhere on the board</source>
        <translation>區域可在棋盤任何位置</translation>
    </message>
    <message>
        <source>Only in the games the game info found</source>
        <translation>僅在依對局資訊找到的對局中</translation>
    </message>
    <message>
        <source>Search Position</source>
        <translation>搜尋局面</translation>
    </message>
    <message>
        <source>The position is the board as the window shows it: any step of a game, or stones set up in Edit Mode. Points marked with a cross (MA) count as any.</source>
        <translation>局面即視窗中顯示的棋盤：對局的任一手，或在編輯模式中擺放的棋子。以叉號（MA）標記的點視為任意。</translation>
    </message>
    <message>
        <source>Region: the whole board</source>
        <translation>區域：整個棋盤</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>區域：%1</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>正在建立索引...</translation>
    </message>
    <message>
        <source>%1 files new, %2 changed, %3 removed, %4 as they were%5</source>
        <translation>新檔案 %1 個，已變更 %2 個，已移除 %3 個，未變 %4 個%5</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>；已取消</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>找到的對局：%1</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>正在讀取棋譜庫...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜尋...</translation>
    </message>
    <message>
        <source>Found in %1 games (%2 places)</source>
        <translation>在 %1 局中找到（%2 處）</translation>
    </message>
</context>
<context>
    <name>LibraryMoves</name>
    <message>
        <source>Library Moves</source>
        <translation>棋譜庫著法</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>著法</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>對局數</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑勝</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白勝</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>正在讀取棋譜庫...</translation>
    </message>
    <message>
        <source>This position is in %1 of the library&apos;s %2 games.</source>
        <translation>該局面出現在棋譜庫 %2 局中的 %1 局裡。</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>手數:</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>輪到:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>Game Status:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>對局中</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>按 F1 檢視說明。</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>KILL</source>
        <translation>提死子</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>填子</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>已計算</translation>
    </message>
    <message>
        <source>Board Size:</source>
        <translation>棋盤:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>讓子:</translation>
    </message>
    <message>
        <source>Set handicap only when board size is 19</source>
        <translation>僅在19路棋盤上設定讓子</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新局</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>開始新對局</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>存為文字(&amp;A)</translation>
    </message>
    <message>
        <source>Save the game as text file</source>
        <translation>將對局儲存為文字檔</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>Pass this step</source>
        <translation>本手停一手</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>Take a step back</source>
        <translation>後退一步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>take a step forward</source>
        <translation>前進一步</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>終局</translation>
    </message>
    <message>
        <source>Change game status </source>
        <translation>切換對局狀態 </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Process</source>
        <translation>儲存對局(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load Process</source>
        <translation>載入對局(&amp;L)</translation>
    </message>
    <message>
        <source>Save as S&amp;GF...</source>
        <translation>儲存為 SGF(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Open SGF...</source>
        <translation>開啟 SGF(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Board &amp;Picture...</source>
        <translation>儲存棋盤圖片(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>停一手(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>後退(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>前進(&amp;R)</translation>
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
        <translation>手數(&amp;N)</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目錄(&amp;C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>對局(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>default name</comment>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <comment>default name</comment>
        <translation>白方</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>對局資訊(&amp;I)...</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>認輸</translation>
    </message>
    <message>
        <source>(steps %1 to %2 not listed)</source>
        <translation>（第 %1 手至第 %2 手未列出）</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>跳到第幾手(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>從此處繼續(&amp;C)</translation>
    </message>
    <message>
        <source>Play continues at step %1</source>
        <translation>從第 %1 手繼續</translation>
    </message>
    <message>
        <source>Rows from the &amp;Bottom</source>
        <translation>行號由下而上(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Estimate &amp;Score</source>
        <translation>形勢判斷(&amp;S)</translation>
    </message>
    <message>
        <source>Mark &amp;Dead Stones</source>
        <translation>標出死子(&amp;D)</translation>
    </message>
    <message>
        <source>Computer plays &amp;Black</source>
        <translation>電腦執黑(&amp;B)</translation>
    </message>
    <message>
        <source>Computer plays &amp;White</source>
        <translation>電腦執白(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Engine...</source>
        <translation>引擎(&amp;E)...</translation>
    </message>
    <message>
        <source>Co&amp;mputer</source>
        <translation>電腦(&amp;M)</translation>
    </message>
    <message>
        <source>Variations: the moves that follow this step</source>
        <translation>變化：本手之後的著法</translation>
    </message>
    <message>
        <source>Name of this step</source>
        <translation>本手的名稱</translation>
    </message>
    <message>
        <source>Comment on this step</source>
        <translation>對本手的評論</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在讀取 %1...</translation>
    </message>
    <message>
        <source>&amp;Recent Games</source>
        <translation>最近的對局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Clock paused: Ctrl+P goes on</source>
        <translation>計時已暫停：Ctrl+P 繼續</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the log&apos;s word for a loss on time</comment>
        <translation>超時</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>用時設定(&amp;T)...</translation>
    </message>
    <message>
        <source>Pause Cloc&amp;k</source>
        <translation>暫停計時(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>評論(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>聲音(&amp;O)</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>認輸(&amp;I)</translation>
    </message>
    <message>
        <source>Play has ended: F6 to count, or Continue from Here</source>
        <translation>對局結束：按 F6 計算，或從此處繼續</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已儲存為 %1</translation>
    </message>
    <message>
        <source>&amp;Territory Marks</source>
        <translation>地域標記(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>經典(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>木紋(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>(territory %1, prisoners %2)</source>
        <translation>(目 %1，提子 %2)</translation>
    </message>
    <message>
        <source>Boa&amp;rd</source>
        <translation>棋盤(&amp;R)</translation>
    </message>
    <message>
        <source>Games in This &amp;File...</source>
        <translation>此檔案中的對局(&amp;F)...</translation>
    </message>
    <message>
        <source>Stones set up</source>
        <translation>擺放棋子</translation>
    </message>
    <message>
        <source>The process file keeps the main line, comments and step names, not variations, marks or annotations. Save anyway?</source>
        <translation>對局檔保留主線、評論和步名，但不保留變化、標記或評價。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>Stop &amp;Thinking</source>
        <translation>停止思考(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Game Tree</source>
        <translation>棋譜樹(&amp;G)</translation>
    </message>
    <message>
        <source>Re&amp;view Game...</source>
        <translation>復盤(&amp;V)...</translation>
    </message>
    <message>
        <source>Score Gra&amp;ph</source>
        <translation>形勢圖(&amp;P)</translation>
    </message>
    <message>
        <source>Show &amp;Estimated Territory</source>
        <translation>顯示估計地域(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Black stone</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>White stone</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>Empty point</source>
        <translation>空點</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓圈</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>叉</translation>
    </message>
    <message>
        <source>Letter: A, B, C ...</source>
        <translation>字母：A、B、C ……</translation>
    </message>
    <message>
        <source>Number: 1, 2, 3 ...</source>
        <translation>數字：1、2、3 ……</translation>
    </message>
    <message>
        <source>Arrow: press and drag</source>
        <translation>箭頭：按下並拖曳</translation>
    </message>
    <message>
        <source>Line: press and drag</source>
        <translation>線：按下並拖曳</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>! Good move</source>
        <translation>! 好棋</translation>
    </message>
    <message>
        <source>!! Very good move</source>
        <translation>!! 妙手</translation>
    </message>
    <message>
        <source>? Bad move</source>
        <translation>? 壞棋</translation>
    </message>
    <message>
        <source>?? Very bad move</source>
        <translation>?? 大惡手</translation>
    </message>
    <message>
        <source>!? Interesting move</source>
        <translation>!? 有趣的一手</translation>
    </message>
    <message>
        <source>?! Doubtful move</source>
        <translation>?! 疑問手</translation>
    </message>
    <message>
        <source>= Even position</source>
        <translation>= 均勢</translation>
    </message>
    <message>
        <source>B+ Good for Black</source>
        <translation>B+ 黑好</translation>
    </message>
    <message>
        <source>B++ Very good for Black</source>
        <translation>B++ 黑大優</translation>
    </message>
    <message>
        <source>W+ Good for White</source>
        <translation>W+ 白好</translation>
    </message>
    <message>
        <source>W++ Very good for White</source>
        <translation>W++ 白大優</translation>
    </message>
    <message>
        <source>~ Unclear position</source>
        <translation>~ 局面不明</translation>
    </message>
    <message>
        <source>Edit M&amp;ode</source>
        <translation>編輯模式(&amp;O)</translation>
    </message>
    <message>
        <source>How good the move of this step is</source>
        <translation>這一步棋的好壞</translation>
    </message>
    <message>
        <source>Whom the position favours</source>
        <translation>局面對哪一方有利</translation>
    </message>
    <message>
        <source>A hotspot: a step that decides the game</source>
        <translation>勝負處：決定勝負的一步</translation>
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
        <translation>點擊棋盤提掉死子</translation>
    </message>
    <message>
        <source>Left/right click to fill in black/white stones.</source>
        <translation>左鍵/右鍵填黑子/白子。</translation>
    </message>
    <message>
        <source>Load process from *.go file</source>
        <translation>從 *.go 檔案載入對局</translation>
    </message>
    <message>
        <source>Save process as *.go file</source>
        <translation>將對局儲存為 *.go 檔案</translation>
    </message>
    <message>
        <source>Step name</source>
        <translation>步名</translation>
    </message>
    <message>
        <source>1 point may need a defensive move: %1</source>
        <translation>可能需要補一手的點 1 處：%1</translation>
    </message>
    <message>
        <source>%1 points may need a defensive move: %2</source>
        <translation>可能需要補一手的點 %1 處：%2</translation>
    </message>
    <message>
        <source>&amp;Export Diagram...</source>
        <translation>匯出棋譜圖(&amp;E)...</translation>
    </message>
    <message>
        <source>Print &amp;Diagrams...</source>
        <translation>列印棋譜圖(&amp;D)...</translation>
    </message>
    <message>
        <source>Li&amp;brary...</source>
        <translation>棋譜庫(&amp;B)...</translation>
    </message>
    <message>
        <source>Library &amp;Moves</source>
        <translation>棋譜庫著法(&amp;M)</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要取代它嗎？</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 在開啟之後已在磁碟上被更改</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as another file</source>
        <translation>另存為其他檔案(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆寫(&amp;O)</translation>
    </message>
</context>
<context>
    <name>QtSessionQuestions</name>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>不儲存(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RecentGames</name>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>移除不存在的檔案(&amp;M)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 step</source>
        <translation>%1  %2 – %3，%4 手</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 steps</source>
        <translation>%1  %2 – %3，%4 手</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>B+%1</source>
        <comment>Black leads by %1 points</comment>
        <translation>黑+%1</translation>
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
        <translation>跳到第幾手</translation>
    </message>
    <message>
        <source>Step (0 to %1):</source>
        <translation>手數（0 到 %1）：</translation>
    </message>
</context>
<context>
    <name>TimeControlDialog</name>
    <message>
        <source>Time Control</source>
        <translation>用時設定</translation>
    </message>
    <message>
        <source>None (count up)</source>
        <translation>無（正計時）</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>包乾制</translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation>讀秒</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>加拿大讀秒</translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation>費雪制</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no cap</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>&amp;System:</source>
        <translation>計時方式(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Main time:</source>
        <translation>基本用時(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Periods:</source>
        <translation>讀秒次數(&amp;P):</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>每次讀秒:</translation>
    </message>
    <message>
        <source>Mo&amp;ves per block:</source>
        <translation>每段手數(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>每手加時(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Cap:</source>
        <translation>上限(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>每段時間(&amp;B):</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>每次讀秒(&amp;R):</translation>
    </message>
    <message>
        <source>For the next new game; the game on the board keeps its own.</source>
        <translation>用於下一局新對局；棋盤上的對局保持原設定。</translation>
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
        <translation>yyyy/M/d HH:mm</translation>
    </message>
</context>
</TS>
