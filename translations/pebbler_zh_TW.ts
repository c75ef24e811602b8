<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TAboutDialog</name>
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
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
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
        <translation>對局</translation>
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
        <translation>終局</translation>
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
        <source>Load process from  *.go  file</source>
        <translation>從  *.go  檔案載入對局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save process as  *.go file</source>
        <translation>將對局儲存為  *.go 檔案</translation>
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
        <translation>手數</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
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
        <translation>檢視</translation>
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
        <source>Click on the board to kill dead pieces</source>
        <translation>點擊棋盤提掉死子</translation>
    </message>
    <message>
        <source>Left/right Click to fill black/white pieces.</source>
        <translation>左鍵/右鍵填黑子/白子。</translation>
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
</context>
</TS>
