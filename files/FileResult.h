#pragma once

#include <string>

// Outcome of a file command: ok, or a message a person can read saying what went wrong.
struct FileResult {
    bool ok = true;
    std::string message;  // empty when ok

    static FileResult success() { return {}; }
    static FileResult failure(std::string why) { return {false, std::move(why)}; }
};
