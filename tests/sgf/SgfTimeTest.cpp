// Time limits as SGF's TM and OT, and the time left after a move as BL/WL and OB/OW.

#include <gtest/gtest.h>

#include "files/SgfTime.h"

namespace {

// Each system written as Pebbler writes it and read back the same.
TEST(SgfTime, EachSystemWrittenAndReadBack) {
    struct Case {
        TimeControl control;
        const char* tm;
        const char* ot;
    };
    const Case cases[] = {
        {TimeControl{}, "", ""},
        {TimeControl::absolute(9000), "900", ""},
        {TimeControl::byoYomi(3000, 5, 300), "300", "5x30 byo-yomi"},
        {TimeControl::byoYomi(0, 1, 105), "0", "1x10.5 byo-yomi"},
        {TimeControl::canadian(6000, 25, 6000), "600", "25/600 Canadian"},
        {TimeControl::fischer(1200, 100), "120", "Fischer 10"},
        {TimeControl::fischer(1200, 100, 3000), "120", "Fischer 10 cap 300"},
    };
    for (const Case& c : cases) {
        const SgfTimeProperties p = SgfTimeOf(c.control);
        EXPECT_EQ(p.tm, c.tm);
        EXPECT_EQ(p.ot, c.ot);
        if (c.control.limited()) {
            EXPECT_EQ(TimeControlFromSgf(p.tm, p.ot), c.control) << c.ot;
        }
    }
}

// OT as other programs write it is read too; what cannot be read or makes no valid limit
// gives none rather than a wrong one.
TEST(SgfTime, OvertimeOfOtherProgramsAndBadValues) {
    struct Case {
        const char* tm;
        const char* ot;
        TimeControl expected;
    };
    const Case cases[] = {
        {"1800", "3x30 Byo-Yomi", TimeControl::byoYomi(18000, 3, 300)},
        {"600.0", " 10 x 60 byoyomi ", TimeControl::byoYomi(6000, 10, 600)},
        {"300", "25/300 canadian", TimeControl::canadian(3000, 25, 3000)},
        {"60", "fischer 5", TimeControl::fischer(600, 50)},
        {"", "5x30 byo-yomi", TimeControl{}},
        {"abc", "", TimeControl{}},
        {"-5", "", TimeControl{}},
        {"0", "", TimeControl{}},  // absolute with no time at all
        {"300", "0x30 byo-yomi", TimeControl{}},
        {"300", "5x byo-yomi", TimeControl{}},
        {"300", "hourglass", TimeControl{}},
        {"99999999999", "", TimeControl{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeControlFromSgf(c.tm, c.ot), c.expected) << c.tm << " / " << c.ot;
}

// BL/WL carry the seconds left in the stage counting down; OB/OW the periods or moves once
// in overtime.
TEST(SgfTime, TimeLeftAfterAMove) {
    const TimeControl byoYomi = TimeControl::byoYomi(3000, 3, 300);
    SideTime inMain;
    inMain.leftTenths = 1234;
    inMain.periodsLeft = 3;
    SideTime inPeriods;
    inPeriods.leftTenths = 300;
    inPeriods.overtime = true;
    inPeriods.periodsLeft = 2;
    EXPECT_EQ(SgfTimeLeftOf(byoYomi, inMain).left, "123.4");
    EXPECT_EQ(SgfTimeLeftOf(byoYomi, inMain).count, "");
    EXPECT_EQ(SgfTimeLeftOf(byoYomi, inPeriods).left, "30");
    EXPECT_EQ(SgfTimeLeftOf(byoYomi, inPeriods).count, "2");
    SideTime block = inPeriods;
    block.movesLeft = 7;
    EXPECT_EQ(SgfTimeLeftOf(TimeControl::canadian(0, 10, 600), block).count, "7");
    EXPECT_EQ(SgfTimeLeftOf(TimeControl{}, inMain).left, "");
    EXPECT_EQ(SgfTenths("29.96"), 300);
    EXPECT_EQ(SgfTenths("1e3"), std::nullopt);
}

// The limit rides among the game info's other root properties: set, replaced and taken
// away without touching the rest.
TEST(SgfTime, LimitAmongTheOtherRootProperties) {
    GameInfo info;
    info.others = {{"AP", {"Elsewhere:1"}}, {"TM", {"60"}}};
    EXPECT_EQ(TimeControlOfInfo(info), TimeControl::absolute(600));
    SetTimeControlOfInfo(info, TimeControl::byoYomi(3000, 3, 300));
    EXPECT_EQ(info.others, (std::vector<RootProperty>{
                               {"AP", {"Elsewhere:1"}}, {"TM", {"300"}}, {"OT", {"3x30 byo-yomi"}}}));
    EXPECT_EQ(TimeControlOfInfo(info), TimeControl::byoYomi(3000, 3, 300));
    SetTimeControlOfInfo(info, TimeControl{});
    EXPECT_EQ(info.others, (std::vector<RootProperty>{{"AP", {"Elsewhere:1"}}}));
    EXPECT_EQ(TimeControlOfInfo(info), TimeControl{});
}

}  // namespace
