#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "FileResult.h"
#include "Game.h"

// Length of the fixed image. A file is this long unless the histories overflow the
// history region, in which case the rest of their block follows.
inline constexpr std::size_t kImageSize = 25368;

// Writes the record's process image to `path`, replacing any old file only once the new
// one is completely on disk. On failure the old file is untouched.
FileResult SaveProcess(const GO& record, const std::string& path);

// Reads a process file into `record`. A file that is refused leaves `record` exactly as it
// was, and the result says why.
FileResult LoadProcess(GO& record, const std::string& path);

// The bytes SaveProcess writes: the fixed image, little-endian field by field, with every
// byte that carries no meaning set to 0 (so one game always gives the same bytes), the
// histories in the history region, and any overflow of them after it.
std::vector<unsigned char> ProcessBytes(const GO& record);

// LoadProcess on bytes in memory: the same checks, the same messages (without the file
// name), and `record` untouched unless the result is ok. Bytes after the image and its
// history block are ignored.
FileResult LoadProcessBytes(GO& record, std::span<const unsigned char> bytes);
