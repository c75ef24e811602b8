#pragma once

#include <QString>
#include <optional>

#include "app/ConvertDiagram.h"
#include "files/FileResult.h"
#include "game/Game.h"

// Converting a game file into another format without the window: the readers and writers
// of the file commands and the board's drawing, chosen by the names' extensions.

struct ConvertRequest {
    QString in;                // .go or .sgf
    QString out;               // .go, .sgf, .txt or .png
    std::optional<int> step;   // the step shown; none: the last for a picture, as read otherwise
    bool numbers = false;      // step numbers in a picture
    std::optional<int> game;   // of a file of several games, the one (from 1) to convert
    bool quiet = false;        // no note of what the file held beyond what was converted
    // A diagram of moves: always for .svg and .pdf, for .txt and .png when asked for.
    std::optional<DiagramOptions> diagram;
};

enum class ConvertOutcome { Done, Failed, BadUsage };

struct ConvertResult {
    ConvertOutcome outcome = ConvertOutcome::Done;
    QString message;  // empty when done
    // Said on the side when done (none when quiet): a file of several games, an odd record,
    // what a process file leaves out of an SGF game (variations, marks, annotations).
    QString note;
};

// Reads `request.in`, shows the asked step and writes `request.out`, or the diagram of a
// range of its moves (.svg, .pdf; .txt and .png when `request.diagram` is set). Of an SGF file of
// several games, all are written to an .sgf; the others take `request.game` (the first
// by default), and the note says the file holds several unless one was asked for. A name
// whose extension is none of the formats (.mgt is read as SGF, never written), or a step
// or game the file does not have, is bad usage; a file that cannot be read or written
// fails with the file commands' message. Drawing needs a QGuiApplication.
ConvertResult convertGame(const ConvertRequest& request);
