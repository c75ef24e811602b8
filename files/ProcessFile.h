#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/FileResult.h"
#include "game/Game.h"
#include "files/GameInfo.h"

// Length of the fixed image. A file is this long unless the histories and the game info
// overflow the history region, in which case the rest of their blocks follows.
inline constexpr std::size_t kImageSize = 25368;

// Writes the record's process image to `path`, replacing any old file only once the new
// one is completely on disk. On failure the old file is untouched.
FileResult SaveProcess(const GO& record, const std::string& path);
// The same with the game info, which the file keeps in a block of its own.
FileResult SaveProcess(const GO& record, const GameInfo& info, const std::string& path);

// Reads a process file into `record`. A file that is refused leaves `record` exactly as it
// was, and the result says why.
FileResult LoadProcess(GO& record, const std::string& path);
// The same, also giving the file's game info: empty when the file has none (older files,
// files from elsewhere). A broken game info block refuses the file.
FileResult LoadProcess(GO& record, const std::string& path, std::optional<GameInfo>& info);

// The bytes SaveProcess writes: the fixed image, little-endian field by field, with every
// byte that carries no meaning set to 0 (so one game always gives the same bytes), the
// histories in the history region, and any overflow of them after it; with `info`, its
// block after the histories.
std::vector<unsigned char> ProcessBytes(const GO& record, const GameInfo* info = nullptr);

// LoadProcess on bytes in memory: the same checks, the same messages (without the file
// name), and `record` untouched unless the result is ok; `info` (when given) is set to the
// file's game info, or emptied when it has none, and also left alone on a refusal. Bytes
// after the image and its blocks are ignored.
FileResult LoadProcessBytes(GO& record, std::span<const unsigned char> bytes,
                            std::optional<GameInfo>* info = nullptr);
