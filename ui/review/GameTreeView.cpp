/*
 * Draws the game tree as stones on a grid and turns clicks, keys and menu entries into commands of
 * the model. Painting, hit testing and centreOf first call refresh, which compares the model's
 * tree and shape revision with those last laid out and then extends the layout, makes it anew or
 * leaves it. Changes arrive through follow, which does no layout while the widget is hidden;
 * showEvent catches up. Cells become pixels through centre less the scroll offset, and nodeAtPoint
 * goes the opposite way.
 */
#include "ui/review/GameTreeView.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "model/GameModel.h"
#include "ui/settings/Settings.h"
#include "ui/language/Translatable.h"

namespace {

const QString kSettingKey = QStringLiteral("view/gameTree");
constexpr int kStone = 7;       // a stone's radius
constexpr int kMark = 10;       // the shown node's ring
constexpr int kMargin = GameTreeView::kCell / 2;

// Cell 0 has its centre at 11, cell 1 at 33, cell 2 at 55. Cell k thus covers pixels 22k to 22k +
// 21, which is why nodeAtPoint can simply divide by kCell.
int centre(std::uint32_t cell) { return kMargin + static_cast<int>(cell) * GameTreeView::kCell; }

}  // namespace

GameTreeView::GameTreeView(GameModel& model, QWidget* sidePanel, QMenu* view, QWidget* board,
                           Translatable& texts)
    : QAbstractScrollArea(sidePanel), model_(model) {
    setObjectName(QStringLiteral("GameTreeView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(3 * kCell);
    setMaximumHeight(8 * kCell);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(kCell);
    verticalScrollBar()->setSingleStep(kCell);
    // Under the comments, the log above giving up the height.
    if (auto* side = qobject_cast<QBoxLayout*>(sidePanel->layout())) side->addWidget(this);

    actionGameTree = new QAction(sidePanel);
    texts.text(actionGameTree, QT_TRANSLATE_NOOP("MainWindow", "&Game Tree"));
    actionGameTree->setObjectName(QStringLiteral("actionGameTree"));
    actionGameTree->setCheckable(true);
    // Restored before the toggled signal is connected, so starting up does not write the setting
    // back; visibility is therefore set by hand on the next line.
    actionGameTree->setChecked(Settings().value(kSettingKey, false).toBool());
    setVisible(actionGameTree->isChecked());
    view->addAction(actionGameTree);
    connect(actionGameTree, &QAction::toggled, this, [this](bool on) {
        Settings().setValue(kSettingKey, on);
        setVisible(on);
    });

    // Up and Down are keys of the picture and the board only: a text box keeps its own.
    for (const bool down : {false, true}) {
        // One action serves both widgets. With WidgetShortcut it fires only while a widget it was
        // added to has the focus, so it has to be added to the picture and to the board.
        auto* key = new QAction(this);
        key->setObjectName(down ? QStringLiteral("NextVariationKey")
                                : QStringLiteral("PreviousVariationKey"));
        key->setShortcut(QKeySequence(down ? Qt::Key_Down : Qt::Key_Up));
        key->setShortcutContext(Qt::WidgetShortcut);
        addAction(key);
        board->addAction(key);
        connect(key, &QAction::triggered, this, [this, down] { goToVariation(down); });
    }
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

void GameTreeView::follow(const ModelChange& change) {
    if (!change.any(kTreeParts)) return;
    // A new game could sit at the old one's address with a matching revision, which refresh could
    // not tell apart. The flag is cleared before the visibility test so that a replacement made
    // while hidden is not missed.
    if (change.replaced()) laidOut_ = false;
    if (!isVisible()) return;  // made when shown
    // Must come before the scrolling, as bringShownIntoView looks the node up in layout_ without
    // refreshing it.
    refresh();
    bringShownIntoView();
    // Needed even when the layout stayed the same: the ring or the shown line may have moved.
    viewport()->update();
}

const TreeLayout& GameTreeView::layout() {
    refresh();
    return layout_;
}

// Works in three steps: try to extend by one node, otherwise lay out anew if anything is stale,
// then rebuild line_ if its end changed. When nothing changed it costs a few comparisons, so
// callers can use it freely.
void GameTreeView::refresh() {
    const SgfGame* game = model_.tree();
    // A move played at the end of the line extends the picture instead of laying it out
    // anew, which costs milliseconds on a long game with every move.
    // A mark or a comment leaves the layout as it is.
    if (laidOut_ && game && treeOf_ == game && revision_ + 1 == model_.treeShapeRevision() &&
        layout_.extend(game->tree, static_cast<GameTree::Node>(game->tree.nodeCount() - 1))) {
        // Reached only when the model is exactly one shape change ahead and extend took the newest
        // node: laid out at 41, the model at 42. At 43, or when extend refuses, revision_ stays
        // behind and the next test lays out everything.
        revision_ = model_.treeShapeRevision();
        updateScrollBars();
    }
    if (!laidOut_ || revision_ != model_.treeShapeRevision() || treeOf_ != game) {
        layout_ = game ? TreeLayout(game->tree) : TreeLayout();
        laidOut_ = true;
        revision_ = model_.treeShapeRevision();
        treeOf_ = game;
        // Forgetting the end forces line_ to be rebuilt below, since in a new layout the same node
        // number may have other ancestors.
        lineEnd_ = GameTree::kNoNode;
        line_.clear();
        updateScrollBars();
    }
    // The last node settles the whole line, as each node has one parent. From end 7 with parents 4
    // and 0 the walk collects 7, 4, 0, and reversing gives 0, 4, 7, so that line_[1] is the node
    // in column 1, as onLine expects.
    const GameTree::Node end = game && !game->line.empty() ? game->line.back() : GameTree::kNoNode;
    if (end != lineEnd_) {
        line_.clear();
        for (GameTree::Node n = end; n != GameTree::kNoNode; n = game->tree.parent(n))
            line_.push_back(n);
        std::reverse(line_.begin(), line_.end());
        lineEnd_ = end;
    }
}

// With 30 columns the width is 22 + 660 = 682 pixels, so a viewport of 300 scrolls from 0 to 382.
// A picture smaller than the viewport gets the range 0 to 0.
void GameTreeView::updateScrollBars() {
    const QSize area = viewport()->size();
    const int width = 2 * kMargin + static_cast<int>(layout_.columns()) * kCell;
    const int height = 2 * kMargin + static_cast<int>(layout_.rows()) * kCell;
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
}

// A node scrolled out of view still gets its place, which then lies outside the viewport's
// rectangle.
QPoint GameTreeView::centreOf(GameTree::Node n) {
    refresh();
    if (!layout_.holds(n)) return {-1, -1};
    return {centre(layout_.column(n)) - horizontalScrollBar()->value(),
            centre(layout_.row(n)) - verticalScrollBar()->value()};
}

// Expects a refreshed layout. Scrolls only when the stone is within a cell of an edge or beyond
// it, so short walks do not shift the picture.
void GameTreeView::bringShownIntoView() {
    const GameTree::Node shown = model_.shownNode();
    if (!layout_.holds(shown)) return;
    const QPoint at = centreOf(shown);
    const QRect area = viewport()->rect().adjusted(kCell, kCell, -kCell, -kCell);
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The stone goes to the middle: in a viewport 300 wide, one at x 290 is past the limit of 277,
    // so the bar moves by 140 and the stone lands at 150. The bar clamps the value near the ends
    // of its range.
    if (at.x() < area.left() || at.x() > area.right())
        h->setValue(h->value() + at.x() - viewport()->width() / 2);
    if (at.y() < area.top() || at.y() > area.bottom())
        v->setValue(v->value() + at.y() - viewport()->height() / 2);
}

bool GameTreeView::goToVariation(bool down) {
    const SgfGame* game = model_.tree();
    const GameTree::Node shown = model_.shownNode();
    if (!game || shown == GameTree::kNoNode) return false;
    const GameTree::Node to = NeighbourVariation(game->tree, shown, down);
    return to != GameTree::kNoNode && model_.goToNode(to);
}

void GameTreeView::paintEvent(QPaintEvent* event) {
    refresh();
    QPainter p(viewport());
    // The viewport's automatic background is off, so the exposed area is filled here, before the
    // return for an empty tree.
    p.fillRect(event->rect(), palette().base());
    const SgfGame* game = model_.tree();
    if (!game || layout_.nodes().empty()) return;
    const GameTree& tree = game->tree;
    p.setRenderHint(QPainter::Antialiasing);

    // Shifts to coordinates in which cell k has its centre at 22k, so that the margin drops out of
    // the arithmetic below.
    const int dx = horizontalScrollBar()->value() - kMargin;
    const int dy = verticalScrollBar()->value() - kMargin;
    const QRect seen = event->rect().translated(dx, dy);
    // Gives the cell before the nearest one, not below 0: pixel 100 is nearest to cell 5 and gives
    // 4. The spare cell matters because rings, links and notes reach beyond their own cell.
    const auto first = [](int pixels) {
        return static_cast<std::uint32_t>(std::max(0, (pixels + kCell / 2) / kCell - 1));
    };
    const std::uint32_t c0 = first(seen.left()), r0 = first(seen.top());
    // The ends are exclusive: a right edge at pixel 300 is nearest to cell 14, first gives 13, and
    // adding 3 stops before 16, so cell 15 is still drawn.
    const std::uint32_t c1 = std::min<std::uint32_t>(layout_.columns(), first(seen.right()) + 3);
    const std::uint32_t r1 = std::min<std::uint32_t>(layout_.rows(), first(seen.bottom()) + 3);
    const auto x = [&](std::uint32_t c) { return centre(c) - horizontalScrollBar()->value(); };
    const auto y = [&](std::uint32_t r) { return centre(r) - verticalScrollBar()->value(); };

    const QColor text = palette().text().color();
    QColor faint = text;
    faint.setAlphaF(0.35);
    const QPen strong(text, 2.5), weak(faint, 1);

    // Joints: down the parent's column, then across to the variation's first node.
    for (std::uint32_t c = c0 > 0 ? c0 - 1 : 0; c < c1; ++c)
        for (auto [b, e] = layout_.joinedIn(c); b != e; ++b) {
            const TreeLayout::Segment& s = layout_.segments()[*b];
            // Tests both ends of the joint, since one may cross the view with neither end in it:
            // with rows 4 to 6 seen, a joint from row 2 to row 9 is still drawn.
            if (s.row < r0 || s.parentRow >= r1) continue;
            const GameTree::Node head = layout_.nodes()[s.first];
            // The head alone is enough to test, because a line that holds a node also holds its
            // parent.
            p.setPen(onLine(head, s.column) ? strong : weak);
            p.drawLine(x(c), y(s.parentRow), x(c), y(s.row));
            p.drawLine(x(c), y(s.row), x(s.column), y(s.row));
        }

    const GameTree::Node shown = model_.shownNode();
    const QColor black(20, 20, 20), white(250, 250, 250);
    // Stones come after all joints so that they lie over the ends of the lines.
    for (std::uint32_t r = r0; r < r1; ++r)
        for (auto [b, e] = layout_.inRow(r); b != e; ++b) {
            const TreeLayout::Segment& s = layout_.segments()[*b];
            // A segment covers the columns from s.column up to but not including s.column +
            // s.length: one at column 5 of length 4 ends with 8 and is skipped when c0 is 9.
            if (s.column >= c1 || s.column + s.length <= c0) continue;
            const std::uint32_t from = std::max(s.column, c0);
            const std::uint32_t to = std::min(s.column + s.length, c1);
            // The links between neighbours, strong where both are on the shown line.
            for (std::uint32_t c = from; c + 1 < to; ++c) {
                // A segment's nodes lie side by side in nodes(): with first 40 and column 5, the
                // node in column 7 is number 42 of that list.
                const GameTree::Node a = layout_.nodes()[s.first + (c - s.column)];
                const GameTree::Node n = layout_.nodes()[s.first + (c + 1 - s.column)];
                p.setPen(onLine(a, c) && onLine(n, c + 1) ? strong : weak);
                p.drawLine(x(c), y(r), x(c + 1), y(r));
            }
            // A second pass over the same columns, so that no link is drawn over a stone already
            // painted.
            for (std::uint32_t c = from; c < to; ++c) {
                const GameTree::Node n = layout_.nodes()[s.first + (c - s.column)];
                const bool lined = onLine(n, c);
                const QPoint at(x(c), y(r));
                // The ring is drawn before the opacity is lowered, so it keeps its full strength
                // on a node off the shown line as well.
                if (n == shown) {
                    p.setPen(QPen(QColor(220, 40, 40), 2));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(at, kMark, kMark);
                }
                p.setOpacity(lined ? 1.0 : 0.55);
                p.setPen(QPen(text, 1));
                if (tree.has(n, "B")) {
                    p.setBrush(black);
                    p.drawEllipse(at, kStone, kStone);
                } else if (tree.has(n, "W")) {
                    p.setBrush(white);
                    p.drawEllipse(at, kStone, kStone);
                } else {
                    // A node with neither B nor W, such as a root that holds only game
                    // information, gets a small square.
                    p.setBrush(faint);
                    p.drawRect(QRect(at - QPoint(3, 3), QSize(7, 7)));
                }
                // A node's annotations ("!", "?!", "*"), small at its upper right.
                if (const std::string note = NoteOf(tree, n); !note.empty()) {
                    QFont small = p.font();
                    small.setPixelSize(9);
                    small.setBold(true);
                    p.setFont(small);
                    p.setPen(QColor(200, 30, 30));
                    p.drawText(QRect(at.x() + kMark, at.y() - kCell / 2, kCell, kCell / 2),
                               Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(note));
                }
                // Restored for each node, or the next ring and the links of the next row would be
                // drawn faint.
                p.setOpacity(1.0);
            }
        }
}

GameTree::Node GameTreeView::nodeAtPoint(QPoint viewportPoint) {
    refresh();
    const QPoint at =
        viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Tested before dividing, because integer division rounds toward zero: -5 / 22 is 0 and would
    // hit the first column.
    if (at.x() < 0 || at.y() < 0) return GameTree::kNoNode;
    return layout_.nodeAt(static_cast<std::uint32_t>(at.x() / kCell),
                          static_cast<std::uint32_t>(at.y() / kCell));
}

void GameTreeView::mousePressEvent(QMouseEvent* event) {
    // Accepted whatever the button, so that the press does not travel on to the side panel.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const GameTree::Node n = nodeAtPoint(event->position().toPoint());
    if (n != GameTree::kNoNode) model_.goToNode(n);
}

// The menu deletes itself when closed, so a caller pops it up and does not keep the pointer. The
// result is not null: without a game or for a number past the last node it is an empty menu.
QMenu* GameTreeView::menuFor(GameTree::Node n) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const SgfGame* game = model_.tree();
    if (!game || n >= game->tree.nodeCount()) return menu;
    const GameTree& tree = game->tree;
    const GameTree::Node start = VariationStart(tree, n);
    // The commands run after this method has returned, so they capture node numbers by value and
    // not the references used here.
    const auto add = [&](const char* name, const QString& text, bool enabled, auto command) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, command);
    };
    add("DeleteVariation", tr("&Delete This Variation"), start != GameTree::kNoNode,
        [this, start] { model_.deleteVariation(start); });
    // A node is on the main line when it and each ancestor below the root is a first child. For
    // the path 0, 3, 8 where 8 is the second child of 3, main turns false and the entry is
    // enabled; for the root the loop does not run and the entry stays disabled.
    bool main = true;
    for (GameTree::Node a = n; tree.parent(a) != GameTree::kNoNode; a = tree.parent(a))
        main = main && tree.firstChild(tree.parent(a)) == a;
    add("MakeMainLine", tr("&Make This the Main Line"), !main,
        [this, n] { model_.makeMainLine(n); });
    // Without a variation both flags are true, which disables both moves, and the short circuit
    // keeps kNoNode from being looked up in the tree.
    const bool first = start == GameTree::kNoNode || tree.firstChild(tree.parent(start)) == start;
    const bool last = start == GameTree::kNoNode || tree.nextSibling(start) == GameTree::kNoNode;
    add("MoveVariationUp", tr("Move Variation &Up"), !first,
        [this, start] { model_.moveVariation(start, true); });
    add("MoveVariationDown", tr("Move Variation D&own"), !last,
        [this, start] { model_.moveVariation(start, false); });
    menu->addSeparator();
    add("CopyPosition", tr("&Copy Position as SGF"), true, [this, n] {
        // The text is made when the entry is chosen; an empty result leaves the clipboard as it
        // was.
        const std::string sgf = model_.positionSgf(n);
        if (!sgf.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(sgf));
    });
    // One stray move and what follows it, where the variation may begin further up.
    add("DeleteFromHere", tr("Delete from &Here"), tree.parent(n) != GameTree::kNoNode,
        [this, n] { model_.deleteVariation(n); });
    return menu;
}

// The function is kept in the connection and asked at each request, so it answers for the rows of
// that moment and whatever it refers to must live as long as the connection.
void GameTreeView::offerMenuOn(QListWidget* list, std::function<GameTree::Node(int)> nodeOfRow) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QListWidget::customContextMenuRequested, this,
            [this, list, nodeOfRow = std::move(nodeOfRow)](const QPoint& at) {
                // Below the last row itemAt gives null and row gives -1, so nodeOfRow has to
                // answer -1 with kNoNode.
                const GameTree::Node n = nodeOfRow(list->row(list->itemAt(at)));
                if (n != GameTree::kNoNode) menuFor(n)->popup(list->viewport()->mapToGlobal(at));
            });
}

void GameTreeView::contextMenuEvent(QContextMenuEvent* event) {
    // Received for the viewport, in its coordinates.
    const GameTree::Node n = nodeAtPoint(event->pos());
    if (n == GameTree::kNoNode) return;
    menuFor(n)->popup(event->globalPos());
    event->accept();
}

// The layout is counted in cells and does not depend on the size; only the scroll ranges do.
void GameTreeView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Makes up for the changes follow passed over while the picture was hidden.
void GameTreeView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    refresh();
    bringShownIntoView();
}
