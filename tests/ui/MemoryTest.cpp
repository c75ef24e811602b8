// Running out of memory in a file command. This program's own allocator refuses, while a
// limit is set, every request above it; each command then says so in a sentence, and the
// game, the log and any old file are as they were.
#include <QLineEdit>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>

#include "tests/ui/FileTestSupport.h"
#include "files/ProcessFile.h"

namespace {

std::atomic<std::size_t> largestAllowed{std::numeric_limits<std::size_t>::max()};

void* allocate(std::size_t n) {
    if (n > largestAllowed.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

// Requests above `bytes` fail while it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes) { largestAllowed = bytes; }
    ~AllocationLimit() { largestAllowed = std::numeric_limits<std::size_t>::max(); }
};

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

class OutOfMemory : public FileCommands {};

TEST_F(OutOfMemory, EachFileCommandSaysSoAndKeepsTheGame) {
    // A record long enough for every writer to need more than the limits below: a move
    // numbered in the millions on every point.
    click("D4");
    GO& g = recordOf(*form);
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y) g.history[x][y] = {Action{1000000 + 19 * x + y, 0}};
    g.step = g.lastStep = 1000400;
    form->blackNameEdit->setText(QStringLiteral("Kept"));
    const std::vector<unsigned char> game = ProcessBytes(g);
    const QStringList log = form->logLines();
    for (const char* name : {"old.go", "old.sgf", "old.txt"}) writeFile(path(name), "old bytes");
    // Long enough that reading it needs more than its limit below.
    writeFile(path("other.sgf"),
              QByteArray("(;SZ[9];B[cc];W[dd]C[") + QByteArray(65536, 'x') + QByteArray("])"));
    ASSERT_TRUE(SaveProcess(GO(9, 0), path("other.go").toStdString()).ok);

    struct Case {
        const char* file;
        void (MainWindow::*command)();
        std::size_t limit;
        const char* message;
    } cases[] = {
        {"old.go", &MainWindow::onSave, 16384, "could not save "},
        {"old.sgf", &MainWindow::onSaveSgf, 65536,
         "old.sgf: not enough memory to save the game as SGF"},
        {"old.txt", &MainWindow::onSaveText, 2048,
         "old.txt: not enough memory to save the game as text"},
        {"other.go", &MainWindow::onLoad, 16384, "other.go: not enough memory"},
        {"other.sgf", &MainWindow::onOpenSgf, 16384, "other.sgf: not enough memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.messages.clear();
        dialogs.names = {path(c.file)};
        {
            AllocationLimit limit(c.limit);
            (form.get()->*c.command)();
        }
        ASSERT_EQ(dialogs.messages.size(), 1);
        const std::string shown = dialogs.messages.front().toStdString();
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_NE(shown.find("not enough memory"), std::string::npos) << shown;
        EXPECT_TRUE(ProcessBytes(form->game) == game);
        EXPECT_EQ(form->logLines(), log);
        EXPECT_EQ(form->blackNameEdit->text(), "Kept");
    }
    for (const char* name : {"old.go", "old.sgf", "old.txt"})
        EXPECT_EQ(contents(path(name)), "old bytes") << name;

    // With memory enough, the same commands go through.
    dialogs.messages.clear();
    dialogs.names = {path("old.txt")};
    form->onSaveText();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_NE(contents(path("old.txt")), "old bytes");
}

TEST_F(OutOfMemory, AnSgfRootOfManyPropertiesIsSavedInMemoryInProportion) {
    // Each of 20,000 properties kept in the root: copying the root's list once per
    // property would need gigabytes, far above the limit below.
    constexpr int kProperties = 20000;
    QByteArray text("(;GM[1]SZ[9]");
    for (int i = 0; i < kProperties; ++i) text += "C[]";
    text += ";B[cc])";
    writeFile(path("many.sgf"), text);
    dialogs.names = {path("many.sgf"), path("copy.sgf")};
    form->onOpenSgf();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    {
        AllocationLimit limit(16 << 20);
        form->onSaveSgf();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(contents(path("copy.sgf")).count("C[]"), kProperties);
}

// The log's index of lines by step costs what the log holds: a pass numbered near the
// largest step is logged and shown under a limit far below one int per step (the index
// once grew with the step number, to 8 GB here).
TEST_F(OutOfMemory, LogOfAStepNearTheLargestCostsWhatTheLogHolds) {
    click("D4");
    GO& g = recordOf(*form);
    g.step = g.lastStep = std::numeric_limits<std::int32_t>::max() - 1;
    {
        AllocationLimit limit(1 << 20);
        form->actionPass->trigger();
        form->actionStepBack->trigger();  // the shown step's line is looked up
    }
    EXPECT_EQ(lastLines(1), QStringList({"2147483647  White  Pass"}));
}
