#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/GameStatus.h"
#include "model/GameModel.h"

class QPlainTextEdit;
class QWidget;
class RowNumbering;

// The message log as the game's model keeps it, shown in the window's logEdit and used as a
// way through the game: a click on a move or pass line of the current game goes to that
// line's step, the line under the mouse is highlighted, and the line of the step shown is
// marked. Each line's entry says its step, so nothing is read back from the text.
class LogView : public QObject {
    Q_OBJECT
public:
    // Shows the log of `model` in `log`, its points named as `rows` numbers them;
    // `goToStep` shows a step, and `board` has the keys after a jump.
    LogView(const GameModel& model, QPlainTextEdit* log, QWidget* board, const RowNumbering& rows,
            std::function<void(std::int32_t)> goToStep);

    // The step the log line with block number `block` goes to: a move or pass line of the
    // current game whose step is recorded; nothing for any other line.
    std::optional<std::int32_t> stepOfBlock(int block) const;
    // The block of the line marked as the shown step's, or -1.
    int shownBlock() const { return shown_; }
    // Writes every line again (the language or the rows' numbering changed).
    void rewrite();
    // Marks the lines of `steps` (a review's turning points) in a colour of their own,
    // under the shown step's mark; empty takes the marks off.
    void setMarkedSteps(std::vector<std::int32_t> steps);
    // The blocks of the marked steps' lines, by step.
    std::vector<int> markedBlocks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The block under viewport position `pos`, or -1.
    int blockAt(const QPoint& pos) const;
    void highlight(int block);
    void showSelections();
    void markShownStep(bool scrollTo);
    void indexStepLines(std::size_t from);
    // The current game's line of `step`, or -1.
    int blockOfStep(std::int32_t step) const;
    // Brings the text up to the model's log and marks the shown step's line.
    void follow(const ModelChange& change);

    const GameModel& model_;
    GameModel::Subscription subscription_;
    QPlainTextEdit* log_;
    QWidget* viewport_;  // whose events are looked at, also while the log goes
    QWidget* board_;
    const RowNumbering& rows_;
    std::function<void(std::int32_t)> goToStep_;
    std::size_t shownEntries_ = 0;  // entries of the model's log in the text
    std::uint64_t rewrites_ = 0;    // the model log's rewrites the text has seen
    // The current game's line of each step that has one: as many as the log has lines,
    // whatever the steps' numbers.
    std::unordered_map<std::int32_t, int> blockOfStep_;
    std::size_t indexedSection_ = 0;
    int highlighted_ = -1;
    int shown_ = -1;
    int pressed_ = -1;
    std::vector<std::int32_t> marked_;  // steps whose lines carry the review's mark
};
