#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "ui/board/BoardTheme.h"
#include "game/TerritoryCount.h"

class QAction;
class QActionGroup;
class QMenu;
class BoardPainter;
class QWidget;
class Translatable;

// How the board looks: its theme, chosen under View > Board (Classic, Wood, Dark) and
// remembered between runs, and whether the territory of a count is shown as small marks
// (View > Territory Marks) instead of the filled board. Each choice redraws at once.
class BoardLook : public QObject {
    Q_OBJECT
public:
    // Appends the Board menu and the Territory Marks item to the View menu `view` of
    // `window`; `redraw` draws the board again when a choice changes.
    BoardLook(QWidget* window, QMenu* view, Translatable& texts, std::function<void()> redraw);

    QMenu* boardMenu = nullptr;
    QAction* themeItems[BoardTheme::kCount] = {};
    QAction* actionTerritoryMarks = nullptr;

    const BoardTheme& theme() const { return *theme_; }
    // Chooses and draws the theme `id`, remembered for the next run unless told not to.
    void setTheme(int id, bool remember = true);
    // Gives `painter` the theme, and `territory` (a count's owner of each point) when
    // territory is to be marked.
    void apply(BoardPainter& painter, const std::optional<StoneBoard>& territory) const;

signals:
    // Another theme was chosen: what else takes its colours follows.
    void themeChanged(const BoardTheme& theme);

private:
    std::function<void()> redraw_;
    const BoardTheme* theme_;
    QActionGroup* group_ = nullptr;
};
