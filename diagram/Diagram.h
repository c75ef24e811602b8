#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileResult.h"
#include "game/Game.h"
#include "files/GameInfo.h"
#include "files/Sgf.h"
#include "files/SgfMarkup.h"
#include "files/Text.h"

// A move diagram as books and wikis print them: the stones that stood before a range of
// moves drawn plain, the range's moves numbered on their points, and under the board the
// moves that could not be numbered there ("7 at 3", "15: pass"). Plain data, drawn by
// the renderers and written as the wikis' text.

// The part of the board a diagram shows: columns left..right, rows top..bottom, both ends
// included, counted as on the board (0 at the left and the top).
struct DiagramRegion {
    int left = 0, top = 0, right = kBoardLines - 1, bottom = kBoardLines - 1;

    int columns() const { return right - left + 1; }
    int rows() const { return bottom - top + 1; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const DiagramRegion&, const DiagramRegion&) = default;
};

// Fewer lines than this either way show no shape.
inline constexpr int kSmallestRegion = 3;

// The named parts of a board: the whole, a corner (a little over half the board each way),
// a side (the whole width or height, a little over half deep).
enum class RegionShape { Whole, TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right };
DiagramRegion RegionOf(RegionShape shape, int size);

// A region as written on a command line: "whole", "top-left", "top-right", "bottom-left",
// "bottom-right", "top", "bottom", "left", "right", or two opposite corners named as the
// diagram's coordinates name points ("C3:H8"). False, with the reason in `problem`, for
// a text that is none of these or a rectangle off the board of `size` lines.
bool ParseRegion(std::string_view text, int size, DiagramRegion& region, Text& problem);

// A point's name on a diagram: its column letter (I skipped) and its row counted from the
// bottom, as Go books and the wikis' coordinates name it ("Q16" on 19 lines).
std::string DiagramPointName(int x, int y, int size);

// Whether (x, y) of a board of `size` lines is a star point: the 3-3 points and the centre
// on 9 lines, the 4-4 points and the centre on 13, the nine of 19; none on other sizes.
bool IsStarPoint(int x, int y, int size);

// Numbers from 1 in every diagram, or each move's own number.
enum class Numbering { FromOne, ByMove };

struct DiagramRequest {
    std::int32_t from = 1, to = 0;  // the range's first and last step, both included
    Numbering numbering = Numbering::FromOne;
    std::optional<DiagramRegion> region;  // none: the whole board
    bool marks = true;                    // the record's marks and labels at the range's end
};

// A move of the range that has no number of its own on the board.
struct DiagramNote {
    enum class Kind {
        OnNumber,   // played where the stone numbered `under` stands in the diagram: "7 at 3"
        OnStone,    // played where a stone from before the range stands: "12 at Q16"
        Pass,       // "15: pass"
        Elsewhere,  // a point outside the region: "14 elsewhere, at Q4"
        SetUp,      // stones put on the board by hand: "20: stones set up"
    };
    Kind kind = Kind::Pass;
    std::int32_t number = 0;  // the move's number in this diagram
    std::int32_t step = 0;
    Stone colour = Empty;     // who played it (Empty for a set-up step)
    std::int32_t under = 0;   // OnNumber
    int x = -1, y = -1;       // OnNumber, OnStone, Elsewhere
};

struct DiagramPoint {
    Stone stone = Empty;
    std::int32_t number = 0;  // 0: a stone from before the range, or none
    SgfMarkup::Shape mark = SgfMarkup::None;
    std::string label;
};

struct Diagram {
    int size = kBoardLines;
    DiagramRegion region;
    std::int32_t from = 1, to = 0;  // steps
    std::int32_t firstNumber = 1;   // the number the range's first step carries
    Stone firstColour = Empty;      // who played the range's first move; Empty when none did
    DiagramPoint point[kBoardLines][kBoardLines];
    std::vector<DiagramNote> notes;  // by step
    std::int32_t takenByBlack = 0, takenByWhite = 0;  // stones each side took in the range
    std::string black, white;  // the players, with their ranks; empty when the record names none

    std::int32_t numberOf(std::int32_t step) const { return step - from + firstNumber; }
    std::int32_t lastNumber() const { return numberOf(to); }
};

// The diagram of steps request.from .. request.to of `record`'s line (lastStep its end,
// whichever step it shows), with the marks of `game`'s node at the range's end when there
// is a tree and marks are asked for. A range outside the game or empty, or a region off
// the board or under kSmallestRegion lines, is refused with a message and leaves `out`
// as it was.
FileResult MakeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                       const DiagramRequest& request, Diagram& out);

// The ranges of `perDiagram` steps that cover steps `first` .. `last`, the last one shorter.
std::vector<std::pair<std::int32_t, std::int32_t>> DiagramRanges(std::int32_t first,
                                                                 std::int32_t last,
                                                                 std::int32_t perDiagram);

// The texts under a diagram, in the reader's language once rendered.
Text DiagramCaption(const Diagram& diagram);  // "Moves 51-100", "Moves 51-100 (1-50)"
Text DiagramPlayers(const Diagram& diagram);  // "Black: Honinbo Shusaku, White: ..."; empty
Text DiagramNoteText(const Diagram& diagram, const DiagramNote& note);
// The notes as printed under the board, in order: the moves played on one place together
// ("169, 175, 181 at T16", "12, 18 at 6"), those of the moves outside the region gathered
// last into one ("elsewhere: 2-4, 7, 9-30").
std::vector<Text> DiagramNotesText(const Diagram& diagram);
Text DiagramTaken(const Diagram& diagram);    // "Taken: Black 3, White 1"; empty for none
// What a page of diagrams says of the game first: the players, where and when it was
// played, its komi and result; the lines the info has nothing for are left out.
std::vector<Text> GameInfoLines(const GameInfo& info);
