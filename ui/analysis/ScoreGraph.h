#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/ScoreEstimates.h"

// A lead from Black's side in the language's short form ("B+4.5", "W+3", "0"; ja "黒+4.5"),
// as the graph's scale and the turning points write it.
QString ScoreLeadText(double score);

// The score over a game's moves, as a review estimated it: Black's lead above the middle
// line, White's below, the shown step as an upright line and the turning points as dots.
// A click (or a drag) goes to the step under the mouse.
class ScoreGraph : public QWidget {
    Q_OBJECT
public:
    explicit ScoreGraph(QWidget* parent = nullptr);

    // What is drawn: the estimates by step over steps 0 .. `lastStep`, the step shown, the
    // turning points' steps.
    void setEstimates(const LineEstimates& estimates, std::int32_t lastStep);
    void setShownStep(std::int32_t step);
    void setTurningPoints(std::vector<std::int32_t> steps);
    const LineEstimates& estimates() const { return estimates_; }
    const std::vector<std::int32_t>& turningPoints() const { return turning_; }

    // The step drawn at x position `x` of the widget (held to the graph), and the x of `step`.
    std::int32_t stepAt(int x) const;
    int xOfStep(std::int32_t step) const;
    // The points the vertical scale reaches either way: the largest estimate's size rounded
    // up to 10, at least 10.
    double scale() const;

    // Called with the step a click or a drag is over.
    std::function<void(std::int32_t)> stepChosen;

    QSize sizeHint() const override { return {200, 96}; }
    QSize minimumSizeHint() const override { return {60, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect plot() const;
    void choose(int x);

    LineEstimates estimates_;
    std::int32_t lastStep_ = 0;
    std::int32_t shown_ = 0;
    std::vector<std::int32_t> turning_;
    std::int32_t chosen_ = -1;  // the step the last click or drag went to
};
