#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/computer/EngineList.h"
#include "model/GameStatus.h"
#include "game/Regions.h"
#include "game/Stone.h"
#include "model/GameModel.h"
#include "ui/board/BoardWidget.h"

class GtpEngine;
class QAction;
class QMenu;
class QPoint;
class QTimer;
class QWidget;
class RowNumbering;
class StatusHint;
class Translatable;

// The Go engines at the board: their commands appended to the Control menu (Hint, Estimate
// Score, Mark Dead Stones, and a Computer submenu with the computer players and the
// engines' settings), and the computer playing either side or both, each side with an
// engine process of its own (the engines of the list the user chose for it) and named
// after it. An engine only proposes: every move and every stone taken off goes through
// the model's commands, the ones a player's click gives.
class EngineControl : public QObject, public BoardClickTaker {
    Q_OBJECT
public:
    // Where the engine's commands go in the window and what they show there.
    struct Parts {
        QWidget* window;  // carries the items; the dialogs' parent
        QMenu* control;   // the Control menu, whose End the items follow
        QAction* end;
        QWidget* board;   // shows the computer thinking
        StatusHint& hint;
        const RowNumbering& rows;
        Translatable& texts;
        std::function<void(const QPoint&)> showHint;  // marks the engine's hint on the board
    };

    // Adds the commands to the window's menus, and follows `model` from now on.
    EngineControl(GameModel& model, const Parts& parts);

    QAction* actionHint = nullptr;
    QAction* actionEstimateScore = nullptr;
    QAction* actionMarkDeadStones = nullptr;
    QMenu* computerMenu = nullptr;
    QAction* actionComputerBlack = nullptr;
    QAction* actionComputerWhite = nullptr;
    QAction* actionEngines = nullptr;
    QAction* actionStopThinking = nullptr;

    // The engine of Hint, Estimate Score and Mark Dead Stones.
    GtpEngine& engine() { return *engine_; }
    // The engine that plays `side`: a process of its own, with that side's clock.
    GtpEngine& engineFor(Stone side) { return *players_[side == White ? 1 : 0]; }
    // True while any of the engines works on something.
    bool busy() const;
    // How long the engines' commands may take (GtpEngine::setTimeouts).
    void setTimeouts(int quickMs, int thinkingMs);
    // One engine for everything: the first of the list gets `commandLine` and plays both
    // sides and gives the hints; kept in the settings.
    void setCommandLine(const QString& commandLine);
    // The engines by name and the ones chosen, used from now on and kept in the settings.
    void setEngines(const EngineChoice& choice);
    const EngineChoice& engines() const { return choice_; }
    // True when the computer plays `player`'s stones.
    bool computerPlays(Stone player) const;
    // The name a side the computer plays carries: the engine's own (`program`, its name and
    // version) with what tells two of the same program apart, the user's name for it in
    // the list or GNU Go's level; the list's name when the engine gave none.
    static QString sideName(const EngineEntry& entry, const QString& program);

    // The engine's move for the player to move, shown on the board until the next change.
    void onHint();
    // The engine's estimate of the score, with the game's komi, in panel 7 and the log.
    void onEstimateScore();
    // In Kill status, takes off the stones the engine calls dead, as Kill clicks would.
    void onMarkDeadStones();
    // The engines by name and the ones chosen, each checked before the list is kept.
    void onEngines();
    // Stops what the engines are working on. GTP has no cancel: each busy engine is started
    // again and given the position, and the computer's turn waits until the user plays on.
    void onStopThinking();
    // Takes the board's presses while the computer is to move: a click makes no move
    // for its side.
    bool takeBoardClick(const BoardClick& click) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void connectEngine(GtpEngine* engine);
    // Tells in the log and the hint line which engine failed and how; the computer leaves
    // the sides it played, whose clock stops.
    void engineFailed(GtpEngine* engine, const QString& message);
    // Tells which engine gave no answer to `command` in time; it starts again with the
    // position and the game goes on, the computer's move asked anew.
    void engineHung(GtpEngine* engine, const QString& command);
    // The name `engine` has in the list of engines.
    QString nameOfEngine(const GtpEngine* engine) const;
    // Gives each engine its command line from the choice; a changed one starts afresh.
    void applyChoice();
    // Names `side` after its engine's name and version answers (or its name in the list),
    // in the name box, the info and once in the log.
    void nameSide(Stone side);
    // Why `engine`'s command cannot be used, or empty: its own failed start or that of
    // another engine with the same command line.
    QString startFailure(const GtpEngine* engine) const;
    bool usable(const GtpEngine* engine) const;
    // True while a question whose answer is still wanted is out: a move for the position
    // shown on the computer's turn, or a question asked since the game last changed.
    bool thinking() const;
    // "Engine thinking..." and the busy cursor while thinking() holds.
    void showBusy();
    void refreshActions();
    // A count by territory not checked yet goes to the engine, when one is at hand: its
    // territory of the position play left, compared by the model (GameModel::checkCount),
    // and the points that may need a defensive move said on the hint line.
    void maybeCheckCount();
    // The engine's territory given to the model; its doubtful points on the hint line.
    void checkTerritory(const StoneBoard& territory);
    // Asks the engine for the computer's move when it is the computer's turn in play.
    void maybeComputerMove();
    void askMove(int attempt);
    void playComputerMove(Stone player, const QString& answer, int attempt);
    // Sends the position, then `command`; `done` runs only when the game has not changed
    // in the meantime and the engine did not fail (failures are told by engineFailed).
    // `command` is held to the answer limit.
    void ask(const std::string& command, std::function<void(bool ok, const QString& text)> done);
    void showScore(const QString& answer);
    void report(const QString& message);
    QString pointName(int x, int y) const;
    // The computer's side is to move in play, and nothing holds it back.
    bool computersTurn() const;
    // What a genmove for `player` at the shown step is asked with: the position's commands.
    std::string positionKey(Stone player) const;

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    Parts parts_;
    GtpEngine* engine_;
    GtpEngine* players_[2] = {nullptr, nullptr};  // Black's and White's
    EngineChoice choice_;
    // Each side's engine name as answered, the command line it was answered for, and the
    // name last logged for the side in this game.
    QString gtpName_[2], namedFor_[2], logged_[2];
    // The side's engine played in this game; so the game keeps its name when the computer
    // leaves the side, and the name from before comes back with the next new game.
    bool playedThisGame_[2] = {false, false}, nameBackAtNewGame_[2] = {false, false};
    int changes_ = 0;         // counts the game's changes; an answer for an older one is stale
    std::uint64_t checkedCount_ = 0;  // the model's count last given to the engine
    bool moveAsked_ = false;  // a genmove is out
    Stone askedSide_ = Empty;  // for this side
    std::string askedKey_;     // at this position (positionKey)
    int questionAsked_ = -1;   // the change a question of ask() was asked at, until answered
    int moveLimitUsedMs_ = 0;  // the limit of the last move asked
    // The computer's turn waits for the user: after opening a record or stopping a think,
    // until the user plays, steps or sets the computer's side.
    bool waitForUser_ = false;
    // Moves the engine answered for positions the user had left, by positionKey.
    std::map<std::string, QString> kept_;
    QTimer* modalRetry_ = nullptr;  // asks again once a question on the screen is gone
};
