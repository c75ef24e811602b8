#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text of a file in the charset it names, made UTF-8 through the system's iconv.

struct Decoded {
    bool ok = false;
    std::string text;        // UTF-8 when ok
    std::size_t badAt = 0;   // when not ok: offset in the input of the first byte not decoded
    std::string problem;     // when not ok: why, e.g. "not valid Shift_JIS"
    // When mended: how many bytes were not text of the charset, and the offsets in the
    // input of the first kMendedOffsetsKept of them (of fewer when the system's converter
    // gave out bytes that are not UTF-8, whose places in the input are not known).
    std::size_t mended = 0;
    std::vector<std::size_t> mendedAt;
};

inline constexpr std::size_t kMendedOffsetsKept = 256;

// How a byte that is not text of its charset is read when the text is mended.
enum class MendedAs { Latin1, Replacement };

bool IsValidUtf8(std::string_view bytes);

// `bytes` in `charset` (any name iconv knows; "UTF-8" and Latin-1 are handled here) as
// UTF-8. Bytes that are not text of that charset are refused, never replaced.
Decoded ToUtf8(std::string_view bytes, const std::string& charset);

// The same, but a byte that is not text of `charset` costs one character, not the text:
// it is read as MendedCharsetAs(charset) says, and counted in `mended`. Refused only when
// the system cannot convert the charset at all.
Decoded ToUtf8Mended(std::string_view bytes, const std::string& charset);

// Latin-1, the character of the byte's own value, for UTF-8 (where such bytes are most
// often Latin-1 text in a file labelled UTF-8) and the charsets of one byte a character;
// the replacement character U+FFFD for the charsets of several (CJK, UTF-16, UTF-32),
// where one byte of a character alone means no character.
MendedAs MendedCharsetAs(const std::string& charset);
