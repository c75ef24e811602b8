// Exporting a 300-move game as diagrams of 50 moves, one to a PDF page: the time from the
// record to the PDF's bytes, the goal under a second. Also one diagram as SVG and the
// whole game as the wikis' text.
#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "diagram/WikiDiagram.h"
#include "diagram/render/DiagramRender.h"
#include "files/SgfCollection.h"

namespace {

constexpr int kMoves = 300;
constexpr int kPerDiagram = 50;
constexpr int kRuns = 5;

// A 19-line game of kMoves moves and no pass, played at random points the rules allow,
// with its captures and kos: the same game every run.
GO randomGame() {
    GO game(19, 0);
    std::mt19937 random(37);
    std::uniform_int_distribution<int> point(0, 18);
    while (game.step < kMoves) {
        const std::int32_t before = game.step;
        for (int tries = 0; tries < 1000 && game.step == before; ++tries)
            game.PlayAt(point(random), point(random));
        if (game.step == before) game.Pass();
    }
    return game;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <typename F>
void measure(const char* what, F&& once) {
    double best = 1e12, worst = 0;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        once();
        const double ms = millisecondsSince(start);
        best = std::min(best, ms), worst = std::max(worst, ms);
    }
    std::printf("%-52s best %8.1f ms, worst %8.1f ms (%d runs)\n", what, best, worst, kRuns);
}

// The first professional game of Debian's goban-original-games with kMoves moves or more,
// with its name; the random game when the archive is not installed.
GO professionalGame(std::string& name) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/goban", error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        SgfCollection collection;
        if (!ReadSgfCollection(file.string(), collection).ok) continue;
        for (std::size_t i = 0; i < collection.games.size(); ++i) {
            GO game(19, 0);
            SgfReadInfo info;
            SgfGame tree;
            if (PlayCollectionGame(collection, i, game, info, tree).ok && game.lastStep >= kMoves) {
                name = file.filename().string();
                return game;
            }
        }
    }
    name = "a random game";
    return randomGame();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::string name;
    const GO game = professionalGame(name);
    std::printf("%s, %d moves, the first %d in diagrams\n", name.c_str(), game.lastStep, kMoves);
    GameInfo info;
    info.blackName = "Black";
    info.whiteName = "White";
    int pages = 0, notes = 0;
    qsizetype bytes = 0;
    measure("300 moves as 6 diagrams on 6 PDF pages (A4)", [&] {
        std::vector<Diagram> diagrams;
        for (const auto& [from, to] : DiagramRanges(1, kMoves, kPerDiagram)) {
            DiagramRequest request;
            request.from = from;
            request.to = to;
            Diagram d;
            if (!MakeDiagram(game, nullptr, info, request, d).ok) std::abort();
            notes += int(d.notes.size());
            diagrams.push_back(std::move(d));
        }
        const QByteArray pdf = DiagramsPdf(diagrams, DiagramLook{true}, PageLayout{Paper::A4, 1},
                                           DiagramHeading(info));
        pages = int(pdf.count("/Type /Page\n"));
        bytes = pdf.size();
    });
    std::printf("  %d pages, %lld bytes, %d stones taken in the game, %d notes under the diagrams\n",
                pages, static_cast<long long>(bytes), game.blackCaptured + game.whiteCaptured,
                notes / kRuns);
    measure("moves 1-300 as one diagram in SVG", [&] {
        DiagramRequest request;
        request.from = 1;
        request.to = kMoves;
        Diagram d;
        if (!MakeDiagram(game, nullptr, info, request, d).ok) std::abort();
        bytes = DiagramSvg(d, DiagramLook{}).size();
    });
    measure("moves 1-300 as the wikis' text (30 diagrams)", [&] {
        DiagramRequest request;
        request.from = 1;
        request.to = kMoves;
        std::string text;
        if (!WikiDiagrams(game, nullptr, info, request, false, [](const char* s) { return std::string(s); }, text).ok)
            std::abort();
        bytes = qsizetype(text.size());
    });
    return 0;
}
