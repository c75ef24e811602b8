/*
 * Drives the window through saving and loading, passes, undo and branching, and prints what it
 * finds after each stage. The body has no expectations of its own, so its result is the printed
 * text, to be read by a person. The stages share one window, and a new game separates most of
 * them.
 */
#include <QLabel>
#include <QListWidget>
#include "FileTestSupport.h"
#include "GameTreePanel.h"
#include "Navigation.h"
TEST_F(FileCommands, ZzProbe) {
    click("D4"); click("Q16"); click("K10");
    // The two sides get different values, so clocks swapped by saving or loading would show in the
    // printed labels.
    form->game.clock.whiteTenths = 550; form->game.clock.blackTenths = 1230;
    dialogs.names = {path("g")};
    form->Save1Click(form->Save1);
    newGame(19);
    dialogs.names = {path("g")};
    form->Load1Click(form->Load1);
    printf("after load: B %s W %s tomove %d\n", form->lbBlackTime->text().toUtf8().data(), form->lbWhiteTime->text().toUtf8().data(), form->game.toMove);
    tick(10);
    printf("after 10 ticks: B %s W %s\n", form->lbBlackTime->text().toUtf8().data(), form->lbWhiteTime->text().toUtf8().data());
    newGame(19);
    click("D4");
    form->Pass1Click(form->Pass1);
    printf("after pass lastX %d\n", form->game.lastX);
    // Counts the strongly red pixels of the board picture. The picture is looked up again on each
    // call, so calls before and after a redraw can be compared.
    auto red = [&] { int n = 0; const QImage& im = form->BKImage->picture; for (int x = 0; x < im.width(); ++x) for (int y = 0; y < im.height(); ++y) { QColor q = im.pixelColor(x, y); if (q.red() > 200 && q.green() < 60 && q.blue() < 60) ++n; } return n; };
    printf("red before redraw %d\n", red());
    form->RedrawBoard();
    printf("red after redraw %d\n", red());
    const int c = form->cellSize;
    // The sampled pixel lies half a cell less one pixel to the left of 4*c: with c = 30 it is
    // (106, 120).
    printf("marker pixel after redraw: %s\n", form->BKImage->picture.pixelColor(4*c - c/2 + 1, 4*c).name().toUtf8().data());
    form->Pass1Click(form->Pass1);
    form->RedrawBoard();
    printf("after 2 passes lastX %d marker %s status %s\n", form->game.lastX, form->BKImage->picture.pixelColor(4*c - c/2 + 1, 4*c).name().toUtf8().data(), panel(5).toUtf8().data());
    newGame(19);
    click("D4"); click("Q16"); click("K10");
    // Three moves less two undos leave step 1, so C3 is played as step 2, where Q16 was played
    // before.
    form->Undo1Click(form->Undo1); form->Undo1Click(form->Undo1);
    click("C3");
    printf("after new move: step %d last %d\n", form->game.step, form->game.lastStep);
    form->Reset1Click(form->Reset1);
    printf("after reset: step %d\n", form->game.step);
    form->Undo1Click(form->Undo1);
    printf("at step %d; variations:", form->game.step);
    for (QListWidget* l : form->findChildren<QListWidget*>()) for (int i = 0; i < l->count(); ++i) printf(" [%s]", l->item(i)->text().toUtf8().data());
    printf("\n");
    form->Reset1Click(form->Reset1);
    // Board indexes count from zero and columns skip the letter I, so C3 is [2][2] and Q16 is
    // [15][15].
    printf("reset after undo: step %d board C3 %d Q16 %d\n", form->game.step, form->game.board[2][2], form->game.board[15][15]);
}
