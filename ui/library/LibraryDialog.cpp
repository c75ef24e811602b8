/*
 * Builds a non-modal window that manages the library's folders, looks for games by their info or
 * by the board position, and lists the hits with the moves that came next. Info queries return
 * directly from contents_ and fill listed_; position searches run in finder_, whose result arrives
 * later and is kept in result_ beside searched_, the games its hits index. A set result_ marks the
 * rows as position hits, and narrowed_, when set, stands in for it as what is shown. A search
 * asked before the games are loaded waits in pendingSearch_ until contents_ signals loaded.
 */
#include "ui/library/LibraryDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "library/Pattern.h"

namespace {

// Columns of the list of games.
enum HitColumn { kBlack, kWhite, kDate, kEvent, kResult, kMoves, kMove, kHitColumns };
// Columns of the continuations.
enum NextColumn { kLetter, kPoint, kGames, kBlackWins, kWhiteWins, kDates, kNextColumns };

// The text is read as UTF-8. Editing is turned off so that a double click on a hit opens the game
// and does not start an editor in the cell.
QTableWidgetItem* textItem(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A number that sorts as one.
QTableWidgetItem* numberItem(int n) {
    auto* item = new QTableWidgetItem;
    // The value is stored as an int, not as text, so sorting compares numbers: 9 comes before 10,
    // where the texts "10" and "9" would sort the other way.
    item->setData(Qt::DisplayRole, n);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Starts with no rows; the fill methods set the count. Whole rows are selected, one at a time,
// because a row stands for one hit or one continuation.
QTableWidget* makeTable(int columns) {
    auto* t = new QTableWidget(0, columns);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Rounds to a whole percent: 3 of 8 is 37.5 and gives "38%". A whole of zero gives an empty text
// instead of a division by zero.
QString share(int part, int whole) {
    return whole > 0 ? QString::number(qRound(100.0 * part / whole)) + QLatin1Char('%') : QString();
}

}  // namespace

// Makes the widgets first, then connects the signals, and reads the library's state last, because
// refreshFolders() and showScan() write into widgets that makeFoldersTab() creates. contents is
// kept by reference and must outlive the dialog. Of the functions in parts, only letters is tested
// before it is called; the other three must be set.
LibraryDialog::LibraryDialog(LibraryContents& contents, Parts parts, QWidget* parent)
    : QDialog(parent), contents_(contents), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("libraryDialog"));
    texts_.bind([this](const QString& t) { setWindowTitle(t); }, QT_TR_NOOP("Library"));
    // Beside the board, which the region is chosen on: not modal.
    setModal(false);
    tabs = new QTabWidget;
    // The tabs get their titles below by index, so the order of these three calls must match the
    // numbers 0, 1 and 2 there.
    tabs->addTab(makeFoldersTab(), QString());
    tabs->addTab(makeInfoTab(), QString());
    tabs->addTab(makePositionTab(), QString());
    texts_.bind([this](const QString& t) { tabs->setTabText(0, t); }, QT_TR_NOOP("Folders"));
    texts_.bind([this](const QString& t) { tabs->setTabText(1, t); }, QT_TR_NOOP("Game Info"));
    texts_.bind([this](const QString& t) { tabs->setTabText(2, t); }, QT_TR_NOOP("Position"));

    foundLabel = new QLabel;
    hitsTable = makeTable(kHitColumns);
    hitsTable->setObjectName(QStringLiteral("hitsTable"));
    hitsTable->setSortingEnabled(true);
    nextTable = makeTable(kNextColumns);
    nextTable->setObjectName(QStringLiteral("nextTable"));
    allHitsButton = new QPushButton;
    texts_.text(allHitsButton, QT_TR_NOOP("Show All Hits"));
    allHitsButton->setEnabled(false);
    // The headers are set as whole rows, so one binding on a single text serves both tables: the
    // translated text handed over is ignored and every label is looked up again.
    const auto headers = [this] {
        hitsTable->setHorizontalHeaderLabels({tr("Black"), tr("White"), tr("Date"), tr("Event"), tr("Result"),
                                              tr("Moves"), tr("Found at")});
        nextTable->setHorizontalHeaderLabels(
            {tr("Letter"), tr("Move"), tr("Games"), tr("Black wins"), tr("White wins"), tr("Dates")});
    };
    texts_.bind([headers](const QString&) { headers(); }, QT_TR_NOOP("Black"));

    auto* nextPane = new QWidget;
    auto* nextColumn = new QVBoxLayout(nextPane);
    nextColumn->setContentsMargins(0, 0, 0, 0);
    nextColumn->addWidget(nextTable);
    nextColumn->addWidget(allHitsButton);
    auto* found = new QSplitter(Qt::Horizontal);
    found->addWidget(hitsTable);
    found->addWidget(nextPane);
    found->setStretchFactor(0, 3);
    found->setStretchFactor(1, 2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs);
    column->addWidget(foundLabel);
    column->addWidget(found, 1);
    resize(860, 620);

    connect(hitsTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openRow(row); });
    connect(nextTable, &QTableWidget::cellClicked, this, [this](int row, int) { narrowTo(row); });
    connect(allHitsButton, &QPushButton::clicked, this, &LibraryDialog::showAllHits);
    // The hits hold indexes into the games that were searched, so searched_ and result_ are
    // replaced together, before showHits() reads them. Narrowing belonged to the previous result
    // and is dropped first, which also leaves Show All Hits disabled.
    connect(&finder_, &PositionFinder::found, this,
            [this](std::shared_ptr<const LibraryContents::Games> games, std::shared_ptr<const PositionResult> r) {
                searched_ = std::move(games);
                result_ = std::move(r);
                narrowed_.reset();
                searchButton->setEnabled(true);
                showHits(*result_);
            });
    connect(&contents_, &LibraryContents::progress, this, [this](int done, int total) {
        progress->setMaximum(total);
        progress->setValue(done);
    });
    connect(&contents_, &LibraryContents::scanned, this, [this] { showScan(); });
    connect(&contents_, &LibraryContents::loaded, this, [this] {
        if (pendingSearch_) {
            // Cleared before the call, since searchPosition() sets it again if there are still no
            // games; clearing it afterwards would lose that request.
            pendingSearch_ = false;
            searchPosition();
        }
    });
    refreshFolders();
    showScan();
}

// The widgets are made without a parent; the layouts installed on the tab make it their owner. The
// progress bar and the cancel button are shown or hidden by showScan().
QWidget* LibraryDialog::makeFoldersTab() {
    auto* tab = new QWidget;
    folderList = new QListWidget;
    folderList->setObjectName(QStringLiteral("folderList"));
    addFolderButton = new QPushButton;
    removeFolderButton = new QPushButton;
    rescanButton = new QPushButton;
    cancelButton = new QPushButton;
    texts_.text(addFolderButton, QT_TR_NOOP("Add Folder..."));
    texts_.text(removeFolderButton, QT_TR_NOOP("Remove"));
    texts_.text(rescanButton, QT_TR_NOOP("Rescan"));
    texts_.text(cancelButton, QT_TR_NOOP("Cancel"));
    progress = new QProgressBar;
    scanLabel = new QLabel;
    scanLabel->setWordWrap(true);
    unreadList = new QListWidget;
    unreadList->setObjectName(QStringLiteral("unreadList"));
    auto* unreadTitle = new QLabel;
    texts_.text(unreadTitle, QT_TR_NOOP("Files not read, or read in part:"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {addFolderButton, removeFolderButton, rescanButton}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(folderList, 1);
    top->addLayout(buttons);
    auto* bar = new QHBoxLayout;
    bar->addWidget(progress, 1);
    bar->addWidget(cancelButton);
    auto* column = new QVBoxLayout(tab);
    column->addLayout(top);
    column->addLayout(bar);
    column->addWidget(scanLabel);
    column->addWidget(unreadTitle);
    column->addWidget(unreadList);

    connect(addFolderButton, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, tr("Add Folder"));
        // An empty path means the file dialog was dismissed.
        if (dir.isEmpty()) return;
        // addFolder() answers with the reason when it refuses a folder. That reason goes in the
        // scan label, and the return keeps showScan() from writing over it.
        if (const QString why = contents_.addFolder(dir); !why.isEmpty()) {
            scanLabel->setText(why);
            return;
        }
        refreshFolders();
        // The rescan comes before showScan(), which asks contents_ whether it is busy and sets the
        // progress bar and buttons accordingly.
        contents_.rescan();
        showScan();
    });
    connect(removeFolderButton, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = folderList->currentItem();
        if (!item) return;
        // The item's text is the folder as contents_ listed it. It has to be read before
        // refreshFolders(), which clears the list and deletes the item.
        contents_.removeFolder(item->text());
        refreshFolders();
        contents_.rescan();
        showScan();
    });
    connect(rescanButton, &QPushButton::clicked, this, [this] {
        contents_.rescan();
        showScan();
    });
    connect(cancelButton, &QPushButton::clicked, &contents_, &LibraryContents::cancel);
    return tab;
}

// Each line edit runs findGames() on Return, just as the button does. The fields are optional, and
// findGames() reads them all afresh each time.
QWidget* LibraryDialog::makeInfoTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout;
    // Takes the member pointer by reference, so the one helper both creates the edit and stores it
    // in the dialog. The name becomes the object name, and the label follows the language through
    // texts_.
    const auto field = [&](QLineEdit*& edit, const char* name, const char* label) {
        edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        auto* l = new QLabel;
        texts_.text(l, label);
        form->addRow(l, edit);
        connect(edit, &QLineEdit::returnPressed, this, &LibraryDialog::findGames);
    };
    field(playerEdit, "playerEdit", QT_TR_NOOP("Player:"));
    field(blackEdit, "blackEdit", QT_TR_NOOP("Black:"));
    field(whiteEdit, "whiteEdit", QT_TR_NOOP("White:"));
    field(eventEdit, "eventEdit", QT_TR_NOOP("Event:"));
    field(dateFromEdit, "dateFromEdit", QT_TR_NOOP("Played from (YYYY-MM-DD):"));
    field(dateToEdit, "dateToEdit", QT_TR_NOOP("Played until:"));
    winnerCombo = new QComboBox;
    howCombo = new QComboBox;
    // The items are added empty and get their texts by index below, so they must exist first.
    // Their order carries meaning: findGames() reads index 1 and 2 as Black and White, or as
    // resignation and points, and anything else as no restriction.
    for (int i = 0; i < 3; ++i) {
        winnerCombo->addItem(QString());
        howCombo->addItem(QString());
    }
    const char* winners[] = {QT_TR_NOOP("Either"), QT_TR_NOOP("Black"), QT_TR_NOOP("White")};
    const char* hows[] = {QT_TR_NOOP("Any way"), QT_TR_NOOP("By resignation"), QT_TR_NOOP("By points")};
    for (int i = 0; i < 3; ++i) {
        texts_.bind([this, i](const QString& t) { winnerCombo->setItemText(i, t); }, winners[i]);
        texts_.bind([this, i](const QString& t) { howCombo->setItemText(i, t); }, hows[i]);
    }
    auto* winnerLabel = new QLabel;
    auto* howLabel = new QLabel;
    texts_.text(winnerLabel, QT_TR_NOOP("Winner:"));
    texts_.text(howLabel, QT_TR_NOOP("Won:"));
    form->addRow(winnerLabel, winnerCombo);
    form->addRow(howLabel, howCombo);
    field(komiEdit, "komiEdit", QT_TR_NOOP("Komi:"));
    field(handicapEdit, "handicapEdit", QT_TR_NOOP("Handicap:"));
    field(sizeEdit, "sizeEdit", QT_TR_NOOP("Board size:"));
    field(commentEdit, "commentEdit", QT_TR_NOOP("Words in the comments:"));
    findGamesButton = new QPushButton;
    texts_.text(findGamesButton, QT_TR_NOOP("Find Games"));
    connect(findGamesButton, &QPushButton::clicked, this, &LibraryDialog::findGames);
    auto* column = new QVBoxLayout(tab);
    column->addLayout(form);
    column->addWidget(findGamesButton, 0, Qt::AlignRight);
    return tab;
}

QWidget* LibraryDialog::makePositionTab() {
    auto* tab = new QWidget;
    regionLabel = new QLabel;
    chooseRegionButton = new QPushButton;
    chooseRegionButton->setCheckable(true);
    wholeBoardButton = new QPushButton;
    symmetriesCheck = new QCheckBox;
    swapCheck = new QCheckBox;
    anywhereCheck = new QCheckBox;
    withinCheck = new QCheckBox;
    searchButton = new QPushButton;
    searchButton->setObjectName(QStringLiteral("searchButton"));
    texts_.text(chooseRegionButton, QT_TR_NOOP("Drag a Region on the Board"));
    texts_.text(wholeBoardButton, QT_TR_NOOP("Whole Board"));
    texts_.text(symmetriesCheck, QT_TR_NOOP("In all eight orientations"));
    texts_.text(swapCheck, QT_TR_NOOP("Also with the colours swapped"));
    texts_.text(anywhereCheck, QT_TR_NOOP("The region anywhere on the board"));
    texts_.text(withinCheck, QT_TR_NOOP("Only in the games the game info found"));
    texts_.text(searchButton, QT_TR_NOOP("Search Position"));
    symmetriesCheck->setChecked(true);
    auto* hint = new QLabel;
    hint->setWordWrap(true);
    texts_.text(hint, QT_TR_NOOP("The position is the board as the window shows it: any step of a game, or "
                                 "stones set up in Edit Mode. Points marked with a cross (MA) count as any."));
    auto* regionRow = new QHBoxLayout;
    regionRow->addWidget(regionLabel, 1);
    regionRow->addWidget(chooseRegionButton);
    regionRow->addWidget(wholeBoardButton);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(hint);
    column->addLayout(regionRow);
    for (QCheckBox* c : {symmetriesCheck, swapCheck, anywhereCheck, withinCheck}) column->addWidget(c);
    column->addWidget(searchButton, 0, Qt::AlignRight);
    column->addStretch();
    // toggled also fires when the code unchecks the button, not just on a click, so the board's
    // choosing mode follows the button in both cases.
    connect(chooseRegionButton, &QPushButton::toggled, this, [this](bool on) { parts_.chooseRegion(on); });
    connect(wholeBoardButton, &QPushButton::clicked, this, [this] {
        // Unchecking emits toggled only if the button was checked. The direct call to
        // chooseRegion(false) below therefore covers the case where a region had been chosen and
        // the button was already up.
        chooseRegionButton->setChecked(false);
        showRegion(QString());
        parts_.chooseRegion(false);
    });
    connect(searchButton, &QPushButton::clicked, this, &LibraryDialog::searchPosition);
    showRegion(QString());
    return tab;
}

void LibraryDialog::showRegion(const QString& name) {
    // The bare name is kept as a property because the label's text is translated around it;
    // changeEvent() reads it back to write the label in the new language.
    regionLabel->setProperty("region", name);
    regionLabel->setText(name.isEmpty() ? tr("Region: the whole board") : tr("Region: %1").arg(name));
}

void LibraryDialog::refreshFolders() {
    folderList->clear();
    folderList->addItems(contents_.folders());
}

// Brings the folders tab in line with contents_. While a scan runs it shows the bar and Cancel,
// disables Rescan and returns early, leaving the list of unread files as it was. Otherwise it
// reports the last scan: its error if it failed, or the counts if any file was counted, with an
// empty text when there were none.
void LibraryDialog::showScan() {
    const bool busy = contents_.busy();
    progress->setVisible(busy);
    cancelButton->setVisible(busy);
    rescanButton->setEnabled(!busy);
    if (busy) {
        scanLabel->setText(tr("Indexing..."));
        return;
    }
    const ScanReport& r = contents_.lastScan();
    QString text;
    if (!r.result.ok)
        text = translated(r.result.text);
    else if (r.added + r.changed + r.removed + r.unchanged > 0)
        text = tr("%1 files new, %2 changed, %3 removed, %4 as they were%5")
                   .arg(r.added)
                   .arg(r.changed)
                   .arg(r.removed)
                   .arg(r.unchanged)
                   .arg(r.cancelled ? tr("; cancelled") : QString());
    // The note goes on a line of its own above the report, so neither replaces the other.
    if (const QString note = contents_.takeNote(); !note.isEmpty()) text = note + QLatin1Char('\n') + text;
    scanLabel->setText(text);
    unreadList->clear();
    for (const UnreadableFile& f : contents_.unreadable())
        unreadList->addItem(QString::fromStdString(f.path) + QStringLiteral(": ") + QString::fromStdString(f.reason));
}

// Turns the form into a GameQuery and lists the answer. Only the dates are trimmed; the other
// texts are passed on as typed.
void LibraryDialog::findGames() {
    GameQuery q;
    q.player = playerEdit->text().toStdString();
    q.black = blackEdit->text().toStdString();
    q.white = whiteEdit->text().toStdString();
    q.event = eventEdit->text().toStdString();
    q.dateFrom = dateFromEdit->text().trimmed().toStdString();
    q.dateTo = dateToEdit->text().trimmed().toStdString();
    q.winner = winnerCombo->currentIndex() == 1 ? Black : winnerCombo->currentIndex() == 2 ? White : Empty;
    q.how = howCombo->currentIndex() == 1   ? GameQuery::How::Resignation
            : howCombo->currentIndex() == 2 ? GameQuery::How::Points
                                            : GameQuery::How::Any;
    // The numbers are set only when the text parses, so an empty field leaves that part of the
    // query as GameQuery initialised it. Each conversion writes ok anew: "6.5" sets komi to 6.5,
    // and an empty handicap after it still gives false.
    bool ok = false;
    if (const double k = komiEdit->text().toDouble(&ok); ok) q.komi = k;
    if (const int h = handicapEdit->text().toInt(&ok); ok) q.handicap = h;
    if (const int n = sizeEdit->text().toInt(&ok); ok) q.size = n;
    q.comment = commentEdit->text().toStdString();
    showGames(contents_.find(q));
}

void LibraryDialog::showGames(std::vector<LibraryEntry> entries) {
    // A position search still running would otherwise deliver its hits later and replace this
    // list. Dropping result_ and narrowed_ makes openRow() take its rows from listed_.
    finder_.cancel();
    result_.reset();
    narrowed_.reset();
    listed_ = std::move(entries);
    // With sorting on, setting a cell in the sorted column could move the row at once, and the
    // remaining cells would go to another game's row. Turning it on again sorts the filled table.
    hitsTable->setSortingEnabled(false);
    hitsTable->setRowCount(static_cast<int>(listed_.size()));
    for (int row = 0; row < static_cast<int>(listed_.size()); ++row)
        fillRow(row, listed_[static_cast<std::size_t>(row)], std::nullopt);
    hitsTable->setSortingEnabled(true);
    foundLabel->setText(tr("Games found: %1").arg(listed_.size()));
    // An info search has no continuations; the empty list clears the table and the letters on the
    // board.
    showContinuations({});
}

void LibraryDialog::fillRow(int row, const LibraryEntry& e, std::optional<int> move) {
    // The first column keeps the row's place in what is listed, whatever the sorting.
    auto* black = textItem(e.black);
    black->setData(Qt::UserRole, row);
    hitsTable->setItem(row, kBlack, black);
    hitsTable->setItem(row, kWhite, textItem(e.white));
    hitsTable->setItem(row, kDate, textItem(e.date));
    hitsTable->setItem(row, kEvent, textItem(e.event));
    hitsTable->setItem(row, kResult, textItem(e.result));
    hitsTable->setItem(row, kMoves, numberItem(e.moves));
    hitsTable->setItem(row, kMove, move ? numberItem(*move) : textItem(std::string()));
}

void LibraryDialog::searchPosition() {
    const std::shared_ptr<const LibraryContents::Games> games = contents_.games();
    if (!games) {
        // Loaded in the background; the search follows.
        pendingSearch_ = true;
        contents_.load();
        foundLabel->setText(tr("Reading the library..."));
        return;
    }
    std::vector<char> only;
    // The list counts as a restriction only while it holds games from findGames(); showHits()
    // empties listed_. Without a restriction the vector stays empty, and the finder passes on a
    // null pointer for it.
    if (withinCheck->isChecked() && !listed_.empty() && !result_) {
        std::vector<std::int64_t> ids;
        for (const LibraryEntry& e : listed_) ids.push_back(e.id);
        // Sorted because binary_search needs it. The flags run parallel to games->games: with
        // listed ids 9 and 4, and library games 2, 4 and 9, they become 0, 1, 1.
        std::sort(ids.begin(), ids.end());
        only.resize(games->games.size());
        for (std::size_t i = 0; i < games->games.size(); ++i)
            only[i] = std::binary_search(ids.begin(), ids.end(), games->games[i].id);
    }
    PatternOptions options;
    options.symmetries = symmetriesCheck->isChecked();
    options.swapColours = swapCheck->isChecked();
    options.anywhere = anywhereCheck->isChecked();
    foundLabel->setText(tr("Searching..."));
    searchButton->setEnabled(false);
    // The pattern is taken from the board now, so later moves on the board do not affect the
    // search under way.
    finder_.start(games, parts_.pattern(), options, std::move(only));
}

// Takes either the whole result or the narrowed one, and each row's number is its index in those
// hits. openRow() must look in the same one, which it picks by whether narrowed_ is set.
void LibraryDialog::showHits(const PositionResult& result) {
    listed_.clear();
    hitsTable->setSortingEnabled(false);
    hitsTable->setRowCount(static_cast<int>(result.hits.size()));
    for (int row = 0; row < static_cast<int>(result.hits.size()); ++row) {
        const PositionHit& h = result.hits[static_cast<std::size_t>(row)];
        fillRow(row, searched_->entries[h.game], static_cast<int>(h.move));
    }
    hitsTable->setSortingEnabled(true);
    std::size_t games = 0;
    // Counts a game whenever it differs from the one before, which relies on the hits of one game
    // standing together: hits in games 4, 4 and 7 make 2 games and 3 places.
    for (std::size_t i = 0; i < result.hits.size(); ++i) games += i == 0 || result.hits[i].game != result.hits[i - 1].game;
    foundLabel->setText(tr("Found in %1 games (%2 places)").arg(games).arg(result.hits.size()));
    showContinuations(result.continuations);
    allHitsButton->setEnabled(narrowed_.has_value());
}

// This table is not sortable, so a row's number stays the index of its continuation, as narrowTo()
// needs. The empty list clears it.
void LibraryDialog::showContinuations(const std::vector<Continuation>& next) {
    nextTable->setRowCount(static_cast<int>(next.size()));
    for (int row = 0; row < static_cast<int>(next.size()); ++row) {
        const Continuation& c = next[static_cast<std::size_t>(row)];
        // There are letters for the first 26 rows: row 0 is A, row 25 is Z, and from row 26 on the
        // cell is empty.
        const QString letter = row < 26 ? QString(QChar('A' + row)) : QString();
        auto* item = new QTableWidgetItem(letter);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        nextTable->setItem(row, kLetter, item);
        nextTable->setItem(row, kPoint, textItem((c.colour == Black ? tr("Black") : tr("White")).toStdString() + " " +
                                                 PointName(c.x, c.y)));
        nextTable->setItem(row, kGames, numberItem(c.count));
        nextTable->setItem(row, kBlackWins, textItem(share(c.blackWins, c.count).toStdString()));
        nextTable->setItem(row, kWhiteWins, textItem(share(c.whiteWins, c.count).toStdString()));
        const std::string dates = c.firstDate == c.lastDate ? c.firstDate : c.firstDate + " - " + c.lastDate;
        nextTable->setItem(row, kDates, textItem(dates));
    }
    if (parts_.letters) parts_.letters(next);
}

void LibraryDialog::narrowTo(int row) {
    if (!result_) return;
    // Narrowing starts from what is shown, so repeated clicks follow a line move by move.
    const PositionResult& shown = narrowed_ ? *narrowed_ : *result_;
    if (row < 0 || row >= static_cast<int>(shown.continuations.size())) return;
    // shown may refer to narrowed_ itself. The new result is worked out in full before the
    // assignment replaces the old one.
    narrowed_ = NarrowTo(searched_->games, shown, shown.continuations[static_cast<std::size_t>(row)]);
    showHits(*narrowed_);
}

void LibraryDialog::showAllHits() {
    if (!result_) return;
    // Reset before showHits(), which enables the button according to narrowed_.
    narrowed_.reset();
    showHits(*result_);
}

void LibraryDialog::openRow(int row) {
    QTableWidgetItem* item = hitsTable->item(row, kBlack);
    if (!item) return;
    // The table may be sorted, so the visible row is not the index. fillRow() stored the index in
    // the first column, and it moves with the row.
    const auto index = static_cast<std::size_t>(item->data(Qt::UserRole).toInt());
    if (result_) {
        const PositionResult& shown = narrowed_ ? *narrowed_ : *result_;
        if (index >= shown.hits.size()) return;
        const PositionHit& h = shown.hits[index];
        // A position hit opens at the node where it was found; a game found by its info passes no
        // node.
        parts_.open(searched_->entries[h.game], h.node);
    } else if (index < listed_.size()) {
        parts_.open(listed_[index], std::nullopt);
    }
}

void LibraryDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.retranslate();
        // The region label has a name inserted in its text, so it is written again here and not by
        // texts_.
        showRegion(regionLabel->property("region").toString());
    }
    QDialog::changeEvent(event);
}

void LibraryDialog::hideEvent(QHideEvent* event) {
    // The board shows the dialog's region and letters only while it is open.
    chooseRegionButton->setChecked(false);
    // Called directly as well, since unchecking a button that was already up emits nothing.
    parts_.chooseRegion(false);
    if (parts_.letters) parts_.letters({});
    QDialog::hideEvent(event);
}
