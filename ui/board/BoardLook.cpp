#include "BoardLook.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "BoardView.h"
#include "Unit1.h"

namespace {

const QString kThemeKey = QStringLiteral("view/boardTheme");
const QString kMarksKey = QStringLiteral("view/territoryMarks");

}  // namespace

BoardLook::BoardLook(TForm1& form)
    : QObject(&form),
      form_(form),
      theme_(&boardThemeByKey(QSettings().value(kThemeKey).toString())) {
    Board1 = new QMenu(form.View1);
    Board1->setObjectName(QStringLiteral("Board1"));
    Board1->setFont(form.View1->font());
    form.texts().title(Board1, QT_TRANSLATE_NOOP("TForm1", "&Board"));
    group_ = new QActionGroup(this);
    for (int id = 0; id < BoardTheme::kCount; ++id) {
        const BoardTheme& t = boardTheme(id);
        auto* a = new QAction(Board1);
        form.texts().text(a, t.name);
        a->setObjectName(QStringLiteral("BoardTheme_%1").arg(QLatin1String(t.key)));
        a->setCheckable(true);
        a->setChecked(&t == theme_);
        group_->addAction(a);
        Board1->addAction(a);
        connect(a, &QAction::triggered, this, [this, id] { setTheme(id); });
        themeItems[id] = a;
    }
    TerritoryMarks1 = new QAction(&form);
    form.texts().text(TerritoryMarks1, QT_TRANSLATE_NOOP("TForm1", "&Territory Marks"));
    TerritoryMarks1->setObjectName(QStringLiteral("TerritoryMarks1"));
    TerritoryMarks1->setCheckable(true);
    TerritoryMarks1->setChecked(QSettings().value(kMarksKey, false).toBool());
    connect(TerritoryMarks1, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(kMarksKey, on);
        form_.RedrawBoard();
    });
    form.View1->addSeparator();
    form.View1->addMenu(Board1);
    form.View1->addAction(TerritoryMarks1);

    // A count's territory belongs to the position it was made on.
    connect(&form, &TForm1::gameChanged, this, [this](GameChange what) {
        if (what != GameChange::Counted && what != GameChange::InfoEdited) territory_.reset();
    });
}

void BoardLook::setTheme(int id, bool remember) {
    theme_ = &boardTheme(id);
    themeItems[theme_->id]->setChecked(true);
    if (remember) QSettings().setValue(kThemeKey, QString::fromLatin1(theme_->key));
    form_.RedrawBoard();
}

void BoardLook::apply(BoardPainter& painter) const {
    painter.setTheme(*theme_);
    if (territory_ && TerritoryMarks1->isChecked()) painter.setTerritory(&*territory_);
}
