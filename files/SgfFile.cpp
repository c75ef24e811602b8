#include <new>
#include <vector>

#include "InputFile.h"
#include "SafeWrite.h"
#include "Sgf.h"

FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path) {
    return WriteFileSafely(path, FormatSgf(record, info));
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info) {
    auto fail = [&](const std::string& why) { return FileResult::failure(path + ": " + why); };
    InputFile file(path);
    if (file.isFolder()) return fail("is a folder");
    if (!file.problem().empty()) return fail(file.problem());

    try {
        std::vector<unsigned char> bytes;
        if (std::string why = file.readToEnd(bytes); !why.empty()) return fail(why);
        const FileResult result =
            ParseSgf(std::string(bytes.begin(), bytes.end()), record, info);
        return result.ok ? result : fail(result.message);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to read the game");
    }
}
