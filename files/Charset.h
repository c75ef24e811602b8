#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text of a file in the charset it names, made UTF-8 through the system's iconv.

struct Decoded {
    bool ok = false;
    std::string text;        // UTF-8 when ok
    std::size_t badAt = 0;   // when not ok: offset in the input of the first byte not decoded
    std::string problem;     // when not ok: why, e.g. "not valid Shift_JIS"
};

bool IsValidUtf8(std::string_view bytes);

// `bytes` in `charset` (any name iconv knows; "UTF-8" and Latin-1 are handled here) as
// UTF-8. Bytes that are not text of that charset are refused, never replaced.
Decoded ToUtf8(std::string_view bytes, const std::string& charset);
