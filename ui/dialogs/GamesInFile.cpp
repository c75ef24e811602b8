/*
 * Lists the games of an SGF collection to choose from, and holds that collection while the window
 * shows one of its games. adopt() takes a collection over; the menu command asks for a switch by
 * signal, and switched() stores the game being left before it moves the index. When a different
 * game is on its way, aboutToReplace() sets the collection aside, after which gameBegun() drops it
 * or replacementFailed() brings it back. text() joins the games again for saving, with the
 * window's game supplied as text.
 */
#include "ui/dialogs/GamesInFile.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/GameInfo.h"
#include "ui/language/Translatable.h"

GameListDialog::GameListDialog(QWidget* parent, const SgfCollection& games, std::size_t current)
    : QDialog(parent) {
    setObjectName(QStringLiteral("GameListDialog"));
    setWindowTitle(tr("Games in This File"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Games"));
    list_->setRootIsDecorated(false);
    // Name and size after the columns the list had before them.
    list_->setHeaderLabels({tr("No."), tr("Black"), tr("White"), tr("Date"), tr("Result"),
                            tr("Moves"), tr("Name"), tr("Size")});
    for (std::size_t i = 0; i < games.games.size(); ++i) {
        const SgfCollectionGame& g = games.games[i];
        auto* item = new QTreeWidgetItem(list_);
        // Shown from 1, while the row itself counts from 0. The rows are never sorted, so row i is
        // game i, which chosen() relies on.
        item->setText(0, QString::number(i + 1));
        if (g.problem.empty()) {
            item->setText(1, QString::fromStdString(g.black));
            item->setText(2, QString::fromStdString(g.white));
            item->setText(3, QString::fromStdString(g.date));
            // The result as the language says it ("W+R" is "White wins by resignation");
            // one no language says stays as the file wrote it.
            const GameResult result = GameResult::fromSgf(g.result);
            const bool said = result.kind != GameResult::Kind::None &&
                              result.kind != GameResult::Kind::Unknown;
            item->setText(4, said ? translated(result.winnerText()) : QString::fromStdString(g.result));
            item->setToolTip(4, QString::fromStdString(g.result));
            item->setText(5, QString::number(g.moves));
            item->setText(6, QString::fromStdString(g.name));
            item->setText(7, QString::number(g.size));
        } else {
            // A game that cannot be opened shows why, greyed, and cannot be chosen.
            item->setText(1, translated(g.problem));
            item->setToolTip(1, translated(g.problem));
            item->setFirstColumnSpanned(false);
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        }
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A `current` past the end selects nothing here.
    if (current < games.games.size()) list_->setCurrentItem(list_->topLevelItem(int(current)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row, for example by a double click or Enter, accepts it without a press on OK.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { accept(); });
    // OK needs a current item that is enabled, so a greyed game cannot be accepted with it.
    const auto enableOk = [this, buttons] {
        const QTreeWidgetItem* item = list_->currentItem();
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
    };
    connect(list_, &QTreeWidget::currentItemChanged, this, enableOk);
    // The opening choice was made before the signal was connected, so the button's first state is
    // set by hand.
    enableOk();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 360);
}

// Gives the row as an index into the collection, or 0 when no row is current. The cast is there
// because indexOfTopLevelItem() takes a non-const pointer.
std::size_t GameListDialog::chosen() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return item ? static_cast<std::size_t>(
                      list_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)))
                : 0;
}

int GameListDialog::choose(QWidget* parent, const SgfCollection& games, std::size_t current) {
    GameListDialog dialog(parent, games, current);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return static_cast<int>(dialog.chosen());
}

GamesInFile::GamesInFile(QWidget* window, QMenu* gameMenu, Translatable& texts)
    : QObject(window) {
    actionGamesInThisFile = new QAction(window);
    texts.text(actionGamesInThisFile, QT_TRANSLATE_NOOP("MainWindow", "Games in This &File..."));
    actionGamesInThisFile->setObjectName(QStringLiteral("actionGamesInThisFile"));
    actionGamesInThisFile->setEnabled(false);
    connect(actionGamesInThisFile, &QAction::triggered, this, [this] {
        // games() dereferences games_ without a test, so the signal goes out only while there is a
        // collection.
        if (several()) emit switchWanted();
    });
    gameMenu->addAction(actionGamesInThisFile);
}

void GamesInFile::aboutToReplace() {
    if (switching_) return;
    // Moved only when there is something to move, so a second call before the outcome is known
    // does not overwrite the set-aside games with null. index_ and path_ stay as they are and fit
    // again if the games come back.
    if (games_) previous_ = std::move(games_);
    actionGamesInThisFile->setEnabled(false);
}

// games_ is left alone: after a switch within the file it still holds the collection in use.
void GamesInFile::gameBegun() { previous_.reset(); }

void GamesInFile::switched(std::size_t index, const std::string& shownText) {
    // The window's game goes back into its place as it now stands, edits and all.
    GameTree shown;
    // Here index_ still names the game being left. games_ must be set, which aboutToReplace()
    // ensures by leaving it in place while switching_ is on. A text that does not parse leaves the
    // stored game as it was.
    if (GameTree::Parse(shownText, shown).ok) {
        SgfCollectionGame& left = games_->games[index_];
        left.tree = std::move(shown);
        // The game has just parsed, so an earlier reason for not opening it no longer holds and
        // the list must offer it.
        left.problem = {};
        SummariseSgfGame(left.tree, left);
    }
    index_ = index;
}

void GamesInFile::noteShown(const GameTree& shown) {
    // Only the summary for the list is renewed; the stored tree is replaced in switched().
    if (games_ && index_ < games_->games.size()) SummariseSgfGame(shown, games_->games[index_]);
}

void GamesInFile::replacementFailed() {
    // If the games were never set aside, games_ is still in place and is kept.
    if (!games_) games_ = std::move(previous_);
    previous_.reset();
    actionGamesInThisFile->setEnabled(several());
}

void GamesInFile::adopt(SgfCollection&& games, std::size_t index, const QString& path) {
    games_ = std::make_unique<SgfCollection>(std::move(games));
    // Games set aside for this replacement are given up, since a later replacementFailed() must
    // not find them.
    previous_.reset();
    index_ = index;
    path_ = path;
    actionGamesInThisFile->setEnabled(several());
}

std::string GamesInFile::text(const std::string& shownText) const {
    // Without a collection the window's game is the whole text.
    if (!games_) return shownText;
    return FormatSgfCollection(*games_, index_, shownText);
}

