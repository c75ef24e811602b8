/*
 * Serves the log to a list view, making the text of a row when data() is asked for it. shown_ is
 * the number of rows the view has been told of, which can differ from the log's size until
 * follow() runs, so rowCount() answers with shown_. follow() changes it only between Qt's begin
 * and end calls, which views need to keep their own state in step.
 */
#include "ui/review/LogLines.h"

#include "model/GameModel.h"
#include "ui/review/LogFormat.h"

LogLines::LogLines(const GameModel& model, const RowNumbering& rows,
                   std::function<QColor(int row)> background, QObject* parent)
    : QAbstractListModel(parent), model_(model), rows_(rows), background_(std::move(background)) {}

int LogLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_);
}

QString LogLines::text(int row) const {
    // The log may already be shorter than shown_ when a view asks, so the row must lie within
    // both.
    if (row < 0 || static_cast<std::size_t>(row) >= shown_ ||
        static_cast<std::size_t>(row) >= model_.log().size())
        return QString();
    const auto i = static_cast<std::size_t>(row);
    return logLineText(model_.log()[i], rows_, model_.record().size) + logNoteText(model_, i);
}

QVariant LogLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:  // a line wider than the log is read whole there
            return text(index.row());
        case Qt::BackgroundRole: {
            const QColor c = background_(index.row());
            return c.isValid() ? QVariant(c) : QVariant();
        }
        default:
            return {};
    }
}

void LogLines::follow(std::size_t from) {
    const std::size_t size = model_.log().size();
    if (from == 0) {
        beginResetModel();
        shown_ = size;
        endResetModel();
        return;
    }
    // With 100 rows shown, 95 entries in the log and from at 90, rows 90 to 99 go here and rows 90
    // to 94 come below.
    if (from < shown_) {
        beginRemoveRows({}, static_cast<int>(from), static_cast<int>(shown_) - 1);
        shown_ = from;
        endRemoveRows();
    }
    if (shown_ < size) {
        beginInsertRows({}, static_cast<int>(shown_), static_cast<int>(size) - 1);
        shown_ = size;
        endInsertRows();
    }
}

void LogLines::refresh() {
    if (shown_ > 0) emit dataChanged(index(0), index(static_cast<int>(shown_) - 1));
}

void LogLines::changed(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < shown_) emit dataChanged(index(row), index(row));
}
