#pragma once

#include <string>
#include <utility>

#include "files/Text.h"

// Outcome of a file command: ok, or a message a person can read saying what went wrong.
struct FileResult {
    bool ok = true;
    std::string message;  // empty when ok; the English of `text`
    Text text;            // the message, to be shown in the reader's language

    static FileResult success() { return {}; }
    static FileResult failure(Text why) {
        std::string english = why.english();
        return {false, std::move(english), std::move(why)};
    }
    // Words shown as they are.
    static FileResult failure(std::string why) { return failure(Text::literal(std::move(why))); }
};
