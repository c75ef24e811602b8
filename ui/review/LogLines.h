#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <cstddef>
#include <functional>

class GameModel;
class RowNumbering;

// The model's log entries as rows of a list: row i is entry i, its text made by the log's
// formatter only when a view asks for it, so that a log of a million lines costs what is
// on screen. The view's marks (the line under the mouse, the shown step's, a review's) come
// as each row's background from `background`.
class LogLines : public QAbstractListModel {
    Q_OBJECT
public:
    // Rows of `model`'s log, its points named as `rows` numbers them; `background` gives a
    // row's mark colour, or an invalid colour for none.
    LogLines(const GameModel& model, const RowNumbering& rows,
             std::function<QColor(int row)> background, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of row `row` as shown.
    QString text(int row) const;
    // The rows the view knows: the entries shown so far.
    std::size_t shown() const { return shown_; }

    // The rows from `from` on go (the log was rewritten from there), then the rows up to
    // the log's size come; from 0 the whole list is made again.
    void follow(std::size_t from);
    // Every row is formatted again (the language or the rows' numbering changed).
    void refresh();
    // Row `row` is drawn again (its note or its mark changed).
    void changed(int row);

private:
    const GameModel& model_;
    const RowNumbering& rows_;
    std::function<QColor(int)> background_;
    std::size_t shown_ = 0;
};
