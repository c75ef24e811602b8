// The count at the end of a game, by the rules in the game info.
#include <QLineEdit>

#include "BoardLook.h"
#include "BoardView.h"
#include "TerritoryCount.h"
#include "Unit1.h"

void TForm1::countByRules() {
    const Rules rules = RulesFromText(gameInfo.rules);
    StoneBoard owner{};
    const QString header = QStringLiteral("----------") + tr("Result:") + QStringLiteral("---------");
    const QString footer = QStringLiteral("--------------------------");
    if (!CountsTerritory(rules)) {
        bool wasEmpty[kBoardLines][kBoardLines] = {};
        for (int x = 0; x < game.size; ++x)
            for (int y = 0; y < game.size; ++y) wasEmpty[x][y] = game.board[x][y] == Empty;
        game.CountArea();
        for (int x = 0; x < game.size; ++x)
            for (int y = 0; y < game.size; ++y)
                if (wasEmpty[x][y]) owner[x][y] = game.board[x][y];
        boardLook->setTerritory(owner);
        RedrawBoard();
        resultLines = {
            header,
            BPlayerName->text() + QStringLiteral("__") + IntToStr(game.blackArea),
            WPlayerName->text() + QStringLiteral("__") + IntToStr(game.whiteArea),
            footer,
        };
    } else {
        const TerritoryCount count = CountTerritory(game, PlayedBoard(game, startStones));
        owner = count.owner;
        // The board is filled with its territory as the area count fills it; the marks
        // of View > Territory Marks show the same points on the empty board.
        for (int x = 0; x < game.size; ++x)
            for (int y = 0; y < game.size; ++y)
                if (owner[x][y] != Empty) game.board[x][y] = owner[x][y];
        // The record keeps each side's score where the area count keeps its areas, so the
        // result is scored (and scored again for a new komi) the same way.
        game.blackArea = count.blackScore();
        game.whiteArea = count.whiteScore();
        boardLook->setTerritory(owner);
        RedrawBoard();
        auto line = [this](const QString& name, int score, int territory, int prisoners) {
            return name + QStringLiteral("__") + IntToStr(score) + QStringLiteral("  ") +
                   tr("(territory %1, prisoners %2)").arg(territory).arg(prisoners);
        };
        resultLines = {
            header,
            line(BPlayerName->text(), count.blackScore(), count.blackTerritory, count.blackPrisoners),
            line(WPlayerName->text(), count.whiteScore(), count.whiteTerritory, count.whitePrisoners),
            footer,
        };
    }
    for (const QString& l : resultLines) appendLog(l);
    announceResult(GameResult::byScore(game.blackArea, game.whiteArea, gameInfo.komi));
}
