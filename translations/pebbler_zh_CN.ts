<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TAboutDialog</name>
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
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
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
        <translation>对局</translation>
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
        <translation>终局</translation>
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
        <source>Load process from  *.go  file</source>
        <translation>从  *.go  文件载入对局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save process as  *.go file</source>
        <translation>将对局保存为  *.go 文件</translation>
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
        <translation>手数</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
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
        <translation>视图</translation>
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
        <source>Click on the board to kill dead pieces</source>
        <translation>点击棋盘提掉死子</translation>
    </message>
    <message>
        <source>Left/right Click to fill black/white pieces.</source>
        <translation>左键/右键填黑子/白子。</translation>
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
</context>
</TS>
