#include "LogView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <algorithm>
#include <limits>
#include <vector>

#include "BoardView.h"
#include "PaintBox.h"
#include "RowNumbering.h"
#include "Unit1.h"

namespace {

const QString kSeparator = QStringLiteral("-----------------------");
const QColor kHoverColour(0xFF, 0xF2, 0xA8);

}  // namespace

LogView::LogView(TForm1& form, std::function<void(std::int32_t)> goToStep)
    : QObject(&form), form_(form), log_(form.Memo1), goToStep_(std::move(goToStep)) {
    log_->viewport()->setMouseTracking(true);
    log_->viewport()->installEventFilter(this);
}

std::optional<std::int32_t> LogView::stepOfLine(const QString& line) {
    // Names can hold anything, even nothing; the step leads and the point or Pass ends,
    // Pass in English or in the language the log is written in now.
    static const QRegularExpression kStepLine(QStringLiteral("^(\\d{1,10})  .*  (.+)$"));
    static const QRegularExpression kPoint(QStringLiteral("^[A-HJ-T]\\d{1,2}$"));
    const QRegularExpressionMatch m = kStepLine.match(line);
    if (!m.hasMatch()) return std::nullopt;
    const QString end = m.captured(2);
    if (end != QLatin1String("Pass") && end != QCoreApplication::translate("TForm1", "Pass") &&
        !kPoint.match(end).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong step = m.captured(1).toLongLong(&ok);
    if (!ok || step < 1 || step > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(step);
}

int LogView::lastSeparator() {
    const QTextDocument* doc = log_->document();
    // The log is only appended to: a separator found stays the last one until a newer one
    // comes among the lines added since, looked at from the newest back.
    if (doc->blockCount() < scannedBlocks_) scannedBlocks_ = 0, separator_ = -1;
    for (QTextBlock b = doc->lastBlock(); b.isValid() && b.blockNumber() >= scannedBlocks_;
         b = b.previous())
        if (b.text() == kSeparator) {
            separator_ = b.blockNumber();
            break;
        }
    scannedBlocks_ = doc->blockCount();
    return separator_;
}

void LogView::textReplaced() {
    scannedBlocks_ = 0;
    separator_ = -1;
    pressed_ = -1;
    highlight(-1);
}

std::optional<std::int32_t> LogView::stepOfBlock(int block) {
    if (block <= lastSeparator()) return std::nullopt;
    const QTextBlock b = log_->document()->findBlockByNumber(block);
    if (!b.isValid()) return std::nullopt;
    const std::optional<std::int32_t> step = stepOfLine(b.text());
    if (!step || *step > form_.game.lastStep) return std::nullopt;
    return step;
}

int LogView::blockAt(const QPoint& pos) const {
    const QTextCursor c = log_->cursorForPosition(pos);
    // Below the last line the nearest line is found too: only a line's own height counts.
    if (!log_->cursorRect(c).adjusted(-10000, 0, 10000, 0).contains(pos)) return -1;
    return c.blockNumber();
}

void LogView::highlight(int block) {
    if (block == highlighted_) return;
    highlighted_ = block;
    QList<QTextEdit::ExtraSelection> selections;
    if (block >= 0) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(log_->document()->findBlockByNumber(block));
        s.format.setBackground(kHoverColour);
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections << s;
    }
    log_->setExtraSelections(selections);
    log_->viewport()->setCursor(block >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

bool LogView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != log_->viewport()) return QObject::eventFilter(watched, event);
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
            const bool click = mouse->button() == Qt::LeftButton && block >= 0 &&
                               block == pressed_ && !log_->textCursor().hasSelection();
            pressed_ = -1;
            if (!click) break;
            if (const std::optional<std::int32_t> step = stepOfBlock(block)) {
                goToStep_(*step);
                // The review keys go on working after a jump from the log.
                form_.ChessBoard->setFocus(Qt::MouseFocusReason);
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void LogView::listGame() {
    const GO& game = form_.game;
    const std::int32_t last = std::min(game.lastStep, kMostListedSteps);
    if (last < 1) return;
    struct Placement {
        std::int32_t step;
        int x, y;
    };
    std::vector<Placement> placements;
    std::vector<bool> setUp(static_cast<std::size_t>(last) + 1, false);  // listed as such
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y)
            for (const Action& a : game.history[x][y]) {
                if (a.step < 1 || a.step > last) continue;
                if (a.setup)
                    setUp[static_cast<std::size_t>(a.step)] = true;
                else if (a.removed == 0)
                    placements.push_back(Placement{a.step, x, y});
            }
    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.step < b.step; });
    // Players alternate: the one to move now makes step `step` + 1.
    const auto mover = [&](std::int32_t s) {
        return (std::int64_t{s} - game.step - 1) % 2 == 0 ? game.toMove : game.opponent;
    };
    const QString names[3] = {QString(), form_.WPlayerName->text(), form_.BPlayerName->text()};
    QStringList lines;
    lines.reserve(last);
    auto next = placements.begin();
    for (std::int32_t s = 1; s <= last; ++s) {
        const QString who = names[mover(s) == White ? 1 : 2];
        while (next != placements.end() && next->step < s) ++next;
        if (setUp[static_cast<std::size_t>(s)])
            lines << IntToStr(s) + QStringLiteral("  ") +
                         QCoreApplication::translate("TForm1", "Stones set up");
        else if (next != placements.end() && next->step == s)
            lines << IntToStr(s) + QStringLiteral("  ") + who + QStringLiteral("  ") +
                         form_.rowNumbering->pointName(next->x, next->y, game.size);
        else
            lines << IntToStr(s) + QStringLiteral("  ") + who + QStringLiteral("  ") +
                         QCoreApplication::translate("TForm1", "Pass");
    }
    if (game.lastStep > last)
        lines << QCoreApplication::translate("TForm1", "(steps %1 to %2 not listed)")
                     .arg(last + 1)
                     .arg(game.lastStep);
    form_.appendLog(lines.join(QLatin1Char('\n')));
}
