// Time limits read from the clock's tenths: what each side has left, and when it is out.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "game/TimeControl.h"

namespace {

struct Case {
    const char* what;
    std::vector<std::int32_t> moveEnds;  // the side's count at the end of each of its moves
    std::int32_t now;
    std::int32_t left;
    bool overtime;
    std::int32_t periodsOrMoves;  // periodsLeft for byo-yomi, movesLeft for Canadian
    bool out;
};

void check(const TimeControl& control, const std::vector<Case>& cases, bool movesColumn) {
    ASSERT_TRUE(control.valid());
    for (const Case& c : cases) {
        const SideTime t = sideTime(control, c.moveEnds, c.now);
        EXPECT_EQ(t.leftTenths, c.left) << c.what;
        EXPECT_EQ(t.overtime, c.overtime) << c.what;
        EXPECT_EQ(movesColumn ? t.movesLeft : t.periodsLeft, c.periodsOrMoves) << c.what;
        EXPECT_EQ(t.outOfTime, c.out) << c.what;
    }
}

// Five minutes and nothing after: out on the tenth the main time ends, moves or not.
TEST(TimeControl, AbsoluteEndsWithMainTime) {
    check(TimeControl::absolute(3000),
          {
              {"fresh", {}, 0, 3000, false, 0, false},
              {"moves give nothing back", {100, 900}, 1200, 1800, false, 0, false},
              {"last tenth", {}, 2999, 1, false, 0, false},
              {"main time ends", {}, 3000, 0, false, 0, true},
              {"long past it", {2000}, 9000, 0, false, 0, true},
          },
          false);
}

// Five minutes, then 3 periods of 30 s: a move in time keeps the period, each period that
// runs out is gone, and the last one running out is the end.
TEST(TimeControl, ByoYomiPeriodsUsedAndKept) {
    check(TimeControl::byoYomi(3000, 3, 300),
          {
              {"main time", {}, 1000, 2000, false, 3, false},
              {"main time just ended", {}, 3000, 300, true, 3, false},
              {"into the first period", {}, 3100, 200, true, 3, false},
              {"first period lost", {}, 3300, 300, true, 2, false},
              {"move in the first period keeps it", {3290}, 3300, 290, true, 3, false},
              {"move after a lost period", {3350}, 3360, 290, true, 2, false},
              {"each move starts a full period", {3290, 3580}, 3580, 300, true, 3, false},
              {"a move that overran two periods", {3650}, 3650, 300, true, 1, false},
              {"move begun in main time counts from its end", {2900, 3200}, 3200, 300, true, 3,
               false},
              {"last tenth of the last period", {}, 3899, 1, true, 1, false},
              {"all periods gone", {}, 3900, 0, false, 0, true},
              {"moves cannot bring it back", {3950}, 3960, 0, false, 0, true},
          },
          false);
    // No main time: the periods count from the first tenth.
    check(TimeControl::byoYomi(0, 1, 100),
          {
              {"first period", {}, 40, 60, true, 1, false},
              {"moved in time", {90}, 150, 40, true, 1, false},
              {"the only period ran out", {90}, 190, 0, false, 0, true},
          },
          false);
}

// Ten minutes, then 3 moves in each 60 s block: the block's moves count down, the move
// that completes a block opens the next one, and a block running out is the end.
TEST(TimeControl, CanadianMovesCounted) {
    check(TimeControl::canadian(6000, 3, 600),
          {
              {"main time, moves in it do not count", {1000, 5000}, 5500, 500, false, 3, false},
              {"first block", {}, 6100, 500, true, 3, false},
              {"one move made", {6100}, 6200, 400, true, 2, false},
              {"two moves made", {6100, 6300}, 6300, 300, true, 1, false},
              {"block done: a new one from the third move", {6100, 6300, 6500}, 6550, 550, true,
               3, false},
              {"block runs out", {6100, 6300}, 6600, 0, false, 0, true},
              {"a move too late is still out", {6100, 6300, 6650}, 6650, 0, false, 0, true},
          },
          true);
}

// Two minutes plus 10 s after each move, capped at 2:30 when a cap is set.
TEST(TimeControl, FischerIncrementsAndCap) {
    check(TimeControl::fischer(1200, 100),
          {
              {"fresh", {}, 0, 1200, false, 0, false},
              {"an increment per move", {50, 100}, 100, 1300, false, 0, false},
              {"time spent on the running move", {50, 100}, 400, 1000, false, 0, false},
              {"bank ran dry", {}, 1200, 0, false, 0, true},
              {"a move after the bank ran dry", {1250}, 1250, 0, false, 0, true},
          },
          false);
    check(TimeControl::fischer(1200, 100, 1500),
          {
              {"quick moves stop at the cap", {10, 20, 30, 40, 50}, 50, 1500, false, 0, false},
              {"below the cap increments count", {600}, 600, 700, false, 0, false},
          },
          false);
}

// No limit: never out, however long.
TEST(TimeControl, NoneNeverRunsOut) {
    const TimeControl none;
    EXPECT_FALSE(none.limited());
    EXPECT_TRUE(none.valid());
    const SideTime t = sideTime(none, std::vector<std::int32_t>{10, 20}, 2000000000);
    EXPECT_FALSE(t.outOfTime);
    EXPECT_EQ(t.leftTenths, 0);
}

TEST(TimeControl, ValidOnlyWithTimeToPlay) {
    struct V {
        TimeControl control;
        bool valid;
    };
    for (const V& v : {V{TimeControl::absolute(0), false}, V{TimeControl::absolute(1), true},
                       V{TimeControl::byoYomi(0, 0, 300), false},
                       V{TimeControl::byoYomi(0, 5, 0), false}, V{TimeControl::byoYomi(0, 5, 300), true},
                       V{TimeControl::canadian(6000, 0, 600), false},
                       V{TimeControl::canadian(0, 25, 6000), true},
                       V{TimeControl::fischer(0, 100), false},
                       V{TimeControl::fischer(600, -1), false}, V{TimeControl::fischer(600, 0), true}})
        EXPECT_EQ(v.control.valid(), v.valid)
            << int(v.control.system) << " " << v.control.mainTenths;
}

// Playing on from an earlier step forgets the moves it replaces; the ends are read per
// side and up to the step shown.
TEST(MoveTimes, RecordReplacesLaterStepsAndReadsPerSide) {
    MoveTimes times;
    times.record(1, Black, 50);
    times.record(2, White, 30);
    times.record(3, Black, 90);
    times.record(4, White, 70);
    EXPECT_EQ(times.endsOf(Black, 4), (std::vector<std::int32_t>{50, 90}));
    EXPECT_EQ(times.endsOf(White, 4), (std::vector<std::int32_t>{30, 70}));
    EXPECT_EQ(times.endsOf(Black, 2), (std::vector<std::int32_t>{50}));
    times.record(3, Black, 120);  // stepped back two, then played a different third move
    EXPECT_EQ(times.endsOf(Black, 10), (std::vector<std::int32_t>{50, 120}));
    EXPECT_EQ(times.endsOf(White, 10), (std::vector<std::int32_t>{30}));
    ASSERT_NE(times.at(3), nullptr);
    EXPECT_EQ(times.at(3)->tenths, 120);
    EXPECT_EQ(times.at(4), nullptr);
    times.record(1, White, 5);  // a game starting over
    EXPECT_EQ(times.entries().size(), 1u);
}

}  // namespace

// A record's time left after a move gives the count that shows it again: main time,
// byo-yomi periods, Fischer's bank; what one move end cannot give is refused.
TEST(TimeControl, ChargedForTimeLeftShowsThatTimeAgain) {
    const struct {
        const char* what;
        TimeControl control;
        std::int32_t left;
        std::optional<std::int32_t> count;
        std::int32_t shownLeft, shownPeriods;
    } cases[] = {
        {"absolute", TimeControl::absolute(3000), 1205, std::nullopt, 1205, 0},
        {"byo-yomi main time", TimeControl::byoYomi(600, 5, 300), 250, std::nullopt, 250, 5},
        {"byo-yomi, two periods lost", TimeControl::byoYomi(600, 5, 300), 300, 3, 300, 3},
        {"byo-yomi without main time", TimeControl::byoYomi(0, 3, 100), 100, 1, 100, 1},
        {"Fischer", TimeControl::fischer(600, 100, 0), 450, std::nullopt, 450, 0},
        {"Canadian main time", TimeControl::canadian(600, 10, 300), 100, std::nullopt, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::int32_t> charged = ChargedForTimeLeft(c.control, c.left, c.count);
        ASSERT_TRUE(charged.has_value());
        const std::int32_t ends[] = {*charged};
        const SideTime t = sideTime(c.control, ends, *charged);
        EXPECT_FALSE(t.outOfTime);
        EXPECT_EQ(t.leftTenths, c.shownLeft);
        if (c.control.system == TimeSystem::ByoYomi) {
            EXPECT_EQ(t.periodsLeft, c.shownPeriods);
        }
    }
    EXPECT_FALSE(ChargedForTimeLeft(TimeControl{}, 100, std::nullopt));
    EXPECT_FALSE(ChargedForTimeLeft(TimeControl::canadian(600, 10, 300), 100, 4));
    EXPECT_FALSE(ChargedForTimeLeft(TimeControl::byoYomi(600, 5, 300), 300, 6));
    EXPECT_FALSE(ChargedForTimeLeft(TimeControl::absolute(3000), 4000, std::nullopt));
}

// The ends a record's time left gives put the side back in the state it says, and its
// next move goes on from there: in a Canadian block one move fewer due and the think
// gone from the block's time, or a whole new block once the last move due is made.
TEST(TimeControl, EndsForTimeLeftPutTheSideBack) {
    const struct {
        const char* what;
        TimeControl control;
        std::int32_t left;
        std::optional<std::int32_t> count;
        SideTime state;  // at the last end
        std::int32_t think;
        SideTime next;  // once the next move took `think`
    } cases[] = {
        {"Canadian, three of ten made", TimeControl::canadian(6000, 10, 3000), 1432, 7,
         {1432, true, 0, 7, false}, 100, {1332, true, 0, 6, false}},
        {"Canadian, one move made", TimeControl::canadian(6000, 10, 3000), 2999, 9,
         {2999, true, 0, 9, false}, 2998, {1, true, 0, 8, false}},
        {"Canadian, the last move due next", TimeControl::canadian(6000, 10, 3000), 50, 1,
         {50, true, 0, 1, false}, 40, {3000, true, 0, 10, false}},
        {"Canadian, a block just completed", TimeControl::canadian(6000, 4, 3000), 3000, 4,
         {3000, true, 0, 4, false}, 500, {2500, true, 0, 3, false}},
        {"Canadian, one move a block", TimeControl::canadian(600, 1, 300), 300, 1,
         {300, true, 0, 1, false}, 299, {300, true, 0, 1, false}},
        {"Canadian without main time", TimeControl::canadian(0, 5, 600), 200, 2,
         {200, true, 0, 2, false}, 250, {0, false, 0, 0, true}},
        {"Canadian main time", TimeControl::canadian(600, 10, 300), 100, std::nullopt,
         {100, false, 0, 10, false}, 150, {250, true, 0, 9, false}},
        {"byo-yomi periods", TimeControl::byoYomi(600, 5, 300), 300, 3,
         {300, true, 3, 0, false}, 350, {300, true, 2, 0, false}},
        {"Fischer", TimeControl::fischer(600, 100, 0), 450, std::nullopt,
         {450, false, 0, 0, false}, 200, {350, false, 0, 0, false}},  // the increment back
    };
    const auto expectState = [](const SideTime& got, const SideTime& want, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(got.leftTenths, want.leftTenths);
        EXPECT_EQ(got.overtime, want.overtime);
        EXPECT_EQ(got.periodsLeft, want.periodsLeft);
        EXPECT_EQ(got.movesLeft, want.movesLeft);
        EXPECT_EQ(got.outOfTime, want.outOfTime);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ends = EndsForTimeLeft(c.control, c.left, c.count);
        ASSERT_TRUE(ends.has_value());
        ASSERT_FALSE(ends->empty());
        EXPECT_TRUE(std::is_sorted(ends->begin(), ends->end()));
        expectState(sideTime(c.control, *ends, ends->back()), c.state, "resumed");
        std::vector<std::int32_t> more = *ends;
        more.push_back(ends->back() + c.think);
        expectState(sideTime(c.control, more, more.back()), c.next, "after the next move");
    }
    const TimeControl canadian = TimeControl::canadian(6000, 10, 3000);
    for (const auto& [left, count] : {std::pair{1432, 11}, {1432, 0}, {3001, 7}, {2000, 10}, {-1, 3}})
        EXPECT_FALSE(EndsForTimeLeft(canadian, left, count)) << left << " with " << count;
    EXPECT_FALSE(EndsForTimeLeft(TimeControl{}, 100, std::nullopt));
}

// How long the side to move may think before it is out (an engine's move is limited by it):
// what its stage has left and every stage still to come.
TEST(TimeControl, TenthsBeforeTimeOutCountsEveryStageLeft) {
    struct Before {
        const char* what;
        TimeControl control;
        std::vector<std::int32_t> moveEnds;
        std::int32_t now;
        std::int32_t before;
    } cases[] = {
        {"no limit", TimeControl{}, {}, 500, 0},
        {"absolute", TimeControl::absolute(3000), {}, 2839, 161},
        {"absolute, out", TimeControl::absolute(3000), {}, 3000, 0},
        {"byo-yomi, main time and all periods", TimeControl::byoYomi(600, 5, 300), {}, 100, 2000},
        {"byo-yomi, in the first period", TimeControl::byoYomi(600, 5, 300), {}, 700, 1400},
        {"byo-yomi, the last period", TimeControl::byoYomi(600, 5, 300), {}, 1950, 150},
        {"Canadian, main time and a block", TimeControl::canadian(600, 25, 3000), {}, 100, 3500},
        {"Canadian, in the block", TimeControl::canadian(600, 25, 3000), {}, 700, 2900},
        {"Fischer", TimeControl::fischer(1200, 50), {}, 200, 1000},
    };
    for (const Before& c : cases)
        EXPECT_EQ(TenthsBeforeTimeOut(c.control, sideTime(c.control, c.moveEnds, c.now)), c.before)
            << c.what;
}
