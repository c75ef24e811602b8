/*
 * Holds the row direction in a checkable menu action alone: names and numbers read it there, and a
 * change is saved and then redrawn.
 */
#include "ui/board/RowNumbering.h"

#include <QAction>
#include <QMenu>

#include "ui/board/BoardView.h"
#include "ui/language/Translatable.h"
#include "ui/settings/Settings.h"

namespace {

const QString kSettingKey = QStringLiteral("view/rowsFromBottom");

}  // namespace

RowNumbering::RowNumbering(QWidget* window, QMenu* view, Translatable& texts,
                           std::function<void()> redraw)
    : QObject(window), redraw_(std::move(redraw)) {
    actionRowsFromBottom = new QAction(window);
    texts.text(actionRowsFromBottom, QT_TRANSLATE_NOOP("MainWindow", "Rows from the &Bottom"));
    actionRowsFromBottom->setObjectName(QStringLiteral("actionRowsFromBottom"));
    actionRowsFromBottom->setCheckable(true);
    actionRowsFromBottom->setChecked(Settings().value(kSettingKey, false).toBool());
    view->addAction(actionRowsFromBottom);
    // Connected after the stored state is set, so starting up neither saves it again nor calls
    // redraw_.
    connect(actionRowsFromBottom, &QAction::toggled, this, &RowNumbering::toggled);
}

bool RowNumbering::fromBottom() const { return actionRowsFromBottom->isChecked(); }

// On 19 lines, y 3 is row 4 from the top and row 16 from the bottom.
QString RowNumbering::pointName(int x, int y, int size) const {
    return ColumnLetter(x) + QString::number(rowNumber(y, size));
}

// The action already has its new state here, so redraw_ sees the new numbering.
void RowNumbering::toggled(bool checked) {
    Settings().setValue(kSettingKey, checked);
    redraw_();
}
