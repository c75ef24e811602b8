#pragma once

#include <QAbstractScrollArea>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/GameStatus.h"
#include "files/GameTree.h"
#include "model/TreeLayout.h"
#include "model/GameModel.h"

class QAction;
class QListWidget;
class QMenu;
class Translatable;

// The game tree as a picture: a small stone per node in a column per depth and a row per
// variation, joined to its parent, the shown node ringed and the shown line drawn strong.
// A click on a node shows it; Up and Down, with the picture or the board focused, go to
// the variation above or below at the nearest branch. The layout is made once per tree
// revision, and only the part in view is painted, so that large trees scroll at once.
class GameTreeView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kCell = 22;  // pixels between node centres

    // The picture goes under the comments in `sidePanel`, its item on the View menu `view`
    // (hidden unless chosen there, which is remembered); `board` shares Up and Down.
    GameTreeView(GameModel& model, QWidget* sidePanel, QMenu* view, QWidget* board,
                 Translatable& texts);

    QAction* actionGameTree = nullptr;  // View > Game Tree

    // The layout as it is now made (for tests).
    const TreeLayout& layout();
    // The centre of node `n`'s stone in the viewport's coordinates; (-1, -1) when it has no place.
    QPoint centreOf(GameTree::Node n);
    // Up (`down` false) or Down: the neighbouring variation shown; false when there is none.
    bool goToVariation(bool down);
    // The context menu of node `n`: delete its variation, make its line the main line, move
    // its variation up or down, copy its position as SGF. Each is a command of the model.
    QMenu* menuFor(GameTree::Node n);
    // The same menu on the rows of `list`, whose row r shows node `nodeOfRow(r)`.
    void offerMenuOn(QListWidget* list, std::function<GameTree::Node(int)> nodeOfRow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    GameTree::Node nodeAtPoint(QPoint viewportPoint);
    // The layout and the shown line made again when the tree or its line changed.
    void refresh();
    void updateScrollBars();
    void bringShownIntoView();
    bool onLine(GameTree::Node n, std::uint32_t column) const {
        return column < line_.size() && line_[column] == n;
    }

    GameModel& model_;
    void follow(const ModelChange& change);
    GameModel::Subscription subscription_;
    TreeLayout layout_;
    bool laidOut_ = false;
    std::uint64_t revision_ = 0;
    const void* treeOf_ = nullptr;
    // The shown line's node by column, root to its last node.
    std::vector<GameTree::Node> line_;
    GameTree::Node lineEnd_ = GameTree::kNoNode;
};
