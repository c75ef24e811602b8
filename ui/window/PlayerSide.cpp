#include "ui/window/PlayerSide.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ui/board/BoardTheme.h"
#include "ui/clock/GameClock.h"
#include "ui/window/MainWindow.h"

namespace {

// The smallest font a name is shrunk to before it is elided, as a share of the box's.
constexpr double kSmallestName = 0.6;

// A small stone: its own fill and a rim of the other colour, so it reads on any ground.
class StoneMark : public QWidget {
public:
    StoneMark(Stone side, QWidget* parent) : QWidget(parent), side_(side) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool black = side_ == Black;
        p.setPen(QPen(black ? Qt::white : Qt::black, 1.5));
        p.setBrush(black ? Qt::black : Qt::white);
        const qreal d = std::min(width(), height()) - 2;
        p.drawEllipse(QRectF((width() - d) / 2, (height() - d) / 2, d, d));
    }

private:
    Stone side_;
};

}  // namespace

PlayerSide::PlayerSide(MainWindow& form) : QObject(&form), form_(form) {
    // Beside each clock, on the side away from the box's other controls.
    auto mark = [](Stone side, QLabel* clock) {
        auto* w = new StoneMark(side, clock->parentWidget());
        w->setObjectName(side == Black ? QStringLiteral("BlackClockMark")
                                       : QStringLiteral("WhiteClockMark"));
        const QRect g = clock->geometry();
        w->setGeometry(g.right() - 2, g.top() + (g.height() - 11) / 2, 11, 11);
        w->hide();
        return w;
    };
    blackMark = mark(Black, form.blackClockLabel);
    whiteMark = mark(White, form.whiteClockLabel);
    blackNameView = makeView(form.blackNameEdit);
    whiteNameView = makeView(form.whiteNameEdit);
    // A clock starts and stops with the game's changes and the pause; the window's own
    // tenth-second timer catches anything else without a wake-up of its own.
    connect(form.actionPauseClock, &QAction::triggered, this, &PlayerSide::refreshMarks);
    connect(form.clockTimer, &QTimer::timeout, this, &PlayerSide::refreshMarks);
    // After the window, which puts the names into the boxes.
    subscription_ = form.model().subscribeWhile([this](const ModelChange& change) {
        if (change.any(GamePart::Step | GamePart::Played | GamePart::Status | GamePart::Clock))
            refreshMarks();
        if (change.has(GamePart::Names)) refreshNames();
    });
    refreshMarks();
    refreshNames();
}

void PlayerSide::refreshMarks() {
    const bool running = form_.game.clock.running && !form_.gameClock->paused() &&
                         form_.gameStatus == Play;
    const bool black = running && form_.game.clock.side == Black;
    const bool white = running && form_.game.clock.side != Black;
    if (blackMark->isVisible() != black) blackMark->setVisible(black);
    if (whiteMark->isVisible() != white) whiteMark->setVisible(white);
}

QLabel* PlayerSide::makeView(QLineEdit* box) {
    auto* view = new QLabel(box);
    view->setObjectName(box->objectName() + QStringLiteral("View"));
    view->setGeometry(box->rect());
    view->setPalette(box->palette());
    view->setAutoFillBackground(true);
    view->setAlignment(Qt::AlignVCenter | (box->layoutDirection() == Qt::RightToLeft
                                               ? Qt::AlignRight
                                               : Qt::AlignLeft));
    view->setContentsMargins(2, 0, 2, 0);
    // A click edits the name underneath.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->hide();
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, box, view] { fit(box, view); });
    return view;
}

void PlayerSide::applyTheme(const BoardTheme& theme) {
    const QColor windowText = form_.palette().color(QPalette::WindowText);
    auto paint = [](QWidget* w, const QColor& ground, const QColor& text) {
        QPalette p = w->palette();
        if (ground.isValid()) {
            p.setColor(QPalette::Window, ground);
            p.setColor(QPalette::Base, ground);
        }
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        w->setPalette(p);
    };
    struct Side {
        QGroupBox* box;
        QLineEdit* name;
        QLabel* view;
        QLabel* clock;
        QColor ground, text;
    };
    const QColor blackText = theme.blackBoxText.isValid() ? theme.blackBoxText : windowText;
    for (const Side& s : {Side{form_.blackBox, form_.blackNameEdit, blackNameView, form_.blackClockLabel,
                               theme.blackBox, blackText},
                          Side{form_.whiteBox, form_.whiteNameEdit, whiteNameView, form_.whiteClockLabel,
                               theme.whiteBox, theme.whiteBoxText}}) {
        paint(s.box, s.ground, s.text);
        paint(s.name, s.ground, s.text);
        paint(s.view, s.ground, s.text);
        // Black's clock stands on its box; White's has a ground of its own.
        paint(s.clock, s.clock->autoFillBackground() ? s.ground : QColor(), s.text);
    }
}

void PlayerSide::refreshNames() {
    fit(form_.blackNameEdit, blackNameView);
    fit(form_.whiteNameEdit, whiteNameView);
}

void PlayerSide::fit(QLineEdit* box, QLabel* view) {
    const QString name = box->text();
    const int room = box->width() - 6;
    QFont font = box->font();
    const int full = QFontMetrics(font).horizontalAdvance(name);
    box->setToolTip(full > room ? name : QString());
    if (full <= room || box->hasFocus()) {
        view->hide();
        return;
    }
    // Smaller, down to a share of the box's font; below that the name is elided.
    const int pixels = QFontInfo(font).pixelSize();
    int size = pixels;
    while (size > pixels * kSmallestName && QFontMetrics(font).horizontalAdvance(name) > room) {
        font.setPixelSize(--size);
    }
    view->setFont(font);
    const QFontMetrics m(font);
    view->setText(m.horizontalAdvance(name) <= room ? name : m.elidedText(name, Qt::ElideRight, room));
    view->setGeometry(box->rect());
    view->show();
    view->raise();
}

bool PlayerSide::eventFilter(QObject* watched, QEvent* event) {
    // The boxes lose the focus while the window is taken down too: nothing here may reach
    // the window, only the box and its view, and the view ends the call if it goes first.
    const auto type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Resize) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* view = box ? box->findChild<QLabel*>(box->objectName() + QStringLiteral("View"),
                                                   Qt::FindDirectChildrenOnly)
                         : nullptr;
        if (view) QTimer::singleShot(0, view, [this, box, view] { fit(box, view); });
    }
    return QObject::eventFilter(watched, event);
}
