/*
 * Joins the game library to the window's menus and board. A region dragged on the board arrives
 * through an event filter, is stored by setRegion(), and serves both pattern(), which the dialog
 * asks for, and drawOn(), which shades it. Continuations go the other way: the dialog hands them
 * in through a callback, the explorer is asked for its own, and drawOn() letters them at the next
 * redraw. The dialog and the explorer share one LibraryContents.
 */
#include "ui/library/LibraryControl.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "files/SgfMarkup.h"
#include "library/GameCode.h"
#include "library/Pattern.h"
#include "ui/board/BoardView.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryMoves.h"

LibraryControl::LibraryControl(GameModel& model, const Parts& parts, const QString& folder)
    : QObject(parts.window), model_(model), parts_(parts), contents_(folder) {
    actionLibrary = new QAction(parts_.window);
    actionLibrary->setObjectName(QStringLiteral("actionLibrary"));
    parts_.texts.text(actionLibrary, QT_TRANSLATE_NOOP("MainWindow", "Li&brary..."));
    actionLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    parts_.game->insertAction(parts_.gameBefore, actionLibrary);
    connect(actionLibrary, &QAction::triggered, this, [this] { showDialog(); });

    actionLibraryMoves = new QAction(parts_.window);
    actionLibraryMoves->setObjectName(QStringLiteral("actionLibraryMoves"));
    actionLibraryMoves->setCheckable(true);
    parts_.texts.text(actionLibraryMoves, QT_TRANSLATE_NOOP("MainWindow", "Library &Moves"));
    parts_.view->addAction(actionLibraryMoves);
    explorer_ = new LibraryMoves(model_, contents_, parts_.window, [this] { redraw(); });
    connect(actionLibraryMoves, &QAction::toggled, explorer_, &LibraryMoves::setOn);
    // Unchecking emits toggled, which calls setOn(false) in turn; an action already unchecked
    // emits nothing, so this cannot go round in circles.
    connect(explorer_, &LibraryMoves::turnedOff, this, [this] { actionLibraryMoves->setChecked(false); });
    parts_.board->installEventFilter(this);
}

LibraryControl::~LibraryControl() {
    // The window is going: its board is drawn no more, and the dialog and the explorer,
    // which read the contents, go first.
    closing_ = true;
    delete dialog_;
    delete explorer_;
}

void LibraryControl::redraw() {
    if (!closing_) parts_.redraw();
}

// Later calls bring the same dialog forward. load() runs on each call but returns at once when the
// games are loaded or the worker is busy.
LibraryDialog* LibraryControl::showDialog() {
    if (!dialog_) {
        dialog_ = new LibraryDialog(
            contents_,
            {[this] { return pattern(); }, [this](bool on) { chooseRegion(on); },
             [this](const LibraryEntry& e, std::optional<std::uint32_t> node) { open(e, node); },
             [this](const std::vector<Continuation>& next) {
                 dialogLetters_ = next;
                 redraw();
             }},
            parts_.window);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    contents_.load();
    return dialog_;
}

// `node` is an index into the opened game's nodes in code order, so it is looked up only after
// openGame() succeeds. An index past the end moves nothing.
void LibraryControl::open(const LibraryEntry& entry, std::optional<std::uint32_t> node) {
    if (!parts_.openGame(QString::fromStdString(entry.path), entry.gameIndex)) return;
    if (!node || !model_.tree()) return;
    const std::vector<GameTree::Node> order = NodesInCodeOrder(model_.tree()->tree);
    if (*node < order.size()) model_.goToNode(order[*node]);
}

// Drops a half-made drag but keeps region_, so the last region still serves pattern().
void LibraryControl::chooseRegion(bool on) {
    choosing_ = on;
    dragFrom_.reset();
}

void LibraryControl::setRegion(int x0, int y0, int x1, int y1) {
    // A drag may run up or left: (6, 7) to (2, 3) is stored as {2, 3, 6, 7}. The loops in
    // pattern() and drawOn() need the smaller corner first.
    region_ = std::array<int, 4>{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    const auto& r = *region_;
    if (dialog_)
        dialog_->showRegion(QString::fromStdString(PointName(r[0], r[1]) + ":" + PointName(r[2], r[3])));
    redraw();
}

bool LibraryControl::eventFilter(QObject* watched, QEvent* event) {
    if (!choosing_ || watched != parts_.board) return QObject::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    // While a region is chosen the board plays no move.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    int x, y;
    if (!parts_.mapPoint(at.x(), at.y(), x, y)) return true;
    // A press sets the start and goes on to setRegion(), so a click alone chooses one point; moves
    // then stretch the region from there. A double click is swallowed without changing it.
    if (t == QEvent::MouseButtonPress) dragFrom_ = {x, y};
    if (dragFrom_ && t != QEvent::MouseButtonDblClick) setRegion(dragFrom_->first, dragFrom_->second, x, y);
    if (t == QEvent::MouseButtonRelease) dragFrom_.reset();
    return true;
}

BoardPattern LibraryControl::pattern() const {
    const GO& record = model_.record();
    int x0 = 0, y0 = 0, x1 = record.size - 1, y1 = record.size - 1;
    // A region reaching beyond the present board is ignored: one ending at x = 15 gives way to the
    // whole board when the size is 9.
    if (region_ && (*region_)[2] < record.size && (*region_)[3] < record.size) {
        x0 = (*region_)[0];
        y0 = (*region_)[1];
        x1 = (*region_)[2];
        y1 = (*region_)[3];
    }
    BoardPattern p = BoardPattern::of(record.board, record.size, x0, y0, x1, y1);
    if (const SgfGame* tree = model_.tree(); tree && model_.shownNode() != GameTree::kNoNode) {
        const SgfMarkup marks = MarkupOf(tree->tree, model_.shownNode(), record.size);
        // Cells run row by row from the region's corner: with x0 = 2, y0 = 3 and width 5, a cross
        // at (4, 5) is cell 2 * 5 + 2 = 12.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (marks.shape[x][y] == SgfMarkup::Cross) p.cells[(y - y0) * p.width + (x - x0)] = BoardPattern::kAny;
    }
    return p;
}

void LibraryControl::drawOn(BoardPainter& painter) const {
    const bool dialogShown = dialog_ && dialog_->isVisible();
    const std::vector<Continuation>& letters =
        dialogShown && !dialogLetters_.empty() ? dialogLetters_ : explorer_->continuations();
    SgfMarkup marks;
    if (dialogShown && region_) {
        const auto& r = *region_;
        for (int x = r[0]; x <= r[2] && x < kBoardLines; ++x)
            for (int y = r[1]; y <= r[3] && y < kBoardLines; ++y) marks.shape[x][y] = SgfMarkup::Selected;
        marks.empty = false;
    }
    bool lettered[kBoardLines][kBoardLines] = {};
    // The letter follows the place in the list, so a skipped entry leaves a gap: if entries 0 and
    // 1 share a point, it shows A and entry 2 shows C. Entries after Z get none.
    for (std::size_t i = 0; i < letters.size() && i < 26; ++i) {
        const Continuation& c = letters[i];
        if (c.x < 0 || c.y < 0 || c.x >= model_.record().size || c.y >= model_.record().size) continue;
        // A point both colours went on at shows the letter of the more frequent.
        if (std::exchange(lettered[c.x][c.y], true)) continue;
        marks.labels.push_back({c.x, c.y, std::string(1, static_cast<char>('A' + i))});
        marks.empty = false;
    }
    if (!marks.empty) painter.DrawMarkup(marks);
}
