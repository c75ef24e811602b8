// Game files opened from outside the window (the command line, a drop) and the board
// saved as a picture.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "tests/ui/FileTestSupport.h"

namespace {

// A 9-line game whose first move is C3, in SGF.
const QByteArray kSgfGame = "(;FF[4]SZ[9];B[cc];W[gg])";

// A window as the program starts it, its dialogs answered by the test.
struct StartedWindow {
    explicit StartedWindow(FakeDialogs& dialogs) {
        form.clockTimer->stop();
        form.setFileDialogs(&dialogs);
        form.show();
    }
    MainWindow form;
};

bool isFreshGame(const MainWindow& form) {
    if (form.game.size != 19 || form.game.step != 0 || form.game.lastStep != 0) return false;
    for (int x = 0; x < 19; ++x)
        for (int y = 0; y < 19; ++y)
            if (form.game.board[x][y] != Empty) return false;
    return true;
}

QMimeData* urls(const QList<QUrl>& list) {
    auto* mime = new QMimeData;
    mime->setUrls(list);
    return mime;
}

}  // namespace

class Desktop : public FileCommands {
protected:
    // The bytes of a process file of a 19-line game whose only move is D4.
    QByteArray processFile() {
        newGame(19);
        click("D4");
        dialogs.names = {path("source")};
        form->onSave();
        return contents(path("source.go"));
    }

    // Sends a drag over `target` (the board when null) and then, when `drop`, the drop;
    // true when the window took the drag as a copy.
    bool drag(QMimeData* mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction,
              bool drop = false, QWidget* target = nullptr) {
        if (!target) target = form->boardBox;
        const std::unique_ptr<QMimeData> owned(mime);
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        const bool taken = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
        if (drop && taken) {
            QDropEvent event(QPointF(at), actions, mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
            EXPECT_TRUE(event.isAccepted());
            EXPECT_EQ(event.dropAction(), Qt::CopyAction);
            QCoreApplication::processEvents();
        }
        return taken;
    }
};

// Named on the command line, a game opens as Load does: by its extension, in either case,
// or, without a known one, as whichever kind of game file it is.
TEST_F(Desktop, CommandLineOpensTheGame) {
    const QByteArray process = processFile();
    ASSERT_EQ(process.size(), 25368);
    struct Case {
        const char* file;
        QByteArray bytes;
        int size;
    };
    const Case cases[] = {
        {"game.sgf", kSgfGame, 9}, {"GAME.SGF", kSgfGame, 9}, {"game", kSgfGame, 9},
        {"game.go", process, 19},  {"game.dat", process, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(path(c.file), c.bytes);
        StartedWindow started(dialogs);
        dialogs.messages.clear();
        EXPECT_TRUE(started.form.openFromCommandLine({path(c.file)}));
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
        EXPECT_EQ(started.form.game.size, c.size);
        EXPECT_EQ(started.form.game.board[c.size == 9 ? 2 : 3][c.size == 9 ? 2 : 3], Black);
        EXPECT_EQ(started.form.statusPanels[1]->text(), c.size == 9 ? "2" : "1");
    }
    // A desktop may pass a URL.
    StartedWindow started(dialogs);
    EXPECT_TRUE(
        started.form.openFromCommandLine({QUrl::fromLocalFile(path("game.sgf")).toString()}));
    EXPECT_EQ(started.form.game.size, 9);
}

// Without a file the window is as it started; a file that cannot be read is reported and
// leaves the fresh game.
TEST_F(Desktop, CommandLineRefusesWhatItCannotRead) {
    {
        StartedWindow started(dialogs);
        const QStringList log = started.form.logLines();
        EXPECT_TRUE(started.form.openFromCommandLine({}));
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(isFreshGame(started.form));
        EXPECT_EQ(started.form.logLines(), log);
    }
    writeFile(path("broken.sgf"), "(;SZ[25];B[cc];W[cc])");
    writeFile(path("short.go"), QByteArray(812, '\0'));
    writeFile(path("notes.txt"), "Bring the board on Friday.");
    QDir(dir.path()).mkdir("folder.sgf");
    QDir(dir.path()).mkdir("folder.go");
    const char* const cases[][2] = {
        {"broken.sgf", "SZ[25]"},
        {"short.go", "short.go"},
        {"missing.sgf", "missing.sgf"},
        {"notes.txt", "neither a Pebbler process file"},
        {"folder.sgf", "folder.sgf: is a folder"},
        {"folder.go", "folder.go: is a folder"},
    };
    for (const auto& [file, named] : cases) {
        SCOPED_TRACE(file);
        StartedWindow started(dialogs);
        const QStringList log = started.form.logLines();
        dialogs.messages.clear();
        EXPECT_FALSE(started.form.openFromCommandLine({path(file)}));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.front().contains(named))
            << dialogs.messages.front().toStdString();
        EXPECT_TRUE(isFreshGame(started.form));
        EXPECT_EQ(started.form.logLines(), log);
        EXPECT_EQ(started.form.statusPanels[5]->text(), "PLAY");
    }
}

// The board takes a drag of a local .go or .sgf file, always as a copy, and opens the file
// when it is dropped; other drags it leaves alone.
TEST_F(Desktop, DroppedGameFileOpens) {
    writeFile(path("drop.sgf"), kSgfGame);
    const QUrl sgf = QUrl::fromLocalFile(path("drop.sgf"));
    EXPECT_TRUE(drag(urls({sgf})));
    EXPECT_TRUE(drag(urls({QUrl::fromLocalFile(path("game.GO"))})));
    EXPECT_TRUE(drag(urls({QUrl::fromLocalFile(path("board.png")), sgf})));
    EXPECT_FALSE(drag(urls({QUrl::fromLocalFile(path("board.png"))})));
    EXPECT_FALSE(drag(urls({QUrl("https://example.org/game.sgf")})));
    EXPECT_FALSE(drag(urls({sgf}), Qt::MoveAction));  // a move would lose the file
    auto* text = new QMimeData;
    text->setText(path("drop.sgf"));
    EXPECT_FALSE(drag(text));
    EXPECT_TRUE(isFreshGame(*form));

    EXPECT_TRUE(drag(urls({sgf}), Qt::CopyAction | Qt::MoveAction, true));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(form->game.size, 9);
    EXPECT_EQ(form->game.board[2][2], Black);
    EXPECT_EQ(panel(1), "2");
    EXPECT_TRUE(QFile::exists(path("drop.sgf")));

    // Dropped on a name box, the file opens too and the name is left alone, also when the
    // drag offers the path as text, as file managers do.
    newGame(19);
    QMimeData* both = urls({sgf});
    both->setText(sgf.toString());
    EXPECT_TRUE(drag(both, Qt::CopyAction, true, form->whiteNameEdit));
    EXPECT_EQ(form->game.size, 9);
    EXPECT_EQ(form->whiteNameEdit->text(), "White");
}

// A dropped file that cannot be read is reported and the game stays as it was.
TEST_F(Desktop, DroppedBrokenFileKeepsTheGame) {
    click("D4");
    writeFile(path("broken.sgf"), "(;SZ[25];B[cc];W[cc])");
    EXPECT_TRUE(drag(urls({QUrl::fromLocalFile(path("broken.sgf"))}),
                     Qt::CopyAction | Qt::MoveAction, true));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().contains("SZ[25]"));
    EXPECT_EQ(form->game.size, 19);
    EXPECT_EQ(form->game.step, 1);
    EXPECT_EQ(form->game.board[3][3], Black);
}

// The picture is the board as drawn, at twice the panel's size: background, stones off
// their grid lines, the last move's red marker, and the numbers when they are shown.
TEST_F(Desktop, BoardPictureIsTheBoardAtTwiceTheSize) {
    click("A1");
    click("K10");  // White; the marker is here
    dialogs.names = {path("board.txt")};
    form->onSavePicture();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.png"}));
    const QByteArray bytes = contents(path("board.png"));
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    const QImage picture = QImage::fromData(bytes, "PNG");
    ASSERT_EQ(form->boardPanel->size(), QSize(700, 700));
    ASSERT_EQ(picture.size(), QSize(1400, 1400));
    const QColor board = kBoardColor;
    EXPECT_EQ(picture.pixelColor(200, 600), board);
    EXPECT_EQ(picture.pixelColor(60, 80), QColor(Qt::black));    // A1's stone
    EXPECT_EQ(picture.pixelColor(690, 710), QColor(Qt::white));  // K10's stone
    EXPECT_EQ(picture.pixelColor(700, 700), QColor(Qt::black));  // K10's dot, at its centre
    EXPECT_EQ(picture.pixelColor(70, 70), QColor(Qt::black));    // none left on A1
    EXPECT_EQ(picture.pixelColor(140, 200), QColor(Qt::black));  // a grid line

    // A1's stone holds its step, in white, only while Numbers is checked.
    auto whiteOnA1 = [](const QImage& image) {
        int n = 0;
        for (int x = 44; x < 96; ++x)
            for (int y = 44; y < 96; ++y) n += image.pixelColor(x, y) == QColor(Qt::white);
        return n;
    };
    EXPECT_EQ(whiteOnA1(picture), 0);
    form->actionNumbers->trigger();
    dialogs.names = {path("numbers")};
    form->onSavePicture();
    EXPECT_GT(whiteOnA1(QImage::fromData(contents(path("numbers.png")), "PNG")), 10);
}
