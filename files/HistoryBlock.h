#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "game/Stone.h"
#include "files/Text.h"

// The block of the process file that carries the points' histories. It sits in the
// 23,104-byte history region of the fixed image; what does not fit there follows the
// image, and the block's header says how much.
//
//   0  8 bytes  tag "PEBBLHST"
//   8  u32      version (1)
//  12  u32      payload length in bytes
//  16  u32      bytes of the payload stored after the fixed image (0 when all fits)
//  20  u32      number of events
//  24  u32      CRC-32 of bytes 0..23 and of the whole payload
//  28  payload: for each point with events, by increasing index 19·x + y:
//      varint index, varint event count, then per event the varint
//      (step − previous step of the point) · 2 + removed, the first event counted from 0.
// Integers are little-endian; varints are LEB128 (7 bits a byte, low group first).
//
// Version 2 is written only when some event is more than a move's placement or capture
// (a set-up step, a recorded move on a taken point, a suicide), so that an ordinary game
// keeps the bytes of version 1. Its events are the varint
//      (step − previous step of the point) · 4 + extra · 2 + removed,
// where a step may repeat (a suicide's stone placed and taken off in one step), and when
// extra is 1 one byte follows: stone | over · 4 | setup · 16 (Action's fields).
namespace history_block {

inline constexpr std::size_t kRegionSize = 23104;
inline constexpr std::size_t kHeaderSize = 28;
inline constexpr std::size_t kInlineCapacity = kRegionSize - kHeaderSize;
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kExtendedVersion = 2;

using Histories = std::deque<Action>[kBoardLines][kBoardLines];

// Fills `region` (kRegionSize bytes, zeroed beforehand) with the block for the points
// inside `size`, and returns the bytes that go after the fixed image (usually none).
std::vector<unsigned char> encode(const Histories& histories, std::int32_t size,
                                  std::span<unsigned char> region);

// True when the region starts with our tag.
bool present(std::span<const unsigned char> region);

// Bytes of the block stored after the fixed image, as the region's header says.
std::uint32_t overflowLength(std::span<const unsigned char> region);

// Where the block's bytes inside the region end (its header and the payload kept there),
// as the region's header says; meaningful once decode has accepted the block.
std::uint64_t endInRegion(std::span<const unsigned char> region);

// Reads the block into `out` (all 361 histories; those outside `size` stay empty).
// `after` is what follows the fixed image. Checks that the block is whole and that every
// event lies on the board, between steps 1 and `lastStep`, strictly increasing per
// point. Returns an empty text when good, else what is wrong; `out` may then hold
// part of the events and must be thrown away.
Text decode(std::span<const unsigned char> region, std::span<const unsigned char> after,
                   std::int32_t size, std::int32_t lastStep, Histories& out);

// CRC-32 (IEEE 802.3, as zlib), continued from `crc` (0 to start).
std::uint32_t crc32(std::span<const unsigned char> bytes, std::uint32_t crc = 0);

}  // namespace history_block
