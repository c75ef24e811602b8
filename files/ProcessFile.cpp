#include "files/ProcessFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "files/HistoryBlock.h"
#include "files/InfoBlock.h"
#include "files/InputFile.h"
#include "files/SafeWrite.h"

namespace {

// Offsets of the fixed image.
constexpr std::size_t kBoard = 0;
constexpr std::size_t kPlaying = 2168;
constexpr std::size_t kSize = 2184;
constexpr std::size_t kStep = 2188;
constexpr std::size_t kLastStep = 2192;
constexpr std::size_t kPasses = 2196;
constexpr std::size_t kKoWhiteX = 2200;
constexpr std::size_t kKoWhiteY = 2204;
constexpr std::size_t kKoBlackX = 2208;
constexpr std::size_t kKoBlackY = 2212;
constexpr std::size_t kWhiteCaptured = 2216;
constexpr std::size_t kBlackCaptured = 2220;
constexpr std::size_t kWhiteArea = 2224;
constexpr std::size_t kBlackArea = 2228;
constexpr std::size_t kLastX = 2232;
constexpr std::size_t kLastY = 2236;
constexpr std::size_t kToMove = 2240;
constexpr std::size_t kOpponent = 2241;
constexpr std::size_t kRunning = 2248;
constexpr std::size_t kBlackTenths = 2252;
constexpr std::size_t kWhiteTenths = 2256;
constexpr std::size_t kSide = 2260;
constexpr std::size_t kHistoryRegion = 2264;
static_assert(kHistoryRegion + history_block::kRegionSize == kImageSize);

void put32(unsigned char* image, std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<unsigned char>(v >> (8 * i));
}

std::int32_t get32(const unsigned char* image, std::size_t offset) {
    const unsigned char* p = image + offset;
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

Text number(std::int64_t v) { return Text::number(v); }

// The first limit of the fixed image that the bytes break, or an empty text.
Text checkLimits(const unsigned char* image) {
    const std::int32_t size = get32(image, kSize);
    if (size < 1 || size > kBoardLines)
        return Text(QT_TRANSLATE_NOOP("Files", "board size %1 is out of range 1..19"), {number(size)});
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const unsigned cell = image[kBoard + kBoardLines * x + y];
            if (cell > 2)
                return Text(QT_TRANSLATE_NOOP("Files",
                                              "board point (%1, %2) holds %3, expected 0, 1 or 2"),
                            {number(x), number(y), number(cell)});
        }
    const unsigned toMove = image[kToMove], opponent = image[kOpponent];
    if ((toMove != White && toMove != Black) || (opponent != White && opponent != Black) ||
        toMove == opponent)
        return Text(QT_TRANSLATE_NOOP("Files", "players to move and waiting are %1 and %2, "
                                               "expected 1 and 2 in either order"),
                    {number(toMove), number(opponent)});
    const std::int32_t side = get32(image, kSide);
    if (side != White && side != Black)
        return Text(QT_TRANSLATE_NOOP("Files", "clock side %1 is neither 1 nor 2"), {number(side)});
    if (image[kPlaying] > 1)
        return Text(QT_TRANSLATE_NOOP("Files", "playing flag %1 is neither 0 nor 1"),
                    {number(image[kPlaying])});
    if (image[kRunning] > 1)
        return Text(QT_TRANSLATE_NOOP("Files", "clock running flag %1 is neither 0 nor 1"),
                    {number(image[kRunning])});
    const struct {
        const char* name;
        std::size_t offset;
    } points[] = {{"koWhiteX", kKoWhiteX}, {"koWhiteY", kKoWhiteY}, {"koBlackX", kKoBlackX},
                  {"koBlackY", kKoBlackY}, {"lastX", kLastX},       {"lastY", kLastY}};
    for (const auto& p : points) {
        const std::int32_t v = get32(image, p.offset);
        if (v < -1 || v >= size)
            return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is neither -1 nor on the %3-line board"),
                        {Text::literal(p.name), number(v), number(size)});
    }
    // The counts only ever grow from 0; a negative one would show as nonsense on the clock
    // and the status bar.
    const struct {
        const char* name;
        std::size_t offset;
    } counts[] = {{"whiteCaptured", kWhiteCaptured},
                  {"blackCaptured", kBlackCaptured},
                  {"blackTenths", kBlackTenths},
                  {"whiteTenths", kWhiteTenths}};
    for (const auto& c : counts) {
        const std::int32_t v = get32(image, c.offset);
        if (v < 0)
            return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is below 0"),
                        {Text::literal(c.name), number(v)});
    }
    const std::int32_t step = get32(image, kStep), lastStep = get32(image, kLastStep);
    if (lastStep < 0)
        return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is below 0"),
                    {Text::literal("lastStep"), number(lastStep)});
    if (step < 0 || step > lastStep)
        return Text(QT_TRANSLATE_NOOP("Files", "step %1 is outside 0..last step %2"),
                    {number(step), number(lastStep)});
    // The count moves by one with each step over a pass (GO keeps it so): no lower than
    // minus the steps ahead, no higher than the steps behind and the two passes a game may
    // start with. Beyond that play would end at a third pass, or never.
    const std::int32_t passes = get32(image, kPasses);
    const std::int64_t fewest = std::int64_t{step} - lastStep, most = std::int64_t{step} + 2;
    if (passes < fewest || passes > most)
        return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is outside %3..%4"),
                    {Text::literal("passes"), number(passes), number(fewest), number(most)});
    // The count of the areas gives each point of the board to one side at most.
    const std::int64_t boardPoints = std::int64_t{size} * size;
    const struct {
        const char* name;
        std::size_t offset;
    } areas[] = {{"whiteArea", kWhiteArea}, {"blackArea", kBlackArea}};
    for (const auto& a : areas) {
        const std::int32_t v = get32(image, a.offset);
        if (v < 0 || v > boardPoints)
            return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is outside 0..%3"),
                        {Text::literal(a.name), number(v), number(boardPoints)});
    }
    const std::int64_t counted = std::int64_t{get32(image, kWhiteArea)} + get32(image, kBlackArea);
    if (counted > boardPoints)
        return Text(QT_TRANSLATE_NOOP("Files", "whiteArea and blackArea add up to %1, more than "
                                               "the %2 points of the board"),
                    {number(counted), number(boardPoints)});
    return {};
}

// Appends the game info block when it follows the history overflow read into `bytes`:
// its header, then no more of it than it announces and the file has.
Text readInfoAfterImage(InputFile& file, std::vector<unsigned char>& bytes) {
    const auto region =
        std::span<const unsigned char>(bytes).subspan(kHistoryRegion, history_block::kRegionSize);
    if (info_block::inRegion(region) || file.size() <= bytes.size()) return {};
    const std::size_t start = bytes.size();
    if (Text why = file.readUpTo(bytes, info_block::kHeaderSize); !why.empty()) return why;
    const std::uint64_t whole = info_block::announcedLength(std::span(bytes).subspan(start));
    const std::uint64_t have = bytes.size() - start;
    const std::uint64_t available = file.size() > bytes.size() ? file.size() - bytes.size() : 0;
    const std::uint64_t wanted = whole > have ? std::min(whole - have, available) : 0;
    return wanted > 0 ? file.readUpTo(bytes, static_cast<std::size_t>(wanted)) : Text();
}

// Every step is a move or a pass, and play ends at two passes in a row, so a record holds
// at most about three steps per move; stepping back below a pass and passing on can make
// longer runs of passes, which the allowance leaves room for. A larger last step would make
// the SGF writer and stepping walk millions of passes that no file holds.
constexpr std::int64_t kPassRunAllowance = 1000000;

Text checkLastStep(const history_block::Histories& histories, std::int32_t lastStep) {
    std::int64_t moves = 0;
    for (const auto& column : histories)
        for (const auto& events : column)
            for (const Action& a : events) moves += a.removed == 0 ? 1 : 0;
    const std::int64_t most = 3 * moves + 2 + kPassRunAllowance;
    if (lastStep <= most) return {};
    return Text(QT_TRANSLATE_NOOP("Files", "%1 %2 is beyond %3, the most that %4 recorded "
                                           "moves and the passes allowed after them explain"),
                {Text::literal("lastStep"), number(lastStep), number(most), number(moves)});
}

Text tooShort(std::size_t length) {
    return Text(QT_TRANSLATE_NOOP("Files", "too short: %1 bytes, expected %2"),
                {number(static_cast<std::int64_t>(length)),
                 number(static_cast<std::int64_t>(kImageSize))});
}

// A file whose fixed image does not hold, such as a text file named .go, is said to be no
// process file before the detail.
Text notAProcessFile(Text why) {
    return Text(QT_TRANSLATE_NOOP("Files", "not a Pebbler process file: %1"), {std::move(why)});
}

}  // namespace

std::vector<unsigned char> ProcessBytes(const GO& record, const GameInfo* info) {
    std::vector<unsigned char> bytes(kImageSize, 0);
    unsigned char* image = bytes.data();
    const std::int32_t size = record.size;
    for (int x = 0; x < size && x < kBoardLines; ++x)
        for (int y = 0; y < size && y < kBoardLines; ++y)
            image[kBoard + kBoardLines * x + y] = record.board[x][y];
    // marks, groupLiberties and libertyCount are scratch and stay 0.
    image[kPlaying] = record.playing;
    put32(image, kSize, record.size);
    put32(image, kStep, record.step);
    put32(image, kLastStep, record.lastStep);
    put32(image, kPasses, record.passes);
    put32(image, kKoWhiteX, record.koWhiteX);
    put32(image, kKoWhiteY, record.koWhiteY);
    put32(image, kKoBlackX, record.koBlackX);
    put32(image, kKoBlackY, record.koBlackY);
    put32(image, kWhiteCaptured, record.whiteCaptured);
    put32(image, kBlackCaptured, record.blackCaptured);
    put32(image, kWhiteArea, record.whiteArea);
    put32(image, kBlackArea, record.blackArea);
    put32(image, kLastX, record.lastX);
    put32(image, kLastY, record.lastY);
    image[kToMove] = record.toMove;
    image[kOpponent] = record.opponent;
    image[kRunning] = record.clock.running;
    put32(image, kBlackTenths, record.clock.blackTenths);
    put32(image, kWhiteTenths, record.clock.whiteTenths);
    put32(image, kSide, record.clock.side);

    const std::span<unsigned char> region(image + kHistoryRegion, history_block::kRegionSize);
    std::vector<unsigned char> after = history_block::encode(record.history, size, region);
    if (info) info_block::store(*info, region, after);
    bytes.insert(bytes.end(), after.begin(), after.end());
    return bytes;
}

FileResult LoadProcessBytes(GO& record, std::span<const unsigned char> bytes,
                            std::optional<GameInfo>* info) {
    if (bytes.size() < kImageSize) return FileResult::failure(notAProcessFile(tooShort(bytes.size())));
    const unsigned char* image = bytes.data();
    if (Text why = checkLimits(image); !why.empty())
        return FileResult::failure(notAProcessFile(std::move(why)));

    try {
        // Everything is built aside; the live record is replaced only once all is checked.
        auto loaded = std::make_unique<GO>(kBoardLines, 0);
        GO& g = *loaded;
        const std::int32_t size = get32(image, kSize);
        for (int x = 0; x < kBoardLines; ++x)
            for (int y = 0; y < kBoardLines; ++y) {
                const bool onBoard = x < size && y < size;
                g.board[x][y] = onBoard ? Stone(image[kBoard + kBoardLines * x + y]) : Empty;
                g.marks[x][y] = 0;
                g.groupLiberties[x][y] = 0;
                g.history[x][y].clear();
            }
        g.playing = image[kPlaying];
        g.libertyCount = 0;
        g.size = size;
        g.step = get32(image, kStep);
        g.lastStep = get32(image, kLastStep);
        g.passes = get32(image, kPasses);
        g.koWhiteX = get32(image, kKoWhiteX);
        g.koWhiteY = get32(image, kKoWhiteY);
        g.koBlackX = get32(image, kKoBlackX);
        g.koBlackY = get32(image, kKoBlackY);
        g.whiteCaptured = get32(image, kWhiteCaptured);
        g.blackCaptured = get32(image, kBlackCaptured);
        g.whiteArea = get32(image, kWhiteArea);
        g.blackArea = get32(image, kBlackArea);
        g.lastX = get32(image, kLastX);
        g.lastY = get32(image, kLastY);
        g.toMove = Stone(image[kToMove]);
        g.opponent = Stone(image[kOpponent]);
        g.clock.running = image[kRunning];
        g.clock.blackTenths = get32(image, kBlackTenths);
        g.clock.whiteTenths = get32(image, kWhiteTenths);
        g.clock.side = get32(image, kSide);

        const auto region = bytes.subspan(kHistoryRegion, history_block::kRegionSize);
        std::optional<GameInfo> loadedInfo;
        if (history_block::present(region)) {
            const auto after = bytes.subspan(kImageSize);
            Text why = history_block::decode(region, after, size, g.lastStep, g.history);
            if (why.empty()) why = info_block::load(region, after, loadedInfo);
            if (!why.empty()) return FileResult::failure(why);
            if (Text bound = checkLastStep(g.history, g.lastStep); !bound.empty())
                return FileResult::failure(bound);
        } else {
            // A fixed-layout file from elsewhere carries no histories: its position becomes
            // the start of the record, like handicap stones, so stepping stays consistent.
            g.step = 0;
            g.lastStep = 0;
            // At step 0 no more passes than the two that end play can stand.
            g.passes = std::clamp(g.passes, 0, 2);
        }
        record = std::move(g);
        if (info) *info = std::move(loadedInfo);
    } catch (const std::bad_alloc&) {
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "not enough memory to read the game")));
    }
    return FileResult::success();
}

FileResult SaveProcess(const GO& record, const std::string& path) {
    try {
        return WriteFileSafely(path, std::span<const unsigned char>(ProcessBytes(record)));
    } catch (const std::bad_alloc&) {
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "could not save %1: not enough memory"),
                                        {Text::literal(path)}));
    }
}

FileResult SaveProcess(const GO& record, const GameInfo& info, const std::string& path) {
    try {
        return WriteFileSafely(path, std::span<const unsigned char>(ProcessBytes(record, &info)));
    } catch (const std::bad_alloc&) {
        return FileResult::failure(Text(QT_TRANSLATE_NOOP("Files", "could not save %1: not enough memory"),
                                        {Text::literal(path)}));
    }
}

FileResult LoadProcess(GO& record, const std::string& path) {
    std::optional<GameInfo> ignored;
    return LoadProcess(record, path, ignored);
}

FileResult LoadProcess(GO& record, const std::string& path, std::optional<GameInfo>& info) {
    auto fail = [&](const Text& why) { return FileResult::failure(AboutFile(path, why)); };
    InputFile file(path);
    if (!file.problem().empty()) return fail(file.problem());

    try {
        std::vector<unsigned char> bytes;
        if (Text why = file.readUpTo(bytes, kImageSize); !why.empty()) return fail(why);
        if (bytes.size() == kImageSize) {
            const auto region = std::span<const unsigned char>(bytes).subspan(
                kHistoryRegion, history_block::kRegionSize);
            // Only the overflow the block announces is read, and no more than the file
            // has, so a damaged length cannot make us read or allocate without bound; a
            // file cut short is then refused saying how much of it is there.
            if (history_block::present(region)) {
                const std::uint64_t overflow = history_block::overflowLength(region);
                const std::uint64_t available =
                    file.size() > kImageSize ? file.size() - kImageSize : 0;
                const std::uint64_t wanted = std::min(overflow, available);
                if (wanted > 0) {
                    if (Text why = file.readUpTo(bytes, static_cast<std::size_t>(wanted));
                        !why.empty())
                        return fail(why);
                }
                if (Text why = readInfoAfterImage(file, bytes); !why.empty())
                    return fail(why);
            }
        }
        const FileResult result = LoadProcessBytes(record, bytes, &info);
        return result.ok ? result : fail(result.text);
    } catch (const std::bad_alloc&) {
        return fail(Text(QT_TRANSLATE_NOOP("Files", "not enough memory to read the game")));
    }
}
