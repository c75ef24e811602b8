#pragma once

#include <string>
#include <vector>

#include "game/TerritoryCount.h"

// The command-line arguments that tell the engine that answers `name` to GTP's name
// command (whatever its program is called, a wrapper script included) to play and score
// by `rules`: GNU Go's --chinese-rules or --japanese-rules (Korean counts as Japanese);
// nothing for an engine that takes no such argument, for a name not known yet (empty),
// or when `arguments` (those the user gave) already name the rules.
std::vector<std::string> GtpRulesArguments(const std::string& name,
                                           const std::vector<std::string>& arguments,
                                           Rules rules);
