<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pebbler</source>
        <translation>关于 Pebbler</translation>
    </message>
    <message>
        <source>Pebbler Version 1.0 </source>
        <translation>Pebbler 版本 1.0 </translation>
    </message>
    <message>
        <source>By the Pebbler team</source>
        <translation>Pebbler 团队出品</translation>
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
        <translation>要恢复 %1 的对局（第 %2 手）吗？</translation>
    </message>
    <message>
        <source>The game in %1 cannot be taken back: %2</source>
        <translation>无法恢复 %1 中的对局：%2</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>关闭前要保存对局吗？</translation>
    </message>
    <message>
        <source>The game cannot be taken back: %1</source>
        <translation>无法恢复对局：%1</translation>
    </message>
    <message>
        <source>An autosaved game could not be read and was kept in %1</source>
        <translation>无法读取一局自动保存的对局，已将其保留在 %1</translation>
    </message>
    <message>
        <source>A game could not be put in Recent Games and stays in %1</source>
        <translation>无法将对局放入“最近的对局”，它仍留在 %1</translation>
    </message>
    <message>
        <source>%1 changed on disk since the game was autosaved: the game taken back is kept apart from it</source>
        <translation>%1 在自动保存之后已在磁盘上被更改：恢复的对局与它分开保存</translation>
    </message>
</context>
<context>
    <name>AutosaveScheduler</name>
    <message>
        <source>Autosave failed: %1</source>
        <translation>自动保存失败：%1</translation>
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
        <translation>一块下围棋的棋盘。</translation>
    </message>
    <message>
        <source>With --convert: the step to show (default: the last, for a picture).</source>
        <translation>与 --convert 一起用：要显示的手数（图片默认为最后一手）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert: step numbers in a picture.</source>
        <translation>与 --convert 一起用：在图片中显示手数。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>A game to open: a Pebbler process file (.go) or an SGF file (.sgf). With --convert: IN OUT.</source>
        <translation>要打开的对局：Pebbler 对局文件 (.go) 或 SGF 文件 (.sgf)。与 --convert 一起用时：IN OUT。</translation>
    </message>
    <message>
        <source>[file | --convert IN OUT]</source>
        <translation>[文件 | --convert IN OUT]</translation>
    </message>
    <message>
        <source>pebbler: %1
Try &apos;pebbler --help&apos;.</source>
        <translation>pebbler：%1
请尝试 &apos;pebbler --help&apos;。</translation>
    </message>
    <message>
        <source>--step and --numbers go with --convert</source>
        <translation>--step 和 --numbers 须与 --convert 一起用</translation>
    </message>
    <message>
        <source>the window opens one game at a time</source>
        <translation>窗口一次只能打开一局</translation>
    </message>
    <message>
        <source>--convert takes two files: IN OUT</source>
        <translation>--convert 需要两个文件：IN OUT</translation>
    </message>
    <message>
        <source>--step wants a step number, not &apos;%1&apos;</source>
        <translation>--step 需要手数，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pebbler: no display to open a window on (use --convert without one)</source>
        <translation>pebbler：没有可打开窗口的显示器（没有显示器时请用 --convert）</translation>
    </message>
    <message>
        <source>With --convert: the game of a file of several to convert into .go, .txt or .png (default: the first).</source>
        <translation>与 --convert 一起：含多局棋的文件中要转换为 .go、.txt 或 .png 的那一局（默认：第一局）。</translation>
    </message>
    <message>
        <source>--game goes with --convert</source>
        <translation>--game 须与 --convert 一起使用</translation>
    </message>
    <message>
        <source>--game wants a game number from 1, not &apos;%1&apos;</source>
        <translation>--game 需要从 1 起的对局编号，而不是“%1”</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>With --convert: say nothing but errors (not what a .go file leaves out, nor that the file holds several games).</source>
        <translation>与 --convert 一起用：只报告错误（不说明 .go 文件略去的内容，也不说明文件含多局棋）。</translation>
    </message>
    <message>
        <source>--quiet goes with --convert</source>
        <translation>--quiet 须与 --convert 一起使用</translation>
    </message>
    <message>
        <source>Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, or a diagram as .svg or .pdf) and end, without a window.</source>
        <translation>将对局 IN（.go 或 .sgf）转换为 OUT（.go、.sgf、.txt、.png，或以 .svg 或 .pdf 保存的棋谱图），不打开窗口并结束。</translation>
    </message>
    <message>
        <source>With --convert: a diagram from move N (default: 1) into .svg, .pdf, .txt (the Go wikis&apos; text) or .png.</source>
        <translation>与 --convert 一起：从第 N 手（默认：1）开始的棋谱图，保存为 .svg、.pdf、.txt（围棋 Wiki 的文本）或 .png。</translation>
    </message>
    <message>
        <source>With --convert: the diagram&apos;s last move (default: the last).</source>
        <translation>与 --convert 一起：棋谱图的最后一手（默认：最后一手）。</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>With --convert: moves in each diagram of a .pdf (default: 50).</source>
        <translation>与 --convert 一起：.pdf 中每张棋谱图的手数（默认：50）。</translation>
    </message>
    <message>
        <source>With --convert: number a diagram&apos;s stones by their moves, not from 1.</source>
        <translation>与 --convert 一起：按手数给棋谱图的棋子编号，而不是从 1 开始。</translation>
    </message>
    <message>
        <source>With --convert: coordinates around a diagram.</source>
        <translation>与 --convert 一起：在棋谱图周围显示坐标。</translation>
    </message>
    <message>
        <source>With --convert: leave the record&apos;s marks and labels off a diagram.</source>
        <translation>与 --convert 一起：棋谱图中不显示记录的标记和标签。</translation>
    </message>
    <message>
        <source>With --convert: a4 (default) or letter pages of a .pdf.</source>
        <translation>与 --convert 一起：.pdf 的页面为 a4（默认）或 letter。</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6.</source>
        <translation>与 --convert 一起：.pdf 每页的棋谱图数：1、2（默认）、4 或 6。</translation>
    </message>
    <message>
        <source>With --convert: dots per inch of a diagram as .png (default: 300).</source>
        <translation>与 --convert 一起：.png 棋谱图的每英寸点数（默认：300）。</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 需与 --convert 一起使用</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1 需要不小于 %2 的数，而不是 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--per-page wants 1, 2, 4 or 6, not &apos;%1&apos;</source>
        <translation>--per-page 需要 1、2、4 或 6，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--dpi wants at most %1, not &apos;%2&apos;</source>
        <translation>--dpi 最大为 %1，而不是 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--paper wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper 需要 a4 或 letter，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --convert: the part of the board a diagram shows: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners as C3:H8. With --library find: the part of the board searched, two corners (default: the whole board).</source>
        <translation>与 --convert 一起：棋谱图显示的棋盘部分：whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right，或如 C3:H8 的两个角。与 --library find 一起使用：要搜索的棋盘区域，用两个角表示（默认：整个棋盘）。</translation>
    </message>
    <message>
        <source>The library of games, without a window: &apos;add DIR&apos; adds a folder and indexes its games; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; prints the games that reach that board and what came next.</source>
        <translation>不开窗口使用棋谱库：&apos;add DIR&apos; 添加文件夹并为其中的对局建立索引；&apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; 列出到达该局面的对局以及之后的着法。</translation>
    </message>
    <message>
        <source>add|find</source>
        <translation>add|find</translation>
    </message>
    <message>
        <source>With --library find: the region anywhere on the board.</source>
        <translation>与 --library find 一起使用：该区域可位于棋盘任何位置。</translation>
    </message>
    <message>
        <source>--library and --convert go apart</source>
        <translation>--library 与 --convert 不能同时使用</translation>
    </message>
    <message>
        <source>--library add takes one folder</source>
        <translation>--library add 需要一个文件夹</translation>
    </message>
    <message>
        <source>--step, --region and --anywhere go with --library find</source>
        <translation>--step、--region 和 --anywhere 需与 --library find 一起使用</translation>
    </message>
    <message>
        <source>--library find takes one game file</source>
        <translation>--library find 需要一个对局文件</translation>
    </message>
    <message>
        <source>--library wants add or find, not &apos;%1&apos;</source>
        <translation>--library 需要 add 或 find，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--anywhere goes with --library find</source>
        <translation>--anywhere 需与 --library find 一起使用</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1: a game to convert is a .go or an .sgf file</source>
        <translation>%1：要转换的对局须是 .go 或 .sgf 文件</translation>
    </message>
    <message>
        <source>%1 has steps 0 to %2: there is no step %3</source>
        <translation>%1 只有第 0 到 %2 手：没有第 %3 手</translation>
    </message>
    <message>
        <source>%1 holds %2 games: there is no game %3</source>
        <translation>%1 含 %2 局棋：没有第 %3 局</translation>
    </message>
    <message>
        <source>%1 holds %2 games; game %3 is converted (--game N chooses another)</source>
        <translation>%1 含 %2 局棋；转换第 %3 局（用 --game N 选择另一局）</translation>
    </message>
    <message>
        <source>variations: %1 (%2 nodes)</source>
        <translation>变化：%1（%2 个节点）</translation>
    </message>
    <message>
        <source>marks: %1</source>
        <translation>标记：%1</translation>
    </message>
    <message>
        <source>annotations: %1</source>
        <translation>评价：%1</translation>
    </message>
    <message>
        <source>%1 keeps the main line, comments and step names; left out: %2</source>
        <translation>%1 保留主线、评论和步名；略去：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things left out</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 holds one game: there is no game %2</source>
        <translation>%1 只含一局棋：没有第 %2 局</translation>
    </message>
    <message>
        <source>%1: the converted game is written as .go, .sgf, .txt, .png, .svg or .pdf</source>
        <translation>%1：转换后的对局保存为 .go、.sgf、.txt、.png、.svg 或 .pdf</translation>
    </message>
    <message>
        <source>%1: a diagram is written as .svg, .pdf, .txt or .png</source>
        <translation>%1：棋谱图保存为 .svg、.pdf、.txt 或 .png</translation>
    </message>
</context>
<context>
    <name>DiagramExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>导出棋谱图</translation>
    </message>
    <message>
        <source>The whole game, in diagrams of</source>
        <translation>整局棋，每张棋谱图</translation>
    </message>
    <message>
        <source>From 1 in each diagram</source>
        <translation>每张棋谱图从 1 开始</translation>
    </message>
    <message>
        <source>By the moves&apos; numbers</source>
        <translation>按手数</translation>
    </message>
    <message>
        <source>Whole board</source>
        <translation>整个棋盘</translation>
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
        <translation>上边</translation>
    </message>
    <message>
        <source>Bottom side</source>
        <translation>下边</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左边</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右边</translation>
    </message>
    <message>
        <source>Rectangle dragged on the board</source>
        <translation>在棋盘上拖出的矩形</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Marks and labels of the record</source>
        <translation>记录中的标记和标签</translation>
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
        <translation>围棋 Wiki 的文本</translation>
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
        <translation>手数从</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Dots per inch</source>
        <translation>每英寸点数</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Diagrams per page</source>
        <translation>每页棋谱图数</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Diagrams: %1 (the wikis number ten moves at most)</source>
        <translation>棋谱图：%1（Wiki 每张最多编号十手）</translation>
    </message>
    <message>
        <source>One diagram</source>
        <translation>一张棋谱图</translation>
    </message>
    <message>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 像素</translation>
    </message>
    <message>
        <source>Page 1 of %1, diagrams: %2</source>
        <translation>第 1 页，共 %1 页，棋谱图：%2</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Edit</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>对局信息</translation>
    </message>
    <message>
        <source>Delete Variation</source>
        <translation>删除变化</translation>
    </message>
    <message>
        <source>Order of Variations</source>
        <translation>变化的顺序</translation>
    </message>
    <message>
        <source>Set-up Stones</source>
        <translation>摆放的棋子</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Step Name</source>
        <translation>这一步的名称</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Dimmed Points</source>
        <translation>变暗的点</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>评价</translation>
    </message>
</context>
<context>
    <name>EditMode</name>
    <message>
        <source>Edit mode: Ctrl+E goes back to play</source>
        <translation>编辑模式：按 Ctrl+E 返回对局</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Text of the label (one line, at most 8 characters):</source>
        <translation>标签文字（一行，最多 8 个字符）：</translation>
    </message>
    <message>
        <source>Set-up needs a game in play (Continue from Here); Ctrl+E goes back to play</source>
        <translation>摆放棋子需在对局中（从此处继续）；按 Ctrl+E 返回对局</translation>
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
        <translation>无法启动围棋引擎。请安装 GNU Go（sudo apt install gnugo），或在 控制 &gt; 电脑 &gt; 引擎... 中指定其他 GTP 引擎。</translation>
    </message>
    <message>
        <source>no hint: </source>
        <translation>没有提示：</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>停一手</translation>
    </message>
    <message>
        <source>resign</source>
        <translation>认输</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>给 %1 的提示：%2</translation>
    </message>
    <message>
        <source>no score estimate: </source>
        <translation>没有形势判断：</translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 领先 %2 目</translation>
    </message>
    <message>
        <source>even</source>
        <translation>均势</translation>
    </message>
    <message>
        <source>Score estimate: %1, komi %2</source>
        <translation>形势判断：%1，贴目 %2</translation>
    </message>
    <message>
        <source>no dead stones: </source>
        <translation>没有死子判断：</translation>
    </message>
    <message>
        <source>Dead stones taken off: %1</source>
        <translation>已提掉死子：%1</translation>
    </message>
    <message>
        <source>the computer cannot play here: </source>
        <translation>电脑在此无法下棋：</translation>
    </message>
    <message>
        <source>%1&apos;s move %2 cannot be played here; %1 passes</source>
        <translation>%1 的着手 %2 在此无法下；%1 停一手</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>引擎：%1</translation>
    </message>
    <message>
        <source>The Go engine did not work: %1. Check its command and options in Control &gt; Computer &gt; Engine...</source>
        <translation>围棋引擎未能工作：%1。请在 控制 &gt; 电脑 &gt; 引擎... 中检查其命令和选项</translation>
    </message>
    <message>
        <source>the engine says: %1</source>
        <translation>引擎输出：%1</translation>
    </message>
    <message>
        <source>thinking stopped; the engine is started again and waits</source>
        <translation>已停止思考；引擎已重新启动并等待</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 执%2</translation>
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
        <translation>电脑不再下%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer side: the engine&apos;s own name, the user&apos;s name for it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <comment>a computer side: GNU Go&apos;s name and version, its level</comment>
        <translation>%1 级别 %2</translation>
    </message>
    <message>
        <source>the computer stops playing; the game goes on between the players</source>
        <translation>电脑停止下棋；对局在对局者之间继续</translation>
    </message>
    <message>
        <source>no territory to check the count: </source>
        <translation>没有地域判断：</translation>
    </message>
    <message>
        <source>%1 hung on &quot;%2&quot; (no answer within %3 s) and is started again</source>
        <translation>%1 在“%2”上无响应（%3 秒内没有回答），已重新启动</translation>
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
        <translation>启动 GTP 引擎的命令：</translation>
    </message>
    <message>
        <source>&amp;GNU Go</source>
        <translation>GNU Go(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>检查(&amp;C)</translation>
    </message>
    <message>
        <source>No command is given.</source>
        <translation>未给出命令。</translation>
    </message>
    <message>
        <source>No program to run: </source>
        <translation>没有可运行的程序：</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>%1 answers, GTP version %2.</source>
        <translation>%1 已应答，GTP 版本 %2。</translation>
    </message>
    <message>
        <source>The engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>No GTP answer: </source>
        <translation>没有 GTP 应答：</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>移除(&amp;M)</translation>
    </message>
    <message>
        <source>GNU Go&apos;s --level: 1 plays fastest and weakest, 10 strongest</source>
        <translation>GNU Go 的 --level：1 最快最弱，10 最强</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Strength (GNU Go&apos;s level):</source>
        <translation>强度(&amp;S)（GNU Go 的级别）：</translation>
    </message>
    <message>
        <source>Plays &amp;Black:</source>
        <translation>执黑(&amp;B)：</translation>
    </message>
    <message>
        <source>Plays &amp;White:</source>
        <translation>执白(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Hint, score and dead stones:</source>
        <translation>提示、形势和死子(&amp;H)：</translation>
    </message>
    <message>
        <source>Engines:</source>
        <translation>引擎：</translation>
    </message>
    <message>
        <source>GNU Go, level %1</source>
        <translation>GNU Go 级别 %1</translation>
    </message>
    <message>
        <source>Its check failed: %1</source>
        <translation>检查失败：%1</translation>
    </message>
</context>
<context>
    <name>FileChoices</name>
    <message>
        <source>Pebbler games (%1)</source>
        <translation>Pebbler 对局 (%1)</translation>
    </message>
    <message>
        <source>SGF game records (%1)</source>
        <translation>SGF 棋谱 (%1)</translation>
    </message>
    <message>
        <source>Text (%1)</source>
        <translation>文本 (%1)</translation>
    </message>
    <message>
        <source>PNG pictures (%1)</source>
        <translation>PNG 图片 (%1)</translation>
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
        <translation>黑胜 %1 目</translation>
    </message>
    <message>
        <source>White wins by %1</source>
        <translation>白胜 %1 目</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>黑中盘胜</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>白中盘胜</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>黑超时胜</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>白超时胜</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>黑不战而胜</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>白不战而胜</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑胜</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白胜</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>无胜负</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <source>history block is cut short</source>
        <translation>历史块被截断</translation>
    </message>
    <message>
        <source>history block version %1 is not one this program reads (%2)</source>
        <translation>历史块版本 %1 不是本程序能读取的版本（%2）</translation>
    </message>
    <message>
        <source>history block length %1 does not match its %2 bytes after the fixed part</source>
        <translation>历史块长度 %1 与固定部分之后的 %2 字节不符</translation>
    </message>
    <message>
        <source>history block is cut short: %1 bytes after the fixed part, expected %2</source>
        <translation>历史块被截断：固定部分之后有 %1 字节，应为 %2</translation>
    </message>
    <message>
        <source>history block checksum mismatch</source>
        <translation>历史块校验和不符</translation>
    </message>
    <message>
        <source>history block is malformed</source>
        <translation>历史块格式错误</translation>
    </message>
    <message>
        <source>history block lists point %1 out of order</source>
        <translation>历史块中点 %1 的顺序错误</translation>
    </message>
    <message>
        <source>history block has events at (%1, %2), outside the %3-line board</source>
        <translation>历史块在 %3 路棋盘之外的 (%1, %2) 处有记录</translation>
    </message>
    <message>
        <source>history block has an empty history</source>
        <translation>历史块中有空的历史</translation>
    </message>
    <message>
        <source>history block: steps of (%1, %2) do not increase</source>
        <translation>历史块：(%1, %2) 的手数没有递增</translation>
    </message>
    <message>
        <source>history block: event at step %1 is past the last step %2</source>
        <translation>历史块：第 %1 手的记录在最后一手 %2 之后</translation>
    </message>
    <message>
        <source>history block holds %1 events, its header says %2</source>
        <translation>历史块有 %1 条记录，但其头部写的是 %2</translation>
    </message>
    <message>
        <source>game info block is cut short</source>
        <translation>对局信息块被截断</translation>
    </message>
    <message>
        <source>game info block is cut short: %1 bytes of text, its header says %2</source>
        <translation>对局信息块被截断：文本有 %1 字节，但其头部写的是 %2</translation>
    </message>
    <message>
        <source>game info block checksum mismatch</source>
        <translation>对局信息块校验和不符</translation>
    </message>
    <message>
        <source>game info block is malformed</source>
        <translation>对局信息块格式错误</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>board size %1 is out of range 1..19</source>
        <translation>棋盘大小 %1 超出 1..19 的范围</translation>
    </message>
    <message>
        <source>board point (%1, %2) holds %3, expected 0, 1 or 2</source>
        <translation>棋盘点 (%1, %2) 的值为 %3，应为 0、1 或 2</translation>
    </message>
    <message>
        <source>players to move and waiting are %1 and %2, expected 1 and 2 in either order</source>
        <translation>轮到方和等待方为 %1 和 %2，应为 1 和 2（顺序不限）</translation>
    </message>
    <message>
        <source>clock side %1 is neither 1 nor 2</source>
        <translation>计时方 %1 既不是 1 也不是 2</translation>
    </message>
    <message>
        <source>playing flag %1 is neither 0 nor 1</source>
        <translation>对局标志 %1 既不是 0 也不是 1</translation>
    </message>
    <message>
        <source>clock running flag %1 is neither 0 nor 1</source>
        <translation>计时标志 %1 既不是 0 也不是 1</translation>
    </message>
    <message>
        <source>%1 %2 is neither -1 nor on the %3-line board</source>
        <translation>%1 %2 既不是 -1，也不在 %3 路棋盘上</translation>
    </message>
    <message>
        <source>%1 %2 is below 0</source>
        <translation>%1 %2 小于 0</translation>
    </message>
    <message>
        <source>step %1 is outside 0..last step %2</source>
        <translation>手数 %1 超出 0..最后一手 %2 的范围</translation>
    </message>
    <message>
        <source>too short: %1 bytes, expected %2</source>
        <translation>太短：%1 字节，应为 %2</translation>
    </message>
    <message>
        <source>not enough memory to read the game</source>
        <translation>内存不足，无法读取对局</translation>
    </message>
    <message>
        <source>could not save %1: not enough memory</source>
        <translation>无法保存 %1：内存不足</translation>
    </message>
    <message>
        <source>could not save %1: %2: %3</source>
        <translation>无法保存 %1：%2：%3</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>no room for the new contents, the file is unchanged</source>
        <translation>没有空间写入新内容，文件未改动</translation>
    </message>
    <message>
        <source>writing in place failed, the file may be damaged</source>
        <translation>原地写入失败，文件可能已损坏</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>写入磁盘失败</translation>
    </message>
    <message>
        <source>closing the file failed</source>
        <translation>关闭文件失败</translation>
    </message>
    <message>
        <source>could not save: no file name given</source>
        <translation>无法保存：未给出文件名</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>无法跟随链接</translation>
    </message>
    <message>
        <source>could not save %1: is a folder</source>
        <translation>无法保存 %1：是一个文件夹</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>无法替换文件</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as SGF</source>
        <translation>%1：内存不足，无法将对局保存为 SGF</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as text</source>
        <translation>%1：内存不足，无法将对局保存为文本</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the board picture</source>
        <translation>%1：内存不足，无法保存棋盘图片</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game</source>
        <translation>%1：内存不足，无法保存对局</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the game</source>
        <translation>%1：内存不足，无法打开对局</translation>
    </message>
    <message>
        <source>%1 is neither a Pebbler process file (.go) nor an SGF game (.sgf).

As a process file: %2
As SGF: %3</source>
        <translation>%1 既不是 Pebbler 对局文件 (.go)，也不是 SGF 棋谱 (.sgf)。

作为对局文件：%2
作为 SGF：%3</translation>
    </message>
    <message>
        <source>%1: the board picture could not be made</source>
        <translation>%1：无法生成棋盘图片</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree &quot;(;&quot; found</source>
        <translation>不是 SGF 文件：找不到棋谱树“(;”</translation>
    </message>
    <message>
        <source>unexpected end of file: the game tree begun at line %1 is not closed</source>
        <translation>文件意外结束：第 %1 行开始的棋谱树没有闭合</translation>
    </message>
    <message>
        <source>unexpected character %1 at line %2</source>
        <translation>第 %2 行有意外的字符 %1</translation>
    </message>
    <message>
        <source>a variation without a node at line %1</source>
        <translation>第 %1 行有没有节点的变化</translation>
    </message>
    <message>
        <source>a node after a variation at line %1</source>
        <translation>第 %1 行在变化之后有节点</translation>
    </message>
    <message>
        <source>more than %1 nodes: too large a game tree at line %2</source>
        <translation>超过 %1 个节点：第 %2 行处棋谱树过大</translation>
    </message>
    <message>
        <source>property %1 without a value at line %2</source>
        <translation>第 %2 行的属性 %1 没有值</translation>
    </message>
    <message>
        <source>unexpected end of file inside a property value at line %1</source>
        <translation>第 %1 行的属性值中文件意外结束</translation>
    </message>
    <message>
        <source>game info block version %1 is not one this program reads (1 to %2)</source>
        <translation>对局信息块版本 %1 不是本程序能读取的版本（1 到 %2）</translation>
    </message>
    <message>
        <source>a node with both a Black and a White move at line %1</source>
        <translation>第 %1 行有同时含黑白两手的节点</translation>
    </message>
    <message>
        <source>%1[%2] at line %3: not a point of the %4-line board</source>
        <translation>第 %3 行的 %1[%2]：不是 %4 路棋盘上的点</translation>
    </message>
    <message>
        <source>PL[%1] at line %2: not a colour</source>
        <translation>第 %2 行的 PL[%1]：不是颜色</translation>
    </message>
    <message>
        <source>move %1, %2[%3]</source>
        <translation>第 %1 手 %2[%3]</translation>
    </message>
    <message>
        <source>%1 at line %2: a move takes exactly one point</source>
        <translation>第 %2 行的 %1：一手棋只能有一个点</translation>
    </message>
    <message>
        <source>off the %1-line board</source>
        <translation>在 %1 路棋盘之外</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>不是一个点</translation>
    </message>
    <message>
        <source>SZ[%1]: not a board size</source>
        <translation>SZ[%1]：不是棋盘大小</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]：只支持正方形棋盘</translation>
    </message>
    <message>
        <source>SZ[%1]: boards above 19 lines are not supported</source>
        <translation>SZ[%1]：不支持超过 19 路的棋盘</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>第 %2 行的 %1</translation>
    </message>
    <message>
        <source>the text at line %1</source>
        <translation>第 %1 行的文本</translation>
    </message>
    <message>
        <source>CA[%1]: a charset this system cannot convert</source>
        <translation>CA[%1]：本系统无法转换的字符集</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>a game of %1 steps is more than an SGF file can hold here (%2 at most)</source>
        <translation>%1 手的对局超出了此处 SGF 文件所能容纳的范围（最多 %2）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>GM[%1]: not a game of Go</source>
        <translation>GM[%1]：不是围棋棋谱</translation>
    </message>
    <message>
        <source>is %1 MB; SGF files above %2 MB are not opened</source>
        <translation>大小为 %1 MB；超过 %2 MB 的 SGF 文件不予打开</translation>
    </message>
    <message>
        <source>not the game file its state file was written with</source>
        <translation>不是与其状态文件一起写入的对局文件</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1</source>
        <translation>不是可用的 Pebbler 状态文件：%1</translation>
    </message>
    <message>
        <source>it does not start with the state tag</source>
        <translation>开头不是状态文件标记</translation>
    </message>
    <message>
        <source>version %1, this Pebbler reads version %2</source>
        <translation>版本为 %1，此 Pebbler 读取的是版本 %2</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of entries, the file has %2</source>
        <translation>文件头给出 %1 字节的条目，文件实有 %2 字节</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>校验和不匹配</translation>
    </message>
    <message>
        <source>the entry count is missing</source>
        <translation>缺少条目数</translation>
    </message>
    <message>
        <source>entry %1 of %2 is cut short</source>
        <translation>第 %1 个条目（共 %2 个）不完整</translation>
    </message>
    <message>
        <source>bytes follow the last entry</source>
        <translation>最后一个条目之后还有多余字节</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1 bytes</source>
        <translation>不是可用的 Pebbler 状态文件：%1 字节</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>no autosave folder</source>
        <translation>没有自动保存文件夹</translation>
    </message>
    <message>
        <source>the saved state has no game status</source>
        <translation>保存的状态中没有对局状态</translation>
    </message>
    <message>
        <source>the saved state has no start position</source>
        <translation>保存的状态中没有初始局面</translation>
    </message>
    <message>
        <source>could not save %1: not a regular file</source>
        <translation>无法保存 %1：不是普通文件</translation>
    </message>
    <message>
        <source>more than %1 values in one node at line %2</source>
        <translation>第 %2 行：一个节点中的值超过 %1 个</translation>
    </message>
    <message>
        <source>could not save %1: the folder %2 does not exist</source>
        <translation>无法保存 %1：文件夹 %2 不存在</translation>
    </message>
    <message>
        <source>no snapshot to go with</source>
        <translation>没有可对应的快照</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 超出 %3..%4 的范围</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0..%3</source>
        <translation>%1 %2 超出 0..%3 的范围</translation>
    </message>
    <message>
        <source>whiteArea and blackArea add up to %1, more than the %2 points of the board</source>
        <translation>whiteArea 与 blackArea 之和为 %1，超过棋盘的 %2 个点</translation>
    </message>
    <message>
        <source>%1 %2 is beyond %3, the most that %4 recorded moves and the passes allowed after them explain</source>
        <translation>%1 %2 超过 %3，即记录的 %4 手及其后允许的停一手所能解释的最大值</translation>
    </message>
    <message>
        <source>move %1: no step left to number it</source>
        <translation>第 %1 手：已无步数可为其编号</translation>
    </message>
    <message>
        <source>move %1 is on a taken point; kept as recorded</source>
        <translation>第 %1 手下在已有棋子的点上；按记录保留</translation>
    </message>
    <message>
        <source>move %1 is a suicide; kept as recorded</source>
        <translation>第 %1 手是自杀；按记录保留</translation>
    </message>
    <message>
        <source>%1 (moves against the rules in all: %2)</source>
        <translation>%1（违反规则的着手共 %2 手）</translation>
    </message>
    <message>
        <source>there is no game %1 in this file of %2 games</source>
        <translation>这个含 %2 局棋的文件中没有第 %1 局</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>第 %1 局：%2</translation>
    </message>
    <message>
        <source>not a Pebbler process file: %1</source>
        <translation>不是 Pebbler 对局文件：%1</translation>
    </message>
    <message>
        <source>could not save %1: the file is read-only</source>
        <translation>无法保存 %1：文件是只读的</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2 other places</source>
        <translation>%1 及另外 %2 处</translation>
    </message>
    <message>
        <source>%1 (the charset CA names)</source>
        <translation>%1（CA 指定的字符集）</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the Latin-1 character of that byte</source>
        <translation>%1 含有不是有效 %2 的字节；每个都按该字节的 Latin-1 字符读取</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the replacement character U+FFFD</source>
        <translation>%1 含有不是有效 %2 的字节；每个都按替换字符 U+FFFD 读取</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>not an SGF file: it holds binary data, and no game tree in it can be read (%1)</source>
        <translation>不是 SGF 文件：含有二进制数据，其中没有可读取的棋谱树（%1）</translation>
    </message>
    <message>
        <source>not an SGF file: none of its %1 game trees can be read (the first: %2)</source>
        <translation>不是 SGF 文件：其中 %1 个棋谱树都无法读取（第一个：%2）</translation>
    </message>
    <message>
        <source>the region lies off the board of %1 lines</source>
        <translation>范围超出了 %1 路棋盘</translation>
    </message>
    <message>
        <source>the region is %1 by %2 lines: a diagram shows at least %3 either way</source>
        <translation>范围为 %1 × %2 路：棋谱图每个方向至少显示 %3 路</translation>
    </message>
    <message>
        <source>%1 is no region: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners on the board of %2 lines as C3:H8</source>
        <translation>%1 不是范围：whole、top-left、top-right、bottom-left、bottom-right、top、bottom、left、right，或 %2 路棋盘上如 C3:H8 的两个角</translation>
    </message>
    <message>
        <source>moves %1 to %2: there are no moves in that range</source>
        <translation>第 %1 手至第 %2 手：该范围内没有着手</translation>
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
        <translation>%1：停一手</translation>
    </message>
    <message>
        <source>%1 elsewhere, at %2</source>
        <translation>%1 在别处，%2</translation>
    </message>
    <message>
        <source>%1: stones set up</source>
        <translation>%1：摆放棋子</translation>
    </message>
    <message>
        <source>elsewhere: %1</source>
        <translation>别处：%1</translation>
    </message>
    <message>
        <source>Taken: Black %1, White %2</source>
        <translation>提子：黑 %1，白 %2</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>贴目 %1</translation>
    </message>
    <message>
        <source>a set-up stone at line %1 is off the board; the line stops there</source>
        <translation>第 %1 行的摆放棋子在棋盘之外；该变化到此为止</translation>
    </message>
    <message>
        <source>a node at line %1 holds moves of both colours; the line stops there</source>
        <translation>第 %1 行的节点同时含有黑白两方的着法；该变化到此为止</translation>
    </message>
    <message>
        <source>the move at line %1 is not a point of the board; the line stops there</source>
        <translation>第 %1 行的着法不是棋盘上的点；该变化到此为止</translation>
    </message>
    <message>
        <source>a board of %1 lines is not searched</source>
        <translation>%1 路棋盘不参与搜索</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2 (%3)</source>
        <translation>棋谱库的索引 %1：%2（%3）</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2</source>
        <translation>棋谱库的索引 %1：%2</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was moved to %1 and is built again.</source>
        <translation>无法读取棋谱库的索引；已将其移至 %1 并重新建立。</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>is of another version</source>
        <translation>属于另一个版本</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>is not open</source>
        <translation>未打开</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>无法写入</translation>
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
        <translation>对局信息</translation>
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
        <translation>贴目 %1</translation>
    </message>
    <message>
        <source>&amp;Komi:</source>
        <translation>贴目(&amp;K):</translation>
    </message>
    <message>
        <source>B+3.5, W+R, 0 (jigo)</source>
        <translation>B+3.5、W+R、0（和棋）</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>结果(&amp;R):</translation>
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
        <translation>赛事(&amp;E):</translation>
    </message>
    <message>
        <source>R&amp;ound:</source>
        <translation>轮次(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>地点(&amp;P):</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>规则(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>评论(&amp;C):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>其他:</translation>
    </message>
    <message>
        <source>Chinese (area)</source>
        <translation>中国规则(数子)</translation>
    </message>
    <message>
        <source>Japanese (territory)</source>
        <translation>日本规则(数目)</translation>
    </message>
    <message>
        <source>Korean (territory)</source>
        <translation>韩国规则(数目)</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Games in This File</source>
        <translation>此文件中的对局</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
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
        <translation>结果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>路数</translation>
    </message>
</context>
<context>
    <name>GameReview</name>
    <message>
        <source>no Go engine could be started (%1)</source>
        <translation>无法启动围棋引擎（%1）</translation>
    </message>
    <message>
        <source>Review Game: %1</source>
        <translation>复盘：%1</translation>
    </message>
    <message>
        <source>Review Game: the game has no moves yet</source>
        <translation>复盘：对局还没有着手</translation>
    </message>
    <message>
        <source>Review Game stopped at move %1 of %2: %3. The estimates of the moves before it are kept.</source>
        <translation>复盘在第 %1 手（共 %2 手）停止：%3。之前各手的形势判断保留。</translation>
    </message>
    <message>
        <source>Review Game: the engine gives no score (%1)</source>
        <translation>复盘：引擎不给出形势（%1）</translation>
    </message>
    <message>
        <source>Review Game cancelled after move %1 of %2; the estimates so far are kept.</source>
        <translation>复盘在第 %1 手（共 %2 手）后取消；已有的形势判断保留。</translation>
    </message>
    <message>
        <source>Review Game: %1 moves estimated; turning points: %2</source>
        <translation>复盘：已判断 %1 手；转折点：%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Review Game stopped: the game changed under it.</source>
        <translation>复盘已停止：对局在复盘中发生了变化。</translation>
    </message>
    <message>
        <source>Turning points: %1</source>
        <translation>转折点：%1</translation>
    </message>
    <message>
        <source>Review Game makes the graph</source>
        <translation>复盘后生成图表</translation>
    </message>
    <message>
        <source>Show Estimated Territory: no Go engine could be started</source>
        <translation>估计地域：无法启动围棋引擎</translation>
    </message>
    <message>
        <source>Show Estimated Territory: the engine gives no territory (%1)</source>
        <translation>估计地域：引擎不给出地域（%1）</translation>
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
        <translation>（无着手）</translation>
    </message>
</context>
<context>
    <name>GameTreeView</name>
    <message>
        <source>&amp;Delete This Variation</source>
        <translation>删除此变化(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Make This the Main Line</source>
        <translation>设为主线(&amp;M)</translation>
    </message>
    <message>
        <source>Move Variation &amp;Up</source>
        <translation>变化上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Variation D&amp;own</source>
        <translation>变化下移(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Position as SGF</source>
        <translation>将局面复制为 SGF(&amp;C)</translation>
    </message>
    <message>
        <source>Delete from &amp;Here</source>
        <translation>从此处删除(&amp;H)</translation>
    </message>
</context>
<context>
    <name>GtpEngine</name>
    <message>
        <source>the engine gave no answer to %1 within %2 s</source>
        <translation>引擎在 %2 秒内未应答 %1</translation>
    </message>
    <message>
        <source>the engine was stopped</source>
        <translation>引擎已被停止</translation>
    </message>
    <message>
        <source>the engine refused %1: %2</source>
        <translation>引擎拒绝了 %1：%2</translation>
    </message>
    <message>
        <source>no engine command is set</source>
        <translation>未设置引擎命令</translation>
    </message>
    <message>
        <source>could not start the engine &quot;%1&quot;: %2</source>
        <translation>无法启动引擎“%1”：%2</translation>
    </message>
    <message>
        <source>the engine crashed</source>
        <translation>引擎崩溃了</translation>
    </message>
    <message>
        <source>the engine stopped (exit code %1)</source>
        <translation>引擎已退出（退出码 %1）</translation>
    </message>
    <message>
        <source>the engine answered something that is not GTP: &quot;%1&quot;</source>
        <translation>引擎的应答不是 GTP：“%1”</translation>
    </message>
    <message>
        <source>the engine answered a command it was not given: &quot;%1&quot;</source>
        <translation>引擎应答了未发送的命令：“%1”</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pebbler Help</source>
        <translation>Pebbler 帮助</translation>
    </message>
    <message>
        <source>The help pages were not found in %1.</source>
        <translation>在 %1 中找不到帮助页面。</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>Library</source>
        <translation>棋谱库</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>对局信息</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>局面</translation>
    </message>
    <message>
        <source>Show All Hits</source>
        <translation>显示全部结果</translation>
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
        <translation>赛事</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Found at</source>
        <translation>出现于</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>着法</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>对局数</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑胜</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白胜</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Files not read, or read in part:</source>
        <translation>未读取或只读取了一部分的文件：</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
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
        <translation>赛事：</translation>
    </message>
    <message>
        <source>Played from (YYYY-MM-DD):</source>
        <translation>对局日期从 (YYYY-MM-DD)：</translation>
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
        <translation>中盘胜</translation>
    </message>
    <message>
        <source>By points</source>
        <translation>计点</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>胜方：</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>胜法：</translation>
    </message>
    <message>
        <source>Komi:</source>
        <translation>贴目：</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>让子：</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>棋盘大小：</translation>
    </message>
    <message>
        <source>Words in the comments:</source>
        <translation>评论中的词：</translation>
    </message>
    <message>
        <source>Find Games</source>
        <translation>查找对局</translation>
    </message>
    <message>
        <source>Drag a Region on the Board</source>
        <translation>在棋盘上拖出区域</translation>
    </message>
    <message>
        <source>Whole Board</source>
        <translation>整个棋盘</translation>
    </message>
    <message>
        <source>In all eight orientations</source>
        <translation>所有八种方向</translation>
    </message>
    <message>
        <source>Also with the colours swapped</source>
        <translation>也包括黑白互换</translation>
    </message>
    <message>
        <source>The region anywhere on the board</source>
        <translation>区域可在棋盘任何位置</translation>
    </message>
    <message>
        <source>Only in the games the game info found</source>
        <translation>仅在按对局信息找到的对局中</translation>
    </message>
    <message>
        <source>Search Position</source>
        <translation>搜索局面</translation>
    </message>
    <message>
        <source>The position is the board as the window shows it: any step of a game, or stones set up in Edit Mode. Points marked with a cross (MA) count as any.</source>
        <translation>局面即窗口中显示的棋盘：对局的任一手，或在编辑模式中摆放的棋子。用叉号（MA）标记的点视为任意。</translation>
    </message>
    <message>
        <source>Region: the whole board</source>
        <translation>区域：整个棋盘</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>区域：%1</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>正在建立索引...</translation>
    </message>
    <message>
        <source>%1 files new, %2 changed, %3 removed, %4 as they were%5</source>
        <translation>新文件 %1 个，已更改 %2 个，已移除 %3 个，未变 %4 个%5</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>；已取消</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>找到的对局：%1</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>正在读取棋谱库...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Found in %1 games (%2 places)</source>
        <translation>在 %1 局中找到（%2 处）</translation>
    </message>
</context>
<context>
    <name>LibraryMoves</name>
    <message>
        <source>Library Moves</source>
        <translation>棋谱库着法</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>着法</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>对局数</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>黑胜</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>白胜</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>正在读取棋谱库...</translation>
    </message>
    <message>
        <source>This position is in %1 of the library&apos;s %2 games.</source>
        <translation>该局面出现在棋谱库 %2 局中的 %1 局里。</translation>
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
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>手数:</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>轮到:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>Game Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>对局中</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>按 F1 查看帮助。</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>暂停</translation>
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
        <translation>已计算</translation>
    </message>
    <message>
        <source>Board Size:</source>
        <translation>棋盘:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>让子:</translation>
    </message>
    <message>
        <source>Set handicap only when board size is 19</source>
        <translation>仅在19路棋盘上设置让子</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新局</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>开始新对局</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>存为文本(&amp;A)</translation>
    </message>
    <message>
        <source>Save the game as text file</source>
        <translation>将对局保存为文本文件</translation>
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
        <translation>后退</translation>
    </message>
    <message>
        <source>Take a step back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>take a step forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>终局</translation>
    </message>
    <message>
        <source>Change game status </source>
        <translation>切换对局状态 </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Process</source>
        <translation>保存对局(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load Process</source>
        <translation>载入对局(&amp;L)</translation>
    </message>
    <message>
        <source>Save as S&amp;GF...</source>
        <translation>保存为 SGF(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Open SGF...</source>
        <translation>打开 SGF(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Board &amp;Picture...</source>
        <translation>保存棋盘图片(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>停一手(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>后退(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>前进(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>终局(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Semitransparent </source>
        <translation>半透明(&amp;S) </translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>手数(&amp;N)</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>对局(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果:</translation>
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
        <translation>对局信息(&amp;I)...</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>认输</translation>
    </message>
    <message>
        <source>(steps %1 to %2 not listed)</source>
        <translation>（第 %1 手至第 %2 手未列出）</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>跳到第几手(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>从此处继续(&amp;C)</translation>
    </message>
    <message>
        <source>Play continues at step %1</source>
        <translation>从第 %1 手继续</translation>
    </message>
    <message>
        <source>Rows from the &amp;Bottom</source>
        <translation>行号自下而上(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Estimate &amp;Score</source>
        <translation>形势判断(&amp;S)</translation>
    </message>
    <message>
        <source>Mark &amp;Dead Stones</source>
        <translation>标出死子(&amp;D)</translation>
    </message>
    <message>
        <source>Computer plays &amp;Black</source>
        <translation>电脑执黑(&amp;B)</translation>
    </message>
    <message>
        <source>Computer plays &amp;White</source>
        <translation>电脑执白(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Engine...</source>
        <translation>引擎(&amp;E)...</translation>
    </message>
    <message>
        <source>Co&amp;mputer</source>
        <translation>电脑(&amp;M)</translation>
    </message>
    <message>
        <source>Variations: the moves that follow this step</source>
        <translation>变化：本手之后的着法</translation>
    </message>
    <message>
        <source>Name of this step</source>
        <translation>本手的名称</translation>
    </message>
    <message>
        <source>Comment on this step</source>
        <translation>对本手的评论</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>正在读取 %1...</translation>
    </message>
    <message>
        <source>&amp;Recent Games</source>
        <translation>最近的对局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Clock paused: Ctrl+P goes on</source>
        <translation>计时已暂停：Ctrl+P 继续</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the log&apos;s word for a loss on time</comment>
        <translation>超时</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>用时设置(&amp;T)...</translation>
    </message>
    <message>
        <source>Pause Cloc&amp;k</source>
        <translation>暂停计时(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>评论(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>声音(&amp;O)</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>认输(&amp;I)</translation>
    </message>
    <message>
        <source>Play has ended: F6 to count, or Continue from Here</source>
        <translation>对局结束：按 F6 计算，或从此处继续</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>&amp;Territory Marks</source>
        <translation>地域标记(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>木纹(&amp;W)</translation>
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
        <translation>棋盘(&amp;R)</translation>
    </message>
    <message>
        <source>Games in This &amp;File...</source>
        <translation>此文件中的对局(&amp;F)...</translation>
    </message>
    <message>
        <source>Stones set up</source>
        <translation>摆放棋子</translation>
    </message>
    <message>
        <source>The process file keeps the main line, comments and step names, not variations, marks or annotations. Save anyway?</source>
        <translation>对局文件保留主线、评论和步名，但不保留变化、标记或评价。仍要保存吗？</translation>
    </message>
    <message>
        <source>Stop &amp;Thinking</source>
        <translation>停止思考(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Game Tree</source>
        <translation>棋谱树(&amp;G)</translation>
    </message>
    <message>
        <source>Re&amp;view Game...</source>
        <translation>复盘(&amp;V)...</translation>
    </message>
    <message>
        <source>Score Gra&amp;ph</source>
        <translation>形势图(&amp;P)</translation>
    </message>
    <message>
        <source>Show &amp;Estimated Territory</source>
        <translation>显示估计地域(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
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
        <translation>空点</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆圈</translation>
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
        <translation>数字：1、2、3 ……</translation>
    </message>
    <message>
        <source>Arrow: press and drag</source>
        <translation>箭头：按下并拖动</translation>
    </message>
    <message>
        <source>Line: press and drag</source>
        <translation>线：按下并拖动</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>变暗</translation>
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
        <translation>? 坏棋</translation>
    </message>
    <message>
        <source>?? Very bad move</source>
        <translation>?? 大恶手</translation>
    </message>
    <message>
        <source>!? Interesting move</source>
        <translation>!? 有趣的一手</translation>
    </message>
    <message>
        <source>?! Doubtful move</source>
        <translation>?! 疑问手</translation>
    </message>
    <message>
        <source>= Even position</source>
        <translation>= 均势</translation>
    </message>
    <message>
        <source>B+ Good for Black</source>
        <translation>B+ 黑好</translation>
    </message>
    <message>
        <source>B++ Very good for Black</source>
        <translation>B++ 黑大优</translation>
    </message>
    <message>
        <source>W+ Good for White</source>
        <translation>W+ 白好</translation>
    </message>
    <message>
        <source>W++ Very good for White</source>
        <translation>W++ 白大优</translation>
    </message>
    <message>
        <source>~ Unclear position</source>
        <translation>~ 局面不明</translation>
    </message>
    <message>
        <source>Edit M&amp;ode</source>
        <translation>编辑模式(&amp;O)</translation>
    </message>
    <message>
        <source>How good the move of this step is</source>
        <translation>这一步棋的好坏</translation>
    </message>
    <message>
        <source>Whom the position favours</source>
        <translation>局面对哪一方有利</translation>
    </message>
    <message>
        <source>A hotspot: a step that decides the game</source>
        <translation>胜负处：决定胜负的一步</translation>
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
        <translation>点击棋盘提掉死子</translation>
    </message>
    <message>
        <source>Left/right click to fill in black/white stones.</source>
        <translation>左键/右键填黑子/白子。</translation>
    </message>
    <message>
        <source>Load process from *.go file</source>
        <translation>从 *.go 文件载入对局</translation>
    </message>
    <message>
        <source>Save process as *.go file</source>
        <translation>将对局保存为 *.go 文件</translation>
    </message>
    <message>
        <source>Step name</source>
        <translation>步名</translation>
    </message>
    <message>
        <source>1 point may need a defensive move: %1</source>
        <translation>可能需要补一手的点 1 处：%1</translation>
    </message>
    <message>
        <source>%1 points may need a defensive move: %2</source>
        <translation>可能需要补一手的点 %1 处：%2</translation>
    </message>
    <message>
        <source>&amp;Export Diagram...</source>
        <translation>导出棋谱图(&amp;E)...</translation>
    </message>
    <message>
        <source>Print &amp;Diagrams...</source>
        <translation>打印棋谱图(&amp;D)...</translation>
    </message>
    <message>
        <source>Li&amp;brary...</source>
        <translation>棋谱库(&amp;B)...</translation>
    </message>
    <message>
        <source>Library &amp;Moves</source>
        <translation>棋谱库着法(&amp;M)</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 在打开之后已在磁盘上被更改</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新载入(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as another file</source>
        <translation>另存为其他文件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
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
        <translation>不保存(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RecentGames</name>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>移除不存在的文件(&amp;M)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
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
        <translation>跳到第几手</translation>
    </message>
    <message>
        <source>Step (0 to %1):</source>
        <translation>手数（0 到 %1）：</translation>
    </message>
</context>
<context>
    <name>TimeControlDialog</name>
    <message>
        <source>Time Control</source>
        <translation>用时设置</translation>
    </message>
    <message>
        <source>None (count up)</source>
        <translation>无（正计时）</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>包干制</translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation>读秒</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>加拿大读秒</translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation>费舍尔</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no cap</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>&amp;System:</source>
        <translation>计时方式(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Main time:</source>
        <translation>基本用时(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Periods:</source>
        <translation>读秒次数(&amp;P):</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>每次读秒:</translation>
    </message>
    <message>
        <source>Mo&amp;ves per block:</source>
        <translation>每段手数(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>每手加时(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Cap:</source>
        <translation>上限(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>每段时间(&amp;B):</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>每次读秒(&amp;R):</translation>
    </message>
    <message>
        <source>For the next new game; the game on the board keeps its own.</source>
        <translation>用于下一局新对局；棋盘上的对局保持原设置。</translation>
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
