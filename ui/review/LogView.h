#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QPlainTextEdit;
class TForm1;

// The message log as a way through the game: a click on a move or pass line of the
// current game goes to that line's step, the line under the mouse is highlighted, and an
// opened game's moves and passes are listed in the log as play would have written them.
// The log's text is only ever appended to.
class LogView : public QObject {
    Q_OBJECT
public:
    // Watches the log of `form`; `goToStep` shows a step.
    LogView(TForm1& form, std::function<void(std::int32_t)> goToStep);

    // More lines would hold the window up for seconds when a very long game is opened.
    static constexpr std::int32_t kMostListedSteps = 100000;

    // The step of a move or pass line ("12  Black  D4", "13  White  Pass"), or nothing.
    static std::optional<std::int32_t> stepOfLine(const QString& line);
    // The step the log line with block number `block` goes to: a move or pass line after
    // the last new-game separator whose step is recorded; nothing for any other line.
    std::optional<std::int32_t> stepOfBlock(int block);
    // Appends the move and pass lines of every recorded step of the game (the first
    // kMostListedSteps of a longer one), named and numbered as play writes them.
    void listGame();
    // The log's text was put back as a whole (a game taken back from its autosave): what
    // was found in the old text is forgotten.
    void textReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The block under viewport position `pos`, or -1.
    int blockAt(const QPoint& pos) const;
    void highlight(int block);
    int lastSeparator();

    TForm1& form_;
    QPlainTextEdit* log_;
    std::function<void(std::int32_t)> goToStep_;
    int highlighted_ = -1;
    int pressed_ = -1;
    int separator_ = -1;     // block number of the last separator found
    int scannedBlocks_ = 0;  // blocks looked at for separators so far
};
