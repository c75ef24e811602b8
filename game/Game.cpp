#include "game/Game.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "game/Regions.h"

namespace {

// Handicap points of the 19-line board and the smallest handicap that places each.
struct HandicapPoint {
    int x, y;
    bool (*placed)(std::int32_t handicap);
};

const HandicapPoint kHandicapPoints[] = {
    {3, 3, [](std::int32_t h) { return h >= 1; }},
    {15, 15, [](std::int32_t h) { return h >= 2; }},
    {3, 15, [](std::int32_t h) { return h >= 3; }},
    {15, 3, [](std::int32_t h) { return h >= 4; }},
    {9, 9, [](std::int32_t h) { return h == 5 || h == 7 || h >= 9; }},
    {9, 15, [](std::int32_t h) { return h >= 6; }},
    {9, 3, [](std::int32_t h) { return h >= 6; }},
    {15, 9, [](std::int32_t h) { return h >= 8; }},
    {3, 9, [](std::int32_t h) { return h >= 8; }},
    {2, 2, [](std::int32_t h) { return h >= 10; }},
    {16, 16, [](std::int32_t h) { return h >= 11; }},
    {2, 16, [](std::int32_t h) { return h >= 12; }},
    {16, 2, [](std::int32_t h) { return h >= 13; }},
    {6, 6, [](std::int32_t h) { return h >= 14; }},
    {12, 12, [](std::int32_t h) { return h >= 15; }},
    {6, 12, [](std::int32_t h) { return h >= 16; }},
    {12, 6, [](std::int32_t h) { return h >= 17; }},
};

// The liberty evaluation works on a copy of the board framed by a border of off-board
// cells, so that neighbours are found by fixed offsets without edge tests. Points are
// indexed (x + 1) * kFrame + (y + 1).
constexpr int kFrame = kBoardLines + 2;
constexpr int kFrameCells = kFrame * kFrame;
constexpr std::uint8_t kOffBoard = 3;
constexpr int kNeighbourOffsets[4] = {-kFrame, kFrame, -1, 1};

struct FramedBoard {
    std::uint8_t cell[kFrameCells];

    FramedBoard(const Stone (&board)[kBoardLines][kBoardLines], int size) {
        std::memset(cell, kOffBoard, sizeof cell);
        for (int x = 0; x < size; ++x) std::memcpy(&cell[(x + 1) * kFrame + 1], board[x], size);
    }
};

constexpr int framed(int x, int y) { return (x + 1) * kFrame + (y + 1); }

// Gives every stone of colour c the liberty count of its group in groupLiberties, one
// flood per group rather than one per stone, and returns the number of stones of c whose
// group has no liberty. `stamp` holds, per point, the number of the group that visited
// it, so each stone is visited once and each empty point counted once per group.
int evaluateGroups(GO& g, Stone c) {
    const FramedBoard b(g.board, g.size);
    std::uint16_t stamp[kFrameCells] = {};
    std::int16_t stones[kBoardLines * kBoardLines];
    std::uint16_t group = 0;
    int dead = 0;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y) {
            const int start = framed(x, y);
            if (b.cell[start] != c || stamp[start] != 0) continue;
            ++group;
            int count = 0;
            std::int32_t liberties = 0;
            stones[count++] = static_cast<std::int16_t>(start);
            stamp[start] = group;
            for (int i = 0; i < count; ++i)
                for (int offset : kNeighbourOffsets) {
                    const int n = stones[i] + offset;
                    if (stamp[n] == group) continue;
                    if (b.cell[n] == Empty) {
                        stamp[n] = group;
                        ++liberties;
                    } else if (b.cell[n] == c) {
                        stamp[n] = group;
                        stones[count++] = static_cast<std::int16_t>(n);
                    }
                }
            for (int i = 0; i < count; ++i)
                g.groupLiberties[stones[i] / kFrame - 1][stones[i] % kFrame - 1] = liberties;
            if (liberties == 0) dead += count;
            g.libertyCount = liberties;
        }
    return dead;
}

// Whether a stone of colour c on the empty point (x, y) would form a group with at least
// one liberty: an empty neighbour, or a liberty other than (x, y) of a neighbouring group
// of c. The same answer as measuring the group from the empty point.
bool wouldHaveLiberty(const GO& g, int x, int y, Stone c) {
    // Most moves have an empty neighbour: answer without copying the board.
    if ((x != 0 && g.board[x - 1][y] == Empty) || (x != g.size - 1 && g.board[x + 1][y] == Empty) ||
        (y != 0 && g.board[x][y - 1] == Empty) || (y != g.size - 1 && g.board[x][y + 1] == Empty))
        return true;
    const FramedBoard b(g.board, g.size);
    const int start = framed(x, y);
    bool seen[kFrameCells] = {};
    std::int16_t stones[kBoardLines * kBoardLines + 1];
    int count = 0;
    stones[count++] = static_cast<std::int16_t>(start);
    seen[start] = true;
    for (int i = 0; i < count; ++i)
        for (int offset : kNeighbourOffsets) {
            const int n = stones[i] + offset;
            if (seen[n]) continue;
            if (b.cell[n] == Empty) return true;
            if (b.cell[n] == c) {
                seen[n] = true;
                stones[count++] = static_cast<std::int16_t>(n);
            }
        }
    return false;
}

// A loaded record may carry counters at the ends of their range; a step past the last
// one cannot be numbered, so such a move or pass is refused, and passes stops at its ends.
constexpr std::int32_t kLastNumberableStep = std::numeric_limits<std::int32_t>::max();

std::int32_t saturatingAdd(std::int32_t value, std::int32_t delta) {
    const std::int64_t sum = std::int64_t{value} + delta;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// The pass count moves by one with each step over a pass, from 0 at the last move or
// Continue (or the two passes a file may start with): it never goes below minus the passes
// ahead of the step shown nor above the steps behind it plus two. A loaded count at odds
// with its record is brought back there, so no play makes a count a file may not hold.
std::int32_t passesWithin(std::int32_t passes, std::int32_t step, std::int32_t lastStep) {
    const std::int64_t least = std::int64_t{step} - lastStep, most = std::int64_t{step} + 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(passes, std::min(least, most), most));
}

}  // namespace

GO::GO(std::int32_t size, std::int32_t handicap) {
    std::memset(board, 0, sizeof board);
    std::memset(marks, 0, sizeof marks);
    std::memset(groupLiberties, 0, sizeof groupLiberties);
    playing = 0;
    libertyCount = 0;
    this->size = 0;
    step = lastStep = passes = 0;
    koWhiteX = koWhiteY = koBlackX = koBlackY = 0;
    whiteCaptured = blackCaptured = 0;
    whiteArea = blackArea = 0;
    lastX = lastY = 0;
    toMove = opponent = Empty;
    NewGame(size, handicap);
}

void GO::NewGame(std::int32_t size, std::int32_t handicap) {
    this->size = size;
    playing = 1;
    step = 0;
    lastStep = 0;
    passes = 0;
    koWhiteX = koWhiteY = koBlackX = koBlackY = -1;
    whiteArea = 0;
    blackArea = 0;
    lastX = lastY = -1;
    if (handicap % 2 != 0) {
        toMove = White;
        opponent = Black;
    } else {
        toMove = Black;
        opponent = White;
    }
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            board[x][y] = Empty;
            marks[x][y] = 0;
            history[x][y].clear();
            groupLiberties[x][y] = 0;
        }
    stepIndex_.forget();
    if (size == 19) PlaceHandicap(handicap);
    clock.Reset();
    if (toMove == White) clock.Switch();
    clock.Start();
}

void GO::PlaceHandicap(std::int32_t handicap) {
    for (const HandicapPoint& p : kHandicapPoints)
        if (p.placed(handicap)) board[p.x][p.y] = Black;
}

void GO::FloodLiberties(std::int32_t x, std::int32_t y, Stone c) {
    marks[x][y] = 1;
    auto look = [&](int nx, int ny) {
        if (board[nx][ny] == Empty && marks[nx][ny] == 0) {
            ++libertyCount;
            marks[nx][ny] = 1;
        } else if (board[nx][ny] == c && marks[nx][ny] == 0) {
            FloodLiberties(nx, ny, c);
        }
    };
    if (x != 0) look(x - 1, y);
    if (x != size - 1) look(x + 1, y);
    if (y != 0) look(x, y - 1);
    if (y != size - 1) look(x, y + 1);
}

void GO::MeasureGroup(std::int32_t x, std::int32_t y, Stone c) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) marks[i][j] = 0;
    FloodLiberties(x, y, c);
}

void GO::EvaluateGroups(Stone c) { evaluateGroups(*this, c); }

bool GO::IsForbidden(std::int32_t x, std::int32_t y) {
    if (wouldHaveLiberty(*this, x, y, toMove)) return false;

    board[x][y] = toMove;
    const int captured = evaluateGroups(*this, opponent);
    if (captured == 0) {
        board[x][y] = Empty;
        return true;
    }
    const bool onKo =
        (toMove == Black) ? (x == koBlackX && y == koBlackY) : (x == koWhiteX && y == koWhiteY);
    if (captured == 1 && onKo) {
        board[x][y] = Empty;
        return true;
    }
    return false;
}

void GO::CaptureDead(Stone c) {
    // All groups are evaluated before any stone comes off, so every dead group of c goes.
    const int dead = evaluateGroups(*this, c);
    std::int32_t& koX = (c == Black) ? koBlackX : koWhiteX;
    std::int32_t& koY = (c == Black) ? koBlackY : koWhiteY;
    std::int32_t& captures = (c == Black) ? blackCaptured : whiteCaptured;
    koX = koY = -1;
    if (dead == 0) return;
    int taken = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (board[x][y] == c && groupLiberties[x][y] == 0) {
                board[x][y] = Empty;
                history[x][y].push_back(Action{step, 1});
                koX = x;
                koY = y;
                captures = saturatingAdd(captures, 1);
                ++taken;
            }
    if (taken > 1) koX = koY = -1;
}

void GO::TruncateHistory() {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            std::deque<Action>& h = history[x][y];
            while (!h.empty() && h.back().step > step - 1) h.pop_back();
        }
    stepIndex_.forgetFrom(step);
}

void GO::PlayAt(std::int32_t x, std::int32_t y) {
    if (playing == 0) return;
    if (step == kLastNumberableStep) return;
    if (board[x][y] != Empty) return;
    if (IsForbidden(x, y)) return;
    passes = 0;
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
    board[x][y] = toMove;
    history[x][y].push_back(Action{step, 0});
    lastX = x;
    lastY = y;
    CaptureDead(opponent);
    std::swap(toMove, opponent);
    clock.Switch();
}

void GO::beginStep() {
    passes = 0;
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
}

GO::Recorded GO::PlayRecorded(std::int32_t x, std::int32_t y) {
    if (playing == 0 || step == kLastNumberableStep) return Recorded::Refused;
    const Stone covered = board[x][y];
    beginStep();
    board[x][y] = toMove;
    history[x][y].push_back(Action{step, 0, Empty, covered, 0});
    lastX = x;
    lastY = y;
    CaptureDead(opponent);
    Recorded how = covered != Empty ? Recorded::TakenPoint : Recorded::Played;
    // The mover's groups without a liberty come off as a suicide takes them.
    if (evaluateGroups(*this, toMove) > 0) {
        std::int32_t& captures = (toMove == Black) ? blackCaptured : whiteCaptured;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                if (board[i][j] == toMove && groupLiberties[i][j] == 0) {
                    board[i][j] = Empty;
                    history[i][j].push_back(Action{step, 1, toMove, Empty, 0});
                    captures = saturatingAdd(captures, 1);
                }
        if (how == Recorded::Played) how = Recorded::Suicide;
    }
    std::swap(toMove, opponent);
    clock.Switch();
    return how;
}

void GO::SetUp(const std::vector<SetupStone>& stones) {
    if (stones.empty() || step == kLastNumberableStep) return;
    beginStep();
    // One event a point, however often the list names it: a point's events of one step
    // must leave it as the last of them says.
    std::vector<int> at(kBoardLines * kBoardLines, -1);
    std::vector<SetupStone> kept;
    for (const SetupStone& s : stones) {
        if (s.x < 0 || s.y < 0 || s.x >= size || s.y >= size) continue;
        int& slot = at[s.x * kBoardLines + s.y];
        if (slot < 0) {
            slot = static_cast<int>(kept.size());
            kept.push_back(s);
        } else {
            kept[static_cast<std::size_t>(slot)].stone = s.stone;
        }
    }
    for (const SetupStone& s : kept) {
        history[s.x][s.y].push_back(Action{step, 0, s.stone, board[s.x][s.y], 1});
        board[s.x][s.y] = s.stone;
    }
    koWhiteX = koWhiteY = koBlackX = koBlackY = -1;
    lastX = lastY = -1;
    std::swap(toMove, opponent);
    clock.Switch();
}

void GO::Pass() {
    if (step == kLastNumberableStep) return;
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
    // Below 0 the count holds passes stepped back over, which this pass has just cut
    // off the record: it counts from 0 again. Above 2 (two passes stepped over after
    // Continue) a pass still ends play.
    passes = saturatingAdd(std::max(passes, 0), 1);
    std::swap(toMove, opponent);
    clock.Switch();
    lastX = lastY = -1;
    if (passes >= 2) {
        playing = 0;
        clock.Stop();
    }
}

const Action* NewestPlacement(const std::deque<Action>& history) {
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (it->removed == 0 && it->setup == 0) return &*it;
    return nullptr;
}

Stone StoneAfter(const Action& a, Stone mover) {
    if (a.removed != 0) return Empty;
    return a.setup != 0 ? a.stone : mover;
}

Stone StoneBefore(const Action& a, Stone mover) {
    if (a.removed == 0) return a.over;
    if (a.stone != Empty) return a.stone;
    return mover == Black ? White : Black;  // a capture took the mover's opponent's stone
}

bool GO::replayStep(std::int32_t s, bool forward, Stone mover) {
    const auto events = stepIndex_.eventsAt(history, size, lastStep, s);
    // A point may have two events in one step (a suicide's stone placed and taken off):
    // undone, they are met newest first.
    if (forward) {
        for (const StepIndex::Event& e : events)
            board[e.x][e.y] = StoneAfter(history[e.x][e.y][e.position], mover);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            board[it->x][it->y] = StoneBefore(history[it->x][it->y][it->position], mover);
    }
    return !events.empty();
}

void GO::HistoryRewritten() { stepIndex_.forget(); }

void GO::StepBack() {
    if (step < 1) return;
    --step;
    std::swap(toMove, opponent);
    clock.Switch();
    // Undoing step + 1, which toMove made: what it placed and took is put back.
    if (!replayStep(step + 1, false, toMove)) passes = saturatingAdd(passes, -1);
    passes = passesWithin(passes, step, lastStep);
}

void GO::StepForward() {
    if (step >= lastStep) return;
    ++step;
    std::swap(toMove, opponent);
    clock.Switch();
    // Redoing step: opponent made it, so its placements are opponent's again.
    if (!replayStep(step, true, opponent)) passes = saturatingAdd(passes, 1);
    passes = passesWithin(passes, step, lastStep);
}

Stone GO::TerritoryOwner(std::int32_t x, std::int32_t y) const {
    if (board[x][y] != Empty) return board[x][y];
    const Regions regions(board, size);
    return regions.all()[std::size_t(regions.of(x, y))].owner();
}

void GO::CountArea() {
    const StoneBoard owner = Regions(board, size).owners();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (owner[x][y] != Empty) board[x][y] = owner[x][y];
    blackArea = 0;
    whiteArea = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            if (board[x][y] == Black)
                ++blackArea;
            else if (board[x][y] == White)
                ++whiteArea;
        }
}
