/*
 * Shows the log as text and turns clicks on its lines into steps of the game, relying throughout
 * on block n of the document being entry n of the log. A model change that matters here goes to
 * follow(), which cuts the text back to the first rewritten entry, appends what is new, updates
 * the index from steps to blocks and then marks the shown step's line. The colours are extra
 * selections laid over the text, built together in showSelections(). Mouse events are only watched
 * and then passed on, so selecting text still works.
 */
#include "ui/review/LogView.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "model/GameModel.h"
#include "ui/review/LogFormat.h"
#include "ui/board/RowNumbering.h"

namespace {

const QColor kHoverColour(0xFF, 0xF2, 0xA8);
const QColor kShownColour(0xCF, 0xE4, 0xFF);
const QColor kMarkedColour(0xFF, 0xDD, 0xCC);

}  // namespace

LogView::LogView(const GameModel& model, QPlainTextEdit* log, QWidget* board,
                 const RowNumbering& rows, std::function<void(std::int32_t)> goToStep)
    : QObject(board->window()),
      model_(model),
      log_(log),
      viewport_(log->viewport()),
      board_(board),
      rows_(rows),
      goToStep_(std::move(goToStep)) {
    // Without tracking, Qt sends mouse moves only while a button is held, and no line would light
    // up under a passing pointer.
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
    // The text is filled before the subscription starts, so the first change reported finds the
    // text and its counters in agreement.
    rewrite();
    // The log, the shown step's line and the notes beside the steps.
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) {
        if (change.any(GamePart::Log | GamePart::Step | GamePart::Markup | GamePart::Line |
                       kGameReplaced))
            follow(change);
    });
}

std::optional<std::int32_t> LogView::stepOfBlock(int block) const {
    const GameLog& log = model_.log();
    // Until follow() has run, the log and the text can differ in length, so the block has to exist
    // in both.
    if (block < 0 || static_cast<std::size_t>(block) >= std::min(log.size(), shownEntries_))
        return std::nullopt;
    if (static_cast<std::size_t>(block) <= log.sectionStart()) return std::nullopt;
    const LogEntry& e = log[static_cast<std::size_t>(block)];
    // A step line can name a step beyond the record's last one; there is nothing to go to then.
    if (!e.isStepLine() || e.step < 1 || e.step > model_.record().lastStep) return std::nullopt;
    return e.step;
}

void LogView::indexStepLines(std::size_t from) {
    const GameLog& log = model_.log();
    // A new section, or a rewrite that reaches back to its start, makes the whole index stale, so
    // it is built again from the line after the start. Otherwise only the tail is redone: with the
    // section starting at 20 and from at 50, the entries for blocks 21 to 49 stay.
    if (log.sectionStart() != indexedSection_ || from <= log.sectionStart()) {
        indexedSection_ = log.sectionStart();
        blockOfStep_.clear();
        from = indexedSection_ + 1;
    } else {
        // Lines from `from` on were written again: their steps are looked up anew.
        std::erase_if(blockOfStep_, [from](const auto& entry) {
            return entry.second >= static_cast<int>(from);
        });
    }
    for (std::size_t i = from; i < log.size(); ++i) {
        const LogEntry& e = log[i];
        if (!e.isStepLine() || e.step < 0) continue;
        // If a step has more than one line in the section, the later one overwrites the earlier,
        // so the newest line is the one found.
        blockOfStep_[e.step] = static_cast<int>(i);
    }
}

int LogView::blockOfStep(std::int32_t step) const {
    const auto found = blockOfStep_.find(step);
    return found == blockOfStep_.end() ? -1 : found->second;
}

void LogView::rewrite() {
    shownEntries_ = 0;
    // Taking over the count here keeps follow() from seeing a rewrite and cutting a text that is
    // already empty. With shownEntries_ at 0 it then writes the log from its first entry.
    rewrites_ = model_.log().rewrites();
    log_->clear();
    highlighted_ = shown_ = pressed_ = -1;
    follow({GameChange::Restored, PartsOf(GameChange::Restored)});
}

void LogView::follow(const ModelChange& change) {
    const GameLog& log = model_.log();
    std::size_t from = shownEntries_;
    if (log.rewrites() != rewrites_) {
        rewrites_ = log.rewrites();
        // Whichever is smaller: with 80 entries shown and a rewrite from 60, the text is kept up
        // to entry 59; a rewrite from 100 touches nothing shown, and writing goes on at 80.
        from = std::min(from, log.rewrittenFrom());
        // The lines from there on go: the blocks after block `from` - 1, with its line end.
        QTextCursor c(log_->document());
        if (from == 0) {
            log_->clear();
        } else {
            c.movePosition(QTextCursor::End);
            const QTextBlock keep = log_->document()->findBlockByNumber(int(from) - 1);
            if (keep.isValid()) {
                // A block's length counts its line end, so this position lies just before it and
                // the line end is removed too. A kept block at 40 holding the 13 characters of "12
                // Black  D4" has length 14, which gives 53. appendPlainText starts a new block by
                // itself; a line end left here would add an empty block and put the later block
                // numbers out by one.
                c.setPosition(keep.position() + keep.length() - 1, QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
        }
        // The old block numbers may now belong to other lines. Forgetting them also makes
        // markShownStep() draw its mark again where the step has the same block as before.
        highlighted_ = shown_ = -1;
    }
    if (from < log.size()) {
        const int size = model_.record().size;
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(log.size() - from));
        for (std::size_t i = from; i < log.size(); ++i)
            lines << logLineText(log[i], rows_, size) + logNoteText(model_, i);
        // One append for the lines of a whole game: a long game opens in one go.
        if (from == 0)
            log_->setPlainText(lines.join(QLatin1Char('\n')));
        else
            log_->appendPlainText(lines.join(QLatin1Char('\n')));
        if (from == 0 || change.has(GamePart::Restored)) {
            // Shown from its newest line, as play leaves it. The cursor's line in view can
            // leave the last line cut at the bottom edge, by how the font's height divides
            // the view's: the bar goes to its very end.
            log_->moveCursor(QTextCursor::End);
            log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
        }
    }
    // The second test is for a log that only became shorter: nothing is appended, yet the index
    // must drop the lost lines. It needs the old shownEntries_, so that is updated afterwards.
    const bool reindexed = from < log.size() || from < shownEntries_;
    if (reindexed) indexStepLines(from);
    shownEntries_ = log.size();
    // The marks are kept as steps, and their lines may have moved to other blocks or only now have
    // come.
    if (reindexed && !marked_.empty()) showSelections();
    // An annotation edited: the shown step's line says it.
    if (change.has(GamePart::Markup) && model_.record().step >= 1) {
        const int block = blockOfStep(model_.record().step);
        const QTextBlock b = log_->document()->findBlockByNumber(block);
        const QString text = block >= 0 ? logLineText(log[std::size_t(block)], rows_, model_.record().size) +
                                              logNoteText(model_, std::size_t(block))
                                        : QString();
        // The document is changed only if the words differ. The selection below stops before the
        // line end, so the number of blocks stays the same.
        if (b.isValid() && b.text() != text) {
            QTextCursor c(b);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            c.insertText(text);
        }
    }
    // Only a walk or a choice of line scrolls to the step; after an edited annotation the reader's
    // place in the log is left alone.
    markShownStep(change.walked() || change.lineChosen());
}

void LogView::markShownStep(bool scrollTo) {
    const std::int32_t step = model_.record().step;
    // Step 0 is the position before the first move and has no line to mark.
    const int block = step >= 1 ? blockOfStep(step) : -1;
    if (block != shown_) {
        shown_ = block;
        showSelections();
    }
    if (scrollTo && block >= 0) {
        // The marked line comes into view, the text cursor with it.
        QTextCursor c(log_->document()->findBlockByNumber(block));
        log_->setTextCursor(c);
        log_->ensureCursorVisible();
    }
}

// The text cursor's rectangle is a narrow upright bar, so it is widened far to both sides: the
// pointer's height decides, and the space right of a short line counts as that line.
int LogView::blockAt(const QPoint& pos) const {
    const QTextCursor c = log_->cursorForPosition(pos);
    // Below the last line the nearest line is found too: only a line's own height counts.
    if (!log_->cursorRect(c).adjusted(-10000, 0, 10000, 0).contains(pos)) return -1;
    return c.blockNumber();
}

void LogView::highlight(int block) {
    if (block == highlighted_) return;
    highlighted_ = block;
    showSelections();
    log_->viewport()->setCursor(block >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void LogView::setMarkedSteps(std::vector<std::int32_t> steps) {
    if (steps == marked_) return;
    marked_ = std::move(steps);
    showSelections();
}

// Steps without a line are left out, so the result can be shorter than marked_ and the two must
// not be paired by position.
std::vector<int> LogView::markedBlocks() const {
    std::vector<int> out;
    for (const std::int32_t step : marked_)
        if (const int block = step >= 1 ? blockOfStep(step) : -1; block >= 0) out.push_back(block);
    return out;
}

// setExtraSelections() replaces the whole list, so all the marks are built anew whichever of them
// changed.
void LogView::showSelections() {
    QList<QTextEdit::ExtraSelection> selections;
    for (const std::int32_t step : marked_) {
        const int block = step >= 1 ? blockOfStep(step) : -1;
        // The shown step's line and the one under the mouse get their own colours below, in place
        // of this one.
        if (block < 0 || block == shown_ || block == highlighted_) continue;
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(log_->document()->findBlockByNumber(block));
        s.format.setBackground(kMarkedColour);
        // The cursor selects no characters; this property is what makes the colour fill the line
        // across the view.
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections << s;
    }
    for (auto [block, colour] : {std::pair{shown_, kShownColour}, std::pair{highlighted_, kHoverColour}}) {
        if (block < 0) continue;
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(log_->document()->findBlockByNumber(block));
        s.format.setBackground(colour);
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections << s;
    }
    log_->setExtraSelections(selections);
}

bool LogView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove: {
            const int block = blockAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            highlight(block >= 0 && stepOfBlock(block) ? block : -1);
            break;
        }
        case QEvent::Leave:
            highlight(-1);
            break;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Remembered for the release. Any other button stores -1, which no block equals.
            pressed_ =
                mouse->button() == Qt::LeftButton ? blockAt(mouse->position().toPoint()) : -1;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int block = blockAt(mouse->position().toPoint());
            // A click is a press and a release on the same line with no text selected, so dragging
            // to copy part of the log does not jump through the game.
            const bool click = mouse->button() == Qt::LeftButton && block >= 0 &&
                               block == pressed_ && !log_->textCursor().hasSelection();
            pressed_ = -1;
            if (!click) break;
            if (const std::optional<std::int32_t> step = stepOfBlock(block)) {
                goToStep_(*step);
                // The review keys go on working after a jump from the log.
                board_->setFocus(Qt::MouseFocusReason);
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
