#pragma once

#include <span>
#include <string>
#include <string_view>

#include "files/FileResult.h"

// Puts `bytes` into the file `path` so that it either holds exactly these bytes or is left
// as it was: the bytes go to a new temporary file in the same folder, which is flushed to
// disk and then renamed over `path`. On any failure the temporary file is removed, an
// existing file at `path` is untouched, and the message names the path and the reason.
//
// - A symbolic link at `path` is followed, so the file it names is replaced, or created
//   when it does not exist yet, and the link stays. A chain of links that goes round in a
//   loop is refused.
// - A folder, a named pipe, a socket or a device at `path` (or at the end of its links) is
//   refused, and stays as it was.
// - A file the user may not write is refused with "could not save PATH: the file is
//   read-only", although the folder would allow replacing it.
// - The one exception to the all-or-nothing rule: a file the user may write, in a folder
//   where no temporary file can be created, is written in place and flushed to disk. Room
//   for the new bytes is reserved first where the file system can, so a full disk refuses
//   the save without touching the file; a write failing after that may leave it damaged,
//   and the message says so.
// - Temporary files of this scheme (".NAME.PID-N-R.tmp") left in the folder of `path`, for
//   any file, by a writer that no longer runs (a save killed half way) are removed; the
//   writer's process number is part of their name.
FileResult WriteFileSafely(const std::string& path, std::string_view bytes);
FileResult WriteFileSafely(const std::string& path, std::span<const unsigned char> bytes);
