#include "diagram/WikiDiagram.h"

namespace {

// The wiki's letter for a stone with a mark (circle, square, triangle, cross), or for the
// mark on an empty point; 0 where the format has none.
char markedStone(Stone s, SgfMarkup::Shape mark) {
    switch (mark) {
        case SgfMarkup::Circle: return s == Black ? 'B' : s == White ? 'W' : 'C';
        case SgfMarkup::Square: return s == Black ? '#' : s == White ? '@' : 'S';
        case SgfMarkup::Triangle: return s == Black ? 'Y' : s == White ? 'Q' : 'T';
        case SgfMarkup::Cross: return s == Black ? 'Z' : s == White ? 'P' : 'M';
        default: return 0;
    }
}

char cell(const Diagram& d, int x, int y) {
    const DiagramPoint& p = d.point[x][y];
    const std::int32_t n = p.number - d.firstNumber + 1;
    if (p.stone != Empty && p.number != 0 && n >= 1 && n <= kWikiMoves)
        return n == kWikiMoves ? '0' : static_cast<char>('0' + n);
    if (const char marked = markedStone(p.stone, p.mark)) return marked;
    if (p.stone == Black) return 'X';
    if (p.stone == White) return 'O';
    // Only a single small letter is a label the format knows.
    if (p.label.size() == 1 && p.label[0] >= 'a' && p.label[0] <= 'z') return p.label[0];
    return IsStarPoint(x, y, d.size) ? ',' : '.';
}

}  // namespace

std::string WikiDiagram(const Diagram& d, bool coordinates, const Translate& translate) {
    const DiagramRegion& r = d.region;
    std::string title = "$$";
    title += d.firstColour == White ? 'W' : 'B';
    if (coordinates) title += "c" + std::to_string(d.size);
    if (d.from > 1) title += "m" + std::to_string(d.from);
    title += " " + DiagramCaption(d).render(translate);

    std::vector<std::string> rows;
    for (int y = r.top; y <= r.bottom; ++y) {
        std::string row;
        if (r.left == 0) row += "| ";
        for (int x = r.left; x <= r.right; ++x) {
            row += cell(d, x, y);
            if (x < r.right) row += ' ';
        }
        if (r.right == d.size - 1) row += " |";
        rows.push_back(row);
    }
    // An edge of the board: dashes as wide as the rows, a corner where a side edge meets it.
    std::string edge(rows.front().size(), '-');
    if (r.left == 0) edge.front() = '+';
    if (r.right == d.size - 1) edge.back() = '+';

    std::string out = title + "\n";
    if (r.top == 0) out += "$$ " + edge + "\n";
    for (const std::string& row : rows) out += "$$ " + row + "\n";
    if (r.bottom == d.size - 1) out += "$$ " + edge + "\n";
    std::string notes;
    for (const Text& note : DiagramNotesText(d)) {
        if (!notes.empty()) notes += ", ";
        notes += note.render(translate);
    }
    if (!notes.empty()) out += notes + "\n";
    return out;
}

FileResult WikiDiagrams(const GO& record, const SgfGame* game, const GameInfo& info,
                        const DiagramRequest& request, bool coordinates,
                        const Translate& translate, std::string& text) {
    Diagram first;
    // The whole range is checked first, so that a bad one writes nothing at all.
    if (FileResult checked = MakeDiagram(record, game, info, request, first); !checked.ok)
        return checked;
    std::string out;
    if (const Text players = DiagramPlayers(first); !players.empty())
        out += players.render(translate) + "\n\n";
    bool firstBlock = true;
    for (const auto& [from, to] : DiagramRanges(request.from, request.to, kWikiMoves)) {
        DiagramRequest part = request;
        part.from = from;
        part.to = to;
        part.numbering = Numbering::FromOne;
        Diagram d;
        if (FileResult made = MakeDiagram(record, game, info, part, d); !made.ok) return made;
        if (!firstBlock) out += "\n";
        firstBlock = false;
        out += WikiDiagram(d, coordinates, translate);
    }
    text = std::move(out);
    return FileResult::success();
}
