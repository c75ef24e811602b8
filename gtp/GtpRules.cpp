#include "gtp/GtpRules.h"

#include <algorithm>

std::vector<std::string> GtpRulesArguments(const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           Rules rules) {
    const std::string name = program.substr(program.find_last_of('/') + 1);
    if (name.rfind("gnugo", 0) != 0) return {};
    const bool given = std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a == "--chinese-rules" || a == "--japanese-rules";
    });
    if (given) return {};
    return {CountsTerritory(rules) ? "--japanese-rules" : "--chinese-rules"};
}
