#include "game/StartStones.h"

#include <deque>

Stone FirstPlayer(const GO& record) {
    // toMove changes sides on every step, forward or back, so its parity gives step 0's
    // player.
    return record.step % 2 == 0 ? record.toMove : record.opponent;
}

StoneBoard StonesAtStart(const GO& record) {
    StoneBoard start{};
    const Stone first = FirstPlayer(record);
    const Stone second = first == Black ? White : Black;
    for (int x = 0; x < record.size; ++x)
        for (int y = 0; y < record.size; ++y) {
            const std::deque<Action>& h = record.history[x][y];
            if (h.empty())
                start[x][y] = record.board[x][y];
            else
                start[x][y] = StoneBefore(h.front(), h.front().step % 2 == 1 ? first : second);
        }
    return start;
}
