<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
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
    <name>Autosave</name>
    <message>
        <source>Restore the game from %1, step %2?</source>
        <translation>Die Partie von %1 (Zug %2) wiederherstellen?</translation>
    </message>
    <message>
        <source>The game in %1 cannot be taken back: %2</source>
        <translation>Die Partie in %1 lässt sich nicht zurückholen: %2</translation>
    </message>
    <message>
        <source>Save the game before closing?</source>
        <translation>Partie vor dem Schließen sichern?</translation>
    </message>
    <message>
        <source>The game cannot be taken back: %1</source>
        <translation>Die Partie lässt sich nicht zurückholen: %1</translation>
    </message>
    <message>
        <source>An autosaved game could not be read and was kept in %1</source>
        <translation>Eine automatisch gesicherte Partie ließ sich nicht lesen und wurde in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>A game could not be put in Recent Games and stays in %1</source>
        <translation>Eine Partie ließ sich nicht unter „Zuletzt verwendet“ ablegen und bleibt in %1</translation>
    </message>
    <message>
        <source>%1 changed on disk since the game was autosaved: the game taken back is kept apart from it</source>
        <translation>%1 wurde seit dem automatischen Speichern auf der Festplatte geändert: Die zurückgeholte Partie bleibt davon getrennt</translation>
    </message>
</context>
<context>
    <name>AutosaveScheduler</name>
    <message>
        <source>Autosave failed: %1</source>
        <translation>Automatisches Sichern fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ClockDisplay</name>
    <message>
        <source>%1 × %2</source>
        <comment>byo-yomi: periods left, time left in the period</comment>
        <translation>%1 × %2</translation>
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
        <translation>Ein Brett für das Go-Spiel.</translation>
    </message>
    <message>
        <source>With --convert: the step to show (default: the last, for a picture).</source>
        <translation>Mit --convert: der zu zeigende Zug (Vorgabe bei einem Bild: der letzte).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert: step numbers in a picture.</source>
        <translation>Mit --convert: Zugnummern im Bild.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>A game to open: a Pebbler process file (.go) or an SGF file (.sgf). With --convert: IN OUT.</source>
        <translation>Die zu öffnende Partie: eine Pebbler-Partiedatei (.go) oder eine SGF-Datei (.sgf). Mit --convert: IN OUT.</translation>
    </message>
    <message>
        <source>[file | --convert IN OUT]</source>
        <translation>[datei | --convert IN OUT]</translation>
    </message>
    <message>
        <source>pebbler: %1
Try &apos;pebbler --help&apos;.</source>
        <translation>pebbler: %1
„pebbler --help“ zeigt die Hilfe.</translation>
    </message>
    <message>
        <source>--step and --numbers go with --convert</source>
        <translation>--step und --numbers gehören zu --convert</translation>
    </message>
    <message>
        <source>the window opens one game at a time</source>
        <translation>das Fenster öffnet nur eine Partie auf einmal</translation>
    </message>
    <message>
        <source>--convert takes two files: IN OUT</source>
        <translation>--convert braucht zwei Dateien: IN OUT</translation>
    </message>
    <message>
        <source>--step wants a step number, not &apos;%1&apos;</source>
        <translation>--step erwartet eine Zugnummer, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pebbler: no display to open a window on (use --convert without one)</source>
        <translation>pebbler: kein Bildschirm, auf dem sich ein Fenster öffnen ließe (ohne einen: --convert)</translation>
    </message>
    <message>
        <source>With --convert: the game of a file of several to convert into .go, .txt or .png (default: the first).</source>
        <translation>Mit --convert: welche Partie einer Datei mit mehreren in .go, .txt oder .png umgewandelt wird (Vorgabe: die erste).</translation>
    </message>
    <message>
        <source>--game goes with --convert</source>
        <translation>--game gehört zu --convert</translation>
    </message>
    <message>
        <source>--game wants a game number from 1, not &apos;%1&apos;</source>
        <translation>--game erwartet eine Partienummer ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>With --convert: say nothing but errors (not what a .go file leaves out, nor that the file holds several games).</source>
        <translation>Mit --convert: nur Fehler melden (weder, was eine .go-Datei auslässt, noch, dass die Datei mehrere Partien enthält).</translation>
    </message>
    <message>
        <source>--quiet goes with --convert</source>
        <translation>--quiet gehört zu --convert</translation>
    </message>
    <message>
        <source>Convert the game IN (.go or .sgf) into OUT (.go, .sgf, .txt or .png, or a diagram as .svg or .pdf) and end, without a window.</source>
        <translation>Die Partie IN (.go oder .sgf) in OUT (.go, .sgf, .txt oder .png, oder ein Diagramm als .svg oder .pdf) umwandeln und ohne Fenster beenden.</translation>
    </message>
    <message>
        <source>With --convert: a diagram from move N (default: 1) into .svg, .pdf, .txt (the Go wikis&apos; text) or .png.</source>
        <translation>Mit --convert: ein Diagramm ab Zug N (Vorgabe: 1) als .svg, .pdf, .txt (der Text der Go-Wikis) oder .png.</translation>
    </message>
    <message>
        <source>With --convert: the diagram&apos;s last move (default: the last).</source>
        <translation>Mit --convert: der letzte Zug des Diagramms (Vorgabe: der letzte).</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>With --convert: moves in each diagram of a .pdf (default: 50).</source>
        <translation>Mit --convert: Züge je Diagramm einer .pdf (Vorgabe: 50).</translation>
    </message>
    <message>
        <source>With --convert: number a diagram&apos;s stones by their moves, not from 1.</source>
        <translation>Mit --convert: die Steine eines Diagramms nach ihren Zügen nummerieren, nicht ab 1.</translation>
    </message>
    <message>
        <source>With --convert: coordinates around a diagram.</source>
        <translation>Mit --convert: Koordinaten um ein Diagramm.</translation>
    </message>
    <message>
        <source>With --convert: leave the record&apos;s marks and labels off a diagram.</source>
        <translation>Mit --convert: die Markierungen und Beschriftungen des Protokolls im Diagramm weglassen.</translation>
    </message>
    <message>
        <source>With --convert: a4 (default) or letter pages of a .pdf.</source>
        <translation>Mit --convert: Seiten einer .pdf in a4 (Vorgabe) oder letter.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>With --convert: diagrams on a page of a .pdf: 1, 2 (default), 4 or 6.</source>
        <translation>Mit --convert: Diagramme je Seite einer .pdf: 1, 2 (Vorgabe), 4 oder 6.</translation>
    </message>
    <message>
        <source>With --convert: dots per inch of a diagram as .png (default: 300).</source>
        <translation>Mit --convert: Punkte je Zoll eines Diagramms als .png (Vorgabe: 300).</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 gehört zu --convert</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1 erwartet eine Zahl ab %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--per-page wants 1, 2, 4 or 6, not &apos;%1&apos;</source>
        <translation>--per-page erwartet 1, 2, 4 oder 6, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--dpi wants at most %1, not &apos;%2&apos;</source>
        <translation>--dpi erwartet höchstens %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--paper wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper erwartet a4 oder letter, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --convert: the part of the board a diagram shows: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners as C3:H8. With --library find: the part of the board searched, two corners (default: the whole board).</source>
        <translation>Mit --convert: der Teil des Bretts, den ein Diagramm zeigt: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, oder zwei Ecken wie C3:H8. Mit --library find: der gesuchte Teil des Bretts, zwei Ecken (Vorgabe: das ganze Brett).</translation>
    </message>
    <message>
        <source>The library of games, without a window: &apos;add DIR&apos; adds a folder and indexes its games; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; prints the games that reach that board and what came next.</source>
        <translation>Die Partiesammlung, ohne Fenster: &apos;add DIR&apos; fügt einen Ordner hinzu und erfasst seine Partien; &apos;find FILE.sgf --step N [--region C3:G7] [--anywhere]&apos; gibt die Partien aus, die diese Stellung erreichen, und was danach kam.</translation>
    </message>
    <message>
        <source>add|find</source>
        <translation>add|find</translation>
    </message>
    <message>
        <source>With --library find: the region anywhere on the board.</source>
        <translation>Mit --library find: der Bereich an beliebiger Stelle des Bretts.</translation>
    </message>
    <message>
        <source>--library and --convert go apart</source>
        <translation>--library und --convert gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--library add takes one folder</source>
        <translation>--library add nimmt einen Ordner</translation>
    </message>
    <message>
        <source>--step, --region and --anywhere go with --library find</source>
        <translation>--step, --region und --anywhere gehören zu --library find</translation>
    </message>
    <message>
        <source>--library find takes one game file</source>
        <translation>--library find nimmt eine Partiedatei</translation>
    </message>
    <message>
        <source>--library wants add or find, not &apos;%1&apos;</source>
        <translation>--library erwartet add oder find, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--anywhere goes with --library find</source>
        <translation>--anywhere gehört zu --library find</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1: a game to convert is a .go or an .sgf file</source>
        <translation>%1: umzuwandeln ist eine .go- oder .sgf-Datei</translation>
    </message>
    <message>
        <source>%1 has steps 0 to %2: there is no step %3</source>
        <translation>%1 hat die Züge 0 bis %2: Zug %3 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 holds %2 games: there is no game %3</source>
        <translation>%1 enthält %2 Partien: Es gibt keine Partie %3</translation>
    </message>
    <message>
        <source>%1 holds %2 games; game %3 is converted (--game N chooses another)</source>
        <translation>%1 enthält %2 Partien; Partie %3 wird umgewandelt (--game N wählt eine andere)</translation>
    </message>
    <message>
        <source>variations: %1 (%2 nodes)</source>
        <translation>Varianten: %1 (%2 Knoten)</translation>
    </message>
    <message>
        <source>marks: %1</source>
        <translation>Markierungen: %1</translation>
    </message>
    <message>
        <source>annotations: %1</source>
        <translation>Bewertungen: %1</translation>
    </message>
    <message>
        <source>%1 keeps the main line, comments and step names; left out: %2</source>
        <translation>%1 behält die Hauptvariante, Kommentare und Zugnamen; ausgelassen: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 holds one game: there is no game %2</source>
        <translation>%1 enthält eine Partie: Es gibt keine Partie %2</translation>
    </message>
    <message>
        <source>%1: the converted game is written as .go, .sgf, .txt, .png, .svg or .pdf</source>
        <translation>%1: die umgewandelte Partie wird als .go, .sgf, .txt, .png, .svg oder .pdf geschrieben</translation>
    </message>
    <message>
        <source>%1: a diagram is written as .svg, .pdf, .txt or .png</source>
        <translation>%1: ein Diagramm wird als .svg, .pdf, .txt oder .png geschrieben</translation>
    </message>
</context>
<context>
    <name>DiagramExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>The whole game, in diagrams of</source>
        <translation>Die ganze Partie, in Diagrammen zu</translation>
    </message>
    <message>
        <source>From 1 in each diagram</source>
        <translation>In jedem Diagramm ab 1</translation>
    </message>
    <message>
        <source>By the moves&apos; numbers</source>
        <translation>Nach den Zugnummern</translation>
    </message>
    <message>
        <source>Whole board</source>
        <translation>Ganzes Brett</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>Ecke oben links</translation>
    </message>
    <message>
        <source>Top right corner</source>
        <translation>Ecke oben rechts</translation>
    </message>
    <message>
        <source>Bottom left corner</source>
        <translation>Ecke unten links</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Ecke unten rechts</translation>
    </message>
    <message>
        <source>Top side</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom side</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Rectangle dragged on the board</source>
        <translation>Auf dem Brett gezogenes Rechteck</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Marks and labels of the record</source>
        <translation>Markierungen und Beschriftungen des Protokolls</translation>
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
        <translation>Text der Go-Wikis</translation>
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
        <translation>bis</translation>
    </message>
    <message>
        <source>Moves from</source>
        <translation>Züge von</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>Zügen</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Dots per inch</source>
        <translation>Punkte je Zoll</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Diagrams per page</source>
        <translation>Diagramme je Seite</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Diagrams: %1 (the wikis number ten moves at most)</source>
        <translation>Diagramme: %1 (die Wikis nummerieren höchstens zehn Züge)</translation>
    </message>
    <message>
        <source>One diagram</source>
        <translation>Ein Diagramm</translation>
    </message>
    <message>
        <source>%1 by %2 pixels</source>
        <translation>%1 mal %2 Pixel</translation>
    </message>
    <message>
        <source>Page 1 of %1, diagrams: %2</source>
        <translation>Seite 1 von %1, Diagramme: %2</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo Edit</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Partieinfo</translation>
    </message>
    <message>
        <source>Delete Variation</source>
        <translation>Variante löschen</translation>
    </message>
    <message>
        <source>Order of Variations</source>
        <translation>Reihenfolge der Varianten</translation>
    </message>
    <message>
        <source>Set-up Stones</source>
        <translation>Gesetzte Steine</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Step Name</source>
        <translation>Name des Zugs</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Dimmed Points</source>
        <translation>Abgedunkelte Punkte</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>EditMode</name>
    <message>
        <source>Edit mode: Ctrl+E goes back to play</source>
        <translation>Bearbeitungsmodus: Strg+E kehrt zum Spiel zurück</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Text of the label (one line, at most 8 characters):</source>
        <translation>Text der Beschriftung (eine Zeile, höchstens 8 Zeichen):</translation>
    </message>
    <message>
        <source>Set-up needs a game in play (Continue from Here); Ctrl+E goes back to play</source>
        <translation>Steine setzen nur in einem laufenden Spiel (Hier weiterspielen); Strg+E kehrt zum Spiel zurück</translation>
    </message>
</context>
<context>
    <name>EngineControl</name>
    <message>
        <source>Engine thinking...</source>
        <translation>Engine denkt nach...</translation>
    </message>
    <message>
        <source>No Go engine could be started. Install GNU Go (sudo apt install gnugo), or name another GTP engine in Control &gt; Computer &gt; Engine...</source>
        <translation>Es konnte keine Go-Engine gestartet werden. Installieren Sie GNU Go (sudo apt install gnugo) oder nennen Sie eine andere GTP-Engine unter Steuerung &gt; Computer &gt; Engine...</translation>
    </message>
    <message>
        <source>no hint: </source>
        <translation>kein Tipp: </translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passen</translation>
    </message>
    <message>
        <source>resign</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>Tipp für %1: %2</translation>
    </message>
    <message>
        <source>no score estimate: </source>
        <translation>keine Schätzung: </translation>
    </message>
    <message>
        <source>%1 leads by %2</source>
        <translation>%1 führt mit %2</translation>
    </message>
    <message>
        <source>even</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>Score estimate: %1, komi %2</source>
        <translation>Schätzung: %1, Komi %2</translation>
    </message>
    <message>
        <source>no dead stones: </source>
        <translation>keine toten Steine: </translation>
    </message>
    <message>
        <source>Dead stones taken off: %1</source>
        <translation>Tote Steine entfernt: %1</translation>
    </message>
    <message>
        <source>the computer cannot play here: </source>
        <translation>der Computer kann hier nicht spielen: </translation>
    </message>
    <message>
        <source>%1&apos;s move %2 cannot be played here; %1 passes</source>
        <translation>Der Zug %2 von %1 ist hier nicht möglich; %1 passt</translation>
    </message>
    <message>
        <source>Engine: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>The Go engine did not work: %1. Check its command and options in Control &gt; Computer &gt; Engine...</source>
        <translation>Die Go-Engine hat nicht funktioniert: %1. Prüfen Sie ihren Befehl und ihre Optionen unter Steuerung &gt; Computer &gt; Engine...</translation>
    </message>
    <message>
        <source>the engine says: %1</source>
        <translation>die Engine meldet: %1</translation>
    </message>
    <message>
        <source>thinking stopped; the engine is started again and waits</source>
        <translation>Denken abgebrochen; die Engine wird neu gestartet und wartet</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 spielt %2</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>the computer stops playing %1</source>
        <translation>der Computer spielt %1 nicht mehr</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a computer side: the engine&apos;s own name, the user&apos;s name for it</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <comment>a computer side: GNU Go&apos;s name and version, its level</comment>
        <translation>%1, Level %2</translation>
    </message>
    <message>
        <source>the computer stops playing; the game goes on between the players</source>
        <translation>der Computer spielt nicht mehr; die Spieler spielen allein weiter</translation>
    </message>
    <message>
        <source>no territory to check the count: </source>
        <translation>kein Gebiet zur Prüfung der Zählung: </translation>
    </message>
    <message>
        <source>%1 hung on &quot;%2&quot; (no answer within %3 s) and is started again</source>
        <translation>%1 hing bei „%2“ (keine Antwort binnen %3 s) und wird neu gestartet</translation>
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
        <translation>Engine</translation>
    </message>
    <message>
        <source>Command that starts a GTP engine:</source>
        <translation>Befehl, der eine GTP-Engine startet:</translation>
    </message>
    <message>
        <source>&amp;GNU Go</source>
        <translation>&amp;GNU Go</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>No command is given.</source>
        <translation>Es ist kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>No program to run: </source>
        <translation>Kein Programm zum Starten: </translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Prüfe...</translation>
    </message>
    <message>
        <source>%1 answers, GTP version %2.</source>
        <translation>%1 antwortet, GTP-Version %2.</translation>
    </message>
    <message>
        <source>The engine</source>
        <translation>Die Engine</translation>
    </message>
    <message>
        <source>No GTP answer: </source>
        <translation>Keine GTP-Antwort: </translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>GNU Go&apos;s --level: 1 plays fastest and weakest, 10 strongest</source>
        <translation>--level von GNU Go: 1 spielt am schnellsten und schwächsten, 10 am stärksten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Strength (GNU Go&apos;s level):</source>
        <translation>&amp;Spielstärke (Level von GNU Go):</translation>
    </message>
    <message>
        <source>Plays &amp;Black:</source>
        <translation>Spielt Schwar&amp;z:</translation>
    </message>
    <message>
        <source>Plays &amp;White:</source>
        <translation>Spielt &amp;Weiß:</translation>
    </message>
    <message>
        <source>&amp;Hint, score and dead stones:</source>
        <translation>&amp;Tipp, Wertung und tote Steine:</translation>
    </message>
    <message>
        <source>Engines:</source>
        <translation>Engines:</translation>
    </message>
    <message>
        <source>GNU Go, level %1</source>
        <translation>GNU Go, Level %1</translation>
    </message>
    <message>
        <source>Its check failed: %1</source>
        <translation>Die Prüfung schlug fehl: %1</translation>
    </message>
</context>
<context>
    <name>FileChoices</name>
    <message>
        <source>Pebbler games (%1)</source>
        <translation>Pebbler-Partien (%1)</translation>
    </message>
    <message>
        <source>SGF game records (%1)</source>
        <translation>SGF-Partien (%1)</translation>
    </message>
    <message>
        <source>Text (%1)</source>
        <translation>Text (%1)</translation>
    </message>
    <message>
        <source>PNG pictures (%1)</source>
        <translation>PNG-Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Jigo</source>
        <translation>Jigo</translation>
    </message>
    <message>
        <source>Black wins by %1</source>
        <translation>Schwarz gewinnt mit %1</translation>
    </message>
    <message>
        <source>White wins by %1</source>
        <translation>Weiß gewinnt mit %1</translation>
    </message>
    <message>
        <source>Black wins by resignation</source>
        <translation>Schwarz gewinnt durch Aufgabe</translation>
    </message>
    <message>
        <source>White wins by resignation</source>
        <translation>Weiß gewinnt durch Aufgabe</translation>
    </message>
    <message>
        <source>Black wins on time</source>
        <translation>Schwarz gewinnt durch Zeitüberschreitung</translation>
    </message>
    <message>
        <source>White wins on time</source>
        <translation>Weiß gewinnt durch Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Black wins by forfeit</source>
        <translation>Schwarz gewinnt kampflos</translation>
    </message>
    <message>
        <source>White wins by forfeit</source>
        <translation>Weiß gewinnt kampflos</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Kein Ergebnis</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>history block is cut short</source>
        <translation>Verlaufsblock ist abgeschnitten</translation>
    </message>
    <message>
        <source>history block version %1 is not one this program reads (%2)</source>
        <translation>Verlaufsblock-Version %1 kann dieses Programm nicht lesen (%2)</translation>
    </message>
    <message>
        <source>history block length %1 does not match its %2 bytes after the fixed part</source>
        <translation>Länge %1 des Verlaufsblocks passt nicht zu seinen %2 Bytes nach dem festen Teil</translation>
    </message>
    <message>
        <source>history block is cut short: %1 bytes after the fixed part, expected %2</source>
        <translation>Verlaufsblock ist abgeschnitten: %1 Bytes nach dem festen Teil, erwartet %2</translation>
    </message>
    <message>
        <source>history block checksum mismatch</source>
        <translation>Prüfsumme des Verlaufsblocks stimmt nicht</translation>
    </message>
    <message>
        <source>history block is malformed</source>
        <translation>Verlaufsblock ist fehlerhaft</translation>
    </message>
    <message>
        <source>history block lists point %1 out of order</source>
        <translation>Verlaufsblock führt Punkt %1 außer der Reihe</translation>
    </message>
    <message>
        <source>history block has events at (%1, %2), outside the %3-line board</source>
        <translation>Verlaufsblock hat Ereignisse bei (%1, %2), außerhalb des %3er-Bretts</translation>
    </message>
    <message>
        <source>history block has an empty history</source>
        <translation>Verlaufsblock hat einen leeren Verlauf</translation>
    </message>
    <message>
        <source>history block: steps of (%1, %2) do not increase</source>
        <translation>Verlaufsblock: Züge bei (%1, %2) steigen nicht an</translation>
    </message>
    <message>
        <source>history block: event at step %1 is past the last step %2</source>
        <translation>Verlaufsblock: Ereignis bei Zug %1 liegt nach dem letzten Zug %2</translation>
    </message>
    <message>
        <source>history block holds %1 events, its header says %2</source>
        <translation>Verlaufsblock enthält %1 Ereignisse, sein Kopf nennt %2</translation>
    </message>
    <message>
        <source>game info block is cut short</source>
        <translation>Partieinfo-Block ist abgeschnitten</translation>
    </message>
    <message>
        <source>game info block is cut short: %1 bytes of text, its header says %2</source>
        <translation>Partieinfo-Block ist abgeschnitten: %1 Bytes Text, sein Kopf nennt %2</translation>
    </message>
    <message>
        <source>game info block checksum mismatch</source>
        <translation>Prüfsumme des Partieinfo-Blocks stimmt nicht</translation>
    </message>
    <message>
        <source>game info block is malformed</source>
        <translation>Partieinfo-Block ist fehlerhaft</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>board size %1 is out of range 1..19</source>
        <translation>Brettgröße %1 liegt nicht in 1..19</translation>
    </message>
    <message>
        <source>board point (%1, %2) holds %3, expected 0, 1 or 2</source>
        <translation>Brettpunkt (%1, %2) enthält %3, erwartet 0, 1 oder 2</translation>
    </message>
    <message>
        <source>players to move and waiting are %1 and %2, expected 1 and 2 in either order</source>
        <translation>Spieler am Zug und wartend sind %1 und %2, erwartet 1 und 2 in beliebiger Reihenfolge</translation>
    </message>
    <message>
        <source>clock side %1 is neither 1 nor 2</source>
        <translation>Uhrseite %1 ist weder 1 noch 2</translation>
    </message>
    <message>
        <source>playing flag %1 is neither 0 nor 1</source>
        <translation>Spielkennzeichen %1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>clock running flag %1 is neither 0 nor 1</source>
        <translation>Uhr-läuft-Kennzeichen %1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>%1 %2 is neither -1 nor on the %3-line board</source>
        <translation>%1 %2 ist weder -1 noch auf dem %3er-Brett</translation>
    </message>
    <message>
        <source>%1 %2 is below 0</source>
        <translation>%1 %2 ist kleiner als 0</translation>
    </message>
    <message>
        <source>step %1 is outside 0..last step %2</source>
        <translation>Zug %1 liegt außerhalb von 0..letzter Zug %2</translation>
    </message>
    <message>
        <source>too short: %1 bytes, expected %2</source>
        <translation>zu kurz: %1 Bytes, erwartet %2</translation>
    </message>
    <message>
        <source>not enough memory to read the game</source>
        <translation>nicht genug Speicher, um die Partie zu lesen</translation>
    </message>
    <message>
        <source>could not save %1: not enough memory</source>
        <translation>%1 konnte nicht gesichert werden: nicht genug Speicher</translation>
    </message>
    <message>
        <source>could not save %1: %2: %3</source>
        <translation>%1 konnte nicht gesichert werden: %2: %3</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no room for the new contents, the file is unchanged</source>
        <translation>kein Platz für den neuen Inhalt, die Datei ist unverändert</translation>
    </message>
    <message>
        <source>writing in place failed, the file may be damaged</source>
        <translation>Überschreiben fehlgeschlagen, die Datei ist möglicherweise beschädigt</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>Schreiben auf den Datenträger fehlgeschlagen</translation>
    </message>
    <message>
        <source>closing the file failed</source>
        <translation>Schließen der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>could not save: no file name given</source>
        <translation>Sichern nicht möglich: kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>der Verknüpfung kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>could not save %1: is a folder</source>
        <translation>%1 konnte nicht gesichert werden: ist ein Ordner</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>die Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as SGF</source>
        <translation>%1: nicht genug Speicher, um die Partie als SGF zu sichern</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game as text</source>
        <translation>%1: nicht genug Speicher, um die Partie als Text zu sichern</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the board picture</source>
        <translation>%1: nicht genug Speicher, um das Brettbild zu sichern</translation>
    </message>
    <message>
        <source>%1: not enough memory to save the game</source>
        <translation>%1: nicht genug Speicher, um die Partie zu sichern</translation>
    </message>
    <message>
        <source>%1: not enough memory to open the game</source>
        <translation>%1: nicht genug Speicher, um die Partie zu öffnen</translation>
    </message>
    <message>
        <source>%1 is neither a Pebbler process file (.go) nor an SGF game (.sgf).

As a process file: %2
As SGF: %3</source>
        <translation>%1 ist weder eine Pebbler-Partiedatei (.go) noch eine SGF-Partie (.sgf).

Als Partiedatei: %2
Als SGF: %3</translation>
    </message>
    <message>
        <source>%1: the board picture could not be made</source>
        <translation>%1: das Brettbild konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>not an SGF file: no game tree &quot;(;&quot; found</source>
        <translation>keine SGF-Datei: kein Spielbaum „(;“ gefunden</translation>
    </message>
    <message>
        <source>unexpected end of file: the game tree begun at line %1 is not closed</source>
        <translation>unerwartetes Dateiende: der in Zeile %1 begonnene Spielbaum ist nicht geschlossen</translation>
    </message>
    <message>
        <source>unexpected character %1 at line %2</source>
        <translation>unerwartetes Zeichen %1 in Zeile %2</translation>
    </message>
    <message>
        <source>a variation without a node at line %1</source>
        <translation>eine Variante ohne Knoten in Zeile %1</translation>
    </message>
    <message>
        <source>a node after a variation at line %1</source>
        <translation>ein Knoten nach einer Variante in Zeile %1</translation>
    </message>
    <message>
        <source>more than %1 nodes: too large a game tree at line %2</source>
        <translation>mehr als %1 Knoten: zu großer Spielbaum in Zeile %2</translation>
    </message>
    <message>
        <source>property %1 without a value at line %2</source>
        <translation>Eigenschaft %1 ohne Wert in Zeile %2</translation>
    </message>
    <message>
        <source>unexpected end of file inside a property value at line %1</source>
        <translation>unerwartetes Dateiende in einem Eigenschaftswert in Zeile %1</translation>
    </message>
    <message>
        <source>game info block version %1 is not one this program reads (1 to %2)</source>
        <translation>Partieinfo-Block-Version %1 kann dieses Programm nicht lesen (1 bis %2)</translation>
    </message>
    <message>
        <source>a node with both a Black and a White move at line %1</source>
        <translation>ein Knoten mit einem schwarzen und einem weißen Zug in Zeile %1</translation>
    </message>
    <message>
        <source>%1[%2] at line %3: not a point of the %4-line board</source>
        <translation>%1[%2] in Zeile %3: kein Punkt des %4er-Bretts</translation>
    </message>
    <message>
        <source>PL[%1] at line %2: not a colour</source>
        <translation>PL[%1] in Zeile %2: keine Farbe</translation>
    </message>
    <message>
        <source>move %1, %2[%3]</source>
        <translation>Zug %1, %2[%3]</translation>
    </message>
    <message>
        <source>%1 at line %2: a move takes exactly one point</source>
        <translation>%1 in Zeile %2: ein Zug nimmt genau einen Punkt</translation>
    </message>
    <message>
        <source>off the %1-line board</source>
        <translation>außerhalb des %1er-Bretts</translation>
    </message>
    <message>
        <source>not a point</source>
        <translation>kein Punkt</translation>
    </message>
    <message>
        <source>SZ[%1]: not a board size</source>
        <translation>SZ[%1]: keine Brettgröße</translation>
    </message>
    <message>
        <source>SZ[%1]: only square boards are supported</source>
        <translation>SZ[%1]: nur quadratische Bretter werden unterstützt</translation>
    </message>
    <message>
        <source>SZ[%1]: boards above 19 lines are not supported</source>
        <translation>SZ[%1]: Bretter über 19 Linien werden nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 at line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>the text at line %1</source>
        <translation>der Text in Zeile %1</translation>
    </message>
    <message>
        <source>CA[%1]: a charset this system cannot convert</source>
        <translation>CA[%1]: ein Zeichensatz, den dieses System nicht umwandeln kann</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>der Text</translation>
    </message>
    <message>
        <source>a game of %1 steps is more than an SGF file can hold here (%2 at most)</source>
        <translation>eine Partie mit %1 Zügen ist mehr, als eine SGF-Datei hier fassen kann (höchstens %2)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>GM[%1]: not a game of Go</source>
        <translation>GM[%1]: keine Go-Partie</translation>
    </message>
    <message>
        <source>is %1 MB; SGF files above %2 MB are not opened</source>
        <translation>ist %1 MB groß; SGF-Dateien über %2 MB werden nicht geöffnet</translation>
    </message>
    <message>
        <source>not the game file its state file was written with</source>
        <translation>nicht die Partiedatei, mit der ihre Zustandsdatei geschrieben wurde</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1</source>
        <translation>keine brauchbare Pebbler-Zustandsdatei: %1</translation>
    </message>
    <message>
        <source>it does not start with the state tag</source>
        <translation>sie beginnt nicht mit der Zustandskennung</translation>
    </message>
    <message>
        <source>version %1, this Pebbler reads version %2</source>
        <translation>Version %1, dieses Pebbler liest Version %2</translation>
    </message>
    <message>
        <source>the header gives %1 bytes of entries, the file has %2</source>
        <translation>der Kopf nennt %1 Bytes an Einträgen, die Datei hat %2</translation>
    </message>
    <message>
        <source>its checksum does not match</source>
        <translation>ihre Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>the entry count is missing</source>
        <translation>die Zahl der Einträge fehlt</translation>
    </message>
    <message>
        <source>entry %1 of %2 is cut short</source>
        <translation>Eintrag %1 von %2 ist abgeschnitten</translation>
    </message>
    <message>
        <source>bytes follow the last entry</source>
        <translation>nach dem letzten Eintrag folgen weitere Bytes</translation>
    </message>
    <message>
        <source>not a usable Pebbler state file: %1 bytes</source>
        <translation>keine brauchbare Pebbler-Zustandsdatei: %1 Bytes</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>no autosave folder</source>
        <translation>kein Ordner für das automatische Sichern</translation>
    </message>
    <message>
        <source>the saved state has no game status</source>
        <translation>der gesicherte Zustand hat keinen Spielstatus</translation>
    </message>
    <message>
        <source>the saved state has no start position</source>
        <translation>der gesicherte Zustand hat keine Anfangsstellung</translation>
    </message>
    <message>
        <source>could not save %1: not a regular file</source>
        <translation>%1 konnte nicht gesichert werden: keine normale Datei</translation>
    </message>
    <message>
        <source>more than %1 values in one node at line %2</source>
        <translation>mehr als %1 Werte in einem Knoten in Zeile %2</translation>
    </message>
    <message>
        <source>could not save %1: the folder %2 does not exist</source>
        <translation>%1 konnte nicht gesichert werden: den Ordner %2 gibt es nicht</translation>
    </message>
    <message>
        <source>no snapshot to go with</source>
        <translation>kein Spielstand, zu dem dies gehört</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 liegt außerhalb von %3..%4</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0..%3</source>
        <translation>%1 %2 liegt außerhalb von 0..%3</translation>
    </message>
    <message>
        <source>whiteArea and blackArea add up to %1, more than the %2 points of the board</source>
        <translation>whiteArea und blackArea ergeben zusammen %1, mehr als die %2 Punkte des Bretts</translation>
    </message>
    <message>
        <source>%1 %2 is beyond %3, the most that %4 recorded moves and the passes allowed after them explain</source>
        <translation>%1 %2 liegt über %3, dem Höchsten, das %4 aufgezeichnete Züge und die danach erlaubten Pässe erklären</translation>
    </message>
    <message>
        <source>move %1: no step left to number it</source>
        <translation>Zug %1: keine Zugnummer mehr frei, um ihn zu zählen</translation>
    </message>
    <message>
        <source>move %1 is on a taken point; kept as recorded</source>
        <translation>Zug %1 steht auf einem besetzten Punkt; wie aufgezeichnet übernommen</translation>
    </message>
    <message>
        <source>move %1 is a suicide; kept as recorded</source>
        <translation>Zug %1 ist ein Selbstmord; wie aufgezeichnet übernommen</translation>
    </message>
    <message>
        <source>%1 (moves against the rules in all: %2)</source>
        <translation>%1 (Züge gegen die Regeln insgesamt: %2)</translation>
    </message>
    <message>
        <source>there is no game %1 in this file of %2 games</source>
        <translation>In dieser Datei mit %2 Partien gibt es keine Partie %1</translation>
    </message>
    <message>
        <source>game %1: %2</source>
        <translation>Partie %1: %2</translation>
    </message>
    <message>
        <source>not a Pebbler process file: %1</source>
        <translation>keine Pebbler-Partiedatei: %1</translation>
    </message>
    <message>
        <source>could not save %1: the file is read-only</source>
        <translation>%1 konnte nicht gesichert werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 other places</source>
        <translation>%1 und %2 weitere Stellen</translation>
    </message>
    <message>
        <source>%1 (the charset CA names)</source>
        <translation>%1 (der Zeichensatz, den CA nennt)</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the Latin-1 character of that byte</source>
        <translation>%1 enthielt Bytes, die kein gültiges %2 sind; jedes wurde als das Latin-1-Zeichen dieses Bytes gelesen</translation>
    </message>
    <message>
        <source>%1 held bytes not valid %2; each was read as the replacement character U+FFFD</source>
        <translation>%1 enthielt Bytes, die kein gültiges %2 sind; jedes wurde als Ersatzzeichen U+FFFD gelesen</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>not an SGF file: it holds binary data, and no game tree in it can be read (%1)</source>
        <translation>keine SGF-Datei: Sie enthält Binärdaten, und kein Spielbaum darin ist lesbar (%1)</translation>
    </message>
    <message>
        <source>not an SGF file: none of its %1 game trees can be read (the first: %2)</source>
        <translation>keine SGF-Datei: Keiner ihrer %1 Spielbäume ist lesbar (der erste: %2)</translation>
    </message>
    <message>
        <source>the region lies off the board of %1 lines</source>
        <translation>der Bereich liegt außerhalb des Bretts mit %1 Linien</translation>
    </message>
    <message>
        <source>the region is %1 by %2 lines: a diagram shows at least %3 either way</source>
        <translation>der Bereich ist %1 mal %2 Linien groß: ein Diagramm zeigt in jeder Richtung mindestens %3</translation>
    </message>
    <message>
        <source>%1 is no region: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, or two corners on the board of %2 lines as C3:H8</source>
        <translation>%1 ist kein Bereich: whole, top-left, top-right, bottom-left, bottom-right, top, bottom, left, right, oder zwei Ecken auf dem Brett mit %2 Linien wie C3:H8</translation>
    </message>
    <message>
        <source>moves %1 to %2: there are no moves in that range</source>
        <translation>Züge %1 bis %2: in diesem Bereich gibt es keine Züge</translation>
    </message>
    <message>
        <source>moves %1 to %2: the game has moves 1 to %3</source>
        <translation>Züge %1 bis %2: die Partie hat die Züge 1 bis %3</translation>
    </message>
    <message>
        <source>Move %1 (%2)</source>
        <translation>Zug %1 (%2)</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Zug %1</translation>
    </message>
    <message>
        <source>Moves %1-%2 (%3-%4)</source>
        <translation>Züge %1-%2 (%3-%4)</translation>
    </message>
    <message>
        <source>Moves %1-%2</source>
        <translation>Züge %1-%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Black: %1, White: %2</source>
        <translation>Schwarz: %1, Weiß: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1: pass</source>
        <translation>%1: Passen</translation>
    </message>
    <message>
        <source>%1 elsewhere, at %2</source>
        <translation>%1 anderswo, auf %2</translation>
    </message>
    <message>
        <source>%1: stones set up</source>
        <translation>%1: Steine gesetzt</translation>
    </message>
    <message>
        <source>elsewhere: %1</source>
        <translation>anderswo: %1</translation>
    </message>
    <message>
        <source>Taken: Black %1, White %2</source>
        <translation>Geschlagen: Schwarz %1, Weiß %2</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>Komi %1</translation>
    </message>
    <message>
        <source>a set-up stone at line %1 is off the board; the line stops there</source>
        <translation>ein gesetzter Stein in Zeile %1 liegt außerhalb des Bretts; die Variante endet dort</translation>
    </message>
    <message>
        <source>a node at line %1 holds moves of both colours; the line stops there</source>
        <translation>ein Knoten in Zeile %1 enthält Züge beider Farben; die Variante endet dort</translation>
    </message>
    <message>
        <source>the move at line %1 is not a point of the board; the line stops there</source>
        <translation>der Zug in Zeile %1 ist kein Punkt des Bretts; die Variante endet dort</translation>
    </message>
    <message>
        <source>a board of %1 lines is not searched</source>
        <translation>ein Brett mit %1 Linien wird nicht durchsucht</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2 (%3)</source>
        <translation>der Index der Partiesammlung %1: %2 (%3)</translation>
    </message>
    <message>
        <source>the library&apos;s index %1: %2</source>
        <translation>der Index der Partiesammlung %1: %2</translation>
    </message>
    <message>
        <source>The library&apos;s index could not be read; it was moved to %1 and is built again.</source>
        <translation>Der Index der Partiesammlung war nicht lesbar; er wurde nach %1 verschoben und wird neu aufgebaut.</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>is of another version</source>
        <translation>stammt von einer anderen Version</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>is not open</source>
        <translation>ist nicht geöffnet</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>lässt sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>GameInfoDialog</name>
    <message>
        <source>Rank:</source>
        <translation>Rang:</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Partieinfo</translation>
    </message>
    <message>
        <source>&amp;Black:</source>
        <translation>&amp;Schwarz:</translation>
    </message>
    <message>
        <source>&amp;White:</source>
        <translation>&amp;Weiß:</translation>
    </message>
    <message>
        <source>Komi %1</source>
        <translation>Komi %1</translation>
    </message>
    <message>
        <source>&amp;Komi:</source>
        <translation>&amp;Komi:</translation>
    </message>
    <message>
        <source>B+3.5, W+R, 0 (jigo)</source>
        <translation>B+3.5, W+R, 0 (Jigo)</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Ergebnis:</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Turnier:</translation>
    </message>
    <message>
        <source>R&amp;ound:</source>
        <translation>R&amp;unde:</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>R&amp;ules:</source>
        <translation>Rege&amp;ln:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>Komme&amp;ntar:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Weitere:</translation>
    </message>
    <message>
        <source>Chinese (area)</source>
        <translation>Chinesisch (Fläche)</translation>
    </message>
    <message>
        <source>Japanese (territory)</source>
        <translation>Japanisch (Gebiet)</translation>
    </message>
    <message>
        <source>Korean (territory)</source>
        <translation>Koreanisch (Gebiet)</translation>
    </message>
</context>
<context>
    <name>GameListDialog</name>
    <message>
        <source>Games in This File</source>
        <translation>Partien in dieser Datei</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>GameReview</name>
    <message>
        <source>no Go engine could be started (%1)</source>
        <translation>es konnte keine Go-Engine gestartet werden (%1)</translation>
    </message>
    <message>
        <source>Review Game: %1</source>
        <translation>Partie auswerten: %1</translation>
    </message>
    <message>
        <source>Review Game: the game has no moves yet</source>
        <translation>Partie auswerten: die Partie hat noch keine Züge</translation>
    </message>
    <message>
        <source>Review Game stopped at move %1 of %2: %3. The estimates of the moves before it are kept.</source>
        <translation>Partie auswerten bei Zug %1 von %2 abgebrochen: %3. Die Schätzungen der Züge davor bleiben erhalten.</translation>
    </message>
    <message>
        <source>Review Game: the engine gives no score (%1)</source>
        <translation>Partie auswerten: die Engine gibt keinen Punktestand (%1)</translation>
    </message>
    <message>
        <source>Review Game cancelled after move %1 of %2; the estimates so far are kept.</source>
        <translation>Partie auswerten nach Zug %1 von %2 abgebrochen; die bisherigen Schätzungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Review Game: %1 moves estimated; turning points: %2</source>
        <translation>Partie auswerten: %1 Züge geschätzt; Wendepunkte: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Review Game stopped: the game changed under it.</source>
        <translation>Partie auswerten abgebrochen: die Partie hat sich währenddessen geändert.</translation>
    </message>
    <message>
        <source>Turning points: %1</source>
        <translation>Wendepunkte: %1</translation>
    </message>
    <message>
        <source>Review Game makes the graph</source>
        <translation>Partie auswerten erstellt den Verlauf</translation>
    </message>
    <message>
        <source>Show Estimated Territory: no Go engine could be started</source>
        <translation>Geschätztes Gebiet: es konnte keine Go-Engine gestartet werden</translation>
    </message>
    <message>
        <source>Show Estimated Territory: the engine gives no territory (%1)</source>
        <translation>Geschätztes Gebiet: die Engine gibt kein Gebiet an (%1)</translation>
    </message>
    <message>
        <source>Estimating the territory...</source>
        <translation>Gebiet wird geschätzt...</translation>
    </message>
</context>
<context>
    <name>GameTreePanel</name>
    <message>
        <source>B %1</source>
        <translation>S %1</translation>
    </message>
    <message>
        <source>W %1</source>
        <translation>W %1</translation>
    </message>
    <message>
        <source>(no move)</source>
        <translation>(kein Zug)</translation>
    </message>
</context>
<context>
    <name>GameTreeView</name>
    <message>
        <source>&amp;Delete This Variation</source>
        <translation>Diese Variante &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Make This the Main Line</source>
        <translation>Zur &amp;Hauptvariante machen</translation>
    </message>
    <message>
        <source>Move Variation &amp;Up</source>
        <translation>Variante nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Variation D&amp;own</source>
        <translation>Variante nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Copy Position as SGF</source>
        <translation>Stellung als SGF &amp;kopieren</translation>
    </message>
    <message>
        <source>Delete from &amp;Here</source>
        <translation>Ab &amp;hier löschen</translation>
    </message>
</context>
<context>
    <name>GtpEngine</name>
    <message>
        <source>the engine gave no answer to %1 within %2 s</source>
        <translation>die Engine hat auf %1 nicht innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>the engine was stopped</source>
        <translation>die Engine wurde angehalten</translation>
    </message>
    <message>
        <source>the engine refused %1: %2</source>
        <translation>die Engine hat %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>no engine command is set</source>
        <translation>kein Engine-Befehl eingestellt</translation>
    </message>
    <message>
        <source>could not start the engine &quot;%1&quot;: %2</source>
        <translation>die Engine „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>the engine crashed</source>
        <translation>die Engine ist abgestürzt</translation>
    </message>
    <message>
        <source>the engine stopped (exit code %1)</source>
        <translation>die Engine hat sich beendet (Exit-Code %1)</translation>
    </message>
    <message>
        <source>the engine answered something that is not GTP: &quot;%1&quot;</source>
        <translation>die Engine hat etwas geantwortet, das kein GTP ist: „%1“</translation>
    </message>
    <message>
        <source>the engine answered a command it was not given: &quot;%1&quot;</source>
        <translation>die Engine hat auf einen nicht gegebenen Befehl geantwortet: „%1“</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pebbler Help</source>
        <translation>Pebbler-Hilfe</translation>
    </message>
    <message>
        <source>The help pages were not found in %1.</source>
        <translation>Die Hilfeseiten wurden in %1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <source>Library</source>
        <translation>Partiesammlung</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Partieinfo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>Show All Hits</source>
        <translation>Alle Funde zeigen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Found at</source>
        <translation>Gefunden bei Zug</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files not read, or read in part:</source>
        <translation>Nicht oder nur teilweise gelesene Dateien:</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Schwarz:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Weiß:</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Turnier:</translation>
    </message>
    <message>
        <source>Played from (YYYY-MM-DD):</source>
        <translation>Gespielt ab (JJJJ-MM-TT):</translation>
    </message>
    <message>
        <source>Played until:</source>
        <translation>Gespielt bis:</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Any way</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>By resignation</source>
        <translation>Durch Aufgabe</translation>
    </message>
    <message>
        <source>By points</source>
        <translation>Nach Punkten</translation>
    </message>
    <message>
        <source>Winner:</source>
        <translation>Sieger:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Komi:</source>
        <translation>Komi:</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>Board size:</source>
        <translation>Brettgröße:</translation>
    </message>
    <message>
        <source>Words in the comments:</source>
        <translation>Wörter in den Kommentaren:</translation>
    </message>
    <message>
        <source>Find Games</source>
        <translation>Partien suchen</translation>
    </message>
    <message>
        <source>Drag a Region on the Board</source>
        <translation>Bereich auf dem Brett ziehen</translation>
    </message>
    <message>
        <source>Whole Board</source>
        <translation>Ganzes Brett</translation>
    </message>
    <message>
        <source>In all eight orientations</source>
        <translation>In allen acht Lagen</translation>
    </message>
    <message>
        <source>Also with the colours swapped</source>
        <translation>Auch mit vertauschten Farben</translation>
    </message>
    <message>
        <source>The region anywhere on the board</source>
        <translation>Der Bereich an beliebiger Stelle</translation>
    </message>
    <message>
        <source>Only in the games the game info found</source>
        <translation>Nur in den nach Partieinfo gefundenen Partien</translation>
    </message>
    <message>
        <source>Search Position</source>
        <translation>Stellung suchen</translation>
    </message>
    <message>
        <source>The position is the board as the window shows it: any step of a game, or stones set up in Edit Mode. Points marked with a cross (MA) count as any.</source>
        <translation>Die Stellung ist das Brett, wie das Fenster es zeigt: jeder Zug einer Partie oder im Bearbeitungsmodus gesetzte Steine. Mit einem Kreuz (MA) markierte Punkte gelten als beliebig.</translation>
    </message>
    <message>
        <source>Region: the whole board</source>
        <translation>Bereich: das ganze Brett</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>Bereich: %1</translation>
    </message>
    <message>
        <source>Indexing...</source>
        <translation>Erfasse...</translation>
    </message>
    <message>
        <source>%1 files new, %2 changed, %3 removed, %4 as they were%5</source>
        <translation>%1 Dateien neu, %2 geändert, %3 entfernt, %4 unverändert%5</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; abgebrochen</translation>
    </message>
    <message>
        <source>Games found: %1</source>
        <translation>Gefundene Partien: %1</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lese die Partiesammlung...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Found in %1 games (%2 places)</source>
        <translation>Gefunden in %1 Partien (%2 Stellen)</translation>
    </message>
</context>
<context>
    <name>LibraryMoves</name>
    <message>
        <source>Library Moves</source>
        <translation>Züge der Partiesammlung</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>Reading the library...</source>
        <translation>Lese die Partiesammlung...</translation>
    </message>
    <message>
        <source>This position is in %1 of the library&apos;s %2 games.</source>
        <translation>Diese Stellung steht in %1 der %2 Partien der Sammlung.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>LoadProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Save</source>
        <translation>Sichern</translation>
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
        <translation>Spielende</translation>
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
        <translation>Spiel&amp;ende</translation>
    </message>
    <message>
        <source>&amp;Semitransparent </source>
        <translation>&amp;Halbtransparent </translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>&amp;Zugnummern</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Ü&amp;ber...</translation>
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
        <translation>&amp;Ansicht</translation>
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
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>default name</comment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <comment>default name</comment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Game &amp;Info...</source>
        <translation>Partie&amp;info...</translation>
    </message>
    <message>
        <source>Resign</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>(steps %1 to %2 not listed)</source>
        <translation>(Züge %1 bis %2 nicht aufgeführt)</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>&amp;Gehe zu Zug...</translation>
    </message>
    <message>
        <source>&amp;Continue from Here</source>
        <translation>&amp;Hier weiterspielen</translation>
    </message>
    <message>
        <source>Play continues at step %1</source>
        <translation>Weiter ab Zug %1</translation>
    </message>
    <message>
        <source>Rows from the &amp;Bottom</source>
        <translation>Zeilen von &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Estimate &amp;Score</source>
        <translation>Punkte &amp;schätzen</translation>
    </message>
    <message>
        <source>Mark &amp;Dead Stones</source>
        <translation>Tote Steine &amp;markieren</translation>
    </message>
    <message>
        <source>Computer plays &amp;Black</source>
        <translation>Computer spielt &amp;Schwarz</translation>
    </message>
    <message>
        <source>Computer plays &amp;White</source>
        <translation>Computer spielt &amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Engine...</source>
        <translation>&amp;Engine...</translation>
    </message>
    <message>
        <source>Co&amp;mputer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>Variations: the moves that follow this step</source>
        <translation>Varianten: die Züge, die auf diesen folgen</translation>
    </message>
    <message>
        <source>Name of this step</source>
        <translation>Name dieses Zugs</translation>
    </message>
    <message>
        <source>Comment on this step</source>
        <translation>Kommentar zu diesem Zug</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>&amp;Recent Games</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Pebbler b&amp;eenden</translation>
    </message>
    <message>
        <source>Clock paused: Ctrl+P goes on</source>
        <translation>Uhr angehalten: Strg+P setzt fort</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>the log&apos;s word for a loss on time</comment>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>&amp;Time Control...</source>
        <translation>Be&amp;denkzeit...</translation>
    </message>
    <message>
        <source>Pause Cloc&amp;k</source>
        <translation>&amp;Uhr anhalten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Res&amp;ign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>Play has ended: F6 to count, or Continue from Here</source>
        <translation>Spiel beendet: F6 zählt, oder Hier weiterspielen</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gesichert als %1</translation>
    </message>
    <message>
        <source>&amp;Territory Marks</source>
        <translation>&amp;Gebietsmarken</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Wood</source>
        <translation>&amp;Holz</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>(territory %1, prisoners %2)</source>
        <translation>(Gebiet %1, Gefangene %2)</translation>
    </message>
    <message>
        <source>Boa&amp;rd</source>
        <translation>&amp;Brett</translation>
    </message>
    <message>
        <source>Games in This &amp;File...</source>
        <translation>&amp;Partien in dieser Datei...</translation>
    </message>
    <message>
        <source>Stones set up</source>
        <translation>Steine aufgestellt</translation>
    </message>
    <message>
        <source>The process file keeps the main line, comments and step names, not variations, marks or annotations. Save anyway?</source>
        <translation>Die Partiedatei behält die Hauptvariante, Kommentare und Zugnamen, aber keine Varianten, Markierungen oder Bewertungen. Trotzdem sichern?</translation>
    </message>
    <message>
        <source>Stop &amp;Thinking</source>
        <translation>Denken a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Game Tree</source>
        <translation>&amp;Partiebaum</translation>
    </message>
    <message>
        <source>Re&amp;view Game...</source>
        <translation>Partie aus&amp;werten...</translation>
    </message>
    <message>
        <source>Score Gra&amp;ph</source>
        <translation>Punkte&amp;verlauf</translation>
    </message>
    <message>
        <source>Show &amp;Estimated Territory</source>
        <translation>Geschätztes Gebiet &amp;einblenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Black stone</source>
        <translation>Schwarzer Stein</translation>
    </message>
    <message>
        <source>White stone</source>
        <translation>Weißer Stein</translation>
    </message>
    <message>
        <source>Empty point</source>
        <translation>Leerer Punkt</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Letter: A, B, C ...</source>
        <translation>Buchstabe: A, B, C ...</translation>
    </message>
    <message>
        <source>Number: 1, 2, 3 ...</source>
        <translation>Zahl: 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Arrow: press and drag</source>
        <translation>Pfeil: drücken und ziehen</translation>
    </message>
    <message>
        <source>Line: press and drag</source>
        <translation>Linie: drücken und ziehen</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>! Good move</source>
        <translation>! Guter Zug</translation>
    </message>
    <message>
        <source>!! Very good move</source>
        <translation>!! Sehr guter Zug</translation>
    </message>
    <message>
        <source>? Bad move</source>
        <translation>? Schlechter Zug</translation>
    </message>
    <message>
        <source>?? Very bad move</source>
        <translation>?? Sehr schlechter Zug</translation>
    </message>
    <message>
        <source>!? Interesting move</source>
        <translation>!? Interessanter Zug</translation>
    </message>
    <message>
        <source>?! Doubtful move</source>
        <translation>?! Zweifelhafter Zug</translation>
    </message>
    <message>
        <source>= Even position</source>
        <translation>= Ausgeglichene Stellung</translation>
    </message>
    <message>
        <source>B+ Good for Black</source>
        <translation>B+ Gut für Schwarz</translation>
    </message>
    <message>
        <source>B++ Very good for Black</source>
        <translation>B++ Sehr gut für Schwarz</translation>
    </message>
    <message>
        <source>W+ Good for White</source>
        <translation>W+ Gut für Weiß</translation>
    </message>
    <message>
        <source>W++ Very good for White</source>
        <translation>W++ Sehr gut für Weiß</translation>
    </message>
    <message>
        <source>~ Unclear position</source>
        <translation>~ Unklare Stellung</translation>
    </message>
    <message>
        <source>Edit M&amp;ode</source>
        <translation>Bearbeitungsm&amp;odus</translation>
    </message>
    <message>
        <source>How good the move of this step is</source>
        <translation>Wie gut dieser Zug ist</translation>
    </message>
    <message>
        <source>Whom the position favours</source>
        <translation>Wen die Stellung begünstigt</translation>
    </message>
    <message>
        <source>A hotspot: a step that decides the game</source>
        <translation>Ein Brennpunkt: ein Zug, der die Partie entscheidet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a player&apos;s name and colour, where both sides have that name</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Click on the board to take dead stones off</source>
        <translation>Tote Steine anklicken, um sie zu entfernen</translation>
    </message>
    <message>
        <source>Left/right click to fill in black/white stones.</source>
        <translation>Links/rechts klicken setzt schwarze/weiße Steine.</translation>
    </message>
    <message>
        <source>Load process from *.go file</source>
        <translation>Partie aus *.go-Datei laden</translation>
    </message>
    <message>
        <source>Save process as *.go file</source>
        <translation>Partie als *.go-Datei sichern</translation>
    </message>
    <message>
        <source>Step name</source>
        <translation>Zugname</translation>
    </message>
    <message>
        <source>1 point may need a defensive move: %1</source>
        <translation>1 Punkt braucht vielleicht einen Verteidigungszug: %1</translation>
    </message>
    <message>
        <source>%1 points may need a defensive move: %2</source>
        <translation>%1 Punkte brauchen vielleicht einen Verteidigungszug: %2</translation>
    </message>
    <message>
        <source>&amp;Export Diagram...</source>
        <translation>Diagramm e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Print &amp;Diagrams...</source>
        <translation>Diagramme d&amp;rucken...</translation>
    </message>
    <message>
        <source>Li&amp;brary...</source>
        <translation>Partiesa&amp;mmlung...</translation>
    </message>
    <message>
        <source>Library &amp;Moves</source>
        <translation>Züge der Partiesa&amp;mmlung</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was opened</source>
        <translation>%1 wurde seit dem Öffnen auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Save as another file</source>
        <translation>Als andere Datei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
</context>
<context>
    <name>QtSessionQuestions</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht sichern</translation>
    </message>
</context>
<context>
    <name>RecentGames</name>
    <message>
        <source>Remove &amp;Missing Files</source>
        <translation>&amp;Fehlende Dateien entfernen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 step</source>
        <translation>%1  %2 – %3, %4 Zug</translation>
    </message>
    <message>
        <source>%1  %2 – %3, %4 steps</source>
        <translation>%1  %2 – %3, %4 Züge</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>B+%1</source>
        <comment>Black leads by %1 points</comment>
        <translation>S+%1</translation>
    </message>
    <message>
        <source>W+%1</source>
        <comment>White leads by %1 points</comment>
        <translation>W+%1</translation>
    </message>
</context>
<context>
    <name>StepDialog</name>
    <message>
        <source>Go to Step</source>
        <translation>Gehe zu Zug</translation>
    </message>
    <message>
        <source>Step (0 to %1):</source>
        <translation>Zug (0 bis %1):</translation>
    </message>
</context>
<context>
    <name>TimeControlDialog</name>
    <message>
        <source>Time Control</source>
        <translation>Bedenkzeit</translation>
    </message>
    <message>
        <source>None (count up)</source>
        <translation>Keine (zählt hoch)</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Byo-yomi</source>
        <translation>Byo-Yomi</translation>
    </message>
    <message>
        <source>Canadian</source>
        <translation>Kanadisch</translation>
    </message>
    <message>
        <source>Fischer</source>
        <translation>Fischer</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no cap</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;System:</source>
        <translation>&amp;Zeitsystem:</translation>
    </message>
    <message>
        <source>&amp;Main time:</source>
        <translation>&amp;Grundzeit:</translation>
    </message>
    <message>
        <source>&amp;Periods:</source>
        <translation>&amp;Perioden:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Mo&amp;ves per block:</source>
        <translation>Züge pro B&amp;lock:</translation>
    </message>
    <message>
        <source>&amp;Increment:</source>
        <translation>&amp;Inkrement:</translation>
    </message>
    <message>
        <source>&amp;Cap:</source>
        <translation>&amp;Obergrenze:</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>&amp;Block:</translation>
    </message>
    <message>
        <source>Pe&amp;riod:</source>
        <translation>Pe&amp;riode:</translation>
    </message>
    <message>
        <source>For the next new game; the game on the board keeps its own.</source>
        <translation>Für die nächste neue Partie; die Partie auf dem Brett behält ihre eigene.</translation>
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
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
</context>
</TS>
