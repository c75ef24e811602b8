/*
 * Offers the board's theme and the territory marks as View menu items and hands the choice to a
 * BoardPainter. The constructor reads the saved choices and sets up the items; a later choice is
 * saved and then redrawn. A painter learns of the choice through apply, so that call has to come
 * before the board is drawn.
 */
#include "ui/board/BoardLook.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include "ui/settings/Settings.h"

#include "ui/board/BoardView.h"
#include "ui/language/Translatable.h"

namespace {

const QString kThemeKey = QStringLiteral("view/boardTheme");
const QString kMarksKey = QStringLiteral("view/territoryMarks");

}  // namespace

BoardLook::BoardLook(QWidget* window, QMenu* view, Translatable& texts,
                     std::function<void()> redraw)
    : QObject(window),
      redraw_(std::move(redraw)),
      theme_(&boardThemeByKey(Settings().value(kThemeKey).toString())) {
    boardMenu = new QMenu(view);
    boardMenu->setObjectName(QStringLiteral("boardMenu"));
    boardMenu->setFont(view->font());
    texts.title(boardMenu, QT_TRANSLATE_NOOP("MainWindow", "Boa&rd"));
    group_ = new QActionGroup(this);
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        auto* a = new QAction(boardMenu);
        texts.text(a, t.name);
        a->setObjectName(QStringLiteral("BoardTheme_%1").arg(QLatin1String(t.key)));
        a->setCheckable(true);
        // Both addresses point into the one table of themes, so the saved theme's item is the one
        // checked.
        a->setChecked(&t == theme_);
        group_->addAction(a);
        boardMenu->addAction(a);
        // triggered comes from the user's choice and not from setChecked, so setTheme does not
        // call itself.
        connect(a, &QAction::triggered, this, [this, id] { setTheme(id); });
        themeItems[id] = a;
    }
    actionTerritoryMarks = new QAction(window);
    texts.text(actionTerritoryMarks, QT_TRANSLATE_NOOP("MainWindow", "&Territory Marks"));
    actionTerritoryMarks->setObjectName(QStringLiteral("actionTerritoryMarks"));
    actionTerritoryMarks->setCheckable(true);
    actionTerritoryMarks->setChecked(Settings().value(kMarksKey, false).toBool());
    // Connected after the saved state is set, so that building the menu neither writes the
    // settings nor calls redraw_.
    connect(actionTerritoryMarks, &QAction::toggled, this, [this](bool on) {
        Settings().setValue(kMarksKey, on);
        redraw_();
    });
    view->addSeparator();
    view->addMenu(boardMenu);
    view->addAction(actionTerritoryMarks);
}

void BoardLook::setTheme(int id, bool remember) {
    theme_ = &boardTheme(id);
    // Indexed by the found theme's id, not the argument: an unknown id has become Classic by now,
    // which keeps the index inside themeItems.
    themeItems[theme_->id]->setChecked(true);
    if (remember) Settings().setValue(kThemeKey, QString::fromLatin1(theme_->key));
    redraw_();
    emit themeChanged(*theme_);
}

void BoardLook::apply(BoardPainter& painter, const std::optional<StoneBoard>& territory) const {
    painter.setTheme(*theme_);
    if (territory && actionTerritoryMarks->isChecked()) painter.setTerritory(&*territory);
}
