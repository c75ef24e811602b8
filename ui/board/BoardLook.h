#pragma once

#include <QObject>
#include <optional>

#include "BoardTheme.h"
#include "TerritoryCount.h"

class QAction;
class QActionGroup;
class QMenu;
class BoardPainter;
class TForm1;

// How the board looks: its theme, chosen under View > Board (Classic, Wood, Dark) and
// remembered between runs, and whether the territory of a count is shown as small marks
// (View > Territory Marks) instead of the filled board. Each choice redraws at once.
class BoardLook : public QObject {
    Q_OBJECT
public:
    // Appends the Board menu and the Territory Marks item to the View menu of `form`.
    explicit BoardLook(TForm1& form);

    QMenu* Board1 = nullptr;
    QAction* themeItems[BoardTheme::kCount] = {};
    QAction* TerritoryMarks1 = nullptr;

    const BoardTheme& theme() const { return *theme_; }
    // Chooses and draws the theme `id`, remembered for the next run unless told not to.
    void setTheme(int id, bool remember = true);
    // The owner of each point a count gave to a side; kept until the game changes.
    void setTerritory(const StoneBoard& owner) { territory_ = owner; }
    const std::optional<StoneBoard>& territory() const { return territory_; }
    // Gives `painter` the theme, and the territory when it is to be marked.
    void apply(BoardPainter& painter) const;

private:
    TForm1& form_;
    const BoardTheme* theme_;
    QActionGroup* group_ = nullptr;
    std::optional<StoneBoard> territory_;
};
