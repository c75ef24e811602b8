#pragma once

#include <cstdint>

// In a header of their own, with no class after them: lupdate (6.4) loses the class that
// follows an enum with a fixed underlying type in the same file, and with it that class's
// translation context.

// The window's game status, one byte.
enum GameStatus : std::uint8_t { Play = 0, Pause = 1, Kill = 2, Fill = 3, Stop = 4 };

// Which command of the game's model made a change, told once to everyone who follows the
// model, with the parts of the game it changed (GameChange.h), which they act on.
enum class GameChange : std::uint8_t {
    Moved,          // a stone was played; game.lastX/lastY name it
    Passed,         // a pass was made
    Stepped,        // the shown step changed (Undo, Reset and the like)
    Edited,         // a Kill or Fill click changed a point by hand
    StatusChanged,  // End moved the status on without counting
    Counted,        // the count was made; status Stop
    Started,        // a new game began (New)
    Opened,         // a game was loaded or opened from a file
    TimedOut,       // the side to move ran out of time: play ended, status Stop
    Resigned,       // the player to move resigned; status Stop
    InfoEdited,     // the game info was edited (names, komi, result, ...)
    Continued,      // play was opened again at the shown step of an ended game
    LineChosen,     // a variation was chosen: the record holds another line
    NamesEdited,    // a name was typed, or the computer took or left a side
    Annotated,      // a comment or a step's name was typed
    Noted,          // a line of someone else's went into the log
    ClockCharged,   // the running clock passed a whole second
    ClockPaused,    // Pause Clock stopped the clock or started it again
    Restored,       // a game was taken back from its autosave
    TreeShaped,     // a variation was deleted, made the main line or moved among its siblings
    Marked,         // set-up stones, marks, labels or annotations were edited by hand
    EditingChanged, // edit mode was turned on or off; no move, pass or End while it is on
    CountChecked,   // an engine's territory was compared with the count: its doubtful points
};
