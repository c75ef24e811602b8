// The library in the window: a corner pattern searched from the board, a hit opened at its
// move, the search narrowed by a continuation, and the explorer following the steps.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "library/GameLibrary.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/library/LibraryControl.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryMoves.h"
#include "ui/review/Navigation.h"

namespace {

constexpr int kRecords = 60;  // of goban-original-games: enough for every corner opening

class Library : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        const QStringList records = QDir(QStringLiteral("/usr/share/goban")).entryList({"*.mgt"}, QDir::Files, QDir::Name);
        if (records.size() < kRecords) GTEST_SKIP() << "goban-original-games is not installed";
        ASSERT_TRUE(games.isValid());
        for (int i = 0; i < kRecords; ++i)
            ASSERT_TRUE(QFile::copy("/usr/share/goban/" + records[i], games.filePath(records[i])));
        LibraryContents& contents = form->library->contents();
        ASSERT_EQ(contents.addFolder(games.path()), QString());
        QSignalSpy scanned(&contents, &LibraryContents::scanned);
        contents.rescan();
        ASSERT_TRUE(scanned.wait(20000));
        ASSERT_TRUE(contents.lastScan().result.ok);
        ASSERT_EQ(contents.lastScan().added, kRecords);
    }

    QPoint pixelOf(const std::string& name) const {
        const QPoint p = pointOf(name);
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        return {g.at(p.x()), g.at(p.y())};
    }

    static int number(QTableWidget* t, int row, int column) { return t->item(row, column)->data(Qt::DisplayRole).toInt(); }

    QTemporaryDir games;
};

}  // namespace

// Black's 4-4 point in the upper left corner, the corner's other points empty: the
// region is dragged on the board (no stone is played meanwhile), the search finds the
// games that reach it in any corner, a double click opens one at the move where it does,
// and a click on the second continuation keeps the games that went on that way.
TEST_F(Library, CornerPatternFromTheBoardOpensAtItsMoveAndNarrows) {
    click("D4");
    click("Q16");  // White's stone, outside the corner
    ASSERT_EQ(form->game.step, 2);
    LibraryDialog* dialog = form->library->showDialog();
    dialog->tabs->setCurrentIndex(2);
    dialog->chooseRegionButton->setChecked(true);
    QTest::mousePress(form->boardBox, Qt::LeftButton, {}, pixelOf("A1"));
    QTest::mouseMove(form->boardBox, pixelOf("C5"));
    QTest::mouseMove(form->boardBox, pixelOf("G7"));
    QTest::mouseRelease(form->boardBox, Qt::LeftButton, {}, pixelOf("G7"));
    EXPECT_EQ(form->game.step, 2) << "the drag played a move";
    EXPECT_EQ(dialog->regionLabel->text(), "Region: A1:G7");
    const BoardPattern p = form->library->pattern();
    EXPECT_EQ(p.width, 7);
    EXPECT_EQ(p.height, 7);

    QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->searching() && dialog->hitsTable->rowCount() > 0; }, 10000))
        << dialog->foundLabel->text().toStdString();
    const int hits = dialog->hitsTable->rowCount();
    ASSERT_GE(dialog->nextTable->rowCount(), 2);
    EXPECT_EQ(dialog->nextTable->item(0, 0)->text(), "A");
    EXPECT_GE(number(dialog->nextTable, 0, 2), number(dialog->nextTable, 1, 2));
    // The letters stand on the board: the canvas drew "A".
    std::vector<CanvasCall> log;
    form->board->canvas().setLog(&log);
    form->board->redraw();
    form->board->canvas().setLog(nullptr);
    std::string calls;
    for (const CanvasCall& c : log) calls += c.call + "\n";
    EXPECT_NE(calls.find("\"A\")"), std::string::npos) << calls;

    // Opening a hit: the file's game whole, shown at the move where the corner stands; the
    // one found latest, so that the step is not the first.
    int row = 0;
    for (int r = 1; r < dialog->hitsTable->rowCount(); ++r)
        if (number(dialog->hitsTable, r, 6) > number(dialog->hitsTable, row, 6)) row = r;
    const int move = number(dialog->hitsTable, row, 6);
    const QString black = dialog->hitsTable->item(row, 0)->text();
    ASSERT_GT(move, 1);
    dialog->hitsTable->scrollToItem(dialog->hitsTable->item(row, 1));
    const QRect cell = dialog->hitsTable->visualItemRect(dialog->hitsTable->item(row, 1));
    // A view takes a double click on the item its press was on.
    QTest::mouseClick(dialog->hitsTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dialog->hitsTable->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->game.step == move; }, 5000)) << form->game.step << " " << move;
    EXPECT_GT(form->game.lastStep, move);
    EXPECT_EQ(QString::fromStdString(form->gameInfo.blackName), black);
    // One of the four 4-4 points holds the move's stone, in a corner otherwise empty.
    int corners = 0;
    for (auto [cx, cy] : {std::pair{3, 3}, {15, 3}, {3, 15}, {15, 15}}) {
        int stones = 0;
        for (int x = cx == 3 ? 0 : 12; x < (cx == 3 ? 7 : 19); ++x)
            for (int y = cy == 3 ? 0 : 12; y < (cy == 3 ? 7 : 19); ++y) stones += form->game.board[x][y] != Empty;
        corners += stones == 1 && form->game.board[cx][cy] != Empty;
    }
    EXPECT_GE(corners, 1);

    // Narrowed by the second continuation.
    const int second = number(dialog->nextTable, 1, 2);
    QTest::mouseClick(dialog->nextTable->viewport(), Qt::LeftButton, {},
                      dialog->nextTable->visualItemRect(dialog->nextTable->item(1, 1)).center());
    EXPECT_EQ(dialog->hitsTable->rowCount(), second);
    EXPECT_LT(second, hits);
    ASSERT_EQ(dialog->nextTable->rowCount(), 1);
    EXPECT_TRUE(dialog->allHitsButton->isEnabled());
    QTest::mouseClick(dialog->allHitsButton, Qt::LeftButton);
    EXPECT_EQ(dialog->hitsTable->rowCount(), hits);
}

// View > Library Moves: the continuations of the whole board at the shown step, in its
// table and as letters, following each step; off, the letters go.
TEST_F(Library, ExplorerFollowsTheShownStep) {
    form->library->actionLibraryMoves->setChecked(true);
    LibraryMoves* moves = form->library->explorer();
    ASSERT_TRUE(moves->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !moves->searching() && moves->table->rowCount() > 0; }, 10000));
    // On the empty board every game is there, and its first moves go on from it.
    EXPECT_TRUE(moves->label->text().contains(QStringLiteral("%1 of the library's %1 games").arg(kRecords)))
        << moves->label->text().toStdString();
    const QString firstMove = moves->table->item(0, 1)->text();

    click("Q16");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !moves->searching() && moves->label->text().contains(" of the library"); }, 10000));
    EXPECT_FALSE(moves->label->text().contains(QStringLiteral("%1 of the library's").arg(kRecords)));
    form->navigation->goToStep(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !moves->searching() && moves->table->rowCount() > 0; }, 10000));
    EXPECT_EQ(moves->table->item(0, 1)->text(), firstMove);

    form->library->actionLibraryMoves->setChecked(false);
    EXPECT_FALSE(moves->isVisible());
    EXPECT_TRUE(moves->continuations().empty());
}
