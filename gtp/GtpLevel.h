#pragma once

#include <optional>
#include <string>

// GNU Go's strength, `--level N` (1 to 10), on an engine's command line as the user wrote
// it: the command line stays the one place the engine's options are kept.

constexpr int kGnuGoLowestLevel = 1;
constexpr int kGnuGoHighestLevel = 10;  // also GNU Go's own default

// True when the command line's program (its first word, a path or a name) is GNU Go.
bool IsGnuGoCommand(const std::string& commandLine);
// The level the command line gives GNU Go (`--level N` or `--level=N`), or nullopt when
// it gives none or one that is no number.
std::optional<int> GnuGoLevel(const std::string& commandLine);
// The command line with its level set to `level`: the given one replaced where it stands,
// else `--level N` appended. The rest of the line is left as written.
std::string WithGnuGoLevel(const std::string& commandLine, int level);
