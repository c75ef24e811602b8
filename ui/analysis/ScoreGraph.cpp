/*
 * Paints a line of score estimates as a graph and turns a mouse position on it back into a step.
 * The setters store what they are given and ask for a repaint; paintEvent then draws from that
 * state, placing steps with xOfStep and scores by scale. A left press or drag runs the other way,
 * through stepAt and choose to the stepChosen callback. The upright line moves only when the owner
 * calls setShownStep.
 */
#include "ui/analysis/ScoreGraph.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kMargin = 4;

}  // namespace

QString ScoreLeadText(double score) {
    // The size becomes text before the sign is looked at, so a lead that is written as 0 gets no
    // side's letter.
    const std::string points = SgfValueText(std::abs(score));
    if (points == "0") return QStringLiteral("0");
    return (score > 0 ? QCoreApplication::translate("ScoreGraph", "B+%1", "Black leads by %1 points")
                      : QCoreApplication::translate("ScoreGraph", "W+%1", "White leads by %1 points"))
        .arg(QString::fromStdString(points));
}

ScoreGraph::ScoreGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScoreGraph"));
    setCursor(Qt::PointingHandCursor);
    // Qt no longer clears the widget before a paint, so paintEvent must fill the whole rect first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScoreGraph::setEstimates(const LineEstimates& estimates, std::int32_t lastStep) {
    estimates_ = estimates;
    // Held at 0 or more, so that the clamps to 0 .. lastStep_ in stepAt and paintEvent keep their
    // bounds in order.
    lastStep_ = std::max<std::int32_t>(lastStep, 0);
    update();
}

void ScoreGraph::setShownStep(std::int32_t step) {
    if (step == shown_) return;
    shown_ = step;
    update();
}

void ScoreGraph::setTurningPoints(std::vector<std::int32_t> steps) {
    turning_ = std::move(steps);
    update();
}

QRect ScoreGraph::plot() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

double ScoreGraph::scale() const {
    double most = 0;
    for (const std::optional<double>& e : estimates_)
        if (e) most = std::max(most, std::abs(*e));
    // A largest lead of 23.5 gives 30; with no estimates the result is 10, so paintEvent can
    // divide by it.
    return std::max(10.0, std::ceil(most / 10) * 10);
}

int ScoreGraph::xOfStep(std::int32_t step) const {
    const QRect p = plot();
    if (lastStep_ <= 0) return p.left();
    // The last step falls on the plot's last column. In a widget 200 wide the plot has 192 columns
    // from x 4, so step 50 of 100 is at 4 + round(95.5) = 100, and stepAt(100) gives round(50.26)
    // = 50 again.
    return p.left() + int(std::lround(double(p.width() - 1) * step / lastStep_));
}

std::int32_t ScoreGraph::stepAt(int x) const {
    const QRect p = plot();
    if (lastStep_ <= 0 || p.width() <= 1) return 0;
    const double at = double(x - p.left()) * lastStep_ / (p.width() - 1);
    return std::clamp<std::int32_t>(std::int32_t(std::lround(at)), 0, lastStep_);
}

void ScoreGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRect p = plot();
    const double top = scale();
    const auto yOf = [&](double score) {
        // A score of top lands on the first row, 0 in the middle and -top on the last row.
        return p.top() + (p.height() - 1) * (top - score) / (2 * top);
    };
    // The middle line: an even game; Black's lead above it.
    painter.setPen(QPen(palette().mid().color(), 1, Qt::DashLine));
    painter.drawLine(QPointF(p.left(), yOf(0)), QPointF(p.right(), yOf(0)));
    painter.setPen(palette().text().color());
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    painter.setFont(small);
    painter.drawText(p, Qt::AlignLeft | Qt::AlignTop, ScoreLeadText(top));
    painter.drawText(p, Qt::AlignLeft | Qt::AlignBottom, ScoreLeadText(-top));

    painter.setRenderHint(QPainter::Antialiasing);
    // Each estimate thin, and the two-step average bold: an engine's estimate leans
    // towards the side that has just moved, which the average cancels.
    const auto line = [&](const std::function<std::optional<double>(std::size_t)>& at) {
        QPainterPath path;
        bool open = false;
        for (std::size_t s = 0; s < estimates_.size(); ++s) {
            const std::optional<double> e = at(s);
            // A step without an estimate breaks the line: the next one starts a new piece instead
            // of being joined across the gap.
            if (!e) {
                open = false;
                continue;
            }
            const QPointF point(xOfStep(std::int32_t(s)), yOf(*e));
            if (open)
                path.lineTo(point);
            else
                path.moveTo(point);
            open = true;
        }
        return path;
    };
    painter.setPen(QPen(palette().mid().color(), 1));
    painter.drawPath(line([this](std::size_t s) { return estimates_[s]; }));
    painter.setPen(QPen(palette().text().color(), 2));
    painter.drawPath(line([this](std::size_t s) { return EvenedEstimate(estimates_, s); }));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x40, 0x20));
    for (const std::int32_t s : turning_) {
        // Steps and estimates come through separate setters, so a step may have no estimate here.
        if (s < 0 || std::size_t(s) >= estimates_.size() || !estimates_[std::size_t(s)]) continue;
        const double at = EvenedEstimate(estimates_, std::size_t(s)).value_or(*estimates_[std::size_t(s)]);
        painter.drawEllipse(QPointF(xOfStep(s), yOf(at)), 3.5, 3.5);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x30, 0x70, 0xD0), 1));
    const int x = xOfStep(std::clamp(shown_, 0, lastStep_));
    painter.drawLine(x, p.top(), x, p.bottom());
}

void ScoreGraph::choose(int x) {
    const std::int32_t step = stepAt(x);
    // A drag within one step calls back once, as long as that step is shown. mousePressEvent
    // resets chosen_ to -1, which no step equals, so a press reports its step even when it is
    // already shown.
    if (step == chosen_ && step == shown_) return;
    chosen_ = step;
    if (stepChosen) stepChosen(step);
}

void ScoreGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    chosen_ = -1;
    choose(event->position().toPoint().x());
}

void ScoreGraph::mouseMoveEvent(QMouseEvent* event) {
    // In a move event the held buttons are in buttons(); button() is always NoButton there.
    if (event->buttons() & Qt::LeftButton) choose(event->position().toPoint().x());
}
