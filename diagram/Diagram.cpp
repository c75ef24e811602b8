/*
 * Turns a span of moves from a game record into a printable diagram, and words the captions and
 * notes that go with it. ParseRegion and RegionOf settle which part of the board is shown;
 * MakeDiagram replays a copy of the record over the span and fills a Diagram with stones, numbers,
 * marks, capture counts and notes for what the picture cannot show. The caption, player, note and
 * capture functions only read a filled Diagram, so they come after MakeDiagram has succeeded. An
 * empty Text stands throughout for nothing to say, or for no problem found.
 */
#include "diagram/Diagram.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/StepIndex.h"

namespace {

Text number(std::int64_t n) { return Text::number(n); }

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Column letter of x: A to H, then J on.
char columnLetter(int x) { return static_cast<char>('A' + (x < 8 ? x : x + 1)); }

// A point named as DiagramPointName names it, of a board of `size` lines.
bool pointOfName(std::string_view name, int size, int& x, int& y) {
    // One letter and at least one digit are needed. x and y may be written even when the answer is
    // false, so callers use them only after true.
    if (name.size() < 2) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c < 'A' || c > 'Z' || c == 'I') return false;
    x = c < 'I' ? c - 'A' : c - 'A' - 1;
    int row = 0;
    for (const char d : name.substr(1)) {
        // The limit on row is tested before the next digit goes in, so row never passes 1009 and a
        // long run of digits cannot overflow it.
        if (d < '0' || d > '9' || row > 100) return false;
        row = row * 10 + (d - '0');
    }
    // Rows are named from the bottom while y counts from the top: on 19 lines C3 gives x 2 and y
    // 19 - 3 = 16.
    y = size - row;
    return x < size && row >= 1 && row <= size;
}

// Returns an empty Text when the region can be drawn. All four edges are inclusive, so right and
// bottom may be at most size - 1. The bounds are tested before the dimensions, so a reversed
// region is reported as lying off the board rather than as too small.
Text regionProblem(const DiagramRegion& r, int size) {
    if (r.left < 0 || r.top < 0 || r.right >= size || r.bottom >= size || r.left > r.right ||
        r.top > r.bottom)
        return Text(QT_TRANSLATE_NOOP("Files", "the region lies off the board of %1 lines"),
                    {number(size)});
    if (r.columns() < kSmallestRegion || r.rows() < kSmallestRegion)
        return Text(QT_TRANSLATE_NOOP("Files",
                                      "the region is %1 by %2 lines: a diagram shows at least %3 "
                                      "either way"),
                    {number(r.columns()), number(r.rows()), number(kSmallestRegion)});
    return {};
}

// A rank without a name is dropped, which lets DiagramPlayers still see the player as unknown.
std::string withRank(const std::string& name, const std::string& rank) {
    if (name.empty() || rank.empty()) return name;
    return name + " " + rank;
}

}  // namespace

// Edges are inclusive and counted from the top left. On 19 lines last is 18 and deep is min(18,
// 10) = 10, so Left covers columns 0 to 10 and Right 8 to 18, overlapping around the middle. The
// min keeps deep on very small boards from running past the last line.
DiagramRegion RegionOf(RegionShape shape, int size) {
    const int last = size - 1;
    // A corner or side goes a line past the middle, so that the centre's stones show.
    const int deep = std::min(last, size / 2 + 1);
    switch (shape) {
        case RegionShape::Whole: return {0, 0, last, last};
        case RegionShape::TopLeft: return {0, 0, deep, deep};
        case RegionShape::TopRight: return {last - deep, 0, last, deep};
        case RegionShape::BottomLeft: return {0, last - deep, deep, last};
        case RegionShape::BottomRight: return {last - deep, last - deep, last, last};
        case RegionShape::Top: return {0, 0, last, deep};
        case RegionShape::Bottom: return {0, last - deep, last, last};
        case RegionShape::Left: return {0, 0, deep, last};
        case RegionShape::Right: return {last - deep, 0, last, last};
    }
    return {0, 0, last, last};
}

// Tries the named shapes first, in upper or lower case, then two corners joined by a colon. On
// failure region keeps its old value and problem says why. A named shape is not measured against
// the smallest size here; MakeDiagram does that for whatever region it is given.
bool ParseRegion(std::string_view text, int size, DiagramRegion& region, Text& problem) {
    static const std::pair<const char*, RegionShape> kNamed[] = {
        {"whole", RegionShape::Whole},          {"top-left", RegionShape::TopLeft},
        {"top-right", RegionShape::TopRight},   {"bottom-left", RegionShape::BottomLeft},
        {"bottom-right", RegionShape::BottomRight}, {"top", RegionShape::Top},
        {"bottom", RegionShape::Bottom},        {"left", RegionShape::Left},
        {"right", RegionShape::Right},
    };
    const std::string name = lower(text);
    for (const auto& [word, shape] : kNamed)
        if (name == word) {
            region = RegionOf(shape, size);
            return true;
        }
    const std::size_t colon = text.find(':');
    int x0, y0, x1, y1;
    // The order of these tests matters: the coordinates start uninitialised, and they are read
    // below only when both names have been parsed.
    if (colon == std::string_view::npos || !pointOfName(text.substr(0, colon), size, x0, y0) ||
        !pointOfName(text.substr(colon + 1), size, x1, y1)) {
        problem = Text(QT_TRANSLATE_NOOP("Files",
                                         "%1 is no region: whole, top-left, top-right, "
                                         "bottom-left, bottom-right, top, bottom, left, right, "
                                         "or two corners on the board of %2 lines as C3:H8"),
                       {Text::literal(std::string(text)), number(size)});
        return false;
    }
    // The corners may come in either order. C3:H8 on 19 lines gives the points (2, 16) and (7,
    // 11), sorted into left 2, top 11, right 7, bottom 16.
    const DiagramRegion r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    problem = regionProblem(r, size);
    if (!problem.empty()) return false;
    region = r;
    return true;
}

// Coordinates count from 0. Boards of sizes other than 9, 13 and 19 have no star points here.
bool IsStarPoint(int x, int y, int size) {
    const auto star = [size](int i) {
        switch (size) {
            case 9: return i == 2 || i == 4 || i == 6;
            case 13: return i == 3 || i == 6 || i == 9;
            case 19: return i == 3 || i == 9 || i == 15;
            default: return false;
        }
    };
    if (!star(x) || !star(y)) return false;
    // The middle lines cross the corners' lines only at the centre on 9 and 13 lines.
    const int middle = size / 2;
    // On 9 lines (2, 4) is refused because only one coordinate is the middle, while (2, 2) and (4,
    // 4) pass, leaving five points. On 19 lines all nine crossings count.
    return size == 19 || (x == middle) == (y == middle);
}

// The inverse of pointOfName: x 2 and y 16 on 19 lines give C3. Both must change together if the
// naming does.
std::string DiagramPointName(int x, int y, int size) {
    return std::string(1, columnLetter(x)) + std::to_string(size - y);
}

// Builds the diagram of steps request.from to request.to, both included. game may be null, and
// then no marks are drawn. The result is gathered in a local Diagram and moved to out only at the
// end, so a failure leaves out untouched.
FileResult MakeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                       const DiagramRequest& request, Diagram& out) {
    const int size = record.size;
    if (request.from > request.to)
        return FileResult::failure(Text(
            QT_TRANSLATE_NOOP("Files", "moves %1 to %2: there are no moves in that range"),
            {number(request.from), number(request.to)}));
    if (request.from < 1 || request.to > record.lastStep)
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "moves %1 to %2: the game has moves 1 to %3"),
                 {number(request.from), number(request.to), number(record.lastStep)}));
    const DiagramRegion region = request.region.value_or(RegionOf(RegionShape::Whole, size));
    if (const Text problem = regionProblem(region, size); !problem.empty())
        return FileResult::failure(problem);

    Diagram d;
    d.size = size;
    d.region = region;
    d.from = request.from;
    d.to = request.to;
    // Moves 101 to 150 are numbered from 101 when numbering goes by move, otherwise from 1. Since
    // from is at least 1, no printed number is 0, which leaves 0 free to mean a point without a
    // number.
    d.firstNumber = request.numbering == Numbering::ByMove ? request.from : 1;
    d.black = withRank(info.blackName, info.blackRank);
    d.white = withRank(info.whiteName, info.whiteRank);

    // The replay runs on a copy, so the caller's record stays at its own step. That step may lie
    // on either side of the start, so one of the two loops brings the copy to the position just
    // before the first move shown.
    GO played = record;
    const std::int32_t before = request.from - 1;
    while (played.step > before) played.StepBack();
    while (played.step < before) played.StepForward();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) d.point[x][y].stone = played.board[x][y];

    StepIndex index;
    for (std::int32_t s = request.from; s <= request.to; ++s) {
        // At the top of each round played stands at step s - 1, so toMove is the side that makes
        // step s. The StepForward closing the loop keeps this true, and must stay after the events
        // have been read.
        const Stone mover = played.toMove;
        const std::int32_t n = d.numberOf(s);
        bool moved = false, setUp = false;
        for (const StepIndex::Event& e :
             index.eventsAt(played.history, size, played.lastStep, s)) {
            const Action& a = played.history[e.x][e.y][e.position];
            if (a.setup) {
                setUp = true;
                // Set-up stones show where the diagram has room for them.
                const Stone put = StoneAfter(a, mover);
                // A set-up action that clears a point changes nothing in the picture: a stone
                // already printed there stays.
                if (put != Empty && d.point[e.x][e.y].stone == Empty) d.point[e.x][e.y].stone = put;
                continue;
            }
            // Captured stones are counted but stay in the picture, so a later move on that point
            // finds a stone and becomes a note. The count goes by the colour of the stone removed,
            // not by who moved: a lost black stone is added to White's count.
            if (a.removed) {
                (StoneBefore(a, mover) == Black ? d.takenByWhite : d.takenByBlack) += 1;
                continue;
            }
            moved = true;
            // Passes do not reach this line, so firstColour is the colour of the first stone
            // played in the span, even if it fell outside the region.
            if (d.firstColour == Empty) d.firstColour = mover;
            DiagramNote note{DiagramNote::Kind::OnStone, n, s, mover, 0, e.x, e.y};
            DiagramPoint& p = d.point[e.x][e.y];
            // Only a move on an empty point inside the region gets its number printed. If move 12
            // falls where 5 is printed, the note is OnNumber with under 5; if the stone there has
            // no number, having stood before the span or been set up, it stays OnStone. The first
            // number on a point is never replaced.
            if (!region.contains(e.x, e.y)) {
                note.kind = DiagramNote::Kind::Elsewhere;
            } else if (p.stone == Empty) {
                p.stone = mover;
                p.number = n;
                continue;
            } else if (p.number != 0) {
                note.kind = DiagramNote::Kind::OnNumber;
                note.under = p.number;
            }
            d.notes.push_back(note);
        }
        // A step without a move is noted as a set-up or a pass. When a step holds both a move and
        // set-up stones, the move takes precedence and no set-up note is made.
        if (!moved) {
            DiagramNote note;
            note.kind = setUp ? DiagramNote::Kind::SetUp : DiagramNote::Kind::Pass;
            note.number = n;
            note.step = s;
            note.colour = setUp ? Empty : mover;
            d.notes.push_back(note);
        }
        played.StepForward();
    }

    // The game's line is indexed by step, so line[end] is the node after the last move shown, and
    // only that node's marks are used. The size test covers a line shorter than the record.
    const auto end = static_cast<std::size_t>(request.to);
    if (request.marks && game && end < game->line.size()) {
        const SgfMarkup markup = MarkupOf(game->tree, game->line[end], size);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) d.point[x][y].mark = markup.shape[x][y];
        for (const SgfMarkup::Label& l : markup.labels) d.point[l.x][l.y].label = l.text;
    }
    out = std::move(d);
    return FileResult::success();
}

// Splits first to last into spans of perDiagram moves, the last one shorter if need be: 1 to 120
// by 50 gives 1-50, 51-100 and 101-120. A span below 1 would never advance the loop, so it gives
// no ranges, as does first greater than last.
std::vector<std::pair<std::int32_t, std::int32_t>> DiagramRanges(std::int32_t first,
                                                                 std::int32_t last,
                                                                 std::int32_t perDiagram) {
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    if (perDiagram < 1) return ranges;
    for (std::int32_t from = first; from <= last; from += perDiagram)
        ranges.emplace_back(from, std::min(last, from + perDiagram - 1));
    return ranges;
}

// The printed numbers follow in brackets only when they differ from the move numbers: moves 101 to
// 150 numbered from 1 read "Moves 101-150 (1-50)".
Text DiagramCaption(const Diagram& d) {
    const bool renumbered = d.firstNumber != d.from;
    if (d.from == d.to)
        return renumbered ? Text(QT_TRANSLATE_NOOP("Files", "Move %1 (%2)"),
                                 {number(d.from), number(d.firstNumber)})
                          : Text(QT_TRANSLATE_NOOP("Files", "Move %1"), {number(d.from)});
    if (renumbered)
        return Text(QT_TRANSLATE_NOOP("Files", "Moves %1-%2 (%3-%4)"),
                    {number(d.from), number(d.to), number(d.firstNumber), number(d.lastNumber())});
    return Text(QT_TRANSLATE_NOOP("Files", "Moves %1-%2"), {number(d.from), number(d.to)});
}

// A single missing name reads "unknown"; with both missing there is no line at all.
Text DiagramPlayers(const Diagram& d) {
    if (d.black.empty() && d.white.empty()) return {};
    const auto or_unknown = [](const std::string& name) {
        return name.empty() ? Text(QT_TRANSLATE_NOOP("Files", "unknown")) : Text::literal(name);
    };
    return Text(QT_TRANSLATE_NOOP("Files", "Black: %1, White: %2"),
                {or_unknown(d.black), or_unknown(d.white)});
}

// Words one note by itself. DiagramNotesText calls it just for passes and set-ups, and joins the
// other kinds itself.
Text DiagramNoteText(const Diagram& d, const DiagramNote& note) {
    const Text n = number(note.number);
    switch (note.kind) {
        case DiagramNote::Kind::OnNumber:
            return Text(QT_TRANSLATE_NOOP("Files", "%1 at %2"), {n, number(note.under)});
        case DiagramNote::Kind::OnStone:
            return Text(QT_TRANSLATE_NOOP("Files", "%1 at %2"),
                        {n, Text::literal(DiagramPointName(note.x, note.y, d.size))});
        case DiagramNote::Kind::Pass:
            return Text(QT_TRANSLATE_NOOP("Files", "%1: pass"), {n});
        case DiagramNote::Kind::Elsewhere:
            return Text(QT_TRANSLATE_NOOP("Files", "%1 elsewhere, at %2"),
                        {n, Text::literal(DiagramPointName(note.x, note.y, d.size))});
        case DiagramNote::Kind::SetUp:
            return Text(QT_TRANSLATE_NOOP("Files", "%1: stones set up"), {n});
    }
    return {};
}

std::vector<Text> DiagramNotesText(const Diagram& d) {
    // Moves played on the same place go together, as books print a ko fought out
    // ("169, 175, 181 at T16"), in the order of the first of them.
    struct Together {
        DiagramNote first;
        std::string numbers;
    };
    std::vector<Together> onPlaces;
    // Entries for places hold an index into onPlaces, not a pointer, since onPlaces may reallocate
    // as it grows. Their text stays blank until all the numbers are gathered.
    std::vector<std::pair<std::size_t, Text>> texts;  // (position among the notes, text)
    std::string elsewhere;
    // This is an empty run: endRun writes nothing for it, and the first elsewhere number, being at
    // least 1, differs from runLast + 1 = 0 and so starts a real run.
    std::int32_t runFirst = 0, runLast = -1;
    const auto endRun = [&] {
        if (runLast < runFirst) return;
        if (!elsewhere.empty()) elsewhere += ", ";
        elsewhere += std::to_string(runFirst);
        if (runLast > runFirst) elsewhere += "-" + std::to_string(runLast);
    };
    for (const DiagramNote& note : d.notes) {
        if (note.kind == DiagramNote::Kind::Elsewhere) {
            // Consecutive numbers are joined: 7, 8, 9 and 12 become "7-9, 12". Reaching 12 writes
            // out 7-9 and begins a new run.
            if (note.number != runLast + 1) {
                endRun();
                runFirst = note.number;
            }
            runLast = note.number;
            continue;
        }
        if (note.kind == DiagramNote::Kind::OnNumber || note.kind == DiagramNote::Kind::OnStone) {
            const auto same = std::find_if(onPlaces.begin(), onPlaces.end(), [&](const Together& t) {
                return t.first.kind == note.kind && t.first.x == note.x && t.first.y == note.y;
            });
            if (same != onPlaces.end()) {
                same->numbers += ", " + std::to_string(note.number);
                continue;
            }
            onPlaces.push_back({note, std::to_string(note.number)});
            // The blank text keeps the place of the first note in the order, while later moves on
            // the same point only add to its numbers.
            texts.emplace_back(onPlaces.size() - 1, Text());
            continue;
        }
        texts.emplace_back(std::size_t(-1), DiagramNoteText(d, note));
    }
    // The last run is still pending after the loop, and without this call its numbers would be
    // lost.
    endRun();
    std::vector<Text> out;
    for (auto& [place, text] : texts) {
        if (place == std::size_t(-1)) {
            out.push_back(std::move(text));
            continue;
        }
        // The first note speaks for the whole group, because a point's printed number does not
        // change once set and under is therefore the same for all of them.
        const Together& t = onPlaces[place];
        const Text where = t.first.kind == DiagramNote::Kind::OnNumber
                               ? number(t.first.under)
                               : Text::literal(DiagramPointName(t.first.x, t.first.y, d.size));
        out.push_back(Text(QT_TRANSLATE_NOOP("Files", "%1 at %2"), {Text::literal(t.numbers), where}));
    }
    if (!elsewhere.empty())
        out.push_back(Text(QT_TRANSLATE_NOOP("Files", "elsewhere: %1"), {Text::literal(elsewhere)}));
    return out;
}

Text DiagramTaken(const Diagram& d) {
    if (d.takenByBlack == 0 && d.takenByWhite == 0) return {};
    return Text(QT_TRANSLATE_NOOP("Files", "Taken: Black %1, White %2"),
                {number(d.takenByBlack), number(d.takenByWhite)});
}

std::vector<Text> GameInfoLines(const GameInfo& info) {
    std::vector<Text> lines;
    // A blank Diagram carries just the two names, so that DiagramPlayers words them here as it
    // does beside a diagram.
    Diagram names;
    names.black = withRank(info.blackName, info.blackRank);
    names.white = withRank(info.whiteName, info.whiteRank);
    if (Text players = DiagramPlayers(names); !players.empty()) lines.push_back(std::move(players));
    std::string where;
    for (const std::string* part : {&info.event, &info.round, &info.place, &info.date}) {
        if (part->empty()) continue;
        if (!where.empty()) where += ", ";
        where += *part;
    }
    if (!where.empty()) lines.push_back(Text::literal(where));
    // A komi of zero is shown when the game states it, and left out when it was simply not given.
    if (info.komiGiven || info.komi.halves != 0)
        lines.push_back(Text(QT_TRANSLATE_NOOP("Files", "Komi %1"), {Text::literal(info.komi.text())}));
    if (info.result.decided()) lines.push_back(info.result.winnerText());
    return lines;
}
