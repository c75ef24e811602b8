#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileResult.h"
#include "files/Sgf.h"

// Files of several games (collections, as archives of professional games are): every game
// is read, a game that cannot be read is kept with its reason and written back as it was
// read, and saving puts the edited game in its place among the others.

struct SgfCollectionGame {
    GameTree tree;        // a bare root when the game cannot be read
    std::string text;     // the text of a game that cannot be parsed (UTF-8), written back so
    Text problem;         // why the game cannot be opened; empty when it can
    bool parsed = false;  // the text is a game tree (its game may still not be Go)
    // What a list of the games shows, from the info node of its main line.
    std::string name;  // GN
    std::string black, white, date, result;
    int size = 19;           // SZ
    std::int64_t moves = 0;  // moves of the main line
};

// What a list of the games shows for `tree`, put into `game` (its tree left alone): the
// name, players, date and result of its main line's info node, its size and its moves.
void SummariseSgfGame(const GameTree& tree, SgfCollectionGame& game);

struct SgfCollection {
    std::vector<SgfCollectionGame> games;
    // What was odd in the file's text as a whole (bytes not of its charset), said with the
    // first game played from it; empty when nothing was.
    Text note;
};

// Every game of `bytes` (decoded as DecodeSgf does, its note kept as the collection's). A
// file without any game tree, or whose charset cannot be converted, is refused; so is one
// in which no game tree can be read, of several or of binary data, with one message ("not
// an SGF file: ..."). A broken game among others, or the one game of a text, is not.
FileResult ParseSgfCollection(std::string_view bytes, SgfCollection& out);
// The same on the file at `path`, with the file named in a refusal, reading no more than
// the size it had when opened. `progress` sees the reading and parsing; `cancelled` tells
// whether a refusal was its.
FileResult ReadSgfCollection(const std::string& path, SgfCollection& out,
                             const SgfProgress& progress = {}, bool* cancelled = nullptr);

// Game `index` of the collection played into `record` as ParseSgf plays a file's first
// game; the tree is copied into `game`, or moved there when `take` (a large game is not
// held twice; the collection's entry is then a bare root until the tree is put back). A
// game that cannot be opened is refused with its reason and changes nothing. The
// collection's note goes into the first game's info.note, before the game's own.
FileResult PlayCollectionGame(SgfCollection& collection, std::size_t index, GO& record,
                              SgfReadInfo& info, SgfGame& game, bool take = false,
                              const SgfProgress& progress = {});

// The collection as one text: each game as read (its tree formatted with CA[UTF-8], and
// FF[4] for an older format, as the text is now UTF-8, or its text when it could not be read, after a UTF-8 byte order
// mark), with game `edited`'s text given in its place.
std::string FormatSgfCollection(const SgfCollection& collection, std::size_t edited,
                                const std::string& editedText);
// Every game formatted, none edited: a copy of the collection.
std::string FormatSgfCollection(const SgfCollection& collection);
