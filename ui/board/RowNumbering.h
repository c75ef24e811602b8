#pragma once

#include <QObject>
#include <functional>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class Translatable;

// How rows are numbered on screen and in new log lines: from the top, as the board has
// always drawn them, or from the bottom, as most boards and GNU Go count them. The choice
// is the View menu's "Rows from the Bottom" and is remembered between runs.
class RowNumbering : public QObject {
    Q_OBJECT
public:
    // Appends the check item to the View menu `view` of `window`, checked as last chosen;
    // `redraw` draws the board again when it changes.
    RowNumbering(QWidget* window, QMenu* view, Translatable& texts, std::function<void()> redraw);

    QAction* actionRowsFromBottom = nullptr;

    bool fromBottom() const;
    // The number shown for row y (0 at the top) of a board of `size` lines.
    int rowNumber(int y, int size) const { return fromBottom() ? size - y : y + 1; }
    // The point's name, as D4: column letter and row number.
    QString pointName(int x, int y, int size) const;

private:
    void toggled(bool checked);

    std::function<void()> redraw_;
};
