#pragma once

#include <QFrame>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "model/GameModel.h"
#include "ui/board/Canvas.h"

class BoardLook;
class BoardPainter;
class OffscreenImage;
class PaintBox;
class QPainter;
class RowNumbering;

// A press or a release of a mouse button on the board.
struct BoardClick {
    enum class Kind { Press, Release };
    Kind kind = Kind::Press;
    // The point under the mouse; none off the board.
    std::optional<QPoint> point;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
};

// A part that looks at the board's clicks before play does (edit mode, the computer).
class BoardClickTaker {
public:
    virtual ~BoardClickTaker() = default;
    // True when the part takes `click`: the parts after it and play never see it.
    virtual bool takeBoardClick(const BoardClick& click) = 0;
};

// The board as the window shows it: its room, the panel squared in it, the off-screen
// picture drawn from the model and the paint box that shows it; the marks drawn over it
// (an engine's hint, the count's territory, the estimated territory, the step's marks).
// It follows the model itself, and hands clicks to its takers in their order, the rest
// to play as pointClicked.
class BoardWidget : public QObject {
    Q_OBJECT
public:
    // The room goes into `parent`, and the board with it; `model` is drawn from now on.
    BoardWidget(const GameModel& model, QWidget* parent);
    ~BoardWidget() override;

    QWidget* area = nullptr;          // the room the panel fills before it squares itself
    QFrame* panel = nullptr;          // squared to a whole number of cells
    OffscreenImage* image = nullptr;  // the picture all drawing goes to
    PaintBox* box = nullptr;          // shows the picture and takes the mouse

    // The board's rows' numbering and look, given once the window has made them.
    void drawWith(const RowNumbering& rows, const BoardLook& look);
    // Whether stones show their step numbers; asked at every drawing.
    void setNumbers(std::function<bool()> shown);
    // The territory an estimate shows, or none; asked at every drawing.
    void setEstimatedTerritory(std::function<const StoneBoard*()> territory);
    // Marks drawn over the board on screen only, after the rest (a search's region), never
    // into a picture of the board.
    void setScreenMarks(std::function<void(BoardPainter&)> draw);
    // The parts that look at clicks before play, first first.
    void setClickTakers(std::vector<BoardClickTaker*> takers);

    int cellSize() const { return cellSize_; }
    int starRadius() const { return starRadius_; }
    // The point an engine's hint marks until the game changes; -1, -1 for none.
    QPoint hint() const { return hint_; }
    void showHint(QPoint point);
    // The territory of the count shown; none once the game moves on.
    const std::optional<StoneBoard>& countTerritory() const { return countTerritory_; }
    // Marks `owner` as the count's territory until the game moves on (a count made ends
    // up here by itself).
    void setCountTerritory(std::optional<StoneBoard> owner) { countTerritory_ = std::move(owner); }

    // Draws the whole board into the off-screen picture and asks the paint box to show it.
    void redraw();
    // Draws the board as it stands into `target`, whose logical size (pixels divided by
    // its device pixel ratio) should be the panel's: a picture export draws the same
    // board at twice the size by giving an image with ratio 2.
    void render(QImage& target);
    // The canvas that draws the on-screen board (tests record its calls).
    Canvas& canvas() { return canvas_; }

    // The room keeps space for a board of `lines` lines of cells `cell` pixels or more, and
    // is `leastWidth` wide at least; the side of that board.
    int keepRoomFor(int lines, int cell, int leastWidth);
    // The panel fills its room and squares itself to the game's size, as on a resize.
    void fitToRoom();
    void panelResized();
    // The mouse at (X, Y) in paint-box pixels.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);
    void mouseMoved(Qt::KeyboardModifiers modifiers, int X, int Y);

signals:
    // A click no taker took, on point (x, y).
    void pointClicked(QPoint point, Qt::MouseButton button);
    // The mouse is over point (x, y).
    void pointHovered(QPoint point);
    // The mouse left the board.
    void mouseLeft();

private:
    void follow(const ModelChange& change);
    // cellSize from the panel's width, the panel narrowed to a whole number of cells.
    void applyGeometryRule();
    void fillRoom();
    std::optional<QPoint> pointAt(int X, int Y) const;
    void dispatch(const BoardClick& click);
    bool pictureMatchesPanel() const;
    // Draws the board into the picture at the paint box's pixel ratio.
    void drawPicture();
    void paint(QPainter& painter);

    const GameModel& model_;
    const RowNumbering* rows_ = nullptr;
    const BoardLook* look_ = nullptr;
    std::function<bool()> numbers_;
    std::function<const StoneBoard*()> estimated_;
    std::function<void(BoardPainter&)> screenMarks_;
    std::vector<BoardClickTaker*> takers_;
    int cellSize_ = 0;
    int starRadius_ = 0;
    QPoint hint_{-1, -1};
    std::optional<StoneBoard> countTerritory_;
    Canvas canvas_;
    bool pictureStale_ = true;  // the record changed without a redraw (a pass)
    int resizeDepth_ = 0;
    GameModel::Subscription subscription_;
};
