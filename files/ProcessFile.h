#pragma once

#include <string>

#include "FileResult.h"
#include "Game.h"

class GO;

// Writes the record's process image to `path`, replacing any old file only once the new
// one is completely on disk. On failure the old file is untouched.
FileResult SaveProcess(const GO& record, const std::string& path);

// Reads a process file into `record`. A file that is refused leaves `record` exactly as it
// was, and the result says why.
FileResult LoadProcess(GO& record, const std::string& path);
