#include "ui/board/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <utility>

#include "files/SgfMarkup.h"
#include "ui/board/BoardLook.h"
#include "ui/board/BoardView.h"
#include "ui/board/PaintBox.h"
#include "ui/board/RowNumbering.h"

namespace {

// A widget that says when it is resized and when it is pressed.
template <class Base>
class Room : public Base {
public:
    Room(QWidget* parent, std::function<void()> resized, std::function<void()> pressed)
        : Base(parent), resized_(std::move(resized)), pressed_(std::move(pressed)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        Base::resizeEvent(event);
        resized_();
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressed_();
        Base::mousePressEvent(event);
    }

private:
    std::function<void()> resized_, pressed_;
};

}  // namespace

BoardWidget::BoardWidget(const GameModel& model, QWidget* parent)
    : QObject(parent), model_(model) {
    // A click beside the board gives the review keys back to it.
    const auto takeFocus = [this] { box->setFocus(Qt::MouseFocusReason); };
    area = new Room<QWidget>(parent, [this] { fillRoom(); }, takeFocus);
    area->setObjectName(QStringLiteral("boardArea"));
    panel = new Room<QFrame>(area, [this] { panelResized(); }, takeFocus);
    panel->setObjectName(QStringLiteral("boardPanel"));
    // No frame of its own: the board's black outline is its edge, and the paint box must
    // start at the panel's corner so that picture and mouse share coordinates.
    panel->setFrameShape(QFrame::NoFrame);
    image = new OffscreenImage(panel);
    image->setObjectName(QStringLiteral("boardImage"));
    box = new PaintBox(panel);
    box->setObjectName(QStringLiteral("boardBox"));
    box->onPaint = [this](QPainter& p) { paint(p); };
    box->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        mousePressed(b, s, x, y);
    };
    box->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        mouseReleased(b, s, x, y);
    };
    box->onMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) { mouseMoved(s, x, y); };
    box->onMouseLeave = [this] { emit mouseLeft(); };
    // The review keys want the focus on the board, not in a name box; a click on the
    // board takes it back, Tab still reaches the boxes.
    box->setFocusPolicy(Qt::StrongFocus);
    // It goes with its widgets, after them: their handlers call it until they are gone.
    setParent(area);
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::drawWith(const RowNumbering& rows, const BoardLook& look) {
    rows_ = &rows;
    look_ = &look;
}

void BoardWidget::setNumbers(std::function<bool()> shown) { numbers_ = std::move(shown); }

void BoardWidget::setEstimatedTerritory(std::function<const StoneBoard*()> territory) {
    estimated_ = std::move(territory);
}

void BoardWidget::setScreenMarks(std::function<void(BoardPainter&)> draw) {
    screenMarks_ = std::move(draw);
}

void BoardWidget::setClickTakers(std::vector<BoardClickTaker*> takers) { takers_ = std::move(takers); }

void BoardWidget::showHint(QPoint point) {
    hint_ = point;
    redraw();
}

// ---------------------------------------------------------------- following the game

void BoardWidget::follow(const ModelChange& change) {
    using P = GamePart;
    // An engine's hint and a count's territory belong to the position they were made for.
    const GameParts moved = P::Board | P::Step | P::Status | P::Line | P::TreeShape | P::Editing |
                            kGameReplaced;
    // A pass leaves the old marker until something redraws, as the board always did.
    bool redraw = change.any(P::Board | P::Markup | P::Line | P::Editing | kGameReplaced);
    if (change.has(P::Step) && !change.has(P::Board)) pictureStale_ = true;
    if (change.any(moved | P::Info) && hint_.x() >= 0) {
        hint_ = QPoint(-1, -1);
        redraw = true;
    }
    if (change.has(P::Count) && !change.replaced() && model_.count())
        countTerritory_ = model_.count()->owner;
    else if (change.any(moved))
        countTerritory_.reset();
    if (change.replaced()) fitToRoom();
    if (redraw) this->redraw();
}

// ---------------------------------------------------------------- geometry

void BoardWidget::applyGeometryRule() {
    const BoardGeometry geometry = BoardGeometryFor(panel->width(), model_.record().size);
    cellSize_ = geometry.cell;
    panel->resize(geometry.side, panel->height());
    starRadius_ = geometry.starRadius();
}

void BoardWidget::fillRoom() { panel->setGeometry(area->rect()); }

void BoardWidget::fitToRoom() {
    // The panel takes its whole room again first: the last rule narrowed it for the old
    // size, and a new size measured from that width would shrink the board every time. A
    // hidden window has no room yet; showing it fits the panel.
    if (area->isVisible()) fillRoom();
    applyGeometryRule();
}

int BoardWidget::keepRoomFor(int lines, int cell, int leastWidth) {
    int side = cell * (lines + 1);
    while (BoardGeometryFor(side, lines).cell < cell) ++side;
    side = BoardGeometryFor(side, lines).side;
    area->setMinimumSize(std::max(leastWidth, side), side);
    return side;
}

void BoardWidget::panelResized() {
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(resizeDepth_);
    const int w = panel->width(), h = panel->height();
    if (w > h)
        panel->resize(h, h);
    else if (h > w)
        panel->resize(w, w);
    applyGeometryRule();
    // The rule's narrowing makes the panel higher than wide. On screen that resize runs
    // this handler again at once, which squares it; a panel not shown yet gets no event
    // for it (the window's first layout is one), so it is squared here.
    if (panel->height() > panel->width()) panel->resize(panel->width(), panel->width());
    box->setGeometry(panel->rect());
    // Resizing the panel above runs this handler again at once; the picture is drawn once,
    // by the outermost call, for the size it ends with.
    if (depth.n == 1) redraw();
}

// ---------------------------------------------------------------- drawing

void BoardWidget::render(QImage& target) {
    // The on-screen picture is drawn by the board's own canvas (its caches, its call log
    // in tests); any other picture by a canvas of its own.
    std::optional<Canvas> own;
    Canvas& canvas = &target == &image->picture ? canvas_ : own.emplace();
    const GO& game = model_.record();
    canvas.begin(&target);
    BoardPainter painter(game, canvas, panel->width(), panel->height(),
                         BoardGeometryFor(panel->width(), game.size));
    if (rows_) painter.setRowsFromBottom(rows_->fromBottom());
    // The shown step's marks, drawn over the board when there are any.
    const GameTree::Node shown = model_.shownNode();
    const SgfMarkup markup = shown == GameTree::kNoNode
                                 ? SgfMarkup{}
                                 : MarkupOf(model_.tree()->tree, shown, game.size);
    if (look_) look_->apply(painter, countTerritory_);
    if (countTerritory_ && model_.count()) painter.setDoubtful(&model_.count()->doubtful);
    if (!countTerritory_ && estimated_)
        if (const StoneBoard* territory = estimated_()) painter.setTerritory(territory);
    painter.drawBoard(numbers_ && numbers_(), markup.empty ? nullptr : &markup);
    // The judgement of the shown move, by its stone.
    if (const Point move = BoardPainter::shownMove(game); move.x >= 0 && shown != GameTree::kNoNode)
        if (const std::string note = MoveNoteOf(model_.tree()->tree, shown); !note.empty())
            painter.DrawMoveNote(move.x, move.y, QString::fromStdString(note));
    if (hint_.x() >= 0) painter.DrawHint(hint_.x(), hint_.y());
    if (screenMarks_ && &target == &image->picture) screenMarks_(painter);
    canvas.end();
}

bool BoardWidget::pictureMatchesPanel() const {
    const QImage& picture = image->picture;
    const qreal ratio = box->devicePixelRatioF();
    return !picture.isNull() && picture.devicePixelRatio() == ratio &&
           picture.size() == (QSizeF(panel->size()) * ratio).toSize();
}

void BoardWidget::drawPicture() {
    QImage& picture = image->picture;
    if (!pictureMatchesPanel()) {
        const qreal ratio = box->devicePixelRatioF();
        const QSize pixels = (QSizeF(panel->size()) * ratio).toSize();
        picture = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
    }
    render(picture);
    pictureStale_ = false;
}

void BoardWidget::redraw() {
    // A window not shown yet draws its board with its first paint: start-up maps the
    // window without drawing a board that the first layout would resize anyway.
    if (!area->window()->isVisible()) {
        pictureStale_ = true;
        return;
    }
    drawPicture();
    box->update();
}

void BoardWidget::paint(QPainter& painter) {
    if (pictureStale_ || !pictureMatchesPanel()) drawPicture();
    painter.drawImage(QPoint(0, 0), image->picture);
}

// ---------------------------------------------------------------- the mouse

std::optional<QPoint> BoardWidget::pointAt(int X, int Y) const {
    int x = 0, y = 0;
    if (!MapPoint(panel->width(), model_.record().size, X, Y, x, y)) return std::nullopt;
    return QPoint(x, y);
}

void BoardWidget::dispatch(const BoardClick& click) {
    for (BoardClickTaker* taker : takers_)
        if (taker->takeBoardClick(click)) return;
    if (click.kind == BoardClick::Kind::Press && click.point)
        emit pointClicked(*click.point, click.button);
}

void BoardWidget::mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X,
                               int Y) {
    dispatch({BoardClick::Kind::Press, pointAt(X, Y), button, modifiers});
}

void BoardWidget::mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X,
                                int Y) {
    dispatch({BoardClick::Kind::Release, pointAt(X, Y), button, modifiers});
}

void BoardWidget::mouseMoved(Qt::KeyboardModifiers, int X, int Y) {
    if (const auto point = pointAt(X, Y)) emit pointHovered(*point);
}
