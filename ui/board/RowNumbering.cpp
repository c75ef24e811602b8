/*
 * Keeps the numbering choice in a checkable menu action, whose check mark is the state that
 * fromBottom() reads; a toggle is saved first and then calls the redraw callback.
 */
#include "RowNumbering.h"

#include <QAction>
#include <QMenu>

#include "BoardView.h"
#include "Translatable.h"
#include "Settings.h"

namespace {

const QString kSettingKey = QStringLiteral("view/rowsFromBottom");

}  // namespace

RowNumbering::RowNumbering(QWidget* window, QMenu* view, Translatable& texts,
                           std::function<void()> redraw)
    : QObject(window), redraw_(std::move(redraw)) {
    RowsFromBottom1 = new QAction(window);
    texts.text(RowsFromBottom1, QT_TRANSLATE_NOOP("TForm1", "Rows from the &Bottom"));
    RowsFromBottom1->setObjectName(QStringLiteral("RowsFromBottom1"));
    RowsFromBottom1->setCheckable(true);
    // Set before the connection below, so restoring the saved choice neither writes it back nor
    // calls redraw_.
    RowsFromBottom1->setChecked(Settings().value(kSettingKey, false).toBool());
    view->addAction(RowsFromBottom1);
    connect(RowsFromBottom1, &QAction::toggled, this, &RowNumbering::toggled);
}

bool RowNumbering::fromBottom() const { return RowsFromBottom1->isChecked(); }

QString RowNumbering::pointName(int x, int y, int size) const {
    // On 19 lines, y = 3 gives row 4 from the top and 16 from the bottom.
    return ColumnLetter(x) + IntToStr(rowNumber(y, size));
}

void RowNumbering::toggled(bool checked) {
    Settings().setValue(kSettingKey, checked);
    redraw_();
}
