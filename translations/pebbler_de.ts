<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About Pebbler</source>
        <translation>Über Pebbler</translation>
    </message>
    <message>
        <source>Pebbler Version 1.0 </source>
        <translation>Pebbler Version 1.0 </translation>
    </message>
    <message>
        <source>By the Pebbler team</source>
        <translation>Vom Pebbler-Team</translation>
    </message>
    <message>
        <source>COOL!</source>
        <translation>SUPER!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>Zug:</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Game Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>Press F1 to view help.</source>
        <translation>F1 öffnet die Hilfe.</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>KILL</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>FILL</source>
        <translation>FÜLLEN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Board Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>Set handicap only when board size is 19</source>
        <translation>Vorgabesteine nur auf dem 19er-Brett</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Neue Partie beginnen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load process from  *.go  file</source>
        <translation>Partie aus  *.go  -Datei laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sich.</translation>
    </message>
    <message>
        <source>Save process as  *.go file</source>
        <translation>Partie als  *.go -Datei sichern</translation>
    </message>
    <message>
        <source>Save &amp;As Text</source>
        <translation>Als &amp;Text</translation>
    </message>
    <message>
        <source>Save the game as text file</source>
        <translation>Partie als Textdatei sichern</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Pass this step</source>
        <translation>Diesen Zug passen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Take a step back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>take a step forward</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Change game status </source>
        <translation>Spielstatus weiterschalten </translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save Process</source>
        <translation>Partie &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Load Process</source>
        <translation>Partie &amp;laden</translation>
    </message>
    <message>
        <source>Save as S&amp;GF...</source>
        <translation>Als S&amp;GF sichern...</translation>
    </message>
    <message>
        <source>&amp;Open SGF...</source>
        <translation>SGF ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save Board &amp;Picture...</source>
        <translation>Brett als &amp;Bild sichern...</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Semitransparent </source>
        <translation>&amp;Halbtransparent </translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zugnummern</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Click on the board to kill dead pieces</source>
        <translation>Tote Steine anklicken, um sie zu entfernen</translation>
    </message>
    <message>
        <source>Left/right Click to fill black/white pieces.</source>
        <translation>Links/rechts klicken füllt Schwarz/Weiß.</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>default name</comment>
        <translation>Schw.</translation>
    </message>
    <message>
        <source>White</source>
        <comment>default name</comment>
        <translation>Weiß</translation>
    </message>
</context>
</TS>
