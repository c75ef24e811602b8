// The count at the model: empty regions under every rule set, the count made again when
// the rules or the komi change after it, and an engine's territory as a check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameEdit.h"
#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"
#include "model/SessionSnapshot.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using Kind = LogEntry::Kind;

// clang-format off
// Black's corner chain (A1 its eye) and White's (E1 its eye) share C1: a seki.
const Rows kSeki = {
    ". X . O . O X . .",
    "X X X O O O X . .",
    "O O O X X X X . .",
    ". . O X . . . . .",
    ". . O X . . . . .",
    ". . O X . . . . .",
    ". . O X . . . . .",
    ". . O X . . . . .",
    ". . O X . . . . ."};
// Two walls with a column of dame between them.
const Rows kDame = {
    ". X . O .",
    ". X . O .",
    ". X . O .",
    ". X . O .",
    ". X . O ."};
// The empty pair A1-B1 touches White (A2, C1) and Black (B2): nobody's.
const Rows kCornerPair = {
    ". . O X .",
    "O X O X .",
    "O X O X .",
    "O X O X .",
    "O X O X ."};
// clang-format on

struct Counting : ::testing::Test {
    GameModel game;
    std::vector<GameChange> told;
    std::vector<GameParts> parts;
    std::vector<Edit> edits;

    void SetUp() override {
        game.setTimeSource([] { return 0; });
        game.subscribe([this](const ModelChange& change) {
            if (change.what != GameChange::ClockCharged) told.push_back(change.what);
            parts.push_back(change.parts);
        });
        game.subscribeEdits([this](const Edit& e) { edits.push_back(e); });
    }
    // A game of `rows` under `rules` and `komi`, `dead` taken off, counted.
    void count(Rows rows, const char* rules, Komi komi, std::vector<const char*> dead = {}) {
        game.newGame(std::int32_t(rows.size()), 0, komi, "2027-01-03", rules);
        GameSessionTestAccess::setStones(game, rows);
        ASSERT_TRUE(game.end());  // Pause
        ASSERT_TRUE(game.end());  // Kill
        for (const char* p : dead) {
            const Point q = pointAt(p);
            ASSERT_TRUE(game.clickPoint(q.x, q.y)) << p;
        }
        ASSERT_TRUE(game.end());  // Fill
        ASSERT_TRUE(game.end());  // the count
        ASSERT_EQ(game.status(), Stop);
        ASSERT_TRUE(game.count());
    }
    void choose(const char* rules, Komi komi) {
        GameInfo info = game.info();
        info.rules = rules;
        info.komi = komi;
        game.editInfo(info);
    }
    // The count's marks as text, "X" Black's, "O" White's, "." elsewhere.
    std::string marks() const {
        std::string out;
        const int n = game.record().size;
        for (int y = 0; y < n; ++y) {
            out += '\n';
            for (int x = 0; x < n; ++x) {
                const Stone s = game.count()->owner[x][y];
                out += s == Black ? 'X' : s == White ? 'O' : '.';
            }
        }
        return out;
    }
    int resultBlocks() const {
        int n = 0;
        for (const LogEntry& e : game.log().entries()) n += e.kind == Kind::ResultHeader;
        return n;
    }
};

constexpr Komi kKomi65{13};
constexpr Komi kKomi05{1};

// Each rule set counts the same regions: area adds the stones, territory the prisoners,
// and in seki the eyes of the chains count by area only.
TEST_F(Counting, RegionsUnderEveryRule) {
    struct Case {
        const char* what;
        Rows rows;
        const char* rules;
        int black, white;
        const char* result;
    };
    // clang-format off
    const Case cases[] = {
        {"seki by area: the eyes A1 and E1 count", kSeki, "Chinese", 53, 27, "B+19.5"},
        {"seki by territory: they do not",          kSeki, "Japanese", 36, 12, "B+17.5"},
        {"seki, Korean as Japanese",                kSeki, "Korean", 36, 12, "B+17.5"},
        {"dame by area",                            kDame, "Chinese", 10, 10, "W+6.5"},
        {"dame by territory",                       kDame, "Japanese", 5, 5, "W+6.5"},
        {"corner pair by area",                     kCornerPair, "Chinese", 14, 9, "W+1.5"},
        {"corner pair by territory",                kCornerPair, "Japanese", 5, 0, "W+1.5"},
    };
    // clang-format on
    for (const Case& c : cases) {
        count(c.rows, c.rules, kKomi65);
        EXPECT_EQ(game.count()->blackArea, c.black) << c.what;
        EXPECT_EQ(game.count()->whiteArea, c.white) << c.what;
        EXPECT_EQ(game.result().text, c.result) << c.what;
    }
}

// The marks are the regions, the same under every rule; only Japanese and Korean leave
// out the eyes of chains in seki.
TEST_F(Counting, SameMarksUnderEveryRule) {
    for (const Rows& rows : {kDame, kCornerPair}) {
        count(rows, "Chinese", kKomi65);
        const std::string area = marks();
        count(rows, "Japanese", kKomi65);
        EXPECT_EQ(marks(), area);
    }
    count(kCornerPair, "Chinese", kKomi65);
    EXPECT_EQ(marks(), "\n....X\n....X\n....X\n....X\n....X");
    count(kSeki, "Chinese", kKomi65);
    std::string area = marks();
    count(kSeki, "Japanese", kKomi65);
    // A1 and E1 are the seki's eyes.
    area[1 + 0] = '.';
    area[1 + 4] = '.';
    EXPECT_EQ(marks(), area);
    EXPECT_EQ(area.substr(0, 10), "\n.......XX");
}

// A dead stone taken off is the same region's under both counts: by area its point is
// the owner's, by territory the stone is a prisoner as well.
TEST_F(Counting, DeadStonesTakenOffCountUnderBothRules) {
    // clang-format off
    const Rows rows = {
        ". X . O .",
        ". X . O .",
        "O X . O .",
        ". X . O .",
        ". X . O ."};
    // clang-format on
    count(rows, "Chinese", kKomi05, {"A3"});
    EXPECT_EQ(game.count()->blackArea, 10);
    EXPECT_EQ(game.count()->whiteArea, 10);
    count(rows, "Japanese", kKomi05, {"A3"});
    EXPECT_EQ(game.count()->blackTerritory, 5);
    EXPECT_EQ(game.count()->blackPrisoners, 1);
    EXPECT_EQ(game.result().text, "B+0.5");
}

// The fault: a seki counted by area (B+19.5) and switched to Japanese was saved as
// RU[Japanese]RE[B+19.5]; a komi change then scored the old areas again.
TEST_F(Counting, ChangingRulesOrKomiCountsAgain) {
    count(kSeki, "Chinese", kKomi65);
    ASSERT_EQ(game.result().text, "B+19.5");
    const StoneBoard counted = game.count()->counted;
    told.clear();
    parts.clear();
    choose("Japanese", kKomi65);
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::InfoEdited});
    // Told as a count made: the board's fill, the count and the log changed with the info.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(parts[0].has(GamePart::Count) && parts[0].has(GamePart::Board) &&
                parts[0].has(GamePart::Log) && parts[0].has(GamePart::Info));
    EXPECT_TRUE(game.count()->byTerritory);
    EXPECT_EQ(game.result().text, "B+17.5");
    EXPECT_EQ(resultBlocks(), 2);  // logged as a new result
    EXPECT_EQ(game.log()[game.log().size() - 1].kind, Kind::Winner);
    EXPECT_EQ(game.count()->counted, counted);  // from the same board
    EXPECT_EQ(game.record().board[0][0], Empty) << "the seki's eye is no territory";

    choose("Japanese", kKomi05);
    EXPECT_EQ(game.result().text, "B+23.5");
    EXPECT_EQ(resultBlocks(), 3);
    choose("Chinese", kKomi05);
    EXPECT_EQ(game.result().text, "B+25.5");
    EXPECT_EQ(game.record().blackArea, 53);
    EXPECT_EQ(game.record().board[0][0], Black);

    // Japanese to Korean counts alike: nothing is counted again.
    choose("Japanese", kKomi05);
    choose("Korean", kKomi05);
    EXPECT_EQ(resultBlocks(), 5);
    EXPECT_EQ(game.info().rules, "Korean");
    EXPECT_EQ(game.result().text, "B+23.5");

    // A result typed by hand with the change stands as typed.
    GameInfo info = game.info();
    info.rules = "Chinese";
    info.result = GameResult::fromSgf("W+R");
    game.editInfo(info);
    EXPECT_EQ(game.result().text, "W+R");
    EXPECT_EQ(resultBlocks(), 5);
}

// Undoing a change of rules counts again under the rules put back, so RE and RU agree
// both ways.
TEST_F(Counting, UndoingTheChangeCountsUnderTheRulesPutBack) {
    count(kSeki, "Chinese", kKomi65);
    edits.clear();
    choose("Japanese", kKomi65);
    ASSERT_EQ(edits.size(), 1u);
    GameEditor editor(game);
    ASSERT_TRUE(editor.undo(edits[0]));
    EXPECT_EQ(game.info().rules, "Chinese");
    EXPECT_FALSE(game.count()->byTerritory);
    EXPECT_EQ(game.result().text, "B+19.5");
    ASSERT_TRUE(editor.redo(edits[0]));
    EXPECT_EQ(game.info().rules, "Japanese");
    EXPECT_EQ(game.result().text, "B+17.5");
}

// A game taken back from its autosave keeps the board it was counted on and its marks,
// and counts again from that board.
TEST_F(Counting, CountComesBackFromTheAutosaveAndCountsAgain) {
    count(kSeki, "Chinese", kKomi65);
    GameModel back;
    ASSERT_TRUE(RestoreSession(back, CaptureSession(game)).ok);
    ASSERT_TRUE(back.count());
    EXPECT_EQ(back.count()->counted, game.count()->counted);
    EXPECT_EQ(back.count()->owner, game.count()->owner);
    GameInfo info = back.info();
    info.rules = "Japanese";
    back.editInfo(info);
    EXPECT_EQ(back.result().text, "B+17.5");
}

// An engine's territory checks the count: the points the count gives a side that the
// engine does not are logged and kept; agreement logs nothing.
TEST_F(Counting, EngineTerritoryChecksTheCount) {
    EXPECT_FALSE(game.checkCount(StoneBoard{})) << "no count yet";
    count(kDame, "Japanese", kKomi65);
    StoneBoard engine = game.count()->owner;
    const std::size_t lines = game.log().size();
    told.clear();
    ASSERT_TRUE(game.checkCount(engine));
    EXPECT_EQ(told, std::vector<GameChange>{GameChange::CountChecked});
    EXPECT_TRUE(parts.back().has(GamePart::Count));
    EXPECT_TRUE(game.count()->doubtful.empty());
    EXPECT_EQ(game.log().size(), lines);

    engine[0][4] = Empty;  // A5: a defensive move due, by the engine
    engine[4][0] = Black;  // E1: the engine gives it to the other side
    engine[2][2] = White;  // C3: dame to us; not doubtful, we give it nobody
    ASSERT_TRUE(game.checkCount(engine));
    ASSERT_EQ(game.count()->doubtful.size(), 2u);
    EXPECT_EQ(game.count()->doubtful[0].x, 4);  // E1 first: row by row from the top
    EXPECT_EQ(game.count()->doubtful[1].y, 4);
    const LogEntry& e = game.log()[game.log().size() - 1];
    EXPECT_EQ(e.kind, Kind::Doubtful);
    EXPECT_EQ(e.value, 2);
    EXPECT_EQ(e.text, "ea ae");
    // The count and the result stand: the players decide.
    EXPECT_EQ(game.result().text, "W+6.5");
}

}  // namespace
