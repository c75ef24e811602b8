#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/GameInfo.h"
#include "model/GameChange.h"
#include "model/GameStatus.h"
#include "files/GameTree.h"

// An edit of the game by hand, kept so that it can be undone and done again exactly. It
// holds only what changed: a node's properties before and after, a node's place among its
// parent's children, the game info before and after. Nothing of it grows with the length
// of the game, so a mark on a line of a million moves costs what the node holds.
struct EditPart {
    enum class Kind : std::uint8_t {
        Properties,  // `node`'s properties went from `before` to `after`
        Added,       // `node` was made, at place `from` among its parent's children
        Detached,    // `node` (and all below it) was taken out, from place `from`
        Order,       // `node` moved from place `from` among its siblings to place `to`
        Info,        // the game info went from `infoBefore` to `infoAfter`
    };
    Kind kind = Kind::Properties;
    GameTree::Node node = GameTree::kNoNode;
    // A node's properties as (identifier as spelt, values), in order.
    GameTree::Properties before, after;
    std::size_t from = 0, to = 0;
    GameInfo infoBefore, infoAfter;
};

struct Edit {
    std::vector<EditPart> parts;
    // What the edit told, and what undoing or redoing it tells.
    GameChange change = GameChange::Marked;
    // The line and step shown before and after an edit that changed the record (set-up
    // stones, a shown variation deleted); `end` is kNoNode when the line stayed.
    struct Shown {
        GameTree::Node end = GameTree::kNoNode;
        std::int32_t step = 0;
    };
    Shown before, after;
    // The model's content revisions before and after the edit.
    std::uint64_t revisionBefore = 0, revisionAfter = 0;
    bool empty() const { return parts.empty(); }
};

// The tools of edit mode: set-up stones, marks, labels, arrows and lines, dimmed points.
enum class EditTool : std::uint8_t {
    Black,
    White,
    Empty,
    Triangle,
    Square,
    Circle,
    Cross,
    Letter,
    Number,
    Arrow,
    Line,
    Dim,
};

class GameModel;

// The annotations of node `n` as the board, the log and the tree show them: the move's
// judgement ("!", "!!", "?", "??", "!?", "?!"), the position's ("=" even, "B+" or "W+"
// good for a side, doubled when very good, "~" unclear) and "*" for a hotspot, run
// together; empty when it has none.
std::string NoteOf(const GameTree& tree, GameTree::Node n);
// Only the move's judgement.
std::string MoveNoteOf(const GameTree& tree, GameTree::Node n);

// The edit commands of the game's model. Each changes the shown node (or makes a new one),
// keeps the record in step with the tree, tells the change once and hands the session's
// edit listeners what undoes it.
class GameEditor {
public:
    explicit GameEditor(GameModel& session) : session_(session) {}

    // A click with `tool` on point (x, y) of the shown node: the stone, mark, label or
    // dimming there toggled. A set-up stone on a node that holds a move goes into a new
    // node after it, which the line then goes through. False when nothing changed.
    bool click(EditTool tool, int x, int y);
    // Set-up stones go into a game in play: one whose play ended (two passes, End, a
    // result), or whose dead stones are being marked, takes marks and labels only.
    bool canSetUp() const;
    // Arrow or Line from (x0, y0) to (x1, y1) toggled on the shown node.
    bool drag(EditTool tool, int x0, int y0, int x1, int y1);
    // A label of `text` (made one line of at most kLongestLabel characters) on (x, y),
    // replacing whatever mark was there; an empty text takes the label off.
    bool setLabel(int x, int y, const std::string& text);
    // An annotation of the shown node toggled: TE, BM (value "1" or "2"), DO, IT (no
    // value) judge its move, and one replaces another; GB, GW, DM, UC ("1" or "2") judge
    // the position, one replacing another; HO ("1" or "2") marks a hotspot. Move
    // judgements need a node with a move. False when nothing changed.
    bool annotate(const std::string& id, const std::string& value);

    // The game as it was before `edit`, or after it again. False when the game no longer
    // holds what the edit changed (its nodes are not in the tree).
    bool undo(const Edit& edit);
    bool redo(const Edit& edit);

    static constexpr std::size_t kLongestLabel = 8;
    // A typed label as it is kept: line breaks and tabs as blanks, blanks at either end
    // dropped, at most kLongestLabel characters (UTF-8 kept whole).
    static std::string labelText(const std::string& typed);
    // The next label the Letter or Number tool puts on a node whose labels are `used`:
    // the first of A, B, ... Z, AA, AB ... or of 1, 2, 3 ... that none of them is.
    static std::string nextLabel(const std::vector<std::string>& used, bool letters);

private:
    bool setUp(EditTool tool, int x, int y);
    // `after` becomes the properties of `node`, a node of the shown line; the record is
    // made again from the tree when set-up stones changed, shown at `node`.
    bool change(GameTree::Node node, GameTree::Properties after, Edit& edit);
    bool apply(const Edit& edit, bool forward);
    // The record made again from the tree: the line through `end` (or the shown line's
    // end), shown at `show`, and `what` told once.
    bool replay(GameTree::Node show, GameChange what, GameParts extra = {});
    // The same for a line and step an edit kept.
    bool replay(const Edit::Shown& shown, GameChange what, GameParts extra = {});

    GameModel& session_;
};
