#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ui/board/BoardView.h"
#include "ui/clock/GameClock.h"
#include "ui/board/PaintBox.h"
#include "ui/window/MainWindow.h"

// The record of a window's game, for a test to set up a position no command reaches.
struct GameSessionTestAccess {
    static GO& record(GameModel& session) { return session.record_; }
};
inline GO& recordOf(MainWindow& form) { return GameSessionTestAccess::record(form.model()); }

// The contrast of two colours as the web's accessibility guidelines define it, 1 to 21;
// text reads at 4.5 or more.
inline double contrastOf(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The point named like "D4" on a board: column letter (no I), row number from the top.
inline QPoint pointOf(const std::string& name) {
    const char letter = name[0];
    const int x = letter - 'A' - (letter > 'I' ? 1 : 0);
    const int y = std::stoi(name.substr(1)) - 1;
    return QPoint(x, y);
}

// A shown main window whose board panel is `board` pixels square, the clock's timer
// stopped and its time standing still unless the test moves it on, so that nothing
// changes between the test's steps.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>();
        form->clockTimer->stop();
        form->gameClock->setTimeSource([this] { return nowMs; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        fitBoard(700);
    }

    // Grows or shrinks the window until the room for the board is `side` high and at
    // least as wide, so the board panel squares itself to `side`.
    void fitBoard(int side) {
        for (int i = 0; i < 5; ++i) {
            QWidget* area = form->boardArea;
            const int dw = std::max(0, side + 20 - area->width());
            const int dh = side - area->height();
            if (dw == 0 && dh == 0) break;
            form->resize(form->width() + dw, form->height() + dh);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(form->boardArea->height(), side);
    }

    // Clicks `button` on the pixel of the point named `name`.
    void click(const std::string& name, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = pointOf(name);
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        QTest::mouseClick(form->boardBox, button, {}, QPoint(g.at(p.x()), g.at(p.y())));
    }

    // The last `n` lines of the message log.
    QStringList lastLines(int n) const {
        const QStringList lines = form->logLines();
        return lines.mid(std::max<qsizetype>(0, lines.size() - n));
    }

    QString panel(int i) const { return form->statusPanels[i]->text(); }
    // The hint line's text whole: a text too long for panel 7 is shown cut short, and
    // its tooltip has it whole.
    QString wholeHint() const {
        const QString tip = form->statusPanels[7]->toolTip();
        return tip.isEmpty() ? panel(7) : tip;
    }

    // Starts a new game of `size` lines with `handicap` through the two lists.
    void newGame(int size, int handicap = 0) {
        form->sizeCombo->setCurrentText(QString::number(size));
        form->handicapCombo->setCurrentText(QString::number(handicap));
        form->actionNew->trigger();
    }

    // `n` timer ticks, each 100 ms after the one before.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            nowMs += 100;
            form->gameClock->tick();
        }
    }

    std::unique_ptr<MainWindow> form;
    qint64 nowMs = 0;  // the window's monotonic time
};
