<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About Pebbler</source>
        <translation>Pebbler 정보</translation>
    </message>
    <message>
        <source>Pebbler Version 1.0 </source>
        <translation>Pebbler 버전 1.0 </translation>
    </message>
    <message>
        <source>By the Pebbler team</source>
        <translation>Pebbler 팀 제작</translation>
    </message>
    <message>
        <source>COOL!</source>
        <translation>좋아요!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>수:</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>차례:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>Game Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>대국</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>F1 키를 누르면 도움말이 열립니다.</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>KILL</source>
        <translation>사석</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>메우기</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>종국</translation>
    </message>
    <message>
        <source>Board Size:</source>
        <translation>판 크기:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>치석:</translation>
    </message>
    <message>
        <source>Set handicap only when board size is 19</source>
        <translation>치석은 19줄 바둑판에서만 둘 수 있습니다</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 판</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>새 대국 시작</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Load process from  *.go  file</source>
        <translation>*.go  파일에서 대국 불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save process as  *.go file</source>
        <translation>대국을  *.go 파일로 저장</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>텍스트(&amp;A)</translation>
    </message>
    <message>
        <source>Save the game as text file</source>
        <translation>대국을 텍스트 파일로 저장</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>Pass this step</source>
        <translation>이번 수를 패스</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>무르기</translation>
    </message>
    <message>
        <source>Take a step back</source>
        <translation>한 수 뒤로</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>take a step forward</source>
        <translation>한 수 앞으로</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>종국</translation>
    </message>
    <message>
        <source>Change game status </source>
        <translation>대국 상태 바꾸기 </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새 판(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Process</source>
        <translation>대국 저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load Process</source>
        <translation>대국 열기(&amp;L)</translation>
    </message>
    <message>
        <source>Save as S&amp;GF...</source>
        <translation>SGF로 저장(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Open SGF...</source>
        <translation>SGF 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>Save Board &amp;Picture...</source>
        <translation>바둑판 그림 저장(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>패스(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>무르기(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>앞으로(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>종국(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Semitransparent </source>
        <translation>반투명(&amp;S) </translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>수순 번호</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>목차</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>조작(&amp;C)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Click on the board to kill dead pieces</source>
        <translation>사석을 클릭해 들어내세요</translation>
    </message>
    <message>
        <source>Left/right Click to fill black/white pieces.</source>
        <translation>왼쪽/오른쪽 클릭으로 흑/백 돌을 채웁니다.</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>default name</comment>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <comment>default name</comment>
        <translation>백</translation>
    </message>
</context>
</TS>
