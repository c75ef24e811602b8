// Feeds arbitrary bytes to the state file reader. It must never crash or read out of
// bounds; a refused input must leave the entries as they were and say why; an accepted
// one must write and read back to the same entries.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "StateFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_state: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StateEntries held;
    held.add("held", "as it was");
    const StateEntries before = held;
    const FileResult r = ReadStateBytes(std::span<const unsigned char>(data, size), held);
    if (!r.ok) {
        if (r.message.empty()) fail("refused without a reason");
        if (!(held == before)) fail("a refused input changed the entries");
        return 0;
    }
    StateEntries again;
    if (!ReadStateBytes(StateBytes(held), again).ok || !(again == held))
        fail("accepted entries do not write and read back the same");
    return 0;
}
