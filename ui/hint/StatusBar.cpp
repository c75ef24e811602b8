#include "ui/hint/StatusBar.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>

#include "ui/hint/GameHints.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

namespace {

constexpr int kStatusBarHeight = 19;
// What the hint line keeps at least when the window is at its smallest (it elides the rest).
constexpr int kSmallestHint = 60;
// What the bar takes beside its panels: its edge and the size grip.
constexpr int kStatusEdges = 18;
// Pixels a sunken panel's frame and text margins take from its width.
constexpr int kPanelPadding = 6;

struct StatusPanel {
    const char* text;
    int width;
    Qt::Alignment alignment;
    bool label;  // a label of the bar's own, not a value
};

const StatusPanel kStatusPanels[StatusBar::kPanels] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Current Step:"), 85, Qt::AlignRight, true},
    {"0", 30, Qt::AlignLeft, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Current Player:"), 100, Qt::AlignRight, true},
    {QT_TRANSLATE_NOOP("MainWindow", "Black"), 45, Qt::AlignLeft, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Game Status:"), 80, Qt::AlignRight, true},
    {QT_TRANSLATE_NOOP("MainWindow", "PLAY"), 40, Qt::AlignLeft, false},
    {"", 25, Qt::AlignHCenter, false},  // the point under the mouse, while it is over the board
    {QT_TRANSLATE_NOOP("MainWindow", "Press F1 to view help."), 257, Qt::AlignHCenter, false},
};

QString translated(const char* source) { return QCoreApplication::translate("MainWindow", source); }

}  // namespace

QString statusWord(GameStatus status) {
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("MainWindow", "PLAY"), QT_TRANSLATE_NOOP("MainWindow", "PAUSE"),
        QT_TRANSLATE_NOOP("MainWindow", "KILL"), QT_TRANSLATE_NOOP("MainWindow", "FILL"),
        QT_TRANSLATE_NOOP("MainWindow", "STOP")};
    if (status > Stop) return QString();
    return translated(words[status]);
}

void setPanelText(QLabel* panel, const QString& text, int baseWidth, int maxWidth) {
    baseWidth = std::max(baseWidth, panel->property("leastWidth").toInt());
    const QFontMetrics m(panel->font());
    const int need = m.horizontalAdvance(text) + kPanelPadding;
    const int width = std::clamp(need, baseWidth, std::max(baseWidth, maxWidth));
    if (panel->width() != width) panel->setFixedWidth(width);
    const bool whole = need <= width;
    panel->setText(whole ? text : m.elidedText(text, Qt::ElideRight, width - kPanelPadding));
    panel->setToolTip(whole ? QString() : text);
}

StatusBar::StatusBar(const GameModel& model, QMainWindow* window, Translatable& texts)
    : QObject(window), model_(model) {
    bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("statusLine"));
    bar->setFixedHeight(kStatusBarHeight);
    // The panels keep their widths but do not hold the window wide: Qt's gaps between them
    // and the size grip would make it wider than its bounds; a narrow window clips them.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QLabel(bar);
        if (kStatusPanels[i].label)
            texts.text(panel, kStatusPanels[i].text);
        else
            panel->setText(translated(kStatusPanels[i].text));
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        // The hint line takes what room the others leave: its texts run long.
        const bool hintLine = i == 7;
        if (hintLine)
            panel->setMinimumWidth(kStatusPanels[i].width);
        else
            panel->setFixedWidth(kStatusPanels[i].width);
        panel->setAlignment(kStatusPanels[i].alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(panel, hintLine ? 1 : 0);
        panels[i] = panel;
    }
    hint_ = new StatusHint(panels[7]);
    gameHints_ = std::make_unique<GameHints>(model_, *hint_);
    window->setStatusBar(bar);
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

StatusBar::~StatusBar() = default;

void StatusBar::follow(const ModelChange& change) {
    if (change.any(GamePart::Step | GamePart::Names | GamePart::Status)) refresh();
}

void StatusBar::showPoint(const QString& name) { panels[6]->setText(name); }

void StatusBar::refresh() {
    const GO& game = model_.record();
    // The step's panel widens to its whole number; below five digits it keeps its width.
    QLabel* stepPanel = panels[1];
    const QString step = QString::number(game.step);
    stepPanel->setText(step);
    const int wanted = std::max(kStatusPanels[1].width,
                                stepPanel->fontMetrics().horizontalAdvance(step) +
                                    2 * stepPanel->frameWidth() + 2 * stepPanel->margin() + 4);
    if (stepPanel->width() != wanted) stepPanel->setFixedWidth(wanted);
    const QString mover = game.toMove == White || game.toMove == Black
                              ? QString::fromStdString(model_.shownName(game.toMove))
                              : translated(QT_TRANSLATE_NOOP("MainWindow", "None"));
    setPanelText(panels[3], mover, kStatusPanels[3].width);
    setPanelText(panels[5], statusWord(model_.status()), kStatusPanels[5].width);
}

int StatusBar::fitCaptions() {
    const int gap = std::max(0, bar->layout()->spacing());
    int least = kStatusEdges + kSmallestHint;
    for (int i = 0; i < kPanels - 1; ++i) {
        QLabel* panel = panels[i];
        const int text = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->frameWidth() + 4;
        if (kStatusPanels[i].label) panel->setFixedWidth(std::max(kStatusPanels[i].width, text));
        least += panel->width() + gap;
    }
    return least;
}

void StatusBar::fitHintLine(int width) {
    const int gap = std::max(0, bar->layout()->spacing());
    int room = width - 2 - kStatusEdges;
    for (int i = 0; i < kPanels - 1; ++i) room -= panels[i]->width() + gap;
    const int least = std::clamp(room, kSmallestHint, kStatusPanels[7].width);
    if (panels[7]->minimumWidth() != least) panels[7]->setMinimumWidth(least);
}

void StatusBar::retranslate() {
    hint_->refresh();
    refresh();
}
