#include "ui/review/LogView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QTableView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "model/GameModel.h"
#include "ui/review/LogFormat.h"
#include "ui/review/LogLines.h"
#include "ui/board/RowNumbering.h"

namespace {

const QColor kHoverColour(0xFF, 0xF2, 0xA8);
const QColor kShownColour(0xCF, 0xE4, 0xFF);
const QColor kMarkedColour(0xFF, 0xDD, 0xCC);

}  // namespace

LogView::LogView(const GameModel& model, QTableView* log, QWidget* board,
                 const RowNumbering& rows, std::function<void(std::int32_t)> goToStep)
    : QObject(board->window()),
      model_(model),
      log_(log),
      viewport_(log->viewport()),
      board_(board),
      rows_(rows),
      goToStep_(std::move(goToStep)) {
    lines_ = new LogLines(model_, rows_, [this](int block) { return markOf(block); }, this);
    log_->setModel(lines_);
    // One height for every row: the view lays out a million rows without measuring them.
    log_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    log_->verticalHeader()->hide();
    log_->horizontalHeader()->hide();
    log_->horizontalHeader()->setStretchLastSection(true);
    log_->setShowGrid(false);
    log_->setWordWrap(false);
    log_->setCornerButtonEnabled(false);
    log_->setSelectionBehavior(QAbstractItemView::SelectRows);
    log_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fitRowHeight();
    log_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    log_->setTextElideMode(Qt::ElideRight);
    log_->installEventFilter(this);
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
    rewrite();
    // The log, the shown step's line and the notes beside the steps.
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) {
        if (change.any(GamePart::Log | GamePart::Step | GamePart::Markup | GamePart::Line |
                       kGameReplaced))
            follow(change);
    });
}

LogView::~LogView() = default;

std::optional<std::int32_t> LogView::stepOfBlock(int block) const {
    const GameLog& log = model_.log();
    if (block < 0 || static_cast<std::size_t>(block) >= std::min(log.size(), lines_->shown()))
        return std::nullopt;
    if (static_cast<std::size_t>(block) <= log.sectionStart()) return std::nullopt;
    const LogEntry& e = log[static_cast<std::size_t>(block)];
    if (!e.isStepLine() || e.step < 1 || e.step > model_.record().lastStep) return std::nullopt;
    return e.step;
}

void LogView::indexStepLines(std::size_t from) {
    const GameLog& log = model_.log();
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
        blockOfStep_[e.step] = static_cast<int>(i);
    }
}

int LogView::blockOfStep(std::int32_t step) const {
    const auto found = blockOfStep_.find(step);
    return found == blockOfStep_.end() ? -1 : found->second;
}

void LogView::rewrite() {
    rewrites_ = model_.log().rewrites();
    highlighted_ = shown_ = pressed_ = -1;
    lines_->follow(0);
    follow({GameChange::Restored, PartsOf(GameChange::Restored)});
}

void LogView::follow(const ModelChange& change) {
    const GameLog& log = model_.log();
    const std::size_t before = lines_->shown();
    std::size_t from = before;
    if (log.rewrites() != rewrites_) {
        rewrites_ = log.rewrites();
        from = std::min(from, log.rewrittenFrom());
        highlighted_ = shown_ = -1;
    }
    // A log read at its newest line stays there as lines come, as a text log does.
    const QScrollBar* bar = log_->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    if (from < before || before < log.size()) lines_->follow(from);
    if (from < log.size() && (atEnd || from == 0 || change.has(GamePart::Restored)))
        log_->scrollToBottom();
    const bool reindexed = from < log.size() || from < before;
    if (reindexed) indexStepLines(from);
    // An annotation edited: the shown step's line says it.
    if (change.has(GamePart::Markup) && model_.record().step >= 1)
        lines_->changed(blockOfStep(model_.record().step));
    markShownStep(change.walked() || change.lineChosen());
}

void LogView::markShownStep(bool scrollTo) {
    const std::int32_t step = model_.record().step;
    const int block = step >= 1 ? blockOfStep(step) : -1;
    if (block != shown_) {
        const int old = shown_;
        shown_ = block;
        lines_->changed(old);
        lines_->changed(block);
    }
    if (scrollTo && block >= 0) {
        // The marked line comes into view, the list's current row with it.
        const QModelIndex at = lines_->index(block);
        log_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        log_->scrollTo(at);
    }
}

QString LogView::lineText(int block) const { return lines_->text(block); }

QStringList LogView::lines() const {
    QStringList out;
    const int n = lines_->rowCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i) out << lines_->text(i);
    return out;
}

QString LogView::selectedText() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& r : log_->selectionModel()->selection())
        for (int i = r.top(); i <= r.bottom(); ++i) rows.push_back(i);
    std::sort(rows.begin(), rows.end());
    QStringList out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const int i : rows) out << lines_->text(i);
    return out.join(QLatin1Char('\n'));
}

void LogView::copySelection() const {
    const QString text = selectedText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

int LogView::blockAt(const QPoint& pos) const {
    const QModelIndex at = log_->indexAt(pos);
    // Below the last row nothing is hit.
    return at.isValid() ? at.row() : -1;
}

void LogView::highlight(int block) {
    if (block == highlighted_) return;
    const int old = highlighted_;
    highlighted_ = block;
    lines_->changed(old);
    lines_->changed(block);
    viewport_->setCursor(block >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LogView::setMarkedSteps(std::vector<std::int32_t> steps) {
    if (steps == marked_) return;
    marked_ = std::move(steps);
    lines_->refresh();
}

std::vector<int> LogView::markedBlocks() const {
    std::vector<int> out;
    for (const std::int32_t step : marked_)
        if (const int block = step >= 1 ? blockOfStep(step) : -1; block >= 0) out.push_back(block);
    return out;
}

QColor LogView::markOf(int block) const {
    if (block < 0) return {};
    if (block == highlighted_) return kHoverColour;
    if (block == shown_) return kShownColour;
    if (marked_.empty()) return {};
    const std::optional<std::int32_t> step = stepOfBlock(block);
    if (!step || blockOfStep(*step) != block) return {};
    return std::find(marked_.begin(), marked_.end(), *step) != marked_.end() ? kMarkedColour : QColor();
}

void LogView::fitRowHeight() {
    log_->verticalHeader()->setMinimumSectionSize(1);
    log_->verticalHeader()->setDefaultSectionSize(log_->fontMetrics().height() + 2);
}

bool LogView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == log_) {
        if (event->type() == QEvent::FontChange) fitRowHeight();
        // Every selected line, not the list's current one alone as a list copies.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copySelection();
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            event->accept();
        return QObject::eventFilter(watched, event);
    }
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
            pressed_ =
                mouse->button() == Qt::LeftButton ? blockAt(mouse->position().toPoint()) : -1;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int block = blockAt(mouse->position().toPoint());
            // A plain click on one line; Shift and Ctrl choose lines to copy.
            const bool click = mouse->button() == Qt::LeftButton && block >= 0 &&
                               block == pressed_ &&
                               !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
            pressed_ = -1;
            if (!click) break;
            if (const std::optional<std::int32_t> step = stepOfBlock(block)) {
                // The shown step's mark, not the selection's, says where the game is.
                log_->clearSelection();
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
