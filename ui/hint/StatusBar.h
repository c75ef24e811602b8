#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "model/GameModel.h"
#include "model/GameStatus.h"

class GameHints;
class QLabel;
class QMainWindow;
class QStatusBar;
class StatusHint;
class Translatable;

// The status word shown for `status`: "PLAY", "PAUSE", "KILL", "FILL", "STOP".
QString statusWord(GameStatus status);

// The text `text` in the status panel `panel`: the panel widens from `baseWidth` up to
// `maxWidth` to show it whole; a longer text is elided (never cut inside a character)
// and the whole text goes into the panel's tooltip.
void setPanelText(QLabel* panel, const QString& text, int baseWidth, int maxWidth = 160);

// The window's status bar and its only writer: eight panels, the step (1), the player to
// move (3) and the game status (5) after their labels, the point under the mouse (6) and
// the hint line (7), whose sources the game decides in part itself (GameHints).
class StatusBar : public QObject {
    Q_OBJECT
public:
    static constexpr int kPanels = 8;

    // Puts the bar on `window`, its labels in the language of `texts`, showing `model`.
    StatusBar(const GameModel& model, QMainWindow* window, Translatable& texts);
    ~StatusBar() override;

    QStatusBar* bar = nullptr;
    QLabel* panels[kPanels] = {};
    // The hint line's sources; others say what they hold through it.
    StatusHint& hint() { return *hint_; }

    // Panel 6: the name of the point under the mouse; empty for none.
    void showPoint(const QString& name);
    // Panels 1, 3 and 5 from the model.
    void refresh();
    // A new language: the hint line and the panels' values again.
    void retranslate();
    // Widens each caption's panel to show it whole in the language shown, and gives the
    // bar's least width then: every caption and value whole, the hint line at its
    // narrowest, the bar's edges and size grip.
    int fitCaptions();
    // The hint line no wider at the least than the bar leaves it in a window `width`
    // wide, down to a few words: in a narrow window it gives way and elides, so that the
    // others keep their widths.
    void fitHintLine(int width);

private:
    void follow(const ModelChange& change);

    const GameModel& model_;
    StatusHint* hint_ = nullptr;
    std::unique_ptr<GameHints> gameHints_;
    GameModel::Subscription subscription_;
};
