#pragma once

#include <span>
#include <string>
#include <string_view>

#include "FileResult.h"

// Puts `bytes` into the file `path` so that it either holds exactly these bytes or is left
// as it was: the bytes go to a new temporary file in the same folder, which is flushed to
// disk and then renamed over `path`. A symbolic link at `path` is followed, so the file it
// names is replaced and the link stays. On any failure the temporary file is removed, an
// existing file at `path` is untouched, and the message names the path and the reason.
FileResult WriteFileSafely(const std::string& path, std::string_view bytes);
FileResult WriteFileSafely(const std::string& path, std::span<const unsigned char> bytes);
