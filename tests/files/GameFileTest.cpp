#include <gtest/gtest.h>

#include <fstream>

#include "files/GameFile.h"
#include "files/ProcessFile.h"
#include "tests/files/FileTestSupport.h"

// The window and --convert read game files through one reader, so they agree on names:
// before, the window took an .mgt archive for a file of no known kind and refused it on a
// drop, while --convert read it as SGF.
TEST(GameFile, NamesSayTheFormat) {
    const struct {
        const char* name;
        GameFileFormat format;
    } cases[] = {
        {"game.go", GameFileFormat::Process},   {"GAME.GO", GameFileFormat::Process},
        {"game.sgf", GameFileFormat::Sgf},      {"Game.SGF", GameFileFormat::Sgf},
        {"archive.mgt", GameFileFormat::Sgf},   {"game.txt", GameFileFormat::Unknown},
        {"game", GameFileFormat::Unknown},      {"dir.sgf/game", GameFileFormat::Unknown},
        {"a.b.go", GameFileFormat::Process},    {".sgf", GameFileFormat::Sgf},
    };
    for (const auto& c : cases) EXPECT_EQ(GameFileFormatOfName(c.name), c.format) << c.name;
}

// A name of neither kind is read as whichever it turns out to be; a file that is neither
// says why as both.
TEST(GameFile, ReadsWhicheverItIs) {
    TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    GameFileContents read;
    ASSERT_TRUE(ReadGameFile(write("old.mgt", "(;SZ[9];B[cc])(;SZ[9];B[dd])"), read).ok);
    EXPECT_EQ(read.format, GameFileFormat::Sgf);
    EXPECT_EQ(read.games.games.size(), 2u);

    ASSERT_TRUE(ReadGameFile(write("record.dat", "(;SZ[9];B[cc])"), read).ok);
    EXPECT_EQ(read.format, GameFileFormat::Sgf);

    GO game(9, 0);
    game.PlayAt(2, 2);
    ASSERT_TRUE(SaveProcess(game, folder / "saved.go").ok);
    std::filesystem::rename(folder / "saved.go", folder / "saved.bin");
    ASSERT_TRUE(ReadGameFile(folder / "saved.bin", read).ok);
    EXPECT_EQ(read.format, GameFileFormat::Process);
    EXPECT_EQ(read.record.board[2][2], Black);
    EXPECT_TRUE(read.games.games.empty());

    const GameFileContents before = read;
    const FileResult neither = ReadGameFile(write("notes.txt", "not a game"), read);
    ASSERT_FALSE(neither.ok);
    EXPECT_NE(neither.message.find("notes.txt is neither"), std::string::npos) << neither.message;
    EXPECT_NE(neither.message.find("As SGF:"), std::string::npos) << neither.message;
    EXPECT_EQ(read.format, before.format) << "a refusal leaves what was read";
    EXPECT_FALSE(ReadGameFile(folder / "missing.go", read).ok);
}
