/*
 * Chooses GNU Go's rules switch by the start of the engine's name; when either switch is already
 * among the arguments the result is empty, so that choice stands.
 */
#include "gtp/GtpRules.h"

#include <algorithm>

std::vector<std::string> GtpRulesArguments(const std::string& name,
                                           const std::vector<std::string>& arguments,
                                           Rules rules) {
    if (name.rfind("GNU Go", 0) != 0) return {};
    const bool given = std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a == "--chinese-rules" || a == "--japanese-rules";
    });
    if (given) return {};
    return {CountsTerritory(rules) ? "--japanese-rules" : "--chinese-rules"};
}
