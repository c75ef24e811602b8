#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

#include "files/FileResult.h"
#include "files/SgfCollection.h"

class QAction;
class QMenu;
class QTreeWidget;
class QWidget;
class Translatable;

// The list of a file's games to choose from: number, name, players, date, result, board
// size and moves, or why a game cannot be opened (such a game is greyed and cannot be
// chosen).
class GameListDialog : public QDialog {
    Q_OBJECT

public:
    GameListDialog(QWidget* parent, const SgfCollection& games, std::size_t current);
    // The chosen game, once accepted.
    std::size_t chosen() const;

    // Shows the list and gives the chosen game, or -1 when cancelled.
    static int choose(QWidget* parent, const SgfCollection& games, std::size_t current);

private:
    QTreeWidget* list_ = nullptr;
};

// The games of the SGF file the window opened last, when it holds several: Game > "Games
// in This File..." switches between them, and saving writes them all, the window's game
// in its place. Forgotten when another game replaces the window's.
class GamesInFile : public QObject {
    Q_OBJECT

public:
    // Appends "Games in This File..." to the Game menu `gameMenu` of `window`; its
    // command asks for `switchWanted`, which the window carries out.
    GamesInFile(QWidget* window, QMenu* gameMenu, Translatable& texts);

    // Another game is about to replace the window's: the file's games are set aside until
    // it has come (an open that is cancelled or refused keeps them), unless the switch is
    // this list's own.
    void aboutToReplace();
    // A new or opened game has come.
    void gameBegun();
    // The window's game now is game `index` of the games, shown from `shownText`.
    void switched(std::size_t index, const std::string& shownText);
    // The list shows the window's game as `shown` now holds it, changes not yet saved
    // included.
    void noteShown(const GameTree& shown);
    SgfCollection& games() { return *games_; }
    std::size_t index() const { return index_; }
    const QString& path() const { return path_; }
    void setSwitching(bool on) { switching_ = on; }

    // The games of the file at `path`, game `index` now the window's.
    void adopt(SgfCollection&& games, std::size_t index, const QString& path);
    bool several() const { return games_ && games_->games.size() > 1; }
    // The game meant to replace the window's did not come: the file's games are kept.
    void replacementFailed();
    // Every game of the file as SGF text, the window's game given as `shownText`.
    std::string text(const std::string& shownText) const;

    QAction* actionGamesInThisFile = nullptr;

signals:
    void switchWanted();

private:
    std::unique_ptr<SgfCollection> games_;
    std::unique_ptr<SgfCollection> previous_;  // set aside while another game is opened
    std::size_t index_ = 0;
    QString path_;
    bool switching_ = false;
};
