// Seeded random games: refused clicks change nothing, stepping through the whole game
// gives back every position, the histories keep their invariants, and GO's rules agree
// with the reference, a literal reading of the rules, on every observable field and on
// what each liberty search answers.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/support/GameTestSupport.h"
#include "tests/game/support/ReferenceGame.h"

namespace {

const int kSizes[] = {19, 17, 15, 14, 13, 11, 9, 7, 5, 3, 2, 1};

int pick(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

bool ownEye(const GO& g, int x, int y) {
    const int d[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& dxy : d) {
        const int nx = x + dxy[0], ny = y + dxy[1];
        if (nx >= 0 && ny >= 0 && nx < g.size && ny < g.size && g.board[nx][ny] != g.toMove)
            return false;
    }
    return true;
}

// A random point of the board, mostly not one of the mover's own one-point eyes, so that
// groups live long enough to be captured. Occupied points are picked too.
Point randomClick(const GO& g, std::mt19937& rng) {
    Point p{};
    for (int attempt = 0; attempt < 8; ++attempt) {
        p = Point{pick(rng, g.size), pick(rng, g.size)};
        if (!ownEye(g, p.x, p.y)) break;
    }
    return p;
}

// The liberty search's results, which observableDifference leaves out: the count and the
// marks inside the board. Empty when they agree.
std::string libertySearchDifference(const GO& a, const GO& b) {
    if (a.libertyCount != b.libertyCount)
        return "libertyCount " + std::to_string(a.libertyCount) + " vs " + std::to_string(b.libertyCount);
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y)
            if (a.marks[x][y] != b.marks[x][y])
                return "marks at " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

// Steps back to 0 and forward to lastStep, comparing every position with the one recorded
// when its step was made; at step 0 the first player of the game is to move again.
void stepThroughWholeGame(GO& g, const std::vector<std::string>& boards, Stone firstPlayer,
                          const std::string& where) {
    while (g.step < g.lastStep) g.StepForward();
    ASSERT_EQ(boards.size(), std::size_t(g.lastStep) + 1) << where;
    const std::int32_t lastStep = g.lastStep;
    const Stone toMoveAtEnd = g.toMove;
    while (g.step > 0) {
        g.StepBack();
        ASSERT_EQ(boardText(g), boards[g.step]) << where << ", back to step " << g.step;
    }
    EXPECT_EQ(g.toMove, firstPlayer) << where;
    EXPECT_EQ(g.clock.side, firstPlayer) << where;
    while (g.step < lastStep) {
        g.StepForward();
        ASSERT_EQ(boardText(g), boards[g.step]) << where << ", forward to step " << g.step;
    }
    EXPECT_EQ(g.toMove, toMoveAtEnd) << where;
    EXPECT_EQ(checkConsistency(g), "") << where;
}

// Thousands of random clicks on random sizes, with passes and steps back and forward in
// between. Each refused click must leave the record as it was (histories included); each
// accepted one must keep the invariants; stepping back and forward at random must show
// the position recorded for that step, and a move after stepping back must forget the
// later steps.
TEST(RandomGame, RefusalsChangeNothingAndSteppingRestoresEveryPosition) {
    std::mt19937 rng(7177);
    int clicks = 0, refused = 0, captures = 0;
    ObservableFields before, after;
    for (int game = 0; game < 16; ++game) {
        const int size = kSizes[game % std::size(kSizes)];
        const int handicap = pick(rng, 22) - 2;
        GO g(size, handicap);
        std::vector<std::string> boards = {boardText(g)};  // position at each step
        const std::string where =
            "game " + std::to_string(game) + " (" + std::to_string(size) + " lines)";
        const int length = size * size * 3 + 20;
        for (int i = 0; i < length && g.playing; ++i) {
            const int r = pick(rng, 100);
            if (r < 2) {
                const std::int32_t stepped = g.step;
                g.Pass();
                ASSERT_EQ(g.step, stepped + 1);
                boards.resize(g.step);
                boards.push_back(boardText(g));
            } else if (r < 10) {
                for (int n = pick(rng, 4); n > 0; --n) g.StepBack();
                ASSERT_EQ(boardText(g), boards[g.step]) << where;
            } else if (r < 13) {
                g.StepForward();
                ASSERT_EQ(boardText(g), boards[g.step]) << where;
            } else {
                const auto [x, y] = randomClick(g, rng);
                before.take(g);
                const std::int32_t step = g.step;
                const Stone mover = g.toMove;
                const std::int32_t captured = g.whiteCaptured + g.blackCaptured;
                g.PlayAt(x, y);
                ++clicks;
                if (g.step == step) {
                    ++refused;
                    after.take(g);
                    ASSERT_EQ(before.difference(after), "") << where << " click " << x << "," << y;
                    continue;
                }
                ASSERT_EQ(g.board[x][y], mover) << where;
                ASSERT_EQ(g.lastStep, g.step) << where;
                captures += g.whiteCaptured + g.blackCaptured - captured;
                boards.resize(g.step);
                boards.push_back(boardText(g));
            }
            ASSERT_EQ(checkConsistency(g), "") << where;
        }
        stepThroughWholeGame(g, boards, GO(size, handicap).toMove, where);
    }
    // The games reach the situations the checks are about.
    EXPECT_GT(clicks, 5000) << refused << " refused, " << captures << " captures";
    EXPECT_GT(refused, 1000) << clicks << " clicks";
    EXPECT_GT(captures, 150) << clicks << " clicks";
}

// GO and the reference replay the same random operations and must agree on every field
// but the scratch ones after each: clicks anywhere, passes, steps, new games, direct
// calls of IsForbidden, EvaluateGroups, MeasureGroup and FloodLiberties (whose counts
// and marks are compared too), and hand edits of the board while play is
// open (as a loaded file may have it), so that dead groups of either colour can lie on
// the board when a move is tested.
TEST(RandomGame, AgreesWithTheReferenceRules) {
    std::mt19937 rng(90210);
    GO fast(19, 0);
    ReferenceGame reference(19, 0);
    int forbidden = 0, allowedAfterTest = 0, measured = 0;
    for (int op = 0; op < 12000; ++op) {
        const int size = fast.size;
        const int r = pick(rng, 1000);
        std::string what;
        if (r < 6) {
            const int newSize = kSizes[pick(rng, std::size(kSizes))];
            const int handicap = pick(rng, 22) - 2;
            fast.NewGame(newSize, handicap);
            reference.NewGame(newSize, handicap);
            what = "NewGame";
        } else if (r < 40) {
            if (fast.playing) {
                fast.Pass();
                reference.Pass();
            }
            what = "Pass";
        } else if (r < 90) {
            fast.StepBack();
            reference.StepBack();
            what = "StepBack";
        } else if (r < 110) {
            fast.StepForward();
            reference.StepForward();
            what = "StepForward";
        } else if (r < 150) {
            const int x = pick(rng, size), y = pick(rng, size);
            const Stone s = static_cast<Stone>(pick(rng, 3));
            fast.board[x][y] = s;
            reference.board[x][y] = s;
            what = "hand edit";
        } else if (r < 200) {
            const int x = pick(rng, size), y = pick(rng, size);
            if (fast.board[x][y] == Empty) {
                const bool a = fast.IsForbidden(x, y);
                const bool b = reference.IsForbidden(x, y);
                ASSERT_EQ(a, b) << "IsForbidden at " << x << "," << y << boardText(fast);
                ASSERT_EQ(observableDifference(fast, reference), "")
                    << "after IsForbidden at " << x << "," << y;  // the test stone too
                forbidden += a;
                allowedAfterTest += !a && fast.board[x][y] != Empty;
                // The window only calls PlayAt next; take the test stone off again so the
                // run goes on from a board that play can reach.
                fast.board[x][y] = reference.board[x][y] = Empty;
            }
            what = "IsForbidden";
        } else if (r < 220) {
            const Stone c = pick(rng, 2) ? Black : White;
            fast.EvaluateGroups(c);
            reference.EvaluateGroups(c);
            for (int x = 0; x < size; ++x)
                for (int y = 0; y < size; ++y) {
                    if (fast.board[x][y] != c) continue;
                    ASSERT_EQ(fast.groupLiberties[x][y], reference.groupLiberties[x][y])
                        << "EvaluateGroups at " << x << "," << y << boardText(fast);
                }
            what = "EvaluateGroups";
        } else if (r < 240) {
            // MeasureGroup from a stone or an empty point, then FloodLiberties from another
            // point on the marks it left or on marks strewn at random, each adding to a
            // count that was not reset.
            const Stone c = pick(rng, 2) ? Black : White;
            const std::int32_t start = pick(rng, 5);
            fast.libertyCount = reference.libertyCount = start;
            int x = pick(rng, size), y = pick(rng, size);
            fast.MeasureGroup(x, y, c);
            reference.MeasureGroup(x, y, c);
            ASSERT_EQ(libertySearchDifference(fast, reference), "")
                << "MeasureGroup at " << x << "," << y << " for " << int(c) << boardText(fast);
            if (pick(rng, 2))
                for (int i = 0; i < size; ++i)
                    for (int j = 0; j < size; ++j)
                        fast.marks[i][j] = reference.marks[i][j] = pick(rng, 4) == 0;
            x = pick(rng, size), y = pick(rng, size);
            fast.FloodLiberties(x, y, c);
            reference.FloodLiberties(x, y, c);
            ASSERT_EQ(libertySearchDifference(fast, reference), "")
                << "FloodLiberties at " << x << "," << y << " for " << int(c) << boardText(fast);
            measured += fast.libertyCount > start;
            what = "liberty search";
        } else {
            const auto [x, y] = randomClick(fast, rng);
            fast.PlayAt(x, y);
            reference.PlayAt(x, y);
            what = "PlayAt " + std::to_string(x) + "," + std::to_string(y);
        }
        if (!fast.playing && pick(rng, 20) == 0) {
            fast.playing = reference.playing = 1;  // reopened as a loaded file might be
        }
        fast.clock.Tick();
        reference.clock.Tick();
        ASSERT_EQ(observableDifference(fast, reference), "")
            << "operation " << op << ": " << what << boardText(reference);
    }
    EXPECT_GT(forbidden, 20);
    EXPECT_GT(allowedAfterTest, 5);
    EXPECT_GT(measured, 100);
}

// A long game walked by jumps to random steps, by the index and by looking through every
// history as the reference does, must show the same record at every stop: across copies
// of the record (whose index starts empty), moves made at a stepped-back position (which
// drop the later steps from histories and index alike), and histories written in place.
TEST(LongGame, SteppingByTheIndexAgreesWithTheFullScan) {
    GO fast(19, 0);
    ReferenceGame slow(19, 0);
    setTripleKo(fast);
    setTripleKo(slow);
    for (int i = 0; i < 3000; ++i) {
        const Click c = tripleKoClick(i);
        fast.PlayAt(c.x, c.y);
        slow.PlayAt(c.x, c.y);
    }
    ASSERT_EQ(fast.lastStep, 3000);
    ASSERT_EQ(observableDifference(fast, slow), "");
    std::mt19937 rng(4242);
    int playedOn = 0;
    for (int jump = 0; jump < 200; ++jump) {
        const std::int32_t target = pick(rng, fast.lastStep + 1);
        while (fast.step > target) {
            fast.StepBack();
            slow.StepBack();
        }
        while (fast.step < target) {
            fast.StepForward();
            slow.StepForward();
        }
        ASSERT_EQ(observableDifference(fast, slow), "") << "jump " << jump << " to " << target;
        const int r = pick(rng, 10);
        if (r == 0) {
            GO copy = fast;  // steps on by an index of its own
            fast = copy;
        } else if (r == 1 && fast.step % 6 == 0) {
            // At a multiple of six the cycle's next moves fit the position again (unless
            // the ko point of the last move played forbids the first): play on from here.
            for (int i = 0; i < 4; ++i) {
                const Click c = tripleKoClick(fast.step);
                fast.PlayAt(c.x, c.y);
                slow.PlayAt(c.x, c.y);
            }
            playedOn += fast.lastStep == fast.step;
        } else if (r == 2) {
            // Histories written in place, as a reader fills them: here, the same events.
            for (int x = 0; x < 19; ++x)
                for (int y = 0; y < 19; ++y) fast.history[x][y] = slow.history[x][y];
            fast.HistoryRewritten();
        }
        ASSERT_EQ(observableDifference(fast, slow), "") << "jump " << jump;
    }
    EXPECT_EQ(checkConsistency(fast), "");
    EXPECT_GT(playedOn, 0);
}

// An index built for one game must not serve the next one of the same length, nor a
// history changed under it at a step it already holds.
TEST(LongGame, IndexFollowsHistoriesChangedUnderIt) {
    GO g(19, 0);
    setTripleKo(g);
    for (int i = 0; i < 12; ++i) g.PlayAt(tripleKoClick(i).x, tripleKoClick(i).y);
    while (g.step > 0) g.StepBack();  // the index now holds all twelve steps
    GO other(19, 0);
    for (const char* name : {"D4", "Q16", "C3", "R17"}) {
        const Point p = pointAt(name);
        other.PlayAt(p.x, p.y);
    }
    // The same game length in a record loaded over this one, as a file reader does.
    GO loaded = other;
    for (int i = 4; i < 12; ++i) loaded.Pass();
    loaded.playing = 1;
    while (loaded.step > 0) loaded.StepBack();
    g = loaded;
    ReferenceGame slow(19, 0);
    static_cast<GO&>(slow) = loaded;
    while (g.step < g.lastStep) {
        g.StepForward();
        slow.StepForward();
        ASSERT_EQ(observableDifference(g, slow), "") << "step " << g.step;
    }
}

// The game the benchmarks replay has what they claim: over 300 moves, captures, and kos
// whose immediate retake is refused; it ends with two passes.
TEST(SeededGame, HasCapturesAndKos) {
    const std::vector<Click> clicks = seededGame(kReplaySeed, kReplayMoves);
    GO g(19, 0);
    int moves = 0, koRefusals = 0;
    for (const Click& c : clicks) {
        if (c.isPass()) {
            g.Pass();
            continue;
        }
        const bool onKo = g.toMove == Black ? (c.x == g.koBlackX && c.y == g.koBlackY)
                                            : (c.x == g.koWhiteX && c.y == g.koWhiteY);
        const std::int32_t before = g.step;
        g.PlayAt(c.x, c.y);
        if (g.step != before) {
            ++moves;
        } else if (onKo) {
            ++koRefusals;
        }
    }
    EXPECT_GE(moves, 300);
    EXPECT_GT(g.whiteCaptured + g.blackCaptured, 10);
    EXPECT_GE(koRefusals, 1);
    EXPECT_EQ(g.playing, 0);
    EXPECT_EQ(checkConsistency(g), "");
    EXPECT_EQ(seededGame(kReplaySeed, kReplayMoves).size(), clicks.size());
}

}  // namespace
