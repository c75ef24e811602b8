// The two-sided clock on its own and as the record drives it.

#include <gtest/gtest.h>

#include "game/PlayClock.h"
#include "game/Game.h"

namespace {

void tick(PlayClock& c, int n) {
    for (int i = 0; i < n; ++i) c.Tick();
}

TEST(PlayClock, NewClockIsStoppedAtZeroForBlack) {
    PlayClock c;
    EXPECT_EQ(c.running, 0);
    EXPECT_EQ(c.blackTenths, 0);
    EXPECT_EQ(c.whiteTenths, 0);
    EXPECT_EQ(c.side, Black);
    tick(c, 5);  // stopped: ticks are not charged
    EXPECT_EQ(c.blackTenths, 0);
    EXPECT_EQ(c.whiteTenths, 0);
}

TEST(PlayClock, TicksGoToTheSideBeingCharged) {
    PlayClock c;
    c.Start();
    tick(c, 10);
    EXPECT_EQ(c.blackTenths, 10);
    EXPECT_EQ(c.whiteTenths, 0);
    c.Switch();
    tick(c, 3);
    EXPECT_EQ(c.blackTenths, 10);
    EXPECT_EQ(c.whiteTenths, 3);
    c.Stop();
    tick(c, 4);
    EXPECT_EQ(c.whiteTenths, 3);
    c.Start();  // Start does not reset
    c.Tick();
    EXPECT_EQ(c.whiteTenths, 4);
    c.Reset();
    EXPECT_EQ(c.running, 0);
    EXPECT_EQ(c.blackTenths, 0);
    EXPECT_EQ(c.whiteTenths, 0);
    EXPECT_EQ(c.side, Black);
}

// side is only compared with Black: any other value is charged to White and switched
// to Black (a loaded file may hold anything there).
TEST(PlayClock, SideOtherThanBlackCountsAsWhite) {
    struct Case {
        std::int32_t side;
        std::int32_t afterSwitch;
        bool chargesBlack;
    };
    const Case cases[] = {{Black, White, true},
                          {White, Black, false},
                          {0, Black, false},
                          {7, Black, false},
                          {-2, Black, false}};
    for (const Case& k : cases) {
        PlayClock c;
        c.side = k.side;
        c.Start();
        c.Tick();
        EXPECT_EQ(c.blackTenths, k.chargesBlack ? 1 : 0) << "side " << k.side;
        EXPECT_EQ(c.whiteTenths, k.chargesBlack ? 0 : 1) << "side " << k.side;
        c.Stop();
        c.Switch();  // switches while stopped too
        EXPECT_EQ(c.side, k.afterSwitch) << "side " << k.side;
    }
}

TEST(PlayClock, FollowsMovesAndStopsAtTheSecondPass) {
    GO g(9, 0);
    tick(g.clock, 10);
    EXPECT_EQ(g.clock.blackTenths, 10);
    g.PlayAt(4, 4);
    tick(g.clock, 2);
    EXPECT_EQ(g.clock.whiteTenths, 2);
    EXPECT_EQ(g.clock.blackTenths, 10);
    g.Pass();  // White passes
    g.clock.Tick();
    g.Pass();  // Black passes: play ends
    EXPECT_EQ(g.clock.running, 0);
    EXPECT_EQ(g.clock.side, g.toMove);
    EXPECT_EQ(g.toMove, White);
    tick(g.clock, 5);
    EXPECT_EQ(g.clock.blackTenths, 11);
    EXPECT_EQ(g.clock.whiteTenths, 2);
    g.StepBack();  // stepping switches the side but never restarts the clock
    EXPECT_EQ(g.clock.side, Black);
    EXPECT_EQ(g.clock.running, 0);
}

TEST(PlayClock, OddHandicapChargesWhiteFromTheFirstTick) {
    for (int size : {19, 13, 9, 3}) {
        for (int handicap : {1, 3, 9, 19, -1}) {
            GO g(size, handicap);
            g.clock.Tick();
            EXPECT_EQ(g.clock.whiteTenths, 1) << size << " lines, handicap " << handicap;
            EXPECT_EQ(g.clock.blackTenths, 0) << size << " lines, handicap " << handicap;
        }
    }
}

}  // namespace
