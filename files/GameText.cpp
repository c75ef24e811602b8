/*
 * Builds the whole table in memory, bounded by both the record's size and kBoardLines, then hands
 * it to WriteFileSafely in one call.
 */
#include "files/GameText.h"

#include "files/SafeWrite.h"

FileResult WriteGameText(const GO& record, const std::string& path) {
    std::string text;
    for (int x = 0; x < record.size && x < kBoardLines; ++x) {
        for (int y = 0; y < record.size && y < kBoardLines; ++y) {
            if (const Action* placed = NewestPlacement(record.history[x][y]))
                text += std::to_string(placed->step);
            text += '\t';
        }
        text += '\n';
    }
    return WriteFileSafely(path, std::string_view(text));
}
