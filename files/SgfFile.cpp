#include <new>
#include <vector>

#include "InputFile.h"
#include "SafeWrite.h"
#include "Sgf.h"

FileResult WriteSgf(const GO& record, const SgfWriteInfo& info, const std::string& path) {
    return WriteFileSafely(path, FormatSgf(record, info));
}

FileResult ReadSgf(const std::string& path, GO& record, SgfReadInfo& info) {
    auto fail = [&](const Text& why) { return FileResult::failure(AboutFile(path, why)); };
    InputFile file(path);
    if (file.isFolder()) return fail(Text(QT_TRANSLATE_NOOP("Files", "is a folder")));
    if (!file.problem().empty()) return fail(file.problem());

    try {
        std::vector<unsigned char> bytes;
        if (Text why = file.readToEnd(bytes); !why.empty()) return fail(why);
        const FileResult result =
            ParseSgf(std::string(bytes.begin(), bytes.end()), record, info);
        return result.ok ? result : fail(result.text);
    } catch (const std::bad_alloc&) {
        return fail(Text(QT_TRANSLATE_NOOP("Files", "not enough memory to read the game")));
    }
}
