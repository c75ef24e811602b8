<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TAboutDialog</name>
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
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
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
        <translation>対局</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>F1 キーでヘルプを表示します。</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>中断</translation>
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
        <translation>終局</translation>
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
        <source>Load process from  *.go  file</source>
        <translation>対局を  *.go  ファイルから読み込む</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save process as  *.go file</source>
        <translation>対局を  *.go ファイルに保存する</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>テキスト(&amp;A)</translation>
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
        <translation>手順番号</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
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
        <translation>表示</translation>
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
        <source>Click on the board to kill dead pieces</source>
        <translation>死に石をクリックして取り除いてください</translation>
    </message>
    <message>
        <source>Left/right Click to fill black/white pieces.</source>
        <translation>左/右クリックで黒/白の石を置きます。</translation>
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
</context>
</TS>
