#pragma once

#include <string>

// The chosen name with its extension replaced by `extension` (".go", ".txt"): everything
// from the last dot of the last path component on is replaced, and a last component
// without a dot gets the extension appended. "game" -> "game.go", "a.b.txt" -> "a.b.go",
// "dir.v2/game" -> "dir.v2/game.go".
std::string withExtension(const std::string& chosen, const std::string& extension);
