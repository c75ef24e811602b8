#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "model/GameChange.h"
#include "model/GameEdit.h"
#include "files/GameInfo.h"
#include "model/GameLog.h"
#include "model/GameStatus.h"
#include "files/Sgf.h"
#include "files/SgfTime.h"
#include "game/TerritoryCount.h"
#include "game/TimeControl.h"

// The count that ended a game: each side's points and the names they were counted for.
// By area (Chinese rules) the points are the areas; by territory (Japanese and Korean)
// they are territory plus prisoners, kept with their parts.
struct GameCount {
    std::string blackName;
    std::string whiteName;
    std::int32_t blackArea = 0;
    std::int32_t whiteArea = 0;
    bool byTerritory = false;
    std::int32_t blackTerritory = 0, blackPrisoners = 0;
    std::int32_t whiteTerritory = 0, whitePrisoners = 0;
    // The owner of each point the count gave a side.
    StoneBoard owner{};
    // The board the count was made on: dead stones off and points filled by hand, before
    // the count's own fill. A count made again (other rules, another komi) starts there.
    StoneBoard counted{};
    // The komi the result was scored with.
    Komi komi;
    // Points the count gives a side that an engine's territory does not (they may need a
    // defensive move), found by checkCount; empty until then.
    std::vector<Point> doubtful;
    friend bool operator==(const GameCount& a, const GameCount& b) {
        return a.blackName == b.blackName && a.whiteName == b.whiteName &&
               a.blackArea == b.blackArea && a.whiteArea == b.whiteArea &&
               a.byTerritory == b.byTerritory && a.blackTerritory == b.blackTerritory &&
               a.blackPrisoners == b.blackPrisoners && a.whiteTerritory == b.whiteTerritory &&
               a.whitePrisoners == b.whitePrisoners;
    }
};

// A game read from a file, ready to be shown.
struct OpenedGame {
    GO record{19, 0};
    GameInfo info;
    // Names the file leaves empty keep the ones the players typed, in the game info (a
    // process file without info); or (`emptyNamesStayEmpty`, SGF) the info is left without
    // them, so nothing is written that the file lacked, and the boxes show the default names.
    bool emptyNamesKeepCurrent = true;
    bool emptyNamesStayEmpty = false;
    // What was odd in the file, said once the game is shown.
    Text note;
    // The file's whole tree (SGF), or none: the tree is made from the record, with the
    // comments a process file gave on its steps.
    std::optional<SgfGame> tree;
    std::vector<StepComment> comments;
};

// The one model of the game. It owns the record, the status, the game info with its
// result, the stones the game began with, the count, the game tree and its line, the
// clock's limit with the end times of the moves, and the log. Its commands settle
// everything a change implies (the tree follows a move, the move's time left goes on its
// node, a move clears a stated result) and then announce the change once; the window and
// its followers read the model and change the game only through these commands.
class GameModel {
    // Tests build positions no command reaches through it; the program has none.
    friend struct GameSessionTestAccess;

public:
    // Milliseconds from any fixed start, never going back.
    using Monotonic = std::function<std::int64_t()>;
    using Listener = std::function<void(const ModelChange&)>;

    static constexpr std::int64_t kTenthMs = 100;

    GameModel();

    // --- reading
    const GO& record() const { return record_; }
    const GameStatus& status() const { return status_; }
    const GameInfo& info() const { return info_; }
    // The name a side is shown and logged with: the game info's, or where the info has
    // none, the one typed into its box.
    const std::string& shownName(Stone side) const;
    // The result of the line shown: none while it is being played; the game's (the root's
    // RE) on the main line; the one a count or resignation gave a variation explored.
    const GameResult& result() const;
    const SgfBoard& startStones() const { return start_; }
    // The count of a game ended by End; none after a resignation or a time-out.
    const std::optional<GameCount>& count() const { return count_; }
    const GameLog& log() const { return log_; }
    // The tree, or nullptr when the record could not be made one.
    const SgfGame* tree() const { return treeValid_ ? &tree_ : nullptr; }
    // The tree's node of the shown step, or kNoNode.
    GameTree::Node shownNode() const;
    // Counts the changes of the tree (moves, comments, variations); equal counts, equal trees.
    std::uint64_t treeRevision() const { return treeRevision_; }
    // Counts the changes of the tree's shape (nodes added, taken out or reordered, a tree
    // replaced): equal counts, the same nodes in the same places; a property may differ.
    std::uint64_t treeShapeRevision() const { return shapeRevision_; }
    // Changes exactly when what a save writes changes (moves, results, the tree's content and
    // shape, the info, the names); showing, stepping, choosing a line, edit mode and the
    // window's choices leave it. An edit undone or done again gives back the revision it was
    // made from or at, so an edit undone back to a saved state is that state again.
    std::uint64_t contentRevision() const { return contentRevision_; }
    // The record is explored rather than played: it was opened finished, or its play ended.
    // A move where the shown node has a continuation then goes into a new variation after
    // the others, and the main line (with its result) stays as it is.
    bool exploring() const { return finished_; }
    // The shown line is the tree's main line: each of its nodes a first child.
    bool onMainLine() const;
    // Counts the counts made (End's, and each made again): equal numbers, the same count.
    std::uint64_t countRevision() const { return countRevision_; }
    // `side` is played by the computer: the one place that says so.
    bool computerPlays(Stone side) const;
    // Edit mode: the board is being edited by hand, and play (a move, a pass, End, a
    // resignation, the computer's turn) waits until it is left; both clocks stand still.
    bool editing() const { return editing_; }

    // The clock: the limit of the game on the board, of the next one, Pause Clock, a time-out.
    const TimeControl& control() const { return control_; }
    const TimeControl& nextControl() const { return next_; }
    bool limited() const { return control_.limited(); }
    bool paused() const { return paused_; }
    bool timedOut() const { return timedOut_; }
    // True while the clock of the player to move counts.
    bool clockRunning() const { return running_; }
    const MoveTimes& moveTimes() const { return times_; }
    // `side`'s clock under the game's limit as the game stands.
    SideTime timeOf(Stone side) const;
    // The mover's clock just after step `step` under the limit, as BL/WL and OB/OW give it.
    std::optional<SgfTimeLeft> timeLeftAfter(std::int32_t step) const;

    // --- following
    // Ends what subscribeWhile began when it goes; the model may go first.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class GameModel;
        struct Listeners;
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id);
        std::weak_ptr<Listeners> listeners_;
        std::uint64_t id_ = 0;
    };
    // `listener` hears every change from now on, once per command, in the order of
    // subscription, with the parts of the game the command changed. A command given while
    // changes are being told is told after them.
    void subscribe(Listener listener) const;
    // As subscribe, until the subscription given back goes.
    [[nodiscard]] Subscription subscribeWhile(Listener listener) const;
    // `listener` is handed what undoes each edit from now on (set-up, marks, annotations,
    // comments and names of steps, the game info, the tree's shape), as the edit is told.
    using EditListener = std::function<void(const Edit&)>;
    void subscribeEdits(EditListener listener);

    // --- commands
    // A click on point (x, y): a move in PLAY, taking a stone off in KILL, putting a stone
    // in FILL (Black for the left button, White for the right). False when nothing changed.
    bool clickPoint(int x, int y, bool rightButton = false);
    bool pass();
    // Shows step `target`, held to 0 .. lastStep, whoever plays it.
    bool stepTo(std::int64_t target);
    // Undo: one step back; in a game in play against the computer, one more when the
    // computer is then to move, so that the human's turn is shown. False at step 0.
    bool takeBack();
    bool stepBy(std::int64_t delta) { return stepTo(std::int64_t{record_.step} + delta); }
    // End: PLAY to PAUSE to KILL to FILL, then the count by the game's rules and STOP.
    bool end();
    // The player to move resigns; nothing in STOP.
    bool resign();
    // Charges the running clock for the time that passed, and ends play when the side to
    // move has run out under the limit.
    void chargeTime();
    // Pause Clock: stops the running clock or starts it again; false when none runs.
    bool togglePause();
    // In an ended game, play goes on from the shown step; a game in play is left alone.
    bool continueFromHere();
    // Plays the variation that begins with `child`, a child of the shown node. A variation
    // that cannot be played gives false and its reason in `problem`; what was odd in one
    // that can goes into `note`. A line with an info node of its own brings its info; the
    // line left keeps its info in its node.
    bool chooseVariation(GameTree::Node child, Text* problem = nullptr, Text* note = nullptr);
    // Shows `node` of the tree: a step of the line when the node is on it, else the line
    // through it (on by first variations) becomes the record's, shown at the node's step,
    // as chooseVariation does. False when nothing changed or the line cannot be played.
    bool goToNode(GameTree::Node node);
    // Shaping the tree. Deletes the variation that begins at `node` (not the root); when the
    // shown line went through it, the line goes on by first variations from its parent,
    // shown at the parent's step.
    bool deleteVariation(GameTree::Node node);
    // Makes the line through `node` the main line: it and each node above it first children.
    bool makeMainLine(GameTree::Node node);
    // Moves the variation that begins at `node` before (`up`) or after its neighbour.
    bool moveVariation(GameTree::Node node, bool up);
    // The board at `node` as an SGF game of set-up stones and the player to move, or empty
    // when its line cannot be played.
    std::string positionSgf(GameTree::Node node) const;
    // A new game of `size` lines with `handicap` stones, the names kept, `komi`, `date`
    // and `rules` (RU; empty counts as Chinese).
    void newGame(std::int32_t size, std::int32_t handicap, Komi komi, std::string date,
                 std::string rules = {});
    // Shows `game`, read from a file, at its last step as it was saved.
    void openGame(OpenedGame game);
    // Game Info's answer. A count whose rules (area or territory) or komi changed is made
    // again from the same board and logged as a new result, unless the result was edited.
    void editInfo(GameInfo edited);
    // An engine's territory of the position play left (`engine`: each point's owner by
    // the engine, Empty for none). The points play left empty that the count gives a side
    // and the engine does not become the count's doubtful points, and the log says how
    // many and which: they may need a defensive move. False, changing nothing, without a
    // count in STOP.
    bool checkCount(const StoneBoard& engine);
    // A name typed into a name box.
    void setName(Stone side, const std::string& name);
    // The names the boxes show for a record that names nobody: the language's own for
    // "Black" and "White". Names typed carry over only to a new game.
    void setDefaultNames(std::string black, std::string white);
    // The shown step's comment (C) or name (N) as typed; empty takes it off.
    void editShownProperty(const char* id, const std::string& text);
    // Property `id` of the node of step `step` on the line set to `value`, or taken off
    // when `value` is empty; nothing when the step has no node.
    void setStepProperty(std::int32_t step, const std::string& id, const std::string& value);
    // Property `id` of the line's nodes set at once, `valuesByStep[s]` on the node of step
    // s (taken off where it is empty), told once: a review's estimates of a whole game.
    void setLineProperty(const std::string& id, const std::vector<std::string>& valuesByStep);
    // A line of the log of someone else's (the engine's words).
    void addNote(std::string text);
    // The limit the next new game gets.
    void setNextControl(const TimeControl& control);
    // The sides the computer plays.
    void setComputerPlays(Stone side, bool plays);
    void setEditing(bool on);
    // The computer plays `side` as `name` (its engine's name and version): the side's name
    // in the info (PB/PW) and its box, told as a name edited. An empty `name` is the
    // computer leaving the side: the name it had before comes back, unless another was
    // typed or opened meanwhile.
    void setComputerName(Stone side, const std::string& name);
    // While the program asks a question (a game to restore, a game of a file to open) the
    // clocks stand still: its time is charged to nobody. Holds nest.
    void holdClock(bool on);
    // Seam for tests and the window: where the time comes from.
    void setTimeSource(Monotonic now);

    // --- taking a game back from its autosave
    struct Restored {
        GO record{19, 0};
        GameInfo info;
        std::string typed[2];  // the names in the boxes, where the info has none
        GameStatus status = Play;
        SgfBoard start{};
        std::vector<LogEntry> log;
        bool listLog = false;  // the log was lost: the game's moves are listed as on opening
        std::optional<GameCount> count;
        std::optional<SgfGame> tree;
        TimeControl control;
        MoveTimes times;
        bool clockKnown = false;  // the clock's entries were kept: control, times, pause
        bool paused = false;
        bool timedOut = false;
    };
    void restore(Restored restored);

    // A name as a one-line box shows it: runs of blanks and line breaks become single
    // blanks, none at either end.
    static std::string simplifiedName(const std::string& name);

    // --- the steps of an edit by hand, for the edit commands (GameEditor), which tell it
    // A new node without properties under `parent`, first or last among its children;
    // nothing told. kNoNode without a tree.
    GameTree::Node addNode(GameTree::Node parent, bool first);
    // One part of an edit done (`forward`) or undone on the tree or the game info (whose
    // names become the boxes' names); nothing told. False when its node is not in the tree.
    bool applyEditPart(const EditPart& part, bool forward);
    // The line through `end` (on by first variations) replayed as the record's from the
    // start, the clock kept, shown at the first step whose node is `show` or one below it,
    // else at `step` or `end`'s step, whichever comes first; told as `what` with `extra`.
    // False, changing nothing, when the line cannot be played.
    bool replayLine(GameTree::Node end, GameTree::Node show, std::int32_t step, GameChange what,
                    GameParts extra = {});
    // The count made again when the info's rules or komi are no longer the ones it was
    // made under, as editInfo does; true when it was. Nothing told.
    bool recountIfStale();
    // What a save writes changed by an edit: back at `revision`, the one an edit undone or
    // done again was made from or at, or (none) at a revision never given before.
    void reviseContent(std::optional<std::uint64_t> revision = std::nullopt);
    // `edit` handed to the edit listeners, as journal does.
    void journalEdit(Edit edit) { journal(std::move(edit)); }
    // An edit made by these steps told once, as `what` with `extra`.
    void announceEdit(GameChange what, GameParts extra = {}) { announce(what, extra); }
    // While held (holds nest) no edit reaches the edit listeners: one is being undone or
    // redone.
    void holdJournal(bool on) { unjournalled_ += on ? 1 : -1; }

private:
    // Tells every listener `what`, with its parts and `extra` ones; the tree's revisions
    // follow the parts told first.
    void announce(GameChange what, GameParts extra = {});
    void countRevisions(GameParts parts);
    // What a save writes changed: a revision never given before.
    void contentChanged() { contentRevision_ = ++revisions_; }
    // Hands `edit` to the edit listeners, unless an edit is being undone or redone.
    void journal(Edit edit);
    // The running side's clock charged up to now; true when play ended on time.
    bool charge();
    // The clock counts exactly while the player to move's clock runs and is not paused.
    void follow();
    void anchor();
    // A game's clock from nothing under `control_`: no times yet, not paused.
    void startClock();
    void rebuildTree();
    void putComments(const std::vector<StepComment>& comments);
    // After a move or pass: the tree, the move's time, a stated result cleared.
    void followPlay(Stone mover);
    void stateResult(const GameResult& result);
    void countByRules();
    // The count made again from the board it was made on, under the info's rules and komi,
    // with its result block and result.
    void recount();
    // True when the count was made under other rules (area or territory) or komi than the
    // info's.
    bool countStale() const;
    void endPlay();
    // Lists the steps from `from` on, as play would have written them.
    void listGame(std::int32_t from = 1);
    // An unfinished SGF game goes on with the times its BL/WL and OB/OW left.
    void resumeTimesOfTree();
    const std::string& nameOf(Stone side) const;
    // Names a line of `e.side` as that side is shown, and says whether both sides are
    // shown with that name.
    void nameLine(LogEntry& e) const;
    // The log's step lines from step `first` on made again from the line.
    void listLineFrom(std::int32_t first);
    // The record holds another line than `before`: the status, the log and the clock
    // follow it, and `what` is told.
    void showOtherLine(const std::vector<GameTree::Node>& before, GameChange what,
                       GameParts extra = {});
    void putBackPlayedBoard();

    GO record_{19, 0};
    GameStatus status_ = Play;
    GameInfo info_;
    SgfBoard start_{};
    std::optional<GameCount> count_;
    GameLog log_;
    std::string typed_[2];  // the names in the boxes, Black's and White's
    std::string defaultNames_[2] = {"Black", "White"};
    SgfGame tree_;
    bool treeValid_ = false;
    std::uint64_t treeRevision_ = 0;
    std::uint64_t shapeRevision_ = 0;
    std::uint64_t contentRevision_ = 0;
    std::uint64_t revisions_ = 0;
    bool finished_ = false;
    // A result stated on a line that is not the main line, for the line ending at that node.
    GameResult lineResult_;
    GameTree::Node lineResultEnd_ = GameTree::kNoNode;
    // onMainLine's last answer, for the tree's shape and the line's end it was given for.
    struct MainLineAsked {
        std::uint64_t shape = ~std::uint64_t{0};
        GameTree::Node end = GameTree::kNoNode;
        bool main = true;
    };
    mutable MainLineAsked mainLineAsked_;
    std::uint64_t countRevision_ = 0;

    TimeControl next_;
    TimeControl control_;
    MoveTimes times_;
    Monotonic now_;
    std::int64_t anchor_ = 0;   // when the charging started
    std::int64_t charged_ = 0;  // tenths charged since the anchor
    bool running_ = false;
    int holds_ = 0;
    bool paused_ = false;
    bool editing_ = false;
    bool timedOut_ = false;
    std::int32_t shownSecond_ = -1;  // the running clock's whole seconds last told
    Stone shownSide_ = Empty;

    bool computerBlack_ = false;
    bool computerWhite_ = false;
    // The name each side has from its engine (empty: none), and the one it had before.
    std::string computerName_[2], beforeComputer_[2];

    std::shared_ptr<Subscription::Listeners> listeners_;
    std::vector<EditListener> editListeners_;
    int unjournalled_ = 0;  // an edit is being undone or redone
    std::vector<ModelChange> queued_;
    bool announcing_ = false;
};
