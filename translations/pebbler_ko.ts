<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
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
    <name>Autosave</name>
    <message>
        <source>Restore the game from %1, step %2?</source>
        <translation>%1의 대국(%2수)을 복원할까요?</translation>
    </message>
    <message>
        <source>The game in %1 cannot be taken back: %2</source>
        <translation>%1의 대국을 되돌릴 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>닫기 전에 대국을 저장할까요?</translation>
    </message>
    <message>
        <source>The game cannot be taken back: %1</source>
        <translation>대국을 되돌릴 수 없습니다: %1</translation>
    </message>
    <message>
        <source>An autosaved game could not be read and was kept in %1</source>
        <translation>자동 저장된 대국을 읽을 수 없어 %1에 보관했습니다</translation>
    </message>
    <message>
        <source>A game could not be put in Recent Games and stays in %1</source>
        <translation>대국을 &apos;최근 대국&apos;에 넣을 수 없어 %1에 남겨 두었습니다</translation>
    </message>
    <message>
        <source>%1 changed on disk since the game was autosaved: the game taken back is kept apart from it</source>
        <translation>%1 파일이 자동 저장 이후 디스크에서 바뀌었습니다. 되찾은 대국은 그 파일과 따로 보관됩니다</translation>
    </message>
</context>
<context>
    <name>AutosaveScheduler</name>
    <message>
        <source>Autosave failed: %1</source>
        <translation>자동 저장 실패: %1</translation>
    </message>
</context>
<context>
    <name>ClockDisplay</name>
    <message>
        <source>%1 × %2</source>
        <comment>byo-yomi: periods left, time left in the period</comment>
        <translation>%1회 %2</translation>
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
        <translation>바둑을 두는 바둑판입니다.</translation>
    </message>
    <message>
        <source>With --convert: the step to show (default: the last, for a picture).</source>
        <translation>--convert와 함께: 보여 줄 수 (그림은 기본값이 마지막 수).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert: step numbers in a picture.</source>
        <translation>--convert와 함께: 그림에 수순 번호 표시.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>A game to open: a Pebbler process file (.go) or an SGF file (.sgf). With --convert: IN OUT.</source>
        <translation>열 대국: Pebbler 대국 파일(.go) 또는 SGF 파일(.sgf). --convert와 함께: IN OUT.</translation>
    </message>
    <message>
        <source>[file | --convert IN OUT]</source>
        <translation>[파일 | --convert IN OUT]</translation>
    </message>
    <message>
        <source>pebbler: %1
Try &apos;pebbler --help&apos;.</source>
        <translation>pebbler: %1
&apos;pebbler --help&apos;로 사용법을 보세요.</translation>
    </message>
    <message>
        <source>--step and --numbers go with --convert</source>
        <translation>--step과 --numbers는 --convert와 함께 씁니다</translation>
    </message>
    <message>
        <source>the window opens one game at a time</source>
        <translation>창에서는 한 번에 한 대국만 열 수 있습니다</translation>
    </message>
    <message>
        <source>--convert takes two files: IN OUT</source>
        <translation>--convert에는 파일 두 개가 필요합니다: IN OUT</translation>
    </message>
    <message>
        <source>--step wants a step number, not &apos;%1&apos;</source>
        <translation>--step에는 &apos;%1&apos;이(가) 아니라 수 번호가 필요합니다</translation>
    </message>
    <message>
        <source>pebbler: no display to open a window on (use --convert without one)</source>
        <translation>pebbler: 창을 열 디스플레이가 없습니다 (디스플레이 없이는 --convert를 쓰십시오)</translation>
    </message>
    <message>
        <source>With --convert: the game of a file of several to convert into .go, .txt or .png (default: the first).</source>
        <translation>--convert와 함께: 여러 대국이 든 파일에서 .go, .txt, .png로 변환할 대국 (기본값: 첫 대국).</translation>
    </message>
    <message>
        <source>--game goes with --convert</source>
        <translation>--game은 --convert와 함께 씁니다</translation>
    </message>
    <message>
        <source>--game wants a game number from 1, not &apos;%1&apos;</source>
        <translation>--game에는 1부터의 대국 번호가 필요합니다(&apos;%1&apos;이 아님)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>사용 방법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>인자:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 지정 옵션을 포함한 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>With --convert: say nothing but errors (not what a .go file leaves out, nor that the file holds several games).</source>
        <translation>--convert와 함께: 오류만 알림 (.go 파일에 남지 않는 것이나 파일에 대국이 여러 개 있다는 것은 알리지 않음).</translation>
    </message>
    <message>
        <source>--quiet goes with --convert</source>
        <translation>--quiet는 --convert와 함께 씁니다</translation>
    </message>
    <message>
        <source>Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, or a diagram as .svg or .pdf) and end, without a window.</source>
        <translation>대국 IN(.go 또는 .sgf)을 OUT(.go, .sgf, .txt, .png, 또는 기보도로 .svg나 .pdf)으로 변환하고 창 없이 끝냅니다.</translation>
    </message>
    <message>
        <source>With --convert: a diagram from move N (default: 1) into .svg, .pdf, .txt (the Go wikis&apos; text) or .png.</source>
        <translation>--convert와 함께: N수(기본: 1)부터의 기보도를 .svg, .pdf, .txt(바둑 위키의 텍스트) 또는 .png로.</translation>
    </message>
    <message>
        <source>With --convert: the diagram&apos;s last move (default: the last).</source>
        <translation>--convert와 함께: 기보도의 마지막 수(기본: 마지막 수).</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>With --convert: moves in each diagram of a .pdf (default: 50).</source>
        <translation>--convert와 함께: .pdf의 기보도 하나당 수(기본: 50).</translation>
    </message>
    <message>
        <source>With --convert: number a diagram&apos;s stones by their moves, not from 1.</source>
        <translation>--convert와 함께: 기보도의 돌에 1부터가 아니라 수의 번호를 붙입니다.</translation>
    </message>
    <message>
        <source>With --convert: coordinates around a diagram.</source>
        <translation>--convert와 함께: 기보도 둘레에 좌표를 붙입니다.</translation>
    </message>
    <message>
        <source>With --convert: leave the record&apos;s marks and labels off a diagram.</source>
        <translation>--convert와 함께: 기보의 표시와 글자를 기보도에서 뺍니다.</translation>
    </message>
    <message>
        <source>With --convert: a4 (default) or letter pages of a .pdf.</source>
        <translation>--convert와 함께: .pdf의 쪽을 a4(기본) 또는 letter로.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6.</source>
        <translation>--convert와 함께: .pdf 한 쪽의 기보도 수: 1, 2(기본), 4 또는 6.</translation>
    </message>
    <message>
        <source>With --convert: dots per inch of a diagram as .png (default: 300).</source>
        <translation>--convert와 함께: .png 기보도의 인치당 점 수(기본: 300).</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1은(는) --convert와 함께 씁니다</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1에는 %2 이상의 수가 필요합니다(&apos;%3&apos;이 아니라)</translation>
    </message>
    <message>
        <source>--per-page wants 1, 2, 4 or 6, not &apos;%1&apos;</source>
        <translation>--per-page에는 1, 2, 4 또는 6이 필요합니다(&apos;%1&apos;이 아니라)</translation>
    </message>
    <message>
        <source>--dpi wants at most %1, not &apos;%2&apos;</source>
        <translation>--dpi는 %1까지입니다(&apos;%2&apos;가 아니라)</translation>
    </message>
    <message>
        <source>--paper wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper에는 a4 또는 letter가 필요합니다(&apos;%1&apos;이 아니라)</translation>
    </message>
    <message>
        <source>With --convert: the part of the board a diagram shows: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners as C3:H8. With --library find: the part of the board searched, two corners (default: the whole board).</source>
        <translation>--convert와 함께: 기보도가 보여 줄 판의 부분: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, 또는 C3:H8 같은 두 모서리. --library find와 함께: 찾을 바둑판의 부분, 두 모서리 (기본: 바둑판 전체).</translation>
    </message>
    <message>
        <source>The library of games, without a window: &apos;add DIR&apos; adds a folder and indexes its games; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; prints the games that reach that board and what came next.</source>
        <translation>창 없이 대국 라이브러리를 씁니다: &apos;add DIR&apos;는 폴더를 더하고 그 대국을 색인하며, &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos;는 그 국면에 이른 대국과 그다음 수를 보여 줍니다.</translation>
    </message>
    <message>
        <source>add|find</source>
        <translation>add|find</translation>
    </message>
    <message>
        <source>With --library find: the region anywhere on the board.</source>
        <translation>--library find와 함께: 영역이 바둑판 어디에 있어도 됩니다.</translation>
    </message>
    <message>
        <source>--library and --convert go apart</source>
        <translation>--library와 --convert는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--library add takes one folder</source>
        <translation>--library add에는 폴더 하나를 줍니다</translation>
    </message>
    <message>
        <source>--step, --region and --anywhere go with --library find</source>
        <translation>--step, --region, --anywhere는 --library find와 함께 씁니다</translation>
    </message>
    <message>
        <source>--library find takes one game file</source>
        <translation>--library find에는 대국 파일 하나를 줍니다</translation>
    </message>
    <message>
        <source>--library wants add or find, not &apos;%1&apos;</source>
        <translation>--library에는 &apos;%1&apos;이 아니라 add나 find를 줍니다</translation>
    </message>
    <message>
        <source>--anywhere goes with --library find</source>
        <translation>--anywhere는 --library find와 함께 씁니다</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1: a game to convert is a .go or an .sgf file</source>
        <translation>%1: 바꿀 대국은 .go 또는 .sgf 파일이어야 합니다</translation>
    </message>
    <message>
        <source>%1 has steps 0 to %2: there is no step %3</source>
        <translation>%1에는 0~%2수가 있습니다: %3수는 없습니다</translation>
    </message>
    <message>
        <source>%1 holds %2 games: there is no game %3</source>
        <translation>%1에는 대국이 %2개 있습니다: %3번 대국은 없습니다</translation>
    </message>
    <message>
        <source>%1 holds %2 games; game %3 is converted (--game N chooses another)</source>
        <translation>%1에는 대국이 %2개 있습니다. %3번 대국을 변환합니다 (--game N으로 다른 대국을 고릅니다)</translation>
    </message>
    <message>
        <source>variations: %1 (%2 nodes)</source>
        <translation>변화도: %1 (%2 노드)</translation>
    </message>
    <message>
        <source>marks: %1</source>
        <translation>표시: %1</translation>
    </message>
    <message>
        <source>annotations: %1</source>
        <translation>평가: %1</translation>
    </message>
    <message>
        <source>%1 keeps the main line, comments and step names; left out: %2</source>
        <translation>%1에는 주 수순, 설명, 수의 이름이 남습니다. 빠진 것: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 holds one game: there is no game %2</source>
        <translation>%1에는 대국이 하나뿐입니다: %2번 대국은 없습니다</translation>
    </message>
    <message>
        <source>%1: the converted game is written as .go, .sgf, .txt, .png, .svg or .pdf</source>
        <translation>%1: 변환한 대국은 .go, .sgf, .txt, .png, .svg 또는 .pdf로 씁니다</translation>
    </message>
    <message>
        <source>%1: a diagram is written as .svg, .pdf, .txt or .png</source>
        <translation>%1: 기보도는 .svg, .pdf, .txt 또는 .png로 씁니다</translation>
    </message>
</context>
<context>
    <name>DiagramExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>기보도 내보내기</translation>
    </message>
    <message>
        <source>The whole game, in diagrams of</source>
        <translation>대국 전체를, 기보도 하나당</translation>
    </message>
    <message>
        <source>From 1 in each diagram</source>
        <translation>기보도마다 1부터</translation>
    </message>
    <message>
        <source>By the moves&apos; numbers</source>
        <translation>수의 번호대로</translation>
    </message>
    <message>
        <source>Whole board</source>
        <translation>판 전체</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>왼쪽 위 귀</translation>
    </message>
    <message>
        <source>Top right corner</source>
        <translation>오른쪽 위 귀</translation>
    </message>
    <message>
        <source>Bottom left corner</source>
        <translation>왼쪽 아래 귀</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>오른쪽 아래 귀</translation>
    </message>
    <message>
        <source>Top side</source>
        <translation>위쪽 변</translation>
    </message>
    <message>
        <source>Bottom side</source>
        <translation>아래쪽 변</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽 변</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽 변</translation>
    </message>
    <message>
        <source>Rectangle dragged on the board</source>
        <translation>판에서 끌어 그린 사각형</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Marks and labels of the record</source>
        <translation>기보의 표시와 글자</translation>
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
        <translation>바둑 위키의 텍스트</translation>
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
        <translation>레터</translation>
    </message>
    <message>
        <source>to</source>
        <translation>부터</translation>
    </message>
    <message>
        <source>Moves from</source>
        <translation>수</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>수씩</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Dots per inch</source>
        <translation>인치당 점 수</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Diagrams per page</source>
        <translation>쪽당 기보도</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Diagrams: %1 (the wikis number ten moves at most)</source>
        <translation>기보도: %1(위키는 10수까지만 번호를 붙입니다)</translation>
    </message>
    <message>
        <source>One diagram</source>
        <translation>기보도 하나</translation>
    </message>
    <message>
        <source>%1 by %2 pixels</source>
        <translation>%1 × %2 픽셀</translation>
    </message>
    <message>
        <source>Page 1 of %1, diagrams: %2</source>
        <translation>%1쪽 중 1쪽, 기보도: %2</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>실행 취소(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>다시 실행(&amp;R): %1</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo Edit</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>Delete Variation</source>
        <translation>변화도 삭제</translation>
    </message>
    <message>
        <source>Order of Variations</source>
        <translation>변화도 순서</translation>
    </message>
    <message>
        <source>Set-up Stones</source>
        <translation>배치한 돌</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Step Name</source>
        <translation>수의 이름</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Dimmed Points</source>
        <translation>흐리게 한 점</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>평가</translation>
    </message>
</context>
<context>
    <name>EditMode</name>
    <message>
        <source>Edit mode: Ctrl+E goes back to play</source>
        <translation>편집 모드: Ctrl+E를 누르면 대국으로 돌아갑니다</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Text of the label (one line, at most 8 characters):</source>
        <translation>라벨 글자 (한 줄, 8자까지):</translation>
    </message>
    <message>
        <source>Set-up needs a game in play (Continue from Here); Ctrl+E goes back to play</source>
        <translation>돌 배치는 대국 중에만 가능 (여기서 이어 두기); Ctrl+E를 누르면 대국으로 돌아갑니다</translation>
    </message>
</context>
<context>
    <name>EngineControl</name>
    <message>
        <source>Engine thinking...</source>
        <translation>엔진이 생각 중...</translation>
    </message>
    <message>
        <source>No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another GTP engine in Control &gt; Computer &gt; Engine...</source>
        <translation>바둑 엔진을 시작할 수 없습니다. GNU Go를 설치하거나 (sudo apt install gnugo) 조작 &gt; 컴퓨터 &gt; 엔진...에서 다른 GTP 엔진을 지정하세요.</translation>
    </message>
    <message>
        <source>no hint: </source>
        <translation>힌트 없음: </translation>
    </message>
    <message>
        <source>pass</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>resign</source>
        <translation>기권</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>%1 힌트: %2</translation>
    </message>
    <message>
        <source>no score estimate: </source>
        <translation>형세 판단 없음: </translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 %2집 우세</translation>
    </message>
    <message>
        <source>even</source>
        <translation>백중</translation>
    </message>
    <message>
        <source>Score estimate: %1, komi %2</source>
        <translation>형세 판단: %1, 덤 %2</translation>
    </message>
    <message>
        <source>no dead stones: </source>
        <translation>사석 판정 없음: </translation>
    </message>
    <message>
        <source>Dead stones taken off: %1</source>
        <translation>들어낸 사석: %1</translation>
    </message>
    <message>
        <source>the computer cannot play here: </source>
        <translation>컴퓨터가 여기서는 둘 수 없습니다: </translation>
    </message>
    <message>
        <source>%1&apos;s move %2 cannot be played here; %1 passes</source>
        <translation>%1의 수 %2은(는) 여기서 둘 수 없습니다. %1은(는) 패스합니다</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>엔진: %1</translation>
    </message>
    <message>
        <source>The Go engine did not work: %1. Check its command and options in Control &gt; Computer &gt; Engine...</source>
        <translation>바둑 엔진이 작동하지 않았습니다: %1. 조작 &gt; 컴퓨터 &gt; 엔진...에서 명령과 옵션을 확인하세요</translation>
    </message>
    <message>
        <source>the engine says: %1</source>
        <translation>엔진의 말: %1</translation>
    </message>
    <message>
        <source>thinking stopped; the engine is started again and waits</source>
        <translation>생각을 중지했습니다. 엔진을 다시 시작하고 기다립니다</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 이(가) %2을(를) 둡니다</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>the computer stops playing %1</source>
        <translation>컴퓨터가 %1 두기를 멈춥니다</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer side: the engine&apos;s own name, the user&apos;s name for it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <comment>a computer side: GNU Go&apos;s name and version, its level</comment>
        <translation>%1 레벨 %2</translation>
    </message>
    <message>
        <source>the computer stops playing; the game goes on between the players</source>
        <translation>컴퓨터가 그만 둡니다. 대국은 사람끼리 이어 갑니다</translation>
    </message>
    <message>
        <source>no territory to check the count: </source>
        <translation>집 판정 없음: </translation>
    </message>
    <message>
        <source>%1 hung on &quot;%2&quot; (no answer within %3 s) and is started again</source>
        <translation>%1이(가) &quot;%2&quot;에서 멈췄습니다(%3초 안에 응답 없음). 다시 시작합니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>EngineDialog</name>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Command that starts a GTP engine:</source>
        <translation>GTP 엔진을 시작하는 명령:</translation>
    </message>
    <message>
        <source>&amp;GNU Go</source>
        <translation>GNU Go(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>검사(&amp;C)</translation>
    </message>
    <message>
        <source>No command is given.</source>
        <translation>명령이 없습니다.</translation>
    </message>
    <message>
        <source>No program to run: </source>
        <translation>실행할 프로그램이 없습니다: </translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>%1 answers, GTP version %2.</source>
        <translation>%1이(가) 응답합니다. GTP 버전 %2.</translation>
    </message>
    <message>
        <source>The engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>No GTP answer: </source>
        <translation>GTP 응답 없음: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>제거(&amp;M)</translation>
    </message>
    <message>
        <source>GNU Go&apos;s --level: 1 plays fastest and weakest, 10 strongest</source>
        <translation>GNU Go의 --level: 1이 가장 빠르고 약하며 10이 가장 강합니다</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Strength (GNU Go&apos;s level):</source>
        <translation>기력(&amp;S) (GNU Go의 레벨):</translation>
    </message>
    <message>
        <source>Plays &amp;Black:</source>
        <translation>흑 담당(&amp;B):</translation>
    </message>
    <message>
        <source>Plays &amp;White:</source>
        <translation>백 담당(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Hint, score and dead stones:</source>
        <translation>힌트, 점수, 사석(&amp;H):</translation>
    </message>
    <message>
        <source>Engines:</source>
        <translation>엔진:</translation>
    </message>
    <message>
        <source>GNU Go, level %1</source>
        <translation>GNU Go 레벨 %1</translation>
    </message>
    <message>
        <source>Its check failed: %1</source>
        <translation>확인에 실패했습니다: %1</translation>
    </message>
</context>
<context>
    <name>FileChoices</name>
    <message>
        <source>Pebbler games (%1)</source>
        <translation>Pebbler 대국 (%1)</translation>
    </message>
    <message>
        <source>SGF game records (%1)</source>
        <translation>SGF 기보 (%1)</translation>
    </message>
    <message>
        <source>Text (%1)</source>
        <translation>텍스트 (%1)</translation>
    </message>
    <message>
        <source>PNG pictures (%1)</source>
        <translation>PNG 그림 (%1)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Jigo</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>Black wins by %1</source>
        <translation>흑 %1집 승</translation>
    </message>
    <message>
        <source>White wins by %1</source>
        <translation>백 %1집 승</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>흑 불계승</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>백 불계승</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>흑 시간승</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>백 시간승</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>흑 부전승</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>백 부전승</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>흑 승</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>백 승</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>무효</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>결과: %1</translation>
    </message>
    <message>
        <source>history block is cut short</source>
        <translation>기록 블록이 잘려 있습니다</translation>
    </message>
    <message>
        <source>history block version %1 is not one this program reads (%2)</source>
        <translation>기록 블록 버전 %1은(는) 이 프로그램이 읽을 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>history block length %1 does not match its %2 bytes after the fixed part</source>
        <translation>기록 블록 길이 %1이(가) 고정 부분 뒤의 %2바이트와 맞지 않습니다</translation>
    </message>
    <message>
        <source>history block is cut short: %1 bytes after the fixed part, expected %2</source>
        <translation>기록 블록이 잘려 있습니다: 고정 부분 뒤 %1바이트, 필요한 크기 %2바이트</translation>
    </message>
    <message>
        <source>history block checksum mismatch</source>
        <translation>기록 블록의 체크섬이 맞지 않습니다</translation>
    </message>
    <message>
        <source>history block is malformed</source>
        <translation>기록 블록의 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>history block lists point %1 out of order</source>
        <translation>기록 블록에서 점 %1의 순서가 잘못되었습니다</translation>
    </message>
    <message>
        <source>history block has events at (%1, %2), outside the %3-line board</source>
        <translation>기록 블록에 %3줄 바둑판 밖 (%1, %2)의 기록이 있습니다</translation>
    </message>
    <message>
        <source>history block has an empty history</source>
        <translation>기록 블록에 빈 기록이 있습니다</translation>
    </message>
    <message>
        <source>history block: steps of (%1, %2) do not increase</source>
        <translation>기록 블록: (%1, %2)의 수가 증가하지 않습니다</translation>
    </message>
    <message>
        <source>history block: event at step %1 is past the last step %2</source>
        <translation>기록 블록: %1수의 기록이 마지막 수 %2보다 뒤입니다</translation>
    </message>
    <message>
        <source>history block holds %1 events, its header says %2</source>
        <translation>기록 블록에는 %1개의 기록이 있지만 머리말에는 %2개라고 되어 있습니다</translation>
    </message>
    <message>
        <source>game info block is cut short</source>
        <translation>대국 정보 블록이 잘려 있습니다</translation>
    </message>
    <message>
        <source>game info block is cut short: %1 bytes of text, its header says %2</source>
        <translation>대국 정보 블록이 잘려 있습니다: 텍스트는 %1바이트이지만 머리말에는 %2라고 되어 있습니다</translation>
    </message>
    <message>
        <source>game info block checksum mismatch</source>
        <translation>대국 정보 블록의 체크섬이 맞지 않습니다</translation>
    </message>
    <message>
        <source>game info block is malformed</source>
        <translation>대국 정보 블록의 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>board size %1 is out of range 1..19</source>
        <translation>바둑판 크기 %1이(가) 1..19 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>board point (%1, %2) holds %3, expected 0, 1 or 2</source>
        <translation>바둑판 점 (%1, %2)의 값이 %3입니다. 0, 1, 2 중 하나여야 합니다</translation>
    </message>
    <message>
        <source>players to move and waiting are %1 and %2, expected 1 and 2 in either order</source>
        <translation>차례인 쪽과 기다리는 쪽이 %1과(와) %2입니다. 순서와 상관없이 1과 2여야 합니다</translation>
    </message>
    <message>
        <source>clock side %1 is neither 1 nor 2</source>
        <translation>시계 쪽 %1이(가) 1도 2도 아닙니다</translation>
    </message>
    <message>
        <source>playing flag %1 is neither 0 nor 1</source>
        <translation>대국 중 표시 %1이(가) 0도 1도 아닙니다</translation>
    </message>
    <message>
        <source>clock running flag %1 is neither 0 nor 1</source>
        <translation>시계 작동 표시 %1이(가) 0도 1도 아닙니다</translation>
    </message>
    <message>
        <source>%1 %2 is neither -1 nor on the %3-line board</source>
        <translation>%1 %2이(가) -1도 아니고 %3줄 바둑판 위도 아닙니다</translation>
    </message>
    <message>
        <source>%1 %2 is below 0</source>
        <translation>%1 %2이(가) 0보다 작습니다</translation>
    </message>
    <message>
        <source>step %1 is outside 0..last step %2</source>
        <translation>수 %1이(가) 0..마지막 수 %2 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>too short: %1 bytes, expected %2</source>
        <translation>너무 짧습니다: %1바이트, 필요한 크기 %2바이트</translation>
    </message>
    <message>
        <source>not enough memory to read the game</source>
        <translation>메모리가 부족해 대국을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>could not save %1: not enough memory</source>
        <translation>%1 파일을 저장할 수 없습니다: 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>could not save %1: %2: %3</source>
        <translation>%1 파일을 저장할 수 없습니다: %2: %3</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>no room for the new contents, the file is unchanged</source>
        <translation>새 내용을 쓸 공간이 없습니다. 파일은 그대로입니다</translation>
    </message>
    <message>
        <source>writing in place failed, the file may be damaged</source>
        <translation>덮어쓰기에 실패했습니다. 파일이 손상되었을 수 있습니다</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>디스크에 기록하지 못했습니다</translation>
    </message>
    <message>
        <source>closing the file failed</source>
        <translation>파일을 닫지 못했습니다</translation>
    </message>
    <message>
        <source>could not save: no file name given</source>
        <translation>저장할 수 없습니다: 파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>링크를 따라갈 수 없습니다</translation>
    </message>
    <message>
        <source>could not save %1: is a folder</source>
        <translation>%1 파일을 저장할 수 없습니다: 폴더입니다</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>쓰기에 실패했습니다</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>파일을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as SGF</source>
        <translation>%1: 메모리가 부족해 대국을 SGF로 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as text</source>
        <translation>%1: 메모리가 부족해 대국을 텍스트로 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the board picture</source>
        <translation>%1: 메모리가 부족해 바둑판 그림을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game</source>
        <translation>%1: 메모리가 부족해 대국을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the game</source>
        <translation>%1: 메모리가 부족해 대국을 열 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is neither a Pebbler process file (.go) nor an SGF game (.sgf).

As a process file: %2
As SGF: %3</source>
        <translation>%1 파일은 Pebbler 대국 파일(.go)도 SGF 기보(.sgf)도 아닙니다.

대국 파일로 읽으면: %2
SGF로 읽으면: %3</translation>
    </message>
    <message>
        <source>%1: the board picture could not be made</source>
        <translation>%1: 바둑판 그림을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree &quot;(;&quot; found</source>
        <translation>SGF 파일이 아닙니다: 게임 트리 &quot;(;&quot;가 없습니다</translation>
    </message>
    <message>
        <source>unexpected end of file: the game tree begun at line %1 is not closed</source>
        <translation>파일이 갑자기 끝났습니다: %1번째 줄에서 시작한 게임 트리가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>unexpected character %1 at line %2</source>
        <translation>%2번째 줄에 예상하지 못한 문자 %1이(가) 있습니다</translation>
    </message>
    <message>
        <source>a variation without a node at line %1</source>
        <translation>%1번째 줄에 노드가 없는 변화가 있습니다</translation>
    </message>
    <message>
        <source>a node after a variation at line %1</source>
        <translation>%1번째 줄에서 변화 뒤에 노드가 있습니다</translation>
    </message>
    <message>
        <source>more than %1 nodes: too large a game tree at line %2</source>
        <translation>노드가 %1개를 넘습니다: %2번째 줄에서 게임 트리가 너무 큽니다</translation>
    </message>
    <message>
        <source>property %1 without a value at line %2</source>
        <translation>%2번째 줄의 속성 %1에 값이 없습니다</translation>
    </message>
    <message>
        <source>unexpected end of file inside a property value at line %1</source>
        <translation>%1번째 줄의 속성 값 안에서 파일이 끝났습니다</translation>
    </message>
    <message>
        <source>game info block version %1 is not one this program reads (1 to %2)</source>
        <translation>대국 정보 블록 버전 %1은(는) 이 프로그램이 읽을 수 없습니다(1~%2)</translation>
    </message>
    <message>
        <source>a node with both a Black and a White move at line %1</source>
        <translation>%1번째 줄에 흑과 백의 수가 모두 있는 노드가 있습니다</translation>
    </message>
    <message>
        <source>%1[%2] at line %3: not a point of the %4-line board</source>
        <translation>%3번째 줄의 %1[%2]: %4줄 바둑판의 점이 아닙니다</translation>
    </message>
    <message>
        <source>PL[%1] at line %2: not a colour</source>
        <translation>%2번째 줄의 PL[%1]: 색이 아닙니다</translation>
    </message>
    <message>
        <source>move %1, %2[%3]</source>
        <translation>%1수 %2[%3]</translation>
    </message>
    <message>
        <source>%1 at line %2: a move takes exactly one point</source>
        <translation>%2번째 줄의 %1: 한 수에는 점이 꼭 하나 있어야 합니다</translation>
    </message>
    <message>
        <source>off the %1-line board</source>
        <translation>%1줄 바둑판 밖입니다</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>점이 아닙니다</translation>
    </message>
    <message>
        <source>SZ[%1]: not a board size</source>
        <translation>SZ[%1]: 바둑판 크기가 아닙니다</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: 정사각형 바둑판만 지원합니다</translation>
    </message>
    <message>
        <source>SZ[%1]: boards above 19 lines are not supported</source>
        <translation>SZ[%1]: 19줄이 넘는 바둑판은 지원하지 않습니다</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>%2번째 줄의 %1</translation>
    </message>
    <message>
        <source>the text at line %1</source>
        <translation>%1번째 줄의 텍스트</translation>
    </message>
    <message>
        <source>CA[%1]: a charset this system cannot convert</source>
        <translation>CA[%1]: 이 시스템에서 변환할 수 없는 문자 집합입니다</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>a game of %1 steps is more than an SGF file can hold here (%2 at most)</source>
        <translation>%1수의 대국은 여기서 SGF 파일에 담을 수 있는 것보다 깁니다 (최대 %2)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소했습니다</translation>
    </message>
    <message>
        <source>GM[%1]: not a game of Go</source>
        <translation>GM[%1]: 바둑 기보가 아닙니다</translation>
    </message>
    <message>
        <source>is %1 MB; SGF files above %2 MB are not opened</source>
        <translation>%1MB입니다. %2MB가 넘는 SGF 파일은 열지 않습니다</translation>
    </message>
    <message>
        <source>not the game file its state file was written with</source>
        <translation>상태 파일과 함께 쓰인 대국 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1</source>
        <translation>쓸 수 있는 Pebbler 상태 파일이 아닙니다: %1</translation>
    </message>
    <message>
        <source>it does not start with the state tag</source>
        <translation>상태 파일 표지로 시작하지 않습니다</translation>
    </message>
    <message>
        <source>version %1, this Pebbler reads version %2</source>
        <translation>버전 %1입니다. 이 Pebbler는 버전 %2을(를) 읽습니다</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of entries, the file has %2</source>
        <translation>헤더에는 항목이 %1바이트인데 파일에는 %2바이트가 있습니다</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>체크섬이 맞지 않습니다</translation>
    </message>
    <message>
        <source>the entry count is missing</source>
        <translation>항목 수가 없습니다</translation>
    </message>
    <message>
        <source>entry %1 of %2 is cut short</source>
        <translation>%2개 항목 중 %1번째가 잘려 있습니다</translation>
    </message>
    <message>
        <source>bytes follow the last entry</source>
        <translation>마지막 항목 뒤에 바이트가 더 있습니다</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1 bytes</source>
        <translation>쓸 수 있는 Pebbler 상태 파일이 아닙니다: %1바이트</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>no autosave folder</source>
        <translation>자동 저장 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the saved state has no game status</source>
        <translation>저장된 상태에 대국 상태가 없습니다</translation>
    </message>
    <message>
        <source>the saved state has no start position</source>
        <translation>저장된 상태에 시작 배치가 없습니다</translation>
    </message>
    <message>
        <source>could not save %1: not a regular file</source>
        <translation>%1 파일을 저장할 수 없습니다: 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>more than %1 values in one node at line %2</source>
        <translation>%2번째 줄: 한 노드에 값이 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>could not save %1: the folder %2 does not exist</source>
        <translation>%1 파일을 저장할 수 없습니다: %2 폴더가 없습니다</translation>
    </message>
    <message>
        <source>no snapshot to go with</source>
        <translation>함께 저장할 스냅숏이 없습니다</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2이(가) %3..%4 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0..%3</source>
        <translation>%1 %2이(가) 0..%3 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>whiteArea and blackArea add up to %1, more than the %2 points of the board</source>
        <translation>whiteArea와 blackArea의 합이 %1(으)로 바둑판의 %2점보다 많습니다</translation>
    </message>
    <message>
        <source>%1 %2 is beyond %3, the most that %4 recorded moves and the passes allowed after them explain</source>
        <translation>%1 %2이(가) %3을(를) 넘습니다. 기록된 %4수와 그 뒤에 허용되는 패스로 설명할 수 있는 최대값은 %3입니다</translation>
    </message>
    <message>
        <source>move %1: no step left to number it</source>
        <translation>%1수: 번호를 매길 수가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>move %1 is on a taken point; kept as recorded</source>
        <translation>%1수는 돌이 있는 자리에 놓였습니다. 기록대로 두었습니다</translation>
    </message>
    <message>
        <source>move %1 is a suicide; kept as recorded</source>
        <translation>%1수는 자살수입니다. 기록대로 두었습니다</translation>
    </message>
    <message>
        <source>%1 (moves against the rules in all: %2)</source>
        <translation>%1 (규칙에 어긋나는 수는 모두 %2수)</translation>
    </message>
    <message>
        <source>there is no game %1 in this file of %2 games</source>
        <translation>대국 %2개가 든 이 파일에 %1번 대국은 없습니다</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>%1번 대국: %2</translation>
    </message>
    <message>
        <source>not a Pebbler process file: %1</source>
        <translation>Pebbler 대국 파일이 아닙니다: %1</translation>
    </message>
    <message>
        <source>could not save %1: the file is read-only</source>
        <translation>%1 파일을 저장할 수 없습니다: 파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>%1 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 other places</source>
        <translation>%1 외 %2곳</translation>
    </message>
    <message>
        <source>%1 (the charset CA names)</source>
        <translation>%1(CA가 지정한 문자 집합)</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the Latin-1 character of that byte</source>
        <translation>%1에 올바른 %2이(가) 아닌 바이트가 있었습니다. 각각 그 바이트의 Latin-1 문자로 읽었습니다</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the replacement character U+FFFD</source>
        <translation>%1에 올바른 %2이(가) 아닌 바이트가 있었습니다. 각각 대체 문자 U+FFFD로 읽었습니다</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>not an SGF file: it holds binary data, and no game tree in it can be read (%1)</source>
        <translation>SGF 파일이 아닙니다: 이진 데이터가 들어 있고 읽을 수 있는 게임 트리가 없습니다 (%1)</translation>
    </message>
    <message>
        <source>not an SGF file: none of its %1 game trees can be read (the first: %2)</source>
        <translation>SGF 파일이 아닙니다: 게임 트리 %1개 중 읽을 수 있는 것이 없습니다 (첫 번째: %2)</translation>
    </message>
    <message>
        <source>the region lies off the board of %1 lines</source>
        <translation>범위가 %1줄 판 밖으로 나갑니다</translation>
    </message>
    <message>
        <source>the region is %1 by %2 lines: a diagram shows at least %3 either way</source>
        <translation>범위가 %1 × %2줄입니다: 기보도는 가로세로 모두 적어도 %3줄을 보여 줍니다</translation>
    </message>
    <message>
        <source>%1 is no region: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners on the board of %2 lines as C3:H8</source>
        <translation>%1은(는) 범위가 아닙니다: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, 또는 %2줄 판의 C3:H8 같은 두 모서리</translation>
    </message>
    <message>
        <source>moves %1 to %2: there are no moves in that range</source>
        <translation>%1수부터 %2수까지: 그 범위에는 수가 없습니다</translation>
    </message>
    <message>
        <source>moves %1 to %2: the game has moves 1 to %3</source>
        <translation>%1수부터 %2수까지: 이 대국은 1수부터 %3수까지입니다</translation>
    </message>
    <message>
        <source>Move %1 (%2)</source>
        <translation>%1수(%2)</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1수</translation>
    </message>
    <message>
        <source>Moves %1-%2 (%3-%4)</source>
        <translation>%1-%2수(%3-%4)</translation>
    </message>
    <message>
        <source>Moves %1-%2</source>
        <translation>%1-%2수</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Black: %1, White: %2</source>
        <translation>흑: %1, 백: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1은 %2 자리</translation>
    </message>
    <message>
        <source>%1: pass</source>
        <translation>%1: 패스</translation>
    </message>
    <message>
        <source>%1 elsewhere, at %2</source>
        <translation>%1은 바깥, %2</translation>
    </message>
    <message>
        <source>%1: stones set up</source>
        <translation>%1: 돌 배치</translation>
    </message>
    <message>
        <source>elsewhere: %1</source>
        <translation>바깥: %1</translation>
    </message>
    <message>
        <source>Taken: Black %1, White %2</source>
        <translation>따낸 돌: 흑 %1, 백 %2</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>덤 %1</translation>
    </message>
    <message>
        <source>a set-up stone at line %1 is off the board; the line stops there</source>
        <translation>%1번째 줄의 배치 돌이 바둑판 밖에 있습니다. 그 수순은 거기서 끝납니다</translation>
    </message>
    <message>
        <source>a node at line %1 holds moves of both colours; the line stops there</source>
        <translation>%1번째 줄의 노드에 흑백 두 수가 모두 있습니다. 그 수순은 거기서 끝납니다</translation>
    </message>
    <message>
        <source>the move at line %1 is not a point of the board; the line stops there</source>
        <translation>%1번째 줄의 수는 바둑판의 점이 아닙니다. 그 수순은 거기서 끝납니다</translation>
    </message>
    <message>
        <source>a board of %1 lines is not searched</source>
        <translation>%1줄 바둑판은 검색하지 않습니다</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2 (%3)</source>
        <translation>라이브러리 색인 %1: %2 (%3)</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2</source>
        <translation>라이브러리 색인 %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was moved to %1 and is built again.</source>
        <translation>라이브러리 색인을 읽을 수 없어 %1(으)로 옮기고 다시 만듭니다.</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>열 수 없습니다</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>손상되었습니다</translation>
    </message>
    <message>
        <source>is of another version</source>
        <translation>다른 버전의 것입니다</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>폴더가 아닙니다</translation>
    </message>
    <message>
        <source>is not open</source>
        <translation>열려 있지 않습니다</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>Rank:</source>
        <translation>기력:</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>흑(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>백(&amp;W):</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>덤 %1</translation>
    </message>
    <message>
        <source>&amp;Komi:</source>
        <translation>덤(&amp;K):</translation>
    </message>
    <message>
        <source>B+3.5, W+R, 0 (jigo)</source>
        <translation>B+3.5, W+R, 0 (무승부)</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>결과(&amp;R):</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>대회(&amp;E):</translation>
    </message>
    <message>
        <source>R&amp;ound:</source>
        <translation>회전(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>장소(&amp;P):</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>규칙(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>설명(&amp;C):</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>기타:</translation>
    </message>
    <message>
        <source>Chinese (area)</source>
        <translation>중국 규칙(집+돌)</translation>
    </message>
    <message>
        <source>Japanese (territory)</source>
        <translation>일본 규칙(집)</translation>
    </message>
    <message>
        <source>Korean (territory)</source>
        <translation>한국 규칙(집)</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Games in This File</source>
        <translation>이 파일의 대국</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>판 크기</translation>
    </message>
</context>
<context>
    <name>GameReview</name>
    <message>
        <source>no Go engine could be started (%1)</source>
        <translation>바둑 엔진을 시작할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>Review Game: %1</source>
        <translation>대국 검토: %1</translation>
    </message>
    <message>
        <source>Review Game: the game has no moves yet</source>
        <translation>대국 검토: 아직 둔 수가 없습니다</translation>
    </message>
    <message>
        <source>Review Game stopped at move %1 of %2: %3. The estimates of the moves before it are kept.</source>
        <translation>대국 검토가 %2수 중 %1수째에서 멈췄습니다: %3. 그 앞 수들의 형세 판단은 남겨 둡니다.</translation>
    </message>
    <message>
        <source>Review Game: the engine gives no score (%1)</source>
        <translation>대국 검토: 엔진이 형세를 답하지 않습니다 (%1)</translation>
    </message>
    <message>
        <source>Review Game cancelled after move %1 of %2; the estimates so far are kept.</source>
        <translation>대국 검토를 %2수 중 %1수째 뒤에 취소했습니다. 지금까지의 형세 판단은 남겨 둡니다.</translation>
    </message>
    <message>
        <source>Review Game: %1 moves estimated; turning points: %2</source>
        <translation>대국 검토: %1수를 판단했습니다. 승부처: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Review Game stopped: the game changed under it.</source>
        <translation>대국 검토를 멈췄습니다: 검토 중에 대국이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>Turning points: %1</source>
        <translation>승부처: %1</translation>
    </message>
    <message>
        <source>Review Game makes the graph</source>
        <translation>대국 검토로 그래프가 만들어집니다</translation>
    </message>
    <message>
        <source>Show Estimated Territory: no Go engine could be started</source>
        <translation>예상 집: 바둑 엔진을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Show Estimated Territory: the engine gives no territory (%1)</source>
        <translation>예상 집: 엔진이 집을 답하지 않습니다 (%1)</translation>
    </message>
    <message>
        <source>Estimating the territory...</source>
        <translation>집을 추정하는 중...</translation>
    </message>
</context>
<context>
    <name>GameTreePanel</name>
    <message>
        <source>B %1</source>
        <translation>흑 %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>백 %1</translation>
    </message>
    <message>
        <source>(no move)</source>
        <translation>(수 없음)</translation>
    </message>
</context>
<context>
    <name>GameTreeView</name>
    <message>
        <source>&amp;Delete This Variation</source>
        <translation>이 변화도 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Make This the Main Line</source>
        <translation>이것을 주 수순으로(&amp;M)</translation>
    </message>
    <message>
        <source>Move Variation &amp;Up</source>
        <translation>변화도 위로(&amp;U)</translation>
    </message>
    <message>
        <source>Move Variation D&amp;own</source>
        <translation>변화도 아래로(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Position as SGF</source>
        <translation>국면을 SGF로 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Delete from &amp;Here</source>
        <translation>여기부터 삭제(&amp;H)</translation>
    </message>
</context>
<context>
    <name>GtpEngine</name>
    <message>
        <source>the engine gave no answer to %1 within %2 s</source>
        <translation>엔진이 %2초 안에 %1에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the engine was stopped</source>
        <translation>엔진이 멈췄습니다</translation>
    </message>
    <message>
        <source>the engine refused %1: %2</source>
        <translation>엔진이 %1을(를) 거부했습니다: %2</translation>
    </message>
    <message>
        <source>no engine command is set</source>
        <translation>엔진 명령이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>could not start the engine &quot;%1&quot;: %2</source>
        <translation>엔진 &quot;%1&quot;을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the engine crashed</source>
        <translation>엔진이 비정상 종료되었습니다</translation>
    </message>
    <message>
        <source>the engine stopped (exit code %1)</source>
        <translation>엔진이 끝났습니다 (종료 코드 %1)</translation>
    </message>
    <message>
        <source>the engine answered something that is not GTP: &quot;%1&quot;</source>
        <translation>엔진이 GTP가 아닌 응답을 했습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the engine answered a command it was not given: &quot;%1&quot;</source>
        <translation>엔진이 보내지 않은 명령에 응답했습니다: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pebbler Help</source>
        <translation>Pebbler 도움말</translation>
    </message>
    <message>
        <source>The help pages were not found in %1.</source>
        <translation>%1에서 도움말 페이지를 찾지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>대국 정보</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>국면</translation>
    </message>
    <message>
        <source>Show All Hits</source>
        <translation>모든 결과 보기</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>기전</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Found at</source>
        <translation>찾은 수</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>기호</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>대국 수</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>흑 승</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>백 승</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>폴더 추가...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Files not read, or read in part:</source>
        <translation>읽지 못했거나 일부만 읽은 파일:</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>대국자:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>흑:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>백:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>기전:</translation>
    </message>
    <message>
        <source>Played from (YYYY-MM-DD):</source>
        <translation>대국일 (YYYY-MM-DD)부터:</translation>
    </message>
    <message>
        <source>Played until:</source>
        <translation>까지:</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>어느 쪽이든</translation>
    </message>
    <message>
        <source>Any way</source>
        <translation>어떻게든</translation>
    </message>
    <message>
        <source>By resignation</source>
        <translation>불계</translation>
    </message>
    <message>
        <source>By points</source>
        <translation>집 수</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>승자:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>이긴 방법:</translation>
    </message>
    <message>
        <source>Komi:</source>
        <translation>덤:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>접바둑:</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>바둑판 크기:</translation>
    </message>
    <message>
        <source>Words in the comments:</source>
        <translation>설명 속 낱말:</translation>
    </message>
    <message>
        <source>Find Games</source>
        <translation>대국 찾기</translation>
    </message>
    <message>
        <source>Drag a Region on the Board</source>
        <translation>바둑판에서 영역 끌기</translation>
    </message>
    <message>
        <source>Whole Board</source>
        <translation>바둑판 전체</translation>
    </message>
    <message>
        <source>In all eight orientations</source>
        <translation>여덟 방향 모두에서</translation>
    </message>
    <message>
        <source>Also with the colours swapped</source>
        <translation>흑백을 바꾸어서도</translation>
    </message>
    <message>
        <source>The region anywhere on the board</source>
        <translation>영역은 바둑판 어디든</translation>
    </message>
    <message>
        <source>Only in the games the game info found</source>
        <translation>대국 정보로 찾은 대국에서만</translation>
    </message>
    <message>
        <source>Search Position</source>
        <translation>국면 검색</translation>
    </message>
    <message>
        <source>The position is the board as the window shows it: any step of a game, or stones set up in Edit Mode. Points marked with a cross (MA) count as any.</source>
        <translation>국면은 창에 보이는 바둑판입니다. 대국의 어느 수든, 편집 모드에서 놓은 돌이든 됩니다. X 표시(MA)가 있는 점은 무엇이든 되는 점으로 칩니다.</translation>
    </message>
    <message>
        <source>Region: the whole board</source>
        <translation>영역: 바둑판 전체</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>영역: %1</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>색인하는 중...</translation>
    </message>
    <message>
        <source>%1 files new, %2 changed, %3 removed, %4 as they were%5</source>
        <translation>새 파일 %1, 바뀐 파일 %2, 지운 파일 %3, 그대로인 파일 %4%5</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; 취소됨</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>찾은 대국: %1</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>라이브러리를 읽는 중...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>검색하는 중...</translation>
    </message>
    <message>
        <source>Found in %1 games (%2 places)</source>
        <translation>%1개 대국에서 찾았습니다 (%2곳)</translation>
    </message>
</context>
<context>
    <name>LibraryMoves</name>
    <message>
        <source>Library Moves</source>
        <translation>라이브러리의 수</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>기호</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>대국 수</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>흑 승</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>백 승</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>라이브러리를 읽는 중...</translation>
    </message>
    <message>
        <source>This position is in %1 of the library&apos;s %2 games.</source>
        <translation>이 국면은 라이브러리의 대국 %2개 가운데 %1개에 있습니다.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
</context>
<context>
    <name>LoadProgress</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>정지</translation>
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
        <translation>완료</translation>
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
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>수순 번호(&amp;N)</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보(&amp;A)...</translation>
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
        <translation>보기(&amp;V)</translation>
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
    <message>
        <source>Game &amp;Info...</source>
        <translation>대국 정보(&amp;I)...</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>기권</translation>
    </message>
    <message>
        <source>(steps %1 to %2 not listed)</source>
        <translation>(%1수부터 %2수까지 생략)</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>수 이동(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>여기서 이어 두기(&amp;C)</translation>
    </message>
    <message>
        <source>Play continues at step %1</source>
        <translation>%1수부터 이어 둠</translation>
    </message>
    <message>
        <source>Rows from the &amp;Bottom</source>
        <translation>줄 번호 아래부터(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>Estimate &amp;Score</source>
        <translation>형세 판단(&amp;S)</translation>
    </message>
    <message>
        <source>Mark &amp;Dead Stones</source>
        <translation>사석 표시(&amp;D)</translation>
    </message>
    <message>
        <source>Computer plays &amp;Black</source>
        <translation>컴퓨터가 흑(&amp;B)</translation>
    </message>
    <message>
        <source>Computer plays &amp;White</source>
        <translation>컴퓨터가 백(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Engine...</source>
        <translation>엔진(&amp;E)...</translation>
    </message>
    <message>
        <source>Co&amp;mputer</source>
        <translation>컴퓨터(&amp;M)</translation>
    </message>
    <message>
        <source>Variations: the moves that follow this step</source>
        <translation>변화: 이 수 다음의 수들</translation>
    </message>
    <message>
        <source>Name of this step</source>
        <translation>이 수의 이름</translation>
    </message>
    <message>
        <source>Comment on this step</source>
        <translation>이 수에 대한 설명</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 읽는 중...</translation>
    </message>
    <message>
        <source>&amp;Recent Games</source>
        <translation>최근 대국(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Clock paused: Ctrl+P goes on</source>
        <translation>시계 멈춤: Ctrl+P로 다시 시작</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the log&apos;s word for a loss on time</comment>
        <translation>시간패</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>시간 설정(&amp;T)...</translation>
    </message>
    <message>
        <source>Pause Cloc&amp;k</source>
        <translation>시계 멈춤(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>설명(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>소리(&amp;O)</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>기권(&amp;I)</translation>
    </message>
    <message>
        <source>Play has ended: F6 to count, or Continue from Here</source>
        <translation>종국: F6으로 계가, 또는 여기서 이어 두기</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1(으)로 저장했습니다</translation>
    </message>
    <message>
        <source>&amp;Territory Marks</source>
        <translation>집 표시(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>클래식(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>나무(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>어둡게(&amp;D)</translation>
    </message>
    <message>
        <source>(territory %1, prisoners %2)</source>
        <translation>(집 %1, 사석 %2)</translation>
    </message>
    <message>
        <source>Boa&amp;rd</source>
        <translation>바둑판(&amp;R)</translation>
    </message>
    <message>
        <source>Games in This &amp;File...</source>
        <translation>이 파일의 대국(&amp;F)...</translation>
    </message>
    <message>
        <source>Stones set up</source>
        <translation>돌 배치</translation>
    </message>
    <message>
        <source>The process file keeps the main line, comments and step names, not variations, marks or annotations. Save anyway?</source>
        <translation>대국 파일에는 주 수순, 설명, 수의 이름이 남지만 변화도, 표시, 평가는 남지 않습니다. 그래도 저장할까요?</translation>
    </message>
    <message>
        <source>Stop &amp;Thinking</source>
        <translation>생각 중지(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Game Tree</source>
        <translation>기보 트리(&amp;G)</translation>
    </message>
    <message>
        <source>Re&amp;view Game...</source>
        <translation>대국 검토(&amp;V)...</translation>
    </message>
    <message>
        <source>Score Gra&amp;ph</source>
        <translation>형세 그래프(&amp;P)</translation>
    </message>
    <message>
        <source>Show &amp;Estimated Territory</source>
        <translation>예상 집 표시(&amp;E)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Black stone</source>
        <translation>흑돌</translation>
    </message>
    <message>
        <source>White stone</source>
        <translation>백돌</translation>
    </message>
    <message>
        <source>Empty point</source>
        <translation>빈 점</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>가위표</translation>
    </message>
    <message>
        <source>Letter: A, B, C ...</source>
        <translation>문자: A, B, C ...</translation>
    </message>
    <message>
        <source>Number: 1, 2, 3 ...</source>
        <translation>숫자: 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Arrow: press and drag</source>
        <translation>화살표: 누르고 끌기</translation>
    </message>
    <message>
        <source>Line: press and drag</source>
        <translation>선: 누르고 끌기</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>흐리게</translation>
    </message>
    <message>
        <source>! Good move</source>
        <translation>! 좋은 수</translation>
    </message>
    <message>
        <source>!! Very good move</source>
        <translation>!! 아주 좋은 수</translation>
    </message>
    <message>
        <source>? Bad move</source>
        <translation>? 나쁜 수</translation>
    </message>
    <message>
        <source>?? Very bad move</source>
        <translation>?? 아주 나쁜 수</translation>
    </message>
    <message>
        <source>!? Interesting move</source>
        <translation>!? 흥미로운 수</translation>
    </message>
    <message>
        <source>?! Doubtful move</source>
        <translation>?! 의문수</translation>
    </message>
    <message>
        <source>= Even position</source>
        <translation>= 호각</translation>
    </message>
    <message>
        <source>B+ Good for Black</source>
        <translation>B+ 흑이 좋음</translation>
    </message>
    <message>
        <source>B++ Very good for Black</source>
        <translation>B++ 흑이 아주 좋음</translation>
    </message>
    <message>
        <source>W+ Good for White</source>
        <translation>W+ 백이 좋음</translation>
    </message>
    <message>
        <source>W++ Very good for White</source>
        <translation>W++ 백이 아주 좋음</translation>
    </message>
    <message>
        <source>~ Unclear position</source>
        <translation>~ 불분명</translation>
    </message>
    <message>
        <source>Edit M&amp;ode</source>
        <translation>편집 모드(&amp;O)</translation>
    </message>
    <message>
        <source>How good the move of this step is</source>
        <translation>이 수가 얼마나 좋은지</translation>
    </message>
    <message>
        <source>Whom the position favours</source>
        <translation>형세가 누구에게 유리한지</translation>
    </message>
    <message>
        <source>A hotspot: a step that decides the game</source>
        <translation>승부처: 승부를 가르는 수</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a player&apos;s name and colour, where both sides have that name</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>백</translation>
    </message>
    <message>
        <source>Click on the board to take dead stones off</source>
        <translation>사석을 클릭해 들어내세요</translation>
    </message>
    <message>
        <source>Left/right click to fill in black/white stones.</source>
        <translation>왼쪽/오른쪽 클릭으로 흑/백 돌을 채웁니다.</translation>
    </message>
    <message>
        <source>Load process from *.go file</source>
        <translation>*.go 파일에서 대국 불러오기</translation>
    </message>
    <message>
        <source>Save process as *.go file</source>
        <translation>대국을 *.go 파일로 저장</translation>
    </message>
    <message>
        <source>Step name</source>
        <translation>수 이름</translation>
    </message>
    <message>
        <source>1 point may need a defensive move: %1</source>
        <translation>손질이 필요할 수 있는 곳 1곳: %1</translation>
    </message>
    <message>
        <source>%1 points may need a defensive move: %2</source>
        <translation>손질이 필요할 수 있는 곳 %1곳: %2</translation>
    </message>
    <message>
        <source>&amp;Export Diagram...</source>
        <translation>기보도 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Print &amp;Diagrams...</source>
        <translation>기보도 인쇄(&amp;D)...</translation>
    </message>
    <message>
        <source>Li&amp;brary...</source>
        <translation>라이브러리(&amp;B)...</translation>
    </message>
    <message>
        <source>Library &amp;Moves</source>
        <translation>라이브러리의 수(&amp;M)</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 파일이 연 뒤에 디스크에서 바뀌었습니다</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 읽기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save as another file</source>
        <translation>다른 파일로 저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>덮어쓰기(&amp;O)</translation>
    </message>
</context>
<context>
    <name>QtSessionQuestions</name>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>저장 안 함(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RecentGames</name>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>없어진 파일 목록에서 지우기(&amp;M)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 step</source>
        <translation>%1  %2 – %3, %4수</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 steps</source>
        <translation>%1  %2 – %3, %4수</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>B+%1</source>
        <comment>Black leads by %1 points</comment>
        <translation>흑+%1</translation>
    </message>
    <message>
        <source>W+%1</source>
        <comment>White leads by %1 points</comment>
        <translation>백+%1</translation>
    </message>
</context>
<context>
    <name>StepDialog</name>
    <message>
        <source>Go to Step</source>
        <translation>수 이동</translation>
    </message>
    <message>
        <source>Step (0 to %1):</source>
        <translation>수 (0~%1):</translation>
    </message>
</context>
<context>
    <name>TimeControlDialog</name>
    <message>
        <source>Time Control</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>None (count up)</source>
        <translation>없음 (흐른 시간)</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>제한 시간만</translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation>초읽기</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>캐나다식</translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation>피셔</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no cap</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>&amp;System:</source>
        <translation>방식(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Main time:</source>
        <translation>기본 시간(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Periods:</source>
        <translation>초읽기 횟수(&amp;P):</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>초읽기:</translation>
    </message>
    <message>
        <source>Mo&amp;ves per block:</source>
        <translation>블록당 수(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>추가 시간(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Cap:</source>
        <translation>상한(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>블록 시간(&amp;B):</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>초읽기 시간(&amp;R):</translation>
    </message>
    <message>
        <source>For the next new game; the game on the board keeps its own.</source>
        <translation>다음 새 판에 적용됩니다. 지금 바둑판의 대국은 그대로입니다.</translation>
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
        <translation>yyyy. M. d. HH:mm</translation>
    </message>
</context>
</TS>
