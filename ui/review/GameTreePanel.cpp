#include "GameTreePanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "BoardView.h"
#include "SgfGameText.h"
#include "SgfMarkup.h"
#include "Translatable.h"
#include "Unit1.h"

namespace {

constexpr const char* kTreeKey = "tree";
constexpr const char* kLineKey = "tree.line";
// A state file above 64 MB is not read back; a tree whose text would take most of that
// is left out, so that the game still comes back from its record.
constexpr std::size_t kLargestTreeText = 32u << 20;

}  // namespace

GameTreePanel::GameTreePanel(TForm1& form) : QObject(&form), form_(form) {
    pane = new QWidget(form.Panel4);
    pane->setObjectName(QStringLiteral("CommentPane"));
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(2);
    Variations = new QListWidget(pane);
    Variations->setObjectName(QStringLiteral("Variations"));
    Variations->setMaximumHeight(72);
    form.texts().toolTip(Variations,
                         QT_TRANSLATE_NOOP("TForm1", "Variations: the moves that follow this step"));
    Variations->hide();
    NodeName = new QLineEdit(pane);
    NodeName->setObjectName(QStringLiteral("NodeName"));
    form.texts().bind([this](const QString& t) { NodeName->setPlaceholderText(t); },
                      QT_TRANSLATE_NOOP("TForm1", "Name of this step"));
    Comments = new QPlainTextEdit(pane);
    Comments->setObjectName(QStringLiteral("Comments"));
    form.texts().bind([this](const QString& t) { Comments->setPlaceholderText(t); },
                      QT_TRANSLATE_NOOP("TForm1", "Comment on this step"));
    Comments->setMaximumHeight(110);
    column->addWidget(Variations);
    column->addWidget(NodeName);
    column->addWidget(Comments);
    // Under the message log, which gives up the height.
    if (auto* side = qobject_cast<QBoxLayout*>(form.Panel4->layout())) side->addWidget(pane);

    Comments1 = new QAction(&form);
    form.texts().text(Comments1, QT_TRANSLATE_NOOP("TForm1", "Comments"));
    Comments1->setObjectName(QStringLiteral("Comments1"));
    Comments1->setCheckable(true);
    Comments1->setChecked(true);
    form.View1->addAction(Comments1);
    connect(Comments1, &QAction::toggled, this, [this](bool on) {
        NodeName->setVisible(on);
        Comments->setVisible(on);
    });

    connect(Comments, &QPlainTextEdit::textChanged, this, &GameTreePanel::commentEdited);
    connect(NodeName, &QLineEdit::textEdited, this, &GameTreePanel::nameEdited);
    connect(Variations, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseVariation(Variations->row(item)); });
    connect(Variations, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseVariation(Variations->row(item)); });
    connect(&form, &TForm1::gameChanged, this, &GameTreePanel::changed);
    // A tree restored or adopted for a game that never came is not the next game's.
    connect(&form, &TForm1::aboutToReplaceGame, this, [this] { adopted_ = false; });
    rebuildFromRecord();
    showStep();
}

void GameTreePanel::adopt(SgfGame&& game) {
    captured_.reset();
    game_ = std::move(game);
    valid_ = true;
    adopted_ = true;
}

FileResult GameTreePanel::write(const SgfWriteInfo& info, const std::string& path) const {
    // A record changed behind the tree's back (no command does that) is written as it
    // stands rather than as a tree that no longer matches it.
    const bool inStep = form_.game.lastStep >= 0 &&
                        game_.line.size() == static_cast<std::size_t>(form_.game.lastStep) + 1;
    if (!valid_ || !inStep) return WriteSgf(form_.game, info, path);
    return WriteSgf(game_, form_.game, info, path);
}

std::string GameTreePanel::text(const SgfWriteInfo& info) const {
    const bool inStep = form_.game.lastStep >= 0 &&
                        game_.line.size() == static_cast<std::size_t>(form_.game.lastStep) + 1;
    if (!valid_ || !inStep) return FormatSgf(form_.game, info);
    return FormatSgf(game_, form_.game, info);
}

void GameTreePanel::setStepProperty(std::int32_t step, std::string_view id,
                                    const std::string& value) {
    captured_.reset();
    if (!valid_ || step < 0 || static_cast<std::size_t>(step) >= game_.line.size()) return;
    const GameTree::Node n = game_.line[static_cast<std::size_t>(step)];
    if (value.empty())
        game_.tree.remove(n, id);
    else
        game_.tree.set(n, id, {value});
}

std::vector<StepComment> GameTreePanel::commentsByStep() const {
    if (!valid_) return {};
    return CommentsOfLine(game_);
}

void GameTreePanel::adoptComments(std::vector<StepComment> comments) {
    pendingComments_ = std::move(comments);
}

void GameTreePanel::capture(StateEntries& state) const {
    if (!valid_) return;
    if (!captured_) captured_ = SgfGameAsText(game_);
    const SgfGameText& text = *captured_;
    if (text.tree.size() + text.line.size() > kLargestTreeText) return;
    state.add(kTreeKey, text.tree);
    state.add(kLineKey, text.line);
}

void GameTreePanel::restore(const StateEntries& state) {
    captured_.reset();
    SgfGame saved;
    const std::size_t steps = static_cast<std::size_t>(std::max(form_.game.lastStep, 0)) + 1;
    bool fits = false;
    if (state.has(kTreeKey)) {
        try {
            fits = SgfGameOfText({state.value(kTreeKey), state.value(kLineKey)}, steps, saved) &&
                   SgfLineHoldsRecord(saved, form_.game, form_.startStones);
        } catch (const std::bad_alloc&) {
            fits = false;
        }
    }
    if (fits) {
        game_ = std::move(saved);
        valid_ = true;
    } else {
        rebuildFromRecord();
        putPendingComments();
    }
    pendingComments_.clear();
    adopted_ = true;
    showStep();
}

void GameTreePanel::putPendingComments() {
    for (const StepComment& c : pendingComments_) {
        if (!valid_ || c.step < 0 || static_cast<std::size_t>(c.step) >= game_.line.size())
            continue;
        const GameTree::Node n = game_.line[static_cast<std::size_t>(c.step)];
        if (!c.text.empty()) game_.tree.set(n, "C", {c.text});
        if (!c.name.empty()) game_.tree.set(n, "N", {c.name});
    }
}

void GameTreePanel::rebuildFromRecord() {
    captured_.reset();
    SgfWriteInfo info;
    info.setup = form_.startStones;
    try {
        valid_ = SgfGameOfRecord(form_.game, info, game_).ok;
    } catch (const std::bad_alloc&) {
        valid_ = false;
    }
    // The date is the save's, not the game's start.
    if (valid_) game_.tree.remove(GameTree::root(), "DT");
    if (!valid_) game_ = SgfGame{};
}

void GameTreePanel::changed(GameChange what) {
    captured_.reset();
    switch (what) {
        case GameChange::Opened:
            if (!adopted_) {
                rebuildFromRecord();
                putPendingComments();
            }
            pendingComments_.clear();
            adopted_ = false;
            break;
        case GameChange::Started:
            rebuildFromRecord();
            break;
        case GameChange::Moved:
        case GameChange::Passed:
            if (valid_) FollowSgfMove(game_, form_.game);
            break;
        default:
            break;
    }
    showStep();
}

GameTree::Node GameTreePanel::shownNode() const {
    const auto step = static_cast<std::size_t>(std::max(form_.game.step, 0));
    if (!valid_ || step >= game_.line.size()) return GameTree::kNoNode;
    return game_.line[step];
}

void GameTreePanel::showStep() {
    const GameTree::Node n = shownNode();
    const GameTree& tree = game_.tree;
    {
        const QSignalBlocker blockComment(Comments);
        const QString comment =
            n == GameTree::kNoNode ? QString() : QString::fromStdString(tree.value(n, "C"));
        if (Comments->toPlainText() != comment) Comments->setPlainText(comment);
        NodeName->setText(n == GameTree::kNoNode ? QString()
                                                 : QString::fromStdString(tree.value(n, "N")));
        Comments->setEnabled(n != GameTree::kNoNode);
        NodeName->setEnabled(n != GameTree::kNoNode);
    }

    Variations->clear();
    rows_.clear();
    if (n != GameTree::kNoNode && tree.firstChild(n) != GameTree::kNoNode &&
        tree.nextSibling(tree.firstChild(n)) != GameTree::kNoNode) {
        // The child the line goes on through.
        const auto step = static_cast<std::size_t>(form_.game.step);
        GameTree::Node onLine = step + 1 < game_.line.size() ? game_.line[step + 1] : GameTree::kNoNode;
        while (onLine != GameTree::kNoNode && tree.parent(onLine) != n) onLine = tree.parent(onLine);
        for (GameTree::Node c : tree.children(n)) {
            const SgfMove m = MoveOf(tree, c, form_.game.size);
            // "B D4", "W Pass": the colour's letter as the language writes it, the point.
            const QString where = m.x < 0 ? QCoreApplication::translate("TForm1", "Pass")
                                          : ColumnLetter(m.x) + IntToStr(m.y + 1);
            QString text = m.colour == Black   ? tr("B %1").arg(where)
                           : m.colour == White ? tr("W %1").arg(where)
                                               : tr("(no move)");
            const std::string name = tree.value(c, "N");
            if (!name.empty()) text += QStringLiteral("  ") + QString::fromStdString(name);
            auto* item = new QListWidgetItem(text, Variations);
            if (c == onLine) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                Variations->setCurrentItem(item);
            }
            rows_.push_back(c);
        }
    }
    Variations->setVisible(!rows_.empty());

    const SgfMarkup markup =
        n == GameTree::kNoNode ? SgfMarkup{} : MarkupOf(tree, n, form_.game.size);
    const bool redraw = !markup.empty || !form_.boardMarkup.empty;
    form_.boardMarkup = markup;
    if (redraw) form_.RedrawBoard();
}

bool GameTreePanel::chooseVariation(int row) {
    captured_.reset();
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return false;
    if (form_.gameStatus != Play && form_.gameStatus != Pause) return false;
    const GameTree::Node child = rows_[static_cast<std::size_t>(row)];
    const auto step = static_cast<std::size_t>(form_.game.step);
    if (step + 1 < game_.line.size() && game_.line[step + 1] == child) {
        form_.Reset1Click(form_.Reset1);  // the line's own next move
        return true;
    }
    // The line left keeps the window's game info in its own info node; the line chosen
    // brings its own, when it has another.
    const GameTree::Node left = game_.line.empty() ? GameTree::root() : game_.line.back();
    const GameTree::Node infoLeft = SgfInfoNode(game_.tree, left);
    Text note;
    const FileResult r = SwitchSgfLine(game_, child, form_.game, &note);
    if (!r.ok) {
        // A variation that cannot be played says why rather than doing nothing.
        form_.appendLog(translated(r.text));
        return false;
    }
    if (!note.empty()) {
        form_.appendLog(translated(note));
        form_.statusPanels[7]->setText(translated(note));
    }
    if (SgfInfoNode(game_.tree, game_.line.back()) != infoLeft) {
        PutSgfInfo(game_.tree, left, form_.gameInfo);
        form_.adoptSgfInfo(SgfInfoOfLine(game_.tree, game_.line.back()));
    }
    form_.gameStatus = form_.game.playing ? Play : Pause;
    form_.RedrawBoard();
    form_.UpdateStatusBar();
    emit form_.gameChanged(GameChange::Stepped);
    return true;
}

void GameTreePanel::commentEdited() { shownPropertyEdited("C", Comments->toPlainText()); }

void GameTreePanel::nameEdited() { shownPropertyEdited("N", NodeName->text()); }

void GameTreePanel::shownPropertyEdited(const char* id, const QString& typed) {
    captured_.reset();
    const GameTree::Node n = shownNode();
    if (n == GameTree::kNoNode) return;
    const std::string text = typed.toStdString();
    if (text == game_.tree.value(n, id)) return;
    if (text.empty())
        game_.tree.remove(n, id);
    else
        game_.tree.set(n, id, {text});
    emit edited();
}
