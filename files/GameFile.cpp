/*
 * Reads a game file in the format its name shows, and tries both formats in turn when the name
 * shows neither. Each reader loads into locals and moves them into `out` only on success, so a
 * failed try as a process file leaves `out` untouched for the SGF try that follows.
 */
#include "files/GameFile.h"

#include <cctype>
#include <utility>

#include "files/ProcessFile.h"

namespace {

// Empty when the last dot belongs to a folder or there is none: "dir.v2/game" gives "", "a/B.SGF"
// gives "sgf".
std::string lowerSuffix(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string suffix = path.substr(dot + 1);
    // The cast matters: std::tolower is undefined for the negative values that bytes above 0x7F
    // have where char is signed.
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileResult readProcess(const std::string& path, GameFileContents& out) {
    GO record(19, 0);
    std::optional<GameInfo> info;
    FileResult r = LoadProcess(record, path, info);
    if (!r.ok) return r;
    out.format = GameFileFormat::Process;
    out.record = std::move(record);
    out.info = std::move(info);
    // `out` may hold an earlier file's games, which must not outlive this read.
    out.games = {};
    return r;
}

FileResult readSgf(const std::string& path, GameFileContents& out, const SgfProgress& progress,
                   bool* cancelled) {
    SgfCollection games;
    FileResult r = ReadSgfCollection(path, games, progress, cancelled);
    if (!r.ok) return r;
    out.format = GameFileFormat::Sgf;
    out.games = std::move(games);
    out.info.reset();
    return r;
}

}  // namespace

GameFileFormat GameFileFormatOfName(const std::string& path) {
    const std::string suffix = lowerSuffix(path);
    if (suffix == "go") return GameFileFormat::Process;
    if (suffix == "sgf" || suffix == "mgt") return GameFileFormat::Sgf;
    return GameFileFormat::Unknown;
}

FileResult ReadGameFile(const std::string& path, GameFileContents& out,
                        const SgfProgress& progress, bool* cancelled) {
    // Cleared here because the process file's reader never touches it.
    if (cancelled) *cancelled = false;
    switch (GameFileFormatOfName(path)) {
        case GameFileFormat::Process:
            return readProcess(path, out);
        case GameFileFormat::Sgf:
            return readSgf(path, out, progress, cancelled);
        case GameFileFormat::Unknown:
            break;
    }
    const FileResult asProcess = readProcess(path, out);
    if (asProcess.ok) return asProcess;
    const FileResult asSgf = readSgf(path, out, progress, cancelled);
    // A cancelled reading is returned as it is, so that it does not turn into the message about
    // neither format.
    if (asSgf.ok || (cancelled && *cancelled)) return asSgf;
    return FileResult::failure(Text(
        QT_TRANSLATE_NOOP("Files",
                          "%1 is neither a Pebbler process file (.go) nor an SGF game "
                          "(.sgf).\n\nAs a process file: %2\nAs SGF: %3"),
        {Text::literal(fileNameOf(path)), asProcess.text, asSgf.text}));
}
