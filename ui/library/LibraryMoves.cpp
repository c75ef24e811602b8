/*
 * Keeps a tool window with the continuations the library knows for the whole board as it stands.
 * While on, it subscribes to the model and starts a search in finder_ for relevant changes; the
 * result comes back through the found signal to show(), which fills the table and next_. The owner
 * then hears through lettersChanged_ that continuations() has changed. If the games are not loaded
 * yet, the search is made when contents_ signals loaded.
 */
#include "ui/library/LibraryMoves.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "library/Pattern.h"

// The model and the contents are held by reference and must outlive this window. Nothing is
// searched until setOn(true).
LibraryMoves::LibraryMoves(const GameModel& model, LibraryContents& contents, QWidget* window,
                           std::function<void()> lettersChanged)
    : QWidget(window, Qt::Tool), model_(model), contents_(contents), lettersChanged_(std::move(lettersChanged)) {
    setObjectName(QStringLiteral("libraryMoves"));
    texts_.bind([this](const QString& t) { setWindowTitle(t); }, QT_TR_NOOP("Library Moves"));
    label = new QLabel;
    label->setWordWrap(true);
    table = new QTableWidget(0, 5);
    table->setObjectName(QStringLiteral("libraryMovesTable"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    texts_.bind(
        [this](const QString&) {
            table->setHorizontalHeaderLabels({tr("Letter"), tr("Move"), tr("Games"), tr("Black wins"), tr("White wins")});
        },
        QT_TR_NOOP("Letter"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(table);
    resize(360, 320);
    connect(&finder_, &PositionFinder::found, this,
            [this](std::shared_ptr<const LibraryContents::Games> games, std::shared_ptr<const PositionResult> r) {
                // Set before show(), which puts the total in the label.
                games_ = games->games.size();
                show(*r);
            });
    connect(&contents_, &LibraryContents::loaded, this, [this] {
        if (on_) search();
    });
}

void LibraryMoves::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (!on) {
        // The subscription goes first so that no further change starts a search, and next_ is
        // emptied before lettersChanged_() so that its receiver reads no continuations.
        following_ = {};
        finder_.cancel();
        waiting_ = false;
        next_.clear();
        hide();
        lettersChanged_();
        return;
    }
    following_ = model_.subscribeWhile([this](const ModelChange& change) {
        if (change.any(GamePart::Board | GamePart::Step | GamePart::Line | GamePart::Markup) || change.replaced())
            search();
    });
    // Qualified because show(const PositionResult&) hides the inherited name.
    QWidget::show();
    search();
}

void LibraryMoves::search() {
    const std::shared_ptr<const LibraryContents::Games> games = contents_.games();
    if (!games) {
        waiting_ = true;
        label->setText(tr("Reading the library..."));
        contents_.load();
        return;
    }
    waiting_ = false;
    const GO& record = model_.record();
    // The corners are inclusive: on a board of 19 they run from 0 to 18.
    finder_.start(games, BoardPattern::of(record.board, record.size, 0, 0, record.size - 1, record.size - 1), {});
}

void LibraryMoves::show(const PositionResult& result) {
    next_ = result.continuations;
    std::size_t games = 0;
    // Counts runs of equal games, so hits in games 2, 2 and 5 count as 2.
    for (std::size_t i = 0; i < result.hits.size(); ++i) games += i == 0 || result.hits[i].game != result.hits[i - 1].game;
    label->setText(tr("This position is in %1 of the library's %2 games.").arg(games).arg(games_));
    table->setRowCount(static_cast<int>(next_.size()));
    for (int row = 0; row < static_cast<int>(next_.size()); ++row) {
        const Continuation& c = next_[static_cast<std::size_t>(row)];
        const auto put = [&](int col, const QString& text) { table->setItem(row, col, new QTableWidgetItem(text)); };
        put(0, row < 26 ? QString(QChar('A' + row)) : QString());
        put(1, (c.colour == Black ? tr("Black") : tr("White")) + QLatin1Char(' ') + QString::fromStdString(PointName(c.x, c.y)));
        put(2, QString::number(c.count));
        put(3, QString::number(qRound(100.0 * c.blackWins / c.count)) + QLatin1Char('%'));
        put(4, QString::number(qRound(100.0 * c.whiteWins / c.count)) + QLatin1Char('%'));
    }
    lettersChanged_();
}

void LibraryMoves::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.retranslate();
    QWidget::changeEvent(event);
}

void LibraryMoves::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // on_ is already false when turnedOff() is emitted, so a receiver that calls setOn(false) in
    // answer changes nothing.
    setOn(false);
    emit turnedOff();
}
