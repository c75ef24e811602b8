#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "library/PositionSearch.h"
#include "ui/language/Translatable.h"
#include "ui/library/LibraryContents.h"
#include "ui/library/PositionFinder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;

// Game > Library...: the folders of the library and their indexing, the search by game
// info and by the position on the board, the games found and what came next. It shows
// what the library and the searches give; the board, the region on it and the opening of
// a game belong to whoever made it, and are reached through Parts.
class LibraryDialog : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        // The board as it stands, the region chosen on it (the whole board when none).
        std::function<BoardPattern()> pattern;
        // Turns the choosing of a region by dragging on the board on or off.
        std::function<void(bool)> chooseRegion;
        // Opens a game of the library at a node (its ordinal in the coded order), or as a
        // file opens when none is given.
        std::function<void(const LibraryEntry&, std::optional<std::uint32_t> node)> open;
        // The continuations to letter on the board changed (none: the list is empty).
        std::function<void(const std::vector<Continuation>&)> letters;
    };

    LibraryDialog(LibraryContents& contents, Parts parts, QWidget* parent);

    QTabWidget* tabs = nullptr;
    // Folders.
    QListWidget* folderList = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* removeFolderButton = nullptr;
    QPushButton* rescanButton = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* scanLabel = nullptr;
    QListWidget* unreadList = nullptr;
    // Game info.
    QLineEdit *playerEdit = nullptr, *blackEdit = nullptr, *whiteEdit = nullptr, *eventEdit = nullptr;
    QLineEdit *dateFromEdit = nullptr, *dateToEdit = nullptr, *komiEdit = nullptr, *handicapEdit = nullptr;
    QLineEdit *sizeEdit = nullptr, *commentEdit = nullptr;
    QComboBox* winnerCombo = nullptr;
    QComboBox* howCombo = nullptr;
    QPushButton* findGamesButton = nullptr;
    // Position.
    QLabel* regionLabel = nullptr;
    QPushButton* chooseRegionButton = nullptr;
    QPushButton* wholeBoardButton = nullptr;
    QCheckBox* symmetriesCheck = nullptr;
    QCheckBox* swapCheck = nullptr;
    QCheckBox* anywhereCheck = nullptr;
    QCheckBox* withinCheck = nullptr;
    QPushButton* searchButton = nullptr;
    // What was found.
    QLabel* foundLabel = nullptr;
    QTableWidget* hitsTable = nullptr;
    QTableWidget* nextTable = nullptr;
    QPushButton* allHitsButton = nullptr;

    // The region shown as chosen: its name ("C3:G7"), or empty for the whole board.
    void showRegion(const QString& name);
    // Searches the position the board shows (Search Position).
    void searchPosition();
    // Lists the games of the game info asked (Find Games).
    void findGames();
    // Keeps the hits that went on with continuation `row` of the table (a click on it).
    void narrowTo(int row);
    // The whole search again after narrowing.
    void showAllHits();
    // Opens the game of row `row` of the list (a double click).
    void openRow(int row);
    // Whether a position search is running.
    bool searching() const { return finder_.running(); }

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeFoldersTab();
    QWidget* makeInfoTab();
    QWidget* makePositionTab();
    void refreshFolders();
    void showScan();
    void showGames(std::vector<LibraryEntry> entries);
    void showHits(const PositionResult& result);
    // Row `row` of the list: game `e`, found at `move` of it (none for a search by info).
    void fillRow(int row, const LibraryEntry& e, std::optional<int> move);
    void showContinuations(const std::vector<Continuation>& next);

    LibraryContents& contents_;
    Parts parts_;
    Translatable texts_{"LibraryDialog"};
    PositionFinder finder_;
    // What the lists show: games found by their info, or a position's hits in `searched_`.
    std::vector<LibraryEntry> listed_;
    std::shared_ptr<const LibraryContents::Games> searched_;
    std::shared_ptr<const PositionResult> result_;   // the whole search
    std::optional<PositionResult> narrowed_;          // after a click on a continuation
    bool pendingSearch_ = false;  // Search Position asked before the games were loaded
};
