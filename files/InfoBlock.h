#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/GameInfo.h"

// The block of the process file that carries the game info. It follows the history
// block: inside the history region right after that block's bytes when it fits there,
// else after the fixed image right after the history block's overflow.
//
//   0  8 bytes  tag "PEBBLINF"
//   8  u32      version (2, or 3 when a step has a name; blocks of version 1 are read too)
//  12  u32      payload length in bytes
//  16  u32      CRC-32 of bytes 0..15 and of the payload
//  20  payload: u32 number of properties, then per property its identifier, u32 number
//      of values and the values; each text is a u32 byte length and its UTF-8 bytes.
//      Version 2 then has a u32 number of step comments, then per comment its step (u32)
//      and its text, by rising step; version 3 follows each text with the step's name.
// The properties are those GameInfoProperties gives. Integers are little-endian.
namespace info_block {

inline constexpr std::size_t kHeaderSize = 20;
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::uint32_t kNamedVersion = 3;

// Writes the block for `info` after the history block already encoded in `region`
// (the rest of the region zero), or appends it to `after`, the bytes that follow the
// fixed image, which then hold exactly the history block's overflow.
void store(const GameInfo& info, std::span<unsigned char> region, std::vector<unsigned char>& after);

// True when the block stands in `region` after an accepted history block.
bool inRegion(std::span<const unsigned char> region);

// The block's whole length (header and payload) as the header at the start of `bytes`
// says, or 0 when `bytes` does not start with the block's tag. For a reader that fetches
// the bytes after the history overflow a piece at a time.
std::uint64_t announcedLength(std::span<const unsigned char> bytes);

// Reads the block that follows an accepted history block: `region` is the history region,
// `after` the bytes after the fixed image. `out` is left empty when there is no block.
// Returns an empty text when good, else what is wrong with the block.
Text load(std::span<const unsigned char> region, std::span<const unsigned char> after,
                 std::optional<GameInfo>& out);

}  // namespace info_block
