#include "ReferenceGame.h"

#include <utility>

void ReferenceGame::FloodLiberties(std::int32_t x, std::int32_t y, Stone c) {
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

void ReferenceGame::MeasureGroup(std::int32_t x, std::int32_t y, Stone c) {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) marks[i][j] = 0;
    FloodLiberties(x, y, c);
}

void ReferenceGame::EvaluateGroups(Stone c) {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (board[x][y] == c) {
                libertyCount = 0;
                MeasureGroup(x, y, c);
                groupLiberties[x][y] = libertyCount;
            }
}

bool ReferenceGame::IsForbidden(std::int32_t x, std::int32_t y) {
    libertyCount = 0;
    MeasureGroup(x, y, toMove);
    if (libertyCount != 0) return false;

    board[x][y] = toMove;
    EvaluateGroups(opponent);
    int captured = 0;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (board[i][j] == opponent && groupLiberties[i][j] == 0) ++captured;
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

void ReferenceGame::CaptureDead(Stone c) {
    EvaluateGroups(c);
    std::int32_t& koX = (c == Black) ? koBlackX : koWhiteX;
    std::int32_t& koY = (c == Black) ? koBlackY : koWhiteY;
    std::int32_t& captures = (c == Black) ? blackCaptured : whiteCaptured;
    koX = koY = -1;
    int taken = 0;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            if (board[x][y] == c && groupLiberties[x][y] == 0) {
                board[x][y] = Empty;
                history[x][y].push_back(Action{step, 1});
                koX = x;
                koY = y;
                ++captures;
                ++taken;
            }
    if (taken > 1) koX = koY = -1;
}

void ReferenceGame::TruncateHistory() {
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            std::deque<Action>& h = history[x][y];
            while (!h.empty() && h.back().step > step - 1) h.pop_back();
        }
}

void ReferenceGame::PlayAt(std::int32_t x, std::int32_t y) {
    if (playing == 0) return;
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

void ReferenceGame::Pass() {
    ++step;
    if (lastStep >= step) TruncateHistory();
    lastStep = step;
    // Passes stepped back over are cut off with the rest of the line: counted from 0.
    if (passes < 0) passes = 0;
    ++passes;
    std::swap(toMove, opponent);
    clock.Switch();
    lastX = lastY = -1;
    if (passes >= 2) {
        playing = 0;
        clock.Stop();
    }
}

namespace {

// The step's events found by looking through every history of the board from its newest
// end; the points set to `placed` or `removed` by the event's kind. False for a pass.
bool scanStep(ReferenceGame& g, std::int32_t s, Stone placed, Stone removed) {
    bool found = false;
    for (int x = 0; x < g.size; ++x)
        for (int y = 0; y < g.size; ++y)
            for (auto it = g.history[x][y].rbegin(); it != g.history[x][y].rend(); ++it)
                if (it->step == s) {
                    found = true;
                    g.board[x][y] = it->removed == 0 ? placed : removed;
                    break;
                }
    return found;
}

}  // namespace

void ReferenceGame::StepBack() {
    if (step < 1) return;
    --step;
    std::swap(toMove, opponent);
    clock.Switch();
    if (!scanStep(*this, step + 1, Empty, opponent)) --passes;
}

void ReferenceGame::StepForward() {
    if (step >= lastStep) return;
    ++step;
    std::swap(toMove, opponent);
    clock.Switch();
    if (!scanStep(*this, step, opponent, Empty)) ++passes;
}
