#pragma once

#include <string>
#include <vector>

#include "game/Regions.h"
#include "model/GameModel.h"
#include "tests/game/support/GameTestSupport.h"

// Positions no sequence of moves needs to reach: the stones set as the game's start, so
// that the count takes none of them for dead.
struct GameSessionTestAccess {
    static void setStones(GameModel& s, Rows rows) {
        setPosition(s.record_, rows);
        for (int x = 0; x < kBoardLines; ++x)
            for (int y = 0; y < kBoardLines; ++y) s.start_[x][y] = s.record_.board[x][y];
    }
    // The same from rows held in a table: "X" Black, "O" White, "." empty.
    static void setStones(GameModel& s, const std::vector<std::string>& rows) {
        s.record_.NewGame(std::int32_t(rows.size()), 0);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t i = 0, x = 0; i < rows[y].size(); ++i) {
                const char c = rows[y][i];
                if (c == ' ') continue;
                s.record_.board[x][y] = c == 'X' ? Black : c == 'O' ? White : Empty;
                ++x;
            }
        for (int x = 0; x < kBoardLines; ++x)
            for (int y = 0; y < kBoardLines; ++y) s.start_[x][y] = s.record_.board[x][y];
    }
};
