#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/GameModel.h"
#include "ui/language/Translatable.h"
#include "ui/library/LibraryContents.h"
#include "ui/library/PositionFinder.h"

class QLabel;
class QTableWidget;

// View > Library Moves, the explorer: while it is on, the library's continuations of the
// whole board at the shown step, searched again at each step (off the window's thread), in
// a table of its own window and as letters on the board.
class LibraryMoves : public QWidget {
    Q_OBJECT
public:
    // `lettersChanged` is told when the letters to draw changed.
    LibraryMoves(const GameModel& model, LibraryContents& contents, QWidget* window,
                 std::function<void()> lettersChanged);

    QLabel* label = nullptr;
    QTableWidget* table = nullptr;

    // Starts or stops following the game; off, the letters go.
    void setOn(bool on);
    bool on() const { return on_; }
    // The continuations of the position shown, as found last; empty while off.
    const std::vector<Continuation>& continuations() const { return next_; }
    // Whether the search of the shown position is still running.
    bool searching() const { return finder_.running() || waiting_; }

signals:
    // The window's item is to follow (the window was closed).
    void turnedOff();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void search();
    void show(const PositionResult& result);

    const GameModel& model_;
    LibraryContents& contents_;
    std::function<void()> lettersChanged_;
    Translatable texts_{"LibraryMoves"};
    PositionFinder finder_;
    GameModel::Subscription following_;
    std::vector<Continuation> next_;
    std::size_t games_ = 0;
    bool on_ = false;
    bool waiting_ = false;  // for the games to be loaded
};
