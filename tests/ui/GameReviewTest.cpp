// Review Game: against the real GNU Go at level 1 on 9 lines, one estimate per step that
// equals GNU Go's own answer for that position, a cancelled review run again, the
// estimates saved as V and shown again on opening, a click on the graph, the estimated
// territory; with a stand-in engine, one that dies midway and a game changing under a
// review.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/ui/EngineTestSupport.h"
#include "ui/edit/EditMode.h"
#include "ui/analysis/GameReview.h"
#include "ui/computer/GtpEngine.h"
#include "gtp/GtpProtocol.h"
#include "ui/review/LogView.h"
#include "ui/review/Navigation.h"
#include "ui/analysis/ScoreGraph.h"
#include "tests/ui/UiTestSupport.h"

namespace {

const QString kGnuGo = QStringLiteral("/usr/games/gnugo");

// 39 moves GNU Go played itself at level 1 on 9 lines, then a pass: 40 steps.
const std::vector<std::string> kGame = {
    "E5", "C3", "G7", "C6", "G3", "E7", "E2", "F6", "G6", "F5", "G5", "E4", "F8", "E8",
    "E9", "D9", "F9", "C8", "C2", "B2", "D3", "D4", "B3", "C4", "A3", "B4", "B1", "A4",
    "A2", "G4", "H4", "F3", "F2", "F4", "H3", "F7", "G8", "E3", "D2", "pass"};

// GNU Go's own answers to `command` after steps `steps` of `moves` (by default each of
// them), asked in a process of its own, one position after another from a clear board.
QStringList gnuGoAnswers(const QStringList& arguments, const std::vector<std::string>& moves,
                         double komi, const std::string& command,
                         std::vector<std::size_t> steps = {}) {
    if (steps.empty())
        for (std::size_t k = 1; k <= moves.size(); ++k) steps.push_back(k);
    std::string script = "boardsize 9\n";
    for (const std::size_t k : steps) {
        script += "clear_board\nkomi " + GtpNumber(komi) + "\n";
        for (std::size_t i = 0; i < k; ++i)
            script += std::string("play ") + (i % 2 == 0 ? "B " : "W ") + moves[i] + "\n";
        script += command + "\n";
    }
    script += "quit\n";
    QProcess gnugo;
    gnugo.start(kGnuGo, arguments);
    if (!gnugo.waitForStarted()) return {};
    gnugo.write(QByteArray::fromStdString(script));
    gnugo.closeWriteChannel();
    gnugo.waitForFinished(120000);
    QStringList answers;
    // Each answer is "= text" and an empty line; only the asked command's are not empty
    // (final_status_list may be: then it is kept as empty).
    const QStringList replies = QString::fromUtf8(gnugo.readAllStandardOutput())
                                    .split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    // boardsize, then per position clear_board, komi, the plays and the command; quit.
    std::size_t at = 1;
    for (const std::size_t k : steps) {
        at += 2 + k;
        if (qsizetype(at) >= replies.size()) return {};
        answers << replies[qsizetype(at)].trimmed().mid(1).trimmed();
        ++at;
    }
    return answers;
}

}  // namespace

class Review : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        newGame(9);
    }
    void TearDown() override { QSettings().remove(QStringLiteral("engine/command")); }
    GameReview& review() { return *form->gameReview; }
    void useEngine(const QString& commandLine) {
        QSettings().setValue(QStringLiteral("engine/command"), commandLine);
    }
    void play(const std::vector<std::string>& moves) {
        for (const std::string& m : moves) {
            if (m == "pass") {
                ASSERT_TRUE(form->model().pass());
                continue;
            }
            const std::optional<GtpMove> at = ParseGtpMove(m, 9);
            ASSERT_TRUE(at && form->model().clickPoint(at->x, at->y)) << m;
        }
    }
    bool reviewed(int ms = 120000) {
        return waitUntil([this] { return !review().running(); }, ms);
    }
    // The V of each step of the model's line, as the tree holds it.
    std::vector<std::string> valuesOfLine() const {
        std::vector<std::string> out;
        const SgfGame* tree = form->model().tree();
        for (const GameTree::Node n : tree->line) out.push_back(tree->tree.value(n, "V"));
        return out;
    }
    std::size_t estimatedSteps() const {
        std::size_t n = 0;
        for (const auto& e : form->gameReview->estimates()) n += e.has_value();
        return n;
    }
};

class ReviewByGnuGo : public Review {
protected:
    void SetUp() override {
        if (!QFileInfo(kGnuGo).isExecutable())
            GTEST_SKIP() << "GNU Go is not installed (scripts/setup.sh test installs it)";
        Review::SetUp();
        useEngine(kGnuGo + QStringLiteral(" --mode gtp --level 1"));
        play(kGame);
        ASSERT_EQ(form->game.lastStep, 40);
    }
    // The engine the review runs: the settings' command line and the game's rules.
    QStringList arguments() const {
        return {"--mode", "gtp", "--level", "1", "--chinese-rules"};
    }
};

// Every step gets GNU Go's estimate_score for its position, kept on its node as V from
// Black's side; the graph comes up with them, the turning points are listed and their log
// lines marked.
TEST_F(ReviewByGnuGo, EachStepGetsGnuGosOwnEstimate) {
    form->navigation->goToStep(12);  // the review leaves the shown step alone
    review().actionReviewGame->trigger();
    ASSERT_TRUE(review().running());
    EXPECT_TRUE(review().progress->isVisible());
    EXPECT_TRUE(review().cancelButton->isVisible());
    ASSERT_TRUE(reviewed());
    EXPECT_EQ(form->game.step, 12);
    EXPECT_EQ(review().engine().startCommand(), QStringList{kGnuGo} + arguments());

    const double komi = form->model().info().komi.points();
    const QStringList own = gnuGoAnswers(arguments(), kGame, komi, "estimate_score");
    ASSERT_EQ(own.size(), 40);
    const LineEstimates& estimates = review().estimates();
    ASSERT_EQ(estimates.size(), 41u);
    EXPECT_FALSE(estimates[0]);  // the empty board is no move
    const std::vector<std::string> values = valuesOfLine();
    for (int step = 1; step <= 40; ++step) {
        const std::optional<double> expected = ParseScoreAnswer(own[step - 1].toStdString());
        ASSERT_TRUE(expected) << own[step - 1].toStdString();
        ASSERT_TRUE(estimates[std::size_t(step)]) << "step " << step;
        EXPECT_DOUBLE_EQ(*estimates[std::size_t(step)], *expected)
            << "step " << step << ": GNU Go said " << own[step - 1].toStdString();
        EXPECT_EQ(values[std::size_t(step)], SgfValueText(*expected)) << "step " << step;
    }
    EXPECT_TRUE(review().actionScoreGraph->isChecked());
    EXPECT_TRUE(review().pane->isVisible());
    EXPECT_FALSE(review().progress->isVisible());

    const std::vector<TurningPoint> turning = TurningPoints(estimates);
    ASSERT_EQ(review().turningPoints(), turning);
    ASSERT_FALSE(turning.empty());
    std::vector<int> marked = form->logView->markedBlocks();
    ASSERT_EQ(marked.size(), turning.size());
    ASSERT_EQ(review().graph->turningPoints().size(), turning.size());
    for (std::size_t i = 0; i < turning.size(); ++i) {
        EXPECT_EQ(form->logView->stepOfBlock(marked[i]), turning[i].step);
        EXPECT_EQ(review().graph->turningPoints()[i], turning[i].step);
    }
    EXPECT_EQ(review().graph->estimates(), estimates);
    EXPECT_TRUE(review().turningLabel->text().contains(
        QStringLiteral("<a href=\"%1\">").arg(turning[0].step)));
    EXPECT_TRUE(lastLines(1)[0].startsWith("Review Game: 40 moves estimated; turning points: "))
        << lastLines(1)[0].toStdString();

    // A click on the graph shows the step under it.
    ScoreGraph* graph = review().graph;
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->xOfStep(27), graph->height() / 2));
    EXPECT_EQ(form->game.step, 27);
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->width() - 1, 5));
    EXPECT_EQ(form->game.step, 40);
}

// Cancel keeps what was estimated and takes the later steps' values off; the next review
// starts again from the first move and estimates them all.
TEST_F(ReviewByGnuGo, CancelledThenRunAgain) {
    review().start();
    ASSERT_TRUE(waitUntil([this] { return review().progress->value() >= 5; }, 60000));
    review().actionEstimatedTerritory->trigger();  // asked of the same engine, behind the review
    QTest::mouseClick(review().cancelButton, Qt::LeftButton);
    ASSERT_FALSE(review().running());
    // The engine stopped with the review; the territory is asked again.
    EXPECT_TRUE(review().actionEstimatedTerritory->isChecked());
    EXPECT_TRUE(waitUntil([this] { return review().shownTerritory() != nullptr; }, 30000));
    const std::size_t kept = estimatedSteps();
    EXPECT_GE(kept, 5u);
    EXPECT_LT(kept, 40u);
    const std::vector<std::string> values = valuesOfLine();
    for (std::size_t s = 1; s <= 40; ++s) EXPECT_EQ(values[s].empty(), s > kept) << s;
    EXPECT_TRUE(lastLines(1)[0].startsWith(
        QStringLiteral("Review Game cancelled after move %1 of 40").arg(kept)))
        << lastLines(1)[0].toStdString();
    EXPECT_TRUE(review().actionReviewGame->isEnabled());

    review().start();
    ASSERT_TRUE(reviewed());
    EXPECT_EQ(estimatedSteps(), 40u);
    const std::vector<std::string> again = valuesOfLine();
    for (std::size_t s = 1; s < again.size(); ++s) EXPECT_TRUE(ParseSgfValue(again[s])) << s;
}

// The estimates go into the SGF file as V; the file opens with the graph shown and the
// same turning points, without a new review.
TEST_F(ReviewByGnuGo, SavedEstimatesShowAgainOnOpening) {
    review().start();
    ASSERT_TRUE(reviewed());
    const LineEstimates estimates = review().estimates();
    const std::vector<TurningPoint> turning = review().turningPoints();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reviewed.sgf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(form->sgfTextOfGame()));
    }
    EXPECT_TRUE(QString::fromStdString(form->sgfTextOfGame()).contains(QStringLiteral("V[")));

    MainWindow other;
    other.show();
    EXPECT_FALSE(other.gameReview->actionScoreGraph->isEnabled());
    EXPECT_FALSE(other.gameReview->pane->isVisible());
    ASSERT_TRUE(other.openGameFile(path));
    EXPECT_FALSE(other.gameReview->engine().running());
    EXPECT_TRUE(other.gameReview->actionScoreGraph->isChecked());
    EXPECT_TRUE(other.gameReview->pane->isVisible());
    ASSERT_EQ(other.gameReview->estimates().size(), estimates.size());
    for (std::size_t s = 0; s < estimates.size(); ++s) {
        ASSERT_EQ(other.gameReview->estimates()[s].has_value(), estimates[s].has_value()) << s;
        if (estimates[s]) {
            EXPECT_NEAR(*other.gameReview->estimates()[s], *estimates[s], 0.05) << s;
        }
    }
    EXPECT_EQ(other.gameReview->turningPoints().size(), turning.size());
    EXPECT_EQ(other.logView->markedBlocks().size(), turning.size());
    // Clicked through: the graph follows the shown step.
    ScoreGraph* graph = other.gameReview->graph;
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(graph->xOfStep(9), graph->height() / 2));
    EXPECT_EQ(other.game.step, 9);

    // View > Score Graph hides the pane and brings it back.
    other.gameReview->actionScoreGraph->trigger();
    EXPECT_FALSE(other.gameReview->pane->isVisible());
    other.gameReview->actionScoreGraph->trigger();
    EXPECT_TRUE(other.gameReview->pane->isVisible());
    // A game without estimates has no graph.
    other.actionNew->trigger();
    EXPECT_FALSE(other.gameReview->pane->isVisible());
    EXPECT_FALSE(other.gameReview->actionScoreGraph->isEnabled());
}

// Show Estimated Territory marks on the empty points what GNU Go's final_status_list calls
// each side's territory, for the step shown, and follows a step.
TEST_F(ReviewByGnuGo, EstimatedTerritoryOfTheShownStep) {
    const QStringList arguments = this->arguments();
    const double komi = form->model().info().komi.points();
    const QStringList black =
        gnuGoAnswers(arguments, kGame, komi, "final_status_list black_territory", {40, 20});
    const QStringList white =
        gnuGoAnswers(arguments, kGame, komi, "final_status_list white_territory", {40, 20});
    ASSERT_EQ(black.size(), 2);
    ASSERT_EQ(white.size(), 2);
    for (const auto& [step, answer] : {std::pair{40, 0}, std::pair{20, 1}}) {
        form->navigation->goToStep(step);
        EXPECT_EQ(review().shownTerritory(), nullptr) << "marks of another step at " << step;
        if (!review().actionEstimatedTerritory->isChecked()) review().actionEstimatedTerritory->trigger();
        ASSERT_TRUE(waitUntil([this] { return review().shownTerritory() != nullptr; }, 30000));
        StoneBoard expected{};
        for (auto [answer, side] : {std::pair{black[answer], Black}, std::pair{white[answer], White}}) {
            const std::optional<std::vector<Point>> points = ParseGtpVertexList(answer.toStdString(), 9);
            ASSERT_TRUE(points) << answer.toStdString();
            for (const Point& p : *points)
                if (form->game.board[p.x][p.y] == Empty) expected[p.x][p.y] = side;
        }
        int marks = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                EXPECT_EQ((*review().shownTerritory())[x][y], expected[x][y])
                    << "step " << step << " at " << GtpVertex(x, y, 9);
                marks += expected[x][y] != Empty;
            }
        EXPECT_GT(marks, 0) << "step " << step;
    }
    review().actionEstimatedTerritory->trigger();
    EXPECT_EQ(review().shownTerritory(), nullptr);
}

// An engine that dies at the fourth estimate: the review stops with a message that names
// the move and the cause, and keeps the three estimates it had; the next review starts
// the engine afresh.
TEST_F(Review, EngineThatDiesMidwayKeepsTheEstimatesSoFar) {
    useEngine(QStringLiteral("bash \"%1\" 4").arg(QStringLiteral(PEBBLER_REVIEW_GTP_ENGINE)));
    play({"C3", "G7", "E5", "D4", "F6", "pass", "E7"});
    review().start();
    ASSERT_TRUE(reviewed(20000));
    const LineEstimates& estimates = review().estimates();
    ASSERT_EQ(estimates.size(), 8u);
    for (std::size_t s = 1; s <= 3; ++s) {
        ASSERT_TRUE(estimates[s]) << s;
        EXPECT_EQ(*estimates[s], double(s)) << s;  // the stand-in's "B+plays"
    }
    for (std::size_t s = 4; s <= 7; ++s) EXPECT_FALSE(estimates[s]) << s;
    const std::vector<std::string> values = valuesOfLine();
    EXPECT_EQ(values, std::vector<std::string>({"", "1", "2", "3", "", "", "", ""}));
    const QString said = lastLines(1)[0];
    EXPECT_TRUE(said.startsWith("Review Game stopped at move 4 of 7: ")) << said.toStdString();
    EXPECT_TRUE(said.endsWith("The estimates of the moves before it are kept.")) << said.toStdString();
    EXPECT_TRUE(review().actionReviewGame->isEnabled());
    EXPECT_TRUE(review().pane->isVisible());

    useEngine(QStringLiteral("bash \"%1\" 0").arg(QStringLiteral(PEBBLER_REVIEW_GTP_ENGINE)));
    review().start();
    ASSERT_TRUE(reviewed(20000));
    // After the pass (step 6) the board has five plays and a pass: the stand-in counts it.
    EXPECT_EQ(valuesOfLine(), std::vector<std::string>({"", "1", "2", "3", "4", "5", "6", "7"}));
}

// While a review runs the players may step about; a move at the end of the line is
// reviewed too; a move that leaves the line stops the review and drops its estimates,
// keeping the values the line had.
TEST_F(Review, GameChangingUnderTheReview) {
    useEngine(QStringLiteral("bash \"%1\" 0 0.05").arg(QStringLiteral(PEBBLER_REVIEW_GTP_ENGINE)));
    play({"C3", "G7", "E5", "D4", "F6", "E7"});
    review().start();
    ASSERT_TRUE(waitUntil([this] { return review().progress->value() >= 2; }));
    form->navigation->goToStep(3);
    form->navigation->goToStep(6);
    EXPECT_TRUE(review().running());
    form->editMode->actionEditMode->trigger();  // edit mode on and off again leaves the line
    form->editMode->actionEditMode->trigger();
    EXPECT_TRUE(review().running());
    play({"G3"});  // step 7, at the end
    EXPECT_TRUE(review().running());
    EXPECT_EQ(review().progress->maximum(), 7);
    ASSERT_TRUE(reviewed(20000));
    EXPECT_EQ(valuesOfLine(), std::vector<std::string>({"", "1", "2", "3", "4", "5", "6", "7"}));

    review().start();
    ASSERT_TRUE(waitUntil([this] { return review().progress->value() >= 2; }));
    form->navigation->goToStep(4);
    play({"H8"});  // a new line from step 4
    EXPECT_FALSE(review().running());
    EXPECT_EQ(lastLines(1)[0], "Review Game stopped: the game changed under it.");
    EXPECT_EQ(valuesOfLine(), std::vector<std::string>({"", "1", "2", "3", "4", ""}));
    EXPECT_TRUE(review().actionReviewGame->isEnabled());
}

// Cancelled by whatever follows the progress bar (the bar's signal comes while an estimate
// is being taken in): the estimates up to the bar's value are kept all the same.
TEST_F(Review, CancelledFromTheProgressBarsSignal) {
    useEngine(QStringLiteral("bash \"%1\" 0").arg(QStringLiteral(PEBBLER_REVIEW_GTP_ENGINE)));
    play({"C3", "G7", "E5", "D4", "F6", "E7"});
    QObject::connect(review().progress, &QProgressBar::valueChanged, &review(), [this](int v) {
        if (v == 3) review().cancel();
    });
    review().start();
    ASSERT_TRUE(reviewed(20000));
    EXPECT_EQ(valuesOfLine(), std::vector<std::string>({"", "1", "2", "3", "", "", ""}));
    EXPECT_EQ(estimatedSteps(), 3u);
}

// An engine without estimate_score is asked its final_score, for every step; one without
// final_status_list shows no territory.
TEST_F(Review, FinalScoreWhereTheEngineHasNoEstimate) {
    useEngine(QStringLiteral("bash \"%1\" count").arg(QStringLiteral(PEBBLER_REVIEW_GTP_ENGINE)));
    play({"C3", "G7", "E5"});
    review().start();
    ASSERT_TRUE(reviewed(20000));
    EXPECT_EQ(valuesOfLine(), std::vector<std::string>({"", "-1", "-2", "-3"}));
    // Nor does it know final_status_list: the territory view says so and goes off.
    review().actionEstimatedTerritory->trigger();
    ASSERT_TRUE(waitUntil([this] { return !review().actionEstimatedTerritory->isChecked(); }));
    EXPECT_EQ(review().shownTerritory(), nullptr);
    EXPECT_EQ(lastLines(1)[0],
              "Show Estimated Territory: the engine gives no territory (unknown command)");
}
