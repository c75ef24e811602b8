/*
 * Offers the board themes and the territory marks in the View menu and keeps both choices in the
 * settings. A choice is stored and then redraw_ is called; apply hands the current choices to a
 * painter, so it belongs before that painter draws.
 */
#include "BoardLook.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include "Settings.h"

#include "BoardView.h"
#include "Translatable.h"

namespace {

const QString kThemeKey = QStringLiteral("view/boardTheme");
const QString kMarksKey = QStringLiteral("view/territoryMarks");

}  // namespace

BoardLook::BoardLook(QWidget* window, QMenu* view, Translatable& texts,
                     std::function<void()> redraw)
    : QObject(window),
      redraw_(std::move(redraw)),
      theme_(&boardThemeByKey(Settings().value(kThemeKey).toString())) {
    Board1 = new QMenu(view);
    Board1->setObjectName(QStringLiteral("Board1"));
    Board1->setFont(view->font());
    texts.title(Board1, QT_TRANSLATE_NOOP("TForm1", "Boa&rd"));
    group_ = new QActionGroup(this);
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        auto* a = new QAction(Board1);
        texts.text(a, t.name);
        a->setObjectName(QStringLiteral("BoardTheme_%1").arg(QLatin1String(t.key)));
        a->setCheckable(true);
        a->setChecked(&t == theme_);
        group_->addAction(a);
        Board1->addAction(a);
        // setTheme checks the item itself, which emits toggled but not triggered, so this
        // connection does not call itself again.
        connect(a, &QAction::triggered, this, [this, id] { setTheme(id); });
        themeItems[id] = a;
    }
    TerritoryMarks1 = new QAction(window);
    texts.text(TerritoryMarks1, QT_TRANSLATE_NOOP("TForm1", "&Territory Marks"));
    TerritoryMarks1->setObjectName(QStringLiteral("TerritoryMarks1"));
    TerritoryMarks1->setCheckable(true);
    // Set before the connection below, so restoring the saved state neither writes it back nor
    // calls redraw_.
    TerritoryMarks1->setChecked(Settings().value(kMarksKey, false).toBool());
    connect(TerritoryMarks1, &QAction::toggled, this, [this](bool on) {
        Settings().setValue(kMarksKey, on);
        redraw_();
    });
    view->addSeparator();
    view->addMenu(Board1);
    view->addAction(TerritoryMarks1);
}

void BoardLook::setTheme(int id, bool remember) {
    theme_ = &boardTheme(id);
    // The index comes from the theme found, not from id: an id of 7 falls back to Classic and
    // checks item 0. The exclusive group unchecks the others.
    themeItems[theme_->id]->setChecked(true);
    if (remember) Settings().setValue(kThemeKey, QString::fromLatin1(theme_->key));
    redraw_();
}

void BoardLook::apply(BoardPainter& painter, const std::optional<StoneBoard>& territory) const {
    painter.setTheme(*theme_);
    if (territory && TerritoryMarks1->isChecked()) painter.setTerritory(&*territory);
}
