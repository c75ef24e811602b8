#pragma once

#include <string>
#include <vector>

#include "game/TerritoryCount.h"

// The command-line arguments that tell the engine `program` (a path or a name) to play
// and score by `rules`: GNU Go's --chinese-rules or --japanese-rules (Korean counts as
// Japanese); nothing for an engine that takes no such argument, or when `arguments`
// (those the user gave) already name the rules.
std::vector<std::string> GtpRulesArguments(const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           Rules rules);
