#include "GameText.h"

#include "SafeWrite.h"

namespace {

// The step of the newest placement on the point, or -1 when there is none.
std::int32_t newestPlacement(const std::deque<Action>& history) {
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (it->removed == 0) return it->step;
    return -1;
}

}  // namespace

FileResult WriteGameText(const GO& record, const std::string& path) {
    std::string text;
    for (int x = 0; x < record.size && x < kBoardLines; ++x) {
        for (int y = 0; y < record.size && y < kBoardLines; ++y) {
            const std::int32_t s = newestPlacement(record.history[x][y]);
            if (s >= 0) text += std::to_string(s);
            text += '\t';
        }
        text += '\n';
    }
    return WriteFileSafely(path, std::string_view(text));
}
